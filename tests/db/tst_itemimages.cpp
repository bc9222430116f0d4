/*
 * Checks which picture files deleteItemImages removes from disk for an ad that is about to go.
 * Each test creates small files in the picture folders, stores items naming them, calls the
 * function with the complete database row and then looks at which files are left. A file may go
 * only when no other item refers to it, so the outcome depends on the rows present at the time of
 * the call.
 */
#include "DbTestEngine.h"

#include "db/Dbfunc.h"
#include "db/ItemImages.h"

#include <QFile>
#include <QtTest>

namespace {

// A QVERIFY that fails in here records the failure but returns only from this helper, not from the
// test that called it.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("jpeg");
}

// Selects all columns because pictures can sit in any of the image columns. An unknown id gives an
// empty map.
QVariantMap itemRow(Dbfunc &db, int id)
{
    const DbRows rows = db.selectRows(QStringLiteral("SELECT * FROM items WHERE id = %1").arg(id));
    return rows.value(0);
}

} // namespace

class TestItemImages : public QObject
{
    Q_OBJECT
private slots:
    void sharedPicturesSurviveTheCopy_data() { DbTestEngine::addRows(); }
    // A copy shares the original's picture files: deleting the copy removes
    // only the files no other item names, in every picture column.
    void sharedPicturesSurviveTheCopy()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));
        const QString ads = db->adImagesPath();
        for (const char *name : { "shared_1.jpg", "own.jpg", "old_path.jpg", "late_40.jpg", "thumb.jpg" })
            touch(ads + name);

        // The second picture is stored with an old Windows path, while the copy names the same
        // file without one. Comparing the whole values would miss that both mean old_path.jpg.
        const int original = db->insertRecord({ { "title", "Original" }, { "image", "shared_1.jpg" },
                                                { "image2", "C:\\Bilder\\old_path.jpg" } },
                                              "items");
        // Spreads the copy's pictures over image, image3, image5, image40 and image_thumb, so a
        // column left out of the search or the deletion shows up as a wrong file.
        const int copy = db->insertRecord({ { "title", "Kopie" }, { "image", "shared_1.jpg" }, { "image3", "own.jpg" },
                                            { "image5", "old_path.jpg" }, { "image40", "late_40.jpg" },
                                            { "image_thumb", "thumb.jpg" } },
                                          "items");
        QVERIFY(original > 0 && copy > 0);

        // The copy's own row is still in the table at this point. It must not count as another
        // user of the file, or own.jpg would never be deleted.
        deleteItemImages(itemRow(*db, copy), db.get());
        QVERIFY(QFile::exists(ads + "shared_1.jpg"));
        QVERIFY(QFile::exists(ads + "old_path.jpg")); // named by the original with an old Windows path
        QVERIFY(!QFile::exists(ads + "own.jpg"));
        QVERIFY(!QFile::exists(ads + "late_40.jpg"));
        QVERIFY(!QFile::exists(ads + "thumb.jpg"));

        // The copy's row has to go first, as its image and image5 columns would otherwise still
        // protect the two files of the original.
        QVERIFY(db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(copy)));
        deleteItemImages(itemRow(*db, original), db.get());
        QVERIFY(!QFile::exists(ads + "shared_1.jpg"));
        QVERIFY(!QFile::exists(ads + "old_path.jpg"));
    }

    void agentResultsUseTheirOwnFolder_data() { DbTestEngine::addRows(); }
    void agentResultsUseTheirOwnFolder()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));
        // The same name in both folders makes a deletion in the wrong one visible.
        touch(db->agentImagesPath() + "S_77.jpg");
        touch(db->adImagesPath() + "S_77.jpg");
        // An ad naming the same file name refers to the ad folder, not to
        // the search-agent folder.
        db->insertRecord({ { "title", "Anzeige" }, { "itemid", "123" }, { "image", "S_77.jpg" } }, "items");
        // Apart from the title, this item differs from the ad above only in its itemid, S_77
        // instead of 123. That is what sends the deletion to the search agent's folder.
        const int result = db->insertRecord({ { "title", "Treffer" }, { "itemid", "S_77" }, { "image", "S_77.jpg" } },
                                            "items");
        deleteItemImages(itemRow(*db, result), db.get());
        // The ad also names S_77.jpg, but it means the file in the other folder and so does not
        // keep this one.
        QVERIFY(!QFile::exists(db->agentImagesPath() + "S_77.jpg"));
        QVERIFY(QFile::exists(db->adImagesPath() + "S_77.jpg"));

        // No pictures at all: nothing happens.
        const int empty = db->insertRecord({ { "title", "Leer" } }, "items");
        deleteItemImages(itemRow(*db, empty), db.get());
        QVERIFY(QFile::exists(db->adImagesPath() + "S_77.jpg"));
    }
};

QTEST_GUILESS_MAIN(TestItemImages)
#include "tst_itemimages.moc"
