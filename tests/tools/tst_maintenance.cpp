/*
 * Runs ImageCleaner once per maintenance mode against a test database and real files on disk, then
 * compares the signals it sent, the rows it changed and the files it moved. A typical test opens
 * an engine, inserts ads or writes aged files, runs the job through notifications(), and reads
 * results back with column() or QFile::exists. The job runs synchronously inside work(), so
 * results are checked right after it returns, with no event loop. Tests share one trash folder
 * below a temporary desktop; initTestCase() has to redirect the desktop first, and init() empties
 * the folder before each test.
 */
#include "DbTestEngine.h"

#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/AdHold.h"
#include "tools/AdDataJobs.h"
#include "tools/ImageCleaner.h"
#include "tools/PictureCleanupJobs.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The tests check the returned id with > 0 or use it as the key for column() and for parentad
// links, so the insert has to go through for the later checks to mean anything.
int addItem(Dbfunc &db, const QVariantMap &values)
{
    return db.insertRecord(values, QStringLiteral("items"));
}

// The column name is pasted into the SQL as text, so callers pass fixed names from the test code.
// Results come back as strings, which is why numbers are compared as "5" or converted with
// toInt().
QString column(Dbfunc &db, int id, const QString &name)
{
    return db.selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(name).arg(id));
}

// A file written before the job starts (the clean-up leaves newer ones).
void oldFile(const QString &path)
{
    // QVERIFY in a helper returns from the helper alone: the test is marked failed, but its body
    // runs on after the call.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    // The byte has to reach the disk before the time is set. Left in the buffer, it would be
    // written when the file closes and would bring the modification time back to now, so the job
    // would take the file for a new one.
    f.flush();
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

// Runs the job once and returns its notification texts in the order sent. A finished() count other
// than one adds an extra entry, so a comparison with the expected list also checks that the job
// ended exactly once.
QStringList notifications(ImageCleaner &job)
{
    // Both spies have to be connected before work() runs, because a spy records just what is
    // emitted after its creation.
    QSignalSpy spy(&job, &ImageCleaner::sendNotification);
    QSignalSpy finished(&job, &ImageCleaner::finished);
    job.work();
    QStringList texts;
    for (const auto &args : spy)
        texts << args.first().toString();
    if (finished.size() != 1)
        texts << QStringLiteral("<no finished()>");
    return texts;
}

} // namespace

// One object serves all test functions, so the temporary home lives from the first test to the
// last and is deleted with the object. Each test opens its own engine and fills its own rows.
class TestMaintenance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    // Points the desktop at the temporary home, so that trash handling does not touch the desktop
    // of the user running the tests. If a check here fails, Qt Test skips the test functions, and
    // init() does not get to delete a trash folder elsewhere.
    void initTestCase()
    {
        // The desktop folder through the XDG user folders.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // The configuration folder may not exist yet, and opening the file for writing does not
        // create its parent folders.
        QDir().mkpath(config);
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DESKTOP_DIR=\"" + m_home.filePath(QStringLiteral("Schreibtisch")).toUtf8() + "\"\n");
        // Closing writes the buffered line to disk; the check that follows makes QStandardPaths
        // read this file.
        dirs.close();
        QCOMPARE(PictureCleanupJobs::trashFolder(), m_home.filePath(QStringLiteral("Schreibtisch/Kalvento_Trash")));
    }
    // Runs before each test function and each data row. Files left in the trash by an earlier test
    // would block moves of the same name and so change the expected counts.
    void init() { setAppDown(false); QDir(PictureCleanupJobs::trashFolder()).removeRecursively(); }

    // Mode numbers that start no job: two between or beyond the used ones and a negative one.
    void otherModesDoNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("4") << 4;
        QTest::newRow("6") << 6;
        QTest::newRow("-1") << -1;
    }
    // For such a mode work() returns without a signal, not even finished(). A caller that waits
    // for finished() would therefore wait forever on an unknown mode.
    void otherModesDoNothing()
    {
        QFETCH(int, mode);
        ImageCleaner job(mode, QString());
        QSignalSpy a(&job, &ImageCleaner::finished), b(&job, &ImageCleaner::getStatus),
            c(&job, &ImageCleaner::sendNotification);
        job.work();
        QCOMPARE(a.size() + b.size() + c.size(), 0);
    }

    // Used names come from every picture column and from conversations;
    // today's log stays; files already in the trash stay where they are.
    void cleanUp()
    {
        // Locals are destroyed in reverse order, so db goes before the env that opened it. Keep
        // this order of declaration in the tests.
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QVariantMap ad{ { QStringLiteral("title"), QStringLiteral("Rad") }, { QStringLiteral("folder"), -9 },
                        { QStringLiteral("image"), QStringLiteral("a1.jpg") },
                        { QStringLiteral("image_thumb"), QStringLiteral("t1.jpg") } };
        // The first picture column has no number and the others run from image2 to image25, so the
        // loop starts at 2 and a1.jpg is set by hand above. Column image25 then holds a25.jpg.
        for (int i = 2; i <= 25; ++i)
            ad.insert(QStringLiteral("image%1").arg(i), QStringLiteral("a%1.jpg").arg(i));
        QVERIFY(addItem(*db, ad) > 0);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO conversationsx (adimage) VALUES ('c.png')")));
        const QString pics = db->adImagesPath();
        // a1, a21 and a25 are named by the ad and c.png by the conversation. The two weg files are
        // named by nothing, doppelt.jpg meets a file of the same name in the trash, and x.gif
        // stays although no row names it.
        for (const char *name : { "a1.jpg", "a21.jpg", "a25.jpg", "c.png", "weg.jpg", "weg.png", "doppelt.jpg", "x.gif" })
            oldFile(pics + QLatin1String(name));
        oldFile(db->thumbnailsPath() + QStringLiteral("t1.jpg"));
        oldFile(db->thumbnailsPath() + QStringLiteral("t2.jpg"));
        const QString logs = db->logsPath();
        // Built from Clock::today() in the date form of the log names, so the test holds on
        // whatever day it runs.
        const QString today = QStringLiteral("Kalvento_") + Clock::today().toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".log");
        oldFile(logs + today);
        oldFile(logs + QStringLiteral("Kalvento_2001_01_01.log"));
        oldFile(logs + QStringLiteral("export.data.json"));
        oldFile(logs + QStringLiteral("notiz.txt"));
        // Written while the job runs: not yet in the database, not moved.
        QFile fresh(pics + QStringLiteral("neu.jpg"));
        // Written without ageing it, so its modification time is now. No row names it either, so
        // its age is the one thing that keeps it in place.
        QVERIFY(fresh.open(QIODevice::WriteOnly));
        fresh.close();
        const QString trash = PictureCleanupJobs::trashFolder();
        QDir().mkpath(trash);
        // The trash already holds this name. The job has to leave the picture where it is rather
        // than overwrite the older file, and must not count it.
        oldFile(trash + QStringLiteral("/doppelt.jpg"));

        // Six files move: weg.jpg, weg.png, t2.jpg, the log of 2001, export.data.json and
        // notiz.txt. The expected text carries this number, so a file added to the set-up above
        // may change it.
        ImageCleaner job(ImageCleaner::CleanUpPictures, QString());
        QCOMPARE(notifications(job), QStringList{ QStringLiteral(
                                         "Aufräumen§§§6 unnötige Daten wurden in Kalvento_Trash auf Deinem Desktop verschoben") });
        for (const char *kept : { "a1.jpg", "a21.jpg", "a25.jpg", "c.png", "doppelt.jpg", "x.gif", "neu.jpg" })
            QVERIFY2(QFile::exists(pics + QLatin1String(kept)), kept);
        QVERIFY(QFile::exists(db->thumbnailsPath() + QStringLiteral("t1.jpg")));
        QVERIFY(QFile::exists(logs + today));
        for (const char *moved : { "weg.jpg", "weg.png", "t2.jpg", "Kalvento_2001_01_01.log", "export.data.json", "notiz.txt" })
            QVERIFY2(QFile::exists(trash + QLatin1Char('/') + QLatin1String(moved)), moved);
    }

    // A picture copied in while the job runs keeps its source's old time; a
    // row naming it is written after the job read the names. It is asked
    // about again right before its move and stays; its neighbour, still
    // named by nothing, goes. On both engines.
    void cleanUpAsksRightBeforeTheMove_data() { DbTestEngine::addRows(); }
    void cleanUpAsksRightBeforeTheMove()
    {
        // Defines env for the engine of the current data row, so the body runs once per row added
        // by the _data function.
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY(db->lastError.isEmpty());
        const QString pics = db->adImagesPath();
        for (const char *name : { "kopiert.jpg", "kopiert2.jpg", "frei.jpg", "chat.png" })
            oldFile(pics + QLatin1String(name));
        QStringList asked;
        // The hook runs inside the job, between the first read of the names and the move. It
        // inserts its rows through a second connection, as another part of the program would while
        // the clean-up is under way. The names use a first column, a numbered column and a
        // conversation, so the second look has to cover all three places.
        PictureCleanupJobs::setBeforeMove([&](const QStringList &names) {
            asked << names;
            Dbfunc writer(QStringLiteral("writer"));
            writer.insertRecord({ { QStringLiteral("title"), QStringLiteral("Neu") }, { QStringLiteral("folder"), -9 },
                                  { QStringLiteral("image"), QStringLiteral("kopiert.jpg") },
                                  { QStringLiteral("image7"), QStringLiteral("kopiert2.jpg") } },
                                QStringLiteral("items"));
            writer.execSql(QStringLiteral("INSERT INTO conversationsx (adimage) VALUES ('chat.png')"));
        });
        ImageCleaner job(ImageCleaner::CleanUpPictures, QString());
        const QStringList texts = notifications(job);
        // The hook holds references to locals of this test, so it is removed before the first
        // check that could return early. Left in place, a later clean-up would call it with a dead
        // asked list.
        PictureCleanupJobs::setBeforeMove({});
        // Shows that the first read had marked the picture for moving, so it was the second look
        // that saved it and not the first.
        QVERIFY(asked.contains(QStringLiteral("kopiert.jpg")));
        QCOMPARE(texts, QStringList{ QStringLiteral(
                            "Aufräumen§§§1 unnötige Daten wurden in Kalvento_Trash auf Deinem Desktop verschoben") });
        for (const char *kept : { "kopiert.jpg", "kopiert2.jpg", "chat.png" })
            QVERIFY2(QFile::exists(pics + QLatin1String(kept)), kept);
        QVERIFY(QFile::exists(PictureCleanupJobs::trashFolder() + QStringLiteral("/frei.jpg")));
    }

    // A failed read of the picture names is no empty table: nothing moves.
    void cleanUpWithoutNamesMovesNothing()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // Old and named by no row, this picture would be moved if the failed read were taken for
        // an empty list of names.
        oldFile(db->adImagesPath() + QStringLiteral("bild.jpg"));
        QVERIFY(db->execSql(QStringLiteral("DROP TABLE conversationsx")));
        ImageCleaner job(ImageCleaner::CleanUpPictures, QString());
        const QStringList texts = notifications(job);
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first().contains(QStringLiteral("nichts verschoben")));
        QVERIFY(QFile::exists(db->adImagesPath() + QStringLiteral("bild.jpg")));
    }

    // The folder of search-agent pictures cannot be made: the ad pictures
    // are handled, then the job ends; the thumbnails stay.
    void cleanUpStopsAtMissingFolder()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        oldFile(db->adImagesPath() + QStringLiteral("weg.jpg"));
        oldFile(db->thumbnailsPath() + QStringLiteral("t.jpg"));
        const QString agents = db->agentImagesPath();
        QVERIFY(QDir(agents).removeRecursively());
        // The path ends in a slash; without its last character it names a plain file. While that
        // file exists, no folder of the same name can be created, so the job's attempt has to
        // fail.
        oldFile(agents.chopped(1));   // a file where the folder belongs
        ImageCleaner job(ImageCleaner::CleanUpPictures, QString());
        // One message about the folder is all that is sent, although weg.jpg was already moved.
        // The order this pins down is ad pictures, then search-agent pictures, then thumbnails.
        QCOMPARE(notifications(job), QStringList{ QStringLiteral("Aufräumen§§§Das Verzeichnis konnte nicht gefunden werden") });
        QVERIFY(QFile::exists(PictureCleanupJobs::trashFolder() + QStringLiteral("/weg.jpg")));
        QVERIFY(QFile::exists(db->thumbnailsPath() + QStringLiteral("t.jpg")));
    }

    // An ad gets marker 5 when its image column names a file that is not on disk. Folders -7 and
    // -8 are both covered, and an existing marker 2 is overwritten. An ad whose file exists keeps
    // its marker 3, and an empty image name is not a missing picture. The row in folder 4 names a
    // missing file too but is not touched, so the count is 2.
    void markMissing()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        oldFile(db->adImagesPath() + QStringLiteral("da.jpg"));
        const int paused = addItem(*db, { { QStringLiteral("folder"), -7 }, { QStringLiteral("image"), QStringLiteral("fehlt.jpg") } });
        const int ended = addItem(*db, { { QStringLiteral("folder"), -8 }, { QStringLiteral("image"), QStringLiteral("fehlt2.jpg") }, { QStringLiteral("marker"), 2 } });
        const int present = addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("image"), QStringLiteral("da.jpg") }, { QStringLiteral("marker"), 3 } });
        const int noImage = addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("image"), QString() } });
        const int tmpl = addItem(*db, { { QStringLiteral("folder"), 4 }, { QStringLiteral("image"), QStringLiteral("fehlt.jpg") } });
        ImageCleaner job(ImageCleaner::MarkMissingPictures, QString());
        QCOMPARE(notifications(job), QStringList{ QStringLiteral("Anzeigenmarkierung§§§2 Anzeigen mit fehlenden Bildern wurden \"GELB\" markiert") });
        QCOMPARE(column(*db, paused, QStringLiteral("marker")), QStringLiteral("5"));
        QCOMPARE(column(*db, ended, QStringLiteral("marker")), QStringLiteral("5"));
        QCOMPARE(column(*db, present, QStringLiteral("marker")), QStringLiteral("3"));
        QVERIFY(column(*db, noImage, QStringLiteral("marker")) != QLatin1String("5"));
        QVERIFY(column(*db, tmpl, QStringLiteral("marker")) != QLatin1String("5"));
    }

    // Runs on each engine because comparing titles without regard to case is done differently from
    // one database to another.
    void findDuplicates_data() { DbTestEngine::addRows(); }
    void findDuplicates()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Folder defaults to -9, the one in which the pairs are expected to be found; just the
        // ended ad passes another.
        auto ad = [&](const QString &title, int account, int folder = -9) {
            return addItem(*db, { { QStringLiteral("title"), title }, { QStringLiteral("account"), account },
                                  { QStringLiteral("folder"), folder } });
        };
        const int a = ad(QStringLiteral("Fahrrad 28 Zoll"), 1);
        const int b = ad(QStringLiteral("FAHRRAD 28 zoll"), 1);
        const int c = ad(QStringLiteral("fahrrad 28 Zoll"), 1);
        const int other = ad(QStringLiteral("Fahrrad 28 Zoll"), 2);
        // Read as a LIKE pattern, this title would match "Fahrrad 28 Zoll", since _ stands for any
        // one character. It has to stay unmarked.
        const int pattern = ad(QStringLiteral("Fahrrad 2_ Zoll"), 1);   // no LIKE wildcard
        const int p1 = ad(QStringLiteral("Tisch"), 1);
        const int p2 = ad(QStringLiteral("Tisch"), 1);
        const int ended = ad(QStringLiteral("Stuhl"), 1, -8);
        // Gives the ad in folder -8 an old duplicate mark, so the run also has to clear marks that
        // no longer apply, not just set new ones.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET paypal = 5 WHERE id = %1").arg(ended)));
        ImageCleaner job(ImageCleaner::FindDuplicates, QString());
        // Five ads are marked but the message says 3. That equals the ads beyond the first of each
        // group: three bicycles give 2 and two tables give 1.
        QCOMPARE(notifications(job), QStringList{ QStringLiteral(
            "Dubletten-Finder§§§3 Anzeigen sind mögliche Dubletten, rufe den Filter \"Mögliche Dubletten\" auf und prüfe die Ergebnisse") });
        for (int id : { a, b, c, p1, p2 })
            QCOMPARE(column(*db, id, QStringLiteral("paypal")), QStringLiteral("5"));
        for (int id : { other, pattern, ended })
            QCOMPARE(column(*db, id, QStringLiteral("paypal")), QStringLiteral("0"));

        // Second run after one of the pair ended: its partner is no longer marked.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET folder = -8 WHERE id = %1").arg(p2)));
        // p1 has lost its partner and p2 has left the folder, so both marks go back to 0. The
        // bicycle group is unchanged and keeps its 5, which shows that the run does not simply
        // clear everything.
        ImageCleaner again(ImageCleaner::FindDuplicates, QString());
        notifications(again);
        QCOMPARE(column(*db, p1, QStringLiteral("paypal")), QStringLiteral("0"));
        QCOMPARE(column(*db, p2, QStringLiteral("paypal")), QStringLiteral("0"));
        QCOMPARE(column(*db, a, QStringLiteral("paypal")), QStringLiteral("5"));
    }

    // An ad a publishing run holds keeps its mark; the notification names it.
    void heldDuplicateIsNamed()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int free = addItem(*db, { { QStringLiteral("title"), QStringLiteral("Lampe") }, { QStringLiteral("account"), 1 },
                                        { QStringLiteral("folder"), -9 } });
        // Same title and account as the first ad, but is_edit says it is held. It still counts as
        // a partner, so the free ad is marked, while its own row is not written.
        const int held = addItem(*db, { { QStringLiteral("title"), QStringLiteral("Lampe") }, { QStringLiteral("account"), 1 },
                                        { QStringLiteral("folder"), -9 }, { QStringLiteral("is_edit"), AdHold::kBeingChecked } });
        ImageCleaner job(ImageCleaner::FindDuplicates, QString());
        // The second sentence is taken from AdHold, so a new wording there does not break this
        // test. It follows the first after a line break within the same notification.
        QCOMPARE(notifications(job), QStringList{ QStringLiteral(
            "Dubletten-Finder§§§1 Anzeigen sind mögliche Dubletten, rufe den Filter \"Mögliche Dubletten\" auf und prüfe die "
            "Ergebnisse\n") + AdHold::leftAloneMessage(1) });
        QCOMPARE(column(*db, free, QStringLiteral("paypal")), QStringLiteral("5"));
        QCOMPARE(column(*db, held, QStringLiteral("paypal")), QStringLiteral("0"));
    }

    // With no ads in the table the job still reports a result instead of ending silently.
    void noDuplicates()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ImageCleaner job(ImageCleaner::FindDuplicates, QString());
        QCOMPARE(notifications(job), QStringList{ QStringLiteral("Dubletten-Finder§§§Es wurden keine Dubletten gefunden, alles in Ordnung!") });
    }

    // Exact, non-empty SKUs only: "%" and "_" are ordinary characters and
    // an ad without a SKU is linked to nothing.
    void linkSkus_data() { DbTestEngine::addRows(); }
    void linkSkus()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        auto item = [&](int folder, const QString &sku, const QString &external, int quantity) {
            // quantity % 9 + 1 gives a day from 1 to 9, so the padded date stays valid: quantity 4
            // gives 2026-11-05, and 9 gives 2026-11-01.
            return addItem(*db, { { QStringLiteral("folder"), folder }, { QStringLiteral("sku"), sku },
                                  { QStringLiteral("externalid"), external }, { QStringLiteral("quantity"), quantity },
                                  { QStringLiteral("starttime"), QStringLiteral("2026-11-0%1 10:00:00").arg(quantity % 9 + 1) } });
        };
        // Two shop items share the SKU AB-1. shop1 has both the lower id and the later start time,
        // and it is the one the ads are linked to.
        const int shop1 = item(3, QStringLiteral("AB-1"), QStringLiteral("2_100"), 4);
        const int shop2 = item(3, QStringLiteral("AB-1"), QStringLiteral("2_101"), 9);
        const int shopEmpty = item(3, QString(), QStringLiteral("2_102"), 6);
        const int shopWild = item(3, QStringLiteral("AB%"), QStringLiteral("2_103"), 7);
        const int active = item(-9, QStringLiteral("AB-1"), QString(), 0);
        const int paused = item(-7, QStringLiteral("AB-1"), QString(), 0);
        // As a pattern, A_-1 would match AB-1, and the shop SKU AB% would match it as well.
        // Compared as plain text, this ad has no shop item.
        const int wildcard = item(-9, QStringLiteral("A_-1"), QString(), 0);
        const int percent = item(-8, QStringLiteral("AB%"), QString(), 0);
        const int noSku = item(-9, QString(), QString(), 0);
        ImageCleaner job(ImageCleaner::LinkSkus, QString());
        // The three are active, paused and percent; an ad in folder -8 is linked like the others.
        QCOMPARE(notifications(job), QStringList{ QStringLiteral("Zuordnung beendet§§§3 Anzeige(n) wurden erfolgreich zugeordnet") });
        for (int id : { active, paused }) {
            QCOMPARE(column(*db, id, QStringLiteral("externalid")), QStringLiteral("2_100"));
            QCOMPARE(column(*db, id, QStringLiteral("parentad")), QString::number(shop1));
            QCOMPARE(column(*db, id, QStringLiteral("quantity")), QStringLiteral("4"));
        }
        QCOMPARE(column(*db, percent, QStringLiteral("externalid")), QStringLiteral("2_103"));
        QCOMPARE(column(*db, wildcard, QStringLiteral("externalid")), QString());
        QCOMPARE(column(*db, noSku, QStringLiteral("externalid")), QString());
        // The schema's triggers keep hasonline at the number of linked online copies.
        QCOMPARE(column(*db, shop1, QStringLiteral("hasonline")), QStringLiteral("2"));
        QVERIFY(!column(*db, shop1, QStringLiteral("hasonlinesince")).isEmpty());
        QCOMPARE(column(*db, shop2, QStringLiteral("hasonline")).toInt(), 0);
        QCOMPARE(column(*db, shopEmpty, QStringLiteral("hasonline")).toInt(), 0);
    }

    // Ads that could not be read are no ads to link: the notification says
    // so, never that nothing needed linking. The shop items' read fails
    // with the SKU column gone, the ads' read alone with parentad gone.
    void linkSkusUnreadable_data()
    {
        // Two engines times two columns give four rows, named for example "sqlite sku". The test
        // body fetches just the column to remove.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("gone");
        for (const QString &engine : { QStringLiteral("sqlite"), QStringLiteral("mysql") }) {
            for (const QString &column : { QStringLiteral("sku"), QStringLiteral("parentad") })
                QTest::newRow(qPrintable(engine + QLatin1Char(' ') + column)) << engine << column;
        }
    }
    void linkSkusUnreadable()
    {
        QFETCH(QString, gone);
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        addItem(*db, { { QStringLiteral("folder"), 3 }, { QStringLiteral("sku"), QStringLiteral("A") },
                       { QStringLiteral("externalid"), QStringLiteral("2_1") }, { QStringLiteral("quantity"), 3 } });
        const int copy = addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("sku"), QStringLiteral("A") } });
        // Renaming a column makes a query that names it fail while the rows stay in place. Both
        // rows would match on SKU A, so a link would be made if the reads worked.
        QVERIFY2(db->execSql(QStringLiteral("ALTER TABLE items RENAME COLUMN %1 TO kv_gone").arg(gone)),
                 qPrintable(db->lastError));
        ImageCleaner job(ImageCleaner::LinkSkus, QString());
        const QStringList told = notifications(job);
        QCOMPARE(told.size(), 1);
        // Just the beginning is compared, because the database's own error text follows and
        // differs between engines.
        QVERIFY2(told.first().startsWith(QStringLiteral("Zuordnung beendet§§§Die Anzeigen konnten nicht gelesen werden: ")),
                 qPrintable(told.first()));
        QCOMPARE(column(*db, copy, QStringLiteral("externalid")), QString());
    }

    // A second run finds the links made: the same count, only an ad whose
    // values changed since written again.
    void linkSkusAgain()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        addItem(*db, { { QStringLiteral("folder"), 3 }, { QStringLiteral("sku"), QStringLiteral("A") },
                       { QStringLiteral("externalid"), QStringLiteral("2_1") }, { QStringLiteral("quantity"), 3 } });
        for (int i = 0; i < 2; ++i)
            addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("sku"), QStringLiteral("A") } });
        const int changed = addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("sku"), QStringLiteral("A") } });
        const QStringList told{ QStringLiteral("Zuordnung beendet§§§3 Anzeige(n) wurden erfolgreich zugeordnet") };
        {
            ImageCleaner job(ImageCleaner::LinkSkus, QString());
            QCOMPARE(notifications(job), told);
        }
        // Changes one of the three linked ads, so exactly one row differs from what the link would
        // write.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET quantity = 5 WHERE id = %1").arg(changed)));
        // Created after the first run, so it logs the second run alone. An UPDATE OF trigger in
        // SQLite fires when a statement sets one of the columns, even to the same value, so
        // needless writes show up too. The options table serves as the log.
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER seen_link AFTER UPDATE OF externalid, parentad, quantity ON items "
                                           "BEGIN INSERT INTO options (optionname, optionvalue) VALUES ('linked', new.id); END")));
        ImageCleaner job(ImageCleaner::LinkSkus, QString());
        QCOMPARE(notifications(job), told);
        // group_concat joins the logged ids with commas. A second written ad, or the same one
        // written twice, would lengthen the string and fail the comparison.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT group_concat(optionvalue) FROM options WHERE optionname = 'linked'")),
                 QString::number(changed));
        QCOMPARE(column(*db, changed, QStringLiteral("quantity")), QStringLiteral("3"));
    }

    // An ad is written only the columns that change: one linked to its
    // shop item by an earlier publication keeps its parentad (and the
    // index over it) untouched.
    void linkSkusWritesWhatChanges()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int shop = addItem(*db, { { QStringLiteral("folder"), 3 }, { QStringLiteral("sku"), QStringLiteral("A") },
                                        { QStringLiteral("externalid"), QStringLiteral("2_1") }, { QStringLiteral("quantity"), 3 } });
        // parentad is already right but externalid and quantity are not, so this ad has to be
        // written without naming parentad.
        const int copy = addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("sku"), QStringLiteral("A") },
                                        { QStringLiteral("parentad"), shop } });
        const int stranger = addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("sku"), QStringLiteral("A") } });
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER seen_parent AFTER UPDATE OF parentad ON items BEGIN "
                                           "INSERT INTO options (optionname, optionvalue) VALUES ('parent', new.id); END")));
        ImageCleaner job(ImageCleaner::LinkSkus, QString());
        // Both ads count as linked, though the trigger log below holds just stranger, whose
        // parentad was new.
        QCOMPARE(notifications(job), QStringList{ QStringLiteral("Zuordnung beendet§§§2 Anzeige(n) wurden erfolgreich zugeordnet") });
        QCOMPARE(db->selectValue(QStringLiteral("SELECT group_concat(optionvalue) FROM options WHERE optionname = 'parent'")),
                 QString::number(stranger));
        for (int id : { copy, stranger }) {
            QCOMPARE(column(*db, id, QStringLiteral("externalid")), QStringLiteral("2_1"));
            QCOMPARE(column(*db, id, QStringLiteral("parentad")), QString::number(shop));
            QCOMPARE(column(*db, id, QStringLiteral("quantity")), QStringLiteral("3"));
        }
        QCOMPARE(column(*db, shop, QStringLiteral("hasonline")), QStringLiteral("2"));
    }

    // The links are one change: a write the database refuses leaves every
    // ad as it was and the notification names the refusal; the progress
    // goes on through the writing.
    void linkSkusAllOrNothing()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        auto item = [&](int folder, const QString &sku, const QString &external) {
            return addItem(*db, { { QStringLiteral("folder"), folder }, { QStringLiteral("sku"), sku },
                                  { QStringLiteral("externalid"), external }, { QStringLiteral("quantity"), 3 } });
        };
        const int shopA = item(3, QStringLiteral("A"), QStringLiteral("2_1"));
        const int shopB = item(3, QStringLiteral("B"), QStringLiteral("2_2"));
        const int adA = item(-9, QStringLiteral("A"), QString());
        const int adB = item(-9, QStringLiteral("B"), QString());
        // Refuses just the link to shopB, so the write for adA could succeed by itself. That adA
        // ends up without a parent shows that the writes share one transaction.
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER refuse_link BEFORE UPDATE OF parentad ON items WHEN "
                                           "new.parentad = %1 BEGIN SELECT RAISE(ABORT, 'Festplatte voll'); END")
                                .arg(shopB)));
        ImageCleaner job(ImageCleaner::LinkSkus, QString());
        // Connected before notifications() runs the job, as that helper does not record the
        // progress.
        QSignalSpy status(&job, &ImageCleaner::getStatus);
        const QStringList told = notifications(job);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("Festplatte voll")), qPrintable(told.first()));
        for (int id : { adA, adB })
            QCOMPARE(column(*db, id, QStringLiteral("parentad")).toInt(), 0);
        // The triggers that count linked copies ran within the same change, so the rollback takes
        // their updates back as well.
        QCOMPARE(column(*db, shopA, QStringLiteral("hasonline")).toInt(), 0);
        bool writing = false;
        // Arguments 1 and 2 are maximum and value. The loop looks for value 2 of 4 anywhere among
        // the signals, so other progress steps before or after it do not matter.
        for (const QList<QVariant> &args : status)
            writing = writing || (args.at(1).toInt() == 4 && args.at(2).toInt() == 2);
        QVERIFY(writing);
    }

    void copyTemplateCategories()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // The apostrophe would end an SQL string if the value were pasted in unescaped, so the
        // copy has to carry it over unchanged.
        const QString attribute = QStringLiteral("art=Herren's|farbe=rot");
        const int tmpl = addItem(*db, { { QStringLiteral("folder"), 3 }, { QStringLiteral("categoryid"), QStringLiteral("225") },
                                        { QStringLiteral("attribute"), attribute } });
        // Gets category and attribute from its parent and is queued for an update: the folder goes
        // from -7 to -2, folderold keeps the -7, do_update_ebay becomes 1 and is_edit is reset
        // from 1 to 0.
        const int paused = addItem(*db, { { QStringLiteral("folder"), -7 }, { QStringLiteral("parentad"), tmpl },
                                          { QStringLiteral("categoryid"), QStringLiteral("1") }, { QStringLiteral("is_edit"), 1 } });
        // No row has this parent id, so there is nothing to copy and the ad must not be moved to
        // another folder.
        const int orphan = addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("parentad"), 99999 },
                                          { QStringLiteral("categoryid"), QStringLiteral("1") } });
        // Its parent exists, but an ad in folder -8 is left out and keeps its folder.
        const int ended = addItem(*db, { { QStringLiteral("folder"), -8 }, { QStringLiteral("parentad"), tmpl } });
        ImageCleaner job(ImageCleaner::CopyTemplateCategories, QString());
        // This mode sends no notification on success. The empty list still proves that finished()
        // came once, since a wrong count would have added an entry.
        QCOMPARE(notifications(job), QStringList());
        QCOMPARE(column(*db, paused, QStringLiteral("attribute")), attribute);
        QCOMPARE(column(*db, paused, QStringLiteral("categoryid")), QStringLiteral("225"));
        QCOMPARE(column(*db, paused, QStringLiteral("folder")), QStringLiteral("-2"));
        QCOMPARE(column(*db, paused, QStringLiteral("folderold")), QStringLiteral("-7"));
        QCOMPARE(column(*db, paused, QStringLiteral("do_update_ebay")), QStringLiteral("1"));
        QCOMPARE(column(*db, paused, QStringLiteral("is_edit")), QStringLiteral("0"));
        QCOMPARE(column(*db, orphan, QStringLiteral("folder")), QStringLiteral("-9"));
        QCOMPARE(column(*db, ended, QStringLiteral("folder")), QStringLiteral("-8"));
    }

    // Status: text, maximum, value; start 100/0, end 100/100.
    void statusOrder()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        ImageCleaner job(ImageCleaner::FindDuplicates, QString());
        QSignalSpy status(&job, &ImageCleaner::getStatus);
        job.work();
        // Just the first and last signals are fixed; the steps in between may change freely. No
        // status may follow the closing one, or the bar would not end at 100 of 100.
        QCOMPARE(status.first(), QVariantList({ QStringLiteral("Suche Dubletten..."), 100, 0 }));
        QCOMPARE(status.last(), QVariantList({ QStringLiteral("Suche beendet"), 100, 100 }));
    }
};

// Creates a QCoreApplication without a GUI, so no display is needed. The moc output has to be
// included after the class because a Q_OBJECT class defined in a source file has no header to be
// processed through.
QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
