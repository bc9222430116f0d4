#include "MainWindow.h"
#include "ProgramHome.h"

#include "FakeCommunityRelay.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include <QtTest>

// The community parts of the main window: the start-up makes a new
// community account against the fake relay and stores it, and the list
// shows the users the worker reports.
class TestMainWindowCommunity : public QObject
{
    Q_OBJECT

private:
    ProgramHome m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        const QString dataDir = m_home.dataDir();
        m_home.accepted();
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
    }
    void cleanupTestCase() { setMessageBoxHandler({}); }

    void startUpMakesAnAccountAndFillsTheList()
    {
        FakeCommunityRelay relay;
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), relay.relayBase());
        ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), relay.downloadBase());
        ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), QStringLiteral("ws://127.0.0.1:9/ws"));
        relay.userList = { QJsonObject{ { "n", "Zora - osx" }, { "id", "u7" } },
                           QJsonObject{ { "n", "anna - windows" }, { "id", "u8" } } };
        MainWindow w;
        QVERIFY(!w.startupFailed());
        QTRY_VERIFY(w.communityWorker());
        const QString name = w.db->getOption(QStringLiteral("CommunityName"), QString());
        QVERIFY2(QRegularExpression(QStringLiteral("^zDemo\\d{13}$")).match(name).hasMatch(), qPrintable(name));
        const auto *account = relay.accountByName(name);
        QVERIFY(account);
        QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
        QVERIFY(hex.match(account->password).hasMatch());
        // Stored enciphered, not as typed.
        QVERIFY(w.db->getOption(QStringLiteral("CommunityPassword"), QString()) != account->password);

        QTRY_COMPARE(w.communityListModel->rowCount(), 2);
        // Sorted as Qt compares texts: capitals first.
        QCOMPARE(w.communityListModel->item(0)->text(), QStringLiteral("Zora"));
        QCOMPARE(w.communityListModel->item(1)->text(), QStringLiteral("anna"));
        QCOMPARE(w.communityListModel->item(1)->data(Qt::UserRole + 100).toString(), QStringLiteral("u8"));
        QCOMPARE(w.communityListModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("2 User momentan Online"));

        w.addCommunityItem(QStringLiteral("ohneId"), QString());
        QCOMPARE(w.communityListModel->item(2)->data(Qt::UserRole + 100).toString(), QStringLiteral("ohneId"));
        w.removeCommunityItem(QStringLiteral("anna"));
        w.removeCommunityItem(QStringLiteral("niemand"));
        QCOMPARE(w.communityListModel->rowCount(), 2);
        QCOMPARE(w.communityListModel->item(1)->text(), QStringLiteral("ohneId"));
        QVERIFY(w.close());
    }
};

QTEST_MAIN(TestMainWindowCommunity)
#include "tst_mainwindow_community.moc"
