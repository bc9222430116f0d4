#include "DbTestEngine.h"
#include "FileSizeLimit.h"

#include "tools/FileOperations.h"
#include "tools/JobThread.h"
#include "tools/PendingRestore.h"
#include "tools/RestoredDatabaseCheck.h"
#include "tools/RestoreSwap.h"

#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A file system in memory whose renames and writes can be made to fail;
// each folder carries a label, so a test sees which data lie where.
class ScriptedFiles : public FileOperations
{
public:
    bool exists(const QString &path) const override { return present.contains(path) || files.contains(path); }
    bool rename(const QString &from, const QString &to) override
    {
        renames << from + QStringLiteral(" -> ") + to;
        if (failing.contains(renames.size()) || (crashAfter >= 0 && renames.size() > crashAfter)
            || !present.contains(from) || present.contains(to))
            return false;
        present.insert(to, present.take(from));
        return true;
    }
    bool writeFile(const QString &path, const QByteArray &content) override
    {
        if (!writable || (crashAfter >= 0 && renames.size() >= crashAfter))
            return false;
        files.insert(path, content);
        return true;
    }
    bool readFile(const QString &path, QByteArray *content) const override
    {
        if (!files.contains(path))
            return false;
        *content = files.value(path);
        return true;
    }
    bool removeFile(const QString &path) override
    {
        if (crashAfter >= 0 && renames.size() >= crashAfter)
            return false;
        return files.remove(path) > 0;
    }
    QStringList folders() const
    {
        QStringList list = present.keys();
        list.sort();
        return list;
    }
    QMap<QString, QString> present;   // folder -> label
    QMap<QString, QByteArray> files;
    QSet<int> failing;   // 1-based numbers of the renames that fail
    int crashAfter = -1;   // the program ends after this many renames: nothing more happens
    bool writable = true;
    QStringList renames;
};

class Job : public QObject
{
    Q_OBJECT
signals:
    void finished();
public slots:
    void run() { emit finished(); }
};

} // namespace

class TestRestore : public QObject
{
    Q_OBJECT

private slots:
    void swap_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QList<int>>("failing");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("oldFolder");
        const QStringList both{ QStringLiteral("/d/data"), QStringLiteral("/d/data_bk") };
        QTest::newRow("swapped") << both << QList<int>() << int(RestoreSwap::Outcome::Swapped)
                                 << QStringList({ QStringLiteral("/d/data"), QStringLiteral("/d/data_old") })
                                 << QStringLiteral("/d/data_old");
        QTest::newRow("old folder taken")
            << (both + QStringList{ QStringLiteral("/d/data_old") }) << QList<int>()
            << int(RestoreSwap::Outcome::Swapped)
            << QStringList({ QStringLiteral("/d/data"), QStringLiteral("/d/data_old"), QStringLiteral("/d/data_old_old") })
            << QStringLiteral("/d/data_old_old");
        QTest::newRow("restore gone") << QStringList{ QStringLiteral("/d/data") } << QList<int>()
                                      << int(RestoreSwap::Outcome::RestoreMissing)
                                      << QStringList{ QStringLiteral("/d/data") } << QString();
        QTest::newRow("data stays") << both << QList<int>{ 1 } << int(RestoreSwap::Outcome::DataNotRenamed) << both
                                    << QStringLiteral("/d/data_old");
        QTest::newRow("journal not written") << both << QList<int>() << int(RestoreSwap::Outcome::NotRecorded) << both
                                             << QStringLiteral("/d/data_old");
        // The second rename fails: the first is undone, data is back.
        QTest::newRow("rolled back") << both << QList<int>{ 2 } << int(RestoreSwap::Outcome::RolledBack) << both
                                     << QStringLiteral("/d/data_old");
        QTest::newRow("stranded") << both << QList<int>{ 2, 3 } << int(RestoreSwap::Outcome::Stranded)
                                  << QStringList({ QStringLiteral("/d/data_bk"), QStringLiteral("/d/data_old") })
                                  << QStringLiteral("/d/data_old");
    }
    void swap()
    {
        QFETCH(QStringList, present);
        QFETCH(QList<int>, failing);
        QFETCH(int, outcome);
        QFETCH(QStringList, after);
        QFETCH(QString, oldFolder);
        ScriptedFiles files;
        for (const QString &p : present)
            files.present.insert(p, p);
        for (int f : failing)
            files.failing.insert(f);
        files.writable = outcome != int(RestoreSwap::Outcome::NotRecorded);
        QString old;
        QCOMPARE(int(RestoreSwap::swap(QStringLiteral("/d/data_bk"), QStringLiteral("/d/data/"), files, &old)), outcome);
        after.sort();
        QCOMPARE(files.folders(), after);
        if (!oldFolder.isEmpty())
            QCOMPARE(old, oldFolder);
        // The journal stays while the swap is not whole: swapped (until the
        // caller finishes) or stranded.
        const bool journal = outcome == int(RestoreSwap::Outcome::Swapped) || outcome == int(RestoreSwap::Outcome::Stranded);
        QCOMPARE(files.files.contains(RestoreSwap::journalPath(QStringLiteral("/d/data/"))), journal);
    }

    // The program ends after the first rename (no data directory) or after
    // both, before the restore was whole: the next start puts the old data
    // back in place of the data directory and the restored data into the
    // restore folder, so the pending restore can run again. An end before
    // the first rename moved nothing.
    void interruptedSwapRecovered_data()
    {
        QTest::addColumn<int>("crashAfter");
        QTest::addColumn<int>("recovery");
        QTest::newRow("before the first rename") << 0 << int(RestoreSwap::Recovery::None);
        QTest::newRow("between the renames") << 1 << int(RestoreSwap::Recovery::Undone);
        QTest::newRow("after both renames") << 2 << int(RestoreSwap::Recovery::Undone);
    }
    void interruptedSwapRecovered()
    {
        QFETCH(int, crashAfter);
        QFETCH(int, recovery);
        ScriptedFiles files;
        files.present.insert(QStringLiteral("/d/data"), QStringLiteral("bisher"));
        files.present.insert(QStringLiteral("/d/data_bk"), QStringLiteral("Sicherung"));
        files.present.insert(QStringLiteral("/d/data_old"), QStringLiteral("vorletzte"));
        // The journal is written before anything moves.
        files.crashAfter = crashAfter == 0 ? -1 : crashAfter;
        files.failing = crashAfter == 0 ? QSet<int>{ 1 } : QSet<int>();
        RestoreSwap::swap(QStringLiteral("/d/data_bk"), QStringLiteral("/d/data/"), files);
        if (crashAfter == 0)   // nothing moved, the journal is left as an end there would leave it
            files.files.insert(RestoreSwap::journalPath(QStringLiteral("/d/data")), "/d/data_bk\n/d/data_old_old\n");
        QVERIFY(files.files.contains(RestoreSwap::journalPath(QStringLiteral("/d/data"))));
        QCOMPARE(files.present.contains(QStringLiteral("/d/data")), crashAfter != 1);

        // The next start.
        files.crashAfter = -1;
        files.failing.clear();
        QString restoreFolder;
        QCOMPARE(int(RestoreSwap::recover(QStringLiteral("/d/data/"), files, &restoreFolder)), recovery);
        QCOMPARE(files.present.value(QStringLiteral("/d/data")), QStringLiteral("bisher"));
        QCOMPARE(files.present.value(QStringLiteral("/d/data_bk")), QStringLiteral("Sicherung"));
        QCOMPARE(files.present.value(QStringLiteral("/d/data_old")), QStringLiteral("vorletzte"));
        QCOMPARE(files.folders().size(), 3);
        QVERIFY(files.files.isEmpty());
        QCOMPARE(restoreFolder, QStringLiteral("/d/data_bk"));
        // Nothing left to recover at the start after.
        QCOMPARE(RestoreSwap::recover(QStringLiteral("/d/data/"), files), RestoreSwap::Recovery::None);
    }

    // The old data cannot be put back (a rename refused): the journal stays
    // for the next try and the start is told.
    void unrecoverableSwapKeepsTheJournal()
    {
        ScriptedFiles files;
        files.present.insert(QStringLiteral("/d/data"), QStringLiteral("bisher"));
        files.present.insert(QStringLiteral("/d/data_bk"), QStringLiteral("Sicherung"));
        files.crashAfter = 1;
        RestoreSwap::swap(QStringLiteral("/d/data_bk"), QStringLiteral("/d/data/"), files);
        files.crashAfter = -1;
        files.failing = { files.renames.size() + 1 };
        QCOMPARE(RestoreSwap::recover(QStringLiteral("/d/data/"), files), RestoreSwap::Recovery::Stranded);
        QVERIFY(files.files.contains(RestoreSwap::journalPath(QStringLiteral("/d/data"))));
        files.failing.clear();
        QCOMPARE(RestoreSwap::recover(QStringLiteral("/d/data/"), files), RestoreSwap::Recovery::Undone);
        QCOMPARE(files.present.value(QStringLiteral("/d/data")), QStringLiteral("bisher"));
    }

    // The real file system: the same swap on disk.
    void swapOnDisk()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data_bk"))));
        QFile f(dir.filePath(QStringLiteral("data_bk/neu.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(RestoreSwap::swap(dir.filePath(QStringLiteral("data_bk")), dir.filePath(QStringLiteral("data/")),
                                   FileOperations::instance()),
                 RestoreSwap::Outcome::Swapped);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data/neu.txt"))));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("data_old"))).isDir());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data.restoring"))));
        QVERIFY(RestoreSwap::finish(dir.filePath(QStringLiteral("data/")), FileOperations::instance()));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("data.restoring"))));
        QCOMPARE(RestoreSwap::recover(dir.filePath(QStringLiteral("data")), FileOperations::instance()),
                 RestoreSwap::Recovery::None);
    }

    // A drive too full for the journal's last bytes: nothing is swapped,
    // since a start cut off in the swap could not read which folders moved.
    void journalNotWhollyWrittenStopsTheSwap()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data"))));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data_bk"))));
        RestoreSwap::Outcome outcome;
        {
            FileSizeLimit limit(20);
            QVERIFY(limit.isActive());
            outcome = RestoreSwap::swap(dir.filePath(QStringLiteral("data_bk")), dir.filePath(QStringLiteral("data/")),
                                        FileOperations::instance());
        }
        QCOMPARE(outcome, RestoreSwap::Outcome::NotRecorded);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("data_bk"))).isDir());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("data_old"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("data.restoring"))));
    }

    // With MySQL the pending restore belongs to one workstation: another
    // neither sees nor clears it.
    void pendingPerWorkstation_data() { DbTestEngine::addRows(); }
    void pendingPerWorkstation()
    {
        KV_DB_ENGINE(env);
        auto here = env.openMain();
        QVERIFY(here->isOpen());
        here->setWorkstationName(QStringLiteral("platz-1"));
        auto other = env.open(QStringLiteral("other"));
        other->setWorkstationName(QStringLiteral("platz-2"));
        PendingRestore::record(*here, QStringLiteral("/daten_bk"));
        QCOMPARE(PendingRestore::folder(*here), QStringLiteral("/daten_bk"));
        if (!env.isMySql()) {
            QCOMPARE(PendingRestore::optionName(*here), QStringLiteral("RESTOREMODE"));
            QCOMPARE(here->getOption(QStringLiteral("RESTOREMODE")), QStringLiteral("/daten_bk"));
            return;
        }
        QCOMPARE(PendingRestore::folder(*other), QString());
        PendingRestore::clear(*other);
        QCOMPARE(PendingRestore::folder(*here), QStringLiteral("/daten_bk"));
        PendingRestore::clear(*here);
        QCOMPARE(PendingRestore::folder(*here), QString());
    }

    // The check of a restored data file reads it through a page cache
    // sized for it, as the program's own connections do.
    void restoredFileCheckedThroughItsCache()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        QString file;
        {
            auto db = env.openMain();
            QVERIFY(db->lastError.isEmpty());
            file = db->database.databaseName();
        }
        Dbfunc::removeAllConnections();
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            logged << text;
        });
        QString why;
        const bool usable = RestoredDatabaseCheck::usable(file, &why);
        qInstallMessageHandler(previous);
        QVERIFY2(usable, qPrintable(why));
        const QStringList cached = logged.filter(QStringLiteral("SQLite page cache of \"restorecheck-"));
        QCOMPARE(cached.size(), 1);
    }

    // A job's finished() ends its thread, which then deletes itself.
    void jobThreadQuits()
    {
        auto *job = new Job;
        QPointer<Job> watch(job);
        QPointer<QThread> thread = JobThread::start(job, SLOT(run()));
        QTRY_VERIFY(thread.isNull());
        QVERIFY(watch.isNull());
        QCOMPARE(JobThread::running(), 0);
        QVERIFY(JobThread::waitAll(100));
    }
};

QTEST_GUILESS_MAIN(TestRestore)
#include "tst_restore.moc"
