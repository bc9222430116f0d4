/*
 * Checks what opening the main database does to data stored under an earlier, a newer or an
 * unreadable version number, with Qt Test running each case as a row of a data table. Old data is
 * made in two ways: tables cut down to an early form and filled by hand, or a current database
 * with rows added and its DatabaseVersion option set back. The connection is then dropped and
 * openMain is called, which runs the upgrade, and the results are read back by SQL, by the list of
 * notices and by deciphering credentials. Connections must be closed before the reopening, so that
 * the upgrade works as at a fresh start.
 */
#include "DbTestEngine.h"

#include "common/Clock.h"
#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "db/AdHold.h"
#include "db/DbMigrations.h"
#include "db/DbSchema.h"
#include "db/DbUpgrade.h"
#include "db/TitleKey.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

// Upgrades of databases written by older versions, on both engines.
class TestUpgrade : public QObject
{
    Q_OBJECT

private:
    // The table as a first release had it: without the columns that were
    // added later, except those named in keep.
    static void createOldTable(Dbfunc &db, const QString &table, const QStringList &keep = {})
    {
        // The old form is cut out of today's CREATE statement, so there is no second copy of the
        // schema to maintain here. The first opening and the last closing bracket bound the column
        // list, which leaves brackets inside a type, as in VARCHAR(255), within it. What follows
        // the last bracket is put back unchanged at the end.
        const QString statement = DbSchema::createTableStatement(table, db.isMySql);
        const int open = statement.indexOf(QLatin1Char('('));
        const int close = statement.lastIndexOf(QLatin1Char(')'));
        QStringList migrated;
        // Columns named by a migration count as added later and are left out below unless keep
        // names them.
        for (const ColumnMigration &m : DbMigrations::forTable(table, db.isMySql))
            migrated << m.column;
        QStringList columns;
        QStringList names;
        // The split relies on a comma and a space between columns and on no definition having that
        // pair inside it; such a definition would be torn into two broken columns.
        for (const QString &column : statement.mid(open + 1, close - open - 1).split(QStringLiteral(", "))) {
            // The name is the first word of the definition. Backticks are removed because
            // migrations and keep hold bare names, and a quoted name would match neither.
            const QString name = column.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('`'));
            names << name;
            if (!migrated.contains(name) || keep.contains(name))
                columns << column;
        }
        // Kept columns that only a migration adds.
        for (const ColumnMigration &m : DbMigrations::forTable(table, db.isMySql)) {
            // The check against names avoids a duplicate: a kept column that the CREATE statement
            // lists was already taken over in the loop above, and naming it twice would make
            // CREATE TABLE fail.
            if (keep.contains(m.column) && !names.contains(m.column))
                columns << m.column + QLatin1Char(' ') + m.definition;
        }
        // All three parts are filled in by one arg call, so a percent sign inside a column
        // definition is not taken for a placeholder. A failure here is recorded for the running
        // test but returns only from this helper, so the caller goes on and fails again at its
        // first insert.
        QVERIFY2(db.execSql(QStringLiteral("CREATE TABLE %1 (%2)%3")
                                .arg(table, columns.join(QStringLiteral(", ")), statement.mid(close + 1))),
                 qPrintable(db.lastError));
    }

    // Returns the plain text of a stored password or token, using the cipher for account
    // credentials. Comparing its result with the seeded text shows that the value was enciphered
    // exactly once.
    static QString decipher(const QString &text)
    {
        CredentialCipher cipher(CredentialCipher::Kind::Accounts);
        return cipher.decryptText(text);
    }

    // Looks up one column of the account with the given accountname. Both arguments go into the
    // SQL unescaped, so they must be plain literals without quotes, and the name should belong to
    // one account only.
    static QString accountValue(Dbfunc &db, const QString &column, const QString &name)
    {
        return db.selectValue(QStringLiteral("SELECT %1 FROM accounts WHERE accountname = '%2'").arg(column, name));
    }

    // Reopens the database as the next start of the program does.
    static std::unique_ptr<Dbfunc> restart(DbTestEngine &env, std::unique_ptr<Dbfunc> &db)
    {
        // The order matters: the object using the connection goes first, then the registered
        // connections, then the database is opened anew. The caller's pointer is emptied through
        // the reference, so the result has to be assigned back to it, as in db = restart(env, db).
        db.reset();
        Dbfunc::removeAllConnections();
        return env.openMain();
    }

private slots:
    // Qt Test calls this after every row, also when a check ended the test early, so a clock fixed
    // by one test cannot leak into the next.
    void cleanup() { Clock::reset(); }

    // Supplies the rows that upgradeFromFirstRelease runs with. Qt Test pairs the two by name, so
    // the _data suffix must stay in step when a test is renamed.
    void upgradeFromFirstRelease_data() { DbTestEngine::addRows(); }
    // Builds a small database in the old form, with one or more rows for each fix, upgrades it in
    // a single openMain and compares every seeded value with what it should have become.
    void upgradeFromFirstRelease()
    {
        KV_DB_ENGINE(env);
        // The clock is fixed before the upgrade because one fix writes the current time into
        // readin, which is compared to the second further down.
        Clock::setFixed(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        {
            // The inner block destroys this connection's object before removeAllConnections is
            // called. The test stores no DatabaseVersion, so the upgrade has no number from it to
            // start from.
            auto old = env.open(QStringLiteral("old"));
            QVERIFY2(old->isOpen(), qPrintable(old->lastError));
            for (const char *table : { "accounts", "conversationsx", "searchquery", "extapis", "marker",
                                       "ip_items_platforms" })
                createOldTable(*old, QLatin1String(table));
            // These two columns are kept because the inserts below fill them: sale_price marks the
            // sold item, and folderold is set on the item titled treffer.
            createOldTable(*old, QStringLiteral("items"), { QStringLiteral("folderold"), QStringLiteral("sale_price") });
            // The accounts get the ids 1 to 5 in the order listed, and the later rows refer to
            // them: conversations of account 1 share the itemid X1 with the item aktiv, while G1
            // and K1 belong to accounts 2 and 3, whose platforms are retired. The platform row
            // with account 99 has no account at all, and its platform name differs in case.
            QStringList sql = {
                "INSERT INTO accounts (accountname, platform, username, password, token, hasshop) VALUES "
                "('', 'Quoka', 'q@example.de', 'geheim1', '', 0), "
                "('gb', 'gebraucht.de', 'g@example.de', 'x', '', 50), "
                "('ka', 'kalaydo', 'k@example.de', 'y', '', 50), "
                "('kl', '', 'e@example.de', 'pässwört', '{\"access\":\"abc.def\"}', 50), "
                "('md', 'Markt.de', 'm@example.de', '', NULL, 50)",
                "INSERT INTO items (title, folder, itemid) VALUES ('aktiv', -9, 'X1')",
                "INSERT INTO items (title, folder, itemid, sale_price) VALUES ('verkauft', -8, 'OLD', 5)",
                "INSERT INTO items (title, folder, itemid) VALUES ('beendet', -8, 'OLD2')",
                "INSERT INTO items (title, folder, folderold) VALUES ('treffer', 7, -5)",
                "INSERT INTO conversationsx (account, adid) VALUES (1, 'X1'), (1, 'X1'), (1, '')",
                "INSERT INTO conversationsx (account, adid) VALUES (2, 'G1'), (3, 'K1')",
                "INSERT INTO ip_items_platforms (ip_parentid, ip_account, ip_platformtype) VALUES "
                "(1, 2, 'gebraucht.de'), (2, 99, 'Gebraucht.de'), (1, 4, 'shpock')",
                "INSERT INTO searchquery (title, ownurl) VALUES "
                "('alt', 'https://www.ebay-kleinanzeigen.de/s-fahrrad/k0'), "
                "('kurz', 'https://kleinanzeigen.de/s-sofa/k0')",
                "INSERT INTO extapis (extapis_type) VALUES ('woocommerce')",
            };
            // The failing statement is added to the message, since the database error alone would
            // not tell which of the inserts it was.
            for (const QString &s : sql)
                QVERIFY2(old->execSql(s), qPrintable(old->lastError + QLatin1Char(' ') + s));
        }
        // An empty file is enough, because only its disappearance is checked. It has to exist
        // before openMain, which is expected to delete it.
        QFile categories(env.dataDir() + QStringLiteral("gebrauchtcats.json"));
        QVERIFY(categories.open(QIODevice::WriteOnly));
        categories.close();
        Dbfunc::removeAllConnections();

        // The whole upgrade happens inside this call. Everything after it only reads.
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));

        // Every column and index of a fresh database.
        QCOMPARE(DbUpgrade::columnsOf(*db, QStringLiteral("items")).size(), 155);
        // The column count above must be adjusted whenever items gains or loses a column. For
        // these three tables a single later column each is looked up instead.
        QVERIFY(DbUpgrade::hasColumn(*db, QStringLiteral("accounts"), QStringLiteral("extendad")));
        QVERIFY(DbUpgrade::hasColumn(*db, QStringLiteral("conversationsx"), QStringLiteral("ratingDoneWith")));
        QVERIFY(DbUpgrade::hasColumn(*db, QStringLiteral("extapis"), QStringLiteral("extapis_do_vb")));
        // INFORMATION_SCHEMA.STATISTICS has one row per indexed column, so an index over two
        // columns counts 2 on MySQL, where sqlite_master has one row per index. The check is
        // therefore for more than zero and not for exactly one. DATABASE() keeps indexes of other
        // schemas on the same server out of the count.
        for (const QString &index : DbSchema::indexNames(db->isMySql)) {
            const QString found = db->isMySql
                ? db->selectValue(QStringLiteral("SELECT COUNT(*) FROM INFORMATION_SCHEMA.STATISTICS WHERE "
                                                 "INDEX_SCHEMA = DATABASE() AND INDEX_NAME = '%1'").arg(index))
                : db->selectValue(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = '%1'").arg(index));
            QVERIFY2(found.toInt() > 0, qPrintable(index));
        }

        // The notice for Quoka accounts, once.
        QCOMPARE(db->notices.size(), 1);
        QVERIFY(db->notices.first().contains(QLatin1String("Quoka")));

        // Fixes of every start and of the added columns.
        QCOMPARE(accountValue(*db, QStringLiteral("hasshop"), QStringLiteral("q@example.de")), QStringLiteral("50"));
        QCOMPARE(accountValue(*db, QStringLiteral("currency"), QStringLiteral("q@example.de")), QStringLiteral("p"));
        QCOMPARE(accountValue(*db, QStringLiteral("currency"), QStringLiteral("kl")), QStringLiteral("eur"));
        // An empty platform is read as the oldest marketplace, and the next check shows a name in
        // mixed case, Markt.de, brought to lower case.
        QCOMPARE(accountValue(*db, QStringLiteral("platform"), QStringLiteral("kl")), QStringLiteral("eBay Kleinanzeigen"));
        QCOMPARE(accountValue(*db, QStringLiteral("platform"), QStringLiteral("md")), QStringLiteral("markt.de"));
        // The item treffer, in folder 7, gets the fixed time of the clock, while aktiv in folder
        // -9 must stay without one. Filling readin for every item would pass this check and fail
        // the next.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT readin FROM items WHERE title = 'treffer'")),
                 QStringLiteral("2024-05-06 07:08:09"));
        QVERIFY(db->selectValue(QStringLiteral("SELECT readin FROM items WHERE title = 'aktiv'")).isEmpty());
        QCOMPARE(db->selectValue(QStringLiteral("SELECT lastexecute FROM searchquery WHERE title = 'alt'")),
                 QStringLiteral("2001-01-01 00:00:00"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT ownurl FROM searchquery WHERE title = 'alt'")),
                 QStringLiteral("https://www.kleinanzeigen.de/s-fahrrad/k0"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT ownurl FROM searchquery WHERE title = 'kurz'")),
                 QStringLiteral("https://www.kleinanzeigen.de/s-sofa/k0"));

        // Versioned steps.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT messagecount FROM items WHERE title = 'aktiv'")), QStringLiteral("2"));
        // The seeded OLD2 is cleared. QString treats null and empty as equal in this comparison,
        // so NULL in the column would pass as well.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT itemid FROM items WHERE title = 'beendet'")), QString(""));
        // Both items started in folder -8. The one with a sale_price of 5 moves to -6, and the one
        // without a price stays where it was.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM items WHERE title = 'verkauft'")), QStringLiteral("-6"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM items WHERE title = 'beendet'")), QStringLiteral("-8"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT extapis_field5 FROM extapis")), QStringLiteral("1"));
        // LIKE without a wildcard compares the whole name, but on SQLite it ignores the case of
        // ASCII letters, so a leftover Gebraucht.de would be counted too.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM accounts WHERE platform LIKE 'gebraucht.de' "
                                              "OR platform LIKE 'kalaydo'")), 0);
        // The conversations G1 and K1 outlive their deleted accounts: they are archived and
        // detached with account 0. The three conversations of account 1 must not be counted here.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE archiv = 1 AND account = 0")), 2);
        // Of the three seeded rows only the shpock one is left. The row spelled Gebraucht.de goes
        // as well, although its account 99 never existed.
        QCOMPARE(db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms")), 1);
        QVERIFY(!QFile::exists(categories.fileName()));
        QCOMPARE(decipher(accountValue(*db, QStringLiteral("password"), QStringLiteral("q@example.de"))),
                 QStringLiteral("geheim1"));
        // The umlauts show that the text survives the way through the database and the cipher in
        // its full character set.
        QCOMPARE(decipher(accountValue(*db, QStringLiteral("password"), QStringLiteral("kl"))), QStringLiteral("pässwört"));
        // An empty password stays empty and is not turned into the cipher text of nothing, so a
        // test for an empty column still works after the upgrade.
        QVERIFY(accountValue(*db, QStringLiteral("password"), QStringLiteral("md")).isEmpty());
        QCOMPARE(decipher(accountValue(*db, QStringLiteral("token"), QStringLiteral("kl"))),
                 QStringLiteral("{\"access\":\"abc.def\"}"));
    }

    // Crosses both engines with one account that calls for the notice and one that does not. The
    // values after each row name must follow the order and the types of the columns declared here.
    void quokaNoticeOnlyWithQuokaAccount_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("notices");
        for (const char *engine : { "sqlite", "mysql" }) {
            const QString e = QString::fromLatin1(engine);
            QTest::newRow(qPrintable(e + QStringLiteral("-quoka"))) << e << QStringLiteral("quoka") << 1;
            QTest::newRow(qPrintable(e + QStringLiteral("-other"))) << e << QStringLiteral("markt.de") << 0;
        }
    }
    // Only the accounts table is built in its old form, because the notice hangs on a column being
    // added to it. The platform is written in lower case here and as Quoka in the first test, so
    // the notice must not depend on the spelling.
    void quokaNoticeOnlyWithQuokaAccount()
    {
        QFETCH(QString, platform);
        QFETCH(int, notices);
        KV_DB_ENGINE(env);
        {
            auto old = env.open(QStringLiteral("old"));
            createOldTable(*old, QStringLiteral("accounts"));
            QVERIFY(old->execSql(QStringLiteral("INSERT INTO accounts (accountname, platform) VALUES ('a', '%1')")
                                     .arg(platform)));
        }
        Dbfunc::removeAllConnections();
        auto db = env.openMain();
        // Makes sure that the column really was added in this run; without that, a count of zero
        // notices would prove nothing.
        QVERIFY(DbUpgrade::hasColumn(*db, QStringLiteral("accounts"), QStringLiteral("iscompany")));
        QCOMPARE(db->notices.size(), notices);
        // The column is there now: the next start adds no notice.
        db = restart(env, db);
        QVERIFY(db->notices.isEmpty());
    }

    // Which steps a stored version lets run, seen by the effects of steps
    // 17 (woocommerce setting), 19 (gebraucht.de retired) and 24 (passwords
    // enciphered).
    void storedVersionDecidesSteps_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("step17");
        QTest::addColumn<bool>("step19");
        QTest::addColumn<bool>("step24");
        // The rows below borrow pointers into this array, so it must be a named variable that
        // lives until the loops have copied them into QStrings.
        const QByteArray current = QByteArray::number(DbUpgrade::currentVersion);
        // A step runs when its number is above the stored version: with 18 stored, step 17 is
        // skipped while 19 and 24 run, and with 16 all three run. The versions 99 and abc run none
        // and must remain stored as they are.
        const struct { const char *name; const char *stored; const char *after; bool s17, s19, s24; } cases[] = {
            { "current", current.constData(), current.constData(), false, false, false },
            { "v18", "18", current.constData(), false, true, true },
            { "v16", "16", current.constData(), true, true, true },
            { "newer", "99", "99", false, false, false },
            { "unreadable", "abc", "abc", false, false, false },
        };
        for (const char *engine : { "sqlite", "mysql" }) {
            for (const auto &c : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(engine), QLatin1String(c.name))))
                    << QString::fromLatin1(engine) << QString::fromLatin1(c.stored) << QString::fromLatin1(c.after)
                    << c.s17 << c.s19 << c.s24;
        }
    }
    // The database is created in its current form first and only then given another version
    // number. Tables and columns are thus complete, and the changes seen come from the steps
    // alone.
    void storedVersionDecidesSteps()
    {
        QFETCH(QString, stored);
        QFETCH(QString, after);
        QFETCH(bool, step17);
        QFETCH(bool, step19);
        QFETCH(bool, step24);
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Each of these rows is put into the state from before its step: the setting is 0, the
        // retired platform still has an account, and the password is plain text.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO extapis (extapis_type, extapis_field5) VALUES ('woocommerce', '0')")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (accountname, platform, password) VALUES "
                                           "('gb', 'gebraucht.de', 'a'), ('kl', 'eBay Kleinanzeigen', 'klartext')")));
        db->setOption(QStringLiteral("DatabaseVersion"), stored);
        db = restart(env, db);

        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), after);
        // The comparison with the expected flag works in both directions: a step that was skipped
        // by mistake fails the test, and so does one that ran when it should not have.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT extapis_field5 FROM extapis")) == QLatin1String("1"), step17);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM accounts WHERE accountname = 'gb'")) == 0, step19);
        const QString password = accountValue(*db, QStringLiteral("password"), QStringLiteral("kl"));
        QCOMPARE(password != QLatin1String("klartext"), step24);
        if (step24)
            QCOMPARE(decipher(password), QStringLiteral("klartext"));
        // An unreadable version is reported by one notice, a newer one by startRefusal, and the
        // other cases start silently.
        QCOMPARE(db->notices.size(), stored == QLatin1String("abc") ? 1 : 0);
        QCOMPARE(db->startRefusal == Dbfunc::StartRefusal::NewerVersion, stored == QLatin1String("99"));
    }

    // A database a newer program wrote is refused at open, with both
    // versions named, and left exactly as it is: no data fix, no table, no
    // version lowered (on SQLite not one byte of the file).
    void newerDatabaseRefusedUnchanged_data() { DbTestEngine::addRows(); }
    void newerDatabaseRefusedUnchanged()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Both values are ones that an ordinary start corrects, as the first test shows: hasshop 0
        // becomes 50 and an empty platform is filled. Finding them unchanged later proves that no
        // fix ran, and the dropped marker table does the same for the creation of tables.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (accountname, platform, hasshop) VALUES ('a', '', 0)")));
        QVERIFY(db->execSql(QStringLiteral("DROP TABLE marker")));
        QVERIFY(db->setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("99")));
        // The steps of restart are written out here because the file has to be read between
        // closing and reopening.
        db.reset();
        Dbfunc::removeAllConnections();
        const QString file = env.dataDir() + Dbfunc::databaseFileName();
        QByteArray before;
        {
            // The block closes the file again before the database is opened. On MySQL there is no
            // file to compare, so before stays empty and the comparison at the end is skipped.
            QFile f(file);
            if (!env.isMySql() && f.open(QIODevice::ReadOnly))
                before = f.readAll();
        }

        db = env.openMain();
        QCOMPARE(db->startRefusal, Dbfunc::StartRefusal::NewerVersion);
        // Only the beginning of the message is compared, so the text may go on after it. The
        // current version is inserted from DbUpgrade and needs no change here when it rises.
        QVERIFY2(db->lastError.startsWith(QStringLiteral("Die Datenbank wurde von einer neueren Kalvento-Version "
                                                         "geschrieben (Datenbankversion 99, dieses Programm kennt bis "
                                                         "Version %1).").arg(DbUpgrade::currentVersion)),
                 qPrintable(db->lastError));
        // The refused connection can still be read, which the checks from here on rely on.
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QStringLiteral("99"));
        QCOMPARE(accountValue(*db, QStringLiteral("hasshop"), QStringLiteral("a")), QStringLiteral("0"));
        QCOMPARE(accountValue(*db, QStringLiteral("platform"), QStringLiteral("a")), QString());
        // An empty column list means that the table does not exist.
        QVERIFY(DbUpgrade::columnsOf(*db, QStringLiteral("marker")).isEmpty());
        // The connection is closed once more before the bytes are read, so that anything written
        // during or after the refused start would be in the file.
        db.reset();
        Dbfunc::removeAllConnections();
        if (!env.isMySql()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll() == before);
        }
    }

    // An index that a versioned step brings comes to a database of the
    // version before it that lacks it, on the next start; a second run over
    // indexes that are there fails nothing.
    void indexesComeWithTheirStep_data()
    {
        // The column before holds the version stored ahead of the restart: 29 for indexes that
        // arrive with step 30, and 30 for the one of step 31. A new index step needs a row here
        // for each engine.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("before");
        for (const char *engine : { "sqlite", "mysql" }) {
            const QString e = QString::fromLatin1(engine);
            QTest::newRow(qPrintable(e + QStringLiteral("-conversation list")))
                << e << QStringLiteral("conversationsx")
                << QStringList{ QStringLiteral("conversationsx_folderidx"), QStringLiteral("conversationsx_dateidx") }
                << QStringLiteral("29");
            QTest::newRow(qPrintable(e + QStringLiteral("-stock action history")))
                << e << QStringLiteral("itemshistory") << QStringList{ QStringLiteral("itemshistory_platformidx") }
                << QStringLiteral("30");
            // No step of its own: a database of the current version gets it
            // at its next start as well.
            QTest::newRow(qPrintable(e + QStringLiteral("-copies' recount")))
                << e << QStringLiteral("items") << QStringList{ QStringLiteral("items_copiesidx") }
                << QString::number(DbUpgrade::currentVersion);
        }
    }
    void indexesComeWithTheirStep()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, names);
        QFETCH(QString, before);
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // The lambda captures db by reference, so after a restart it asks the new connection and
        // not the destroyed one. SHOW INDEX returns a row per indexed column, hence the test for
        // more than zero.
        auto has = [&db, &table](const QString &name) {
            return (db->isMySql ? db->countRows(QStringLiteral("SHOW INDEX FROM %1 WHERE Key_name = '%2'").arg(table, name))
                                : db->countRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = '%1'").arg(name)))
                > 0;
        };
        // Each index is first seen to exist, then dropped and seen to be gone. Only then does
        // finding it after the restart show that the restart created it.
        for (const QString &name : names) {
            QVERIFY2(has(name), qPrintable(name));
            // MySQL needs the table name to drop an index, while SQLite knows an index by its name
            // alone and does not accept ON.
            QVERIFY(db->execSql(db->isMySql ? QStringLiteral("DROP INDEX %1 ON %2").arg(name, table)
                                            : QStringLiteral("DROP INDEX %1").arg(name)));
            QVERIFY(!has(name));
        }
        const QString current = QString::number(DbUpgrade::currentVersion);
        db->setOption(QStringLiteral("DatabaseVersion"), before);
        db = restart(env, db);
        for (const QString &name : names)
            QVERIFY2(has(name), qPrintable(name));
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), current);
        // The version is set back a second time with the indexes now in place, so the same step
        // meets them. An error on an existing index would keep the version from reaching the
        // current one.
        db->setOption(QStringLiteral("DatabaseVersion"), before);
        db = restart(env, db);
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), current);
        QVERIFY(db->notices.isEmpty());
    }

    // Outbox holds of the earlier form (is_edit 1 told apart by its text)
    // become their own states: a check's German text the check, an empty
    // text a claimed run; an ended attempt with its error stays, and so
    // does the same text outside the outbox.
    void earlierOutboxHolds_data() { DbTestEngine::addRows(); }
    // Inserts one row per combination, upgrades from version 30 and compares is_edit of each row
    // with the expected state.
    void earlierOutboxHolds()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const QString checking = QStringLiteral("Veröffentlichung unterbrochen, wird geprüft");
        struct Row { int folder; int isEdit; QString error; int expected; };
        // Folder, is_edit and text must all fit for a row to change. The checking text becomes
        // kBeingChecked in folder -2 with is_edit 1, but the same text with is_edit 0 stays 0, and
        // in folder -9 it stays 1. The last row already has a state of its own and must keep it
        // despite its empty text.
        const Row rows[] = {
            { -2, 1, checking, AdHold::kBeingChecked },
            { -2, 1, QString(), AdHold::kPublishing },
            { -2, 1, QStringLiteral("markt.de: abgelehnt"), 1 },
            { -2, 0, checking, 0 },
            { -9, 1, checking, 1 },
            { -2, AdHold::kIdNotStored, QString(), AdHold::kIdNotStored },
        };
        QList<int> ids;
        for (const Row &row : rows) {
            QVERIFY(FolderSql::execCounted(db.get(),
                                           QStringLiteral("INSERT INTO items (title, folder, is_edit, lasterror) VALUES "
                                                          "('a', ?, ?, ?)"),
                                           { row.folder, row.isEdit, row.error })
                    == 1);
            // The highest id is that of the row just inserted, as nothing else writes to the
            // table. The ids are collected in the order of rows, so that one index serves both
            // lists in the check below.
            ids << db->selectValue(QStringLiteral("SELECT MAX(id) FROM items")).toInt();
        }
        db->setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("30"));
        db = restart(env, db);
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(db->selectValue(QStringLiteral("SELECT is_edit FROM items WHERE id = %1").arg(ids.at(i))),
                     QString::number(rows[i].expected));
        QVERIFY(db->notices.isEmpty());
    }

    // The hold texts of an earlier database fit after the upgrade: a text
    // of 600 characters is stored whole, on both engines.
    void longHoldTextsFitAfterTheUpgrade_data() { DbTestEngine::addRows(); }
    // Starts from version 32 with the column as narrow as it used to be, then stores a long text
    // through AdHold after the upgrade.
    void longHoldTextsFitAfterTheUpgrade()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Only MySQL enforces the length of a VARCHAR. SQLite ignores it, so there is nothing to
        // narrow there.
        if (db->isMySql)
            QVERIFY(db->execSql(QStringLiteral("ALTER TABLE `items` MODIFY COLUMN `lasterror` VARCHAR(255) NULL DEFAULT NULL")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (title, folder, is_edit) VALUES ('a', -2, 0)")));
        const qlonglong id = db->selectValue(QStringLiteral("SELECT MAX(id) FROM items")).toLongLong();
        db->setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("32"));
        db = restart(env, db);
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));
        // The character takes two bytes in UTF-8, so 600 of them make 1200 bytes. A limit counted
        // in bytes would show up here as well as one counted in characters.
        const QString text = QString(600, QChar(0x00fc));
        QCOMPARE(AdHold::holdRestored(db.get(), id, QString(), text), 1);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT lasterror FROM items WHERE id = %1").arg(id)), text);
        QVERIFY(db->notices.isEmpty());
    }

    // Keys stored expanded follow no change of the row or the shortcuts:
    // after the upgrade every title with a placeholder has the one key the
    // duplicate guard reads for all of them; other keys stay.
    void placeholderTitlesAreKeyedAlike_data() { DbTestEngine::addRows(); }
    // Both ads carry the same stored key, and only their titles differ. The step therefore has to
    // decide by the placeholder in the title, since the key gives no hint.
    void placeholderTitlesAreKeyedAlike()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const auto ad = [&](const char *title, const char *key) {
            return db->insertRecord({ { "title", title }, { "titlekey", key }, { "folder", -9 } }, QStringLiteral("items"));
        };
        // The key is what the title gave once $farbe$ had been replaced by blau.
        const int expanded = ad("Kommode $farbe$", "kommode blau");
        const int plain = ad("Kommode blau", "kommode blau");
        db->setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("35"));
        db = restart(env, db);
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));
        const auto key = [&](int id) {
            return db->selectValue(QStringLiteral("SELECT titlekey FROM items WHERE id = ") + QString::number(id));
        };
        QCOMPARE(key(expanded), TitleKey::placeholderKey());
        QCOMPARE(key(plain), QStringLiteral("kommode blau"));
    }

    // The stock's ends and relistings the activity list of the day names
    // become the facts beside each platform's state; a later end by the
    // seller and another marketplace's entry do not.
    void stockEndsComeFromTheDaysEntries_data() { DbTestEngine::addRows(); }
    // Sets up one ad for each case, with an end date and a matching or misleading history entry,
    // and upgrades from version 34.
    void stockEndsComeFromTheDaysEntries()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int ebay = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", "e" } }, QStringLiteral("accounts"));
        const int shpock = db->insertRecord({ { "platform", "shpock" }, { "username", "s" } }, QStringLiteral("accounts"));
        // Ads differ only in state and end date. They all belong to the eBay Kleinanzeigen
        // account, so an entry must name that marketplace to count for the ad's own state.
        const auto ad = [&](const QString &state, const QString &end) {
            return db->insertRecord({ { "title", "Sofa" }, { "folder", -8 }, { "account", ebay }, { "ebay_active", 1 },
                                      { "itemid", "" }, { "state", state }, { "enddate", end } },
                                    QStringLiteral("items"));
        };
        // In itemshistory the column platform holds the id of the ad as text, and the marketplace
        // appears only in textinfo. The check inside the lambda returns from the lambda alone, so
        // the test runs on after a failed insert.
        const auto entry = [&](int item, const char *kind, const QString &text, const QString &at) {
            QVERIFY(db->insertRecord({ { "price", 0 }, { "pricetype", 0 }, { "indate", at }, { "textinfo", text },
                                       { "title", "Sofa" }, { "platform", QString::number(item) }, { "infotype", kind },
                                       { "itemid", "" } },
                                     QStringLiteral("itemshistory"))
                    > 0);
        };
        const QString morning = QStringLiteral("2026-05-02 08:00:00");
        // The ad ended at 08:00, the time of its entry, so the end counts as one by the stock. The
        // next ad has the same entry but ended at 09:00, so a later end has replaced it and no
        // fact is set.
        const int byStock = ad(QStringLiteral("DELETED"), morning);
        entry(byStock, "end", QStringLiteral("Die Anzeige wurde auf eBay Kleinanzeigen beendet"), morning);
        const int bySellerLater = ad(QStringLiteral("DELETED"), QStringLiteral("2026-05-02 09:00:00"));
        entry(bySellerLater, "end", QStringLiteral("Die Anzeige wurde auf eBay Kleinanzeigen beendet"), morning);
        // State and time agree here, but the entry speaks of markt.de, so it must not be applied
        // to the ad's eBay Kleinanzeigen state.
        const int otherMarketplace = ad(QStringLiteral("DELETED"), morning);
        entry(otherMarketplace, "end", QStringLiteral("Die Anzeige wurde auf markt.de beendet"), morning);
        const int relisting = ad(QString(), morning);
        entry(relisting, "resume", QStringLiteral("Die Anzeige wird auf eBay Kleinanzeigen neu eingestellt"), morning);
        // This ad is active on its own marketplace and has ended only on shpock, whose state lives
        // in ip_items_platforms. The fact must therefore land in ip_stockend of that row.
        const int withRow = ad(QStringLiteral("ACTIVE"), QString());
        QVERIFY(db->insertRecord({ { "ip_parentid", withRow }, { "ip_platformtype", "shpock" }, { "ip_account", shpock },
                                   { "ip_active", 1 }, { "ip_itemid", "" }, { "ip_state", "DELETED" }, { "ip_enddate", morning } },
                                 QStringLiteral("ip_items_platforms"))
                > 0);
        entry(withRow, "end", QStringLiteral("Die Anzeige wurde auf shpock beendet"), morning);
        db->setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("34"));
        db = restart(env, db);
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));
        const auto fact = [&](int item) {
            return db->selectValue(QStringLiteral("SELECT stockend FROM items WHERE id = %1").arg(item));
        };
        QCOMPARE(fact(byStock), QStringLiteral("stock"));
        QCOMPARE(fact(bySellerLater), QString());
        QCOMPARE(fact(otherMarketplace), QString());
        QCOMPARE(fact(relisting), QStringLiteral("relisting"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT ip_stockend FROM ip_items_platforms WHERE ip_parentid = %1").arg(withRow)),
                 QStringLiteral("stock"));
        QVERIFY(db->notices.isEmpty());
    }

    // A step that fails stops the run; the version stays at the last step
    // done, and the next start resumes there.
    void interruptedUpgradeResumes_data() { DbTestEngine::addRows(); }
    // Starts at version 1 with step 24 blocked, looks at the half-upgraded state, then restarts
    // with the key back in place.
    void interruptedUpgradeResumes()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (accountname, platform, password, currency) VALUES "
                                           "('q', 'Quoka', 'geheim', 'eur')")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (title, folder, sale_price) VALUES ('verkauft', -8, 5)")));
        // The columns are all there already, so only the versioned steps and the fixes of a start
        // have work to do.
        db->setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("1"));

        // Without the key for account credentials step 24 cannot run.
        const QString keyName = CredentialCipher::secretName(CredentialCipher::Kind::Accounts);
        // The key is held in an instance shared by the whole test program, so it is remembered
        // here and put back directly after the restart, ahead of the first check. A failing check
        // leaves the function at once and would otherwise leave the later tests without a key.
        const QString key = ServiceEndpoints::instance().secret(keyName);
        ServiceEndpoints::instance().setSecret(keyName, QString());
        db = restart(env, db);
        ServiceEndpoints::instance().setSecret(keyName, key);
        // The item already in folder -6 shows that steps before the stop took effect and were
        // kept. The password is still plain, and the currency still has its old value, as its
        // change comes only after the failed step.
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QStringLiteral("22"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM items")), QStringLiteral("-6"));
        QCOMPARE(accountValue(*db, QStringLiteral("password"), QStringLiteral("q")), QStringLiteral("geheim"));
        QCOMPARE(accountValue(*db, QStringLiteral("currency"), QStringLiteral("q")), QStringLiteral("eur"));
        QCOMPARE(db->notices.size(), 1);

        // With the key restored the run goes on from 22, and both the password and the currency
        // now change.
        db = restart(env, db);
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));
        QCOMPARE(decipher(accountValue(*db, QStringLiteral("password"), QStringLiteral("q"))), QStringLiteral("geheim"));
        QCOMPARE(accountValue(*db, QStringLiteral("currency"), QStringLiteral("q")), QStringLiteral("p"));
        QVERIFY(db->notices.isEmpty());
    }

    // Step 24 run again (a restart after a crash, two workstations starting
    // together) and the token fix of every start never encipher twice.
    void credentialsEncipheredOnce_data() { DbTestEngine::addRows(); }
    // Stores 23 before each of two restarts, so step 24 meets plain text the first time and its
    // own result the second time. One deciphering must give the seeded text after both runs.
    void credentialsEncipheredOnce()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // The values for b contain characters that are common in encoded text, such as + / = and
        // dots, and must not be mistaken for text already enciphered. The doubled quote is SQL for
        // a single one, which is why the password is expected with one quote.
        QVERIFY(db->execSql(QStringLiteral(
            "INSERT INTO accounts (accountname, password, token) VALUES ('a', 'eins', 'tok-1'), "
            "('b', 'Zwei Wörter ''+/=', 'eyJhbGciOi.J9.x'), ('c', '', '')")));
        for (int run = 0; run < 2; ++run) {
            db->setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("23"));
            db = restart(env, db);
            QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));
            QCOMPARE(decipher(accountValue(*db, QStringLiteral("password"), QStringLiteral("a"))), QStringLiteral("eins"));
            QCOMPARE(decipher(accountValue(*db, QStringLiteral("password"), QStringLiteral("b"))),
                     QStringLiteral("Zwei Wörter '+/="));
            QCOMPARE(decipher(accountValue(*db, QStringLiteral("token"), QStringLiteral("a"))), QStringLiteral("tok-1"));
            QCOMPARE(decipher(accountValue(*db, QStringLiteral("token"), QStringLiteral("b"))),
                     QStringLiteral("eyJhbGciOi.J9.x"));
            // An empty password must stay empty in both runs.
            QVERIFY(accountValue(*db, QStringLiteral("password"), QStringLiteral("c")).isEmpty());
        }
    }
};

// Supplies a main function with an application object but no GUI, so the tests also run without a
// display. The moc file is included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
