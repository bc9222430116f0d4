/*
 * Runs Dbfunc::exportData end to end and checks what arrives: a file on disk, a request at a fake
 * HTTP server, and the German message for the user. A test opens its own database, stores ads
 * through addAd or a conversation row, passes the ids and a target, then reads the result back.
 * The target decides between CSV, text, JSON and sending to an address, while the last flag
 * switches from ads to conversations. An optional callback gets the records done and the total;
 * the tests use it to cancel an export or to break the database midway.
 */
#include "DbTestEngine.h"
#include "FakeHttpServer.h"
#include "FileSizeLimit.h"

#include "common/ReplyBody.h"
#include "db/Dbfunc.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so a test that
// must tell the two apart checks QFile::exists as well.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stores one ad in three tables and returns its id. The items row goes first because its new id
// links the picture and platform rows to it.
int addAd(Dbfunc &db, const QString &title, int pictures)
{
    QVariantMap ad{ { QStringLiteral("title"), title }, { QStringLiteral("folder"), -9 } };
    const int id = db.insertRecord(ad, QStringLiteral("items"));
    for (int i = 1; i <= pictures; ++i)
        db.insertRecord({ { QStringLiteral("itemid"), id },
                          { QStringLiteral("imageurl"), QStringLiteral("http://bilder/%1_%2.jpg").arg(id).arg(i) } },
                        QStringLiteral("items_images"));
    // Exactly one platform row per ad. It shows up as the first subData entry in JSON and inside
    // <ip_items_platforms> in CSV and text.
    db.insertRecord({ { QStringLiteral("ip_parentid"), id }, { QStringLiteral("ip_platformtype"), QStringLiteral("Quoka") } },
                    QStringLiteral("ip_items_platforms"));
    return id;
}

// The CSV lines of a file: header, then one line per record.
QStringList lines(const QByteArray &bytes)
{
    // Splits at every line feed, also those inside a quoted cell, so a record whose title holds
    // line breaks counts as several lines.
    QStringList all = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // A final line feed leaves an empty string at the end of the split: "h\nr\n" gives h, r and
    // "". Dropping it makes the size the number of lines, and 0 for an empty file.
    if (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    return all;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT
private slots:
    // The target's ending decides the format whatever its letter case;
    // anything else gets the caller's code.
    void formatByTarget_data()
    {
        // The format column is only the expected result. The test never hands it to exportData,
        // which gets the code 1 for each of these names.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::newRow("csv") << "ads.csv" << "csv";
        // With no ending to go by, the code 1 decides, and that means CSV.
        QTest::newRow("no extension") << "ads" << "csv";
        QTest::newRow("json") << "ads.json" << "json";
        QTest::newRow("JSON capitals") << "ADS.JSON" << "json";
        QTest::newRow("TXT capitals") << "ads.TXT" << "text";
    }
    void formatByTarget()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // The title carries a double quote and a CR LF pair, the characters that quoting and line
        // break handling must deal with in each format.
        const int id = addAd(*db, QStringLiteral("Rad \"gut\"\r\nZeile 2"), 3);
        QTemporaryDir dir;
        const QString target = dir.filePath(name);
        QString message;
        QVERIFY(db->exportData(1, target, { id }, message, false));
        QCOMPARE(message, QStringLiteral("Es wurden 1 Anzeige(n) erfolgreich exportiert"));
        const QByteArray bytes = readAll(target);
        // No format may start with a UTF-8 byte order mark.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        // JSON needs no escaping by the export's cell rules, so the title must come back
        // unchanged, CR included. The row checks further down do not apply, hence the early
        // return.
        if (format == QLatin1String("json")) {
            const QJsonObject ad = QJsonDocument::fromJson(bytes).object().value("ads").toArray().first().toObject();
            QCOMPARE(ad.value("title").toString(), QStringLiteral("Rad \"gut\"\r\nZeile 2"));
            QCOMPARE(ad.value("id").toString(), QString::number(id));   // every value as text
            QCOMPARE(ad.value("itemImages").toArray().size(), 3);
            QCOMPARE(ad.value("subData").toArray().first().toObject().value("ip_platformtype").toString(),
                     QStringLiteral("Quoka"));
            return;
        }
        const QStringList rows = lines(bytes);
        // Text has one line for the header and one for the record. In CSV the CR and the LF of the
        // title each become a line feed, so the record spans three lines and the total is 1 + 3 =
        // 4.
        QCOMPARE(rows.size(), format == QLatin1String("text") ? 2 : 4);   // the CSV keeps the two line breaks
        // Header names are quoted just like the values.
        QVERIFY(rows.first().startsWith(QLatin1Char('"')));
        QVERIFY(rows.first().contains(QLatin1String("\"ip_data\"")));
        // The numbered picture columns up to 10 exist in the CSV header only. The comparison works
        // both ways: the text header must not contain them.
        QCOMPARE(rows.first().contains(QLatin1String("ebay_image_url_10")), format == QLatin1String("csv"));
        const QString all = QString::fromUtf8(bytes);
        // A quote inside a cell is doubled, so "gut" appears as ""gut"" within the quoted title.
        QVERIFY(all.contains(QLatin1String("\"Rad \"\"gut\"\"")));
        QVERIFY(all.contains(QLatin1String("<ip_items_platforms>")));
        if (format == QLatin1String("text")) {
            // Text keeps a record on one line by writing <br> for the CR and another for the LF,
            // hence two in a row.
            QVERIFY(all.contains(QLatin1String("gut\"\"<br><br>Zeile 2")));
        } else {
            QVERIFY(all.contains(QLatin1String("gut\"\"\n\nZeile 2")));
            // Three pictures, seven empty cells, the row ends after the tenth.
            QVERIFY(all.contains(QStringLiteral("_3.jpg\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\n")));
        }
    }

    // Fifteen picture rows give the first ten cells; an id without a row is
    // left out and not counted.
    void picturesAndMissingIds()
    {
        // Reads the CSV as one string, because the neighbours of a picture name show where its
        // cell stands in the row.
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int id = addAd(*db, QStringLiteral("Viele"), 15);
        QTemporaryDir dir;
        QString message;
        // Only one ad was stored, so id + 100 has no row. The export still succeeds, and the
        // message counts records written, not ids asked for.
        QVERIFY(db->exportData(1, dir.filePath("a.csv"), { id, id + 100 }, message, false));
        QCOMPARE(message, QStringLiteral("Es wurden 1 Anzeige(n) erfolgreich exportiert"));
        const QString all = QString::fromUtf8(readAll(dir.filePath("a.csv")));
        // The tenth picture is followed directly by the line feed, which shows that the picture
        // cells close the row and that no eleventh cell was added.
        QVERIFY(all.contains(QStringLiteral("_10.jpg\"\n")));
        QVERIFY(!all.contains(QStringLiteral("_11.jpg")));
    }

    // The last argument true makes exportData read conversationsx instead of items, say
    // "Nachricht(en)" in the message and name the JSON array "messages".
    void conversations()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int id = db->insertRecord({ { QStringLiteral("adtitle"), QStringLiteral("Frage\r\nzum Rad") } },
                                        QStringLiteral("conversationsx"));
        QVERIFY(id > 0);
        QTemporaryDir dir;
        QString message;
        QVERIFY(db->exportData(1, dir.filePath("m.txt"), { id }, message, true));
        QCOMPARE(message, QStringLiteral("Es wurden 1 Nachricht(en) erfolgreich exportiert"));
        const QString all = QString::fromUtf8(readAll(dir.filePath("m.txt")));
        QVERIFY(all.contains(QLatin1String("Frage<br><br>zum Rad")));
        // The platform column belongs to ads and must not appear in the header for conversations.
        QVERIFY(!all.contains(QLatin1String("ip_data")));
        QVERIFY(db->exportData(1, dir.filePath("m.json"), { id }, message, true));
        QCOMPARE(QJsonDocument::fromJson(readAll(dir.filePath("m.json"))).object().value("messages").toArray().size(), 1);
    }

    // An address gets JSON without the further platforms, written to the
    // log folder first; only a 2xx answer counts as exported. The target's
    // own failure (5xx) and an answer cut off leave open whether the ads
    // arrived: said so, no success.
    void addressTarget_data()
    {
        // Three outcomes are told apart by two flags: delivered, unknown, or, with both false,
        // certainly not delivered. The reason is the detail text expected at the end of the
        // message, empty where none may be added.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<QString>("reason");
        const QByteArray plain("antwort");
        QTest::newRow("accepted") << 200 << plain << true << false << QString();
        QTest::newRow("created") << 201 << plain << true << false << QString();
        QTest::newRow("failed there") << 500 << plain << false << true << QString();
        QTest::newRow("not found") << 404 << plain << false << false << QString();
        // One byte more than kMaxReplyBytes makes the answer too long to be read whole. The status
        // is 200, yet the export must not report success, and its message must carry the text from
        // ReplyBody with the peer's host.
        QTest::newRow("answer past the reply limit") << 200 << QByteArray(int(kMaxReplyBytes) + 1, ' ') << false << true
                                                     << ReplyBody::tooLargeText(QStringLiteral("127.0.0.1"));
    }
    void addressTarget()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(bool, delivered);
        QFETCH(bool, unknown);
        QFETCH(QString, reason);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int id = addAd(*db, QStringLiteral("Rad"), 1);
        FakeHttpServer peer;
        // The path ends in .csv on purpose: for an address the ending has no say, and the body
        // checked below is JSON all the same.
        peer.on("POST", QStringLiteral("/in.csv"), status, answer);
        QString message;
        // The query holds a key that the server needs but the user's message must not show. The
        // failure branches below check that it was cut from the address.
        QCOMPARE(db->exportData(1, peer.url(QStringLiteral("/in.csv?key=geheim")), { id }, message, false), delivered);
        if (delivered) {
            QCOMPARE(message, QStringLiteral("Es wurden 1 Anzeige(n) erfolgreich exportiert"));
        } else if (unknown) {
            QVERIFY2(message.startsWith(QLatin1String("Ob die Anzeigen bei http://127.0.0.1")), qPrintable(message));
            QVERIFY(message.contains(QLatin1String("ist unbekannt")));
            QVERIFY(!message.contains(QLatin1String("geheim")));
            // Compares two booleans, so it tests both directions: with a reason the message ends
            // in it in brackets, and without one it must not end in an empty pair " ()".
            QCOMPARE(message.endsWith(QStringLiteral(" (") + reason + QLatin1Char(')')), !reason.isEmpty());
        } else {
            QVERIFY(message.startsWith(QLatin1String("Die Anzeigen konnten nicht an http://127.0.0.1")));
            QVERIFY(!message.contains(QLatin1String("geheim")));
            // The one row that gets here, 404, has no reason, so this makes sure the message does
            // not stop at a bare ": ".
            QCOMPARE(message.endsWith(QStringLiteral(": ") + reason), !reason.isEmpty());
        }
        // One request in all, also after a 500: sending again could deliver the ads twice when the
        // first attempt did arrive.
        QCOMPARE(peer.requests().size(), 1);
        const QJsonObject ad =
            QJsonDocument::fromJson(peer.requests().first().body).object().value("ads").toArray().first().toObject();
        QCOMPARE(ad.value("itemImages").toArray().size(), 1);
        // addAd did store a platform row, so its absence here comes from the export to an address
        // and not from missing data.
        QVERIFY(!ad.contains("subData"));
        // The copy in the log folder must match the sent body byte for byte, so that it shows
        // exactly what the peer was given.
        QCOMPARE(readAll(db->logsPath() + QStringLiteral("export.data.json")), peer.requests().first().body);
    }

    // A peer that never answers is no success either; an address that is
    // not http(s) is never contacted.
    void addressTargetUnreachable()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int id = addAd(*db, QStringLiteral("Rad"), 1);
        QString message;
        // Relies on nothing listening on port 1 of the local machine, so the connection is refused
        // at once and the test needs no outside network.
        QVERIFY(!db->exportData(1, QStringLiteral("http://127.0.0.1:1/in"), { id }, message, false));
        // Refused before it left: not sent, nothing unknown about it.
        QVERIFY2(message.startsWith(QLatin1String("Die Anzeigen konnten nicht an http://127.0.0.1:1/in")), qPrintable(message));
        // "http:/" appears later in this address, but its scheme is ftp. The start of the target
        // has to decide, not a search for "http" somewhere in it.
        QVERIFY(!db->exportData(1, QStringLiteral("ftp://host/http:/x"), { id }, message, false));
        // The log copy is there although neither export got through, since it is written ahead of
        // the sending.
        QVERIFY(QFile::exists(db->logsPath() + QStringLiteral("export.data.json")));
    }

    // Nothing to write: the file is created empty and 0 records reported;
    // a file that cannot be created is an error with the path.
    void emptyAndUncreatable()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QTemporaryDir dir;
        QString message;
        // No ad was stored, so 4711 finds no row. That is a success with 0 records, not an error.
        QVERIFY(db->exportData(1, dir.filePath("leer.csv"), { 4711 }, message, false));
        QCOMPARE(message, QStringLiteral("Es wurden 0 Anzeige(n) erfolgreich exportiert"));
        // Needed beside the next check, because readAll also returns an empty array for a file
        // that was never created.
        QVERIFY(QFile::exists(dir.filePath("leer.csv")));
        QVERIFY(readAll(dir.filePath("leer.csv")).isEmpty());
        // An empty id list is allowed as well and leaves an "ads" array without entries.
        QVERIFY(db->exportData(1, dir.filePath("leer.json"), {}, message, false));
        QCOMPARE(QJsonDocument::fromJson(readAll(dir.filePath("leer.json"))).object().value("ads").toArray().size(), 0);

        // The folder "fehlt" does not exist, and the export must not create it.
        const QString missing = dir.filePath("fehlt/ads.csv");
        // Id 1 has no row either, so the failure comes from the target alone: a bad path is
        // reported even when there would be nothing to write.
        QVERIFY(!db->exportData(1, missing, { 1 }, message, false));
        QVERIFY2(message.startsWith(missing + QStringLiteral(" kann nicht erstellt werden, Fehler ")), qPrintable(message));
    }

    // Values a spreadsheet would run as formulas get a leading apostrophe in
    // CSV and text; JSON keeps them as they are.
    void formulaGuard_data()
    {
        // The cell column is the expected CSV text with its surrounding quotes, after both the
        // apostrophe and the doubling of inner quotes.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cell");
        QTest::newRow("equals") << "=HYPERLINK(\"http://x\";\"y\")" << "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"";
        QTest::newRow("plus") << "+49 171" << "\"'+49 171\"";
        // A minus sign is judged by the whole value. "-5 Stück" is no number and gets the
        // apostrophe, while "-5" in the next row is one and stays as it is, so negative numbers
        // remain usable.
        QTest::newRow("minus sign before text") << "-5 Stück" << "\"'-5 Stück\"";
        QTest::newRow("negative number") << "-5" << "\"-5\"";
        QTest::newRow("at") << "@SUM(A1)" << "\"'@SUM(A1)\"";
        QTest::newRow("tab") << "\tx" << "\"'\tx\"";
        // Guarding and line break handling meet here: the apostrophe stands in front, and the CR
        // behind it is written as a line feed.
        QTest::newRow("carriage return") << "\rx" << "\"'\nx\"";
        // A title that already reads '=x gets a second apostrophe, which keeps it apart from the
        // guarded form of the title =x. An apostrophe before harmless text, as in the next row, is
        // left alone.
        QTest::newRow("apostrophe before a formula") << "'=x" << "\"''=x\"";
        QTest::newRow("apostrophe alone") << "'x" << "\"'x\"";
        QTest::newRow("formula sign later") << "a=b" << "\"a=b\"";
    }
    void formulaGuard()
    {
        QFETCH(QString, title);
        QFETCH(QString, cell);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // Without pictures, the title is the only value from addAd that varies between the rows.
        const int id = addAd(*db, title, 0);
        QTemporaryDir dir;
        QString message;
        QVERIFY(db->exportData(1, dir.filePath("f.csv"), { id }, message, false));
        // The semicolons on both sides pin the match to one complete cell, so an extra character
        // before or after the title would be noticed. It also requires the title to be neither the
        // first nor the last column.
        QVERIFY2(QString::fromUtf8(readAll(dir.filePath("f.csv"))).contains(QLatin1Char(';') + cell + QLatin1Char(';')),
                 qPrintable(QString::fromUtf8(readAll(dir.filePath("f.csv")))));
        QVERIFY(db->exportData(1, dir.filePath("f.txt"), { id }, message, false));
        // Text differs from CSV only in writing <br> for a line feed, so the expected cell is
        // converted instead of being listed twice. This matters for the carriage return row.
        QVERIFY(QString::fromUtf8(readAll(dir.filePath("f.txt"))).contains(QString(cell).replace('\n', "<br>")));
        QVERIFY(db->exportData(1, dir.filePath("f.json"), { id }, message, false));
        // The guard is for spreadsheets; a program reading the JSON must get the stored title
        // without an added apostrophe.
        QCOMPARE(QJsonDocument::fromJson(readAll(dir.filePath("f.json"))).object().value("ads").toArray().first()
                     .toObject().value("title").toString(),
                 title);
    }

    // The JSON file is written record by record, byte for byte as the whole
    // document would be; ids are read in batches and keep their order.
    void jsonWrittenInPieces_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("more than one read") << 1203;
    }
    void jsonWrittenInPieces()
    {
        QFETCH(int, count);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QList<int> ids;
        // One transaction around the inserts: 1203 ads with 0, 1 or 2 pictures and a platform row
        // each make 3609 inserts, and SQLite would otherwise commit every one separately.
        QVERIFY(db->database.transaction());
        // Prepending puts the newest ad first, the reverse of the order of storing. An export that
        // followed the table instead of the id list would fail the checks below.
        for (int i = 0; i < count; ++i)
            ids.prepend(addAd(*db, QStringLiteral("Anzeige %1").arg(i), i % 3));
        QVERIFY(db->database.commit());
        QTemporaryDir dir;
        QString message;
        QVERIFY(db->exportData(1, dir.filePath("a.json"), ids, message, false));
        const QByteArray bytes = readAll(dir.filePath("a.json"));
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        // Parsing the file and writing it again with Qt's indented layout must give the same
        // bytes. That covers commas, indentation, key order and the closing lines, which the
        // piecewise writer has to produce itself.
        QCOMPARE(document.toJson(QJsonDocument::Indented), bytes);
        const QJsonArray ads = document.object().value("ads").toArray();
        QCOMPARE(ads.size(), count);
        if (count > 0) {
            QCOMPARE(ads.first().toObject().value("id").toString(), QString::number(ids.first()));
            QCOMPARE(ads.last().toObject().value("title").toString(), QStringLiteral("Anzeige 0"));
            // Position k holds ad number count - 1 - k, so count - 2 is ad 1, which got 1 % 3 = 1
            // picture. A mix-up of pictures between ads would show here.
            if (count > 2)
                QCOMPARE(ads.at(count - 2).toObject().value("itemImages").toArray().size(), 1);
        }
        QVERIFY(db->exportData(1, dir.filePath("a.csv"), ids, message, false));
        // Without records even the header is left out, so the file has 0 lines. Otherwise it is
        // one header plus one line per ad, as these titles hold no line breaks.
        QCOMPARE(lines(readAll(dir.filePath("a.csv"))).size(), count == 0 ? 0 : count + 1);
    }

    // A read that fails in the second batch of ads (the connection lost, the
    // disk gone) fails the export with the database's reason: no file with
    // the first batch alone, no "erfolgreich exportiert".
    void failedReadFailsTheExport_data()
    {
        // Each row breaks a different table in combination with a different format, so a failed
        // read of pictures or platform rows counts as much as one of the ads themselves.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("target");
        QTest::newRow("ads, CSV") << "items" << "a.csv";
        QTest::newRow("pictures, JSON") << "items_images" << "a.json";
        QTest::newRow("platform rows, text") << "ip_items_platforms" << "a.txt";
    }
    void failedReadFailsTheExport()
    {
        QFETCH(QString, table);
        QFETCH(QString, target);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QList<int> ids;
        QVERIFY(db->database.transaction());
        // 600 ads leave 100 still to be read when the callback reports 500 done.
        for (int i = 0; i < 600; ++i)
            ids << addAd(*db, QStringLiteral("Anzeige %1").arg(i), 1);
        QVERIFY(db->database.commit());
        QTemporaryDir dir;
        const QString path = dir.filePath(target);
        QString message;
        // The callback runs inside exportData, which makes it the place to break the database
        // halfway. Renaming the table lets the next read of it fail, and returning true makes sure
        // that the export ends by the read error and not as cancelled.
        QVERIFY(!db->exportData(1, path, ids, message, false, [&](int done, int) {
            if (done == 500)
                db->execSql(QStringLiteral("ALTER TABLE %1 RENAME TO weg").arg(table));
            return true;
        }));
        QVERIFY2(message.startsWith(QStringLiteral("Die Daten konnten nicht vollständig aus der Datenbank gelesen werden, "
                                                   "der Export wurde abgebrochen: ")),
                 qPrintable(message));
        // This is SQLite's own wording, so it proves that the cause from the database reaches the
        // user's message.
        QVERIFY2(message.contains(QLatin1String("no such table")), qPrintable(message));
        // 500 ads had already been reported as done, yet nothing may stand under the target name.
        QVERIFY(!QFile::exists(path));
    }

    // A drive that fills in the middle of the export is named as full, and
    // no file is left in the target's place.
    void driveFillingPartWayIsNamed_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("JSON") << "a.json";
        QTest::newRow("CSV") << "a.csv";
    }
    void driveFillingPartWayIsNamed()
    {
        QFETCH(QString, target);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QList<int> ids;
        QVERIFY(db->database.transaction());
        // 33 characters repeated 150 times give 4950 bytes per ad, about 1.48 million for 300 ads.
        // Against the limit of 524288 bytes set below, the space runs out after roughly a third of
        // the ads and not at the start or the end.
        const QString text = QStringLiteral("Gut erhaltenes Fahrrad mit Korb. ").repeated(150);
        for (int i = 0; i < 300; ++i) {
            const int id = addAd(*db, QStringLiteral("Anzeige %1").arg(i), 1);
            // The backticks are needed because desc is an SQL keyword. The description is set here
            // since addAd fills only the title and the folder.
            QVERIFY(db->execSql(QStringLiteral("UPDATE items SET `desc` = ? WHERE id = ?"), { text, id }));
            ids << id;
        }
        QVERIFY(db->database.commit());
        QTemporaryDir dir;
        const QString path = dir.filePath(target);
        QString message;
        bool exported = true;
        {
            // The limit lives only in this block, around the export alone: the database was filled
            // before it, and the result is checked after it.
            FileSizeLimit limit(512 * 1024);
            // Without a working limit the export would simply succeed, so the test stops here with
            // a clear cause.
            QVERIFY(limit.isActive());
            exported = db->exportData(1, path, ids, message, false);
        }
        QVERIFY(!exported);
        QVERIFY2(message.contains(QStringLiteral("Der Datenträger ")) && message.contains(QStringLiteral(" ist voll")),
                 qPrintable(message));
        QVERIFY(!QFile::exists(path));
    }

    // An export that does not end well leaves an existing file as it was:
    // cancelled, or a target the program may not write.
    void existingFileKept()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int id = addAd(*db, QStringLiteral("Rad"), 1);
        QTemporaryDir dir;
        const QString target = dir.filePath("alt.csv");
        {
            // The block closes the file, so "alt" is on disk before the export looks at the
            // target.
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        QString message;
        QList<int> seen;
        // Returning false cancels. The callback keeps its arguments so that the number of calls
        // can be checked too.
        QVERIFY(!db->exportData(1, target, { id }, message, false, [&](int done, int total) {
            seen << done << total;
            return false;
        }));
        QCOMPARE(message, QStringLiteral("Der Export wurde abgebrochen"));
        // Exactly one call with 0 of 1 done: the callback is asked before the first record, and
        // not again after it has said no.
        QCOMPARE(seen, (QList<int>{ 0, 1 }));
        QCOMPARE(readAll(target), QByteArray("alt"));
        // The old file is also the only one in the folder, so the cancelled export left no partly
        // written file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ "alt.csv" });

        // A relative name (only the option getmejson can give one) is refused
        // before anything is written.
        const QString before = QDir::currentPath();
        // With the temporary folder as working directory, the relative name would point at the
        // existing alt.csv, so a wrong write would show. The setting holds for the whole process
        // and is put back before the message is checked.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(!db->exportData(1, QStringLiteral("alt.csv"), { id }, message, false));
        QDir::setCurrent(before);
        QVERIFY2(message.startsWith(QStringLiteral("alt.csv kann nicht erstellt werden, Fehler ")), qPrintable(message));
        QCOMPARE(readAll(target), QByteArray("alt"));

        // A folder in the file's place cannot be written.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.csv")));
        // Here the target's parent folder exists and is writable, and only the name is taken by a
        // folder. The message is the same as for a missing parent folder.
        QVERIFY(!db->exportData(1, dir.filePath("ordner.csv"), { id }, message, false));
        QVERIFY(message.contains(QLatin1String(" kann nicht erstellt werden, Fehler ")));

        // Done: the file is replaced.
        QVERIFY(db->exportData(1, target, { id }, message, false));
        // The title as a quoted cell can only come from the new export, as the old content was
        // just "alt".
        QVERIFY(readAll(target).contains("\"Rad\""));
    }
};

// The tests need an event loop for the HTTP exchange but no windows, so a core application is
// enough. The moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
