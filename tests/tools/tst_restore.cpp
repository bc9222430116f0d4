#include "DbTestEngine.h"

#include "tools/FileOperations.h"
#include "tools/JobThread.h"
#include "tools/PendingRestore.h"
#include "tools/RestoreSwap.h"

#include <QSet>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A file system in memory whose renames can be made to fail.
class ScriptedFiles : public FileOperations
{
public:
    bool exists(const QString &path) const override { return present.contains(path); }
    bool rename(const QString &from, const QString &to) override
    {
        renames << from + QStringLiteral(" -> ") + to;
        if (failing.contains(renames.size()) || !present.contains(from) || present.contains(to))
            return false;
        present.remove(from);
        present.insert(to);
        return true;
    }
    QSet<QString> present;
    QSet<int> failing;   // 1-based numbers of the renames that fail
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
            files.present.insert(p);
        for (int f : failing)
            files.failing.insert(f);
        QString old;
        QCOMPARE(int(RestoreSwap::swap(QStringLiteral("/d/data_bk"), QStringLiteral("/d/data/"), files, &old)), outcome);
        QStringList now = files.present.values();
        now.sort();
        after.sort();
        QCOMPARE(now, after);
        if (!oldFolder.isEmpty())
            QCOMPARE(old, oldFolder);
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
