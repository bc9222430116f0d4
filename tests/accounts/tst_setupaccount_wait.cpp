#include "BusyWait.h"
#include "DbTestEngine.h"
#include "EditorWait.h"
#include "MessageBoxRecorder.h"

#include "accounts/AccountLookups.h"
#include "accounts/SetupAccount.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// A peer on 127.0.0.1 that takes every connection and never answers.
class SilentPeer : public QTcpServer
{
public:
    SilentPeer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                m_sockets << socket;
        });
    }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }
    int taken() const { return m_sockets.size(); }
    // Connections the caller gave up.
    int dropped() const
    {
        int count = 0;
        for (const QPointer<QTcpSocket> &socket : m_sockets)
            count += socket->state() == QAbstractSocket::UnconnectedState ? 1 : 0;
        return count;
    }

private:
    QList<QPointer<QTcpSocket>> m_sockets;
};

void type(QObject &d, const char *name, const QString &text)
{
    d.findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

} // namespace

// The account editor waits for no peer on the window's thread: the place
// look-ups while typing run in the background, the log-in check in a busy
// dialog that can be cancelled.
class TestSetupAccountWait : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbTestEngine> m_env;
    std::unique_ptr<Dbfunc> m_main;

private slots:
    void init()
    {
        m_env = std::make_unique<DbTestEngine>(QStringLiteral("sqlite"));
        m_main = m_env->openMain();
        qApp->setProperty("currentDataPath", m_env->dataDir());
    }

    void cleanup()
    {
        AccountLookups::setWillhabenZipLookup({});
        ServiceEndpoints::instance().reload();
        m_main.reset();
        m_env.reset();
    }

    // Typing a postal code against a silent look-up: every keystroke comes
    // at once, a newer one gives up the older request, and OK waits for the
    // place in a busy dialog whose "Abbrechen" stores nothing.
    void typingAgainstASilentPeer()
    {
        SilentPeer peer;
        ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), peer.url(QStringLiteral("/maker/")));
        MessageBoxRecorder boxes;
        SetupAccount d(QStringLiteral("willhaben.at"), QString());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        type(d, "_username", QStringLiteral("w@example.org"));
        type(d, "_password", QStringLiteral("pw"));
        type(d, "_myname", QStringLiteral("Kim"));
        type(d, "_myphone", QStringLiteral("0664"));
        d.findChild<QCheckBox *>(QStringLiteral("IsActive"))->setChecked(false);
        auto *zip = d.findChild<QLineEdit *>(QStringLiteral("_postalcode"));
        for (const QString &key : { QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0") }) {
            QElapsedTimer clock;
            clock.start();
            QTest::keyClicks(zip, key);
            QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
            const qint64 longest = BusyWait::longestGapWithin(150);
            QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        }
        QTRY_COMPARE(peer.taken(), 4);
        QTRY_COMPARE(peer.dropped(), 3);
        QVERIFY(d.isWaiting());
        QVERIFY(!d.findChild<QComboBox *>(QStringLiteral("_city"))->isEnabled());

        d.accept();
        QProgressDialog *wait = BusyWait::dialogOver(&d);
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Die Orte zur Postleitzahl werden gesucht..."));
        const qint64 longest = BusyWait::longestGapWithin(300);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QVERIFY(BusyWait::clickCancel(wait));
        QTRY_VERIFY(!BusyWait::dialogOver(&d));
        QTRY_COMPARE(peer.dropped(), 4);
        QVERIFY(!d.isWaiting());
        QCOMPARE(d.result(), 0);
        QVERIFY(AccountDatabase(QStringLiteral("check")).listAccounts().isEmpty());
    }

    // OK while the places are on their way stores the place that came; a
    // stored place is chosen again once its places came.
    void okStoresThePlaceThatCame()
    {
        AccountLookups::setWillhabenZipLookup([](const QString &, const QString &code) {
            QThread::msleep(300);
            return code == QLatin1String("1010") ? QStringLiteral("7=Wien Innere Stadt||8=Wien") : QString();
        });
        MessageBoxRecorder boxes;
        SetupAccount d(QStringLiteral("willhaben.at"), QString());
        type(d, "_username", QStringLiteral("w@example.org"));
        type(d, "_password", QStringLiteral("pw"));
        type(d, "_myname", QStringLiteral("Kim"));
        type(d, "_myphone", QStringLiteral("0664"));
        type(d, "_postalcode", QStringLiteral("1010"));
        d.findChild<QCheckBox *>(QStringLiteral("IsActive"))->setChecked(false);
        QVERIFY(EditorWait::pressOk(d));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const QList<AccountItem> stored = AccountDatabase(QStringLiteral("check")).listAccounts();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().postalcode, QStringLiteral("1010[7]"));
        QCOMPARE(stored.first().citylong, QStringLiteral("7"));

        // Opened again, the stored place is chosen once the places came.
        QVERIFY(m_main->execSql(QStringLiteral("UPDATE accounts SET postalcode='1010[8]'")));
        SetupAccount again(QStringLiteral("willhaben.at"), QString::number(stored.first().id));
        QVERIFY(EditorWait::settled(again));
        auto *city = again.findChild<QComboBox *>(QStringLiteral("_city"));
        QCOMPARE(city->count(), 2);
        QCOMPARE(city->currentData().toString(), QStringLiteral("8"));
    }

    // The log-in check against a silent relay, cancelled in its busy dialog:
    // the window answers meanwhile, nothing is stored, and the editor says so.
    void loginCheckCancelled()
    {
        SilentPeer peer;
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), peer.url(QStringLiteral("/")));
        MessageBoxRecorder boxes;
        SetupAccount d(QStringLiteral("eBay Kleinanzeigen"), QString());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        type(d, "_username", QStringLiteral("seller@example.org"));
        type(d, "_password", QStringLiteral("Geheim+1"));
        type(d, "_myname", QStringLiteral("Erika"));
        type(d, "_postalcode", QStringLiteral("1011"));
        QElapsedTimer clock;
        clock.start();
        d.accept();
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QProgressDialog *wait = BusyWait::dialogOver(&d);
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Die Zugangsdaten werden beim Marktplatz geprüft..."));
        QTRY_COMPARE(peer.taken(), 1);
        const qint64 longest = BusyWait::longestGapWithin(500);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        // The wait as the seller sees it (under a display).
        const QString shot = qEnvironmentVariable("KV_SCREENSHOT");
        if (!shot.isEmpty())
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(shot));
        QVERIFY(BusyWait::clickCancel(wait));
        QTRY_VERIFY(!d.isWaiting());
        QTRY_COMPARE(peer.dropped(), 1);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Die Prüfung wurde abgebrochen, das Konto wurde nicht gespeichert."));
        QCOMPARE(d.result(), 0);
        QVERIFY(d.isVisible());
        QVERIFY(d.findChild<QWidget *>(QStringLiteral("buttonBox"))->isEnabled());
        QVERIFY(AccountDatabase(QStringLiteral("check")).listAccounts().isEmpty());
    }
};

QTEST_MAIN(TestSetupAccountWait)
#include "tst_setupaccount_wait.moc"
