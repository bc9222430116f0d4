/*
 * Runs MySqlTransfer in both directions between a local SQLite file and a MariaDB database and
 * checks what arrives, what is skipped and what is reported. A typical slot fills the local file
 * in the callback given to prepare(), shapes the server side through the Dbfunc it gets back,
 * calls run() and then reads the target: the server through that same Dbfunc, the local file
 * through the connection registered as convertConnection. Local set-up belongs in the callback,
 * because the Dbfunc handed back speaks to MySQL. Two slots work differently: one drives
 * BatchInsert directly against a locked row, the other exercises testConnection().
 */
#include "DbTestEngine.h"

#include "db/BatchInsert.h"
#include "db/Dbfunc.h"
#include "db/MySqlTransfer.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QSqlQuery>
#include <QTest>

// The transfer always joins both engines, so it needs the MariaDB server.
class TestTransfer : public QObject
{
    Q_OBJECT

private:
    // A local SQLite file with the schema in env's data directory, then the
    // MySQL start-up connection beside it.
    static std::unique_ptr<Dbfunc> prepare(DbTestEngine &env, const std::function<void(Dbfunc &)> &fillLocal)
    {
        return env.openMainBesideLocal(fillLocal);
    }

private slots:
    // The upload has to leave exactly the 100 local rows, so the row put on the server beforehand
    // must be gone; the download then has to shrink the local table to the ten rows left on the
    // server. One transfer object does both runs, so run() must work a second time on the same
    // object.
    void uploadAndDownload()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        // The title mixes a character of four UTF-8 bytes, umlauts, a backslash and single quotes,
        // so a three-byte character set or missing escaping on the way would show. The loop number
        // appended to it makes id 1 end in 0 and id 2 in 1, which the later checks count on.
        const QString title = QString::fromUtf8("Sofa \xF0\x9F\x9B\x8B äöü \\ 'x'");
        auto mysql = prepare(env, [&](Dbfunc &local) {
            for (int i = 0; i < 100; ++i)
                local.insertRecord({ { QStringLiteral("title"), title + QString::number(i) } }, QStringLiteral("items"));
            local.setOption(QStringLiteral("lokal"), QStringLiteral("1"));
        });
        // QVERIFY leaves the slot on failure, so the dereferences below do not meet a null
        // pointer. env is declared before this pointer and therefore outlives the Dbfunc made from
        // it.
        QVERIFY(mysql);
        // The upload replaces what MySQL held.
        QVERIFY(mysql->insertRecord({ { QStringLiteral("title"), QStringLiteral("alt") } }, QStringLiteral("items")));

        QStringList captions;
        MySqlTransfer::Progress progress;
        progress.caption = [&](const QString &c) { captions << c; };
        bool flagWhileRunning = false;
        // An unset dynamic property reads as an invalid QVariant, so isValid() tells whether the
        // application is marked as transferring. The value is overwritten by each call and ends up
        // as the state at the last progress report; after run() the mark must be gone, after an
        // abort as well.
        progress.progress = [&](int, int) { flagWhileRunning = qApp->property("datatransfer").isValid(); };
        MySqlTransfer transfer(*mysql);
        const MySqlTransfer::Result up = transfer.run(MySqlTransfer::Direction::Upload, progress);
        QCOMPARE(up.outcome, MySqlTransfer::Result::Completed);
        QVERIFY2(up.messageKind == 0, qPrintable(up.message));
        QCOMPARE(up.message, QStringLiteral("Übertragung abgeschlossen, bitte neu starten"));
        QVERIFY(flagWhileRunning);
        QVERIFY(!qApp->property("datatransfer").isValid());
        QCOMPARE(up.rowsNotCopied, 0);

        QCOMPARE(mysql->countRows(QStringLiteral("SELECT id FROM items")), 100);
        QCOMPARE(mysql->selectValue(QStringLiteral("SELECT title FROM items WHERE id=1")), title + QStringLiteral("0"));
        QCOMPARE(mysql->getOption(QStringLiteral("lokal")), QStringLiteral("1"));
        const QStringList itemCaptions = captions.filter(
            QRegularExpression(QStringLiteral("^Übertrage Tabelle - items - \\(\\d+/\\d+\\) - Daten")));
        // Captions with a row count come after every 31 rows: 100 rows give 31, 62 and 93, and the
        // remaining seven get none of their own. A change of that step changes the expected number
        // here and in the slot with 250 rows.
        QCOMPARE(itemCaptions.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(itemCaptions.at(i).endsWith(QStringLiteral("Daten (%1/100)").arg(31 * (i + 1))));

        // The log names every deletion; SQLite's own table is skipped there.
        QFile log(mysql->logsPath() + MySqlTransfer::logFileName());
        // Opened without QIODevice::Text, so the CRLF line ends reach the comparisons below
        // unchanged.
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains(QStringLiteral("DELETE FROM `items`\r\n")));
        // SQLite keeps its AUTOINCREMENT counters in this table and the server has no such table.
        // Skipping it goes to the log alone: messageKind was 0 above, so the user is not warned
        // about it.
        QVERIFY(text.contains(QStringLiteral("DELETE FROM `sqlite_sequence`\r\n")));
        QVERIFY(text.contains(QStringLiteral("skipping...")));
        QVERIFY(text.endsWith(QStringLiteral("Completed\r\n")));

        // Download: MySQL's rows replace the local ones.
        QVERIFY(mysql->execSql(QStringLiteral("DELETE FROM items WHERE id > 10")));
        const MySqlTransfer::Result down = transfer.run(MySqlTransfer::Direction::Download);
        QCOMPARE(down.outcome, MySqlTransfer::Result::Completed);
        QCOMPARE(down.message, QStringLiteral("Übertragung abgeschlossen, entferne den Aktiv Haken und starte neu"));
        // The local file is reached by connection name, since mysql itself points at the server.
        // Ids 1 to 10 survived the delete there, hence ten rows, and id 2 still carries the title
        // that ends in 1.
        QSqlDatabase local = QSqlDatabase::database(QStringLiteral("convertConnection"));
        QCOMPARE(mysql->selectRowsOn(QStringLiteral("SELECT id FROM items"), local).size(), 10);
        QCOMPARE(mysql->selectRowsOn(QStringLiteral("SELECT title FROM items WHERE id=2"), local).value(0).value(QStringLiteral("title")).toString(),
                 title + QStringLiteral("1"));
    }

    // A source table that cannot be read must not cost the target its rows. The run still counts
    // as completed, but the table is listed in skippedTables and messageKind rises to 1, and the
    // one local row must be there afterwards.
    void unreadableSourceLeavesTargetAndIsReported()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = prepare(env, [](Dbfunc &local) {
            local.insertRecord({ { QStringLiteral("adimage"), QStringLiteral("lokal.png") } }, QStringLiteral("conversationsx"));
        });
        QVERIFY(mysql);
        // A table the MySQL side lacks: the local copy must not be emptied.
        // (Not items: without it the transfer is refused before anything.)
        QVERIFY(mysql->execSql(QStringLiteral("DROP TABLE conversationsx")));
        MySqlTransfer transfer(*mysql);
        const MySqlTransfer::Result down = transfer.run(MySqlTransfer::Direction::Download);
        QCOMPARE(down.outcome, MySqlTransfer::Result::Completed);
        QCOMPARE(down.messageKind, 1);
        QVERIFY(down.skippedTables.contains(QStringLiteral("conversationsx")));
        QSqlDatabase local = QSqlDatabase::database(QStringLiteral("convertConnection"));
        QCOMPARE(mysql->selectRowsOn(QStringLiteral("SELECT adimage FROM conversationsx"), local).size(), 1);
    }

    // A refused constraint ends the run, unlike a value that does not fit its column, which costs
    // one row in the next slot. Row a would be accepted by itself, but it has to vanish together
    // with the emptying of the table, so that the server shows its former single row again.
    void rowErrorRollsBackTheTable()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = prepare(env, [](Dbfunc &local) {
            local.insertRecord({ { QStringLiteral("title"), QStringLiteral("a") } }, QStringLiteral("items"));
            local.insertRecord({ { QStringLiteral("title"), QStringLiteral("b") } }, QStringLiteral("items"));
        });
        QVERIFY(mysql);
        QVERIFY(mysql->insertRecord({ { QStringLiteral("title"), QStringLiteral("bleibt") } }, QStringLiteral("items")));
        // The server refuses the second row.
        QVERIFY(mysql->execSql(QStringLiteral("ALTER TABLE items ADD CONSTRAINT no_b CHECK (title <> 'b')")));
        MySqlTransfer transfer(*mysql);
        const MySqlTransfer::Result up = transfer.run(MySqlTransfer::Direction::Upload);
        QCOMPARE(up.outcome, MySqlTransfer::Result::Aborted);
        // The kinds seen in these slots are 0 for a full copy, 1 for a completed run that left
        // something out and 2 for an aborted one.
        QCOMPARE(up.messageKind, 2);
        QVERIFY2(up.message.startsWith(QStringLiteral("Übertragungsfehler: ")), qPrintable(up.message));
        QVERIFY(up.rowsNotCopied > 0);
        QVERIFY(!qApp->property("datatransfer").isValid());
        // The failing table is as it was before the transfer.
        QCOMPARE(mysql->selectValue(QStringLiteral("SELECT title FROM items")), QStringLiteral("bleibt"));
        QCOMPARE(mysql->countRows(QStringLiteral("SELECT id FROM items")), 1);
    }

    // Three rows meet three different treatments: an empty string in a number column falls back to
    // the column's default, text the character set cannot hold loses its row, and NULL in a
    // nullable column stays NULL even though that column has a default.
    void rowsThatDoNotFitAreSkippedAndReported()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = prepare(env, [](Dbfunc &local) {
            local.execSql(QStringLiteral("CREATE TABLE extra (id INTEGER PRIMARY KEY, v TEXT, n INTEGER)"));
            // SQLite keeps the empty string in n as text, because INTEGER affinity converts only
            // what looks like a number. That is how a local number column can hold something the
            // server would not take as an integer.
            local.execSql(QString::fromUtf8("INSERT INTO extra (id, v, n) VALUES (1, 'a', ''), (2, '\xF0\x9F\x98\x80', 2), (3, 'c', NULL)"));
        });
        QVERIFY(mysql);
        // latin1 has no code for the emoji in row 2, so the server refuses that row. The default
        // of 7 is a value found nowhere in the source, which makes it plain where row 1 got it
        // from.
        QVERIFY(mysql->execSql(QStringLiteral(
            "CREATE TABLE extra (id INTEGER PRIMARY KEY, v VARCHAR(20), n INTEGER DEFAULT 7) DEFAULT CHARSET=latin1")));
        MySqlTransfer transfer(*mysql);
        const MySqlTransfer::Result up = transfer.run(MySqlTransfer::Direction::Upload);
        QCOMPARE(up.outcome, MySqlTransfer::Result::Completed);
        QCOMPARE(up.rowsNotCopied, 1);
        QCOMPARE(up.messageKind, 1);
        QVERIFY(up.message.startsWith(QStringLiteral("Übertragung abgeschlossen, bitte neu starten\n")));
        // Ids 1 and 3 are left, so the second entry of the result is id 3, whose n must be NULL
        // and not 7.
        const DbRows rows = mysql->selectRows(QStringLiteral("SELECT id, n FROM extra ORDER BY id"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value(QStringLiteral("n")).toInt(), 7);
        QVERIFY(rows.at(1).value(QStringLiteral("n")).isNull());
    }

    // Many rows go in few statements: rows that leave out a column (its
    // default applies) and a row the server refuses are sorted out, every
    // other row arrives as it was.
    void batchesKeepEveryRowThatFits()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = prepare(env, [](Dbfunc &local) {
            local.execSql(QStringLiteral("CREATE TABLE many (id INTEGER PRIMARY KEY, v TEXT, state INTEGER)"));
            // One transaction around the loop spares SQLite a commit, and with it a disk sync, for
            // each of the 250 inserts.
            local.database.transaction();
            for (int i = 1; i <= 250; ++i) {
                // Row 150 holds the one value latin1 cannot store and so sits in the middle of the
                // data, with good rows before and after it that must survive. The apostrophe in
                // the other texts needs correct quoting or binding.
                const QString v = i == 150 ? QString::fromUtf8("\xF0\x9F\x98\x80") : QStringLiteral("it's %1").arg(i);
                local.insertRecord({ { QStringLiteral("id"), i }, { QStringLiteral("v"), v },
                                     { QStringLiteral("state"), i % 3 == 0 ? QVariant() : QVariant(i) } },
                                   QStringLiteral("many"));
            }
            local.database.commit();
        });
        QVERIFY(mysql);
        // state is NOT NULL here, so the NULLs of ids divisible by 3 cannot go in as they are and
        // have to take the default of 4.
        QVERIFY(mysql->execSql(QStringLiteral(
            "CREATE TABLE many (id INTEGER PRIMARY KEY, v VARCHAR(20), state INTEGER NOT NULL DEFAULT 4) DEFAULT CHARSET=latin1")));
        QStringList captions;
        MySqlTransfer::Progress progress;
        progress.caption = [&](const QString &c) { captions << c; };
        MySqlTransfer transfer(*mysql);
        const MySqlTransfer::Result up = transfer.run(MySqlTransfer::Direction::Upload, progress);
        QVERIFY2(up.outcome == MySqlTransfer::Result::Completed, qPrintable(up.message));
        QCOMPARE(up.rowsNotCopied, 1);
        const DbRows rows = mysql->selectRows(QStringLiteral("SELECT id, v, state FROM many ORDER BY id"));
        QCOMPARE(rows.size(), 249);
        // Each row is checked against its own id, so a value that slipped to a neighbour would
        // show: id 6 must have state 4 by default, id 7 its own 7.
        for (const DbRow &row : rows) {
            const int id = row.value(QStringLiteral("id")).toInt();
            QVERIFY(id != 150);
            QCOMPARE(row.value(QStringLiteral("v")).toString(), QStringLiteral("it's %1").arg(id));
            QCOMPARE(row.value(QStringLiteral("state")).toInt(), id % 3 == 0 ? 4 : id);
        }
        const QStringList rowCaptions = captions.filter(QStringLiteral("Übertrage Tabelle - many - "));
        // The step of 31 fits eight times into 250, and 8 * 31 = 248 is the last count named. The
        // refused row 150 does not shift the captions, so they count rows of the source and not
        // rows stored.
        QCOMPARE(rowCaptions.filter(QStringLiteral(" - Daten (")).size(), 8);
        QVERIFY(rowCaptions.last().endsWith(QStringLiteral("Daten (248/250)")));
        QFile log(mysql->logsPath() + MySqlTransfer::logFileName());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // This is the start of the server's own message for a value its character set cannot hold,
        // so the reason for the lost row can be found in the log.
        QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Incorrect string")));
    }

    // Statements sized by bytes: a table of large rows and a table of many
    // narrow ones arrive whole, NULLs as NULLs; a table name with "%1" is
    // named as it is in the captions.
    void rowsOfEverySizeArriveWhole()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        // Length and letter both depend on the id: row 1 has 153601 times b, row 26 has 153626
        // times a. A cut text as well as one that landed in the wrong row therefore differs from
        // what is expected. All 40 rows together come to about 6 MB.
        const auto big = [](int i) { return QString(150 * 1024 + i, QLatin1Char('a' + i % 26)); };
        auto mysql = prepare(env, [&](Dbfunc &local) {
            local.execSql(QStringLiteral("CREATE TABLE big (id INTEGER PRIMARY KEY, v TEXT)"));
            local.execSql(QStringLiteral("CREATE TABLE `narrow%1` (id INTEGER PRIMARY KEY, a TEXT, b INTEGER)"));
            local.database.transaction();
            for (int i = 1; i <= 40; ++i)
                local.insertRecord({ { QStringLiteral("id"), i }, { QStringLiteral("v"), big(i) } }, QStringLiteral("big"));
            QSqlQuery narrow(local.database);
            // The table name is part of the SQL text and cannot be bound, so the literal %1 stays
            // in it. No arg() may be applied to this string, as it would replace that part of the
            // name.
            narrow.prepare(QStringLiteral("INSERT INTO `narrow%1` (id, a, b) VALUES (?, ?, ?)"));
            for (int i = 1; i <= 5000; ++i) {
                // exec() sets the position for addBindValue() back to the first placeholder, so
                // the one prepared statement serves all 5000 rows. The three values must be added
                // in the order id, a, b.
                narrow.addBindValue(i);
                // Typed null variants are bound as SQL NULL. With the steps 7 and 5 the rows come
                // with no NULL, with one in either column, and from id 35 on, at each multiple of
                // 35, with both.
                narrow.addBindValue(i % 7 == 0 ? QVariant(QVariant::String) : QVariant(QStringLiteral("n%1").arg(i)));
                narrow.addBindValue(i % 5 == 0 ? QVariant(QVariant::Int) : QVariant(i));
                narrow.exec();
            }
            local.database.commit();
        });
        QVERIFY(mysql);
        // MySQL's TEXT ends at 65535 bytes, which these values exceed, so the column has to be a
        // LONGTEXT.
        QVERIFY(mysql->execSql(QStringLiteral("CREATE TABLE big (id INTEGER PRIMARY KEY, v LONGTEXT)")));
        QVERIFY(mysql->execSql(QStringLiteral("CREATE TABLE `narrow%1` (id INTEGER PRIMARY KEY, a VARCHAR(20), b INTEGER)")));
        QStringList captions;
        MySqlTransfer::Progress progress;
        progress.caption = [&](const QString &c) { captions << c; };
        MySqlTransfer transfer(*mysql);
        const MySqlTransfer::Result up = transfer.run(MySqlTransfer::Direction::Upload, progress);
        QVERIFY2(up.outcome == MySqlTransfer::Result::Completed, qPrintable(up.message));
        QCOMPARE(up.rowsNotCopied, 0);
        const DbRows bigRows = mysql->selectRows(QStringLiteral("SELECT id, v FROM big ORDER BY id"));
        QCOMPARE(bigRows.size(), 40);
        for (const DbRow &row : bigRows)
            QVERIFY(row.value(QStringLiteral("v")).toString() == big(row.value(QStringLiteral("id")).toInt()));
        const DbRows narrowRows = mysql->selectRows(QStringLiteral("SELECT id, a, b FROM `narrow%1` ORDER BY id"));
        QCOMPARE(narrowRows.size(), 5000);
        for (const DbRow &row : narrowRows) {
            const int id = row.value(QStringLiteral("id")).toInt();
            // isNull() is compared first, because a NULL read with toString() or toInt() looks
            // like an empty text or a 0 and would hide a wrong conversion.
            QCOMPARE(row.value(QStringLiteral("a")).isNull(), id % 7 == 0);
            if (id % 7 != 0)
                QCOMPARE(row.value(QStringLiteral("a")).toString(), QStringLiteral("n%1").arg(id));
            QCOMPARE(row.value(QStringLiteral("b")).isNull(), id % 5 == 0);
            if (id % 5 != 0)
                QCOMPARE(row.value(QStringLiteral("b")).toInt(), id);
        }
        QVERIFY(!captions.filter(QStringLiteral("Übertrage Tabelle - narrow%1 - (")).isEmpty());
        // If the name were run through another arg() while a caption is built, a number would take
        // the place of %1 and give something like narrow31. No caption may start that way.
        QVERIFY(captions.filter(QRegularExpression(QStringLiteral("^Übertrage Tabelle - narrow\\d"))).isEmpty());
    }

    // The copy is the source as it was: no trigger of the target marks the
    // ads for an update or removes their platform rows, and the triggers
    // are there again afterwards.
    void triggersLeaveTheCopiedRowsAlone()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = prepare(env, [](Dbfunc &local) {
            local.insertRecord({ { QStringLiteral("id"), 7 }, { QStringLiteral("title"), QStringLiteral("Rad") },
                                 { QStringLiteral("folder"), -9 }, { QStringLiteral("do_update"), 0 } },
                               QStringLiteral("items"));
            // An active platform row with an account makes the insert trigger set do_update on its
            // item. The UPDATE that follows clears it, so the source holds 0 and a trigger firing
            // on the target during the copy would give itself away by a 1.
            local.insertRecord({ { QStringLiteral("ip_parentid"), 7 }, { QStringLiteral("ip_account"), 3 },
                                 { QStringLiteral("ip_active"), 1 }, { QStringLiteral("ip_itemid"), QStringLiteral("s7") } },
                               QStringLiteral("ip_items_platforms"));
            // The local trigger marked it; as the user left it, it is not.
            local.execSql(QStringLiteral("UPDATE items SET do_update = 0"));
        });
        QVERIFY(mysql);
        // The number is taken before the transfer and compared afterwards. That it is above 0 has
        // to be checked too, or a server without triggers would pass the comparison.
        const int triggers = mysql->selectRows(QStringLiteral("SHOW TRIGGERS")).size();
        QVERIFY(triggers > 0);
        MySqlTransfer transfer(*mysql);
        QCOMPARE(transfer.run(MySqlTransfer::Direction::Upload).outcome, MySqlTransfer::Result::Completed);
        QCOMPARE(mysql->selectValue(QStringLiteral("SELECT do_update FROM items WHERE id = 7")).toInt(), 0);
        QCOMPARE(mysql->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = 7")), 1);
        QCOMPARE(mysql->selectRows(QStringLiteral("SHOW TRIGGERS")).size(), triggers);

        QSqlDatabase local = QSqlDatabase::database(QStringLiteral("convertConnection"));
        const QString localTriggers = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'");
        const int before = mysql->selectRowsOn(localTriggers, local).size();
        QVERIFY(before > 0);
        QCOMPARE(transfer.run(MySqlTransfer::Direction::Download).outcome, MySqlTransfer::Result::Completed);
        // The connection is looked up by name again after the run, so that the checks do not rest
        // on a handle from before it.
        local = QSqlDatabase::database(QStringLiteral("convertConnection"));
        QCOMPARE(mysql->selectRowsOn(QStringLiteral("SELECT do_update FROM items WHERE id = 7"), local)
                     .value(0).value(QStringLiteral("do_update")).toInt(), 0);
        QCOMPARE(mysql->selectRowsOn(QStringLiteral("SELECT ip_id FROM ip_items_platforms"), local).size(), 1);
        QCOMPARE(mysql->selectRowsOn(localTriggers, local).size(), before);
    }

    // A NULL that meets a NOT NULL column is replaced and its row kept: by the column's default if
    // it has one, else by an empty text or 0 according to the type. Upload and download are
    // checked with a table each, and rowsNotCopied has to stay 0 in both.
    void nullMeetsNotNullColumns()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        // An older local file: columns added later by an upgrade are
        // nullable and hold NULL; the fresh MySQL schema has them NOT NULL.
        auto mysql = prepare(env, [](Dbfunc &local) {
            local.execSql(QStringLiteral("CREATE TABLE legacy (id INTEGER PRIMARY KEY, title TEXT)"));
            local.execSql(QStringLiteral("ALTER TABLE legacy ADD COLUMN note TEXT"));
            local.execSql(QStringLiteral("ALTER TABLE legacy ADD COLUMN amount INTEGER"));
            local.execSql(QStringLiteral("ALTER TABLE legacy ADD COLUMN state INTEGER"));
            local.execSql(QStringLiteral("ALTER TABLE legacy ADD COLUMN free TEXT"));
            local.execSql(QStringLiteral("INSERT INTO legacy (id, title, note, amount, state, free) VALUES "
                                         "(1, 'alt', NULL, NULL, NULL, NULL), (2, 'neu', 'n', 4, 2, 'f')"));
            // Download target: NOT NULL locally, NULL on the server.
            local.execSql(QStringLiteral("CREATE TABLE tight (id INTEGER PRIMARY KEY, v TEXT NOT NULL, "
                                         "n INTEGER NOT NULL, d INTEGER NOT NULL DEFAULT 5, o TEXT)"));
        });
        QVERIFY(mysql);
        // The four columns after title cover the cases: note becomes an empty text, amount 0,
        // state its default 1, and free may stay NULL. Row 2 has values everywhere and must pass
        // unchanged.
        QVERIFY(mysql->execSql(QStringLiteral(
            "CREATE TABLE legacy (id INTEGER PRIMARY KEY, title VARCHAR(20) NOT NULL DEFAULT '', "
            "note TEXT NOT NULL, amount INTEGER NOT NULL, state INTEGER NOT NULL DEFAULT 1, free TEXT NULL)")));
        QVERIFY(mysql->execSql(QStringLiteral(
            "CREATE TABLE tight (id INTEGER PRIMARY KEY, v TEXT NULL, n INTEGER NULL, d INTEGER NULL, o TEXT NULL)")));

        MySqlTransfer transfer(*mysql);
        const MySqlTransfer::Result up = transfer.run(MySqlTransfer::Direction::Upload);
        QVERIFY2(up.outcome == MySqlTransfer::Result::Completed, qPrintable(up.message));
        QCOMPARE(up.rowsNotCopied, 0);
        DbRows rows = mysql->selectRows(QStringLiteral("SELECT * FROM legacy ORDER BY id"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value(QStringLiteral("note")).toString(), QString());
        // The comparison before this cannot tell NULL from an empty text, since toString() gives
        // an empty string for both.
        QVERIFY(!rows.at(0).value(QStringLiteral("note")).isNull());
        QCOMPARE(rows.at(0).value(QStringLiteral("amount")).toInt(), 0);
        QCOMPARE(rows.at(0).value(QStringLiteral("state")).toInt(), 1);
        QVERIFY(rows.at(0).value(QStringLiteral("free")).isNull());
        QCOMPARE(rows.at(1).value(QStringLiteral("amount")).toInt(), 4);
        QCOMPARE(rows.at(1).value(QStringLiteral("note")).toString(), QStringLiteral("n"));

        // The upload emptied the server's table like the local one.
        QVERIFY(mysql->execSql(QStringLiteral(
            "INSERT INTO tight (id, v, n, d, o) VALUES (1, NULL, NULL, NULL, NULL), (2, 'x', 3, 4, 'y')")));
        const MySqlTransfer::Result down = transfer.run(MySqlTransfer::Direction::Download);
        QVERIFY2(down.outcome == MySqlTransfer::Result::Completed, qPrintable(down.message));
        QCOMPARE(down.rowsNotCopied, 0);
        QSqlDatabase local = QSqlDatabase::database(QStringLiteral("convertConnection"));
        // Row 1 was NULL throughout on the server and now has to read as an empty text, 0, the
        // default 5 and NULL in o, the one column that allows it locally.
        rows = mysql->selectRowsOn(QStringLiteral("SELECT * FROM tight ORDER BY id"), local);
        QCOMPARE(rows.size(), 2);
        QVERIFY(!rows.at(0).value(QStringLiteral("v")).isNull());
        QCOMPARE(rows.at(0).value(QStringLiteral("v")).toString(), QString());
        QCOMPARE(rows.at(0).value(QStringLiteral("n")).toInt(), 0);
        QCOMPARE(rows.at(0).value(QStringLiteral("d")).toInt(), 5);
        QVERIFY(rows.at(0).value(QStringLiteral("o")).isNull());
        QCOMPARE(rows.at(1).value(QStringLiteral("v")).toString(), QStringLiteral("x"));
        QCOMPARE(rows.at(1).value(QStringLiteral("d")).toInt(), 4);
    }

    // The copy waits on the server off the caller's thread: a table whose
    // rows another workstation holds locked for a while keeps the dialog
    // painted meanwhile, and arrives once the lock is gone.
    void callerStaysFreeWhileTheServerWaits()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = prepare(env, [](Dbfunc &local) {
            local.insertRecord({ { QStringLiteral("id"), 1 }, { QStringLiteral("foldername"), QStringLiteral("lokal") } },
                               QStringLiteral("folders"));
        });
        QVERIFY(mysql);
        // The table is emptied first so that id 1 is free for the row the other connection is
        // going to lock, whatever the schema put there.
        QVERIFY(mysql->execSql(QStringLiteral("DELETE FROM folders")));
        QVERIFY(mysql->insertRecord({ { QStringLiteral("id"), 1 }, { QStringLiteral("foldername"), QStringLiteral("alt") } },
                                    QStringLiteral("folders")));

        // Long enough that a caller held for the whole wait stands out from
        // a slow tick of a loaded machine (gaps of 400 ms were seen).
        constexpr int kHeldMs = 1400;
        // Released by the thread once its locking SELECT has returned, so the transfer does not
        // start before that. Without it the copy could be through before the other connection got
        // to its lock.
        QSemaphore locked;
        const QString server = mysql->database.connectionName();
        std::unique_ptr<QThread> holder(QThread::create([&] {
            {
                // A Qt database connection may be used only in the thread that made it. The thread
                // therefore clones its own from the name, which was read beforehand on the
                // caller's side. FOR UPDATE within the open transaction keeps the row locked until
                // the ROLLBACK.
                QSqlDatabase other = QSqlDatabase::cloneDatabase(server, QStringLiteral("otherWorkstation"));
                other.open();
                QSqlQuery q(other);
                q.exec(QStringLiteral("START TRANSACTION"));
                q.exec(QStringLiteral("SELECT id FROM folders WHERE id = 1 FOR UPDATE"));
                locked.release();
                QThread::msleep(kHeldMs);
                q.exec(QStringLiteral("ROLLBACK"));
            }
            // removeDatabase() must come after the last QSqlDatabase and QSqlQuery on the
            // connection are destroyed; the inner block ends their life just before.
            QSqlDatabase::removeDatabase(QStringLiteral("otherWorkstation"));
        }));
        holder->start();
        QVERIFY(locked.tryAcquire(1, 10000));

        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(10);
        // restart() returns the milliseconds since the last tick and starts counting anew, so the
        // maximum is the longest stretch between two ticks. sinceTick has to be started before the
        // ticker, as restarting a timer that never ran gives no defined value.
        QObject::connect(&ticker, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        QElapsedTimer took;
        took.start();
        sinceTick.start();
        ticker.start();
        MySqlTransfer transfer(*mysql);
        const MySqlTransfer::Result up = transfer.run(MySqlTransfer::Direction::Upload);
        ticker.stop();
        // The thread's lambda holds references to locals of this slot, so the thread has to end
        // before they do.
        holder->wait();
        QVERIFY2(up.outcome == MySqlTransfer::Result::Completed, qPrintable(up.message));
        QVERIFY(took.elapsed() >= kHeldMs - 100);
        // Half of 1400 ms is 700 ms, which leaves room above the 400 ms gaps of a busy machine and
        // stays well below the full wait.
        QVERIFY2(longestGap < kHeldMs / 2, qPrintable(QString::number(longestGap)));
        QCOMPARE(mysql->selectValue(QStringLiteral("SELECT foldername FROM folders WHERE id = 1")),
                 QStringLiteral("lokal"));
    }

    // Whole numbers keep every digit both ways, into number and text columns.
    void numbersArriveAsTheyWere()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto mysql = prepare(env, [](Dbfunc &local) {
            // loose has no declared type, so SQLite stores 42 and -1 there as integers while the
            // server's column is text. The copy has to write them as 42 and -1, without a decimal
            // point or exponent.
            local.execSql(QStringLiteral("CREATE TABLE counts (id INTEGER PRIMARY KEY, big INTEGER, word TEXT, loose, price REAL)"));
            // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold: on a
            // detour through one it would come back as 9007199254740992. The text 007 would lose
            // its zeros if it were taken for a number.
            local.execSql(QStringLiteral("INSERT INTO counts (id, big, word, loose, price) VALUES "
                                         "(1, 9007199254740993, '007', 42, 2.5), (2, -9007199254740993, '12', -1, 0.1)"));
        });
        QVERIFY(mysql);
        QVERIFY(mysql->execSql(QStringLiteral(
            "CREATE TABLE counts (id INTEGER PRIMARY KEY, big BIGINT, word VARCHAR(20), loose VARCHAR(20), price DOUBLE)")));
        MySqlTransfer transfer(*mysql);
        QCOMPARE(transfer.run(MySqlTransfer::Direction::Upload).outcome, MySqlTransfer::Result::Completed);
        const auto check = [](const DbRows &rows) {
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows.at(0).value(QStringLiteral("big")).toString(), QStringLiteral("9007199254740993"));
            QCOMPARE(rows.at(1).value(QStringLiteral("big")).toString(), QStringLiteral("-9007199254740993"));
            QCOMPARE(rows.at(0).value(QStringLiteral("word")).toString(), QStringLiteral("007"));
            QCOMPARE(rows.at(0).value(QStringLiteral("loose")).toString(), QStringLiteral("42"));
            QCOMPARE(rows.at(1).value(QStringLiteral("loose")).toString(), QStringLiteral("-1"));
            QCOMPARE(rows.at(0).value(QStringLiteral("price")).toDouble(), 2.5);
            QCOMPARE(rows.at(1).value(QStringLiteral("price")).toDouble(), 0.1);
        };
        check(mysql->selectRows(QStringLiteral("SELECT * FROM counts ORDER BY id")));
        // A failed QCOMPARE inside the lambda returns from the lambda only, so the slot has to ask
        // for the failure itself before it goes on.
        if (QTest::currentTestFailed())
            return;
        QSqlDatabase local = QSqlDatabase::database(QStringLiteral("convertConnection"));
        // With the local table emptied first, the rows found after the download can only have come
        // from the server.
        QVERIFY(mysql->execSqlOn(QStringLiteral("DELETE FROM counts"), local));
        QCOMPARE(transfer.run(MySqlTransfer::Direction::Download).outcome, MySqlTransfer::Result::Completed);
        local = QSqlDatabase::database(QStringLiteral("convertConnection"));
        check(mysql->selectRowsOn(QStringLiteral("SELECT * FROM counts ORDER BY id"), local));
    }

    // A statement that waited out the lock wait time-out (another connection
    // holds a row it needs) is not repeated row by row: the rows that do not
    // wait would go in outside the caller's transaction logic, as after a
    // deadlock. The batch fails whole, whatever the caller says of a row.
    void batchFailsAfterLockWait()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        auto db = env.openMain();
        QVERIFY(db->isMySql);
        // The engine is named because the test needs row locks and transactions, which InnoDB
        // provides.
        QVERIFY(db->execSql(QStringLiteral("CREATE TABLE locked (id INTEGER PRIMARY KEY) ENGINE=InnoDB")));
        auto other = env.open(QStringLiteral("other"));
        QSqlQuery holder(other->database);
        QVERIFY(holder.exec(QStringLiteral("START TRANSACTION")));
        // The key 5 is inserted but not committed. Another connection that wants the same key has
        // to wait until this transaction ends before the server can say whether it is a duplicate.
        QVERIFY(holder.exec(QStringLiteral("INSERT INTO locked (id) VALUES (5)")));
        // Set for this session alone, so the wait ends after one second and not after the server's
        // usual time-out.
        QVERIFY(QSqlQuery(db->database).exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));
        QStringList refused;
        BatchInsert batch(db->database, QStringLiteral("locked"), { QStringLiteral("id") },
                          BatchInsert::placeholderLimit(db->database), [&refused](const QString &error) {
                              // Records each row the batch asks about. Its answer would let the
                              // batch drop row 5 and keep 4 and 6, so an empty list afterwards
                              // shows that the time-out was not treated as the refusal of a row.
                              refused << error;
                              return true;   // would skip a refused row
                          });
        for (int id : { 4, 5, 6 })
            QVERIFY(batch.add({ id }));
        QVERIFY(!batch.flush());
        QVERIFY2(batch.lastError().contains(QStringLiteral("Lock wait")), qPrintable(batch.lastError()));
        QCOMPARE(refused, QStringList());
        QCOMPARE(batch.inserted(), 0);
        QVERIFY(holder.exec(QStringLiteral("ROLLBACK")));
        // With the other transaction rolled back, a row found here could only stem from the batch;
        // 4 and 6 had no lock in their way and would be the ones to show up.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM locked")), 0);
    }

    // The first two checks need no server and so come before the question whether a fixture is
    // available; without one the slot ends there as passed. One settings object is used
    // throughout, and testConnection() may change it.
    void connectionTest()
    {
        MySqlSettings s;
        s.databaseName = QStringLiteral("MySQL");
        QString error;
        QVERIFY(!MySqlTransfer::testConnection(s, error));
        QVERIFY(error.startsWith(QStringLiteral("Der Datenbankname darf nicht MySQL lauten")));

        s.databaseName = QStringLiteral("kv");
        // A former host name in the settings is swapped for the current one, and the caller sees
        // the new name in s. The current endpoint is pointed at the local machine first, so the
        // attempt stays there. The endpoints are a shared instance, so the setting outlasts this
        // call.
        s.hostName = ServiceEndpoints::instance().url(QStringLiteral("mysqlhosted.former1"));
        s.port = 1;
        ServiceEndpoints::instance().setUrl(QStringLiteral("mysqlhosted.current"), QStringLiteral("127.0.0.1"));
        QVERIFY(!MySqlTransfer::testConnection(s, error));
        QCOMPARE(s.hostName, QStringLiteral("127.0.0.1"));
        QVERIFY(error.startsWith(QStringLiteral("Es konnte keine Verbindung hergestellt werden: ")));

        const MariaDbFixture f = MariaDbFixture::fromEnvironment();
        if (!f.available())
            return;
        s.hostName = f.host;
        s.port = f.port;
        s.userName = f.user;
        s.password = f.password;
        s.databaseName = f.database;
        QVERIFY2(MySqlTransfer::testConnection(s, error), qPrintable(error));
    }
};

// This main creates a QCoreApplication without a GUI, which supplies qApp for the datatransfer
// property and the event handling the ticker needs. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
