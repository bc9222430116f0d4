/*
 * Checks how search agents get their numbers, both when an old database is upgraded and when a new
 * agent is inserted. Agent, items and trash are tied together by the folder alone, n - 999, so a
 * changed number has to move the agent's results in items and items_trash with it. The tests fill
 * these tables by hand, let a start or insertAgent do the work and read the folders back as text.
 */
#include "DbTestEngine.h"

#include "db/DbUpgrade.h"
#include "db/Dbfunc.h"
#include "db/SearchAgentIds.h"

#include <QTest>

// Search agents keep numbers below 949, so that the folder of agent n,
// n - 999, never falls on a special or user folder.
class TestSearchAgentIds : public QObject
{
    Q_OBJECT

    static std::unique_ptr<Dbfunc> restart(DbTestEngine &env, std::unique_ptr<Dbfunc> &db)
    {
        // The handle goes first, then the connections, so that openMain really starts anew. The
        // caller's pointer is empty after this and has to be assigned the returned one.
        db.reset();
        Dbfunc::removeAllConnections();
        return env.openMain();
    }

    static QString folderOf(Dbfunc &db, const QString &itemId)
    {
        return db.selectValue(QStringLiteral("SELECT folder FROM items WHERE itemid = '%1'").arg(itemId));
    }

private slots:
    void oldAgentsAreRenumbered_data() { DbTestEngine::addRows(); }
    void oldAgentsAreRenumbered()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Agents 949, 990 and 1005 own folders -50, -9 and 6, where the seller's rows lie too. A
        // result is known by its S_ prefix together with folderold -5: S_c has only the prefix and
        // stays.
        const QStringList sql = {
            "INSERT INTO searchquery (id, title, lastexecute) VALUES (1, 'eins', '2001-01-01 00:00:00'), "
            "(949, 'spam', '2001-01-01 00:00:00'), (990, 'aktiv', '2001-01-01 00:00:00'), (1005, 'ordner', '2001-01-01 00:00:00')",
            // Agent 2's folder still holds a result: its number is not free.
            "INSERT INTO items (itemid, folder, folderold, title) VALUES ('S_rest', -997, -5, 'Rest')",
            "INSERT INTO items (itemid, folder, folderold, title) VALUES ('S_a', -50, -5, 'Treffer Spam'), "
            "('X1', -50, -9, 'eigene Anzeige'), ('S_b', -9, -5, 'Treffer aktiv'), ('AD1', -9, 0, 'Live-Anzeige'), "
            "('S_c', -9, -9, 'S ohne Suchagent'), ('S_d', 6, -5, 'Treffer Ordner'), ('U1', 6, 0, 'Ordner-Anzeige')",
            "INSERT INTO items_trash (itemid, folder) VALUES ('S_t', -50), ('S_old', -996), ('X9', -50)",
            "INSERT INTO conversationsx (account, adid, folder) VALUES (1, 'X1', -50)",
        };
        for (const QString &s : sql)
            QVERIFY2(db->execSql(s), qPrintable(db->lastError + " " + s));
        // An older version number makes the next start run the upgrade steps on these rows.
        db->setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("26"));
        db = restart(env, db);
        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));

        QStringList ids;
        for (const auto &row : db->selectRows(QStringLiteral("SELECT id, title FROM searchquery ORDER BY id")))
            ids << row.value("id").toString() + "=" + row.value("title").toString();
        // 1 is taken and 2 is blocked by S_rest in folder -997, so the three agents get 3, 4 and 5
        // in their old order.
        QCOMPARE(ids, (QStringList{ "1=eins", "3=spam", "4=aktiv", "5=ordner" }));
        // The results follow their agent: 3 - 999 = -996, and likewise -995 and -994 below.
        QCOMPARE(folderOf(*db, "S_a"), QStringLiteral("-996"));
        QCOMPARE(folderOf(*db, "S_b"), QStringLiteral("-995"));
        QCOMPARE(folderOf(*db, "S_d"), QStringLiteral("-994"));
        // The seller's own rows stay where they were.
        QCOMPARE(folderOf(*db, "X1"), QStringLiteral("-50"));
        QCOMPARE(folderOf(*db, "AD1"), QStringLiteral("-9"));
        QCOMPARE(folderOf(*db, "S_c"), QStringLiteral("-9"));
        QCOMPARE(folderOf(*db, "U1"), QStringLiteral("6"));
        QCOMPARE(folderOf(*db, "S_rest"), QStringLiteral("-997"));
        QCOMPARE(db->selectValue("SELECT folder FROM conversationsx"), QStringLiteral("-50"));
        // S_t moves with agent 3, while X9 has no S_ prefix and remains in -50.
        QCOMPARE(db->selectValue("SELECT folder FROM items_trash WHERE itemid = 'S_t'"), QStringLiteral("-996"));
        QCOMPARE(db->selectValue("SELECT folder FROM items_trash WHERE itemid = 'X9'"), QStringLiteral("-50"));
        // S_old already lay in -996, left by a former agent 3. It is removed so that the new agent
        // 3 does not inherit it.
        QCOMPARE(db->countRows("SELECT id FROM items_trash WHERE itemid = 'S_old'"), 0);
        // The highest number allowed, 948, gives folder -51, just below the special folder -50.
        QCOMPARE(db->countRows("SELECT id FROM searchquery WHERE id > 948"), 0);

        // A second start changes nothing.
        db = restart(env, db);
        QCOMPARE(folderOf(*db, "S_a"), QStringLiteral("-996"));
    }

    void newAgentsTakeTheLowestFreeNumber_data() { DbTestEngine::addRows(); }
    void newAgentsTakeTheLowestFreeNumber()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // 1 and 3 are in use, and the item in -997 blocks 2, so 4 is the lowest free number. Its
        // folder is 4 - 999 = -995, where the trash row does not block it.
        QVERIFY(db->execSql("INSERT INTO searchquery (id, title) VALUES (1, 'a'), (3, 'c')"));
        QVERIFY(db->execSql("INSERT INTO items (itemid, folder, folderold) VALUES ('S_x', -997, -5)"));
        QVERIFY(db->execSql("INSERT INTO items_trash (itemid, folder) VALUES ('S_alt', -995)"));
        QString error;
        const QVariantMap row{ { "title", "neu" }, { "lastexecute", "2001-01-01 00:00:00" }, { "ownurl", "https://x/" } };
        QCOMPARE(SearchAgentIds::insertAgent(*db, row, &error), 4);
        QVERIFY(error.isEmpty());
        // The trash a former agent 4 left is gone with the new agent.
        QCOMPARE(db->countRows("SELECT id FROM items_trash WHERE folder = -995"), 0);
        QCOMPARE(db->selectValue("SELECT title FROM searchquery WHERE id = 4"), QStringLiteral("neu"));

        QStringList values;
        // Fills the numbers from 5 to the limit in one statement. With 1, 3, 4 and the 2 added by
        // hand below, no number is left.
        for (int id = 5; id <= SearchAgentIds::kMaxId; ++id)
            values << QStringLiteral("(%1, 'x')").arg(id);
        QVERIFY(db->execSql("INSERT INTO searchquery (id, title) VALUES " + values.join(',')));
        QVERIFY(db->execSql("INSERT INTO searchquery (id, title) VALUES (2, 'b')"));
        // A full range gives 0 and an error text that names the limit, and the row count below
        // shows that nothing was inserted.
        QCOMPARE(SearchAgentIds::insertAgent(*db, row, &error), 0);
        QVERIFY(error.contains(QStringLiteral("948")));
        QCOMPARE(db->countRows("SELECT id FROM searchquery"), SearchAgentIds::kMaxId);
    }

    void trashLookupHasItsIndex_data() { DbTestEngine::addRows(); }
    void trashLookupHasItsIndex()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // SHOW INDEX lists one row per indexed column, so the check asks for more than 0 rather
        // than exactly 1.
        const int found = db->isMySql
            ? db->countRows("SHOW INDEX FROM items_trash WHERE Key_name = 'items_trash_itemidx'")
            : db->countRows("SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'items_trash_itemidx'");
        QVERIFY(found > 0);
    }
};

QTEST_MAIN(TestSearchAgentIds)
#include "tst_searchagentids.moc"
