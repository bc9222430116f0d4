/*
 * Tests the CSV import from two sides: through the CsvImport dialog, opened on files written into
 * the test's data folder, and through CsvImportRun, given rows, settings and hooks directly. A
 * dialog test opens the database, loads a file, sets mode, key and account, calls
 * on_buttonBox_accepted() as OK would, and then compares the items table, the message boxes and
 * the folder counts. The database has to be open before the dialog is built, and a
 * MessageBoxRecorder has to exist before a box can appear. Servers inside the test process play
 * the picture hosts, the marketplaces and peers that never answer.
 */
#include "BaitFiles.h"
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "StoredAccount.h"
#include "FakeHttpServer.h"
#include "ImportTestHelpers.h"
#include "JpegFixture.h"
#include "MarktDeFixture.h"
#include "SilentPeer.h"
#include "UrlRecorder.h"

#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "db/AdHold.h"
#include "io/CsvColumns.h"
#include "io/CsvImportRun.h"
#include "io/ImportPictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTcpServer>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QWheelEvent>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The ads a bound "sku = ?" finds, as the engine compares.
QList<int> idsWithKey(Dbfunc &db, const QString &key)
{
    QList<int> ids;
    QSqlQuery query(db.database);
    // A query that fails gives { -1 } and not an empty list, so that a database error cannot pass
    // for a key that finds no ad.
    if (!query.prepare(QStringLiteral("SELECT id FROM items WHERE sku = ? ORDER BY id")))
        return { -1 };
    query.addBindValue(key);
    if (!query.exec())
        return { -1 };
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}

// Rows "sku;title" without a header, by key "sku" in the given mode.
CsvImportSettings keySettings(Dbfunc &db, int mode)
{
    // The pairs in assignments are cell index and column, so the row { "A1", "neu" } has the key
    // A1 and the title neu. Tests change single fields of the result to build their special cases,
    // such as a second cell for the key column.
    CsvImportSettings settings;
    settings.mode = mode;
    settings.keyColumn = QStringLiteral("sku");
    settings.firstHeaders = false;
    settings.accountId = QStringLiteral("1");
    settings.assignments = { { 0, QStringLiteral("sku") }, { 1, QStringLiteral("title") } };
    settings.itemColumns = CsvImportRun::itemColumns(&db);
    return settings;
}

// How a test ends a state request that gets no answer.
enum CancelBy { NoCancel, Abbrechen, Escape, CloseImport };

} // namespace

// Qt Test calls each slot once for every row its _data slot adds, or once if there is none. A test
// that needs a database opens its own DbTestEngine, so no test relies on the ads of another.
// ServiceEndpoints is one instance for the whole process, so a test that shortens a time-out has
// to put the old value back.
class tst_CsvImport : public QObject
{
    Q_OBJECT

private slots:
    void separatorDetection_data()
    {
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<QString>("separator");
        // The first two lines hold one semicolon and one comma each and differ only in their
        // order, so it is the position that decides and not the number. A line without a
        // separator, and a file without a line, leave the box at its semicolon.
        QTest::newRow("semicolon first") << QByteArray("a;b,c\n") << ";";
        QTest::newRow("comma first") << QByteArray("a,b;c\n") << ",";
        QTest::newRow("tab, semicolon later") << QByteArray("a\tb;c\n") << "{TAB}";
        QTest::newRow("none: unchanged") << QByteArray("abc\n") << ";";
        QTest::newRow("empty file") << QByteArray() << ";";
    }
    void separatorDetection()
    {
        QFETCH(QByteArray, firstLine);
        QFETCH(QString, separator);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // The row's name becomes part of the file name, blanks replaced, so each row opens a file
        // of its own.
        auto dialog = openImport(writeCsv(env.dataDir(), QStringLiteral("sep_%1.csv").arg(QTest::currentDataTag()).replace(' ', '_'),
                                          firstLine),
                                 false);
        QCOMPARE(child<QComboBox>(*dialog, "Separator")->currentText(), separator);
        // Holds for the empty file too: a file with nothing to show does not lock the preview.
        QVERIFY(child<QWidget>(*dialog, "Preview")->isEnabled());
    }

    void targetFolder_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("target");
        // Only the folder with a positive number is kept as the target. The special folders with
        // negative numbers and 0 all end at -10, so an import never files its ads straight among
        // the active ones or in the outbox.
        QTest::newRow("user folder") << 7 << 7;
        QTest::newRow("active") << -9 << -10;
        QTest::newRow("outbox") << -2 << -10;
        QTest::newRow("zero") << 0 << -10;
        QTest::newRow("templates") << -10 << -10;
    }
    void targetFolder()
    {
        QFETCH(int, folder);
        QFETCH(int, target);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QCOMPARE(CsvImport(folder).targetFolderId(), target);
    }

    // 100 rows show 20; long cells are cut, line breaks become blanks; the
    // same-name rule is exact; excluded columns are never offered.
    void previewAndMapping()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // The first data row carries the two awkward cells, 300 characters and a quoted CRLF; with
        // the 99 short rows that follow, the file has 100 data rows.
        QByteArray csv = "title;price;foo;Title\n\"" + QByteArray(300, 'a') + "\";1;\"x\r\ny\";t\n";
        for (int i = 0; i < 99; ++i)
            csv += "t;1;2;3\n";
        auto dialog = openImport(writeCsv(env.dataDir(), "preview.csv", csv), true);
        auto *preview = child<QTreeWidget>(*dialog, "Preview");
        QCOMPARE(preview->topLevelItemCount(), 20);
        // 300 characters are cut to 255. In the next check CR and LF each become a blank of their
        // own, which is why "x\r\ny" shows two blanks between the letters.
        QCOMPARE(preview->topLevelItem(0)->text(0).size(), 255);
        QCOMPARE(preview->topLevelItem(0)->text(2), QStringLiteral("x  y"));
        const QList<QComboBox *> boxes = dialog->mappingBoxList();
        QCOMPARE(boxes.size(), 4);
        // The same-name question was answered with yes, so title and price are assigned. "foo" is
        // no column and "Title" differs in its first letter's case, so both boxes stay at index 0,
        // the entry for no assignment.
        QCOMPARE(boxes.at(0)->currentText(), QStringLiteral("title - Anzeigentitel"));
        QCOMPARE(boxes.at(1)->currentText(), QStringLiteral("price - Preis (Ganzzahl)"));
        QCOMPARE(boxes.at(2)->currentIndex(), 0);
        QCOMPARE(boxes.at(3)->currentIndex(), 0);
        for (const char *never : { "itemid", "folder", "state" })
            QCOMPARE(boxes.at(0)->findData(QLatin1String(never)), -1);
        // itemid may find an ad but may not be written: the key box offers it, while the mapping
        // boxes above do not. folder and state are missing from both.
        QComboBox *update = child<QComboBox>(*dialog, "UpdateField");
        QVERIFY(update->findData(QStringLiteral("itemid")) >= 0);
        QCOMPARE(update->findData(QStringLiteral("folder")), -1);
        QCOMPARE(update->findData(QStringLiteral("state")), -1);
        QVERIFY(!update->isEnabled());   // mode 0

        // Without a header row the labels are numbers and the first row shows.
        const int keys = update->count();
        // Switching the header row off rebuilds the labels and the mapping boxes. The second
        // column is then called "1", so the numbers start at 0, and the box that had title is back
        // at no assignment.
        child<QCheckBox>(*dialog, "FirstHeaders")->setChecked(false);
        QCOMPARE(preview->headerItem()->text(1), QStringLiteral("1"));
        QCOMPARE(preview->topLevelItem(0)->text(0), QStringLiteral("title"));
        QCOMPARE(update->count(), keys);   // each column once
        QCOMPARE(dialog->mappingBoxList().at(0)->currentIndex(), 0);
    }

    void savedMapping_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("chosen");
        // A saved mapping is a list of index==column pieces joined by "!!!". Each piece stands for
        // itself: one with an index past the three columns, without "==" or with a column that is
        // not offered is dropped, and the pieces beside it still apply.
        QTest::newRow("any order") << "1==price!!!0==title" << QStringList{ "title", "price", "" };
        QTest::newRow("index beyond the file") << "9==title!!!1==sku" << QStringList{ "", "sku", "" };
        QTest::newRow("piece without ==") << "0title!!!2==desc" << QStringList{ "", "", "desc" };
        QTest::newRow("unknown column") << "0==folder" << QStringList{ "", "", "" };
    }
    void savedMapping()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, chosen);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // The same-name question is answered with no, so the boxes start without an assignment and
        // whatever they show afterwards comes from applyFieldMaps().
        auto dialog = openImport(writeCsv(env.dataDir(), "map.csv", "a;b;c\n1;2;3\n"), false);
        dialog->applyFieldMaps(saved);
        QStringList got;
        for (QComboBox *box : dialog->mappingBoxList())
            got << box->currentData().toString();
        QCOMPARE(got, chosen);
        // The text written back has to be empty exactly when no box got a column, so a mapping
        // whose pieces were all dropped does not come back as a saved one.
        QCOMPARE(dialog->fieldMapsText().isEmpty(), chosen.join(QString()).isEmpty());
    }

    // The settings of a run are offered when the file is opened again;
    // accepted, they come back without the same-name question.
    void settingsOfAFile()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const QString path = writeCsv(env.dataDir(), "again.csv", "sku,title\nA1,Rad\n");
        {
            // The inner block ends the first dialog before the second one opens the file, so the
            // values checked below can only come from what storeFileSettings() kept.
            auto dialog = openImport(path, false);
            chooseMode(*dialog, 2, QStringLiteral("sku"));
            child<QCheckBox>(*dialog, "RemoveHtml")->setChecked(false);   // rebuilds the boxes
            // Has to follow the check box above: the boxes built anew by it would not carry an
            // assignment made earlier.
            dialog->applyFieldMaps(QStringLiteral("0==sku!!!1==title"));
            dialog->storeFileSettings();
        }
        CsvImport dialog(7);
        MessageBoxRecorder boxes;
        boxes.answerNext(true);
        dialog.openCsvFile(path);
        // One box in all: the offer of the stored settings. A second one would be the same-name
        // question, which must not appear once the stored mapping is accepted.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Gespeicherte Einstellungen"));
        QCOMPARE(dialog.fieldMapsText(), QStringLiteral("0==sku!!!1==title"));
        QCOMPARE(child<QComboBox>(dialog, "ImportModus")->currentIndex(), 2);
        QCOMPARE(child<QComboBox>(dialog, "UpdateField")->currentData().toString(), QStringLiteral("sku"));
        QVERIFY(child<QComboBox>(dialog, "UpdateField")->isEnabled());
        QCOMPARE(child<QComboBox>(dialog, "Separator")->currentText(), QStringLiteral(","));
        QVERIFY(!child<QCheckBox>(dialog, "RemoveHtml")->isChecked());
    }

    // New ads: account of the dialog, planning, price, descriptions.
    void insertRows()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int account = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", "a@b.de" } }, "accounts");
        // The file tries to set id, account and itemid itself, with values the checks below must
        // not find in the new ads. The first row has a full planning time and HTML, the second a
        // date without a time and an encoded line break.
        const QString path = writeCsv(env.dataDir(), "insert.csv",
                                      "id;title;price;planning;desc;account;itemid\n"
                                      "55;Rad;12,50;24.12.2024 18:30;<p style=\"color:red\">Gut</p>;99;X1\n"
                                      "56;Tisch;3;24.12.2024;a%0d%0ab;99;X2\n");
        auto dialog = openImport(path, true);
        auto *accounts = child<QComboBox>(*dialog, "AccountImport");
        // An account chosen in the dialog wins over the file's account column: both rows say 99
        // and are stored with this one.
        accounts->setCurrentIndex(accounts->findData(QString::number(account)));
        // The spy has to be in place before OK, since the counts are signalled while the import
        // runs.
        QSignalSpy counts(dialog.get(), &CsvImport::changeFolderCount);
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));

        const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM items ORDER BY id"));
        QCOMPARE(rows.size(), 2);
        const DbRow &planned = rows.at(0);
        QVERIFY(planned.value("id").toInt() != 55);
        QCOMPARE(planned.value("itemid").toString(), QString());
        QCOMPARE(planned.value("account").toString(), QString::number(account));
        // 12,50 with a decimal comma is stored as the whole number 13, so the price is rounded and
        // not cut off.
        QCOMPARE(planned.value("price").toString(), QStringLiteral("13"));
        QCOMPARE(planned.value("planning").toString(), QStringLiteral("2024-12-24 18:30:00"));
        // A valid planning time moves the ad to folder -3 and keeps the dialog's folder 7 in
        // folderold. The second row's date has no time, so its planning stays empty and the ad
        // goes to folder 7 directly.
        QCOMPARE(planned.value("folder").toString(), QStringLiteral("-3"));
        QCOMPARE(planned.value("folderold").toString(), QStringLiteral("7"));
        QCOMPARE(planned.value("desc").toString(), QStringLiteral("Gut"));
        const DbRow &plain = rows.at(1);
        QCOMPARE(plain.value("planning").toString(), QString());
        QCOMPARE(plain.value("folder").toString(), QStringLiteral("7"));
        // The encoded CR and LF are taken out without a replacement, so "a%0d%0ab" becomes "ab".
        QCOMPARE(plain.value("desc").toString(), QStringLiteral("ab"));
        QCOMPARE(plain.value("folderactive").toString(), QStringLiteral("0"));
        QCOMPARE(counts.size(), 5);   // 7 +1, -3 +1, and the three special counts
        QVERIFY(counts.contains(QVariantList{ 7, 1, false }));
        QVERIFY(counts.contains(QVariantList{ -3, 1, false }));
    }

    // Update by key: the match and the update compare with "=", "updated"
    // counts rows that reached an item, id and itemid are never written.
    void updateByKey_data()
    {
        DbTestEngine::addRows();
    }
    void updateByKey()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int a = addItem(*db, { { "sku", "A1" }, { "title", "alt" }, { "itemid", "E1" }, { "folder", 7 } });
        // This key is itself a LIKE pattern, and the file's "A_" is another. Compared as a
        // pattern, "A_" would match both "A1" and "A%", and their titles would turn into "wild".
        const int b = addItem(*db, { { "sku", "A%" }, { "title", "alt" }, { "folder", 7 } });
        const int other = addItem(*db, { { "sku", "A12" }, { "title", "alt" }, { "folder", 7 } });
        // Only the first row names a stored key. The third has a key of nothing but blanks, which
        // must not reach an ad either, and all three offer an id and an itemid that must not be
        // written.
        const QString path = writeCsv(env.dataDir(), "update.csv",
                                      "sku;title;id;itemid\n"
                                      "A1;neu;999;E9\n"
                                      "A_;wild;998;E8\n"
                                      "   ;leer;997;E7\n");
        auto dialog = openImport(path, true);
        chooseMode(*dialog, 1, QStringLiteral("sku"));
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();

        QCOMPARE(itemValue(*db, a, "title"), QStringLiteral("neu"));
        QCOMPARE(itemValue(*db, a, "itemid"), QStringLiteral("E1"));
        QVERIFY(db->countRows(QStringLiteral("SELECT id FROM items WHERE id=999")) == 0);
        QCOMPARE(itemValue(*db, b, "title"), QStringLiteral("alt"));       // "A_" is no wildcard
        QCOMPARE(itemValue(*db, other, "title"), QStringLiteral("alt"));
        // Three ads were stored, two of the file's rows matched none, and three ads remain.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), 3);   // mode 1 creates nothing
    }

    // Mode 2 creates what "=" does not find; several matches are one row.
    void updateOrCreate()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // Two ads share the key, so the row "S;neu;3" has to change both. The row with the small
        // "s" finds neither, as SQLite's "=" tells letter cases apart by default, and becomes a
        // new ad. That result belongs to SQLite, so this test names the engine.
        addItem(*db, { { "sku", "S" }, { "title", "alt" }, { "account", 3 }, { "folder", 7 } });
        addItem(*db, { { "sku", "S" }, { "title", "alt" }, { "account", 3 }, { "folder", 7 } });
        const QString path = writeCsv(env.dataDir(), "both.csv", "sku;title;account\nS;neu;3\ns;klein;3\n");
        auto dialog = openImport(path, true);
        chooseMode(*dialog, 2, QStringLiteral("sku"));
        QString notification;
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE title='neu'")), 2);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE sku='s' AND title='klein'")), 1);
    }

    // An ad held for the publishing worker (being published, being
    // checked) keeps its texts in an update-or-create; its twin of the same
    // key takes the row, no new ad is made for it (nor by a second row of a
    // key that found only held ads), and the seller is told of each held ad
    // once.
    void updateOrCreateLeavesHeldAdsAlone_data() { DbTestEngine::addRows(); }
    void updateOrCreateLeavesHeldAdsAlone()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Three cases in two keys: S has a held ad and a free twin, C has only a held ad. The row
        // for S therefore updates the twin alone, and the two rows for C neither update nor create
        // anything.
        const int publishing = addItem(*db, { { "sku", "S" }, { "title", "alt" }, { "folder", -2 }, { "account", 3 },
                                              { "is_edit", AdHold::kPublishing }, { "lasterror", "markt.de: abgelehnt" } });
        const int checked = addItem(*db, { { "sku", "C" }, { "title", "alt" }, { "folder", -2 }, { "account", 3 },
                                           { "is_edit", AdHold::kBeingChecked } });
        const int free = addItem(*db, { { "sku", "S" }, { "title", "alt" }, { "folder", 7 }, { "account", 3 } });
        const QString path = writeCsv(env.dataDir(), "held.csv", "sku;title;account\nS;neu;3\nC;neu;3\nC;nochmal;3\n");
        auto dialog = openImport(path, true);
        chooseMode(*dialog, 2, QStringLiteral("sku"));
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QCOMPARE(itemValue(*db, publishing, "title"), QStringLiteral("alt"));
        QCOMPARE(itemValue(*db, checked, "title"), QStringLiteral("alt"));
        QCOMPARE(itemValue(*db, free, "title"), QStringLiteral("neu"));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), 3);
        QVERIFY(boxes.count() > 0);
        // Two ads were left alone, the S ad and the C ad. The second C row meets the same ad again
        // and must not raise the number to 3.
        QVERIFY2(boxes.last().text.contains(AdHold::leftAloneMessage(2)), qPrintable(boxes.last().text));
    }

    // A key that found only held ads stays held for the rest of the file:
    // a later row, in the same batch or a later one, creates no twin and
    // does not update the ad even when the worker released it meanwhile.
    void heldKeyStaysHeld_data() { DbTestEngine::addRows(); }
    void heldKeyStaysHeld()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int held = addItem(*db, { { "sku", "S" }, { "title", "alt" }, { "folder", -2 },
                                        { "is_edit", AdHold::kPublishing } });
        // The rows with F keys fill up the first batch, so "eins" and "zwei" share a batch with
        // the start of the file and "drei" comes in a later one. That covers both ways of meeting
        // the key again.
        QList<QStringList> rows{ { "S", "eins" }, { "S", "zwei" } };
        for (int i = 0; i < CsvImportRun::kBatchRows; ++i)
            rows << QStringList{ QStringLiteral("F%1").arg(i), QStringLiteral("f") };
        rows << QStringList{ "S", "drei" };
        CsvImportRun::Hooks hooks;
        // Events are served between batches, and the hook uses that moment to take the ad out of
        // its held state. From then on a fresh look at the database would find it free, so only
        // the run's own memory of the key can keep "drei" away from it.
        hooks.processEvents = [&] { db->execSql(QStringLiteral("UPDATE items SET is_edit = 1 WHERE id = %1").arg(held)); };
        CsvImportRun run(db.get(), keySettings(*db, 2), hooks);
        QCOMPARE(run.run(rows), CsvImportRun::Outcome::Finished);
        QCOMPARE(idsWithKey(*db, QStringLiteral("S")), QList<int>{ held });
        QCOMPARE(itemValue(*db, held, "title"), QStringLiteral("alt"));
        // The held ad counts once although three rows named it. Those rows count neither as
        // updated nor as skipped, so imported() is just the number of filler rows.
        QCOMPARE(run.held(), 1);
        QCOMPARE(run.imported(), CsvImportRun::kBatchRows);
        QCOMPARE(run.updated(), 0);
        QCOMPARE(run.skipped(), 0);
    }

    // A failing row: every row before it stays written and counted, whatever
    // the answer; Yes ends the run, No goes on.
    void failingRow_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("stop") << true;
        QTest::newRow("go on") << false;
    }
    void failingRow()
    {
        QFETCH(bool, stop);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // A trigger refuses the title "kaputt", so one insert fails.
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON items WHEN NEW.title='kaputt' "
                                           "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END")));
        // T0 to T299 are the data rows 0 to 299, so "kaputt" is row 300 in a count that starts at
        // 0, which is the number the question shows. "nach" behind it tells going on from
        // stopping.
        QByteArray csv = "title;account\n";
        for (int i = 0; i < 300; ++i)
            csv += "T" + QByteArray::number(i) + ";1\n";
        csv += "kaputt;1\nnach;1\n";
        CsvImport dialog(7);
        MessageBoxRecorder boxes;
        boxes.answerNext(true);   // same names
        dialog.openCsvFile(writeCsv(env.dataDir(), "fail.csv", csv));
        // The answers are used up in the order of the questions: the yes for the same names went
        // with opening the file, this one is left for the failed row.
        boxes.answerNext(stop);
        QSignalSpy counts(&dialog, &CsvImport::changeFolderCount);
        dialog.on_buttonBox_accepted();
        // The question is looked up by its title, because the outcome box comes after it and is
        // the last one shown.
        const auto question = std::find_if(boxes.shown.cbegin(), boxes.shown.cend(),
                                           [](const MessageBoxRequest &r) { return r.title == QLatin1String("Importfehler"); });
        QVERIFY(question != boxes.shown.cend());
        QVERIFY(question->text.contains(QLatin1String("Zeile 300 (")));
        QVERIFY(question->text.contains(QLatin1String("abgelehnt")));
        // Stopping keeps the 300 rows before the failure. Going on adds "nach", which makes 301,
        // and the failed row is then the one skipped.
        const int written = stop ? 300 : 301;
        // The outcome is shown, the failed row counted as skipped when the run went on.
        QCOMPARE(boxes.last().text, QStringLiteral("%1 Anzeigen angelegt, 0 aktualisiert, %2 übersprungen")
                                        .arg(written)
                                        .arg(stop ? 0 : 1));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), written);
        QVERIFY(counts.contains(QVariantList{ 7, written, false }));
        // Stopping after a failure is still a finished import: the dialog is accepted because the
        // rows before it were written. Closing the window during a run gives Rejected, see
        // closeDuringRun().
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void earlyExits_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        // The second data row has one cell where the header has two. The message counts rows from
        // 0, so it says row 1, and by then row 0 has been imported.
        QTest::newRow("short row") << QByteArray("title;price\nA;1\nB\n") << 0
                                   << "Schwerer Fehler! Die Spaltenanzahl der Zeile 1 stimmen nicht mit der Kopfzeile überein.\n"
                                      "Spalten Zeile: 1, Zugriffsversuch auf Spalte: 2, Spalten Kopf: 2";
        QTest::newRow("key not mapped") << QByteArray("title;price\nA;1\n") << 1
                                        << "Das zu aktualisierende Feld wurde nicht gefunden";
    }
    void earlyExits()
    {
        QFETCH(QByteArray, csv);
        QFETCH(int, mode);
        QFETCH(QString, message);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        auto dialog = openImport(writeCsv(env.dataDir(), "exit.csv", csv), true);
        chooseMode(*dialog, mode, QStringLiteral("sku"));
        child<QComboBox>(*dialog, "AccountImport")->setCurrentIndex(0);
        // Assigning the first cell to account satisfies the account check although no account is
        // chosen in the box. Without it OK would stop at the message that noAccountRefused()
        // tests, and neither case would be reached.
        dialog->mappingBoxList().at(0)->setCurrentIndex(dialog->mappingBoxList().at(0)->findData("account"));
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QCOMPARE(boxes.last().text, message);
        QVERIFY(!dialog->isImportRunning());
        QVERIFY(child<QProgressBar>(*dialog, "progressBar")->isHidden());
        // The short row is met in the middle of the run, so the good row before it stays. A key
        // column without an assignment is noticed before a row is written.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), mode == 0 ? 1 : 0);
    }

    void noAccountRefused()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        auto dialog = openImport(writeCsv(env.dataDir(), "noacc.csv", "title\nA\n"), true);
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QVERIFY(boxes.last().text.startsWith(QLatin1String("Es wurde kein Konto zugewiesen")));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), 0);
        // The refusal gives the controls back, so the seller can choose an account and press OK
        // again.
        QVERIFY(child<QWidget>(*dialog, "ImportModus")->isEnabled());
    }

    // Closing the window while rows are imported stops the run like Cancel;
    // events are served between batches, so the first batch is written.
    void closeDuringRun()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QByteArray csv = "title;account\n";
        // Two full batches and 10 more rows, so that the run still has work left when the window
        // is closed after the first batch.
        for (int i = 0; i < 2 * CsvImportRun::kBatchRows + 10; ++i)
            csv += "T;1\n";
        auto dialog = openImport(writeCsv(env.dataDir(), "close.csv", csv), true);
        bool closedWhileRunning = false;
        // A timer of 0 ms fires as soon as events are served. OK is called directly and the run
        // serves events only between batches, so the close arrives right after the first batch.
        QTimer::singleShot(0, dialog.get(), [&] {
            QCloseEvent event;
            QCoreApplication::sendEvent(dialog.get(), &event);
            // A close event starts out as accepted. The dialog has to ignore it while the run is
            // on, since it may only go once the run has come to its end.
            closedWhileRunning = dialog->isImportRunning() && !event.isAccepted();
        });
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QVERIFY(closedWhileRunning);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), CsvImportRun::kBatchRows);
    }

    // A changed online ad goes to the outbox; with a pause in the same row
    // the pause is served first and the ad then waits in the outbox. An
    // early exit after those rows does the same for them.
    void changedOnlineAdAndPause_data()
    {
        QTest::addColumn<QByteArray>("tail");
        // The tail "R" is a row with one cell under a header of three, so the run breaks off after
        // the two good rows. Both cases then expect the same state of the two ads.
        QTest::newRow("to the end") << QByteArray();
        QTest::newRow("early exit after them") << QByteArray("R\n");
    }
    void changedOnlineAdAndPause()
    {
        QFETCH(QByteArray, tail);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // Online in folder -9 and also counted in the seller's folder 12. When the new price moves
        // it to the outbox, folder 12 has to lose one, which is the count { 12, -1 } checked
        // below.
        const int plain = addItem(*db, { { "sku", "P" }, { "price", "10" }, { "folder", -9 }, { "folderactive", 12 },
                                         { "itemid", "E1" }, { "state", "ACTIVE" }, { "ebay_active", 1 } });
        EbayKlFixture ebay;
        // The relay has to know the ad E2, otherwise there would be nothing whose state the pause
        // could change.
        ebay.relay.addAd({ QStringLiteral("E2"), QStringLiteral("Tisch") });
        const int account = storeActiveAccount(ebay.account, QStringLiteral("Kl"));
        const int paused = addItem(*db, { { "sku", "Q" }, { "price", "10" }, { "folder", -9 }, { "folderactive", 0 },
                                          { "itemid", "E2" }, { "state", "ACTIVE" }, { "ebay_active", 1 },
                                          { "account", account } });
        // Both rows change the price from 10 to 20. Only the second one asks for a pause as well,
        // with canextend 10.
        const QString path = writeCsv(env.dataDir(), "online.csv", "sku;price;canextend\nP;20;0\nQ;20;10\n" + tail);
        auto dialog = openImport(path, true);
        chooseMode(*dialog, 1, QStringLiteral("sku"));
        QSignalSpy counts(dialog.get(), &CsvImport::changeFolderCount);
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        if (!tail.isEmpty()) {
            QVERIFY(boxes.last().text.startsWith(QLatin1String("Schwerer Fehler!")));
            // The error box replaces the outcome box here, so the numbers for the two finished
            // rows are read from the label in the window.
            QCOMPARE(child<QLabel>(*dialog, "ImportResult")->text(),
                     QStringLiteral("0 Anzeigen angelegt, 2 aktualisiert, 0 übersprungen"));
        }
        QCOMPARE(itemValue(*db, plain, "folder"), QStringLiteral("-2"));
        QCOMPARE(itemValue(*db, plain, "folderold"), QStringLiteral("-9"));
        QCOMPARE(itemValue(*db, plain, "do_update_ebay"), QStringLiteral("1"));
        QVERIFY(counts.contains(QVariantList{ 12, -1, false }));
        // Paused on the marketplace first, then queued for the new price.
        QCOMPARE(ebay.relay.ad("E2").state, QStringLiteral("PAUSED"));
        QCOMPARE(itemValue(*db, paused, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(itemValue(*db, paused, "canextend"), QStringLiteral("0"));
        QCOMPARE(itemValue(*db, paused, "folder"), QStringLiteral("-2"));
        QCOMPARE(itemValue(*db, paused, "folderold"), QStringLiteral("-7"));
    }

    // The pauses of imported rows go out off the window's thread, behind
    // the busy dialog. A relay that never answers: the window keeps
    // serving its events, Abbrechen closes the dialog at once and ends the
    // run; the request cut off may have been carried out (neither paused
    // nor failed, named as unknown), the next row's request was never
    // claimed and waits for a later run; Escape on the busy dialog and
    // closing the import are a cancel too. An answer that comes too late
    // or stalls halfway: every request is unknown, none reported as failed.
    void stateRequestsWithoutAnswer_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("marktDe");
        QTest::addColumn<int>("cancelBy");
        for (const QString engine : { "sqlite", "mysql" }) {
            // Abbrechen and the time-out run on both engines and, for the time-out, on both
            // marketplaces. Escape and closing the import differ only in how the dialog is left,
            // so SQLite alone covers them.
            QTest::addRow("%s: silent relay, Abbrechen", qPrintable(engine)) << engine << false << int(Abbrechen);
            QTest::addRow("%s: relay's answer after the time-out", qPrintable(engine)) << engine << false << int(NoCancel);
            QTest::addRow("%s: markt.de's answer stalls", qPrintable(engine)) << engine << true << int(NoCancel);
        }
        QTest::newRow("sqlite: silent relay, Escape") << "sqlite" << false << int(Escape);
        QTest::newRow("sqlite: silent relay, import closed") << "sqlite" << false << int(CloseImport);
    }
    void stateRequestsWithoutAnswer()
    {
        QFETCH(bool, marktDe);
        QFETCH(int, cancelBy);
        const bool cancel = cancelBy != NoCancel;
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        ServiceEndpoints &endpoints = ServiceEndpoints::instance();
        const QString timeoutName = marktDe ? QStringLiteral("marktde.api") : QStringLiteral("ebaykl.relay");
        const int timeoutBefore = endpoints.timeoutMs(timeoutName);
        // Shortened only when the time-out is what should end the request. In the cancel cases a
        // limit of 300 ms would run out at about the moment of the cancel, and the test could not
        // tell which of the two ended the wait.
        if (!cancel)
            endpoints.setTimeoutMs(timeoutName, 300);
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        EbayKlFixture ebay;
        MarktDeFixture market;
        QVariantMap columns;
        if (marktDe) {
            FakeHttpServer::Reply stalled;
            // The reply begins and never completes, so the request ends by its time-out in the
            // middle of an answer.
            stalled.neverFinish = true;
            market.fake.overrideAction(QStringLiteral("changeMyAdverts"), stalled);
            const int account = storeActiveAccount(market.account, QStringLiteral("Markt"));
            columns = { { "account_marktde", account }, { "marktde_active", 1 }, { "marktdestate", "ACTIVE" } };
        } else {
            // The relay answers after 3000 ms while the limit is 300 ms, so the request is given
            // up although it did reach the relay. In the cancel cases the address below leads to
            // the silent server instead, and the delay plays no part.
            ebay.relay.setDelay(QStringLiteral("/ad_pause.php"), 3000);
            if (cancel)
                endpoints.setUrl(QStringLiteral("kvapiurl"), QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
            const int account = storeActiveAccount(ebay.account, QStringLiteral("Kl"));
            columns = { { "account", account }, { "ebay_active", 1 }, { "state", "ACTIVE" } };
        }
        const QString stateColumn = marktDe ? QStringLiteral("marktdestate") : QStringLiteral("state");
        QList<int> ads;
        for (const char *key : { "E1", "E2" }) {
            QVariantMap row = columns;
            row.insert(QStringLiteral("sku"), key);
            // key is a plain char pointer, and comparing two of those compares addresses. The
            // QByteArray on one side makes it a comparison of the characters.
            row.insert(QStringLiteral("title"), key == QByteArray("E1") ? "Tisch" : "Stuhl");
            row.insert(QStringLiteral("folder"), -9);
            row.insert(QStringLiteral("folderactive"), 0);
            row.insert(marktDe ? QStringLiteral("marktdeid") : QStringLiteral("itemid"), key);
            if (marktDe)
                market.fake.addAd({ QString::fromLatin1(key), row.value("title").toString() });
            else
                ebay.relay.addAd({ QString::fromLatin1(key), row.value("title").toString() });
            ads << addItem(*db, row);
        }
        // Both rows ask for a pause, so there are two requests in a row: the first one hangs and
        // the second shows what becomes of the requests behind it.
        auto dialog = openImport(writeCsv(env.dataDir(), "pause.csv", "sku;canextend\nE1;10\nE2;10\n"), true);
        chooseMode(*dialog, 1, QStringLiteral("sku"));
        dialog->show();

        // Measures how long the window goes without serving events. The timer ticks every 10 ms,
        // so a long time between two ticks means that something blocked the window's thread.
        QElapsedTimer sinceTick;
        QElapsedTimer waiting;   // since the silent relay got the request
        qint64 longestGap = 0;
        bool closedAtOnce = false;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] {
            // Gaps count only while states are being sent. Forgetting the last tick otherwise
            // keeps the time spent writing rows out of the measurement.
            if (!dialog->isSendingState()) {
                sinceTick.invalidate();
                return;
            }
            if (sinceTick.isValid())
                longestGap = qMax(longestGap, sinceTick.elapsed());
            sinceTick.start();
            // A pending connection is the sign that the request has left and now hangs at the
            // silent server. The cancel comes 300 ms after that, not earlier, so it meets a
            // request that is really under way.
            if (cancel && silent.hasPendingConnections() && !waiting.isValid())
                waiting.start();
            if (waiting.isValid() && waiting.elapsed() > 300 && !closedAtOnce) {
                QProgressDialog *busy = BusyWait::dialogOver(dialog.get());
                // A check that fails in here leaves only this function, not the test. The failure
                // is recorded, and closedAtOnce stays false for the comparison after the run.
                QVERIFY(busy && busy->isVisible());
                QElapsedTimer clock;
                clock.start();
                if (cancelBy == Abbrechen) {
                    QVERIFY(BusyWait::clickCancel(busy));
                } else if (cancelBy == Escape) {
                    QTest::keyClick(busy, Qt::Key_Escape);
                } else {
                    // The close event goes to the import window itself and has to be ignored: it
                    // cancels the request, and the window stays until the run has ended.
                    QCloseEvent close;
                    QCoreApplication::sendEvent(dialog.get(), &close);
                    QVERIFY(!close.isAccepted());
                }
                // Read directly after the cancel, with no events served in between by the test:
                // the busy dialog has to be gone and the sending over by the time the click, the
                // key or the close returns.
                closedAtOnce = !busy->isVisible() && !dialog->isSendingState()
                    && clock.elapsed() < BusyWait::kAnswersWithinMs;
            }
        });
        ticker.start(10);
        MessageBoxRecorder boxes;
        UrlRecorder opened;
        dialog->on_buttonBox_accepted();
        ticker.stop();
        // Put back before the first check below, because a failing check returns from the test and
        // the short limit would stay in force for later ones.
        endpoints.setTimeoutMs(timeoutName, timeoutBefore);
        QVERIFY2(longestGap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longestGap)));
        QCOMPARE(closedAtOnce, cancel);
        // A request that was given up may leave its thread running for a moment. Waiting until
        // none is left keeps it from reaching into the next test.
        QTRY_COMPARE(PeerCall::liveThreads(), 0);

        const QString unknown = QStringLiteral("Ob die Anzeige auf %1 pausiert wurde, ist unbekannt")
                                    .arg(marktDe ? QStringLiteral("markt.de") : QStringLiteral("eBay Kleinanzeigen"));
        const QString shown = boxes.last().text;
        QCOMPARE(boxes.last().kind, 1);
        // After a cancel only the first ad is unknown, since its request was on the way; the
        // second was not sent and is reported as still waiting. With a time-out both requests were
        // sent and both are unknown.
        QVERIFY2(shown.contains(QStringLiteral("Bei %1 Statusänderung(en) ist unbekannt").arg(cancel ? 1 : 2)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Tisch (%1): ").arg(ads[0]) + unknown), qPrintable(shown));
        QCOMPARE(shown.contains(QStringLiteral("Stuhl (%1): ").arg(ads[1]) + unknown), !cancel);
        QCOMPARE(shown.contains(QStringLiteral("1 weitere Statusänderung(en) wurden nicht gesendet und bleiben vorgemerkt")),
                 cancel);
        // Nothing is taken as paused, nothing as failed.
        for (int ad : ads)
            QCOMPARE(itemValue(*db, ad, stateColumn), QStringLiteral("ACTIVE"));
        // canextend shows whether a request was claimed. The first ad's is back at 0 although the
        // answer is missing, so the pause is not sent twice; the second keeps its 10 after a
        // cancel and is left for a later run.
        QCOMPARE(itemValue(*db, ads[0], "canextend"), QStringLiteral("0"));
        QCOMPARE(itemValue(*db, ads[1], "canextend"), cancel ? QStringLiteral("10") : QStringLiteral("0"));
        // An unknown outcome goes into the history as a warning, one for each ad whose request was
        // cut off, and not as a failed pause.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype='pausefail'")), 0);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE infotype='warning'")), cancel ? 1 : 2);
        QCOMPARE(opened.launches.size(), 1);
    }

    // Pictures: only http(s) downloads that decode as pictures are kept; an
    // error page is never a picture; local names only beside a local file.
    void pictures()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        FakeHttpServer host;
        host.on("GET", "/bild.jpg", 200, jpegWithOrientation(QImage(40, 30, QImage::Format_RGB32), 1), "image/jpeg");
        // The body is a proper picture, so only the status 404 can be the reason to refuse it. The
        // next address is the reverse: status 200 with a body that does not decode.
        host.on("GET", "/fehlt.jpg", 404, jpegWithOrientation(QImage(40, 30, QImage::Format_RGB32), 1), "image/jpeg");
        host.on("GET", "/text.jpg", 200, QByteArray("<html>kein Bild</html>"), "text/html");
        QFile local(QDir(env.dataDir()).filePath("lokal.png"));
        QVERIFY(local.open(QIODevice::WriteOnly));
        QImage(10, 10, QImage::Format_RGB32).save(&local, "PNG");
        local.close();
        const int id = addItem(*db, { { "title", "Rad" } });
        // One slot for each case: a good picture with a query behind its name, the two bad
        // answers, a file beside the CSV, and an ftp address that has "http:" in its query and
        // would fool a plain search for that text.
        QVariantMap record{ { "image", host.url("/bild.jpg?size=large") }, { "image2", host.url("/fehlt.jpg") },
                            { "image3", host.url("/text.jpg") }, { "image4", "lokal.png" },
                            { "image5", "ftp://127.0.0.1/x?http:" } };
        // The ad first gets the values as the CSV holds them. A slot that cannot be fetched has to
        // keep its address, which can be seen only if the address was stored before.
        for (const auto &it : record.toStdMap())
            db->execSql(QStringLiteral("UPDATE items SET %1=? WHERE id=?").arg(it.first), { it.second.toString(), id });

        ImportPictures(db.get(), QDir(env.dataDir()).filePath("liste.csv"), true).import(id, record);
        const QString first = itemValue(*db, id, "image");
        // A stored picture's name ends in the ad's id and the number of its slot: 1 here and 4 for
        // the local PNG, whose own suffix is kept.
        QVERIFY(first.endsWith(QStringLiteral("_%1_1.jpg").arg(id)));
        QVERIFY(QFile::exists(db->adImagesPath() + first));
        QCOMPARE(itemValue(*db, id, "image2"), record.value("image2").toString());
        QCOMPARE(itemValue(*db, id, "image3"), record.value("image3").toString());
        QVERIFY(itemValue(*db, id, "image4").endsWith(QStringLiteral("_%1_4.png").arg(id)));
        QCOMPARE(itemValue(*db, id, "image5"), record.value("image5").toString());
        QCOMPARE(itemValue(*db, id, "image_thumb"), QStringLiteral("thumb_") + first);
        QCOMPARE(host.requests().size(), 3);   // the ftp address was never fetched

        // A CSV fetched from an address may not name files of this machine.
        const int other = addItem(*db, { { "title", "Web" } });
        // Neither a bare name beside the CSV nor a full path may be taken. The file exists, so the
        // empty slots come from the refusal and not from a missing file.
        ImportPictures(db.get(), QDir(env.dataDir()).filePath("web.csv"), false)
            .import(other, { { "image", "lokal.png" }, { "image2", local.fileName() } });
        QCOMPARE(itemValue(*db, other, "image"), QString());
        QCOMPARE(itemValue(*db, other, "image2"), QString());
    }

    // The pictures of imported rows are downloaded off the window's thread
    // behind the busy dialog. A picture server that never answers: the
    // window keeps serving its events, Abbrechen ends that download at once
    // and no further one is sent; the ads stay, with the pictures fetched
    // before, the slots not fetched keep their addresses, the seller is told,
    // and nothing is left half-written among the downloads.
    void picturesWithoutAnswer_data() { DbTestEngine::addRows(); }
    void picturesWithoutAnswer()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        FakeHttpServer host;
        host.on("GET", "/bild.jpg", 200, jpegWithOrientation(QImage(40, 30, QImage::Format_RGB32), 1), "image/jpeg");
        host.on("GET", "/bild2.jpg", 200, jpegWithOrientation(QImage(40, 30, QImage::Format_RGB32), 1), "image/jpeg");
        SilentPeer silent;
        QVERIFY(silent.isListening());
        // Without a working Abbrechen the silent download ends by its time-out.
        ServiceEndpoints &endpoints = ServiceEndpoints::instance();
        const int timeoutBefore = endpoints.timeoutMs(QStringLiteral("downloadtotal"));
        // Long enough for the cancel to come first, and short enough that the test still ends if
        // the cancel does nothing.
        endpoints.setTimeoutMs(QStringLiteral("downloadtotal"), 3000);
        const QString cutOff = silent.url("/weg.jpg");
        const QString later = host.url("/bild2.jpg");
        // The first ad has a good picture and then the one that hangs. The second ad's picture
        // lies on a server that would answer at once, so it is missing afterwards only because
        // nothing more is asked for once the seller has cancelled.
        const QByteArray csv = "title;image;image2\nRad;" + host.url("/bild.jpg").toUtf8() + ";" + cutOff.toUtf8()
            + "\nTisch;" + later.toUtf8() + ";\n";
        auto dialog = openImport(writeCsv(env.dataDir(), "bilder.csv", csv), true);
        chooseAccount(*dialog, *db);
        dialog->show();
        MessageBoxRecorder boxes;
        // The import runs inside this call, which presses cancel once the silent server has been
        // asked, so the run is over when seen is returned.
        const SilentPeer::Seen seen = silent.cancelWhenAsked(dialog.get(), [&] { dialog->on_buttonBox_accepted(); });
        endpoints.setTimeoutMs(QStringLiteral("downloadtotal"), timeoutBefore);
        KV_VERIFY_CANCELLED_AT_ONCE(seen);
        QTRY_COMPARE(PeerCall::liveThreads(), 0);
        QVERIFY(!dialog->isImportRunning());

        const DbRows ads = db->selectRows(QStringLiteral("SELECT id, title, image, image2 FROM items ORDER BY id"));
        QCOMPARE(ads.size(), 2);
        const QString first = ads.at(0).value("image").toString();
        QVERIFY2(first.endsWith(QStringLiteral("_%1_1.jpg").arg(ads.at(0).value("id").toInt())), qPrintable(first));
        QVERIFY(QFile::exists(db->adImagesPath() + first));
        QCOMPARE(ads.at(0).value("image2").toString(), cutOff);
        QCOMPARE(ads.at(1).value("image").toString(), later);
        // No request for the second ad's picture, and a single connection to the silent server:
        // the download cut off is not tried again.
        QCOMPARE(host.requestCount("/bild2.jpg"), 0);
        QCOMPARE(silent.connections(), 1);
        // The one file is the picture that did arrive. Hidden files are counted as well, so a
        // half-written one under a hidden name would show up here.
        QCOMPARE(QDir(db->tmpImagesPath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(boxes.last().kind, 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("2 Anzeigen angelegt")), qPrintable(boxes.last().text));
        // Two pictures are missing: the one cut off and the one not asked for any more. Both ads
        // count as created all the same.
        QVERIFY2(boxes.last().text.contains(QStringLiteral("2 Bild(er) wurden nicht geladen")), qPrintable(boxes.last().text));
    }

    void downloadNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("suffix");
        // The suffix is taken from the path. The query behind it is dropped, the dot in a host
        // such as h.de does not count, and a "suffix" that would carry slashes gives no name at
        // all, so no address can lead out of the download folder.
        QTest::newRow("query cut") << "http://h/a.jpg?size=large" << ".jpg";
        QTest::newRow("no dot in the path") << "http://h.de/bild" << "";
        QTest::newRow("path traversal") << "http://h/a.jpg/../../x" << "";
    }
    void downloadNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, suffix);
        // The time is handed in as a fixed text, so the name does not depend on when the test
        // runs.
        const QString name = ImportPictures::downloadName(url, QStringLiteral("20240101120000"));
        QCOMPARE(name.isEmpty(), suffix.isEmpty());
        if (!suffix.isEmpty()) {
            QVERIFY(name.endsWith(suffix));
            // 32 characters stand before the suffix, which makes 36 for ".jpg". An address without
            // a usable suffix gives an empty name instead.
            QCOMPARE(name.size(), 32 + suffix.size());
        }
    }

    // A CSV from an address: an error page never becomes the file; a good
    // answer is opened, its settings belong to the address in any case.
    void csvFromAddress()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        FakeHttpServer host;
        host.on("GET", "/export.csv", 200, QByteArray("title;price\nRad;5\n"), "text/csv");
        // The error page has the form of a good CSV file, so the status 404 is the only sign that
        // it must not be taken.
        host.on("GET", "/weg.csv", 404, QByteArray("title;price\nFehler;0\n"), "text/csv");
        CsvImport dialog(7);
        MessageBoxRecorder boxes;
        auto *url = child<QLineEdit>(dialog, "URLField");
        url->setText(host.url("/EXPORT.csv").replace("EXPORT", "export"));
        dialog.on_toolButtonURL_clicked();
        QTRY_VERIFY(!dialog.isDownloading());
        const QString loaded = child<QLineEdit>(dialog, "FileToImport")->text();
        // The file is named after the MD5 of the address in lower case, so the same address typed
        // in other letter cases leads to the same file and the settings stored for it.
        QCOMPARE(loaded, db->dataPath() + md5Hex(url->text().toLower()) + QStringLiteral(".csv"));
        QCOMPARE(dialog.mappingBoxList().size(), 2);

        url->setText(host.url("/weg.csv"));
        dialog.on_toolButtonURL_clicked();
        QTRY_VERIFY(!dialog.isDownloading());
        QCOMPARE(boxes.last().text, QStringLiteral("Die angegebene URL scheint nicht gültig zu sein"));
        // The failed download leaves the file loaded before in place, and the next check makes
        // sure that the error page was not stored under its own name either.
        QCOMPARE(child<QLineEdit>(dialog, "FileToImport")->text(), loaded);
        QVERIFY(!QFile::exists(db->dataPath() + md5Hex(url->text().toLower()) + QStringLiteral(".csv")));
        url->clear();
        dialog.on_toolButtonURL_clicked();
        // An empty address ends in the same message as a bad one and leaves no download pending.
        QTRY_VERIFY(!dialog.isDownloading());
        QCOMPARE(boxes.last().text, QStringLiteral("Die angegebene URL scheint nicht gültig zu sein"));
    }

    // An address whose server never answers: the file is fetched off the
    // window's thread behind the busy dialog, the window answers, and
    // Abbrechen ends the fetch at once with nothing opened or said.
    void csvFromSilentAddress()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        CsvImport dialog(7);
        dialog.show();
        MessageBoxRecorder boxes;
        child<QLineEdit>(dialog, "URLField")->setText(QStringLiteral("http://127.0.0.1:%1/export.csv").arg(silent.serverPort()));
        QElapsedTimer clock;
        clock.start();
        dialog.on_toolButtonURL_clicked();
        // The click only starts the fetch and has to return at once, while the download is still
        // going on.
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(dialog.isDownloading());
        QProgressDialog *busy = BusyWait::dialogOver(&dialog);
        QVERIFY(busy && busy->isVisible());
        // Serves events for 300 ms and takes the longest pause between them, which would be about
        // the whole wait if the fetch ran on the window's thread.
        const qint64 gap = BusyWait::longestGapWithin(300);
        QVERIFY2(gap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(gap)));
        clock.restart();
        QVERIFY(BusyWait::clickCancel(busy));
        // Checked without waiting: the cancel has to end the download before the click returns.
        // Only the worker thread may need a little longer, which the waiting check below allows
        // for.
        QVERIFY(!dialog.isDownloading());
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE(PeerCall::liveThreads(), 0);
        // The seller cancelled on purpose, so no message about a bad address follows and the file
        // field stays empty.
        QCOMPARE(boxes.count(), 0);
        QVERIFY(child<QLineEdit>(dialog, "FileToImport")->text().isEmpty());
    }

    void translationSources()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // A translation file is not imported but turned into a list of its source texts. "Zwei"
        // occurs twice and the first text has quotation marks in it.
        const QString path = writeCsv(env.dataDir(), "TranslationExample_en.ts",
                                      "<TS><context><message><source>Ein \"Wort\"</source></message>"
                                      "<message><source>Zwei</source></message><message><source>Zwei</source></message>"
                                      "</context></TS>");
        CsvImport dialog(7);
        dialog.openCsvFile(path);
        QFile out(db->dataPath() + QStringLiteral("transalate.csv"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        // Each text is written once, in quotation marks that are doubled inside the text, with an
        // empty second cell behind the semicolon. The file field stays empty because nothing was
        // opened for import.
        QCOMPARE(out.readAll(), QByteArray("\"Ein \"\"Wort\"\"\";\n\"Zwei\";\n"));
        QVERIFY(child<QLineEdit>(dialog, "FileToImport")->text().isEmpty());
    }

    // The dialog with a file: preview and mapping rows shown, OK enabled,
    // the key box off in mode 0. With KV_SCREENSHOT_DIR set, the picture
    // is kept there for a look.
    void loadedDialogShown()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "accountname", "Laden" }, { "username", "a@b.de" } },
                         "accounts");
        // An account name of one blank counts as none, so the list shows the user name for this
        // account, while the other one shows its platform and name.
        db->insertRecord({ { "platform", "markt.de" }, { "accountname", " " }, { "username", "m@b.de" } }, "accounts");
        const QString path = writeCsv(env.dataDir(), "artikel.csv",
                                      "sku;title;price;desc;image\n"
                                      "A-100;Fahrrad 28 Zoll;129,00;<p>Gut erhalten</p>;rad.jpg\n"
                                      "A-101;\"Tisch \"\"Eiche\"\"\";45;Massivholz;tisch.jpg\n"
                                      "A-102;Lampe;12,5;\"zwei\nZeilen\";\n");
        auto dialog = openImport(path, true);
        dialog->resize(760, 640);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *accounts = child<QComboBox>(*dialog, "AccountImport");
        QCOMPARE(accounts->itemText(1), QStringLiteral("eBay Kleinanzeigen: Laden"));
        QCOMPARE(accounts->itemText(2), QStringLiteral("m@b.de"));
        QCOMPARE(child<QTreeWidget>(*dialog, "Preview")->topLevelItemCount(), 3);
        // One mapping row for each of the five header cells.
        QCOMPARE(child<QFormLayout>(*dialog, "itemshere")->rowCount(), 5);
        QVERIFY(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(!child<QComboBox>(*dialog, "UpdateField")->isEnabled());
        QVERIFY(child<QProgressBar>(*dialog, "progressBar")->isHidden());
        const QPixmap picture = dialog->grab();
        QVERIFY(!picture.isNull());
        const QString folder = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(picture.save(QDir(folder).filePath("csvimport.png")));
    }

    void planningTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("german with seconds") << "24.12.2024 18:30:15" << "2024-12-24 18:30:15";
        // Missing seconds become 00. A date without a time and a text that is no date both give an
        // empty text, on which insertRows() relies for its ad without a planning.
        QTest::newRow("german") << "24.12.2024 18:30" << "2024-12-24 18:30:00";
        QTest::newRow("stored form") << "2024-12-24 18:30:00" << "2024-12-24 18:30:00";
        QTest::newRow("date only") << "24.12.2024" << "";
        QTest::newRow("nonsense") << "morgen" << "";
    }
    void planningTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(CsvImportRun::planningText(text), stored);
    }

    // Spreadsheet files in either encoding keep every character; the
    // preview names the encoding it read.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        const QString text = QStringLiteral("Stühle – Größe €");
        const QByteArray utf8 = text.toUtf8();
        // The literal is split after \xdf because the "e" that follows is a hexadecimal digit too
        // and would be read as part of the escape. The bytes are the text above in Windows-1252.
        const QByteArray cp1252("St\xfchle \x96 Gr\xf6\xdf" "e \x80");
        QTest::newRow("UTF-8") << QByteArray("title;desc\n" + utf8 + ";\"" + utf8 + "\n" + utf8 + "\"\n") << "UTF-8";
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbftitle;desc\n" + utf8 + ";\"" + utf8 + "\n" + utf8 + "\"\n") << "UTF-8";
        QTest::newRow("Windows-1252, CRLF")
            << QByteArray("title;desc\r\n" + cp1252 + ";\"" + cp1252 + "\r\n" + cp1252 + "\"\r\n") << "Windows-1252";
        QByteArray utf16("\xff\xfe");
        const QString whole = QStringLiteral("title;desc\n") + text + QStringLiteral(";\"") + text + QLatin1Char('\n')
            + text + QStringLiteral("\"\n");
        // The text is copied as the 16-bit units lie in memory, two bytes for each, behind a
        // little-endian mark. The size is given because every second byte of plain Latin text is 0
        // and would end a C string.
        utf16.append(reinterpret_cast<const char *>(whole.utf16()), whole.size() * 2);
        QTest::newRow("UTF-16 with byte-order mark") << utf16 << "UTF-16";
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        auto dialog = openImport(writeCsv(env.dataDir(), "kodierung.csv", bytes), true);
        const QString text = QStringLiteral("Stühle – Größe €");
        QCOMPARE(child<QLabel>(*dialog, "EncodingInfo")->text(), QStringLiteral("Zeichenkodierung: ") + encoding);
        auto *preview = child<QTreeWidget>(*dialog, "Preview");
        QCOMPARE(preview->headerItem()->text(0), QStringLiteral("title"));   // no mark before the first name
        QCOMPARE(preview->topLevelItem(0)->text(0), text);
        QCOMPARE(dialog->mappingBoxList().at(0)->currentData().toString(), QStringLiteral("title"));
        chooseAccount(*dialog, *db);
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The column is called desc, which is a keyword in SQL, so the name needs its backticks.
        const DbRows rows = db->selectRows(QStringLiteral("SELECT title, `desc` FROM items"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("title").toString(), text);
        // Plain text keeps its line break, CRLF or LF as in the file.
        QString desc = rows.first().value("desc").toString();
        // The Windows row keeps the CRLF of its file inside the cell. Without the CR one expected
        // text fits all four rows.
        desc.remove(QLatin1Char('\r'));
        QCOMPARE(desc, text + QLatin1Char('\n') + text);
    }

    // "HTML entfernen" converts only text that holds markup.
    void htmlOnlyForMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        // Text without markup comes back untouched, blank lines included. The rows further down
        // show what changes once a real tag is found: tags vanish, and CRLF becomes LF.
        QTest::newRow("plain lines") << "Zeile 1\nZeile 2\n\n- Punkt" << "Zeile 1\nZeile 2\n\n- Punkt";
        QTest::newRow("comparisons are no tags") << "5 < 6 und 7 > 3 & mehr" << "5 < 6 und 7 > 3 & mehr";
        QTest::newRow("paragraphs") << "<p>Absatz</p><p>Zwei</p>" << "Absatz\nZwei";
        QTest::newRow("break in a later line") << "Zeile 1\nZeile<br>2" << "Zeile 1\nZeile\n2";
        QTest::newRow("bold tag with attribute") << "gut <b class=\"x\">erhalten</b>" << "gut erhalten";
        QTest::newRow("line breaks beside a tag") << "Zeile eins\nFarbe: <b>rot</b>\nZeile drei"
                                                  << "Zeile eins\nFarbe: rot\nZeile drei";
        QTest::newRow("CRLF beside a tag") << "Zeile eins\r\n<i>zwei</i>\r\ndrei" << "Zeile eins\nzwei\ndrei";
        // S and M are sizes of clothing here. "<S>" has the form of the strike tag but nothing
        // closes it, so it stays as text, even beside a tag that is converted.
        QTest::newRow("brackets that are no tags") << "Größe <S> oder <M>\nzweite Zeile" << "Größe <S> oder <M>\nzweite Zeile";
        QTest::newRow("brackets beside a tag") << "Größe <S> oder <M>\n<b>fett</b> & <u>mehr</u>"
                                               << "Größe <S> oder <M>\nfett & mehr";
        // The end of a paragraph and the line break in the source behind it make one line break,
        // not two, and none is left at the end.
        QTest::newRow("source lines between blocks") << "<p>Absatz</p>\n<p>Zwei</p>\n" << "Absatz\nZwei";
        QTest::newRow("closed strike tag") << "alt <s>teuer</s> billig" << "alt teuer billig";
        // A closing tag before a bracket, or one that closes a later tag, does not make it a tag.
        QTest::newRow("size behind a closed strike tag") << "alt <s>teuer</s> billig\nGröße <S>"
                                                         << "alt teuer billig\nGröße <S>";
        QTest::newRow("size before a closed strike tag") << "Größe <S> oder <s>teuer</s>" << "Größe <S> oder teuer";
        // A closing tag closes an opener of its own letter case first.
        QTest::newRow("size inside a strike tag") << "<s>Größe <S> alt</s>" << "Größe <S> alt";
        QTest::newRow("size inside an upper-case strike tag") << "<S>Größe <s> alt</S>" << "Größe <s> alt";
    }
    void htmlOnlyForMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        // The last argument switches the conversion on. With it off, the same text has to come
        // back unchanged, markup and all.
        QCOMPARE(CsvImportRun::cleanDescription(text, false, true), cleaned);
        QCOMPARE(CsvImportRun::cleanDescription(text, false, false), text);
    }

    // "HTML entfernen" on cells whose markup names a style sheet on the
    // drive and a named pipe: the import ends, the text comes out, and
    // neither is opened.
    void htmlOpensNothingItNames()
    {
        BaitFiles bait;
        QVERIFY(bait.isValid());
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // Opening a named pipe for reading waits for a writer, and here there is none. An import
        // that followed the style sheet's address would therefore hang, so reaching the end is
        // part of the test.
        const QByteArray pipe = QFile::encodeName(bait.pipe()), file = QFile::encodeName(bait.file());
        // Three ways to name a file are covered: @import with a path, a link element, and @import
        // with a file address. The texts in the paragraphs are all that may come out.
        const QByteArray csv = "title;desc\n"
                               "Rad;\"<style>@import '" + pipe + "';</style><p>Gut erhalten</p>\"\n"
                               "Tisch;\"<link rel='stylesheet' type='text/css' href='" + file + "'/><style>@import url(file://" + file
            + ");</style><p>Wie neu</p>\"\n";
        auto dialog = openImport(writeCsv(env.dataDir(), "stil.csv", csv), true);
        child<QCheckBox>(*dialog, "RemoveHtml")->setChecked(true);
        chooseAccount(*dialog, *db);
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Sorting by title puts "Rad" before "Tisch", the order in which the two cells were
        // written.
        const DbRows rows = db->selectRows(QStringLiteral("SELECT `desc` FROM items ORDER BY title"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value("desc").toString(), QStringLiteral("Gut erhalten"));
        QCOMPARE(rows.at(1).value("desc").toString(), QStringLiteral("Wie neu"));
        QCOMPARE(bait.opened(), QStringList());
    }

    // OK refuses a file it cannot import, with a German reason; nothing is
    // written and the dialog stays open.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("autoMap");
        QTest::addColumn<QString>("message");
        const QString notText = QStringLiteral("Die Datei ist keine Textdatei im CSV-Format und kann nicht importiert werden.");
        // The same-name question is answered with no, and a and b are no columns anyway, so the
        // file is fine and only the assignment is missing.
        QTest::newRow("nothing mapped") << QByteArray("a;b\n1;2\n") << false
                                        << "Es wurde keine Spalte zugewiesen. Bitte weise mindestens einer Spalte ein Feld zu.";
        QTest::newRow("header only") << QByteArray("title;price\n") << true
                                     << "Die Datei enthält keine Datenzeile, es gibt nichts zu importieren.";
        QTest::newRow("empty file") << QByteArray() << true
                                    << "Die Datei enthält keine Datenzeile, es gibt nichts zu importieren.";
        QByteArray binary("title;price\n");
        // The length 17 is needed because the bytes contain NUL, where a length found by
        // QByteArray itself would end. Semicolons, line feeds and a good header are there, so the
        // file cannot be refused for its shape.
        for (int i = 0; i < 400; ++i)
            binary += QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR;", 17) + char(i) + "\n";
        QTest::newRow("binary with NUL bytes") << binary << true << notText;
        // No NUL bytes this time, so the control characters alone have to give the file away.
        QByteArray control("title;price\n");
        for (int i = 0; i < 100; ++i)
            control += QByteArray("\x01\x02\x03;\x04\x05\n");
        QTest::newRow("control characters") << control << true << notText;
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, autoMap);
        QFETCH(QString, message);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        auto dialog = openImport(writeCsv(env.dataDir(), "nichts.csv", bytes), autoMap);
        // With an account chosen, the missing-account message is ruled out and the single box
        // below has to give the reason the row expects.
        chooseAccount(*dialog, *db);
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, message);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), 0);
        QCOMPARE(dialog->result(), 0);
        QVERIFY(!dialog->isImportRunning());
        // OK stays usable, so the seller can correct the assignment or pick another file in the
        // same dialog.
        QVERIFY(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    }

    // Every run ends with its outcome in words, also without a tray.
    void resultShown_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("result");
        // The database holds an ad with the key A before the import, so of these three rows one
        // can be updated and two cannot.
        const QByteArray three("A;neu;1\nB;neu;1\nC;neu;1\n");
        QTest::newRow("update only") << 1 << three << "0 Anzeigen angelegt, 1 aktualisiert, 2 übersprungen";
        QTest::newRow("update or create") << 2 << three << "2 Anzeigen angelegt, 1 aktualisiert, 0 übersprungen";
        // Mode 0 does not look at the key: A becomes a new ad as well, although an ad with this
        // key exists.
        QTest::newRow("all new") << 0 << three << "3 Anzeigen angelegt, 0 aktualisiert, 0 übersprungen";
        QTest::newRow("one new") << 0 << QByteArray("B;neu;1\n") << "1 Anzeige angelegt, 0 aktualisiert, 0 übersprungen";
    }
    void resultShown()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, rows);
        QFETCH(QString, result);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        addItem(*db, { { "sku", "A" }, { "title", "alt" }, { "folder", 7 } });
        auto dialog = openImport(writeCsv(env.dataDir(), "ergebnis.csv", "sku;title;account\n" + rows), true);
        chooseMode(*dialog, mode, QStringLiteral("sku"));
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        // The outcome is the only box, of kind 0 for a plain result. Runs that leave something
        // undone show kind 1, see picturesWithoutAnswer().
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, result);
        QCOMPARE(boxes.last().kind, 0);
        QCOMPARE(child<QLabel>(*dialog, "ImportResult")->text(), result);
    }

    // The wheel over a mapping box without focus scrolls the list and
    // leaves the box; with focus it changes the box.
    void mappingBoxWheel()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        auto dialog = openImport(writeCsv(env.dataDir(), "rad.csv", "title;price\nRad;5\n"), true);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QComboBox *box = dialog->mappingBoxList().at(0);
        // With this policy a click or the Tab key gives the box focus and the wheel does not, so
        // turning the wheel over it cannot make it start to change.
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        const int before = box->currentIndex();
        // One notch downwards, sent to the box itself. It arrives whether or not the box has
        // focus, so the box has to tell the two cases apart on its own.
        const auto wheel = [box] {
            const QPoint at = box->rect().center();
            QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(box, &event);
            return event.isAccepted();
        };
        QVERIFY(!box->hasFocus());
        wheel();
        QCOMPARE(box->currentIndex(), before);
        // A box can only have focus in the active window, and the change may take a few events to
        // arrive, hence the waiting check before the second turn of the wheel.
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog.get());
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        wheel();
        QVERIFY(box->currentIndex() != before);
    }

    // Cells beyond the header are shown and marked; the row still imports.
    void extraCellsMarked()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        auto dialog = openImport(writeCsv(env.dataDir(), "mehr.csv", "title;account\nRad;1;zuviel\nTisch;1\n"), true);
        auto *preview = child<QTreeWidget>(*dialog, "Preview");
        // The header has two cells and the first row three, so the preview grows to three columns.
        // Only the cell without a header gets a tool tip, and no mapping box is made for it.
        QCOMPARE(preview->columnCount(), 3);
        QCOMPARE(preview->headerItem()->text(2), QStringLiteral("ohne Kopf"));
        QCOMPARE(preview->topLevelItem(0)->text(2), QStringLiteral("zuviel"));
        QVERIFY(!preview->topLevelItem(0)->toolTip(2).isEmpty());
        QVERIFY(preview->topLevelItem(0)->toolTip(1).isEmpty());
        QCOMPARE(dialog->mappingBoxList().size(), 2);
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        // A row that is too long loses its extra cell and is imported, unlike a row that is too
        // short, which ends the run in earlyExits().
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), 2);
    }

    // A header cell is shown as the literal text, never as markup.
    void headerLabelsPlainText()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const QByteArray hostile = "<b>x</b><a href=\"file:///etc/passwd\">y</a><img src=\"file:///x\">";
        // Quotation marks inside a quoted cell have to be doubled, otherwise the header would
        // break apart and the label would not hold the whole text.
        auto dialog = openImport(writeCsv(env.dataDir(), "kopf.csv", "\"" + QByteArray(hostile).replace("\"", "\"\"") + "\";b\n1;2\n"),
                                 false);
        auto *form = child<QFormLayout>(*dialog, "itemshere");
        auto *label = qobject_cast<QLabel *>(form->itemAt(0, QFormLayout::LabelRole)->widget());
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromUtf8(hostile));
        // The text format has to be set explicitly: a label left at Qt's default guesses from the
        // text and would draw this one as rich text, picture included.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->openExternalLinks());
    }

    // While events are served between batches no transaction is open: a
    // second connection can write meanwhile.
    void noTransactionWhileEvents()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QByteArray csv = "title;account\n";
        // Five rows more than one batch make a second batch, and with it a pause between the two
        // in which events are served.
        for (int i = 0; i < CsvImportRun::kBatchRows + 5; ++i)
            csv += "T;1\n";
        auto dialog = openImport(writeCsv(env.dataDir(), "sperre.csv", csv), true);
        bool written = false;
        QString error;
        // Fires in that pause, since OK is called directly and nothing serves events before it.
        QTimer::singleShot(0, dialog.get(), [&] {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("andere"));
            other.setDatabaseName(db->database.databaseName());
            // With no time to wait for a lock, the insert fails at once if the run still has a
            // transaction open, and the check below sees it.
            other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(other.open());
            {
                // The inner block ends the query before the connection is closed. The connection's
                // name is removed only after the run, when the handle in this function is gone
                // too, because Qt warns about a connection that is removed while in use.
                QSqlQuery query(other);
                written = query.exec(QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES ('x', 'y')"));
                error = query.lastError().text();
            }
            other.close();
        });
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QSqlDatabase::removeDatabase(QStringLiteral("andere"));
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), CsvImportRun::kBatchRows + 5);
    }

    // A commit that fails before a failing row's question asks once, with
    // the commit's error.
    void failedCommitAsksOnce()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // SQLite ignores foreign keys unless this is switched on for the connection, and the
        // commit would then succeed.
        QVERIFY(db->execSql(QStringLiteral("PRAGMA foreign_keys = ON")));
        QVERIFY(db->execSql(QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)")));
        // The check of this key is deferred to the commit. Inserting "offen" adds a row that
        // points to a parent 4711 that does not exist, so the insert itself passes and the
        // transaction fails later.
        QVERIFY(db->execSql(QStringLiteral("CREATE TABLE child (p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)")));
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER dangling AFTER INSERT ON items WHEN NEW.title='offen' "
                                           "BEGIN INSERT INTO child (p) VALUES (4711); END")));
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON items WHEN NEW.title='kaputt' "
                                           "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END")));
        CsvImportSettings settings;
        settings.assignments = { { 0, QStringLiteral("title") } };
        settings.itemColumns = CsvImportRun::itemColumns(db.get());
        settings.firstHeaders = false;
        QStringList questions;
        CsvImportRun::Hooks hooks;
        // false means to go on, so the run reaches "danach" after the question.
        hooks.stopAfterFailure = [&](int, const QString &error) {
            questions << error;
            return false;
        };
        CsvImportRun run(db.get(), settings, hooks);
        // "offen" is inserted, then "kaputt" is refused. Before asking, the run commits the rows
        // so far, and that commit fails, so the one question carries the foreign key error and not
        // "abgelehnt".
        run.run({ { "offen" }, { "kaputt" }, { "danach" } });
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains(QLatin1String("FOREIGN KEY")), qPrintable(questions.first()));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE title='danach'")), 1);
        // Only "danach" counts: "offen" went with its failed commit and must not be reported as
        // created.
        QCOMPARE(run.imported(), 1);
    }

    // Update or create by a key: the keys of a batch read at once, a key
    // twice in one file updates the ad the first row created, keys compare
    // with the database's "=".
    void keysOfABatch_data()
    {
        DbTestEngine::addRows();
    }
    void keysOfABatch()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int existing = addItem(*db, { { "sku", "E1" }, { "title", "alt" }, { "folder", 7 } });
        QByteArray csv = "sku;title;account\n";
        // N1 is created by the first row and updated by the third in the same batch. The filler
        // rows push "dritt" into the next batch, where the key is read from the database again.
        csv += "N1;erst;1\nE1;neu;1\nN1;zweit;1\n";
        for (int i = 0; i < CsvImportRun::kBatchRows; ++i)
            csv += "F" + QByteArray::number(i) + ";f;1\n";
        csv += "N1;dritt;1\n";
        auto dialog = openImport(writeCsv(env.dataDir(), "schluessel.csv", csv), true);
        chooseMode(*dialog, 2, QStringLiteral("sku"));
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QCOMPARE(itemValue(*db, existing, "title"), QStringLiteral("neu"));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE sku='N1'")), 1);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT title FROM items WHERE sku='N1'")), QStringLiteral("dritt"));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), 2 + CsvImportRun::kBatchRows);
        // Three updates: E1, then N1 as "zweit" and as "dritt". Created are N1 and the fillers,
        // which together with the stored E1 gives two ads more than there are fillers.
        QCOMPARE(boxes.last().text, QStringLiteral("%1 Anzeigen angelegt, 3 aktualisiert, 0 übersprungen")
                                        .arg(1 + CsvImportRun::kBatchRows));
    }

    // The keys of a batch are read at once, and each finds exactly the ads
    // a bound "sku = ?" of that key alone finds on the engine: umlauts,
    // leading zeros, letter case and trailing blanks count as they count
    // there.
    void keysMatchAsAlone_data()
    {
        DbTestEngine::addRows();
    }
    void keysMatchAsAlone()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Stored keys that differ only in case, umlauts, leading zeros or a trailing blank. Which
        // of them count as equal depends on the engine, so the test asks it for each key and has
        // no list of its own.
        const QStringList stored{ "Müller", "MÜLLER", "Muller", "007", "7", "AbC", "x ", "x", "Straße", "ÄÖÜ" };
        QList<int> ids;
        for (const QString &sku : stored)
            ids << addItem(*db, { { "sku", sku }, { "title", "alt" }, { "folder", 7 } });
        const QStringList keys{ "Müller", "müller", "MULLER", "007", "07", "7", "abc", "ABC", "x", "x  ",
                                "Strasse", "äöü", "Muller ", "fehlt" };
        // Before the run: the ad a row's update leaves each title to (the
        // last key that finds it), and how many keys find any.
        QHash<int, QString> lastKey;
        int found = 0;
        for (const QString &key : keys) {
            const QList<int> alone = idsWithKey(*db, key);
            // An ad found by several keys is written by each of their rows in turn. insert()
            // replaces the earlier key, so the hash ends with the last one, whose title the ad has
            // to carry.
            for (const int id : alone)
                lastKey.insert(id, key);
            found += alone.isEmpty() ? 0 : 1;
        }
        // Guards the test itself: if all keys or none found an ad, the comparison would say little
        // about how keys are told apart.
        QVERIFY(found > 0 && found < keys.size());

        QList<QStringList> rows;
        for (const QString &key : keys)
            rows << QStringList{ key, QStringLiteral("von ") + key };
        CsvImportRun run(db.get(), keySettings(*db, 1), {});
        QCOMPARE(run.run(rows), CsvImportRun::Outcome::Finished);
        // All 14 keys go into one read, so the matches below come from the common statement and
        // not from single ones.
        QCOMPARE(run.keyReads(), 1);
        QCOMPARE(run.updated(), found);
        QCOMPARE(run.skipped(), keys.size() - found);
        for (int i = 0; i < ids.size(); ++i) {
            const QString expected = lastKey.contains(ids.at(i)) ? QStringLiteral("von ") + lastKey.value(ids.at(i))
                                                                 : QStringLiteral("alt");
            QCOMPARE(itemValue(*db, ids.at(i), "title"), expected);
        }
    }

    // A whole batch of different keys takes one read on SQLite (it takes
    // no more than 500 selects in one statement), five on MySQL.
    void fullBatchOneRead_data()
    {
        DbTestEngine::addRows();
    }
    void fullBatchOneRead()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int existing = addItem(*db, { { "sku", "K7" }, { "title", "alt" }, { "folder", 7 } });
        // Every key is different, so none can be saved as a repetition. Only K7 is stored, which
        // makes exactly one update and shows that the large read still assigns its result to the
        // right row.
        QList<QStringList> rows;
        for (int i = 0; i < CsvImportRun::kBatchRows; ++i)
            rows << QStringList{ QStringLiteral("K%1").arg(i), QStringLiteral("neu") };
        CsvImportRun run(db.get(), keySettings(*db, 1), {});
        QCOMPARE(run.run(rows), CsvImportRun::Outcome::Finished);
        // The whole batch divided by the keys one statement takes on this engine.
        QCOMPARE(run.keyReads(), CsvImportRun::kBatchRows / CsvImportRun::keysPerRead(db->isMySql));
        QCOMPARE(run.updated(), 1);
        QCOMPARE(itemValue(*db, existing, "title"), QStringLiteral("neu"));
    }

    // A batch of update-or-create rows is written in a few statements: its
    // updates in one write through AdWrites, its inserts in multi-row
    // statements on MySQL (one by one on SQLite, in this process); what it
    // stores is what row by row stored.
    void batchWritesFewStatements_data()
    {
        DbTestEngine::addRows();
    }
    void batchWritesFewStatements()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int half = CsvImportRun::kBatchRows / 2;
        QList<int> existing;
        for (int i = 0; i < half; ++i)
            existing << addItem(*db, { { "sku", QStringLiteral("A%1").arg(i) }, { "title", "alt" }, { "folder", 7 } });
        QList<QStringList> rows;
        // Updates and inserts alternate in the file, so writing them in order would need a
        // statement for each row. The few statements are possible only if the run gathers each
        // kind.
        for (int i = 0; i < half; ++i) {
            rows << QStringList{ QStringLiteral("A%1").arg(i), QStringLiteral("neu %1").arg(i) };
            rows << QStringList{ QStringLiteral("B%1").arg(i), QStringLiteral("angelegt %1").arg(i) };
        }
        CsvImportRun run(db.get(), keySettings(*db, 2), {});
        QCOMPARE(run.run(rows), CsvImportRun::Outcome::Finished);
        QCOMPARE(run.updated(), half);
        QCOMPARE(run.imported(), half);
        // On MySQL one write for the updates and one for the inserts. On SQLite one for the
        // updates and one for each of the new ads.
        QVERIFY2(run.rowWrites() <= (db->isMySql ? 2 : 1 + half), qPrintable(QString::number(run.rowWrites())));
        for (int i : { 0, half - 1 })
            QCOMPARE(itemValue(*db, existing.at(i), "title"), QStringLiteral("neu %1").arg(i));
        // The new ads in the order of the file, each with its own row.
        const DbRows created = db->selectRows(QStringLiteral("SELECT id, sku, title FROM items WHERE sku LIKE 'B%' ORDER BY id"));
        QCOMPARE(created.size(), half);
        for (int i : { 0, half / 2, half - 1 }) {
            QCOMPARE(created.at(i).value(QStringLiteral("sku")).toString(), QStringLiteral("B%1").arg(i));
            QCOMPARE(created.at(i).value(QStringLiteral("title")).toString(), QStringLiteral("angelegt %1").arg(i));
        }
    }

    // A key that an earlier row of the same batch created under another
    // spelling finds that ad when the engine's "=" says so, as a read of
    // the key alone would.
    void keysCreatedInTheBatch_data()
    {
        DbTestEngine::addRows();
    }
    void keysCreatedInTheBatch()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const QList<QPair<QString, QString>> spellings{ { "Müller", "Muller" }, { "Straße", "Strase" },
                                                        { "Straße", "Strasse" }, { "AbC", "abc " }, { "007", "7" } };
        for (const auto &spelling : spellings) {
            // The engine itself is asked whether the two spellings are equal: the first is stored
            // and the second looked up. The probe is then deleted, so the run starts on an empty
            // table and has to find the ad it created itself.
            const int probe = addItem(*db, { { "sku", spelling.first }, { "folder", 7 } });
            const bool same = idsWithKey(*db, spelling.second) == QList<int>{ probe };
            QVERIFY(db->execSql(QStringLiteral("DELETE FROM items")));

            CsvImportRun run(db.get(), keySettings(*db, 2), {});
            QCOMPARE(run.run({ { spelling.first, "erst" }, { spelling.second, "zweit" } }), CsvImportRun::Outcome::Finished);
            const QString what = spelling.first + QStringLiteral(" / ") + spelling.second;
            // Equal spellings leave one ad, created by the first row and updated by the second.
            // Different ones leave two ads and no update. The table is emptied again for the next
            // pair.
            QVERIFY2(db->countRows(QStringLiteral("SELECT id FROM items")) == (same ? 1 : 2), qPrintable(what));
            QVERIFY2(run.updated() == (same ? 1 : 0), qPrintable(what));
            QVERIFY(db->execSql(QStringLiteral("DELETE FROM items")));
        }
    }

    // A key that cannot be read is no "no such ad": the row fails with the
    // database's error and the question, in update-only mode as well.
    void unreadableKeyFailsTheRow_data()
    {
        DbTestEngine::addRows();
    }
    void unreadableKeyFailsTheRow()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        addItem(*db, { { "sku", "A1" }, { "title", "alt" }, { "folder", 7 } });
        CsvImportSettings settings = keySettings(*db, 1);
        // Listed among the columns, the name passes as a valid key, and the error comes only when
        // the database is asked for it.
        settings.itemColumns << QStringLiteral("fehlt");   // listed, but not in the table
        settings.keyColumn = QStringLiteral("fehlt");
        settings.assignments = { { 0, QStringLiteral("fehlt") }, { 1, QStringLiteral("title") } };
        QStringList questions;
        CsvImportRun::Hooks hooks;
        hooks.stopAfterFailure = [&](int, const QString &error) {
            questions << error;
            return false;
        };
        CsvImportRun run(db.get(), settings, hooks);
        QCOMPARE(run.run({ { "A1", "neu" }, { "B2", "neu" } }), CsvImportRun::Outcome::Finished);
        // One question for each row: both keys fail, and the answer false lets the run go on to
        // the second. Taken for keys without an ad, the rows would have been skipped without a
        // word.
        QCOMPARE(questions.size(), 2);
        QVERIFY2(questions.first().contains(QLatin1String("fehlt")), qPrintable(questions.first()));
        QCOMPARE(run.updated(), 0);
        QCOMPARE(run.skipped(), 2);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE title='alt'")), 1);
    }

    // With the key column mapped twice the later cell is written: the ad
    // then answers to that key, not to the one that found it.
    void keyColumnMappedTwice_data()
    {
        DbTestEngine::addRows();
    }
    void keyColumnMappedTwice()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int ad = addItem(*db, { { "sku", "ALT1" }, { "title", "alt" }, { "folder", 7 } });
        CsvImportSettings settings = keySettings(*db, 2);
        // Cell 2 is assigned to the key column as well. Cell 0 is still the key that looks up the
        // ad, while cell 2 is written last and is what the ad is called afterwards.
        settings.assignments << qMakePair(2, QStringLiteral("sku"));
        CsvImportRun run(db.get(), settings, {});
        // Row 1 finds the ad by ALT1 and renames it to NEU1. Row 2 looks for ALT1, which no ad has
        // any more, and creates one. Row 3 finds the first ad under its new key. In the end there
        // are two ads.
        QCOMPARE(run.run({ { "ALT1", "umbenannt", "NEU1" }, { "ALT1", "wieder", "ALT1" }, { "NEU1", "gefunden", "NEU1" } }),
                 CsvImportRun::Outcome::Finished);
        QCOMPARE(itemValue(*db, ad, "title"), QStringLiteral("gefunden"));
        QCOMPARE(itemValue(*db, ad, "sku"), QStringLiteral("NEU1"));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE sku='ALT1' AND title='wieder'")), 1);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), 2);
    }

    // Exported values that a spreadsheet would run as formulas come back
    // from the import exactly as they were; plain numbers, negative ones
    // too, are no formulas and are written as they are.
    void exportedFormulasComeBack()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // Titles that start like a formula, some that already begin with an apostrophe, one with
        // "=" at its end, and plain numbers with a sign. Each has to survive the way out and back.
        const QStringList titles{ "=HYPERLINK(\"http://x\")", "+49 171", "-5 Euro", "@home", "\tTab", "'=schon", "'normal",
                                  "Ende =", "-10", "-10,50", "-0.5", "+5", "'-7" };
        QList<int> ids;
        for (const QString &title : titles)
            ids << addItem(*db, { { "title", title }, { "folder", 7 }, { "account", 1 }, { "price", -25 } });
        const QString file = QDir(env.dataDir()).filePath("zurueck.csv");
        QString message;
        QVERIFY(db->exportData(1, file, ids, message, false));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // An apostrophe goes in front of the formula, and the quotation marks inside it are
        // doubled as CSV asks. "'=schon" gets a second apostrophe, so that taking one away on
        // import gives the original, while "'normal" is written as it is.
        QVERIFY(bytes.contains("\"'=HYPERLINK(\"\"http://x\"\")\""));
        QVERIFY(bytes.contains("\"'+49 171\""));
        QVERIFY(bytes.contains("\"''=schon\""));
        QVERIFY(bytes.contains("\"'normal\""));
        for (const QByteArray &number : { "-10", "-10,50", "-0.5", "+5", "-25" }) {
            QVERIFY2(bytes.contains("\"" + number + "\""), number.constData());
            QVERIFY2(!bytes.contains("\"'" + number + "\""), number.constData());
        }
        QVERIFY(bytes.contains("\"'-5 Euro\""));
        // The ads are deleted so that the titles read back below can only come from the file.
        db->execSql(QStringLiteral("DELETE FROM items"));
        auto dialog = openImport(file, false);
        for (QComboBox *box : dialog->mappingBoxList()) {
            // Each box carries the number of its column as a property, which leads to the header's
            // name. Only title and account are assigned: the first is compared, the second keeps
            // OK from asking for an account.
            const QString header = child<QTreeWidget>(*dialog, "Preview")->headerItem()->text(box->property("column").toInt());
            if (header == QLatin1String("title") || header == QLatin1String("account"))
                box->setCurrentIndex(box->findData(header));
        }
        MessageBoxRecorder boxes;
        dialog->on_buttonBox_accepted();
        QStringList back;
        for (const DbRow &row : db->selectRows(QStringLiteral("SELECT title FROM items ORDER BY id")))
            back << row.value("title").toString();
        // Compares order as well as text: the ads are created in the order of the file, so sorting
        // by id gives the list as it was exported.
        QCOMPARE(back, titles);
    }
};

// The dialogs are widgets and need a QApplication, which this macro creates when Qt Widgets is in
// use; the variant without a GUI would not do here.
QTEST_MAIN(tst_CsvImport)
#include "tst_csvimport.moc"
