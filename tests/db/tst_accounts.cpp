/*
 * Checks AccountDatabase against real SQLite and MySQL databases: what it saves, loads and lists,
 * how it reports a read that failed, and how it keeps tokens. Each test slot takes its parameters
 * from the _data slot of the same name, opens the main database of its own environment and then an
 * AccountDatabase beside it. Accounts go in through saveAccount or through plain SQL, and plain
 * SQL is also used to see what the columns really hold. The class has no fields, so no test relies
 * on what another one left behind.
 */
#include "AccountsOutOfReach.h"
#include "DbTestEngine.h"

#include "db/AccountDatabase.h"

#include <QTest>

#include <memory>

class TestAccounts : public QObject
{
    Q_OBJECT

private:
    // An account with the fields filled that the round trip compares, except for the id, which
    // saving sets, and the timestamp, which stays unset on purpose.
    static AccountItem sample(const QString &name)
    {
        AccountItem a;
        a.active = true;
        a.accountname = name;
        a.footer = QStringLiteral("Gruß");
        a.platform = QStringLiteral("eBay Kleinanzeigen");
        a.myname = QStringLiteral("Max");
        a.myphone = QStringLiteral("0123");
        a.street = QStringLiteral("Weg 1");
        a.postalcode = QStringLiteral("12345");
        a.impress = QStringLiteral("Impressum");
        a.signtext = QStringLiteral("Signatur");
        // Neither 0 nor 1, so a shop value reduced to yes or no on its way through the database
        // would fail the comparison.
        a.hasshop = 2;
        a.currency = QStringLiteral("CHF");
        // The text is {"access":"t0k'en\""}: the single quote would end an SQL string it was
        // pasted into, and the escaped double quote must survive as well.
        a.token = QStringLiteral("{\"access\":\"t0k'en\\\"\"}");
        a.username = name + QStringLiteral("@example.org");
        a.password = QStringLiteral("ENCIPHERED==");
        a.iscompany = true;
        a.extradata = QStringLiteral("{}");
        a.autoresponder = QStringLiteral("Danke");
        a.country = QStringLiteral("DE");
        a.citylong = QStringLiteral("Berlin");
        return a;
    }

private slots:
    void saveLoadAndList_data() { DbTestEngine::addRows(); }
    void saveLoadAndList()
    {
        KV_DB_ENGINE(env);
        auto main = env.openMain();
        QVERIFY2(main->lastError.isEmpty(), qPrintable(main->lastError));
        AccountDatabase db(QStringLiteral("MainAccounts"));
        QVERIFY(db.connectionName.startsWith(QLatin1String("account_MainAccounts_")));

        // Bernd is saved before Anna, so the order of ids and the order of names differ and the
        // sorted list below cannot come out right by accident.
        AccountItem b = sample(QStringLiteral("Bernd"));
        QVERIFY2(db.saveAccount(b), qPrintable(db.lastError));
        QVERIFY(b.id > 0);
        AccountItem a = sample(QStringLiteral("Anna"));
        QVERIFY(db.saveAccount(a));
        QVERIFY(a.id > b.id);

        // The caller owns the account loadAccount returns, hence the unique_ptr. A null pointer
        // means there was none to return.
        std::unique_ptr<AccountItem> loaded(db.loadAccount(QString::number(b.id)));
        QVERIFY(loaded);
        const AccountItem &l = *loaded;
        const AccountItem &e = b;
        QCOMPARE(l.id, e.id);
        QCOMPARE(l.active, e.active);
        QCOMPARE(l.accountname, e.accountname);
        QCOMPARE(l.footer, e.footer);
        QCOMPARE(l.platform, e.platform);
        QCOMPARE(l.myname, e.myname);
        QCOMPARE(l.myphone, e.myphone);
        QCOMPARE(l.street, e.street);
        QCOMPARE(l.postalcode, e.postalcode);
        QCOMPARE(l.impress, e.impress);
        QCOMPARE(l.signtext, e.signtext);
        QCOMPARE(l.hasshop, e.hasshop);
        QCOMPARE(l.currency, e.currency);
        QCOMPARE(l.token, e.token);
        QCOMPARE(l.username, e.username);
        QCOMPARE(l.password, e.password);
        QCOMPARE(l.iscompany, e.iscompany);
        QCOMPARE(l.extradata, e.extradata);
        QCOMPARE(l.autoresponder, e.autoresponder);
        QCOMPARE(l.country, e.country);
        QCOMPARE(l.citylong, e.citylong);
        QVERIFY(!l.timestamp.isValid());

        // The token is not stored in the clear.
        const QString stored = db.selectValue(QStringLiteral("SELECT token FROM accounts WHERE id=%1").arg(b.id));
        // Looks at the raw column, since loadAccount would hand back the readable token. "t0k"
        // begins the sample's access value.
        QVERIFY(!stored.contains(QLatin1String("t0k")));
        QVERIFY(AccountDatabase::isEnciphered(stored));

        // Saving again updates the row.
        b.accountname = QStringLiteral("Bernd 2");
        QVERIFY(db.saveAccount(b));
        // b carries the id from its first save, so the second save must leave two rows, not three.
        QCOMPARE(db.countRows(QStringLiteral("SELECT id FROM accounts")), 2);
        QVERIFY(!db.loadAccount(QStringLiteral("99999")));

        const QList<AccountItem> sorted = db.listAccounts(QStringLiteral("ORDER BY accountname ASC"));
        QCOMPARE(sorted.size(), 2);
        QCOMPARE(sorted.at(0).accountname, QStringLiteral("Anna"));
        // The spelling decides: the upper-case ORDER BY sorts, while the same text in lower case
        // gives an empty list although two accounts are stored. Other text, as in the next check,
        // works as a condition.
        QVERIFY(db.listAccounts(QStringLiteral("order by accountname ASC")).isEmpty());
        QCOMPARE(db.listAccounts(QStringLiteral("active=1 AND platform = 'eBay Kleinanzeigen'")).size(), 2);
        QCOMPARE(db.listAccounts().size(), 2);

        // active 2 is not active.
        QVERIFY(db.execSql(QStringLiteral("UPDATE accounts SET active=2 WHERE id=%1").arg(a.id)));
        // Reading the column as a plain truth value would turn 2 into true.
        std::unique_ptr<AccountItem> two(db.loadAccount(QString::number(a.id)));
        QVERIFY(!two->active);
    }

    // A read that failed is told apart from none: at its first step, half
    // way through the rows, or with the server gone.
    void failedReadIsNoNone_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("page");
        QTest::newRow("sqlite, first page") << "sqlite" << int(AccountsOutOfReach::Page::Root);
        QTest::newRow("sqlite, a later page") << "sqlite" << int(AccountsOutOfReach::Page::LastLeaf);
        // No page is damaged on MySQL, where the connection is cut instead. The 0 must still
        // differ from LastLeaf, or the test would return before its last checks.
        QTest::newRow("mysql, server gone") << "mysql" << 0;
    }
    void failedReadIsNoNone()
    {
        QFETCH(int, page);
        KV_DB_ENGINE(env);
        auto main = env.openMain();
        QStringList rows;
        // 60 footers of 400 characters make about 24,000 bytes, more than one SQLite page of the
        // default 4096 bytes holds. The table so has leaves beyond its first page, which the
        // "later page" row needs.
        for (int i = 0; i < 60; ++i)
            rows << QStringLiteral("('Konto %1', '%2', 'eBay Kleinanzeigen', 1)").arg(i).arg(QString(400, QLatin1Char('x')));
        QVERIFY(main->execSql(QStringLiteral("INSERT INTO accounts (accountname, footer, platform, active) VALUES ")
                              + rows.join(QLatin1Char(','))));
        AccountsOutOfReach reach(env);
        QVERIFY(reach.isReady());
        {
            // This connection lives only in the block. One kept open across the damage could
            // answer from pages SQLite had already cached.
            AccountDatabase db(QStringLiteral("read"));
            bool ok = false;
            QCOMPARE(db.listAccounts(QString(), &ok).size(), 60);
            QVERIFY(ok);
            QVERIFY(db.listAccounts(QStringLiteral("platform = 'markt.de'"), &ok).isEmpty());
            QVERIFY(ok);
            // Set back, so that the true checked below comes from loadAccount and is not left over
            // from the list.
            ok = false;
            QVERIFY(!std::unique_ptr<AccountItem>(db.loadAccount(QStringLiteral("99999"), &ok)));
            QVERIFY(ok);
        }
        if (env.isMySql())
            QVERIFY(reach.cutOff());
        else
            QVERIFY(AccountsOutOfReach::damagePage(env.dataDir() + Dbfunc::databaseFileName(), QStringLiteral("accounts"),
                                                   AccountsOutOfReach::Page(page)));
        AccountDatabase db(QStringLiteral("read"));
        bool ok = true;
        // Rows read before the failure must not come back as a short list: the result is empty and
        // ok is false.
        QVERIFY(db.listAccounts(QString(), &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(!db.lastError.isEmpty());
        if (page == int(AccountsOutOfReach::Page::LastLeaf))
            return;   // the first rows of a table still read
        ok = true;
        // The null pointer alone looks the same as for the unknown id 99999 above; only ok tells
        // the failed read from a missing account.
        QVERIFY(!std::unique_ptr<AccountItem>(db.loadAccount(QStringLiteral("1"), &ok)));
        QVERIFY(!ok);
    }

    void gebrauchtMerchantRule_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("column");
        QTest::addColumn<bool>("expected");
        for (const QString engine : { QStringLiteral("sqlite"), QStringLiteral("mysql") }) {
            const QByteArray e = engine.toLatin1();
            QTest::newRow(e + " blank form") << engine << QStringLiteral("gebraucht.de") << QStringLiteral("{\"is_merchant\": true}") << false << true;
            QTest::newRow(e + " tight form") << engine << QStringLiteral("Gebraucht.DE") << QStringLiteral("{\"is_merchant\":true}") << false << true;
            // The column says company and the token says no: for gebraucht.de the token wins.
            QTest::newRow(e + " no flag") << engine << QStringLiteral("gebraucht.de") << QStringLiteral("{\"is_merchant\":false}") << true << false;
            // The reverse case: on another platform the token's flag is ignored and the stored
            // false stands.
            QTest::newRow(e + " other platform") << engine << QStringLiteral("Quoka") << QStringLiteral("{\"is_merchant\":true}") << false << false;
        }
    }
    void gebrauchtMerchantRule()
    {
        QFETCH(QString, platform);
        QFETCH(QString, token);
        QFETCH(bool, column);
        QFETCH(bool, expected);
        KV_DB_ENGINE(env);
        auto main = env.openMain();
        AccountDatabase db(QStringLiteral("rule"));
        AccountItem a = sample(QStringLiteral("g"));
        a.platform = platform;
        a.token = token;
        // Goes into the row as saved; expected is what the list must make of it together with
        // platform and token.
        a.iscompany = column;
        QVERIFY(db.saveAccount(a));
        QCOMPARE(db.listAccounts().value(0).iscompany, expected);
    }

    void tokenHelpersAndUpgrade_data() { DbTestEngine::addRows(); }
    void tokenHelpersAndUpgrade()
    {
        KV_DB_ENGINE(env);
        auto main = env.openMain();
        AccountDatabase db(QStringLiteral("tokens"));
        AccountItem a = sample(QStringLiteral("t"));
        QVERIFY(db.saveAccount(a));

        // Stored over one connection and read over another, so the helpers may not depend on the
        // object that wrote the token.
        QVERIFY(AccountDatabase::storeToken(*main, a.id, QStringLiteral("neu")));
        QCOMPARE(AccountDatabase::readToken(db, a.id), QStringLiteral("neu"));
        QVERIFY(AccountDatabase::clearToken(db, a.id));
        QCOMPARE(db.selectValue(QStringLiteral("SELECT token FROM accounts WHERE id=%1").arg(a.id)), QString(""));

        // Plain tokens of an older version are read as they stand and
        // enciphered once by the upgrade; a second run changes nothing.
        const QString plain = QStringLiteral("{\"is_merchant\":true,\"t\":\"abc\"}");
        // Goes around storeToken, so the row really holds plain text.
        QVERIFY(db.execSql(QStringLiteral("UPDATE accounts SET token=? WHERE id=?"), { plain, a.id }));
        QCOMPARE(AccountDatabase::readToken(db, a.id), plain);
        QVERIFY(AccountDatabase::encipherPlainTokens(db));
        // Kept for comparison: enciphering a second time would change the stored text, and
        // readToken would no longer give the plain token.
        const QString once = db.selectValue(QStringLiteral("SELECT token FROM accounts WHERE id=%1").arg(a.id));
        QVERIFY(once != plain);
        QVERIFY(AccountDatabase::encipherPlainTokens(db));
        QCOMPARE(db.selectValue(QStringLiteral("SELECT token FROM accounts WHERE id=%1").arg(a.id)), once);
        QCOMPARE(AccountDatabase::readToken(db, a.id), plain);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAccounts)
#include "tst_accounts.moc"
