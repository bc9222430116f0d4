#include "SingleInstance.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <unistd.h>

// The test program doubles as the process that holds the lock: started with
// KV_LOCK_HOLDER=<key> it takes the lock, says so and waits to be killed.
[[maybe_unused]] static const bool lockHolderMode = [] {
    const QByteArray key = qgetenv("KV_LOCK_HOLDER");
    if (key.isEmpty())
        return false;
    SingleInstance lock(QString::fromLatin1(key));
    std::printf(lock.tryLock() ? "locked\n" : "refused\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}();

class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    QString uniqueKey() const
    {
        return QStringLiteral("kv-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_counter);
    }

    // Starts a holder process for key and returns what it printed.
    QByteArray startHolder(QProcess &p, const QString &key)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_LOCK_HOLDER"), key);
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!p.waitForStarted(5000) || !p.waitForReadyRead(5000))
            return QByteArray();
        return p.readAll().trimmed();
    }

    void killHard(QProcess &p)
    {
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        p.waitForFinished(5000);
    }

    mutable int m_counter = 0;

private slots:
    void usesFixedKeyAndSegmentSize()
    {
        QCOMPARE(QString::fromLatin1(SingleInstance::DefaultKey),
                 QStringLiteral("62d60619-b194-4a94-88bb-b964890a7e04"));
        QCOMPARE(SingleInstance::SegmentSize, 512);
    }

    void secondLockInSameProcessIsRefusedAndFreedOnRelease()
    {
        const QString key = uniqueKey();
        {
            SingleInstance first(key);
            QVERIFY(first.tryLock());
            SingleInstance second(key);
            QVERIFY(!second.tryLock());
            QVERIFY(first.isLocked());
        }
        SingleInstance again(key);
        QVERIFY(again.tryLock());
    }

    void runningHolderRefusesOthersAndKeepsItsLock()
    {
        const QString key = uniqueKey();
        QProcess holder;
        QCOMPARE(startHolder(holder, key), QByteArray("locked"));

        SingleInstance mine(key);
        QVERIFY(!mine.tryLock());
        // Our attempt (with its stale-segment probe) must not have taken the
        // running holder's segment away.
        SingleInstance other(key);
        QVERIFY(!other.tryLock());

        killHard(holder);
        QVERIFY(SingleInstance(key).tryLock()); // and leaves no segment behind
    }

    void lockOfKilledProcessDoesNotBlockNextStart()
    {
        const QString key = uniqueKey();
        QProcess holder;
        QCOMPARE(startHolder(holder, key), QByteArray("locked"));
        killHard(holder);
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);

        SingleInstance next(key);
        QVERIFY2(next.tryLock(), qPrintable(next.errorText()));

        // And the new owner is protected again.
        QProcess late;
        QCOMPARE(startHolder(late, key), QByteArray("refused"));
        killHard(late);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
