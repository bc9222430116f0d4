#include "MainWindow.h"
#include "ProgramHome.h"
#include "EbayKlFixture.h"
#include "StoredAccount.h"
#include "WorkerThreads.h"

#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "settings/SettingsDialogRun.h"
#include "widgets/MessageBoxes.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

namespace {

QStringList *g_log = nullptr;
QtMessageHandler g_previous = nullptr;

void keepLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_log)
        g_log->append(text);
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace

// Quitting the program while its workers wait for a relay that takes the
// connection and never answers: the real window with its real workers.
class TestMainWindowQuit : public QObject
{
    Q_OBJECT

    ProgramHome m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        m_home.accepted();
        setWaitSleeper([](int ms) { QThread::msleep(ms > 0 ? 1 : 0); });
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
        // The settings close with a change: the workers start.
        setSettingsDialogRunner([](QWidget *, const SettingsDialogPeers &) { return SettingsOutcome{ true, false }; });
    }

    void cleanupTestCase()
    {
        setWaitSleeper({});
        setSettingsDialogRunner({});
        setMessageBoxHandler({});
        ServiceEndpoints::instance().reload();
        setAppDown(false);
    }

    // The ad synchronisation sits in its relay call: the window closes
    // within the closing's bound, no worker is waited for past it, and
    // every thread has ended.
    void quitWhileTheRelayIsSilent()
    {
        EbayKlFixture f;
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"),
                                            QStringLiteral("http://127.0.0.1:%1/v2").arg(silent.serverPort()));
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.relay"), 60000);

        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(storeActiveAccount(f.account, QStringLiteral("Laden")) > 0);
        w->on_actionEinstellungen_triggered();
        QVERIFY(w->workersStarted);
        // The ad synchronisation's listing call waits (the connections are
        // taken and read, never answered).
        QList<QTcpSocket *> taken;
        bool adsAsked = false;
        QElapsedTimer waited;
        waited.start();
        while (!adsAsked && waited.elapsed() < 20000) {
            QTest::qWait(20);
            while (QTcpSocket *socket = silent.nextPendingConnection())
                taken << socket;
            for (QTcpSocket *socket : qAsConst(taken)) {
                const QByteArray seen = socket->property("seen").toByteArray() + socket->readAll();
                socket->setProperty("seen", seen);
                adsAsked = adsAsked || seen.contains("/ads.php");
            }
        }
        QVERIFY(adsAsked);

        QStringList log;
        g_log = &log;
        g_previous = qInstallMessageHandler(keepLine);
        QStringList shown;
        WorkerThreads::setStopNotice([&shown](const QStringList &workers) { shown << workers; });
        QElapsedTimer clock;
        clock.start();
        w->close();
        const qint64 ms = clock.elapsed();
        WorkerThreads::setStopNotice({});
        qInstallMessageHandler(g_previous);
        g_log = nullptr;

        QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char(','))));
        for (const QString &line : qAsConst(log))
            QVERIFY2(!line.contains(QLatin1String("still waiting")) && !line.contains(QLatin1String("terminat")),
                     qPrintable(line));
        QCOMPARE(w->workerThreads()->runningCount(), 0);
        delete w;
    }
};

QTEST_MAIN(TestMainWindowQuit)
#include "tst_mainwindow_quit.moc"
