/*
 * Photographs the ad editor empty, filled in, and on its picture tab. The second editor is given
 * the id of a stored ad, so accounts, image files and place names are all put into the test
 * database and its picture folder before it is built. Without KV_SCREENSHOT_DIR the test skips
 * before it touches any of this.
 */
#include "../editor/EditorFixture.h"

#include "LanguageLoader.h"
#include "MainWindow.h"
#include "editor/AddItem.h"
#include "editor/PictureWidget.h"

#include <QTabWidget>
#include <QtTest>

// Pictures of the ad editor with the program's own icons (docs/SCREENSHOT.md).
class TestEditorScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void screenshots();

private:
    EditorFixture f;
};

// KV_SCREENSHOT_DIR=<folder> keeps pictures of the editor there
// (docs/SCREENSHOT.md): a new ad, and a loaded ad with pictures, in the
// system locale's language.
void TestEditorScreenshots::screenshots()
{
    const QString target = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (target.isEmpty())
        QSKIP("KV_SCREENSHOT_DIR not set");
    QDir().mkpath(target);
    MainWindow::initResources();
    // The language as the program chooses it without a stored choice: the
    // system locale (LANG=en_GB.UTF-8 photographs the English editor).
    LanguageLoader language(QLocale::system().name());
    // The id returned here becomes the account of the ad stored further down.
    const int ebay = f.addAllAccounts();
    {
        // An empty id list opens a blank ad. The block closes this editor before the data for the
        // second one is written.
        AddItem editor(f.db.get(), -10, nullptr, {}, false);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(editor.grab().save(QDir(target).filePath(QStringLiteral("additem-new.png"))));
    }
    const QString folder = f.db->adImagesPath();
    const QColor colours[] = { Qt::darkCyan, Qt::darkYellow, Qt::darkMagenta, Qt::darkGreen, Qt::darkRed, Qt::gray };
    QVariantMap row = { { "title", "Kinderfahrrad 20 Zoll, blau" },
                        { "desc", "Gut erhaltenes Kinderfahrrad mit Licht und Klingel.\nAbholung in Berlin." },
                        { "price", 85 }, { "pricetype", 1 }, { "myname", "Anna Beispiel" },
                        { "myphone", "030 1234567" }, { "street", "Musterweg 5" }, { "postalcode", "10115" },
                        { "sku", "KF-20" }, { "account", ebay }, { "ebay_active", 1 }, { "marktde_active", 1 } };
    // Each picture has its own colour, so the slots can be told apart. The first column has no
    // number: i = 0 stores bild1.jpg under "image", i = 1 stores bild2.jpg under "image2", and i =
    // 5 stores bild6.jpg under "image6".
    for (int i = 0; i < 6; ++i) {
        QImage image(1200, 900, QImage::Format_RGB32);
        image.fill(colours[i]);
        const QString name = QStringLiteral("bild%1.jpg").arg(i + 1);
        // Folder and name are joined without a separator, so adImagesPath() has to end with one.
        QVERIFY(image.save(folder + name));
        row.insert(i == 0 ? QStringLiteral("image") : QStringLiteral("image%1").arg(i + 1), name);
    }
    // Both places share 10115, the ad's postal code, so the code alone does not settle the place
    // name.
    f.db->execSql(QStringLiteral("INSERT INTO ziplist (zipid, zipcode, zipname) VALUES (1, '10115', 'Berlin Mitte'), "
                                  "(2, '10115', 'Berlin Wedding')"));
    // addItem() stores the row and returns its id, which the editor takes as text.
    AddItem editor(f.db.get(), -10, nullptr, { QString::number(f.addItem(row)) }, false);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.grab().save(QDir(target).filePath(QStringLiteral("additem-ad.png"))));
    editor.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentWidget(editor.findChild<QWidget *>(QStringLiteral("tabPics")));
    // Index 5 is the sixth and last picture. The grab waits until it has been loaded, and the
    // short wait after that leaves time for painting.
    QTRY_VERIFY(!editor.pictureSlots.at(5)->shownImage().isNull());
    QTest::qWait(100);
    QVERIFY(editor.grab().save(QDir(target).filePath(QStringLiteral("additem-pictures.png"))));
}

QTEST_MAIN(TestEditorScreenshots)
#include "tst_editor_screenshots.moc"
