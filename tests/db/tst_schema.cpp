/*
 * Opens the main database the way a program start does and compares what the engine then reports
 * with the lists of DbSchema and the column queries of DbUpgrade. The helpers read the engine's
 * catalogue through a plain QSqlQuery on the open connection, so the comparison does not rest on
 * the schema code under test. Tests of a later start drop their handle, remove the connections and
 * open again on the same data. Where that start needs another role or user, mysql.setup is
 * rewritten in between, before the new handle is created.
 */
#include "DbTestEngine.h"

#include "db/DbSchema.h"
#include "db/DbUpgrade.h"
#include "db/Dbfunc.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The complete schema on both engines: tables, columns, indexes, character
// set, keys and the per-start work of the schema pass.
class TestSchema : public QObject
{
    Q_OBJECT

private:
    // Gives the names in the engine's own order, so a caller that compares whole lists has to sort
    // them first. A failed query yields an empty list.
    static QStringList tablesOf(Dbfunc &db)
    {
        QStringList names;
        // SQLite keeps tables of its own, such as sqlite_sequence for AUTOINCREMENT, which are not
        // part of the schema and would upset the comparison.
        const QString sql = db.isMySql ? QStringLiteral("SHOW TABLES")
                                       : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                        "AND name NOT LIKE 'sqlite_%'");
        QSqlQuery q(db.database);
        q.exec(sql);
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

    static QStringList indexesOf(Dbfunc &db)
    {
        QStringList names;
        // STATISTICS has one row per indexed column, and index names repeat between tables, as
        // PRIMARY does. DISTINCT folds these into one entry per name.
        const QString sql = db.isMySql
            ? QStringLiteral("SELECT DISTINCT INDEX_NAME FROM INFORMATION_SCHEMA.STATISTICS WHERE INDEX_SCHEMA = DATABASE()")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'");
        QSqlQuery q(db.database);
        q.exec(sql);
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

    static QStringList triggersOf(Dbfunc &db)
    {
        QStringList names;
        QSqlQuery q(db.database);
        // The first column is the trigger's name on both engines, so the loop below needs no
        // distinction.
        q.exec(db.isMySql ? QStringLiteral("SHOW TRIGGERS")
                          : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"));
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

private slots:
    void freshDatabaseHasCompleteSchema_data() { DbTestEngine::addRows(); }
    void freshDatabaseHasCompleteSchema()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));

        QStringList tables = tablesOf(*db);
        tables.sort();
        QStringList expected = DbSchema::tableNames();
        expected.sort();
        // The fixed number guards the list itself: a table lost from tableNames() and from the
        // database alike would still pass the comparison below. A new table means changing it here
        // and in missingTriggerRightIsReported.
        QCOMPARE(expected.size(), 34);
        QCOMPARE(tables, expected);

        // Indexes are only looked up by name, since the engines add some of their own, for example
        // for primary keys.
        const QStringList indexes = indexesOf(*db);
        for (const QString &name : DbSchema::indexNames(db->isMySql))
            QVERIFY2(indexes.contains(name), qPrintable(name));
        QStringList triggers = triggersOf(*db);
        triggers.sort();
        QStringList expectedTriggers = DbSchema::triggerNames(db->isMySql);
        expectedTriggers.sort();
        // Unlike the indexes, the triggers must match exactly, so a surplus one fails as well.
        QCOMPARE(triggers, expectedTriggers);

        // Created and migrated columns: every column of the definitions.
        const QStringList items = DbUpgrade::columnsOf(*db, QStringLiteral("items"));
        QCOMPARE(items.first(), QStringLiteral("id"));
        // A new column changes this count, the one in secondStartChangesNothing, and the name
        // checked as last if it is appended.
        QCOMPARE(items.size(), 155);
        QCOMPARE(items.last(), QStringLiteral("claimnote"));
        // desc is a reserved word in SQL, which is why statements on this column put it in
        // backticks.
        QVERIFY(items.contains(QStringLiteral("desc")));
        QVERIFY(items.contains(QStringLiteral("image40")));
        QCOMPARE(DbUpgrade::columnsOf(*db, QStringLiteral("folders")).size(), 28);
        QCOMPARE(DbUpgrade::columnsOf(*db, QStringLiteral("accounts")).size(), 23);
        QVERIFY(DbUpgrade::hasColumn(*db, QStringLiteral("messagetemplates"), QStringLiteral("separator")));
        QVERIFY(DbUpgrade::hasColumn(*db, QStringLiteral("conversationsx"), QStringLiteral("ratingPossible")));
        // The engines ignore the case of column names, but hasColumn does not: ratingPossible is
        // found and ratingpossible is not.
        QVERIFY(!DbUpgrade::hasColumn(*db, QStringLiteral("conversationsx"), QStringLiteral("ratingpossible")));
        // An unknown table counts as having no such column.
        QVERIFY(!DbUpgrade::hasColumn(*db, QStringLiteral("nosuchtable"), QStringLiteral("id")));

        QCOMPARE(db->getOption(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));
        // Nothing in the schema stops a second row of the same option name, so the single row has
        // to be checked separately from the value.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM options WHERE optionname = 'DatabaseVersion'")), 1);
        QVERIFY(db->notices.isEmpty());
    }

    void secondStartChangesNothing_data() { DbTestEngine::addRows(); }
    void secondStartChangesNothing()
    {
        // The first start runs in a block of its own, so its handle is gone before the connections
        // are removed and the second start has to connect anew.
        KV_DB_ENGINE(env);
        {
            auto first = env.openMain();
            QVERIFY2(first->lastError.isEmpty(), qPrintable(first->lastError));
            QVERIFY(first->execSql(QStringLiteral("INSERT INTO items (title, folder) VALUES ('bleibt', 3)")));
        }
        Dbfunc::removeAllConnections();
        auto second = env.openMain();
        // The index loop below proves something on MySQL only. For SQLite its condition is true
        // whatever existingIndexes holds.
        QVERIFY2(second->lastError.isEmpty(), qPrintable(second->lastError));
        // Every index was found, so the pass ran no index statement and none
        // was doubled; the data is untouched.
        for (const QString &name : DbSchema::indexNames(second->isMySql))
            QVERIFY2(second->existingIndexes.contains(name) || !second->isMySql, qPrintable(name));
        QCOMPARE(second->selectValue(QStringLiteral("SELECT title FROM items")), QStringLiteral("bleibt"));
        // The count of a fresh database: the second pass added no column again.
        QCOMPARE(DbUpgrade::columnsOf(*second, QStringLiteral("items")).size(), 155);
        QCOMPARE(second->countRows(QStringLiteral("SELECT id FROM options WHERE optionname = 'DatabaseVersion'")), 1);
    }

    void textSurvivesInFullUnicode_data() { DbTestEngine::addRows(); }
    void textSurvivesInFullUnicode()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));
        // The text mixes characters of two, three and four UTF-8 bytes. It contains no quote, so
        // it can also be pasted into a literal.
        const QString text = QStringLiteral("Größe Übermaß – Fahrrad 🚲 😀");
        // As a literal and as a bound value, in a varchar and a text column.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (title, `desc`) VALUES ('%1', '%1')").arg(text)));
        const int id = db->insertRecord({ { QStringLiteral("jsontextdata"), text }, { QStringLiteral("adtitle"), text } },
                                        QStringLiteral("conversationsx"));
        QVERIFY2(id > 0, qPrintable(db->lastError));
        // One arg() call fills both places marked %1, so title and desc received the same text
        // from a single statement.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT title FROM items")), text);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT `desc` FROM items")), text);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx")), text);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT adtitle FROM conversationsx")), text);
        if (db->isMySql) {
            // Counts the tables whose collation does not begin with utf8mb4. The result arrives as
            // text, hence the comparison with "0". It catches tables that the two columns tested
            // above would not reveal.
            const QString nonUtf8 = db->selectValue(QStringLiteral(
                "SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                "AND TABLE_COLLATION NOT LIKE 'utf8mb4%'"));
            QCOMPARE(nonUtf8, QStringLiteral("0"));
        }
    }

    void uniqueKeys_data() { DbTestEngine::addRows(); }
    void uniqueKeys()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // The key covers parent and platform type together: parent 5 may appear once per type, so
        // the second insert passes and the third, a repeat of the first, is refused.
        QVERIFY(db->execSql(QStringLiteral(
            "INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype) VALUES (5, 'shpock')")));
        QVERIFY(db->execSql(QStringLiteral(
            "INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype) VALUES (5, 'willhaben.at')")));
        QVERIFY(!db->execSql(QStringLiteral(
            "INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype) VALUES (5, 'shpock')")));
        // The same pair of account and platformid may be stored once only.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO external_push (account, platformid) VALUES (1, 'a')")));
        QVERIFY(!db->execSql(QStringLiteral("INSERT INTO external_push (account, platformid) VALUES (1, 'a')")));
        // The schema does not keep option names unique.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES ('x', '1')")));
        // Code that sets an option therefore has to look for an existing row itself; the engine
        // will not refuse a duplicate.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES ('x', '2')")));
    }

    void placeCachedUnderSeveralCodes_data() { DbTestEngine::addRows(); }
    void placeCachedUnderSeveralCodes()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // The codes are stored in quotes as text, which keeps the leading zero of 01067.
        const QString insert = QStringLiteral(
            "INSERT INTO ziplist (zipname,zipid,zipcode,ziplat,ziplng) VALUES ('%1', %2, '%3', '%4', '%5')");
        // Each arg() call fills the lowest numbers still open: the name takes %1, the number %2,
        // and the last call with three texts fills %3 to %5.
        QVERIFY(db->execSql(insert.arg(QStringLiteral("Dresden")).arg(3001).arg(QStringLiteral("01067"),
                                                                                QStringLiteral("51.0504"),
                                                                                QStringLiteral("13.7373"))));
        QVERIFY(db->execSql(insert.arg(QStringLiteral("Dresden")).arg(3001).arg(QStringLiteral("01069"),
                                                                                QStringLiteral("51.0401"),
                                                                                QStringLiteral("13.7431"))));
        QVERIFY(db->execSql(insert.arg(QStringLiteral("Berlin Mitte")).arg(3331).arg(QStringLiteral("10115"),
                                                                                     QStringLiteral("52.520008"),
                                                                                     QStringLiteral("13.404954"))));
        // The same place under the same code stays one row.
        QVERIFY(!db->execSql(insert.arg(QStringLiteral("Dresden")).arg(3001).arg(QStringLiteral("01067"),
                                                                                 QStringLiteral("51.0504"),
                                                                                 QStringLiteral("13.7373"))));
        // Place 3001 is stored under 01067 and 01069, and the refused repeat added nothing, so 2
        // rows remain. A key on zipid alone would have left 1.
        QCOMPARE(db->countRows(QStringLiteral("SELECT zipid FROM ziplist WHERE zipid = 3001")), 2);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT zipid FROM ziplist WHERE zipcode='01069'")), QStringLiteral("3001"));
        // The values are compared as numbers, so the engine's way of writing them does not matter.
        // A column of single precision would still fail, because it cannot hold 52.520008 closely
        // enough.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT ziplat FROM ziplist WHERE zipcode='10115'")).toDouble(), 52.520008);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT ziplng FROM ziplist WHERE zipcode='10115'")).toDouble(), 13.404954);
    }

    void relayEmptiedOnlyOnSyncWorkstation_data()
    {
        // The rows are spelled out instead of taken from addRows, because each engine needs its
        // own role and expected count. The one case that empties the table is MySQL with the sync
        // role; SQLite and any other workstation keep the row.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("remaining");
        QTest::newRow("sqlite") << QStringLiteral("sqlite") << false << 1;
        QTest::newRow("mysql-sync") << QStringLiteral("mysql") << true << 0;
        QTest::newRow("mysql-other") << QStringLiteral("mysql") << false << 1;
    }
    void relayEmptiedOnlyOnSyncWorkstation()
    {
        QFETCH(bool, sync);
        QFETCH(int, remaining);
        KV_DB_ENGINE(env);
        {
            // This start leaves one row behind, which the next start either deletes or keeps.
            auto first = env.openMain();
            QVERIFY(first->execSql(QStringLiteral("INSERT INTO clienttoserver (newsid) VALUES (17)")));
        }
        Dbfunc::removeAllConnections();
        // A changed copy of the settings is written to the data directory before the second handle
        // is created, since the role has to be known when the schema pass runs. An SQLite run gets
        // no such file.
        MySqlSettings settings = env.mysqlSettings();
        settings.syncWorkstation = sync;
        if (env.isMySql())
            QVERIFY(settings.write(env.dataDir() + QStringLiteral("mysql.setup")));
        auto second = std::make_unique<Dbfunc>(env.dataDir(), nullptr);
        QVERIFY2(second->lastError.isEmpty(), qPrintable(second->lastError));
        QCOMPARE(second->countRows(QStringLiteral("SELECT newsid FROM clienttoserver")), remaining);
    }

    // A MySQL user without the TRIGGER right gets the schema without
    // triggers and a notice that the program shows at start.
    void missingTriggerRightIsReported()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        const QString user = QStringLiteral("kvnotrig");
        {
            auto admin = env.open(QStringLiteral("admin"));
            QVERIFY2(admin->isOpen(), qPrintable(admin->lastError));
            // Clears an account that an interrupted earlier run may have left, which would make
            // CREATE USER fail. The result is ignored on purpose, as there is usually nothing to
            // drop.
            admin->execSql(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(user));
            QVERIFY(admin->execSql(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY 'pw'").arg(user)));
            // The list holds the rights for tables, indexes and data but leaves out TRIGGER, so
            // that creating the triggers is the one step of the schema pass that is refused.
            QVERIFY(admin->execSql(QStringLiteral(
                "GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, ALTER, INDEX, DROP ON `%1`.* TO '%2'@'127.0.0.1'")
                                       .arg(env.mysqlSettings().databaseName, user)));
        }
        // The administrator's connection has to go first, and the file has to name the limited
        // user before the next handle is opened.
        Dbfunc::removeAllConnections();
        MySqlSettings settings = env.mysqlSettings();
        settings.userName = user;
        settings.password = QStringLiteral("pw");
        QVERIFY(settings.write(env.dataDir() + QStringLiteral("mysql.setup")));
        {
            Dbfunc db(env.dataDir(), nullptr);
            QVERIFY2(db.isOpen(), qPrintable(db.lastError));
            QVERIFY(triggersOf(db).isEmpty());
            // The refused triggers must not stop the pass: the tables are complete, with the same
            // 34 as on a fresh database.
            QCOMPARE(tablesOf(db).size(), 34);
            // A single notice is expected for the missing right, not one for each trigger.
            QCOMPARE(db.notices.size(), 1);
            QVERIFY(db.notices.first().contains(QLatin1String("TRIGGER")));
        }
        Dbfunc::removeAllConnections();
        // The account belongs to the server and not to the test's database, so it would outlive
        // the test if it were not dropped here.
        auto admin = env.open(QStringLiteral("admin"));
        admin->execSql(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(user));
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
