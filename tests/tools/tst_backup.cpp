/*
 * Puts FolderCompressor, and the archive reader and writer beneath it, through whole backups and
 * restores, and judges them by their signals and by what lies on disk afterwards. The helpers
 * build and read archives with QDataStream and qCompress(), so the format is measured against Qt
 * itself and not against the code under test. Jobs run in the calling thread, work() to pack and
 * workdecomp() to unpack, so their signals are in the spies when the call returns. Tests that need
 * the reason of a failure, or want to look in while a job runs, build the job themselves instead
 * of using runBackup() and runRestore().
 */
#include "DbTestEngine.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"

#include "common/WorkerWait.h"
#include "common/WriteFailure.h"
#include "db/Dbfunc.h"
#include "tools/BackupArchiveReader.h"
#include "tools/BackupArchiveWriter.h"
#include "tools/BackupSnapshotTime.h"
#include "tools/BackupTarget.h"
#include "tools/FolderCompressor.h"
#include "tools/JobLeftovers.h"
#include "tools/MySqlTableRestore.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

// The records of an archive as Qt itself reads them: path -> qUncompress'd bytes.
QList<QPair<QString, QByteArray>> qtRecords(const QString &archive)
{
    QList<QPair<QString, QByteArray>> records;
    QFile f(archive);
    // An archive that cannot be opened gives an empty list, so a check that a path is missing
    // needs a check of the backup before it.
    if (!f.open(QIODevice::ReadOnly))
        return records;
    QDataStream in(&f);
    while (!in.atEnd()) {
        QString path;
        QByteArray content;
        in >> path >> content;
        // qUncompress() gives an empty array for an empty file and for damaged content alike; an
        // empty result alone does not prove a record good.
        records.append({ path, qUncompress(content) });
    }
    return records;
}

QStringList paths(const QList<QPair<QString, QByteArray>> &records)
{
    // Keeps the order of the archive, which backupWalk() compares as a whole.
    QStringList list;
    for (const auto &r : records)
        list << r.first;
    return list;
}

// One record as QDataStream lays it out: a four-byte count and the path in UTF-16, then a
// four-byte count and the content. "/b" takes 4 + 4 bytes, which a row of damagedArchives_data()
// relies on when it cuts a record after 8. The content goes in as given, so callers compress it
// themselves, or leave it raw to make a bad record.
QByteArray record(const QString &path, const QByteArray &content)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << path << content;
    return bytes;
}

// The first column of every row of statement on the SQLite file.
QStringList sqliteValues(const QString &file, const QString &statement)
{
    QStringList values;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(file);
        if (check.open()) {
            QSqlQuery q(check);
            // A failed statement gives "<failed>", to tell it from one that finds no rows; a file
            // that does not open gives an empty list.
            if (q.exec(statement))
                while (q.next())
                    values << q.value(0).toString();
            else
                values << QStringLiteral("<failed>");
        }
    }
    // The block above has ended the life of check and q by now; Qt warns when a connection is
    // removed while it is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return values;
}

// records closed by the end record that counts them.
QByteArray closed(const QByteArray &records, int count)
{
    // The end record states the number and the total size of the records before it, its own bytes
    // not included. Callers may pass a wrong count on purpose: closed(two, 1) makes an archive
    // whose end record contradicts its content.
    return records
         + record(BackupArchiveReader::endRecordPath(),
                  qCompress(BackupArchiveReader::endRecordContent(count, records.size())));
}

// The files of a folder, by name.
QStringList filesIn(const QString &folder)
{
    // Hidden files are listed as well, so that a partial archive left under a dotted name would
    // show up.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// True when jobDone came exactly once and with true. The count is looked at first, so a job that
// sends no jobDone counts as failed and first() is not called on an empty spy.
bool runBackup(const QString &folder, const QString &archive)
{
    FolderCompressor job(folder, archive);
    QSignalSpy done(&job, &FolderCompressor::jobDone);
    job.work();
    return done.size() == 1 && done.first().first().toBool();
}

// The constructor takes source before target, so the archive comes first here and second in
// runBackup(). With mysql the job looks for the table dumps in place of the SQLite file;
// withoutEnd stands for the user's consent to an archive that has no end record.
bool runRestore(const QString &archive, const QString &folder, bool mysql = false, bool withoutEnd = false)
{
    FolderCompressor job(archive, folder);
    job.setExpectTableDumps(mysql);
    job.setAcceptWithoutEndRecord(withoutEnd);
    QSignalSpy done(&job, &FolderCompressor::jobDone);
    job.workdecomp();
    return done.size() == 1 && done.first().first().toBool();
}

} // namespace

// QtTest runs the private slots as tests; a slot with a twin ending in _data runs once for each
// row the twin adds. No test builds on files left by another.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. stopsOnAppDown() sets the flag, and a failed
    // QVERIFY there returns before it is taken back; without this reset the jobs of the tests
    // after it would stop too.
    void init() { setAppDown(false); }

    // Records as the format has them: path as QString, content in qCompress
    // form; an empty file is four zero bytes; a file of several chunks is
    // one record Qt reads back whole.
    void recordsAreQtReadable()
    {
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        BackupArchiveWriter writer(&out);
        QByteArray big;
        // Grows a little past three chunks, so the writer needs a further, partial one. The
        // numbers differ, which lets the comparison below notice a chunk that is lost, doubled or
        // out of place.
        for (int i = 0; big.size() < 3 * BackupArchiveWriter::kChunk + 17; ++i)
            big += QByteArray::number(qint64(i) * 7919) + ' ';
        QBuffer empty, small, large(&big);
        QByteArray smallBytes("Hallo Welt");
        small.setBuffer(&smallBytes);
        empty.open(QIODevice::ReadOnly);
        small.open(QIODevice::ReadOnly);
        large.open(QIODevice::ReadOnly);
        QVERIFY(writer.addFile(QStringLiteral("/leer.txt"), empty));
        QVERIFY(writer.addFile(QStringLiteral("/adimages/ä.jpg"), small));
        QVERIFY(writer.addFile(QStringLiteral("/gross.bin"), large));

        QByteArray expected = record(QStringLiteral("/leer.txt"), qCompress(QByteArray()));
        QCOMPARE(out.data().left(expected.size()), expected);
        // Pins the form Qt itself gives: a content count of 4, then four zero bytes, which are the
        // stated size 0 with no zlib stream behind it. A change in qCompress() would fail here and
        // not look like a fault of the writer.
        QVERIFY(expected.endsWith(QByteArray("\0\0\0\4\0\0\0\0", 8)));
        // A small file: byte for byte what qCompress writes.
        expected += record(QStringLiteral("/adimages/ä.jpg"), qCompress(smallBytes));
        QCOMPARE(out.data().left(expected.size()), expected);

        // The large file is read back rather than compared as packed bytes: packed in chunks, it
        // has to unpack to the same content but need not equal the output of qCompress().
        QDataStream in(out.data());
        QString p;
        QByteArray c;
        in >> p >> c >> p >> c >> p >> c;
        // Three records went through the same two variables, which now hold the last one. atEnd()
        // then shows that nothing follows it: addFile() alone writes no end record.
        QCOMPARE(p, QStringLiteral("/gross.bin"));
        QCOMPARE(qUncompress(c), big);
        QVERIFY(in.atEnd());
    }

    // The walk: subfolders first, names ignoring case; skipped folder names
    // at every depth; ".zip" regards case and applies to folders only;
    // hidden entries are not packed; the database comes from a copy.
    void backupWalk()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QVERIFY(db->isOpen());
        const QString data = env.dataDir();
        // A file's content is its own name, so content stored under a wrong path would show. Names
        // that begin with a small l, here logs/k.log and leer.dat, are written empty.
        for (const char *name : { "adimages/b.jpg", "adimages/A.jpg", "Zeta/x.txt", "alpha/Logs/l.txt",
                                  "alpha/keep.txt", "Backup/b.txt", "TMPIMAGES/t.jpg", "logs/k.log",
                                  "old.zip/a.txt", "old.ZIP/a.txt", "alt.zip", ".hidden", "alpha/.h/x.txt",
                                  "leer.dat" })
            writeFile(data + QLatin1String(name), QByteArray(*name == 'l' ? "" : name));
        // A time left by an earlier restore is not this backup's.
        writeFile(data + BackupSnapshotTime::fileName(), "2001-01-01T00:00:00Z\n");
        QTemporaryDir out;
        const QString archive = out.filePath(QStringLiteral("Kalvento.backup"));
        // The stamp is kept in whole seconds and may read earlier than the true time. A job begun
        // at 12:00:05.7 may note 12:00:05, which still lies after the 12:00:04.7 taken here.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        QVERIFY(runBackup(data, archive));
        const auto records = qtRecords(archive);
        QStringList got = paths(records);
        // The list compared below holds with or without this file.
        got.removeAll(QStringLiteral("/local.setup"));
        // Two entries are taken off the back, first the end record and then the time file; what
        // stays in got is the walk alone.
        QCOMPARE(got.takeLast(), BackupArchiveReader::endRecordPath());
        // The time of the database copy, the archive's last file.
        QCOMPARE(got.takeLast(), QLatin1Char('/') + BackupSnapshotTime::fileName());
        // size() - 2 is the record just before the end record. Its text may end in a line break,
        // which trimmed() removes because the date would not parse with it.
        const QDateTime copied = QDateTime::fromString(QString::fromLatin1(records.at(records.size() - 2).second).trimmed(),
                                                       Qt::ISODate);
        QVERIFY2(copied >= before && copied <= QDateTime::currentDateTimeUtc(),
                 records.at(records.size() - 2).second.constData());
        // Zeta after old.ZIP shows the order that ignores case: by character code it would stand
        // before adimages. The folder old.zip is gone while old.ZIP and the file alt.zip stay, and
        // alpha/Logs and TMPIMAGES show that skipped names match in any case mix used here and
        // below the top level too.
        QCOMPARE(got, QStringList({ QStringLiteral("/adimages/A.jpg"), QStringLiteral("/adimages/b.jpg"),
                                    QStringLiteral("/alpha/keep.txt"), QStringLiteral("/old.ZIP/a.txt"),
                                    QStringLiteral("/Zeta/x.txt"),
                                    QStringLiteral("/alt.zip"), QStringLiteral("/kalventov2.sqlite"), QStringLiteral("/leer.dat") }));
        for (const auto &r : records)
            if (r.first == QLatin1String("/leer.dat"))
                QVERIFY(r.second.isEmpty());
            else if (r.first == QLatin1String("/adimages/A.jpg"))
                QCOMPARE(r.second, QByteArray("adimages/A.jpg"));
    }

    // The database is packed from a consistent copy while the program's own
    // connection keeps writing in WAL or journal mode; its journal files are
    // never packed beside it.
    void sqliteFromConsistentCopy()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (title, folder) VALUES ('Erste', -9)")));
        QVERIFY(db->setOption(QStringLiteral("CommunityName"), QStringLiteral("Erika")));
        // Written by hand, so that both names exist whichever journal mode the open connection
        // uses; otherwise the two checks on the archive could pass with nothing there to leave
        // out.
        writeFile(env.dataDir() + QStringLiteral("kalventov2.sqlite-wal"), "stale wal");
        writeFile(env.dataDir() + QStringLiteral("kalventov2.sqlite-journal"), "stale journal");
        QTemporaryDir out;
        const QString archive = out.filePath(QStringLiteral("k.backup"));
        QVERIFY(runBackup(env.dataDir(), archive));
        QVERIFY(!paths(qtRecords(archive)).contains(QStringLiteral("/kalventov2.sqlite-wal")));
        QVERIFY(!paths(qtRecords(archive)).contains(QStringLiteral("/kalventov2.sqlite-journal")));

        const QString restored = out.filePath(QStringLiteral("restored"));
        QVERIFY(runRestore(archive, restored));
        const QString file = restored + QStringLiteral("/kalventov2.sqlite");
        // integrity_check answers with the single row "ok" for a sound database. The two queries
        // after it show that rows written through the connection still open during the backup are
        // in the copy.
        QCOMPARE(sqliteValues(file, QStringLiteral("PRAGMA integrity_check")), QStringList{ QStringLiteral("ok") });
        QCOMPARE(sqliteValues(file, QStringLiteral("SELECT title FROM items")), QStringList{ QStringLiteral("Erste") });
        QCOMPARE(sqliteValues(file, QStringLiteral("SELECT optionvalue FROM options WHERE optionname = 'CommunityName'")),
                 QStringList{ QStringLiteral("Erika") });
    }

    // A file that cannot be read fails the job, also deep in a subfolder.
    void unreadableFileFailsTheJob()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // Two folders deep, so the failure has to be handed up through the walk and not get lost
        // in a subfolder.
        QDir().mkpath(env.dataDir() + QStringLiteral("adimages/tief"));
        // Opens, but every read fails (EIO): as a damaged disk would.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), env.dataDir() + QStringLiteral("adimages/tief/x.jpg")));
        {
            // Nothing is mapped at address 0 of the process, so a first read there gives -1. Where
            // the file does not open, or reads after all, the test would prove nothing and is
            // skipped.
            QFile probe(QStringLiteral("/proc/self/mem"));
            char c;
            if (!probe.open(QIODevice::ReadOnly) || probe.read(&c, 1) >= 0)
                QSKIP("this system reads /proc/self/mem");
        }
        QTemporaryDir out;
        FolderCompressor job(env.dataDir(), out.filePath(QStringLiteral("k.backup")));
        QSignalSpy note(&job, &FolderCompressor::sendNotification);
        QSignalSpy done(&job, &FolderCompressor::jobDone);
        QSignalSpy backupDone(&job, &FolderCompressor::backupDone);
        job.work();
        QCOMPARE(done.first().first().toBool(), false);
        // The failure says why, and no archive is left behind under any name.
        const QString text = note.first().first().toString();
        QVERIFY2(text.startsWith(QStringLiteral("Backup fehlgeschlagen§§§Das Backup konnte nicht erstellt werden: ")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("x.jpg")), qPrintable(text));
        // backupDone carries the outcome, the archive's path, its size and the reason of a
        // failure, so the reason is the value at index 3. It has to name the file just as the
        // notification does.
        QCOMPARE(backupDone.first().at(0).toBool(), false);
        QVERIFY(backupDone.first().at(3).toString().contains(QStringLiteral("x.jpg")));
        QCOMPARE(filesIn(out.path()), QStringList());
    }

    // Follows one good run through its signals: the status goes from 0 to 100 of 100, finished
    // comes once, and the notification and backupDone name the same archive and size. A second job
    // on a folder that does not exist then has to report its failure.
    void backupStatusAndNotification()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QTemporaryDir out;
        const QString archive = out.filePath(QStringLiteral("k.backup"));
        FolderCompressor job(env.dataDir(), archive);
        QSignalSpy status(&job, &FolderCompressor::getStatus);
        QSignalSpy note(&job, &FolderCompressor::sendNotification);
        QSignalSpy finished(&job, &FolderCompressor::finished);
        QSignalSpy done(&job, &FolderCompressor::backupDone);
        job.work();
        // Read from the finished file, so the size the signals state must include the end record,
        // which is written last.
        const qint64 size = QFileInfo(archive).size();
        QVERIFY(size > 0);
        QCOMPARE(note.first().first().toString(), QStringLiteral("Backup wurde erstellt§§§Das Backup wurde hier erstellt: ")
                                                      + archive + QStringLiteral(" (")
                                                      + Dbfunc::formatFileSize(size) + QLatin1Char(')'));
        QCOMPARE(done.first(), QVariantList({ true, archive, size, QString() }));
        QCOMPARE(status.first(), QVariantList({ QStringLiteral("Beginne Backup..."), 0, 100 }));
        QCOMPARE(status.last(), QVariantList({ QStringLiteral("Backup beendet"), 100, 100 }));
        QCOMPARE(finished.size(), 1);

        // dataDir() ends in "/", so this names an entry inside it that was not created.
        FolderCompressor missing(env.dataDir() + QStringLiteral("gibtsnicht"), archive);
        QSignalSpy failed(&missing, &FolderCompressor::sendNotification);
        missing.work();
        QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("Backup fehlgeschlagen")));
    }

    // Refused record paths end the restore as failed.
    void unsafePathsRefused_data()
    {
        QTest::addColumn<QString>("path");
        // The expected answer of isSafePath() and also the expected outcome of a restore that
        // meets such a record: one refused path fails the whole job.
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << QStringLiteral("/adimages/a.jpg") << true;
        // Two dots are a parent folder only as a whole part of the path, so names that contain
        // them stay allowed.
        QTest::newRow("dots in a name") << QStringLiteral("/a..b/c...jpg") << true;
        QTest::newRow("parent") << QStringLiteral("/../x.txt") << false;
        QTest::newRow("deep parent") << QStringLiteral("/adimages/../../x.txt") << false;
        // A backslash parts folders on Windows, so it has to count as a separator in this check on
        // other systems as well.
        QTest::newRow("backslash parent") << QStringLiteral("/adimages\\..\\..\\x.txt") << false;
        QTest::newRow("drive") << QStringLiteral("/C:/Windows/x.dll") << false;
        QTest::newRow("drive relative") << QStringLiteral("C:x.txt") << false;
        // Windows would take this for a named stream of the file "a" and not for a file of that
        // name.
        QTest::newRow("colon") << QStringLiteral("/a:stream") << false;
        QTest::newRow("unc") << QStringLiteral("//server/share/x") << false;
        QTest::newRow("unc backslash") << QStringLiteral("/\\server\\share") << false;
        QTest::newRow("no slash") << QStringLiteral("x.txt") << false;
        QTest::newRow("empty part") << QStringLiteral("/a//b") << false;
        QTest::newRow("dot") << QStringLiteral("/./x") << false;
        // Text that is not valid UTF-16 must not hide a parent folder.
        QTest::newRow("parent before a lone surrogate")
            << (QStringLiteral("/../x.tx") + QChar(ushort(0xde74))) << false;
    }
    void unsafePathsRefused()
    {
        QFETCH(QString, path);
        QFETCH(bool, safe);
        QCOMPARE(BackupArchiveReader::isSafePath(path), safe);
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("a.backup"));
        // The database record comes first because a restore without one fails anyway, and a
        // refused path could then not be told from a missing database. The archive has no end
        // record, hence the consent passed to runRestore().
        writeFile(archive, record(QStringLiteral("/kalventov2.sqlite"), qCompress("db"))
                               + record(path, qCompress("inhalt")));
        // Two levels below dir, so that a path climbing out of the target would still end inside
        // the temporary folder, where the checks below can find it.
        const QString target = dir.filePath(QStringLiteral("ziel/data_bk"));
        QCOMPARE(runRestore(archive, target, false, true), safe);
        // From ziel/data_bk both "/../x.txt" and "/adimages/../../x.txt" lead to ziel/x.txt, the
        // place of the second check; the first one looks a folder higher.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.txt"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ziel/x.txt"))));
    }

    // Damaged archives: a failed restore, never an empty data directory
    // waiting to be swapped in.
    void damagedArchives_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<bool>("mysql");
        QTest::addColumn<bool>("ok");
        const QByteArray db = record(QStringLiteral("/kalventov2.sqlite"), qCompress("SQLite format 3"));
        // A dump for every table of the schema, items with a row.
        QByteArray others;
        // items and options are kept apart from the rest, so that rows below can cut the dump of
        // the one or leave out that of the other. The list of tables comes from the program, so a
        // new table gets its dump here without a change.
        for (const QString &table : MySqlTableRestore::expectedTables())
            if (table != QLatin1String("items") && table != QLatin1String("options"))
                others += record(QStringLiteral("/mysqldump/") + table + QStringLiteral(".xml"),
                                 qCompress("<datasets>\n</datasets>"));
        const QByteArray options = record(QStringLiteral("/mysqldump/options.xml"), qCompress("<datasets>\n</datasets>"));
        const QByteArray dump = others + options
                              + record(QStringLiteral("/mysqldump/items.xml"),
                                       qCompress("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<datasets>\n"
                                                 "\t<dataset>\n\t\t<id><![CDATA[1]]></id>\n\t</dataset>\n</datasets>"));
        // The record itself is whole and unpacks well; what is cut is the XML inside it, which
        // ends after the first id without closing its elements. The restore therefore has to look
        // at the text of a dump, not just at its being there.
        const QByteArray cutDump = others + options
                                 + record(QStringLiteral("/mysqldump/items.xml"),
                                          qCompress("<datasets>\n\t<dataset>\n\t\t<id><![CDATA[1]]></id>\n"));
        // qCompress() puts the unpacked size in front of the zlib stream in four bytes, highest
        // first: 00 00 00 03 for "abc", of which index 3 is the lowest byte.
        QByteArray lying = qCompress("abc");
        lying[3] = 2;   // states 2 bytes, holds 3
        // States 16 bytes and has 16 more behind it that are no zlib stream, so nothing in the
        // lengths gives the record away and the unpacking has to find it.
        QByteArray garbage = QByteArray("\0\0\0\x10", 4) + "not a zlib strm!";
        QTest::newRow("good") << db << false << true;
        QTest::newRow("empty file") << QByteArray() << false << false;
        QTest::newRow("without database") << record(QStringLiteral("/a.txt"), qCompress("a")) << false << false;
        QTest::newRow("mysql with dumps") << dump << true << true;
        QTest::newRow("mysql with a dump cut short") << cutDump << true << false;
        // mid() drops the other tables and the options from the front, which leaves items;
        // prepend() puts the other tables back, so options alone is missing.
        QTest::newRow("mysql without the options' dump") << dump.mid(others.size() + options.size()).prepend(others) << true
                                                          << false;
        QTest::newRow("mysql without dumps") << db << true << false;
        QTest::newRow("cut in the content") << db.left(db.size() - 3) << false << false;
        // The count promises a path of 32 bytes, of which 2 follow.
        QTest::newRow("cut in the path") << db + QByteArray("\0\0\0\x20\0/", 6) << false << false;
        // left(8) keeps the path "/b" with its count. The content count after it is 0x7fffffff,
        // which is 2147483647 bytes, with none behind it: the reader has to compare it with what
        // is left of the file before it trusts the number.
        QTest::newRow("content count too large")
            << db + record(QStringLiteral("/b"), "x").left(8) + QByteArray("\x7f\xff\xff\xff") << false << false;
        QTest::newRow("stated size wrong") << db + record(QStringLiteral("/b"), lying) << false << false;
        QTest::newRow("not compressed") << db + record(QStringLiteral("/b"), garbage) << false << false;
        // QDataStream writes a null string as the count 0xffffffff. A valid empty file follows, so
        // the path is the one thing wrong with the record.
        QTest::newRow("null path") << db + QByteArray("\xff\xff\xff\xff\0\0\0\4\0\0\0\0", 12) << false << false;
        // The path count is 3, while UTF-16 takes two bytes a unit; an odd count cannot be a whole
        // text.
        QTest::newRow("odd path count") << db + QByteArray("\0\0\0\3/ab\0\0\0\4\0\0\0\0", 15) << false << false;
    }
    void damagedArchives()
    {
        QFETCH(QByteArray, archive);
        QFETCH(bool, mysql);
        QFETCH(bool, ok);
        // Rows listed in reasons must also fail with the text given there, so that a record is
        // refused for its own damage and not by chance for something else. Other failing rows need
        // just some reason.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The reason the seller reads is German.
        const QHash<QString, QString> reasons{
            { QStringLiteral("content count too large"), QStringLiteral("reicht über das Ende der Sicherung hinaus") },
            { QStringLiteral("not compressed"), QStringLiteral("lässt sich nicht entpacken") },
            { QStringLiteral("cut in the path"), QStringLiteral("Die Länge eines Pfads ist ungültig") },
            { QStringLiteral("stated size wrong"), QStringLiteral("größer als angegeben") },
        };
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("a.backup")), archive);
        FolderCompressor job(dir.filePath(QStringLiteral("a.backup")), dir.filePath(QStringLiteral("r")));
        job.setExpectTableDumps(mysql);
        job.setAcceptWithoutEndRecord(true);   // the damage itself must be found
        QSignalSpy note(&job, &FolderCompressor::sendNotification);
        QSignalSpy done(&job, &FolderCompressor::jobDone);
        job.workdecomp();
        QCOMPARE(done.first().first().toBool(), ok);
        QCOMPARE(note.first().first().toString(),
                 ok ? QStringLiteral("Wiederherstellung§§§Die Wiederherstellung wurde temporär durchgeführt")
                    : QStringLiteral("Wiederherstellung fehlgeschlagen§§§Die Wiederherstellung ist fehlgeschlagen"));
        // A failure says why and leaves nothing of its unpacking behind.
        QCOMPARE(done.first().at(1).toString().isEmpty(), ok);
        if (reasons.contains(tag))
            QVERIFY2(done.first().at(1).toString().contains(reasons.value(tag)), qPrintable(done.first().at(1).toString()));
        // The folder has to exist exactly when the restore succeeded: what is there would be taken
        // for data ready to be swapped in.
        QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("r"))), ok);
    }

    // A full disk is named as such, with its drive, where the archive is
    // written and where a record is unpacked; /dev/full takes no byte. A
    // small record reaches the disk only at the end, and fails there too.
    void fullDiskIsNamed()
    {
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("no /dev/full on this system");
        QByteArray big(3 * int(BackupArchiveWriter::kChunk), '\0');
        for (int i = 0; i < big.size(); ++i)
            big[i] = char((i * 7) ^ (i >> 11));
        QBuffer in(&big);
        QVERIFY(in.open(QIODevice::ReadOnly));
        BackupArchiveWriter writer(&full);
        // addFile() has to give false itself; error() is then read for the cause and the place.
        QVERIFY(!writer.addFile(QStringLiteral("/adimages/a.jpg"), in));
        QVERIFY2(writer.error().startsWith(QStringLiteral("Der Datenträger ")) && writer.error().contains(QStringLiteral(" ist voll"))
                     && writer.error().contains(QStringLiteral("/dev/full")),
                 qPrintable(writer.error()));

        // Packed in memory, so the reading side is good and a failure of extract() can come from
        // the target alone.
        QByteArray bytes = record(QStringLiteral("/a.jpg"), qCompress(big));
        QBuffer archive(&bytes);
        QVERIFY(archive.open(QIODevice::ReadOnly));
        BackupArchiveReader reader(&archive);
        QCOMPARE(int(reader.next()), int(BackupArchiveReader::Next::Record));
        QFile target(QStringLiteral("/dev/full"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        QVERIFY(!reader.extract(&target));
        QVERIFY2(reader.error().contains(QStringLiteral(" ist voll")), qPrintable(reader.error()));

        // The whole restore: its database file lies on the full disk.
        QTemporaryDir dir;
        // The database's place in the folder is a link to /dev/full, so the job writes into a full
        // disk without knowing it. The folder has to be there first to hold the link.
        const QString restoreFolder = dir.filePath(QStringLiteral("data_bk"));
        QVERIFY(QDir().mkpath(restoreFolder));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), restoreFolder + QStringLiteral("/kalventov2.sqlite")));
        writeFile(dir.filePath(QStringLiteral("a.backup")),
                  closed(record(QStringLiteral("/kalventov2.sqlite"), qCompress("SQLite format 3")), 1));
        FolderCompressor job(dir.filePath(QStringLiteral("a.backup")), restoreFolder);
        QSignalSpy done(&job, &FolderCompressor::jobDone);
        job.workdecomp();
        QCOMPARE(done.first().at(0).toBool(), false);
        QVERIFY2(done.first().at(1).toString().contains(QStringLiteral(" ist voll")), qPrintable(done.first().at(1).toString()));

        // Another failure keeps the system's reason.
        QFile closedFile(dir.filePath(QStringLiteral("zu.txt")));
        // The file was not opened, so write() gives -1 for a reason other than a full disk, and
        // describe() must hand on Qt's own text unchanged.
        QCOMPARE(closedFile.write("x"), qint64(-1));
        QCOMPARE(WriteFailure::describe(&closedFile), closedFile.errorString());
    }

    // A drive that fills in the middle of a write (the system takes part of
    // the bytes, then refuses) is named as full as well: the archive of a
    // backup, a record of a restore.
    void driveFillingPartWayIsNamed_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::newRow("backup") << true;
        QTest::newRow("restore") << false;
    }
    void driveFillingPartWayIsNamed()
    {
        QFETCH(bool, backup);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QVERIFY(db->isOpen());
        // Random bytes do not shrink under zlib, so the 3 MiB outgrow the limit of 1 MiB set below
        // both as a packed archive and as an unpacked file. The fixed seed gives the same bytes in
        // each run. fillRange() counts in 32-bit words, hence the size divided by 4.
        QByteArray noise(3 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator random(7);
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("Kalvento.backup"));
        const QString restoreFolder = dir.filePath(QStringLiteral("data_bk"));
        // The input is written here, before the limit holds: the picture to be packed for a
        // backup, the finished archive for a restore.
        if (backup)
            writeFile(env.dataDir() + QStringLiteral("adimages/gross.jpg"), noise);
        else
            writeFile(archive, closed(record(QStringLiteral("/kalventov2.sqlite"), qCompress("SQLite format 3"))
                                          + record(QStringLiteral("/adimages/gross.jpg"), qCompress(noise)),
                                      2));
        // Kept outside the block, so the outcome can be judged once the job and the limit are
        // gone.
        QVariantList outcome;
        {
            FolderCompressor job(backup ? env.dataDir() : archive, backup ? archive : restoreFolder);
            QSignalSpy done(&job, &FolderCompressor::jobDone);
            FileSizeLimit limit(1024 * 1024);
            // Without an active limit the job would succeed, and the checks below would blame it
            // for a drive that did not fill.
            QVERIFY(limit.isActive());
            if (backup)
                job.work();
            else
                job.workdecomp();
            QCOMPARE(done.size(), 1);
            outcome = done.first();
        }
        const QString why = outcome.at(1).toString();
        QCOMPARE(outcome.at(0).toBool(), false);
        QVERIFY2(why.contains(QStringLiteral("Der Datenträger ")) && why.contains(QStringLiteral(" ist voll")), qPrintable(why));
        // The reason names what was being written, the archive in a backup and the record's file
        // in a restore. The part already written has to be gone in both cases, for the restore
        // with its whole folder.
        if (backup) {
            QVERIFY(why.contains(archive));
            QVERIFY(!QFileInfo::exists(archive));
        } else {
            QVERIFY(why.contains(QStringLiteral("gross.jpg")));
            QVERIFY(!QFileInfo::exists(restoreFolder));
        }
    }

    // A restore's folder is marked unfinished while records are unpacked
    // and still once the last one is written: only the record of the
    // restore for the next start makes it whole (a restore cut off before
    // is removed at the next start).
    void unpackMarkedUntilWhole()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("a.backup"));
        writeFile(archive, closed(record(QStringLiteral("/kalventov2.sqlite"), qCompress("SQLite format 3"))
                                      + record(QStringLiteral("/adimages/a.jpg"), qCompress("bild")),
                                  2));
        const QString target = dir.filePath(QStringLiteral("data_bk"));
        const QString marker = target + QLatin1Char('/') + JobLeftovers::unpackMarkerName();
        FolderCompressor job(archive, target);
        QList<bool> marked;
        // The job runs in this thread, so the lambda is called in the midst of the unpacking and
        // sees the folder as it is at that moment.
        connect(&job, &FolderCompressor::getStatus, this, [&](const QString &text) {
            if (text == QLatin1String("Wiederherstellung..."))
                marked << QFileInfo::exists(marker);
        });
        QSignalSpy done(&job, &FolderCompressor::jobDone);
        job.workdecomp();
        QVERIFY(done.first().first().toBool());
        // The status came three times and the marker was there each time. Comparing the whole list
        // also fails when the text changes and nothing gets noted.
        QCOMPARE(marked, (QList<bool>{ true, true, true }));
        QVERIFY(QFileInfo::exists(marker));
        QCOMPARE(readAll(target + QStringLiteral("/adimages/a.jpg")), QByteArray("bild"));
    }

    // A backup's copy of the database lies beside the data, where a backup
    // killed before its end leaves it for the next one to remove.
    void databaseCopyBesideTheData()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const QString folder = QFileInfo(JobLeftovers::snapshotTemplate(env.dataDir())).absolutePath();
        // Looks like the copy of a killed backup: the name fits the pattern backup-snapshot-* that
        // both listings below search for.
        const QString stale = folder + QStringLiteral("/backup-snapshot-Xy12Zw");
        QVERIFY(QDir().mkpath(stale));
        writeFile(stale + QStringLiteral("/kalventov2.sqlite"), QByteArray(4096, 'z'));
        QTemporaryDir out;
        FolderCompressor job(env.dataDir(), out.filePath(QStringLiteral("k.backup")));
        QStringList copies;
        connect(&job, &FolderCompressor::getStatus, this, [&](const QString &text) {
            // Notes the folders at the first such status that finds one, while the job's own copy
            // still exists; later calls leave the list alone.
            if (text.startsWith(QLatin1String("Sichere")) && copies.isEmpty())
                copies = QDir(folder).entryList({ QStringLiteral("backup-snapshot-*") }, QDir::Dirs | QDir::NoDotAndDotDot);
        });
        QSignalSpy done(&job, &FolderCompressor::jobDone);
        job.work();
        QVERIFY(done.first().first().toBool());
        // One folder, and not the stale one: the old copy was removed before packing began. After
        // the job its own copy has to be gone too.
        QCOMPARE(copies.size(), 1);
        QVERIFY(copies.first() != QFileInfo(stale).fileName());
        QVERIFY(QDir(folder).entryList({ QStringLiteral("backup-snapshot-*") }, QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // A flipped byte in a record after others were unpacked: the restore
    // fails and removes its folder, also the files it had written whole.
    void failedRestoreRemovesItsUnpacking()
    {
        const QByteArray db = record(QStringLiteral("/kalventov2.sqlite"), qCompress("SQLite format 3"));
        QByteArray picture = record(QStringLiteral("/adimages/a.jpg"), qCompress(QByteArray(5000, 'x')));
        // Flipping one bit surely changes the checksum and leaves the lengths as they were, so the
        // record can be found bad only after its content has been unpacked.
        picture[picture.size() - 1] = char(picture.at(picture.size() - 1) ^ 0x01);   // the zlib checksum
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("a.backup"));
        writeFile(archive, closed(db + picture, 2));
        // Completeness rests on the records and their counts, not on what they unpack to. This
        // archive passes that check, so the failure below comes from the unpacking itself.
        QCOMPARE(int(BackupArchiveReader::completenessOf(archive)), int(BackupArchiveReader::Completeness::Complete));
        const QString target = dir.filePath(QStringLiteral("data_bk"));
        FolderCompressor job(archive, target);
        QSignalSpy done(&job, &FolderCompressor::jobDone);
        job.workdecomp();
        QCOMPARE(done.first().at(0).toBool(), false);
        QVERIFY2(done.first().at(1).toString().contains(QStringLiteral("a.jpg")), qPrintable(done.first().at(1).toString()));
        // The database stands first in the archive and was unpacked before the picture failed;
        // that nothing is left shows the whole folder was removed, not just the bad file.
        QVERIFY(!QFileInfo::exists(target));
        // A folder that was there before is never removed.
        QVERIFY(QDir().mkpath(target));
        writeFile(target + QStringLiteral("/fremd.txt"), "bleibt");
        // The outcome of this run is not asked for. What counts is that the clean-up after a
        // failure spares a folder the job did not make.
        FolderCompressor again(archive, target);
        again.workdecomp();
        QCOMPARE(readAll(target + QStringLiteral("/fremd.txt")), QByteArray("bleibt"));
    }

    // Backup, then restore into a fresh folder: the same files, byte for byte.
    void roundTrip()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (title, folder, image) VALUES ('Rad', -9, 'r.jpg')")));
        QByteArray picture(300000, '\0');
        // The shifted part changes every 128 bytes, so the picture does not simply repeat in a
        // cycle of 256 and a block out of place would show.
        for (int i = 0; i < picture.size(); ++i)
            picture[i] = char((i * 31) ^ (i >> 7));
        writeFile(db->adImagesPath() + QStringLiteral("r.jpg"), picture);
        writeFile(db->adImagesPath() + QStringLiteral("leer.jpg"), QByteArray());
        QTemporaryDir out;
        QVERIFY(runBackup(env.dataDir(), out.filePath(QStringLiteral("k.backup"))));
        const QString restored = out.filePath(QStringLiteral("data_bk"));
        QVERIFY(runRestore(out.filePath(QStringLiteral("k.backup")), restored));
        QCOMPARE(readAll(restored + QStringLiteral("/adimages/r.jpg")), picture);
        // QFileInfo gives the size 0 for a missing file too, so isFile() has to prove first that
        // the empty picture was made at all.
        QVERIFY(QFileInfo(restored + QStringLiteral("/adimages/leer.jpg")).isFile());
        QCOMPARE(QFileInfo(restored + QStringLiteral("/adimages/leer.jpg")).size(), 0);
    }

    // The folder and file name of the day's backup.
    void backupTargetNames()
    {
        QTemporaryDir dir;
        // The backslash stands for a folder as a Windows user would give it; dayFolder() has to
        // turn it into "/", add the date as year, month, day and end with a slash.
        const QString base = dir.path() + QStringLiteral("\\Sicherungen");
        const QString folder = BackupTarget::dayFolder(base, QDate(2026, 12, 16));
        QCOMPARE(folder, dir.path() + QStringLiteral("/Sicherungen/2026-12-16/"));
        QVERIFY(QDir().mkpath(folder));
        // The names are tried in order, without a number, then _1, then _2, and the first one not
        // taken is given. An earlier backup of the same day is thus not overwritten.
        QCOMPARE(BackupTarget::freeArchiveName(folder), folder + QStringLiteral("Kalvento.backup"));
        writeFile(folder + QStringLiteral("Kalvento.backup"), "1");
        QCOMPARE(BackupTarget::freeArchiveName(folder), folder + QStringLiteral("Kalvento_1.backup"));
        writeFile(folder + QStringLiteral("Kalvento_1.backup"), "2");
        QCOMPARE(BackupTarget::freeArchiveName(folder), folder + QStringLiteral("Kalvento_2.backup"));
        // The slash at the end goes before "_bk" is added, or the result would lie inside the data
        // folder. When data_bk exists already, a further "_bk" is added, so a restore gets a
        // folder of its own.
        QCOMPARE(BackupTarget::restoreFolder(dir.path() + QStringLiteral("/data/")),
                 dir.path() + QStringLiteral("/data_bk"));
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/data_bk")));
        QCOMPARE(BackupTarget::restoreFolder(dir.path() + QStringLiteral("/data/")),
                 dir.path() + QStringLiteral("/data_bk_bk"));
    }

    // A job stops when the application goes down, and reports failure.
    void stopsOnAppDown()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        writeFile(env.dataDir() + QStringLiteral("a.txt"), "a");
        // Set before the job starts, so it can notice the flag only by asking for it during its
        // work. The stop counts as a failure, and no part of an archive may stay behind.
        setAppDown(true);
        QTemporaryDir out;
        QVERIFY(!runBackup(env.dataDir(), out.filePath(QStringLiteral("k.backup"))));
        setAppDown(false);
        QCOMPARE(filesIn(out.path()), QStringList());
    }

    // The archive is closed by its end record; the restore checks it before
    // it unpacks anything. An archive without one (an older version's, or
    // one cut off between two records) is restored only when the user
    // agreed; one cut anywhere else, or whose counts do not match, never.
    void endRecord_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<int>("completeness");
        // What runRestore() gives without the user's consent; the last column is the outcome with
        // it.
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("restoredWhenAgreed");
        const QByteArray db = record(QStringLiteral("/kalventov2.sqlite"), qCompress("SQLite format 3"));
        const QByteArray pic = record(QStringLiteral("/adimages/a.jpg"), qCompress("jpg"));
        const QByteArray two = db + pic;
        const int complete = int(BackupArchiveReader::Completeness::Complete);
        const int without = int(BackupArchiveReader::Completeness::WithoutEndRecord);
        const int damaged = int(BackupArchiveReader::Completeness::Damaged);
        const QByteArray good = closed(two, 2);
        QTest::newRow("complete") << good << complete << true << true;
        QTest::newRow("older archive") << two << without << false << true;
        // The first record alone, whole in itself. Nothing in it tells a cut archive from an older
        // one, so both get the same completeness and are left to the user.
        QTest::newRow("cut between records") << db << without << false << true;
        QTest::newRow("cut in the end record") << good.left(good.size() - 2) << damaged << false << false;
        QTest::newRow("cut in a picture") << two.left(two.size() - 3) << damaged << false << false;
        // The size in the end record is right and the count says 1 where 2 records stand: one
        // wrong value is enough for damaged.
        QTest::newRow("count too small") << closed(two, 1) << damaged << false << false;
        // An end record counts as such only at the very end. With another record behind it the
        // archive reads as one without.
        QTest::newRow("record appended")
            << good + record(QStringLiteral("/x.txt"), qCompress("x")) << without << false << true;
        // Takes db with an end record made for db alone and puts pic between the two, so the count
        // and the size stated at the end no longer fit what stands before it.
        QTest::newRow("record lost in the middle")
            << closed(db, 1).left(db.size()) + pic + closed(db, 1).mid(db.size()) << damaged << false << false;
        // No bytes means no end record but no damage either. Consent does not help here, since
        // there is nothing to restore.
        QTest::newRow("empty") << QByteArray() << without << false << false;
    }
    void endRecord()
    {
        QFETCH(QByteArray, archive);
        QFETCH(int, completeness);
        QFETCH(bool, restored);
        QFETCH(bool, restoredWhenAgreed);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.backup"));
        writeFile(file, archive);
        QCOMPARE(int(BackupArchiveReader::completenessOf(file)), completeness);
        QCOMPARE(runRestore(file, dir.filePath(QStringLiteral("r"))), restored);
        if (!restored)   // nothing unpacked
            QCOMPARE(QDir(dir.filePath(QStringLiteral("r"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
        // A second target, so that whatever the first run left or removed has no bearing on this
        // one.
        QCOMPARE(runRestore(file, dir.filePath(QStringLiteral("r2")), false, true), restoredWhenAgreed);
        // The end record is never unpacked as a file.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("r2")) + BackupArchiveReader::endRecordPath()));
    }

    // The database is saved before the pictures are packed: an ad saved
    // while the backup runs is not in the restored database (its pictures
    // may be missing from the archive).
    void databaseBeforeThePictures()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (title, folder) VALUES ('Vorher', -9)")));
        writeFile(db->adImagesPath() + QStringLiteral("a.jpg"), "a");
        QTemporaryDir out;
        const QString archive = out.filePath(QStringLiteral("k.backup"));
        FolderCompressor job(env.dataDir(), archive);
        bool written = false;
        // A direct connection runs the lambda inside the job's own signal, so the job cannot go on
        // packing until the new ad is stored.
        connect(&job, &FolderCompressor::getStatus, this, [&](const QString &text) {
            if (written || !text.startsWith(QStringLiteral("Sichere ")))
                return;
            // Set before the insert, so the statuses for further files do not add the ad again.
            written = true;
            Dbfunc writer(QStringLiteral("writer"));
            writer.execSql(QStringLiteral("INSERT INTO items (title, folder, image) VALUES ('Währenddessen', -9, 'b.jpg')"));
        }, Qt::DirectConnection);
        QSignalSpy done(&job, &FolderCompressor::jobDone);
        job.work();
        // Proves that the ad was stored during the run. Had the status text changed, the lambda
        // would do nothing and the comparison at the end would pass without testing anything.
        QVERIFY(written);
        QCOMPARE(done.first().first().toBool(), true);
        const QString restored = out.filePath(QStringLiteral("r"));
        QVERIFY(runRestore(archive, restored));
        // The ad stored at the first "Sichere " status is missing, so the copy of the database was
        // finished before that status was sent.
        QCOMPARE(sqliteValues(restored + QStringLiteral("/kalventov2.sqlite"),
                              QStringLiteral("SELECT title FROM items ORDER BY id")),
                 QStringList{ QStringLiteral("Vorher") });
    }
};

// With the macros of tests/support/TestEntry.h this defines no main() but registers the class as
// "backup", the file name without "tst_" and ".cpp". The moc file is included after it because a
// class with Q_OBJECT inside a .cpp needs its generated code in the same unit.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
