/*
 * Runs Dbfunc's upkeep work against a database and checks the result by reading the tables back
 * with plain SQL. The database tests take their data rows from DbTestEngine::addRows, so the same
 * body serves each engine offered there, and they start by opening the main connection from env.
 * The file size and date tests call static functions and need no database. Two kinds of state
 * outlive a single call: the message sink, which the clean-up test sets and removes, and the fixed
 * Clock, which is reset after every test.
 */
#include "DbTestEngine.h"

#include "common/Clock.h"
#include "common/NewsItem.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"

#include <QTest>

// Qt Test treats private slots as tests, apart from special names such as cleanup and the _data
// functions that supply rows. The helpers therefore stand under plain private, where they are not
// run as tests.
class TestMaintenance : public QObject
{
    Q_OBJECT

private:
    // Returns the new row's id, with 0 meaning failure, so callers can put the call straight into
    // QVERIFY. The database's own error is printed here because QVERIFY would show only the failed
    // expression.
    static int insert(Dbfunc &db, const QString &table, const QVariantMap &record)
    {
        const int id = db.insertRecord(record, table);
        if (id == 0)
            qWarning() << "insert into" << table << "failed:" << db.lastError;
        return id;
    }
    // The result is the number of rows the statement yields, not a value read from them, so
    // callers select a column rather than COUNT(*).
    static int count(Dbfunc &db, const QString &statement) { return db.countRows(statement); }

private slots:
    // Qt Test calls this after each data row, also when a check failed, so a time fixed by one
    // test cannot reach the next.
    void cleanup() { Clock::reset(); }

    void cleanUpDatabase_data() { DbTestEngine::addRows(); }
    void cleanUpDatabase()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));
        QStringList shown;
        Dbfunc::setMessageSink([&](int, const QString &text) { shown << text; });

        QVERIFY(insert(*db, QStringLiteral("folders"), { { QStringLiteral("externalid"), QStringLiteral("cat-1") } }));
        // Of these four links one may stay. The two "gone" links have no folder, and "Cat-1"
        // differs from the folder's "cat-1" in case only, so the match has to be case-sensitive on
        // every engine, whatever the column's collation says.
        for (const QString &folder : { QStringLiteral("cat-1"), QStringLiteral("gone"), QStringLiteral("gone"), QStringLiteral("Cat-1") })
            QVERIFY(db->execSql(QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES ('1', '%1')").arg(folder)));
        // The account and the first conversation spell the same address with different upper and
        // lower case. The conversation's account 999 does not exist, so the clean-up has to find
        // the owner by address, ignoring case, and store this account's id instead.
        const int account = insert(*db, QStringLiteral("accounts"), { { QStringLiteral("username"), QStringLiteral("Seller@Example.org") } });
        QVERIFY(account);
        const int orphan = insert(*db, QStringLiteral("conversationsx"),
                                  { { QStringLiteral("account"), 999 }, { QStringLiteral("email"), QStringLiteral("seller@example.ORG") } });
        // No account has this address, so the conversation must keep its 998 instead of being
        // given to some other account.
        const int stranger = insert(*db, QStringLiteral("conversationsx"),
                                    { { QStringLiteral("account"), 998 }, { QStringLiteral("email"), QStringLiteral("x@y.z") } });
        QVERIFY(orphan && stranger);

        db->cleanUpDatabase();
        QCOMPARE(count(*db, QStringLiteral("SELECT item_id FROM itemstofolders")), 1);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT account FROM conversationsx WHERE id=%1").arg(orphan)), QString::number(account));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT account FROM conversationsx WHERE id=%1").arg(stranger)), QStringLiteral("998"));
        QCOMPARE(shown.size(), 1);
        // The closing message depends on the engine. Outside MySQL it ends with the previous size,
        // which varies, so only its beginning is compared.
        if (env.isMySql())
            QCOMPARE(shown.first(), QStringLiteral("Der Vorgang wurde erfolgreich abgeschlossen"));
        else
            QVERIFY2(shown.first().startsWith(QStringLiteral("Die Datenbank wurde erfolgreich aufgeräumt, vorherige Größe: ")),
                     qPrintable(shown.first()));

        // A failed read aborts: the links stay.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES ('2', 'gone')")));
        // Without this table the folder ids cannot be read. If that failure passed for an empty
        // list, every link would look orphaned and be deleted. The one link left from before plus
        // the new one must still make 2.
        QVERIFY(db->execSql(QStringLiteral("DROP TABLE folders")));
        shown.clear();
        db->cleanUpDatabase();
        QCOMPARE(count(*db, QStringLiteral("SELECT item_id FROM itemstofolders")), 2);
        QCOMPARE(shown, QStringList{ QStringLiteral("Die Datenbank konnte nicht aufgeräumt werden") });
        // The sink holds a reference to the local list shown, so it has to be replaced before that
        // list goes out of scope.
        Dbfunc::setMessageSink({});
    }

    void fileSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << qint64(500) << QStringLiteral("500.0 Bytes");
        // Units are steps of 1024 and the division drops the remainder: 1536 / 1024 is 1.5 but is
        // shown as 1.0, just as 5347737 bytes, about 5.1 MB, give 5.0 MB.
        QTest::newRow("kB") << qint64(1536) << QStringLiteral("1.0 kB");
        QTest::newRow("MB") << qint64(5347737) << QStringLiteral("5.0 MB");
        // 3 << 40 is 3 * 1024 GB, and as GB is the largest unit the number grows to 3072. The
        // shift needs qint64, since it is wider than an int.
        QTest::newRow("stops at GB") << (qint64(3) << 40) << QStringLiteral("3072.0 GB");
    }
    void fileSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(Dbfunc::formatFileSize(bytes), text);
    }

    void copyRowWithPlatformRows_data() { DbTestEngine::addRows(); }
    void copyRowWithPlatformRows()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // The quote and the backslash test the copying of text: MySQL by default reads a backslash
        // in a literal as an escape, SQLite does not.
        const int item = insert(*db, QStringLiteral("items"), { { QStringLiteral("title"), QStringLiteral("Sofa's \\ Bezug") } });
        QVERIFY(item);
        for (int i = 0; i < 2; ++i)
            QVERIFY(insert(*db, QStringLiteral("ip_items_platforms"),
                           { { QStringLiteral("ip_parentid"), item }, { QStringLiteral("ip_platformtype"), i + 1 } }));

        const int copy = db->copyRow(QStringLiteral("items"), QStringLiteral("id"), QString::number(item));
        QVERIFY2(copy > item, qPrintable(db->lastError));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT title FROM items WHERE id=%1").arg(copy)), QStringLiteral("Sofa's \\ Bezug"));
        // Both ids must have two platform rows: the copy gets its own, and those of the original
        // are neither moved nor lost.
        QCOMPARE(count(*db, QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid=%1").arg(item)), 2);
        QCOMPARE(count(*db, QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid=%1").arg(copy)), 2);

        // An override column takes the given value.
        const int other = db->copyRow(QStringLiteral("items"), QStringLiteral("id"), QString::number(item),
                                      QStringLiteral("title"), QStringLiteral("O'Neil"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT title FROM items WHERE id=%1").arg(other)), QStringLiteral("O'Neil"));
        // Pasted into the statement as it is, this key would make the condition true for every
        // row. Taken as a plain value it matches no id, and copyRow returns 0.
        QCOMPARE(db->copyRow(QStringLiteral("items"), QStringLiteral("id"), QStringLiteral("x' OR '1'='1")), 0);
    }

    void deleteFolderTree_data() { DbTestEngine::addRows(); }
    void deleteFolderTree()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Links in itemstofolders name a folder by its externalid, not by its numeric id, so the
        // tree's top folder gets one for the link added below.
        const int top = insert(*db, QStringLiteral("folders"), { { QStringLiteral("folderparentid"), 0 }, { QStringLiteral("externalid"), QStringLiteral("ext-top") } });
        const int sub = insert(*db, QStringLiteral("folders"), { { QStringLiteral("folderparentid"), top } });
        const int keep = insert(*db, QStringLiteral("folders"), { { QStringLiteral("folderparentid"), 0 } });
        QVERIFY(top && sub && keep);
        for (int folder : { top, sub, keep })
            QVERIFY(insert(*db, QStringLiteral("items"), { { QStringLiteral("folder"), folder } }));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO itemstofolders (item_id, folder_id) VALUES ('1', 'ext-top')")));

        QVERIFY(db->deleteFolderTree(QString::number(top)));
        // Of three folders with one item each, top and its subfolder sub go together with their
        // items. Only keep and its item remain, and the link to ext-top is gone too.
        QCOMPARE(count(*db, QStringLiteral("SELECT id FROM folders")), 1);
        QCOMPARE(count(*db, QStringLiteral("SELECT id FROM items")), 1);
        QCOMPARE(count(*db, QStringLiteral("SELECT item_id FROM itemstofolders")), 0);

        // A parent cycle in damaged data ends instead of recursing forever.
        const int a = insert(*db, QStringLiteral("folders"), { { QStringLiteral("folderparentid"), 0 } });
        const int b = insert(*db, QStringLiteral("folders"), { { QStringLiteral("folderparentid"), a } });
        // The second id is known only after its insert, so the cycle a -> b -> a has to be closed
        // with an update.
        QVERIFY(db->execSql(QStringLiteral("UPDATE folders SET folderparentid=%1 WHERE id=%2").arg(b).arg(a)));
        QVERIFY(db->deleteFolderTree(QString::number(a)));
        QCOMPARE(count(*db, QStringLiteral("SELECT id FROM folders")), 1);

        // An ad a publishing run holds keeps the whole tree, and the reason is told.
        const int parent = insert(*db, QStringLiteral("folders"), { { QStringLiteral("folderparentid"), 0 } });
        const int child = insert(*db, QStringLiteral("folders"), { { QStringLiteral("folderparentid"), parent } });
        // This item is not held itself and lies in the parent, while the held one lies a level
        // below. It must survive as well, so a refusal may not leave a partly deleted tree.
        const int free = insert(*db, QStringLiteral("items"), { { QStringLiteral("folder"), parent } });
        insert(*db, QStringLiteral("items"), { { QStringLiteral("folder"), child }, { QStringLiteral("is_edit"), AdHold::kBeingChecked } });
        QVERIFY(!db->deleteFolderTree(QString::number(parent)));
        QVERIFY(!db->lastError.isEmpty());
        // The three are keep, parent and child.
        QCOMPARE(count(*db, QStringLiteral("SELECT id FROM folders")), 3);
        QCOMPARE(count(*db, QStringLiteral("SELECT id FROM items WHERE id = %1").arg(free)), 1);
    }

    void workActionsAndBlacklist_data() { DbTestEngine::addRows(); }
    void workActionsAndBlacklist()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        db->logWorkAction(QStringLiteral("3"), QStringLiteral("ad'1"), QStringLiteral("pause"), QStringLiteral("2024-01-02 03:04:05"));
        const DbRows rows = db->selectRows(QStringLiteral("SELECT account, indate, itemid, theaction FROM items_work"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(QStringLiteral("account")).toInt(), 3);
        QCOMPARE(rows.first().value(QStringLiteral("itemid")).toString(), QStringLiteral("ad'1"));
        QCOMPARE(rows.first().value(QStringLiteral("theaction")).toString(), QStringLiteral("pause"));

        QVERIFY(!db->isBlacklisted(QStringLiteral("u'1"), QStringLiteral("Quoka")));
        db->addBlacklistEntry(QStringLiteral("u'1"), QStringLiteral("Quoka"), QStringLiteral("Ute"));
        // Adding the same entry again must not create a second row.
        db->addBlacklistEntry(QStringLiteral("u'1"), QStringLiteral("Quoka"), QStringLiteral("Ute"));
        QCOMPARE(count(*db, QStringLiteral("SELECT id FROM blacklist_conversation")), 1);
        QVERIFY(db->isBlacklisted(QStringLiteral("u'1"), QStringLiteral("Quoka")));
        // An entry counts for its platform only: the same user id stays unblocked elsewhere.
        QVERIFY(!db->isBlacklisted(QStringLiteral("u'1"), QStringLiteral("markt.de")));
    }

    void loadItemHistory_data() { DbTestEngine::addRows(); }
    void loadItemHistory()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // The older date goes in first, so the descending order asked for below cannot come from
        // insertion order.
        for (const QString &date : { QStringLiteral("2024-01-02 10:00:00"), QStringLiteral("2024-03-01 09:00:00") }) {
            QVERIFY(insert(*db, QStringLiteral("itemshistory"),
                           { { QStringLiteral("indate"), date }, { QStringLiteral("title"), QStringLiteral("T ") + date },
                             { QStringLiteral("price"), 12 }, { QStringLiteral("pricetype"), 1 },
                             { QStringLiteral("infotype"), QStringLiteral("info") }, { QStringLiteral("currency"), QStringLiteral("€") } }));
        }
        const QList<NewsItem> items = db->loadItemHistory(QStringLiteral("ORDER BY datetime(indate) DESC LIMIT 100"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.first().indate, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QCOMPARE(items.first().price, 12);
        QCOMPARE(items.first().currency, QStringLiteral("€"));
        // The argument may also be a bare condition, not just an ORDER BY clause as above.
        QCOMPARE(db->loadItemHistory(QStringLiteral("id=%1").arg(items.last().id)).size(), 1);
        // The last argument asks for the MySQL form directly, so the rewriting is checked on every
        // engine's run. MySQL has no datetime() function like SQLite's.
        QCOMPARE(Dbfunc::rewriteDatetime(QStringLiteral("ORDER BY datetime(indate) DESC"), {}, true),
                 QStringLiteral("ORDER BY STR_TO_DATE(indate, '%Y-%m-%d %H:%i:%s') DESC"));
    }

    void fixDateTime_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("2023-05-01 10:00:00") << QStringLiteral("2023-05-01 10:00:00");
        // The zone offset is cut off, not applied: 10:00 at +0200 stays 10:00.
        QTest::newRow("iso with zone") << QStringLiteral("2023-05-01T10:00:00.000+0200") << QStringLiteral("2023-05-01 10:00:00");
        // Without milliseconds the text is not recognised, and the result is the current time,
        // which the test fixes at 2024-06-01 12:00:00.
        QTest::newRow("no milliseconds") << QStringLiteral("2023-05-01T10:00:00+0200") << QStringLiteral("2024-06-01 12:00:00");
    }
    void fixDateTime()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        Clock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        QCOMPARE(Dbfunc::fixDateTime(input), expected);
    }

    void calcEbayEndTime()
    {
        const QDateTime now(QDate(2024, 6, 1), QTime(12, 0));
        Clock::setFixed(now);
        const QString start = now.addDays(-130).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A start 130 days ago gives an end 50 days ahead, which is 180 days after the start.
        QCOMPARE(Dbfunc::calcEbayEndTime(start), now.addDays(50).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // Text that is no date yields the current time.
        QCOMPARE(Dbfunc::calcEbayEndTime(QStringLiteral("kaputt")), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
