/*
 * Checks the database triggers by their effects: a slot opens the main database, writes items and
 * platform rows with plain SQL and reads back the columns the triggers should have filled or
 * marked. Most slots run once for SQLite and once for MySQL, with the engine taken from their data
 * rows. The later slots test the start itself: they drop triggers or put older ones in their
 * place, give up all connections and call openMain() again, which has to restore the current set.
 * In those slots the first Dbfunc must be gone before the connections are removed.
 */
#include "DbTestEngine.h"
#include "QueryPlan.h"

#include "db/DbSchema.h"
#include "db/Dbfunc.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The triggers that keep derived item columns current, on both engines.
class TestTriggers : public QObject
{
    Q_OBJECT

private:

    // MySQL accepts INSERT … SET, SQLite does not: one helper for both.
    static int addItem(Dbfunc &db, const QVariantMap &values)
    {
        // Returns the id of the new row, which the slots use as the parent of platform rows and
        // copies.
        return db.insertRecord(values, QStringLiteral("items"));
    }

    // Reads one column of one item as text, so numbers are compared as strings unless the caller
    // converts them, and NULL comes out as an empty string.
    static QString value(Dbfunc &db, const QString &column, int id)
    {
        return db.selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(column).arg(id));
    }

private slots:
    void deletingItemRemovesPlatformRows_data() { DbTestEngine::addRows(); }
    void deletingItemRemovesPlatformRows()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int keep = addItem(*db, { { QStringLiteral("title"), QStringLiteral("a") } });
        const int gone = addItem(*db, { { QStringLiteral("title"), QStringLiteral("b") } });
        // Both items get a platform row, so the test sees a trigger that removes too little as
        // well as one that removes the rows of other items.
        for (int id : { keep, gone })
            QVERIFY(db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype) "
                                               "VALUES (%1, 'shpock')").arg(id)));
        QVERIFY(db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(gone)));
        QCOMPARE(db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = %1").arg(gone)), 0);
        QCOMPARE(db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = %1").arg(keep)), 1);
    }

    void platformRowChangesMarkItem_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("before");   // assignments of the inserted row
        QTest::addColumn<QString>("change");   // assignments of the update
        QTest::addColumn<int>("doUpdate");
        // The NULL cases matter because <> yields NULL and not true when one side is NULL, so a
        // trigger built on it would miss them. In a case expecting 1, change has to begin with the
        // marking column: the test looks up its first word, such as ip_catid, in
        // platformColumnsMarkingTheAd().
        const struct { const char *name; const char *before; const char *change; int expected; } cases[] = {
            { "catattr-null-to-text", "ip_catattr = NULL", "ip_catattr = 'Farbe=rot'", 1 },
            { "catattr-text-to-null", "ip_catattr = 'Farbe=rot'", "ip_catattr = NULL", 1 },
            { "catid-changed", "ip_catid = '161'", "ip_catid = '162'", 1 },
            { "active-changed", "ip_active = 1", "ip_active = 0", 1 },
            { "other-column", "ip_catattr = 'Farbe=rot'", "ip_title = 'neu', ip_catattr = 'Farbe=rot'", 0 },
            { "null-stays-null", "ip_catattr = NULL", "ip_catattr = NULL, ip_viewcount = 4", 0 },
        };
        // Two engines times six cases give twelve rows, named like sqlite-catid-changed.
        for (const char *engine : { "sqlite", "mysql" }) {
            for (const auto &c : cases)
                QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(engine), QLatin1String(c.name))))
                    << QString::fromLatin1(engine) << QString::fromLatin1(c.before) << QString::fromLatin1(c.change)
                    << c.expected;
        }
    }
    void platformRowChangesMarkItem()
    {
        QFETCH(QString, before);
        QFETCH(QString, change);
        QFETCH(int, doUpdate);
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int item = addItem(*db, { { QStringLiteral("folder"), -9 } });
        // Inactive without account: the insert trigger leaves the item alone.
        const int row = db->execInsert(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, "
                                                      "ip_account, ip_active) VALUES (%1, 'shpock', 0, 1)").arg(item));
        QVERIFY(row > 0);
        // Setting up the starting values is an update too and may mark the item by itself.
        // do_update is therefore cleared after it, so that the value read at the end comes from
        // the second update alone.
        QVERIFY(db->execSql(QStringLiteral("UPDATE ip_items_platforms SET %1 WHERE ip_id = %2").arg(before).arg(row)));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET do_update = 0 WHERE id = %1").arg(item)));
        QVERIFY(db->execSql(QStringLiteral("UPDATE ip_items_platforms SET %1 WHERE ip_id = %2").arg(change).arg(row)));
        QCOMPARE(value(*db, QStringLiteral("do_update"), item).toInt(), doUpdate);
        // The bulk writes recount the ads of a platform write by the same
        // columns.
        if (doUpdate == 1)
            QVERIFY(DbSchema::platformColumnsMarkingTheAd().contains(change.section(QLatin1Char(' '), 0, 0)));
    }

    void insertedPlatformRowMarksItem_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("account");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("doUpdate");
        // The item is marked only if the new row is active and has an account: account 3 with
        // active 1 gives 1, while a 0 in either of them leaves the item at 0.
        for (const char *engine : { "sqlite", "mysql" }) {
            const QString e = QString::fromLatin1(engine);
            QTest::newRow(qPrintable(e + QStringLiteral("-active-account"))) << e << 3 << 1 << 1;
            QTest::newRow(qPrintable(e + QStringLiteral("-no-account"))) << e << 0 << 1 << 0;
            QTest::newRow(qPrintable(e + QStringLiteral("-inactive"))) << e << 3 << 0 << 0;
        }
    }
    void insertedPlatformRowMarksItem()
    {
        QFETCH(int, account);
        QFETCH(int, active);
        QFETCH(int, doUpdate);
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int item = addItem(*db, { { QStringLiteral("folder"), 4 } });
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, ip_account, "
                                           "ip_active) VALUES (%1, 'shpock', %2, %3)").arg(item).arg(account).arg(active)));
        QCOMPARE(value(*db, QStringLiteral("do_update"), item).toInt(), doUpdate);
    }

    void activeItemTotalsFollowEveryUpdate_data() { DbTestEngine::addRows(); }
    void activeItemTotalsFollowEveryUpdate()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int item = addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("watchcount"), 1 },
                                        { QStringLiteral("quokawatchcount"), 2 }, { QStringLiteral("viewcount"), 5 },
                                        { QStringLiteral("marktdeviewcount"), 6 }, { QStringLiteral("quokaviewcount"), 7 },
                                        { QStringLiteral("kalaydoviewcount"), 8 } });
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, ip_watchcount, "
                                           "ip_viewcount) VALUES (%1, 'shpock', 3, 10)").arg(item)));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, ip_watchcount, "
                                           "ip_viewcount) VALUES (%1, 'willhaben.at', 4, 20)").arg(item)));
        // The title has nothing to do with the counts; any update of the item has to bring the
        // totals up to date.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'neu' WHERE id = %1").arg(item)));
        // The totals add the item's own columns and those of its platform rows: 1 + 2 + 3 + 4 = 10
        // watchers and 5 + 6 + 7 + 8 + 10 + 20 = 56 views.
        QCOMPARE(value(*db, QStringLiteral("totalwatchcount"), item), QStringLiteral("10"));
        QCOMPARE(value(*db, QStringLiteral("totalviewcount"), item), QStringLiteral("56"));

        // Without platform rows the missing sums count as 0.
        QVERIFY(db->execSql(QStringLiteral("DELETE FROM ip_items_platforms")));
        // SUM over no rows is NULL, and NULL would swallow the whole addition. With the sums taken
        // as 0 the item's own columns remain: 1 + 2 = 3 and 6 + 6 + 7 + 8 = 27.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET viewcount = 6 WHERE id = %1").arg(item)));
        QCOMPARE(value(*db, QStringLiteral("totalwatchcount"), item), QStringLiteral("3"));
        QCOMPARE(value(*db, QStringLiteral("totalviewcount"), item), QStringLiteral("27"));
    }

    void templateCountsItsPublishedCopies_data() { DbTestEngine::addRows(); }
    void templateCountsItsPublishedCopies()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int parent = addItem(*db, { { QStringLiteral("folder"), 5 } });
        const int active = addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("parentad"), parent },
                                          { QStringLiteral("starttime"), QStringLiteral("2024-03-05 10:00:00") } });
        const int paused = addItem(*db, { { QStringLiteral("folder"), -7 }, { QStringLiteral("parentad"), parent },
                                          { QStringLiteral("starttime"), QStringLiteral("2024-02-01 08:30:00") } });
        // This copy in folder -8 has the earliest start of the three. If it were counted,
        // hasonline would be 3 and hasonlinesince would fall in 2023.
        addItem(*db, { { QStringLiteral("folder"), -8 }, { QStringLiteral("parentad"), parent },
                       { QStringLiteral("starttime"), QStringLiteral("2023-01-01 00:00:00") } });
        // The count is taken when the template itself changes.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'Vorlage' WHERE id = %1").arg(parent)));
        // Folders -9 and -7 count, -8 does not, so two copies are left and the older of their
        // start times is the one from February. The engines differ in form: MySQL gives the date
        // alone, SQLite date and time.
        QCOMPARE(value(*db, QStringLiteral("hasonline"), parent), QStringLiteral("2"));
        QCOMPARE(value(*db, QStringLiteral("hasonlinesince"), parent),
                 db->isMySql ? QStringLiteral("2024-02-01") : QStringLiteral("2024-02-01 08:30:00"));

        // A template in the templates folder counts the same way; ended
        // copies count for nothing.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET folder = -8 WHERE id IN (%1, %2)").arg(active).arg(paused)));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET folder = -10 WHERE id = %1").arg(parent)));
        // With no copy left the count is 0, while the earliest start has no value at all and reads
        // as empty.
        QCOMPARE(value(*db, QStringLiteral("hasonline"), parent), QStringLiteral("0"));
        QVERIFY(value(*db, QStringLiteral("hasonlinesince"), parent).isEmpty());
    }

    // A trigger lost on the way (a restore or transfer cut off before it
    // made them again) is back after the next start, on either engine.
    void missingTriggersComeBackAtStart_data() { DbTestEngine::addRows(); }
    void missingTriggersComeBackAtStart()
    {
        KV_DB_ENGINE(env);
        {
            // The inner block destroys this Dbfunc before its connection is removed; the second
            // openMain() then goes through the start again on the same database.
            auto db = env.openMain();
            for (const QString &name : DbSchema::triggerNames(db->isMySql))
                QVERIFY2(db->execSql(QStringLiteral("DROP TRIGGER ") + name), qPrintable(db->lastError));
        }
        Dbfunc::removeAllConnections();
        auto db = env.openMain();
        // The two engines list their triggers in different ways, and the name stands in the column
        // Trigger on MySQL and in name on SQLite.
        const QString list = db->isMySql ? QStringLiteral("SHOW TRIGGERS")
                                         : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'");
        QStringList present;
        for (const DbRow &row : db->selectRows(list))
            present << row.value(db->isMySql ? QStringLiteral("Trigger") : QStringLiteral("name")).toString();
        // Names are looked up one by one, so a further trigger in the database does no harm but a
        // missing one is reported by name.
        for (const QString &name : DbSchema::triggerNames(db->isMySql))
            QVERIFY2(present.contains(name), qPrintable(name));
    }

    // A file made by an older version keeps its triggers until the start
    // makes them again: the copies' count of that version read the copies
    // through the folder index (every published ad once per template
    // written); after the start it reads them by parentad from the copies'
    // index alone (the start makes that index in a file of the current
    // version without it too), and counts the same.
    void storedCopyCountTriggerIsMadeAgain()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        {
            auto db = env.openMain();
            // The copies' index has to go as well. With it in place SQLite could choose it for the
            // old trigger too, and the check that the old plan uses items_startidx would not hold.
            QVERIFY(db->execSql(QStringLiteral("DROP INDEX items_copiesidx")));
            QVERIFY(db->execSql(QStringLiteral("DROP TRIGGER items_af_update_1")));
            QVERIFY2(db->execSql(QStringLiteral(
                         "CREATE TRIGGER items_af_update_1 AFTER UPDATE ON items FOR EACH ROW "
                         "WHEN new.folder > 0 OR new.folder = -10 BEGIN UPDATE items SET "
                         "hasonlinesince = (SELECT MIN(datetime(c.starttime)) FROM items c WHERE c.parentad = new.id "
                         "AND (c.folder = -9 OR c.folder = -7)), "
                         "hasonline = (SELECT COUNT(*) FROM items c WHERE c.parentad = new.id AND (c.folder = -9 OR "
                         "c.folder = -7)) WHERE id = new.id; END")),
                     qPrintable(db->lastError));
            const QStringList old = QueryPlan::triggerPart(
                QueryPlan::sqlite(db->database, QStringLiteral("UPDATE items SET title = 'x' WHERE id = 1")),
                QStringLiteral("items_af_update_1"));
            // Confirms that the rebuilt old state really reads through the other index; otherwise
            // the better plan after the start would prove nothing.
            QVERIFY2(old.join(QLatin1Char('\n')).contains(QLatin1String("items_startidx")), qPrintable(old.join(QLatin1Char('\n'))));
        }
        Dbfunc::removeAllConnections();
        auto db = env.openMain();
        QString error;
        const QStringList plan = QueryPlan::triggerPart(
            QueryPlan::sqlite(db->database, QStringLiteral("UPDATE items SET title = 'x' WHERE id = 1"), &error),
            QStringLiteral("items_af_update_1"));
        // An empty plan would pass the loop below without a single check, so it is ruled out
        // first.
        QVERIFY2(!plan.isEmpty(), qPrintable(error));
        // Two kinds of access are allowed: the template's own row by its primary key, and its
        // copies by parentad from the index alone. COVERING means that SQLite need not fetch the
        // rows of the table for it.
        for (const QString &line : plan)
            QVERIFY2(line.contains(QLatin1String("USING INTEGER PRIMARY KEY (rowid=?)"))
                         || line.contains(QLatin1String("USING COVERING INDEX items_copiesidx (parentad=?)")),
                     qPrintable(plan.join(QLatin1Char('\n'))));
        const int parent = addItem(*db, { { QStringLiteral("folder"), 5 } });
        // The day follows from the folder: -9 gives 10 - 9 = 1, -7 gives day 3 and -8 day 2. The
        // first two are counted, so the result is 2 copies since the first of March.
        for (int folder : { -9, -7, -8 })
            addItem(*db, { { QStringLiteral("folder"), folder }, { QStringLiteral("parentad"), parent },
                           { QStringLiteral("starttime"), QStringLiteral("2024-03-0%1 10:00:00").arg(10 + folder) } });
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'Vorlage' WHERE id = %1").arg(parent)));
        QCOMPARE(value(*db, QStringLiteral("hasonline"), parent), QStringLiteral("2"));
        QCOMPARE(value(*db, QStringLiteral("hasonlinesince"), parent), QStringLiteral("2024-03-01 10:00:00"));
    }

    // A MySQL database keeps the update trigger it was made with: one of
    // another body (an older version's, which recounted every row of a
    // bulk write itself) is made again in its current form at the next
    // start, and a start that finds the current one leaves it be.
    void storedMySqlUpdateTriggerIsMadeAgain()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        const QString name = QStringLiteral("items_bf_update_3");
        const auto stored = [&](Dbfunc &db, const char *column) {
            // INFORMATION_SCHEMA lists triggers of other databases on the server as well, so the
            // lookup is limited to the current one.
            return db.selectValue(QStringLiteral("SELECT %1 FROM INFORMATION_SCHEMA.TRIGGERS WHERE TRIGGER_SCHEMA = "
                                                 "DATABASE() AND TRIGGER_NAME = '%2'")
                                      .arg(QLatin1String(column), name));
        };
        {
            auto db = env.openMain();
            QVERIFY(db->execSql(QStringLiteral("DROP TRIGGER ") + name));
            // The body before bulk writes set the recount aside: the recount
            // of every row.
            QString old = DbSchema::triggerStatement(name, true);
            QVERIFY(old.endsWith(QLatin1String("; END IF; END")));
            old.chop(int(qstrlen("END IF; END")));
            old += QLatin1String("END");
            QVERIFY(old.contains(QLatin1String("IF @kv_counts_later IS NULL THEN ")));
            old.remove(QStringLiteral("IF @kv_counts_later IS NULL THEN "));
            QVERIFY(!old.contains(QLatin1String("kv_counts_later")));
            QVERIFY2(db->execSql(old), qPrintable(db->lastError));
        }
        Dbfunc::removeAllConnections();
        auto db = env.openMain();
        const QString wanted = DbSchema::triggerStatement(name, true);
        // ACTION_STATEMENT holds just the body, so the wanted statement is cut after FOR EACH ROW
        // and its blank, 13 characters in all. simplified() evens out white space on both sides.
        QCOMPARE(stored(*db, "ACTION_STATEMENT").simplified(),
                 wanted.mid(wanted.indexOf(QLatin1String("FOR EACH ROW ")) + 13).simplified());
        // The new body counts a template's copies, and a bulk write sets
        // that aside without keeping a list of its rows.
        const int parent = addItem(*db, { { QStringLiteral("folder"), 5 } });
        addItem(*db, { { QStringLiteral("folder"), -9 }, { QStringLiteral("parentad"), parent },
                       { QStringLiteral("starttime"), QStringLiteral("2024-02-01 10:00:00") } });
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'Vorlage' WHERE id = %1").arg(parent)));
        QCOMPARE(value(*db, QStringLiteral("hasonline"), parent), QStringLiteral("1"));
        QCOMPARE(value(*db, QStringLiteral("hasonlinesince"), parent), QStringLiteral("2024-02-01"));
        // Any value other than NULL makes the trigger skip its recount, the empty string included.
        // The 0 written next therefore stays, although one copy is still online and a recount
        // would put 1 back.
        QVERIFY(db->execSql(QStringLiteral("SET @kv_counts_later = ''")));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET hasonline = 0 WHERE id = %1").arg(parent)));
        // Still empty after the update: the trigger reads the variable but adds nothing to it. The
        // variable belongs to the connection, so it is set back to NULL to switch the recount on
        // again.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT @kv_counts_later")), QString());
        QVERIFY(db->execSql(QStringLiteral("SET @kv_counts_later = NULL")));
        QCOMPARE(value(*db, QStringLiteral("hasonline"), parent), QStringLiteral("0"));

        // A trigger made again would get a new creation time, so an equal value after the third
        // start shows that the stored one was kept.
        const QString created = stored(*db, "CREATED");
        QVERIFY(!created.isEmpty());
        // The Dbfunc is released by hand here, since it lives in the slot's scope and its
        // connection is about to be removed.
        db.reset();
        Dbfunc::removeAllConnections();
        db = env.openMain();
        QCOMPARE(stored(*db, "CREATED"), created);
    }

    // Triggers of older versions: the change trigger that missed NULL
    // changes is replaced, the retired update trigger removed.
    void outdatedTriggersAreReplaced_data() { DbTestEngine::addRows(); }
    void outdatedTriggersAreReplaced()
    {
        KV_DB_ENGINE(env);
        {
            auto db = env.openMain();
            QVERIFY(db->execSql(QStringLiteral("DROP TRIGGER ip_items_platforms_afu")));
            // These bodies compare with <> alone. For a change of ip_catattr from NULL to a text
            // the comparison gives NULL, the condition is not met and the item stays unmarked.
            const QString old = db->isMySql
                ? QStringLiteral("CREATE TRIGGER ip_items_platforms_afu AFTER UPDATE ON ip_items_platforms FOR EACH ROW "
                                 "BEGIN IF old.ip_active <> new.ip_active OR old.ip_catid <> new.ip_catid OR "
                                 "old.ip_catattr <> new.ip_catattr THEN UPDATE items SET do_update=1 WHERE "
                                 "id=new.ip_parentid; END IF; END")
                : QStringLiteral("CREATE TRIGGER ip_items_platforms_afu AFTER UPDATE ON ip_items_platforms FOR EACH ROW "
                                 "WHEN old.ip_active <> new.ip_active OR old.ip_catid <> new.ip_catid OR "
                                 "old.ip_catattr <> new.ip_catattr BEGIN UPDATE items SET do_update=1 WHERE "
                                 "id=new.ip_parentid; END");
            QVERIFY2(db->execSql(old), qPrintable(db->lastError));
            // The stand-alone update trigger leaves a trace in notes whenever an item is updated.
            // Its name differs between the engines, and so does its form: MySQL sets the new value
            // before the write, SQLite updates the row afterwards.
            const QString retired = db->isMySql
                ? QStringLiteral("CREATE TRIGGER items_bf_update BEFORE UPDATE ON items FOR EACH ROW SET new.notes = 'alt'")
                : QStringLiteral("CREATE TRIGGER items_af_update AFTER UPDATE ON items FOR EACH ROW "
                                 "BEGIN UPDATE items SET notes = 'alt' WHERE id = new.id; END");
            QVERIFY2(db->execSql(retired), qPrintable(db->lastError));
        }
        Dbfunc::removeAllConnections();
        auto db = env.openMain();
        const int item = addItem(*db, { { QStringLiteral("folder"), -9 } });
        const int row = db->execInsert(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype) "
                                                      "VALUES (%1, 'shpock')").arg(item));
        // One statement tests both repairs. Going from no attributes to a text must mark the item,
        // and that mark is itself an update of items, so a retired trigger still present would
        // write its text into notes.
        QVERIFY(db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_catattr = 'x' WHERE ip_id = %1").arg(row)));
        QCOMPARE(value(*db, QStringLiteral("do_update"), item), QStringLiteral("1"));
        QVERIFY(value(*db, QStringLiteral("notes"), item).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTriggers)
#include "tst_triggers.moc"
