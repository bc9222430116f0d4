#include "MainWindow.h"
#include "ProgramHome.h"

#include "FakeDownloadServer.h"
#include "MessageBoxRecorder.h"
#include "UrlRecorder.h"

#include "NewsListItemModel.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "settings/Setup.h"
#include "settings/SettingsLock.h"
#include "settings/SettingsPassword.h"
#include "tools/BetaDialog.h"
#include "tools/InstallerLauncher.h"
#include "tools/InstallerVerifier.h"
#include "tools/Support.h"
#include "tools/SupportAct.h"
#include "tools/UpdateCheck.h"
#include "widgets/InputTextDialog.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Runs act on the first modal dialog of type D that opens.
template<class D>
void onModal(QObject *owner, std::function<void(D *)> act)
{
    auto *poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, act] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(10);
}

} // namespace

// The help menu, the maintenance submenu and the update check as the user
// reaches them in the real main window, with the download server's fake.
class TestMainWindowHelp : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    MainWindow *w = nullptr;
    FakeDownloadServer *server = nullptr;
    QStringList launches;

    QAction *action(const char *name) const
    {
        return w->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    // The window's update check to its end (the feeds are read beside the
    // window).
    void runUpdateCheck()
    {
        QSignalSpy ended(w->updateChecker(), &UpdateCheck::checked);
        w->InitUpdater();
        QVERIFY(ended.wait(20000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        const QString dataDir = m_home.dataDir();
        // No check runs by itself during the test.
        UpdateCheck::defaultIntervals().firstMs = 3600000;
        server = new FakeDownloadServer;
        server->install();
        InstallerVerifier::setOverride([](const QString &) { return true; });
        InstallerLauncher::setOverride([this](const QString &program, const QString &) {
            launches << program;
            return true;
        });
        ProgramHome::rejectSettingsDialogs(this);
        m_home.accepted();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void cleanupTestCase()
    {
        delete w;
        delete server;
        InstallerVerifier::setOverride({});
        InstallerLauncher::setOverride({});
        SettingsLock::setPrompt({});
    }

    void browserActions()
    {
        UrlRecorder urls;
        ServiceEndpoints::instance().setUrl(QStringLiteral("forum"), QStringLiteral("http://127.0.0.1:9/forum/"));
        action("actionForum")->trigger();
        action("actionDatenverzeichnis_ffnen")->trigger();
        QCOMPARE(urls.launches.size(), 2);
        QCOMPARE(urls.launches.at(0).url.toString(), QStringLiteral("http://127.0.0.1:9/forum/"));
        QVERIFY(urls.launches.at(1).url.isLocalFile());
        QCOMPARE(urls.launches.at(1).url.toLocalFile(), w->db->dataPath());
        // The forum has no place in a menu.
        QVERIFY(action("actionForum")->associatedWidgets().isEmpty());
    }

    // The support instruction and the SQL command write past the settings
    // lock: with a password set they open only after the right one.
    void lockedMaintenanceActions_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::newRow("support instruction") << "actionSupportanweisung";
        QTest::newRow("sql command") << "actionSQL_Befehl_ausf_hren";
    }
    void lockedMaintenanceActions()
    {
        QFETCH(QString, actionName);
        w->db->setOption(QStringLiteral("setuppw"), SettingsPassword::digest(QStringLiteral("richtig")));
        QString typed = QStringLiteral("falsch");
        SettingsLock::setPrompt([&](QWidget *) { return typed; });
        MessageBoxRecorder boxes;
        bool opened = false;
        auto closeAny = [&](QDialog *d) {
            opened = true;
            d->reject();
        };
        const QByteArray name = actionName.toLatin1();
        if (actionName == QLatin1String("actionSupportanweisung"))
            onModal<SupportAct>(this, closeAny);
        else
            onModal<InputTextDialog>(this, closeAny);
        action(name.constData())->trigger();
        QTest::qWait(60);
        QVERIFY(!opened);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Das eingegegebene Passwort war leider nicht richtig"));

        typed = QStringLiteral("richtig");
        action(name.constData())->trigger();
        QVERIFY(opened);
        w->db->setOption(QStringLiteral("setuppw"), QString());
        SettingsLock::setPrompt({});
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    }

    void supportOpensWindowModal()
    {
        bool modal = false;
        bool marked = false;
        onModal<Support>(this, [&](Support *d) {
            modal = d->windowModality() == Qt::WindowModal;
            marked = qApp->property("windowIsOpen").toInt() == 1;
            d->reject();
        });
        action("actionSupport")->trigger();
        QVERIFY(modal);
        QVERIFY(marked);
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    }

    // A newer release: the installer is downloaded before the question;
    // "no" announces it in the activity list.
    void releaseDeclinedIsAnnounced()
    {
        server->releaseVersion = QStringLiteral("2.1.047");
        MessageBoxRecorder boxes;
        boxes.answerNext(false);
        const int before = w->newsModel->rowCount();
        runUpdateCheck();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Update verfügbar"));
        QVERIFY(boxes.last().text.contains(QLatin1String("2.1.047")));
        QCOMPARE(server->requestCount(QStringLiteral("/downloads/win32/KalventoV2_Setup.exe"))
                     + server->requestCount(QStringLiteral("/downloads/KalventoV2_32_Setup.exe")),
                 1);
        QCOMPARE(w->newsModel->rowCount(), before + 1);
        QVERIFY(launches.isEmpty());
        // A later check announces again and asks nothing.
        runUpdateCheck();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(w->newsModel->rowCount(), before + 2);
        server->releaseVersion = QStringLiteral("2.1.046");
    }

    // The beta dialog's finished download is verified and started; the
    // program then ends the normal way.
    void betaInstallerStartsAndQuits()
    {
        onModal<BetaDialog>(this, [](BetaDialog *d) {
            QTimer::singleShot(600, d, [d] { d->accept(); });
        });
        action("actionAuf_Update_berpr_fen")->trigger();
        QCOMPARE(launches.size(), 1);
        QVERIFY(launches.first().endsWith(QLatin1String("/kvsetup.exe")));
        QDir(QFileInfo(launches.first()).path()).removeRecursively();
        QVERIFY(isAppDown());
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestMainWindowHelp)
#include "tst_mainwindow_help.moc"
