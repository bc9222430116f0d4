/*
 * Drives the ad editor through OK and Abbrechen against a real database and compares what is left
 * afterwards: rows, picture files, messages and signals. A typical test builds an EditorFixture,
 * opens an AddItem on its connection, fills widgets and members directly, calls accept() or
 * reject(), and reads the result back through the fixture's database and its recorded messages.
 * The clock is fixed before each test, so stored times and file names can be compared literally.
 * Tests of bad connections add a second party: a relay that loses the answer to a COMMIT, a thread
 * that holds a row lock, or a server that stays silent.
 */
#include "AnswerDropRelay.h"
#include "BusyWait.h"
#include "EditorFixture.h"
#include "SaveHelpers.h"

#include "common/Clock.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "db/AdHold.h"
#include "db/MySqlSettings.h"
#include "editor/AddItem.h"
#include "editor/ItemChangeLog.h"
#include "editor/PlatformRowStore.h"
#include "editor/PictureWidget.h"
#include "ui_AddItem.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace SaveHelpers;

// Saving a new ad and one ad: the checks before, the rows written (items,
// history, further platforms, and what the schema's triggers add), and
// saves that fail and leave nothing behind.
class TestItemSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test runs these slots in the order they are declared. A slot whose name ends in _data is
    // called first to fill the table of the slot with the same name, which then runs once per row,
    // with init() and cleanup() around each row.
    void checksStopTheSave_data();
    void checksStopTheSave();
    void newAdIsStored_data();
    void newAdIsStored();
    void failedNewAdLeavesNothing_data();
    void failedNewAdLeavesNothing();
    void droppedPictureLivesUntilTheEditorIsDone_data();
    void droppedPictureLivesUntilTheEditorIsDone();
    void templateEmptiesSwitchedOffContact();
    void oneAdIsUpdatedWithHistoryAndMarks_data();
    void oneAdIsUpdatedWithHistoryAndMarks();
    void oneAdTakesTheShopArticleOfItsSku();
    void failedUpdateKeepsTheWindow_data();
    void failedUpdateKeepsTheWindow();
    void vanishedAdIsNotWritten();
    // One row per engine, as in newAdIsStored_data(); the test below needs no column of its own.
    void failedReadIsNotAVanishedAd_data() { DbTestEngine::addRows(); }
    void failedReadIsNotAVanishedAd();
    void heldAdIsNotWritten_data();
    void heldAdIsNotWritten();
    void platformRowOfAHeldAdIsLeftAlone();
    void lostCommitAnswerIsLookedUp_data();
    void lostCommitAnswerIsLookedUp();
    void rowLockedElsewhereIsTold();
    void placesOfASilentRelay();
    void rowLockedElsewhereWaitCanBeCancelled_data();
    void rowLockedElsewhereWaitCanBeCancelled();

private:
    static void fillValidAd(AddItem &editor);
};

// Runs before each row of each test, so a test that changes the clock or ends early cannot shift
// the time the next one sees.
void TestItemSave::init()
{
    // This moment turns up in two forms in the expected values: "2024-03-07 14:05:09" in the
    // readin column and 20240307140509_ as the prefix of copied pictures. Changing it means
    // changing those literals too.
    Clock::setFixed(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)));
}

// Qt Test calls this also after a row that failed, which is why the reset stands here and not at
// the end of the tests.
void TestItemSave::cleanup()
{
    Clock::reset();
    // Setting an invalid QVariant removes the dynamic property. The application object lives
    // through the whole run, so a value left on it would reach the tests that follow.
    qApp->setProperty("ebaymaxlegth", QVariant());
}

// Fills in the title, description, price and category that the checks ask for, and nothing else.
// The platform boxes stay as the editor set them, so a new ad saved after this relies on eBay
// being ticked from the start; the row "new ad without platform" unticks it for that reason.
void TestItemSave::fillValidAd(AddItem &editor)
{
    // The blanks around the title are there on purpose: the save has to trim them, and later
    // checks and queries look for exactly "Fahrrad 28 Zoll".
    editor.ui->title->setText(QStringLiteral("  Fahrrad 28 Zoll "));
    editor.ui->desc->setPlainText(QStringLiteral("Gut erhalten."));
    editor.ui->price->setText(QStringLiteral("120"));
    // The chosen category is held in a member of the editor and not in a text field, so it is set
    // directly.
    editor.ebayCategoryId = QStringLiteral("161");
}

// Each row starts from the valid ad of fillValidAd() and changes only what it lists. As exactly
// one message may appear, a row with several things amiss also pins down which check speaks first.
void TestItemSave::checksStopTheSave_data()
{
    QTest::addColumn<bool>("oneAd");
    // The entries are applied in the order listed. Only the first "=" separates name and value, so
    // a value may be empty or contain another "=".
    QTest::addColumn<QStringList>("setup"); // field=value
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("kind");
    const QString wholeOnly = QStringLiteral("Bitte nur volle Beträge als Preis angeben");
    QTest::newRow("no title") << false << QStringList{ "title=  " } << "Bitte einen Titel für die Anzeige angeben" << 1;
    // The empty price would be a matter for the price check as well; the shpock notice (kind 0)
    // has to come before it and be the only message.
    QTest::newRow("shpock free before empty price")
        << false << QStringList{ "price=", "shpock_active=1", "pricetype_1=1", "shpockCategoryId=S" }
        << "Wenn Du 0,00 als Preis angibst, wird die Anzeige auf shpock als \"Zu verschenken\" angezeigt." << 0;
    // The notice is expected for a formula too, although the text +10% contains no 0,00 and the
    // stored price is 10.
    QTest::newRow("formula with shpock negotiable")
        << true << QStringList{ "price=+10%", "shpock_active=1", "pricetype_1=1" }
        << "Wenn Du 0,00 als Preis angibst, wird die Anzeige auf shpock als \"Zu verschenken\" angezeigt." << 0;
    // Differs from the shpock rows above by the radio button: with pricetype_0 the price check
    // answers instead of the shpock notice, and 0,00 does not pass it as a whole amount.
    QTest::newRow("0,00 fixed price") << false << QStringList{ "price=0,00", "shpock_active=1", "pricetype_0=1" }
                                      << wholeOnly << 1;
    QTest::newRow("cents") << false << QStringList{ "price=12.50" } << wholeOnly << 1;
    QTest::newRow("letters") << false << QStringList{ "price=VB" } << wholeOnly << 1;
    // A formula needs a stored price to work on. The same +10 is accepted for an existing ad in
    // oneAdIsUpdatedWithHistoryAndMarks(), where it turns 10 into 20.
    QTest::newRow("formula on a new ad") << false << QStringList{ "price=+10" } << wholeOnly << 1;
    QTest::newRow("broken formula") << true << QStringList{ "price=+x%" } << wholeOnly << 1;
    QTest::newRow("blank description") << false << QStringList{ "desc=   " }
                                       << "Bitte eine Beschreibung für die Anzeige angeben" << 1;
    QTest::newRow("lone at") << false << QStringList{ "desc=Mail @" }
                             << "Das @ Zeichen ist in Beschreibungen nicht erlaubt, auch wenn keine E-Mailadresse "
                                "dahinter liegt"
                             << 1;
    QTest::newRow("new ad without category") << false << QStringList{ "ebayCategoryId=" }
                                             << "Es wurde noch keine Kategorie für eBay Kl. ausgewählt" << 1;
    // The text "0" counts as no category, just like an empty one.
    QTest::newRow("category 0") << false << QStringList{ "ebayCategoryId=0" }
                                << "Es wurde noch keine Kategorie für eBay Kl. ausgewählt" << 1;
    QTest::newRow("new ad without platform") << false << QStringList{ "ebay_active=0" }
                                             << "Bitte mindestens für eine Plattform Angaben machen" << 1;
    // gebraucht.de is ticked and has a category, yet it does not count as a platform that a new ad
    // can be saved for.
    QTest::newRow("new ad only on gebraucht.de")
        << false << QStringList{ "ebay_active=0", "gebraucht_active=1", "gebrauchtCategoryId=7" }
        << "Bitte mindestens für eine Plattform Angaben machen" << 1;
    // The wording differs from that for a new ad ("eBay Kleinanzeigen" here, "eBay Kl." there), so
    // the two rows cannot share one expected text.
    QTest::newRow("one ad without category") << true << QStringList{ "ebayCategoryId=" }
                                             << "Es wurde noch keine Kategorie für eBay Kleinanzeigen ausgewählt" << 1;
    // Both platforms are ticked and neither is given a category; the one message that appears has
    // to be about Locanto.
    QTest::newRow("one ad willhaben before locanto")
        << true << QStringList{ "willhaben_active=1", "locanto_active=1" }
        << "Es wurde noch keine Kategorie für Locanto ausgewählt" << 1;
}

// Applies a row's entries to the valid ad, presses OK, and then demands two things: exactly the
// expected message, and a database that looks as it did before.
void TestItemSave::checksStopTheSave()
{
    QFETCH(bool, oneAd);
    QFETCH(QStringList, setup);
    QFETCH(QString, message);
    QFETCH(int, kind);
    EditorFixture f;
    f.addAllAccounts();
    // An existing ad is stored first for the rows about one ad; 0 is only a placeholder for a new
    // one.
    const int id = oneAd ? f.addItem({ { "price", 10 }, { "ebay_active", 1 } }) : 0;
    // An empty list of ids opens the editor for a new ad, a list with one id opens that ad. The
    // second argument is the folder a new ad is stored in.
    AddItem editor(f.db.get(), -10, nullptr, oneAd ? QStringList{ QString::number(id) } : QStringList(), false);
    fillValidAd(editor);
    // Known fields are matched by name first; what is left is looked up by object name, as a check
    // box and then as a radio button. A radio button is switched on whatever its value says. A
    // name that matches nothing fails the test, since a typing error in the table would otherwise
    // test an unchanged, valid ad.
    for (const QString &line : setup) {
        const QString name = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        if (name == QLatin1String("title"))
            editor.ui->title->setText(value);
        else if (name == QLatin1String("price"))
            editor.ui->price->setText(value);
        else if (name == QLatin1String("desc"))
            editor.ui->desc->setPlainText(value);
        else if (name == QLatin1String("ebayCategoryId"))
            editor.ebayCategoryId = value;
        else if (name == QLatin1String("shpockCategoryId"))
            editor.shpockCategoryId = value;
        else if (name == QLatin1String("gebrauchtCategoryId"))
            editor.gebrauchtCategoryId = value;
        else if (auto *box = editor.findChild<QCheckBox *>(name))
            box->setChecked(value == QLatin1String("1"));
        else if (auto *button = editor.findChild<QRadioButton *>(name))
            button->setChecked(true);
        else
            QFAIL(qPrintable(name));
    }
    // Taken before the save because the starting number depends on the row: 0 for a new ad, 1 for
    // an existing one.
    const int items = count(f.db.get(), QStringLiteral("items"));
    QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
    editor.accept();
    QCOMPARE(f.messages.count(), 1);
    QCOMPARE(f.messages.last().text, message);
    QCOMPARE(f.messages.last().kind, kind);
    // RemoveMeFromList is what a finished editor sends, so no signal means that the window is
    // still at work on the ad.
    QCOMPARE(removed.count(), 0);
    QCOMPARE(count(f.db.get(), QStringLiteral("items")), items);
    QCOMPARE(count(f.db.get(), QStringLiteral("whatwedo")), 0);
    QCOMPARE(count(f.db.get(), QStringLiteral("ip_items_platforms")), 0);
}

void TestItemSave::newAdIsStored_data()
{
    DbTestEngine::addRows();
}

// Saves a new ad with contact data, pictures from two places and one further platform, then
// compares the row in items, the picture folder, the history and the platform rows.
void TestItemSave::newAdIsStored()
{
    KV_EDITOR_FIXTURE(f);
    Dbfunc *db = f.db.get();
    // The returned account id is compared further down with the account stored in the ad.
    const int ebay = f.addAllAccounts();
    const QString folder = db->adImagesPath();
    // Pictures outside the ad folder must be copied into it, while one that already lies there
    // must be used as it is. The two paths are kept apart so that both cases occur in one save.
    const QString outside = f.env.dataDir() + QStringLiteral("camera/");
    writePicture(outside + QStringLiteral("Mein Foto (1).JPG"));
    writePicture(outside + QStringLiteral("Bär.jpg"));
    writePicture(folder + QStringLiteral("liegt_schon_hier.jpg"));

    AddItem editor(db, -10, nullptr, {}, false);
    fillValidAd(editor);
    // A new postal code starts a look-up of its places, and OK waits while one is running. The
    // test therefore waits for the editor to be idle, so that accept() below saves before it
    // returns.
    editor.ui->postalcode->setText(QStringLiteral("12345"));
    QTRY_VERIFY(!editor.isBusy()); // the place lookup (none found)
    editor.ui->showContact->setChecked(true);
    editor.ui->myname->setText(QStringLiteral(" Max "));
    editor.ui->shpock_active->setChecked(true);
    editor.shpockCategoryId = QStringLiteral("S1");
    editor.ui->ShpockTitle->setText(QStringLiteral("Eigener"));
    // The slots 0, 2 and 6 are filled with gaps between them. The save closes the gaps: the
    // pictures end up in image, image2 and image3, and image4 stays empty.
    editor.pictureSlots[0]->picturePath = outside + QStringLiteral("Mein Foto (1).JPG");
    editor.pictureSlots[2]->picturePath = folder + QStringLiteral("liegt_schon_hier.jpg");
    editor.pictureSlots[6]->picturePath = outside + QStringLiteral("Bär.jpg");
    QSignalSpy created(&editor, &AddItem::neueanzeige);
    editor.accept();
    QCOMPARE(f.messages.count(), 0);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(created.count(), 1);
    // The signal carries the new ad's id first and its folder second.
    const int id = created.first().at(0).toInt();
    QCOMPARE(id, editor.savedItemId);
    QCOMPARE(created.first().at(1).toInt(), -10);

    const QVariantMap row = item(db, id);
    QCOMPARE(row.value("title").toString(), QStringLiteral("Fahrrad 28 Zoll"));
    QCOMPARE(row.value("price").toInt(), 120);
    QCOMPARE(row.value("folder").toInt(), -10);
    QCOMPARE(row.value("account").toInt(), ebay);
    QCOMPARE(row.value("categoryid").toString(), QStringLiteral("161"));
    QCOMPARE(row.value("myname").toString(), QStringLiteral("Max"));
    QCOMPARE(row.value("postalcode").toString(), QStringLiteral("12345"));
    QCOMPARE(row.value("readin").toString(), QStringLiteral("2024-03-07 14:05:09"));
    QCOMPARE(row.value("do_update").toInt(), 1);
    // The stored name is the time stamp, an underscore and the original name without blanks and
    // brackets: "Mein Foto (1).JPG" becomes "MeinFoto1.JPG". The case of the ending is kept.
    QCOMPARE(row.value("image").toString(), QStringLiteral("20240307140509_MeinFoto1.JPG"));
    // Already in the ad folder, so it gets neither a time stamp nor a second copy.
    QCOMPARE(row.value("image2").toString(), QStringLiteral("liegt_schon_hier.jpg"));
    // The umlaut is dropped and not rewritten: "Bär.jpg" becomes "Br.jpg".
    QCOMPARE(row.value("image3").toString(), QStringLiteral("20240307140509_Br.jpg"));
    QCOMPARE(row.value("image4").toString(), QString());
    QCOMPARE(row.value("image20").toString(), QString());
    QCOMPARE(row.value("image_thumb").toString(), QStringLiteral("thumb_20240307140509_MeinFoto1.JPG"));
    QVERIFY(QFile::exists(db->thumbnailsPath() + QStringLiteral("thumb_20240307140509_MeinFoto1.JPG")));
    QCOMPARE(files(folder), QStringList({ "20240307140509_Br.jpg", "20240307140509_MeinFoto1.JPG",
                                          "liegt_schon_hier.jpg" }));
    QCOMPARE(history(db, id), QStringList({ "wurde neu erstellt" }));

    // A new ad gets a row for each of the four further platforms (shpock, willhaben.at,
    // gebraucht.de, Locanto.de), although only shpock was switched on. An existing ad is treated
    // differently, see oneAdIsUpdatedWithHistoryAndMarks().
    QCOMPARE(count(db, QStringLiteral("ip_items_platforms")), 4);
    const QVariantMap shpock = platformRow(db, id, QStringLiteral("shpock"));
    QCOMPARE(shpock.value("ip_active").toInt(), 1);
    QCOMPARE(shpock.value("ip_do_update").toInt(), 1);
    QCOMPARE(shpock.value("ip_catid").toString(), QStringLiteral("S1"));
    QCOMPARE(shpock.value("ip_title").toString(), QStringLiteral("Eigener"));
    QVERIFY(shpock.value("ip_account").toInt() > 0);
    const QVariantMap gebraucht = platformRow(db, id, QStringLiteral("gebraucht.de"));
    // A platform that is switched off gets its row, but that row is not marked for an update.
    QCOMPARE(gebraucht.value("ip_active").toInt(), 0);
    QCOMPARE(gebraucht.value("ip_do_update").toInt(), 0);
    QVERIFY(!platformRow(db, id, QStringLiteral("Locanto.de")).isEmpty());

    // The trigger of the schema removes the platform rows with the ad.
    QVERIFY(db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(id)));
    QCOMPARE(count(db, QStringLiteral("ip_items_platforms")), 0);
}

// Three places where the insert is refused, on two engines, make six rows. Each place leaves a
// different amount of work that may already be written and has to be undone.
void TestItemSave::failedNewAdLeavesNothing_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("message");
    for (const char *engine : { "sqlite", "mysql" }) {
        const QString e = QLatin1String(engine);
        QTest::newRow(qPrintable(e + " insert")) << e << "items" << QString()
                                                 << "Datensatz konnte nicht gespeichert werden.\n\nMeldung der Datenbank: ";
        QTest::newRow(qPrintable(e + " history")) << e << "whatwedo" << QString()
                                                  << "Datensatz konnte nicht gespeichert werden.\n\nMeldung der Datenbank: ";
        // The condition refuses the willhaben row alone; the inserts for the ad, its history and
        // the other platforms are let through. What they wrote must disappear again.
        QTest::newRow(qPrintable(e + " willhaben row"))
            << e << "ip_items_platforms" << "new.ip_platformtype = 'willhaben.at'"
            << "Die Daten für willhaben konnten nicht gespeichert werden.\n\nMeldung der Datenbank: ";
    }
}

// Refuses one insert, expects the whole save to be undone, then lifts the refusal and presses OK
// in the same editor.
void TestItemSave::failedNewAdLeavesNothing()
{
    KV_EDITOR_FIXTURE(f);
    QFETCH(QString, table);
    QFETCH(QString, condition);
    QFETCH(QString, message);
    Dbfunc *db = f.db.get();
    f.addAllAccounts();
    // The picture lies outside the ad folder, so the save has to copy it. That copy is no part of
    // the database transaction and must be removed separately when the save fails.
    const QString picture = writePicture(f.env.dataDir() + QStringLiteral("camera/foto.jpg"));
    QVERIFY(refuse(db, QStringLiteral("INSERT"), table, condition));

    AddItem editor(db, -10, nullptr, {}, false);
    fillValidAd(editor);
    editor.pictureSlots[0]->picturePath = picture;
    QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
    QSignalSpy created(&editor, &AddItem::neueanzeige);
    editor.accept();
    QCOMPARE(f.messages.count(), 1);
    QVERIFY2(f.messages.last().text.startsWith(message), qPrintable(f.messages.last().text));
    // The database's own words have to follow the German sentence, so that the seller can see the
    // cause.
    QVERIFY(f.messages.last().text.contains(QLatin1String("Festplatte voll")));
    QCOMPARE(f.messages.last().kind, 2);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(created.count(), 0);
    // Still 0, because a later OK in this window has to store a new ad and not look for one that
    // was rolled back.
    QCOMPARE(editor.savedItemId, 0);
    QCOMPARE(count(db, QStringLiteral("items")), 0);
    QCOMPARE(count(db, QStringLiteral("whatwedo")), 0);
    QCOMPARE(count(db, QStringLiteral("ip_items_platforms")), 0);
    // The copy is gone from the ad folder, while the seller's own file, checked next, must stay.
    QCOMPARE(files(db->adImagesPath()), QStringList());
    QVERIFY(QFile::exists(picture));

    // Once the database takes it again, the same OK saves the ad once.
    QVERIFY(allow(db, QStringLiteral("INSERT"), table));
    // The same editor object is used again, with nothing typed anew: the failed attempt must leave
    // its fields and picture path usable.
    editor.accept();
    QCOMPARE(created.count(), 1);
    QCOMPARE(count(db, QStringLiteral("items")), 1);
    QCOMPARE(count(db, QStringLiteral("whatwedo")), 1);
    // One file and not two: nothing of the first attempt's copy may be left beside the second.
    QCOMPARE(files(db->adImagesPath()).size(), 1);
}

// The two flags are combined in all four ways, since the dropped file must outlive a failed save
// and must be gone after both ways out of the editor.
void TestItemSave::droppedPictureLivesUntilTheEditorIsDone_data()
{
    QTest::addColumn<bool>("saveFailsFirst");
    QTest::addColumn<bool>("save");
    QTest::newRow("saved") << false << true;
    QTest::newRow("failed save, then saved") << true << true;
    QTest::newRow("cancelled") << false << false;
    QTest::newRow("failed save, then cancelled") << true << false;
}

// A picture dragged from a web browser has no file: the editor keeps it in
// a folder of its own (not among the temporary pictures the publishing
// worker clears after ten minutes) until the save copied it or the editor
// was cancelled.
void TestItemSave::droppedPictureLivesUntilTheEditorIsDone()
{
    QFETCH(bool, saveFailsFirst);
    QFETCH(bool, save);
    EditorFixture f;
    Dbfunc *db = f.db.get();
    f.addAllAccounts();
    AddItem editor(db, -10, nullptr, {}, false);
    fillValidAd(editor);

    // A single flat colour, so that comparing one pixel is enough to recognise the picture after
    // the save.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    // Only image data and no URL, so the editor has no file it could point to and must write one
    // itself.
    QMimeData data;
    data.setImageData(image);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // QWidget declares event() as protected, whereas it is public in QObject. The cast makes the
    // call possible; being virtual, it still reaches the widget's own handling of the drop.
    static_cast<QObject *>(editor.pictureSlots[0])->event(&drop);
    const QString dropped = editor.pictureSlots[0]->picturePath;
    QVERIFY(QFileInfo::exists(dropped));
    QVERIFY(dropped.startsWith(db->droppedImagesPath()));
    QCOMPARE(files(db->tmpImagesPath()), QStringList());
    QCOMPARE(f.messages.count(), 0);

    if (saveFailsFirst) {
        QVERIFY(refuse(db, QStringLiteral("INSERT"), QStringLiteral("items"), QString()));
        editor.accept();
        QCOMPARE(f.messages.count(), 1);
        QCOMPARE(editor.savedItemId, 0);
        QVERIFY(QFileInfo::exists(dropped)); // the window stays, so does the picture
        QVERIFY(allow(db, QStringLiteral("INSERT"), QStringLiteral("items")));
    }
    if (save) {
        editor.accept();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const QString stored = item(db, editor.savedItemId).value(QStringLiteral("image")).toString();
        QVERIFY(stored.startsWith(QLatin1String("20240307140509_drop")));
        // The pixel has to be equal exactly, so the way through the dropped file and the copy must
        // not change the colour.
        QCOMPARE(QImage(db->adImagesPath() + stored).pixel(5, 5), image.pixel(5, 5));
    } else {
        // The answer has to be queued before reject(), because the question is asked inside that
        // call.
        f.messages.answerNext(true);   // the typed ad may go
        editor.reject();
        QVERIFY(editor.isHidden());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        QCOMPARE(files(db->adImagesPath()), QStringList());
    }
    QVERIFY(!QFileInfo::exists(dropped));
    // Lists directories as well as files, so an empty folder left behind for the drop would be
    // noticed too.
    QCOMPARE(QDir(db->droppedImagesPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A new ad is made from an existing one with the contact box unticked: the copy must come out
// without name and street, and the original must keep them.
void TestItemSave::templateEmptiesSwitchedOffContact()
{
    EditorFixture f;
    f.addAllAccounts();
    f.db->execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid) VALUES (7, 'Eigene', 0)"));
    const int old = f.addItem({ { "folder", 7 }, { "myname", "Max" }, { "street", "Weg 1" }, { "categoryid", "161" },
                                { "desc", "Alt" }, { "price", 5 } });
    // The id names the ad to copy from. With the last argument true the editor does not write to
    // that ad but stores a new one, whose id is in savedItemId.
    AddItem editor(f.db.get(), 7, nullptr, { QString::number(old) }, true);
    editor.setTemplateMode();
    // Ticked because the ad copied from has contact data. Without this check the unticking below
    // could be without effect and the test would show nothing.
    QVERIFY(editor.ui->showContact->isChecked());
    editor.ui->showContact->setChecked(false);
    QSignalSpy created(&editor, &AddItem::neueanzeige);
    editor.accept();
    QCOMPARE(created.count(), 1);
    const QVariantMap row = item(f.db.get(), editor.savedItemId);
    QCOMPARE(row.value("folder").toInt(), 7);
    QCOMPARE(row.value("myname").toString(), QString());
    QCOMPARE(row.value("street").toString(), QString());
    // The price was not touched, so the 5 of the original shows that the other values are carried
    // over.
    QCOMPARE(row.value("price").toInt(), 5);
    QCOMPARE(item(f.db.get(), old).value("myname").toString(), QStringLiteral("Max"));
}

void TestItemSave::oneAdIsUpdatedWithHistoryAndMarks_data()
{
    DbTestEngine::addRows();
}

// Changes several fields of a stored ad in one save and compares the new values, the marks for the
// platforms and the full list of history entries, including the fields for which no entry may
// appear.
void TestItemSave::oneAdIsUpdatedWithHistoryAndMarks()
{
    KV_EDITOR_FIXTURE(f);
    Dbfunc *db = f.db.get();
    f.addAllAccounts();
    const int id = f.addItem({ { "title", "Alt" }, { "desc", "Text" }, { "price", 10 }, { "ebay_active", 1 },
                               { "quoka_active", 1 }, { "quokacatid", "Q1" }, { "categoryid", "161" },
                               { "myname", "Max" }, { "postalcode", "12345" } });
    // The row exists but is switched off and has category S1, so the save below both activates it
    // and changes its category, which gives two history entries.
    f.addPlatformRow(id, QStringLiteral("shpock"), { { "ip_active", 0 }, { "ip_catid", "S1" } });
    AddItem editor(db, -10, nullptr, { QString::number(id) }, false);
    QTRY_VERIFY(!editor.isBusy()); // the place lookup (none found)
    editor.ui->title->setText(QStringLiteral("Neu"));
    // A leading plus adds to the stored price: 10 + 10 gives 20.
    editor.ui->price->setText(QStringLiteral("+10"));
    editor.ui->desc->setPlainText(QStringLiteral("Text ohne Kennzeichen"));
    editor.ui->desc->document()->setModified(false); // changed text without the edit mark: no entry
    // Unticking the box empties the contact data, here name and postal code, and each of the two
    // gets its own history entry.
    editor.ui->showContact->setChecked(false);
    editor.ui->shpock_active->setChecked(true);
    editor.shpockCategoryId = QStringLiteral("S2");
    editor.accept();
    QCOMPARE(f.messages.count(), 0);
    QCOMPARE(editor.result(), int(QDialog::Accepted));

    const QVariantMap row = item(db, id);
    QCOMPARE(row.value("title").toString(), QStringLiteral("Neu"));
    QCOMPARE(row.value("price").toInt(), 20);
    // The text is stored even though the edit mark was taken away; the mark decides only about the
    // history entry.
    QCOMPARE(row.value("desc").toString(), QStringLiteral("Text ohne Kennzeichen"));
    QCOMPARE(row.value("myname").toString(), QString());
    QCOMPARE(row.value("postalcode").toString(), QString());
    // eBay and Quoka are switched on for this ad and get their marks. The ad is not on markt.de,
    // so that mark stays 0.
    QCOMPARE(row.value("do_update_ebay").toInt(), 1);
    QCOMPARE(row.value("do_update_quoka").toInt(), 1);
    QCOMPARE(row.value("do_update_marktde").toInt(), 0);
    // The schema's trigger marks the ad when a platform row is switched on
    // or changes its category.
    QCOMPARE(row.value("do_update").toInt(), 1);
    QCOMPARE(history(db, id), QStringList({ "Titel wurde geändert", "Preis wurde geändert",
                                            "Kontaktname wurde geändert", "Postleitzahl wurde geändert",
                                            // the stored "false" is no shipping option; the box gives its first
                                            "Versandoption für Quoka wurde geändert",
                                            "Anzeige für shpock wurde aktiviert",
                                            "Kategorie für shpock wurde geändert" }));
    const QVariantMap shpock = platformRow(db, id, QStringLiteral("shpock"));
    QCOMPARE(shpock.value("ip_active").toInt(), 1);
    QCOMPARE(shpock.value("ip_do_update").toInt(), 1);
    QCOMPARE(shpock.value("ip_catid").toString(), QStringLiteral("S2"));
    // willhaben.at got its row, inactive; gebraucht.de and Locanto.de none.
    QCOMPARE(platformRow(db, id, QStringLiteral("willhaben.at")).value("ip_active").toInt(), 0);
    QVERIFY(platformRow(db, id, QStringLiteral("gebraucht.de")).isEmpty());
}

// Two ads share the sku A1, and only the one in folder 5 has an external id and a quantity. Saving
// the other one without any change must bring both values over.
void TestItemSave::oneAdTakesTheShopArticleOfItsSku()
{
    EditorFixture f;
    f.addAllAccounts();
    f.addItem({ { "folder", 5 }, { "sku", "A1" }, { "externalid", "X9" }, { "quantity", 4 } });
    const int id = f.addItem({ { "folder", -9 }, { "sku", "A1" }, { "desc", "Text" }, { "categoryid", "161" },
                               { "ebay_active", 0 } });
    AddItem editor(f.db.get(), -9, nullptr, { QString::number(id) }, false);
    editor.accept();
    QCOMPARE(f.messages.count(), 0);
    const QVariantMap row = item(f.db.get(), id);
    QCOMPARE(row.value("externalid").toString(), QStringLiteral("X9"));
    QCOMPARE(row.value("quantity").toInt(), 4);
    // The save also sets this fixed date; the test had given the ad none.
    QCOMPARE(row.value("external_change").toString(), QStringLiteral("2001-01-01 00:00:00"));
}

void TestItemSave::failedUpdateKeepsTheWindow_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message");
    // Two tables on two engines make four rows. Here updates are refused, in contrast to the
    // inserts in failedNewAdLeavesNothing_data().
    for (const char *engine : { "sqlite", "mysql" }) {
        const QString e = QLatin1String(engine);
        QTest::newRow(qPrintable(e + " items")) << e << "items" << "Datensatz konnte nicht gespeichert werden.\n\nMeldung der Datenbank: ";
        // The door's own reason follows as it is, not quoted as the
        // database's words.
        QTest::newRow(qPrintable(e + " shpock row"))
            << e << "ip_items_platforms"
            << "Die Daten für shpock konnten nicht gespeichert werden.\n\nDie Anzeigen konnten nicht gespeichert "
               "werden.\n\nMeldung der Datenbank: ";
    }
}

void TestItemSave::failedUpdateKeepsTheWindow()
{
    KV_EDITOR_FIXTURE(f);
    QFETCH(QString, table);
    QFETCH(QString, message);
    Dbfunc *db = f.db.get();
    f.addAllAccounts();
    const int id = f.addItem({ { "title", "Alt" }, { "desc", "Text" }, { "price", 10 }, { "categoryid", "161" } });
    // The shpock row has to exist beforehand, so that the save updates it and meets the refusal;
    // the refusal does not apply to inserts.
    f.addPlatformRow(id, QStringLiteral("shpock"), { { "ip_active", 0 } });
    const QString picture = writePicture(f.env.dataDir() + QStringLiteral("camera/neu.jpg"));
    QVERIFY(refuse(db, QStringLiteral("UPDATE"), table));
    AddItem editor(db, -10, nullptr, { QString::number(id) }, false);
    editor.ui->title->setText(QStringLiteral("Neu"));
    // A formula shows best whether a failed save left traces: the stored price must still be 10
    // afterwards, and the second OK must give 15. Had the first attempt counted, the result would
    // be 20.
    editor.ui->price->setText(QStringLiteral("+5"));
    editor.pictureSlots[0]->picturePath = picture;
    QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
    editor.accept();
    QCOMPARE(f.messages.count(), 1);
    QVERIFY2(f.messages.last().text.startsWith(message), qPrintable(f.messages.last().text));
    QCOMPARE(f.messages.last().kind, 2);
    QCOMPARE(removed.count(), 0);
    const QVariantMap row = item(db, id);
    QCOMPARE(row.value("title").toString(), QStringLiteral("Alt"));
    QCOMPARE(row.value("price").toInt(), 10);
    // The changes of title and price would each give an entry; the history has to be rolled back
    // together with the ad.
    QCOMPARE(history(db, id), QStringList());
    QCOMPARE(files(db->adImagesPath()), QStringList());
    // A second OK after the cause is gone applies the +5 once.
    QVERIFY(allow(db, QStringLiteral("UPDATE"), table));
    editor.accept();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(item(db, id).value("price").toInt(), 15);
}

void TestItemSave::vanishedAdIsNotWritten()
{
    EditorFixture f;
    f.addAllAccounts();
    const int id = f.addItem({ { "desc", "Text" }, { "categoryid", "161" } });
    AddItem editor(f.db.get(), -10, nullptr, { QString::number(id) }, false);
    // Deleted after the editor has loaded the ad. The fields are therefore filled and pass the
    // checks, and only the save itself can notice that the row is gone.
    QVERIFY(f.db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(id)));
    editor.accept();
    QCOMPARE(f.messages.last().text, QStringLiteral("Der Datensatz ist nicht mehr vorhanden"));
    // Without a parent ad, platform rows and history entries would belong to nothing, so none may
    // be written.
    QCOMPARE(count(f.db.get(), QStringLiteral("ip_items_platforms")), 0);
    QCOMPARE(count(f.db.get(), QStringLiteral("whatwedo")), 0);
}

// An editor opened before the publishing worker took the ad (or before
// its cut-off publication came under check) writes nothing into it and
// says so; the window stays open with what was typed. An ad online with an
// id not stored takes the texts (it is not sent until the seller settles it).
void TestItemSave::heldAdIsNotWritten_data()
{
    QTest::addColumn<int>("isEdit");
    // Decides both about the stored title and about savedItemId, which takes the ad's id only when
    // the save went through.
    QTest::addColumn<bool>("written");
    QTest::newRow("being published") << int(AdHold::kPublishing) << false;
    QTest::newRow("being checked") << int(AdHold::kBeingChecked) << false;
    QTest::newRow("check refused") << int(AdHold::kCheckRefused) << false;
    QTest::newRow("id not stored") << int(AdHold::kIdNotStored) << true;
    QTest::newRow("ended attempt") << 1 << true;
}
void TestItemSave::heldAdIsNotWritten()
{
    QFETCH(int, isEdit);
    QFETCH(bool, written);
    EditorFixture f;
    f.addAllAccounts();
    const int id = f.addItem({ { "title", "Lampe" }, { "desc", "Text" }, { "categoryid", "161" }, { "folder", -2 } });
    AddItem editor(f.db.get(), -2, nullptr, { QString::number(id) }, false);
    // Written straight to the database after the editor has loaded. What the editor read at
    // opening is out of date by now, so the state has to be checked at the time of the save.
    QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, lasterror = 'markt.de: abgelehnt' WHERE id = %2")
                              .arg(isEdit)
                              .arg(id)));
    editor.ui->title->setText(QStringLiteral("Lampe aus Messing"));
    editor.accept();
    QCOMPARE(item(f.db.get(), id).value("title").toString(),
             written ? QStringLiteral("Lampe aus Messing") : QStringLiteral("Lampe"));
    QCOMPARE(editor.savedItemId == id, written);
    if (!written) {
        QVERIFY2(f.messages.last().text.contains(QLatin1String("nicht gespeichert")), qPrintable(f.messages.last().text));
        QCOMPARE(count(f.db.get(), QStringLiteral("whatwedo")), 0);
    }
}

// The platform rows of an ad a check holds keep their values, one ad or in
// bulk; the caller reads why.
void TestItemSave::platformRowOfAHeldAdIsLeftAlone()
{
    EditorFixture f;
    const int id = f.addItem({ { "title", "Lampe" } });
    QVERIFY(f.db->insertRecord({ { "ip_parentid", id }, { "ip_platformtype", "shpock" }, { "ip_catid", "1" },
                                 { "ip_active", 1 } },
                               QStringLiteral("ip_items_platforms"))
            > 0);
    // Set only after the platform row was inserted, so that the preparation itself is not affected
    // by the hold.
    QVERIFY(f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1 WHERE id = %2").arg(AdHold::kBeingChecked).arg(id)));
    ItemChangeLog log(f.db.get());
    PlatformRowStore rows(f.db.get(), log);
    PlatformRowStore::Values values;
    // Differs from the stored category "1", as does the "3" of the bulk save below. The final
    // comparison can thus tell which of the two calls wrote something, should one do so.
    values.categoryId = QStringLiteral("2");
    values.active = true;
    QVERIFY(!rows.save(QStringLiteral("shpock"), id, values, false));
    // save() only returns false; the reason is left in the connection's lastError, worded here for
    // one ad.
    QVERIFY2(f.db->lastError.contains(AdHold::leftAloneMessage(1)), qPrintable(f.db->lastError));
    PlatformRowStore::Changes changes;
    changes.categoryId = QStringLiteral("3");
    QHash<qint64, QStringList> history;
    QVERIFY(!rows.saveBulk(QStringLiteral("shpock"), QList<qint64>{ id }, changes, {}, &history));
    QCOMPARE(f.db->selectValue(QStringLiteral("SELECT ip_catid FROM ip_items_platforms WHERE ip_parentid = %1").arg(id)),
             QStringLiteral("1"));
}

// A read that fails (here the table is out of reach) says nothing about the
// ad: the editor tells that the database could not be read, not that the ad
// is gone.
void TestItemSave::failedReadIsNotAVanishedAd()
{
    // The connection stays open during this test and only the table has another name, so the query
    // fails instead of finding no row.
    KV_EDITOR_FIXTURE(f);
    const int id = f.addItem({ { "desc", "Text" } });
    QVERIFY(f.db->execSql(QStringLiteral("ALTER TABLE items RENAME TO items_away")));
    {
        AddItem editor(f.db.get(), -10, nullptr, { QString::number(id) }, false);
        // The constructor has already tried to read and has shown its message, so no accept() is
        // needed here.
        QVERIFY(editor.closedAtLoad());
        QCOMPARE(f.messages.count(), 1);
        QVERIFY2(f.messages.last().text.startsWith(
                     QStringLiteral("Die Anzeige konnte nicht aus der Datenbank gelesen werden.")),
                 qPrintable(f.messages.last().text));
        // The driver's words after a German line that says what they mean.
        QVERIFY2(f.messages.last().text.contains(
                     QStringLiteral("\n\nDer Datenbank fehlt eine Tabelle oder Spalte, die Kalvento braucht.\n"
                                    "Meldung der Datenbank: ")),
                 qPrintable(f.messages.last().text));
    }
    // The editor is gone at the end of the block above; only then does the table get its name
    // back.
    QVERIFY(f.db->execSql(QStringLiteral("ALTER TABLE items_away RENAME TO items")));
}

void TestItemSave::lostCommitAnswerIsLookedUp_data()
{
    // serverAway and withheld are not combined: the first means that the look-up after the lost
    // answer fails, the second that the look-up works and finds nothing stored.
    QTest::addColumn<bool>("newAd");
    QTest::addColumn<bool>("serverAway");   // for the look-up right after
    QTest::addColumn<bool>("withheld");     // the COMMIT never reached the server
    QTest::newRow("one ad") << false << false << false;
    QTest::newRow("one ad, OK again") << false << true << false;
    QTest::newRow("one ad, commit withheld") << false << false << true;
    QTest::newRow("new ad") << true << false << false;
    QTest::newRow("new ad, OK again") << true << true << false;
    QTest::newRow("new ad, commit withheld") << true << false << true;
}

// The answer to the save's COMMIT is lost on the way back; the server
// stored it. The editor looks the ad up: found, the save is done, never
// "not saved, save again". When it cannot look yet, the seller reads that
// the outcome is unknown and the window stays; OK again looks first and
// stores no second ad. A COMMIT that never reached the server is looked
// up too: not stored, said so, the window stays, and OK again stores it
// once.
void TestItemSave::lostCommitAnswerIsLookedUp()
{
    QFETCH(bool, newAd);
    QFETCH(bool, serverAway);
    QFETCH(bool, withheld);
    KV_REQUIRE_MARIADB();
    EditorFixture f(QStringLiteral("mysql"));
    QVERIFY2(f.env.isValid() && f.db && f.db->lastError.isEmpty(), "could not prepare the test database");
    f.addAllAccounts();
    const int id = newAd ? 0 : f.addItem({ { "desc", "Alt" }, { "price", 100 } });
    // The editor's connection runs through the relay, while f.db goes to the server directly. So
    // the test can prepare and read the data whatever the relay does to the traffic.
    AnswerDropRelay relay(f.env.mysqlSettings().port);
    QVERIFY(relay.port() > 0);
    const std::unique_ptr<Dbfunc> relayed = relayedConnection(f, relay);
    // The relay, the connection and the editor are declared in this order and destroyed in the
    // opposite one, so the editor goes before the connection it uses.
    Dbfunc &db = *relayed;
    QVERIFY2(db.isOpen(), qPrintable(db.lastError));

    AddItem editor(&db, -10, nullptr, newAd ? QStringList() : QStringList{ QString::number(id) }, false);
    fillValidAd(editor);
    // Replaces the 120 from fillValidAd(). With the stored price of 100 the formula gives 120;
    // applied a second time after the lost answer it would give 140.
    if (!newAd)
        editor.ui->price->setText(QStringLiteral("+20"));   // must not count twice
    QSignalSpy created(&editor, &AddItem::neueanzeige);
    // The helper presses OK and loses the COMMIT on the way. In the rows where the window stays,
    // OK has been pressed again by the time it returns, since the editor is expected to be
    // accepted below in all rows.
    const LostCommit lost = acceptWithCommitLost(editor, relay, serverAway, f.messages, withheld);
    // Without this check the test could pass on an ordinary save in which nothing was lost.
    QVERIFY(lost.dropped);
    // With no look-up possible, the message may claim neither that the ad was lost nor that it
    // should be saved again, as the server may have stored it.
    if (serverAway) {
        QCOMPARE(lost.shown, 1);
        QVERIFY2(lost.text.contains(QStringLiteral("ist unbekannt"))
                     && !lost.text.contains(QStringLiteral("nicht gespeichert werden"))
                     && !lost.text.contains(QStringLiteral("speichere erneut")),
                 qPrintable(lost.text));
        QVERIFY(lost.stayed);
    }
    if (withheld) {
        QCOMPARE(lost.shown, 1);
        QVERIFY2(lost.text.contains(QStringLiteral("nachgesehen: die Anzeige wurde nicht gespeichert")),
                 qPrintable(lost.text));
        QVERIFY(lost.stayed);
        // Only the message of the first OK: the second one has to save without another word.
        QCOMPARE(f.messages.count(), 1);
    } else {
        for (const auto &m : f.messages.shown)
            QVERIFY2(!m.text.contains(QStringLiteral("nicht gespeichert werden")), qPrintable(m.text));
    }
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // Counted over the direct connection and by title, which works for both kinds: the new ad has
    // this title, and the existing one got it through the edit. Two rows would mean that the
    // second OK stored the ad again.
    QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM items WHERE title = 'Fahrrad 28 Zoll'")), 1);
    if (newAd) {
        QCOMPARE(created.count(), 1);
        QCOMPARE(created.first().at(0).toInt(), editor.savedItemId);
        QCOMPARE(f.db->countRows(QStringLiteral("SELECT id FROM whatwedo WHERE infotext = 'wurde neu erstellt'")), 1);
    } else {
        QCOMPARE(item(f.db.get(), id).value("price").toInt(), 120);
    }
}

namespace {

// Another session (a workstation whose connection was left half-open)
// holds the ad's row locked for holdMs, then lets it go.
class RowHolder
{
public:
    // Holds the ad's row of items, or with platformRows its rows of
    // ip_items_platforms.
    RowHolder(const MySqlSettings &settings, int id, int holdMs, bool platformRows = false)
    {
        // FOR UPDATE locks the selected rows until the transaction ends, so an update from another
        // session has to wait for them.
        const QString lock = platformRows
                                 ? QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = %1 FOR UPDATE")
                                 : QStringLiteral("SELECT id FROM items WHERE id = %1 FOR UPDATE");
        // The thread works on its own copies of the arguments but writes to m_locked through this,
        // so the object has to outlive it; the destructor sees to that by joining. Both members
        // are initialised before the thread starts.
        m_thread = std::thread([this, settings, id, holdMs, lock] {
            {
                // A QSqlDatabase may be used only in the thread that created it, so the connection
                // is made here and not in the constructor. The name is fixed, hence only one
                // RowHolder can be at work at a time.
                QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("lockholder"));
                c.setHostName(settings.hostName);
                c.setPort(settings.port);
                c.setUserName(settings.userName);
                c.setPassword(settings.password);
                c.setDatabaseName(settings.databaseName);
                QSqlQuery q(c);
                // The query must also return a row: with no matching row nothing is held, and the
                // test would go on without a lock.
                if (!c.open() || !q.exec(QStringLiteral("START TRANSACTION"))
                    || !q.exec(lock.arg(id)) || !q.next()) {
                    m_locked = -1;
                } else {
                    // Set only after the row was fetched, so whoever sees the 1 can rely on the
                    // lock. The holding time starts here and not with the constructor.
                    m_locked = 1;
                    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                    q.exec(QStringLiteral("ROLLBACK"));
                }
                c.close();
            }
            // The connection and query objects have to be gone before this call, or Qt warns that
            // the connection is still in use; the inner block ends their life.
            QSqlDatabase::removeDatabase(QStringLiteral("lockholder"));
        });
    }
    // Destroying a std::thread that is still joinable ends the program. A failed check leaves the
    // test early and comes through here, after waiting for the rest of the holding time.
    ~RowHolder() { join(); }
    // True once the row is held.
    bool waitForLock()
    {
        QElapsedTimer clock;
        clock.start();
        // Ends at once when the thread reports success or failure, and gives up after 10 s if it
        // reports neither.
        while (m_locked == 0 && clock.elapsed() < 10000)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return m_locked == 1;
    }
    // May be called more than once: the tests join explicitly and the destructor does so again.
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic_int m_locked{ 0 };   // 1 held, -1 failed
    std::thread m_thread;
};

// The longest gap between the ticks of a timer on the window's thread, of
// the first untilMs (all of them when negative): a wait, not the work that
// follows it.
struct TickGaps : QObject
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 until = -1;
    explicit TickGaps(qint64 untilMs = -1)
        : until(untilMs)
    {
        // Starts with last at 0, so the time until the first tick counts as a gap as well.
        clock.start();
        // Ticks every 10 ms, but only while the thread that created the object handles its events.
        // A save that blocks this thread therefore shows as a long gap.
        startTimer(10);
    }
    // Cuts a time off at the limit. With a limit of 6000, a tick at 5990 followed by one at 7500
    // counts as a gap of 10 ms, not 1510.
    qint64 upTo(qint64 now) const { return until < 0 ? now : qMin(now, until); }
    void timerEvent(QTimerEvent *) override
    {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, upTo(now) - upTo(last));
        last = now;
    }
    // Up to now: a thread that never came back to its events counts too.
    qint64 longestUntilNow() const { return qMax(longest, upTo(clock.elapsed()) - upTo(last)); }
};

} // namespace

// The ad's row locked by another session: the save waits for it while the
// window lives, the editor shows that it is busy and, beside its buttons,
// what it waits for. Once the lock is let go the save goes through.
void TestItemSave::rowLockedElsewhereIsTold()
{
    KV_REQUIRE_MARIADB();
    EditorFixture f(QStringLiteral("mysql"));
    QVERIFY2(f.env.isValid() && f.db && f.db->lastError.isEmpty(), "could not prepare the test database");
    f.addAllAccounts();
    const int id = f.addItem({ { "desc", "Alt" }, { "price", 100 } });
    // The 7 s run from the moment of the lock, so opening the editor uses up part of them. That is
    // why the checks below ask for a wait of 6 s only.
    RowHolder holder(f.env.mysqlSettings(), id, 7000);
    QVERIFY(holder.waitForLock());

    // What the editor painted while it waited.
    struct Painted : QObject
    {
        QStringList lines;
        bool busy = false;
        bool besideButtons = true;
        QWidget *buttons = nullptr;
        // Installed on the application, so it sees the events of all widgets. It only watches and
        // returns false, which lets each event go on to its receiver.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Paint events count and not the text alone: a line that is set but not drawn during
            // the wait would be of no use to the seller.
            if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("lockWaitLine")) {
                auto *line = static_cast<QLabel *>(watched);
                lines << line->text();
                // One painting under the busy cursor is enough here, whereas a single overlap with
                // the buttons in the next line spoils the whole result.
                busy = busy || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor);
                besideButtons = besideButtons && !line->geometry().intersects(buttons->geometry());
            }
            return false;
        }
    } painted;
    AddItem editor(f.db.get(), -10, nullptr, { QString::number(id) }, false);
    // Has to be set before the filter is installed, because the filter uses the pointer as soon as
    // the line is painted.
    painted.buttons = editor.ui->buttonBox;
    qApp->installEventFilter(&painted);
    editor.resize(800, 600);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    fillValidAd(editor);
    // KV_SCREENSHOT_DIR=<folder>: the editor as the seller sees the wait.
    if (qEnvironmentVariableIsSet("KV_SCREENSHOT_DIR"))
        QTimer::singleShot(3000, &editor, [&editor] {
            editor.grab().save(QDir(qEnvironmentVariable("KV_SCREENSHOT_DIR")).filePath(QStringLiteral("lockwait.png")));
        });
    // The wait for the lock, not the save's own statements once it is let
    // go (the lock is held 7 s from before the save).
    TickGaps gaps(6000);
    QElapsedTimer clock;
    clock.start();
    // Returns only when the save is done. The painting and the ticks measured here happen inside
    // this call, while it waits for the lock.
    editor.accept();
    const qint64 waited = clock.elapsed();
    const qint64 longestGap = gaps.longestUntilNow();
    qApp->removeEventFilter(&painted);
    holder.join();

    // Shows that the save really met the lock; a shorter time would make the other checks
    // worthless.
    QVERIFY2(waited >= 6000, qPrintable(QString::number(waited)));
    QVERIFY2(longestGap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longestGap)));
    QVERIFY2(!painted.lines.isEmpty(), "nothing told while the save waited");
    QVERIFY2(painted.lines.first().startsWith(QStringLiteral("Warte auf die Datenbank: ein anderer Arbeitsplatz hält "
                                                             "diese Anzeige gesperrt (seit ")),
             qPrintable(painted.lines.first()));
    // The announced limit of 20 s is well above the 7 s of the lock, so the save is expected to
    // succeed and not to give up.
    QVERIFY(painted.lines.first().endsWith(QStringLiteral("höchstens 20 s).")));
    QVERIFY(painted.busy);
    QVERIFY(painted.besideButtons);
    // The busy cursor must be taken back after the wait, or it would stay over the whole
    // application.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(item(f.db.get(), id).value("title").toString(), QStringLiteral("Fahrrad 28 Zoll"));
}

// Abbrechen while the save waits for the locked ad (its own row, or one of
// its platform rows): the window answers at once and closes, and the ad
// stays as it was stored, also once the lock is let go.
void TestItemSave::rowLockedElsewhereWaitCanBeCancelled_data()
{
    QTest::addColumn<bool>("platformRow");
    QTest::newRow("the ad's row") << false;
    QTest::newRow("a platform row of the ad") << true;
}

void TestItemSave::rowLockedElsewhereWaitCanBeCancelled()
{
    QFETCH(bool, platformRow);
    KV_REQUIRE_MARIADB();
    EditorFixture f(QStringLiteral("mysql"));
    QVERIFY2(f.env.isValid() && f.db && f.db->lastError.isEmpty(), "could not prepare the test database");
    f.addAllAccounts();
    const int id = f.addItem({ { "desc", "Alt" }, { "price", 100 } });
    // Needed for the second row of the table: without a platform row there would be nothing for
    // RowHolder to lock, and waitForLock() would return false.
    QVERIFY(f.addPlatformRow(id, QStringLiteral("shpock"), { { "ip_catid", "1" }, { "ip_active", 1 } }) > 0);
    // Held well beyond the click at 3 s, so that Abbrechen is pressed while the lock is still in
    // force.
    RowHolder holder(f.env.mysqlSettings(), id, 8000, platformRow);
    QVERIFY(holder.waitForLock());

    AddItem editor(f.db.get(), -10, nullptr, { QString::number(id) }, false);
    editor.resize(800, 600);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    fillValidAd(editor);
    QElapsedTimer clock;
    qint64 pressed = 0;
    // The click is delivered from within accept(), provided the wait handles events. If it blocks,
    // the click comes too late or not at all; pressed then stays 0 or the gaps grow too long.
    QTimer::singleShot(3000, &editor, [&] {
        pressed = clock.elapsed();
        QTest::mouseClick(editor.ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    // Without a limit, unlike in the test above: here the closing after the click has to be quick
    // as well.
    TickGaps gaps;
    clock.start();
    editor.accept();
    const qint64 ended = clock.elapsed();
    const qint64 longestGap = gaps.longestUntilNow();
    QVERIFY(pressed > 0);
    QVERIFY2(ended - pressed < BusyWait::kAnswersWithinMs, qPrintable(QString::number(ended - pressed)));
    QVERIFY2(longestGap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longestGap)));
    // Though accept() was called, the click during the wait decides the result.
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QVERIFY(editor.isHidden());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(f.messages.shown.isEmpty());
    // Only after the lock is let go could a write that was still queued get through, so the stored
    // values are read after that and a short pause.
    holder.join();
    QTest::qWait(200);
    const QVariantMap stored = item(f.db.get(), id);
    // The title the fixture gave the ad, as against the "Fahrrad 28 Zoll" typed into the editor;
    // likewise the price must be 100 and not 120.
    QCOMPARE(stored.value("title").toString(), QStringLiteral("Fahrrad"));
    QCOMPARE(stored.value("price").toInt(), 100);
    QCOMPARE(stored.value("desc").toString(), QStringLiteral("Alt"));
}

// The places of a postal code from a relay that takes the request and never
// answers: the window answers while the editor waits, a newer code
// supersedes the look-up, OK waits for it and then saves the stored place
// unchanged, Abbrechen ends it at once.
void TestItemSave::placesOfASilentRelay()
{
    EditorFixture f;
    Dbfunc *db = f.db.get();
    f.addAllAccounts();
    // Takes out the installed look-up, so that the editor really asks the address set below, and
    // keeps it to be put back at the end.
    PostalCodeLookup *scripted = PostalCodeLookup::install(nullptr);
    QTcpServer silent;   // connections wait in the backlog, unanswered
    // Port 0 lets the system choose a free port, which is then written into the address below.
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"),
                                        QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    // The look-up gives up after 3 s. The wait of 8 s further down has to stay longer than this.
    ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.zip"), 3000);
    const int id = f.addItem({ { "title", "Roller" }, { "desc", "Text" }, { "price", 10 }, { "ebay_active", 1 },
                               { "categoryid", "161" }, { "myname", "Max" }, { "postalcode", "01067 [3331]" } });
    {
        QElapsedTimer clock;
        clock.start();
        AddItem editor(db, -10, nullptr, { QString::number(id) }, false);
        // The constructor starts the look-up but may not wait for it; waiting would take the full
        // 3 s.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        editor.show();
        QVERIFY(editor.isBusy());
        qint64 longest = BusyWait::longestGapWithin(300);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        // Loading the ad has already started one look-up, and each of these two texts starts
        // another. The last code equals the stored one, so the stored place still fits it.
        editor.ui->postalcode->setText(QStringLiteral("01069"));
        editor.ui->postalcode->setText(QStringLiteral("01067"));
        QCOMPARE(PeerCall::running(), 1);   // the older look-ups were dropped
        editor.ui->title->setText(QStringLiteral("Roller neu"));
        QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
        // Returns without having saved; the save follows by itself once the look-up has ended,
        // with no second OK.
        editor.accept();
        QCOMPARE(removed.count(), 0);   // OK waits for the places
        longest = BusyWait::longestGapWithin(300);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 8000);   // the look-up gave up
        QCOMPARE(editor.result(), int(QDialog::Accepted));
    }
    QCOMPARE(item(db, id).value("title").toString(), QStringLiteral("Roller neu"));
    // The part in brackets is kept although no places arrived, and the value is expected without
    // the blank before the bracket.
    QCOMPARE(item(db, id).value("postalcode").toString(), QStringLiteral("01067[3331]"));
    {
        AddItem editor(db, -10, nullptr, { QString::number(id) }, false);
        editor.show();
        QVERIFY(editor.isBusy());
        QSignalSpy removed(&editor, &AddItem::RemoveMeFromList);
        QElapsedTimer clock;
        clock.start();
        // Called while the new look-up is still running. It must close the window now and not
        // after the 3 s.
        editor.reject();
        QCOMPARE(removed.count(), 1);
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        // The request itself is dropped, not merely its answer ignored.
        QCOMPARE(PeerCall::running(), 0);
    }
    // Both settings belong to the whole program, so they are put back for whatever runs next.
    PostalCodeLookup::install(scripted);
    ServiceEndpoints::instance().reload();
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestItemSave)
#include "tst_itemsave.moc"
