/*
 * Checks that MySQL table dumps written by a backup read back completely, and that a restore puts
 * all of its tables back together or none of them. The path through the tests is the same one a
 * real restore takes: dumps are written to a folder, MySqlTableRestore::check reads them and fills
 * a list of tables, and restore or restoreTables takes that list to the database. Most scenarios
 * snapshot the database with allTables before or after a change and compare a later snapshot with
 * it. Failures are provoked from outside, through a second connection, a file size cap, a relay in
 * front of the server or a user with fewer rights.
 */
#include "AnswerDropRelay.h"
#include "DbTestEngine.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include "common/WorkerWait.h"
#include "db/DbSchema.h"
#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "tools/FolderCompressor.h"
#include "tools/MySqlTableDump.h"
#include "tools/MySqlTableRestore.h"
#include "tools/RestoreSwap.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The MySQL start-up connection db on a fresh database of the test server.
#define KV_MYSQL_MAIN(env, db)                                                 \
    KV_REQUIRE_MARIADB();                                                      \
    DbTestEngine env(QStringLiteral("mysql"));                                 \
    QVERIFY2(env.isValid(), "could not prepare the test database");            \
    auto db = env.openMain();                                                  \
    QVERIFY(db->isMySql)

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

// Every table's rows as sorted texts (NULL distinct from ''), but the
// statistics, which a backup leaves out.
QMap<QString, QStringList> allTables(Dbfunc &db)
{
    // The map is ordered by table name, so two snapshots compare equal whatever order the driver
    // lists the tables in.
    QMap<QString, QStringList> tables;
    for (const QString &table : db.database.tables()) {
        if (table == QLatin1String("items_stats"))
            continue;
        QSqlQuery q(db.database);
        // A table that cannot be read stays in the map with a marker row. Leaving it out silently
        // would hide that it became unreadable between two snapshots.
        if (!q.exec(QStringLiteral("SELECT * FROM ") + MySqlTableDump::quoteName(table))) {
            tables[table] << QStringLiteral("<unreadable>");
            continue;
        }
        QStringList rows;
        while (q.next()) {
            // A row with id 7 and no notes becomes "id=[7]|notes=<NULL>". The brackets keep blanks
            // at either end of a value visible, and the field names make a changed column order
            // show up as a difference.
            QStringList cells;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                cells << r.fieldName(i) + QLatin1Char('=')
                             + (q.value(i).isNull() ? QStringLiteral("<NULL>")
                                                    : QLatin1Char('[') + q.value(i).toString() + QLatin1Char(']'));
            rows << cells.join(QLatin1Char('|'));
        }
        // A SELECT without ORDER BY promises no row order, and restored rows may well come back in
        // another one. Equal rows stay in the list as often as they occur, so a doubled row is
        // still noticed.
        rows.sort();
        tables.insert(table, rows);
    }
    return tables;
}

// Every table's dump, as a backup writes them.
bool dumpTables(const QString &folder)
{
    // The dump reads over a connection of its own, so it sees only what the calling test has
    // already committed. The progress callback does nothing.
    Dbfunc dumper(QStringLiteral("dump"));
    MySqlTableDump dump(dumper, folder, [](const QString &, int, int) {});
    return dump.writeAll();
}

// Lists the paths in an archive, which is read as a plain sequence of path and content pairs. An
// archive that cannot be opened gives an empty list, so a check that a path is absent means
// something only next to one that finds a path present.
QStringList archivePaths(const QString &archive)
{
    QStringList paths;
    QFile f(archive);
    if (!f.open(QIODevice::ReadOnly))
        return paths;
    QDataStream in(&f);
    // The content is read only to move the stream on to the next path.
    while (!in.atEnd()) {
        QString path;
        QByteArray content;
        in >> path >> content;
        paths << path;
    }
    return paths;
}

} // namespace

// Each slot is one scenario, and a slot whose name ends in _data supplies the rows for the slot of
// the same name. The MySQL scenarios prepare their own database through DbTestEngine, so they do
// not depend on each other's rows.
class TestMySqlRestore : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test and again before every data row, so the state does not
    // carry over from one to the next.
    void init() { setAppDown(false); }

    // A dump reads back only when complete: CDATA split at "]]>" joins
    // again, null="1" is NULL and an empty section the empty text; a dump
    // cut anywhere before "</datasets>" fails.
    void readDump_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("ok");
        // Compared only when ok is true. A cut dump may already have handed over complete rows
        // before the cut is found, so the callback having run is no proof of a good dump.
        QTest::addColumn<QStringList>("rows");
        // Begins with the UTF-8 byte order mark. Other tests here write the same head without it,
        // and both forms have to be read.
        const QByteArray head = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<datasets>\n";
        // The text of a is "x]]>y": the first section holds "x]]", the second ">y", so the end
        // mark never appears whole inside a section. In d the "&amp;" stands inside CDATA and
        // therefore stays as these five characters instead of becoming "&".
        const QByteArray row1 = "\t<dataset>\n\t\t<a><![CDATA[x]]]]><![CDATA[>y]]></a>\n\t\t<b null=\"1\"/>\n"
                                "\t\t<c><![CDATA[]]></c>\n\t\t<d><![CDATA[Grüße <b>&amp;]]></d>\n\t</dataset>\n";
        // Has other line ends and fewer columns than the first row, so the reader must take the
        // columns from each row and not from the first one.
        const QByteArray row2 = "\t<dataset>\r\n\t\t<a><![CDATA[2]]></a>\r\n\t</dataset>\r\n";
        const QStringList both{ QStringLiteral("a=[x]]>y] b=NULL c=[] d=[Grüße <b>&amp;]"), QStringLiteral("a=[2]") };
        QTest::newRow("complete") << head + row1 + row2 + "</datasets>" << true << both;
        // XML cannot carry this value as text: the control character 0x0B is forbidden in XML 1.0,
        // and a parser turns CR LF into LF. Base64 brings the bytes through unchanged, and they
        // are then read as UTF-8.
        QTest::newRow("base64") << head + "\t<dataset>\n\t\t<a base64=\"1\">" + QByteArray("a\r\n\x0b\xc3\xa4").toBase64()
                                       + "</a>\n\t</dataset>\n</datasets>"
                                << true << QStringList{ QStringLiteral("a=[a\r\n\x0b\u00e4]") };
        // The asterisk is outside the Base64 alphabet. A lenient decoder would skip it and deliver
        // an empty value, so this row demands that the dump is refused instead.
        QTest::newRow("bad base64") << head + "\t<dataset>\n\t\t<a base64=\"1\">**</a>\n\t</dataset>\n</datasets>"
                                    << false << QStringList();
        // A table without rows is a valid dump, unlike the file of zero bytes further down, which
        // lacks the closing tag.
        QTest::newRow("empty table") << head + "</datasets>" << true << QStringList();
        QTest::newRow("line end after the end") << head + row1 + row2 + "</datasets>\r\n" << true << both;
        QTest::newRow("cut before the end") << head + row1 + row2 << false << QStringList();
        // The first 20 characters of row2 end after "<![", in the middle of the CDATA opener. The
        // complete row1 before it must not make the dump count as good.
        QTest::newRow("cut in a row") << head + row1 + row2.left(20) << false << QStringList();
        // The first 30 characters of row1 end after "x]]]]", one character before the ">" that
        // closes the section.
        QTest::newRow("cut in a value") << head + row1.left(30) << false << QStringList();
        QTest::newRow("not a dump") << QByteArray("<html></html>") << false << QStringList();
        QTest::newRow("empty file") << QByteArray() << false << QStringList();
        // Well-formed XML with the right root, refused only because something other than a dataset
        // stands directly below it.
        QTest::newRow("stray element") << head + "<x/>" + row2 + "</datasets>" << false << QStringList();
    }
    void readDump()
    {
        // The same file goes through readDump and then through check, which must agree. The empty
        // list given to check asks for no particular tables, so the single items.xml is enough.
        QFETCH(QByteArray, xml);
        QFETCH(bool, ok);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("items.xml")), xml);
        QStringList got;
        QString why;
        const bool read = MySqlTableRestore::readDump(
            dir.filePath(QStringLiteral("items.xml")),
            [&got](const QStringList &columns, const QVector<QVariant> &values) {
                // Columns and values run in parallel by index. An empty section has to arrive as a
                // value that is not null, or it would be printed as NULL here and fail the
                // comparison.
                QStringList cells;
                for (int i = 0; i < columns.size(); ++i)
                    cells << columns.at(i) + QLatin1Char('=')
                                 + (values.at(i).isNull() ? QStringLiteral("NULL")
                                                          : QLatin1Char('[') + values.at(i).toString() + QLatin1Char(']'));
                got << cells.join(QLatin1Char(' '));
                return true;
            },
            &why);
        QCOMPARE(read, ok);
        // On success the rows must match in order and content. On failure the reason has to name
        // the file, so that the user learns which dump is damaged.
        if (ok)
            QCOMPARE(got, rows);
        else
            QVERIFY(why.contains(QStringLiteral("items.xml")));
        // The folder check refuses the same dumps.
        QCOMPARE(MySqlTableRestore::check(dir.path(), {}, nullptr, nullptr), ok);
    }

    // Every table of the schema but the statistics must have its dump: a
    // backup that could not write one is no backup of the database.
    void missingDumpRefused()
    {
        const QStringList expected = MySqlTableRestore::expectedTables();
        QVERIFY(expected.contains(QStringLiteral("items")) && expected.contains(QStringLiteral("ip_items_platforms")));
        QVERIFY(!expected.contains(QStringLiteral("items_stats")));
        QTemporaryDir dir;
        // Gives every expected table the shortest dump that still counts as complete. The check
        // that follows must accept this set, which proves that the later refusal comes from the
        // one removed file alone.
        for (const QString &table : expected)
            writeFile(dir.filePath(table + QStringLiteral(".xml")), "<datasets>\n</datasets>");
        QString why;
        QVERIFY2(MySqlTableRestore::check(dir.path(), expected, nullptr, &why), qPrintable(why));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("ip_items_platforms.xml"))));
        QVERIFY(!MySqlTableRestore::check(dir.path(), expected, nullptr, &why));
        QVERIFY2(why.contains(QStringLiteral("ip_items_platforms")), qPrintable(why));
    }

    // A whole backup on MariaDB: the tables and the shared picture folder
    // are packed; rows changed, deleted and added afterwards and a picture
    // overwritten and one deleted are all as they were after the restore,
    // every table compared row by row.
    void roundTrip()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty() && db->isMySql, qPrintable(db->lastError));
        QTemporaryDir shared;
        // Sends the shared pictures to a temporary folder. The check on the next line matters
        // because everything below writes and deletes through adImagesPath().
        qApp->setProperty("mysqlimagepath", shared.path());
        QVERIFY(db->adImagesPath().startsWith(shared.path()));

        // The titles hold "]]>" and "<&>", which would break a careless XML writer, and the notes
        // hold a lone CR, CR LF and 0x0B, which XML text cannot carry unchanged. Prices run from 0
        // to 1290.
        QList<int> ids;
        for (int i = 0; i < 130; ++i)
            ids << db->insertRecord({ { "title", QStringLiteral("Rad %1 ]]> Grüße <&>").arg(i) },
                                      { "folder", -9 },
                                      { "price", i * 10 },
                                      { "sku", i % 3 ? QStringLiteral("SKU-%1").arg(i) : QString(QLatin1String("")) },
                                      { "image", QStringLiteral("rad%1.jpg").arg(i) },
                                      { "notes", QStringLiteral("Zeile 1\nZeile 2\r\n\tEnde '\"\\ \x0b\r") } },
                                    QStringLiteral("items"));
        QVERIFY(ids.last() > 0);
        // Puts a real NULL into the row with i = 3, so the comparison also covers a NULL that must
        // not come back as an empty text.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET notes = NULL WHERE id = %1").arg(ids.at(3))));
        QVERIFY(db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("bleibt")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO conversationsx (adimage) VALUES ('c.png')")));
        writeFile(db->adImagesPath() + QStringLiteral("rad0.jpg"), "Bild 0");
        writeFile(db->adImagesPath() + QStringLiteral("rad1.jpg"), "Bild 1");
        writeFile(db->agentImagesPath() + QStringLiteral("s.jpg"), "Suche");
        const QMap<QString, QStringList> before = allTables(*db);
        // Besides the count, this shows that items was readable: the marker for an unreadable
        // table would be a single entry.
        QVERIFY(before.value(QStringLiteral("items")).size() == 130);

        QTemporaryDir out;
        const QString archive = out.filePath(QStringLiteral("Kalvento.backup"));
        {
            FolderCompressor job(env.dataDir(), archive);
            // The spy must be connected before work() runs, because the signal is sent during that
            // call and first() needs an entry.
            QSignalSpy done(&job, &FolderCompressor::jobDone);
            job.work();
            QCOMPARE(done.first().first().toBool(), true);
        }
        const QStringList packed = archivePaths(archive);
        QVERIFY(packed.contains(QStringLiteral("/mysqldump/items.xml")));
        QVERIFY(packed.contains(QStringLiteral("/sharedimages/adimages/rad0.jpg")));
        QVERIFY(packed.contains(QStringLiteral("/sharedimages/agentimages/s.jpg")));
        // The statistics are left out of the backup. The checks above already found other paths,
        // so the list is known not to be empty.
        QVERIFY(!packed.contains(QStringLiteral("/mysqldump/items_stats.xml")));
        // The dumps are written into the data folder only for packing and must be gone afterwards.
        QVERIFY(!QFileInfo::exists(env.dataDir() + QStringLiteral("mysqldump")));

        // Changed after the backup.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'geändert', sku = 'neu' WHERE id <= %1")
                                .arg(ids.at(60))));
        // With ascending ids, the rows 0 to 60 were changed above, 101 to 129 are deleted here,
        // and 61 to 100 stay as they are. The restore thus meets changed, missing, untouched and,
        // with the next line, added rows.
        QVERIFY(db->execSql(QStringLiteral("DELETE FROM items WHERE id > %1").arg(ids.at(100))));
        QVERIFY(db->insertRecord({ { "title", QStringLiteral("Später") }, { "folder", -9 } }, QStringLiteral("items")) > 0);
        QVERIFY(db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("geändert")));
        QVERIFY(db->execSql(QStringLiteral("DELETE FROM conversationsx")));
        writeFile(db->adImagesPath() + QStringLiteral("rad0.jpg"), "überschrieben");
        QVERIFY(QFile::remove(db->adImagesPath() + QStringLiteral("rad1.jpg")));
        // Makes sure the changes are visible in a snapshot, since otherwise the comparison after
        // the restore would prove nothing.
        QVERIFY(allTables(*db) != before);

        const QString restored = out.filePath(QStringLiteral("data_bk"));
        {
            // The same class unpacks when it gets the archive first and the folder second and
            // workdecomp() is called. The expectation of table dumps has to be set before that
            // call.
            FolderCompressor job(archive, restored);
            job.setExpectTableDumps(true);
            QSignalSpy done(&job, &FolderCompressor::jobDone);
            job.workdecomp();
            QCOMPARE(done.first().first().toBool(), true);
        }
        // Filled by check and handed on to restore, so the restore works with the dumps that were
        // just checked.
        QList<MySqlTableRestore::Table> tables;
        QString why;
        QVERIFY2(MySqlTableRestore::check(restored + QStringLiteral("/mysqldump"), MySqlTableRestore::expectedTables(),
                                          &tables, &why),
                 qPrintable(why));
        QList<int> progress;
        QVERIFY2(MySqlTableRestore::restore(*db, tables,
                                            [&progress](const QString &, int total, int value) {
                                                progress << value;
                                                // QVERIFY returns only from this lambda. A failure
                                                // is recorded, but the restore runs on to its end.
                                                QVERIFY(value <= total);
                                            },
                                            &why),
                 qPrintable(why));
        QVERIFY(!progress.isEmpty());
        // Progress may repeat a value but must never step back.
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QStringList failedPictures;
        // The database restore does not bring the pictures back, so they are put into the shared
        // folder in a step of their own.
        QVERIFY(RestoreSwap::putSharedPictures(restored + QStringLiteral("/sharedimages"), shared.path(),
                                               &failedPictures));

        const QMap<QString, QStringList> after = allTables(*db);
        // Compares the table names first, so a table that is missing or new fails here. The loop
        // below goes through the tables of the earlier snapshot only.
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            QCOMPARE(after.value(it.key()), it.value());
        QCOMPARE(readAll(db->adImagesPath() + QStringLiteral("rad0.jpg")), QByteArray("Bild 0"));
        QCOMPARE(readAll(db->adImagesPath() + QStringLiteral("rad1.jpg")), QByteArray("Bild 1"));
        // The triggers are back in place.
        QSqlQuery triggers(db->database);
        QVERIFY(triggers.exec(QStringLiteral("SHOW TRIGGERS")));
        QVERIFY(triggers.next());
        // The property belongs to the application object and would outlive this test, pointing to
        // a folder that is deleted with it. An invalid QVariant removes it.
        qApp->setProperty("mysqlimagepath", QVariant());
    }

    // A table dump that cannot be written fails the backup: no archive that
    // lacks tables.
    void unwritableDumpFailsTheBackup()
    {
        KV_MYSQL_MAIN(env, db);
        // A plain file takes the name of the folder the dumps need, so that folder cannot be
        // created.
        writeFile(env.dataDir() + QStringLiteral("mysqldump"), "kein Ordner");
        QTemporaryDir out;
        FolderCompressor job(env.dataDir(), out.filePath(QStringLiteral("Kalvento.backup")));
        QSignalSpy done(&job, &FolderCompressor::backupDone);
        job.work();
        QCOMPARE(done.first().at(0).toBool(), false);
        // In backupDone, argument 0 is the success and argument 3 the text for the user.
        QVERIFY2(done.first().at(3).toString().contains(QStringLiteral("mysqldump")),
                 qPrintable(done.first().at(3).toString()));
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("Kalvento.backup"))));
    }

    // The drive fills inside the last table's dump, in the tail that a
    // buffered close would write unchecked: the backup fails naming the
    // full drive, and the earlier backup stays as it was.
    void driveFullInTheLastDumpFailsTheBackup()
    {
        KV_MYSQL_MAIN(env, db);
        QSqlQuery tables(db->database);
        QVERIFY(tables.exec(QStringLiteral("SHOW TABLES")));
        QString last;
        while (tables.next())
            last = tables.value(0).toString();
        // The scenario needs the table that is dumped last. If the schema gains a table that sorts
        // after ziplist, this stops the test, and the rows must then go into that table.
        QCOMPARE(last, QStringLiteral("ziplist"));
        // About 12 KB of dump, less than the file's buffer, above the cap;
        // the archive packs it into far less.
        for (int i = 0; i < 40; ++i)
            QVERIFY(db->execSql(QStringLiteral("INSERT INTO ziplist (zipid, zipcode, zipname) VALUES (?, ?, ?)"),
                                { i, 10000 + i, QString(200, QLatin1Char('z')) }));
        QTemporaryDir out;
        const QString archive = out.filePath(QStringLiteral("Kalvento.backup"));
        // Stands in for the earlier backup under the same name. A failing backup must not replace
        // or shorten it.
        writeFile(archive, "die Sicherung von gestern");
        // Kept outside the block because the spy, and the arguments it recorded, end with it.
        QVariantList outcome;
        {
            FolderCompressor job(env.dataDir(), archive);
            QSignalSpy done(&job, &FolderCompressor::backupDone);
            // The cap is 8192 bytes. The 40 names of 200 characters make 8000 bytes, and the tags
            // and other columns carry the dump over it. The cap ends with the block, before the
            // second backup runs.
            FileSizeLimit limit(8 * 1024);
            QVERIFY(limit.isActive());
            job.work();
            QCOMPARE(done.size(), 1);
            outcome = done.first();
        }
        const QString why = outcome.at(3).toString();
        QCOMPARE(outcome.at(0).toBool(), false);
        // The message has to name both the file that failed and the cause, not just that the
        // backup failed.
        QVERIFY2(why.contains(QStringLiteral("ziplist.xml")) && why.contains(QStringLiteral(" ist voll")), qPrintable(why));
        QCOMPARE(readAll(archive), QByteArray("die Sicherung von gestern"));
        // Without the cap the same backup is whole.
        FolderCompressor job(env.dataDir(), archive);
        QSignalSpy done(&job, &FolderCompressor::backupDone);
        job.work();
        QCOMPARE(done.first().at(0).toBool(), true);
        QVERIFY(archivePaths(archive).contains(QStringLiteral("/mysqldump/ziplist.xml")));
    }

    // A dump the database cannot take (a column it lacks, a row it refuses)
    // leaves every table as it was: the tables are restored together or not
    // at all.
    void refusedDumpsTouchNothing()
    {
        KV_MYSQL_MAIN(env, db);
        QVERIFY(db->insertRecord({ { "title", QStringLiteral("Bleibt") }, { "folder", -9 } }, QStringLiteral("items")) > 0);
        QVERIFY(db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("bleibt")));
        const QMap<QString, QStringList> before = allTables(*db);
        QTemporaryDir dir;
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<datasets>\n";
        // This dump fits the table and could be restored on its own. It is here to show that a
        // good dump is held back when another one fails.
        writeFile(dir.filePath(QStringLiteral("options.xml")),
                  head + "\t<dataset>\n\t\t<optionname><![CDATA[x]]></optionname>\n\t</dataset>\n</datasets>");
        writeFile(dir.filePath(QStringLiteral("items.xml")),
                  head + "\t<dataset>\n\t\t<gibtsnicht><![CDATA[1]]></gibtsnicht>\n\t</dataset>\n</datasets>");
        QList<MySqlTableRestore::Table> tables;
        // The check passes because it gets no database and sees two well-formed dumps. Only the
        // restore can find out that the column does not exist.
        QVERIFY(MySqlTableRestore::check(dir.path(), {}, &tables, nullptr));
        QString why;
        QVERIFY(!MySqlTableRestore::restore(*db, tables, {}, &why));
        QVERIFY(why.contains(QStringLiteral("gibtsnicht")));
        QCOMPARE(allTables(*db), before);

        // Two rows of the same key: the second is refused, and neither table
        // changes, though the other one's rows went in before.
        writeFile(dir.filePath(QStringLiteral("items.xml")),
                  head + "\t<dataset>\n\t\t<id><![CDATA[7]]></id>\n\t</dataset>\n"
                         "\t<dataset>\n\t\t<id><![CDATA[7]]></id>\n\t</dataset>\n</datasets>");
        writeFile(dir.filePath(QStringLiteral("conversationsx.xml")),
                  head + "\t<dataset>\n\t\t<adimage><![CDATA[c.png]]></adimage>\n\t</dataset>\n</datasets>");
        // The folder now holds three dumps, because options.xml from the first half is still
        // there. The doubled id 7 is again something only the database can refuse.
        QVERIFY(MySqlTableRestore::check(dir.path(), {}, &tables, nullptr));
        QVERIFY(!MySqlTableRestore::restore(*db, tables, {}, &why));
        QVERIFY2(why.contains(QStringLiteral("items")), qPrintable(why));
        QCOMPARE(allTables(*db), before);
    }

    // Interference from outside during a restore of a real backup: a second
    // connection holding a lock on a table, the restore's connection killed
    // in the middle, a trigger the set-aside missed (made behind its back).
    // Every table keeps its content of today, none comes from the backup.
    void interruptedRestoreChangesNothing_data()
    {
        QTest::addColumn<QString>("interference");
        // The German line that comes before the driver's words.
        QTest::addColumn<QString>("german");
        // The expected text runs on into the database's own message, so the German line must be
        // followed by the original words and not replace them.
        QTest::newRow("lock held") << QStringLiteral("lock")
                                   << QStringLiteral("Die Daten waren von einer anderen Änderung gesperrt.\n"
                                                     "Meldung der Datenbank: Lock wait timeout");
        QTest::newRow("connection killed")
            << QStringLiteral("kill")
            << QStringLiteral("Die Verbindung zum Datenbankserver ist abgebrochen oder kam nicht zustande.\n"
                              "Meldung der Datenbank: ");
        QTest::newRow("trigger not set aside") << QStringLiteral("trigger") << QString();
    }
    void interruptedRestoreChangesNothing()
    {
        QFETCH(QString, interference);
        KV_MYSQL_MAIN(env, db);
        // Each item gets a platform row that points to it, so the comparison also covers rows that
        // a trigger on items could remove.
        for (int i = 0; i < 3; ++i) {
            const int id = db->insertRecord({ { "title", QStringLiteral("Rad %1").arg(i) }, { "folder", -9 } },
                                            QStringLiteral("items"));
            QVERIFY(db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype) "
                                               "VALUES (%1, 'shpock')").arg(id)));
        }
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO conversationsx (adimage) VALUES ('c.png')")));
        QVERIFY(db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("Sicherung")));
        QTemporaryDir dir;
        // The dumps hold "Sicherung" and the old titles, while the database says "heute" from here
        // on. Any row that slips in from the backup therefore shows up in the last comparison.
        QVERIFY(dumpTables(dir.path()));
        // Today's content, different from the backup's.
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'heute'")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO conversationsx (adimage) VALUES ('heute.png')")));
        QVERIFY(db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("heute")));
        const QMap<QString, QStringList> today = allTables(*db);
        QList<MySqlTableRestore::Table> tables;
        QString why;
        QVERIFY2(MySqlTableRestore::check(dir.path(), MySqlTableRestore::expectedTables(), &tables, &why), qPrintable(why));

        auto other = env.open(QStringLiteral("other"));
        QVERIFY(other->isOpen());
        QSqlQuery on(other->database);
        // Lets the lock case fail after one second, where InnoDB by default waits 50. The setting
        // counts for this connection only, which is the one that restores.
        QVERIFY(QSqlQuery(db->database).exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));
        QSqlQuery id(db->database);
        // The number must be asked for on the restoring connection itself and before the restore,
        // because the other connection needs it for KILL.
        QVERIFY(id.exec(QStringLiteral("SELECT CONNECTION_ID()")) && id.next());
        const QString restoreConnection = id.value(0).toString();
        int calls = 0;
        if (interference == QLatin1String("lock")) {
            // Late in name order, after other tables were emptied.
            QVERIFY(on.exec(QStringLiteral("START TRANSACTION")));
            QVERIFY(on.exec(QStringLiteral("SELECT * FROM options FOR UPDATE")));
        }
        const auto status = [&](const QString &, int, int) {
            // The callback runs in the middle of the restore, which waits until it returns, so the
            // interference hits an exact point. With 20 tables the first 20 calls would belong to
            // the emptying, and the kill would come at call 23.
            ++calls;
            if (interference == QLatin1String("kill") && calls == tables.size() + 3)   // while filling the tables
                QVERIFY(QSqlQuery(other->database).exec(QStringLiteral("KILL CONNECTION ") + restoreConnection));
            // Must come at the first call. Once the restore's transaction has used items, CREATE
            // TRIGGER would wait for that transaction, which itself waits for this callback. The
            // new trigger empties conversationsx whenever an item is inserted, so rows already
            // restored there are lost and the restore has to notice.
            if (interference == QLatin1String("trigger") && calls == 1)
                QVERIFY(QSqlQuery(other->database)
                            .exec(QStringLiteral("CREATE TRIGGER hidden_remove AFTER INSERT ON items FOR EACH ROW "
                                                 "DELETE FROM conversationsx")));
        };
        QVERIFY(!MySqlTableRestore::restore(*db, tables, status, &why));
        QVERIFY(!why.isEmpty());
        QFETCH(QString, german);
        QVERIFY2(why.contains(german), qPrintable(why));
        // The text has to open with a German sentence of the program, not with the words of the
        // driver.
        QVERIFY2(why.startsWith(QStringLiteral("Tabelle ")) || why.startsWith(QStringLiteral("Die ")), qPrintable(why));
        if (interference == QLatin1String("trigger"))
            QVERIFY2(why.contains(QStringLiteral("conversationsx")), qPrintable(why));
        // Releases the lock of the first case. In the other two cases there is no transaction and
        // this changes nothing, just as the DROP below does without the trigger.
        on.exec(QStringLiteral("ROLLBACK"));
        QSqlQuery(other->database).exec(QStringLiteral("DROP TRIGGER IF EXISTS hidden_remove"));

        // The triggers set aside are back for every connection: made again
        // at the end or, where the restore's connection was lost, by the
        // next connection that works (here the restore's own, reopened).
        db->selectValue(QStringLiteral("SELECT 1"));
        // The call before this one goes unchecked because it may still meet the killed connection.
        // This one has to succeed.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT 1")), QStringLiteral("1"));
        QStringList present;
        // Asked over the other connection, so the triggers are shown to exist on the server and
        // not just in the view of the connection that restored.
        QSqlQuery triggers(other->database);
        QVERIFY(triggers.exec(QStringLiteral("SHOW TRIGGERS")));
        while (triggers.next())
            present << triggers.value(0).toString();
        for (const QString &name : DbSchema::triggerNames(true))
            QVERIFY2(present.contains(name), qPrintable(name + QStringLiteral(" missing, present: ") + present.join(',')));
        // A new connection reads what is committed on the server, free of anything an earlier
        // session still holds.
        auto check = env.open(QStringLiteral("check"));
        QCOMPARE(allTables(*check), today);
    }

    // The answer to the restore's COMMIT is lost (the relay passes it on and
    // cuts the connection): the marker row written inside the transaction
    // is looked up, and the restore stands as it did on the server. When the
    // server cannot be reached for that either, the outcome is unknown,
    // never "nothing changed". A COMMIT that never reached the server is
    // looked up the same way and found not to stand.
    void lostCommitAnswerIsLookedUp_data()
    {
        QTest::addColumn<bool>("lookUpFails");
        QTest::addColumn<bool>("reachesServer");
        QTest::newRow("looked up") << false << true;
        QTest::newRow("server unreachable afterwards") << true << true;
        QTest::newRow("commit never reached the server") << false << false;
    }
    void lostCommitAnswerIsLookedUp()
    {
        QFETCH(bool, lookUpFails);
        QFETCH(bool, reachesServer);
        KV_MYSQL_MAIN(env, db);
        QVERIFY(db->insertRecord({ { "title", QStringLiteral("Rad") }, { "folder", -9 } }, QStringLiteral("items")) > 0);
        QVERIFY(db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("Sicherung")));
        QTemporaryDir dir;
        QVERIFY(dumpTables(dir.path()));
        QVERIFY(db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("heute")));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'heute'")));
        QList<MySqlTableRestore::Table> tables;
        QString why;
        QVERIFY2(MySqlTableRestore::check(dir.path(), MySqlTableRestore::expectedTables(), &tables, &why), qPrintable(why));

        AnswerDropRelay relay(env.mysqlSettings().port);
        QVERIFY(relay.port() > 0);
        // Only the port differs from the real settings. They must be published before the next
        // connection is made, since that one receives just a name.
        MySqlSettings relayed = env.mysqlSettings();
        relayed.port = relay.port();
        relayed.publish();
        Dbfunc restoring(QStringLiteral("relayed"));
        QVERIFY2(restoring.isOpen(), qPrintable(restoring.lastError));
        // Set up after the connection is open, so that the relay catches a COMMIT of the restore.
        // One variant passes it on and loses the answer, the other keeps it from the server.
        if (reachesServer)
            relay.dropNextCommit();
        else
            relay.withholdNextCommit();
        // Shuts the relay to new clients while the restore's connection is already running. The
        // restore goes on undisturbed, and only the reconnect for looking up the marker fails.
        // Repeated calls change nothing.
        const auto status = [&](const QString &, int, int) {
            if (lookUpFails)
                relay.refuseNewClients(true);
        };
        // Unlike restore, which yields only success or failure, this returns the outcome and can
        // tell "unchanged" from "unknown".
        const MySqlTableRestore::Outcome outcome = MySqlTableRestore::restoreTables(restoring, tables, status, &why);
        relay.refuseNewClients(false);
        // Proves that the relay really caught exactly one COMMIT. Without this, an undisturbed
        // restore could pass for the looked-up case.
        QCOMPARE(relay.dropped(), 1);
        auto check = env.open(QStringLiteral("check"));
        if (!reachesServer) {
            // Rolled back on the server: today's content, no marker, told so.
            QCOMPARE(int(outcome), int(MySqlTableRestore::Outcome::Unchanged));
            QVERIFY2(!why.isEmpty() && !why.contains(QStringLiteral("unbekannt")), qPrintable(why));
            // Repeats the query for a while, because the server may notice the cut connection only
            // after the client does.
            QTRY_COMPARE(check->selectRows(QStringLiteral("SELECT id FROM options WHERE optionname = ?"),
                                           { MySqlTableRestore::markerName() })
                             .size(),
                         0);
            QCOMPARE(check->getOption(QStringLiteral("Merkzettel")), QStringLiteral("heute"));
            QCOMPARE(check->selectValue(QStringLiteral("SELECT title FROM items")), QStringLiteral("heute"));
            return;
        }
        // The server ran the COMMIT (it may still be at it when the look-up
        // could not be made).
        QTRY_COMPARE(check->getOption(QStringLiteral("Merkzettel")), QStringLiteral("Sicherung"));
        QCOMPARE(check->selectValue(QStringLiteral("SELECT title FROM items")), QStringLiteral("Rad"));
        // The rows show that the restore stands, yet the outcome must be Unknown, because the
        // restore itself had no way to find out.
        if (lookUpFails) {
            QCOMPARE(int(outcome), int(MySqlTableRestore::Outcome::Unknown));
            QVERIFY2(why.contains(QStringLiteral("unbekannt")), qPrintable(why));
            return;
        }
        QCOMPARE(int(outcome), int(MySqlTableRestore::Outcome::Restored));
        // Once the look-up has confirmed the restore, its marker row must be gone from options
        // again.
        QCOMPARE(check->selectRows(QStringLiteral("SELECT id FROM options WHERE optionname = ?"),
                                   { MySqlTableRestore::markerName() })
                     .size(),
                 0);
    }

    // A table on an engine without transactions (MyISAM) refuses the restore
    // before anything is touched; the schema makes its tables InnoDB even
    // where the server's default engine is MyISAM.
    void untransactionalTableRefused()
    {
        KV_MYSQL_MAIN(env, db);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO conversationsx (adimage) VALUES ('bleibt.png')")));
        // MyISAM ignores transactions, so rows deleted from this table could not be brought back
        // by a rollback.
        QVERIFY(db->execSql(QStringLiteral("ALTER TABLE conversationsx ENGINE=MyISAM")));
        const QMap<QString, QStringList> before = allTables(*db);
        QTemporaryDir dir;
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<datasets>\n";
        // Both dumps are complete but hold no rows. A restore that went ahead would empty the
        // tables, and the row "bleibt.png" would be missing from the second snapshot.
        writeFile(dir.filePath(QStringLiteral("conversationsx.xml")), head + "</datasets>");
        writeFile(dir.filePath(QStringLiteral("options.xml")), head + "</datasets>");
        QList<MySqlTableRestore::Table> tables;
        QVERIFY(MySqlTableRestore::check(dir.path(), {}, &tables, nullptr));
        QString why;
        QVERIFY(!MySqlTableRestore::restore(*db, tables, {}, &why));
        QVERIFY2(why.contains(QStringLiteral("conversationsx")) && why.contains(QStringLiteral("InnoDB")), qPrintable(why));
        QCOMPARE(allTables(*db), before);

        QSqlQuery q(db->database);
        // Holds for this connection only, so the table has to be dropped and made again over the
        // same one. The result must be InnoDB all the same, which it can be only if the statement
        // names the engine itself.
        QVERIFY(q.exec(QStringLiteral("SET SESSION default_storage_engine = MyISAM")));
        QVERIFY(q.exec(QStringLiteral("DROP TABLE textshortcuts")));
        QVERIFY(q.exec(DbSchema::createTableStatement(QStringLiteral("textshortcuts"), true)));
        QVERIFY(q.exec(QStringLiteral("SELECT ENGINE FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                      "AND TABLE_NAME = 'textshortcuts'"))
                && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("InnoDB"));
    }

    // A MySQL user without the TRIGGER right cannot set the triggers aside:
    // emptying the ads would take the restored platform rows with it. The
    // restore is refused and says what the user needs.
    void triggerNotDroppableRefuses()
    {
        KV_MYSQL_MAIN(env, db);
        const int item = db->insertRecord({ { "title", QStringLiteral("Rad") }, { "folder", -9 } }, QStringLiteral("items"));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype) "
                                           "VALUES (%1, 'shpock')").arg(item)));
        QTemporaryDir dir;
        QVERIFY(dumpTables(dir.path()));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'heute'")));
        const QMap<QString, QStringList> today = allTables(*db);
        const QString database = env.mysqlSettings().databaseName;
        // MySQL users belong to the server and not to a database, so the end of the database name
        // goes into the user name to keep test databases apart. With 6 + 8 = 14 characters it
        // stays within MySQL's limit of 32.
        const QString user = QStringLiteral("kvlow_") + database.right(8);
        QVERIFY(db->execSql(QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY 'niedrig'").arg(user)));
        // DROP covers tables, but dropping a trigger needs the TRIGGER right, which is left out
        // here. In the host '%' no digit follows the percent sign, so arg() leaves it alone.
        QVERIFY(db->execSql(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, ALTER, INDEX ON `%1`.* "
                                           "TO '%2'@'%'")
                                .arg(database, user)));
        QList<MySqlTableRestore::Table> tables;
        QString why;
        QVERIFY(MySqlTableRestore::check(dir.path(), MySqlTableRestore::expectedTables(), &tables, &why));
        {
            MySqlSettings settings = env.mysqlSettings();
            settings.userName = user;
            settings.password = QStringLiteral("niedrig");
            // The settings of the limited user are published just long enough to open this one
            // connection. The normal ones come back right after it, so later connections are not
            // made as the limited user.
            settings.publish();
            Dbfunc low(QStringLiteral("low"));
            env.mysqlSettings().publish();
            QVERIFY2(low.isOpen(), qPrintable(low.lastError));
            QVERIFY(!MySqlTableRestore::restore(low, tables, {}, &why));
            // The message has to name the trigger that could not be set aside and the right that
            // is lacking, so that it can be granted.
            QVERIFY2(why.contains(QStringLiteral("items_remove")) && why.contains(QStringLiteral("TRIGGER")),
                     qPrintable(why));
        }
        // The user would remain on the server after the test database is gone. The limited
        // connection has ended with its block by now.
        db->execSql(QStringLiteral("DROP USER '%1'@'%'").arg(user));
        QCOMPARE(allTables(*db), today);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed while qApp and the waiting
// checks still work. The moc file is included below because the Q_OBJECT class is declared in this
// source file.
QTEST_GUILESS_MAIN(TestMySqlRestore)
#include "tst_mysqlrestore.moc"
