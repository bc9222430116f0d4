#include "DbTestEngine.h"
#include "EbayKlFixture.h"

#include "db/AccountDatabase.h"

#include <QPointer>
#include <QtTest>

// From the stored account to the relay and back: the factory builds the
// adapter from the record AccountDatabase gives (token deciphered), and the
// validation reply is stored again only through AccountDatabase.
class TestEbayKlAccount : public QObject
{
    Q_OBJECT
private slots:
    void storedAccountReachesTheRelay_data() { DbTestEngine::addRows(); }
    void storedAccountReachesTheRelay()
    {
        KV_DB_ENGINE(env);
        auto main = env.openMain();
        EbayKlFixture f;
        FakeRelay::Account renewed;
        renewed.userName = f.account.username;
        renewed.password = QStringLiteral("Geheim+1 &x");
        renewed.userIdToken = QStringLiteral("uit-2");
        f.relay.addAccount(renewed);

        AccountItem account = f.account;
        account.id = 0;
        account.active = true;
        QVERIFY(AccountDatabase(QStringLiteral("test")).saveAccount(account));
        QVERIFY(!main->selectValue(QStringLiteral("SELECT token FROM accounts")).contains(QLatin1String("uit-1")));

        const QList<AccountItem> accounts = AccountDatabase(QStringLiteral("test")).listAccounts();
        QCOMPARE(accounts.size(), 1);
        QPointer<Dbfunc> db(main.get());
        QString reply;
        {
            std::unique_ptr<IApi> api = ApiFactory::create(accounts.first(), main.get());
            QVERIFY(api);
            bool commercial = false;
            QVERIFY2(api->checkLogin(reply, commercial), qPrintable(api->lastError()));
        }
        QVERIFY(db);   // the caller's Dbfunc outlives the adapter
        QCOMPARE(f.relay.requests("/validate_account.php").last().header("TOKEN"), QByteArray("uit-1"));

        QVERIFY(AccountDatabase::storeToken(*main, accounts.first().id, reply));
        const QList<AccountItem> again = AccountDatabase(QStringLiteral("test")).listAccounts();
        auto api = ApiFactory::create(again.first(), main.get());
        QVERIFY(!api->pauseAd(QStringLiteral("1")));   // unknown ad: only the header counts here
        QCOMPARE(f.relay.server().requests().last().header("TOKEN"), QByteArray("uit-2"));
    }

    // An account without token still sends the TOKEN header, empty: the
    // relay decides what such a call may do.
    void emptyTokenStillGoesOut()
    {
        EbayKlFixture f;
        f.account.token.clear();
        auto api = f.adapter();
        QVERIFY(api);
        QString reply;
        bool commercial = false;
        api->checkLogin(reply, commercial);
        const QList<FakeHttpServer::Request> requests = f.relay.requests("/validate_account.php");
        QVERIFY(!requests.isEmpty());
        bool sent = false;
        for (const auto &header : requests.last().headers) {
            if (header.first.compare("TOKEN", Qt::CaseInsensitive) == 0) {
                sent = true;
                QVERIFY(header.second.trimmed().isEmpty());
            }
        }
        QVERIFY(sent);
    }
};

QTEST_GUILESS_MAIN(TestEbayKlAccount)
#include "tst_ebaykl_account.moc"
