/*
 * Drives SearchAndReplace on three levels: the static apply() and markerError() without a dialog,
 * the filled dialog through accept(), and the whole action through AdOperations with the host's
 * runDialog hook in place of a modal run. Database tests build an AdOpsFixture, insert ads, fill
 * the widgets by object name, call accept() and then compare table rows, changedIds() and the
 * recorded message boxes. The widgets have to be filled before accept(), which reads them. The
 * large runs use 2500 ads so that writing takes more than one chunk and can be stopped between two
 * of them.
 */
#include "AdOpsFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/AdOperations.h"
#include "adops/SearchAndReplace.h"
#include "db/AdHold.h"
#include "workers/publishing/ListerSql.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Search and replace: the text rules, the checks before anything is
// written, the update flags and what the window does with changed ads.
class TstSearchReplace : public QObject
{
    Q_OBJECT

    // The dialog as the seller fills it: "Rot" by "Blau" in the titles.
    static int redToBlueInTitles(QDialog *dialog)
    {
        // Has the signature of the host's runDialog hook, so the action gets the result as if the
        // seller had closed the dialog. accept() is called directly: no modal loop runs that the
        // test would have to leave.
        auto *search = qobject_cast<SearchAndReplace *>(dialog);
        fill(*search, { QStringLiteral("Titel") }, QStringLiteral("Rot"), QStringLiteral("Blau"));
        search->accept();
        return search->result();
    }
    // count templates "Rotes Sofa 0" ... in one transaction, their ids.
    static QStringList redSofas(AdOpsFixture &f, int count)
    {
        // The ids keep the order of insertion. The chunk tests depend on it: they compare the
        // changed ads with ids.mid(0, done) and take ids.at(done) as the first untouched one.
        QStringList ids;
        // Without the surrounding transaction each of the thousands of inserts would be committed
        // on its own, which is slow in SQLite. It must be committed before the dialog opens its
        // own.
        f.db->database.transaction();
        for (int i = 0; i < count; ++i)
            ids << QString::number(f.ad({ { "folder", -10 }, { "title", QStringLiteral("Rotes Sofa %1").arg(i) } }));
        f.db->database.commit();
        return ids;
    }
    // Sets both states, so a field that was ticked before does not stay ticked. Names are compared
    // with the visible text of the list entry; a name that matches no entry ticks nothing and
    // gives no error.
    static void tick(SearchAndReplace &dialog, const QStringList &names)
    {
        QListWidget *list = dialog.findChild<QListWidget *>(QStringLiteral("FieldSelectList"));
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(names.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }
    // Sets every input of the dialog, defaults included, so nothing left over from an earlier
    // selection takes part. The position (back) matters only to rules that insert, such as an
    // empty search text.
    static void fill(SearchAndReplace &dialog, const QStringList &fields, const QString &search,
                     const QString &replacement, bool ignoreCase = false, bool back = false)
    {
        tick(dialog, fields);
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("SearchTextField"))->setPlainText(search);
        dialog.findChild<QPlainTextEdit *>(QStringLiteral("ReplaceTextField"))->setPlainText(replacement);
        dialog.findChild<QCheckBox *>(QStringLiteral("IgnoreCaseCheckBox"))->setChecked(ignoreCase);
        // Both buttons are set, so the outcome is the same whichever of them was on before.
        dialog.findChild<QRadioButton *>(QStringLiteral("AddToBack"))->setChecked(back);
        dialog.findChild<QRadioButton *>(QStringLiteral("AddToFront"))->setChecked(!back);
    }

private slots:
    void rules_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<bool>("back");
        // The check uses isNull(), not isEmpty(): QString() expects apply() to return false, while
        // an empty but non-null string would expect a change to an empty text.
        QTest::addColumn<QString>("result");   // null: unchanged
        QTest::newRow("plain") << "Rot rot" << "rot" << "blau" << false << false << "Rot blau";
        QTest::newRow("plain ignoring case") << "Rot rot" << "rot" << "blau" << true << false << "blau blau";
        // A leading marker stands for everything before the key, and the key goes with it: "Alte
        // Größe" becomes "Neu" and the rest " 42" stays.
        QTest::newRow("up to the key") << "Alte Größe 42" << "%%%%Größe" << "Neu" << false << false << "Neu 42";
        // The mirror case: "Größe 42" is replaced to the end, and "Alte " stays with its trailing
        // space.
        QTest::newRow("from the key on") << "Alte Größe 42" << "Größe%%%%" << "Neu" << false << false << "Alte Neu";
        QTest::newRow("key missing") << "Sofa" << "%%%%Größe" << "Neu" << false << false << QString();
        // With no key beside the marker there is nothing to find, so the rule acts like an empty
        // search text: "X" is put in front and no text is lost.
        QTest::newRow("marker alone") << "Sofa" << "%%%%" << "X" << false << false << "XSofa";
        QTest::newRow("marker alone, empty field") << "" << "%%%%" << "X" << false << false << "X";
        QTest::newRow("insert in front") << "Sofa" << "" << "(neu) " << false << false << "(neu) Sofa";
        QTest::newRow("append") << "Sofa" << "" << " (neu)" << false << true << "Sofa (neu)";
        // Every occurrence is replaced, not just the first: both nines of 199 become eights. The
        // price passes through the same text rule as a title.
        QTest::newRow("digits of a price") << "199" << "9" << "8" << false << false << "188";
    }
    void rules()
    {
        QFETCH(QString, value);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, ignoreCase);
        QFETCH(bool, back);
        QFETCH(QString, result);
        // Aggregate initialisation goes by position: search text, replacement, case sensitivity,
        // append. Reordering the members of Rule would change what this line means.
        SearchAndReplace::Rule rule{ search, replacement, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive, back };
        // apply() edits value in place and returns whether the rule took hold, so value is
        // compared with the expected text only after a change.
        const bool changed = SearchAndReplace::apply(rule, value);
        QCOMPARE(changed, !result.isNull());
        if (changed)
            QCOMPARE(value, result);
    }

    void markerPlaces_data()
    {
        // markerError() returns an empty text for a valid search text. The marker may stand at one
        // edge only; "both ends" fails although either edge alone is accepted.
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("valid");
        QTest::newRow("start") << "%%%%a" << true;
        QTest::newRow("end") << "a%%%%" << true;
        QTest::newRow("middle") << "a%%%%b" << false;
        QTest::newRow("both ends") << "%%%%a%%%%" << false;
        QTest::newRow("none") << "abc" << true;
    }
    void markerPlaces()
    {
        QFETCH(QString, search);
        QFETCH(bool, valid);
        QCOMPARE(SearchAndReplace::markerError(search).isEmpty(), valid);
    }

    void checksBeforeWriting_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no field") << QStringList() << "a" << "b" << "Du musst mindestens ein Feld auswählen";
        QTest::newRow("both empty") << QStringList{ "Titel" } << "" << "" << "nicht beide leer";
        QTest::newRow("marker inside") << QStringList{ "Titel" } << "a%%%%b" << "c" << "%%%%";
        // The replacement is fine for the title ("Sofa 99" would become "Sofa xx") but not for the
        // price, where 199 would become "1xx". The run is refused as a whole, so the title must
        // not change either.
        QTest::newRow("price not a number") << QStringList{ "Titel", "Preis" } << "9" << "x" << "keine ganze Zahl";
    }
    void checksBeforeWriting()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(QString, warning);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        // Title and price both contain a 9, so a write that slipped through before the check would
        // show in one of the two.
        const int ad = f.ad({ { "folder", -10 }, { "title", "Sofa 99" }, { "price", 199 } });
        SearchAndReplace dialog({ QString::number(ad) }, f.db.get());
        fill(dialog, fields, search, replacement);
        dialog.accept();
        // Rejected is also the result of a dialog that has not been finished, so this shows that
        // accept() stopped at the warning and did not close with success.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The column holds only a telling part of the message, hence contains(); on failure the
        // full text is printed.
        QVERIFY2(boxes.last().text.contains(warning), qPrintable(boxes.last().text));
        QCOMPARE(f.value(ad, "title"), QStringLiteral("Sofa 99"));
        QCOMPARE(f.value(ad, "price"), QStringLiteral("199"));
        // The ticked fields are remembered even though the run was refused, so the seller finds
        // the same selection the next time.
        QCOMPARE(QSettings().value(QStringLiteral("SearchAndReplace/lastsel")).toStringList(), fields);
    }

    void writesAndReportsChangedAds()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        // The only 9s are in this ad's price: its title has none, and the other ad has none in
        // either field. Just one of the two selected ads may therefore count as changed.
        const int a = f.ad({ { "folder", -10 }, { "title", "Rotes Sofa" }, { "price", 199 } });
        const int b = f.ad({ { "folder", -10 }, { "title", "Stuhl" }, { "price", 50 } });
        f.platformRow(a, QStringLiteral("shpock"), 1, QString());
        SearchAndReplace dialog({ QString::number(a), QString::number(b) }, f.db.get());
        fill(dialog, { QStringLiteral("Titel"), QStringLiteral("Preis") }, QStringLiteral("9"), QStringLiteral("8"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(f.value(a, "price"), QStringLiteral("188"));
        QCOMPARE(f.value(b, "price"), QStringLiteral("50"));
        // Tells the caller whether a chosen field matters to the platforms. It goes by the fields
        // ticked, as the counterpart with "Notizen" alone shows.
        QVERIFY(dialog.platformFieldChosen);
        QCOMPARE(dialog.changedIds(), QStringList{ QString::number(a) });
        QCOMPARE(f.value(a, "do_update_marktde"), QStringLiteral("1"));
        QCOMPARE(f.value(b, "do_update_marktde"), QStringLiteral("0"));
        // The extra arguments name the table and the key column: the flag is read from the
        // platform row whose ip_parentid is this ad. It has to be set there as well as in items.
        QCOMPARE(f.value(a, "ip_do_update", "ip_items_platforms", "ip_parentid"), QStringLiteral("1"));
        // A changed ad leaves one row in whatwedo, even with two fields ticked.
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM whatwedo WHERE dbid = '%1'").arg(a)), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("1 Anzeige(n) wurden geändert"));
    }

    // An ad held for the publishing worker (its run holds it whatever error
    // an earlier platform left) keeps its texts; the others change, and the
    // seller is told which stayed.
    void heldAdsAreLeftAlone()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int held = f.ad({ { "folder", -2 }, { "title", "Rotes Sofa" }, { "is_edit", ListerSql::kPublishing },
                                { "lasterror", "markt.de: abgelehnt" } });
        const int free = f.ad({ { "folder", -10 }, { "title", "Roter Stuhl" } });
        SearchAndReplace dialog({ QString::number(held), QString::number(free) }, f.db.get());
        redToBlueInTitles(&dialog);
        QCOMPARE(f.value(held, "title"), QStringLiteral("Rotes Sofa"));
        QCOMPARE(f.value(free, "title"), QStringLiteral("Blauer Stuhl"));
        QCOMPARE(dialog.changedIds(), QStringList{ QString::number(free) });
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM whatwedo WHERE dbid = '%1'").arg(held)), 0);
        // Looks through all recorded boxes, because the order of this message and the report about
        // changed ads is not part of what is tested.
        bool told = false;
        for (const MessageBoxRequest &box : boxes.shown)
            told = told || box.text == AdHold::leftAloneMessage(1);
        QVERIFY(told);
    }

    // Written in chunks of a fraction of a second: a chunk that fails is undone
    // whole, the ones before it stay, and the seller is told how many ads
    // changed; the dialog closes so the changed ads are taken further.
    void failedChunkKeepsTheChunksBefore()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const QStringList ids = redSofas(f, 2500);
        // Makes the update of the ad with index 1200 fail inside SQLite. With chunks of 1000, ads
        // 0 to 999 are committed, 1000 to 1199 are written and then rolled back with the refused
        // one, and done is 1000.
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF title ON items WHEN NEW.title = "
                                             "'Blaues Sofa 1200' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        SearchAndReplace dialog(ids, f.db.get());
        fill(dialog, { QStringLiteral("Titel") }, QStringLiteral("Rot"), QStringLiteral("Blau"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // A chunk ends after 1000 ads (or sooner on a slow machine).
        const int done = dialog.changedIds().size();
        // The upper bound is 1200, not 1000, since a chunk that ended early on a slow machine can
        // put a border right before the refused ad. Zero would mean that no chunk was committed
        // before the failure.
        QVERIFY2(done > 0 && done <= 1200, qPrintable(QString::number(done)));
        QCOMPARE(dialog.changedIds(), ids.mid(0, done));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE title LIKE 'Blaues%'")), done);
        // The whatwedo rows belong to the same transaction as the titles: a rolled back chunk must
        // leave none behind.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM whatwedo")), done);
        // The failed chunk is undone whole: from its first ad to the refused one.
        QCOMPARE(f.value(ids.at(done).toInt(), "title"), QStringLiteral("Rotes Sofa %1").arg(done));
        // The error and the number of changed ads come in one box, not in two in a row.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("gesperrt")), qPrintable(boxes.last().text));
        QVERIFY(boxes.last().text.contains(
            QStringLiteral("%1 Anzeige(n) wurden geändert, die übrigen sind unverändert.").arg(done)));
    }

    // "Abbrechen" while the changes are written stops after the chunk being
    // written: what was committed stays, the rest is untouched, and the
    // seller reads how many ads changed.
    void cancelWhileWritingKeepsWhatWasCommitted()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const QStringList ids = redSofas(f, 2500);
        SearchAndReplace dialog(ids, f.db.get());
        fill(dialog, { QStringLiteral("Titel") }, QStringLiteral("Rot"), QStringLiteral("Blau"));
        // Pressed as soon as the run serves events, between two chunks.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
        });
        dialog.accept();
        // Accepted in spite of the cancel: ads were already committed, and the caller must still
        // take them further. Rejected would leave them changed but not processed.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const int done = dialog.changedIds().size();
        // Cancelling takes effect after a finished chunk, so at least one ad is changed, and fewer
        // than all of them.
        QVERIFY2(done > 0 && done < 2500, qPrintable(QString::number(done)));
        QCOMPARE(dialog.changedIds(), ids.mid(0, done));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE title LIKE 'Blaues%'")), done);
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM whatwedo")), done);
        QCOMPARE(f.value(ids.at(done).toInt(), "title"), QStringLiteral("Rotes Sofa %1").arg(done));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Abgebrochen: %1 Anzeige(n) wurden geändert, die übrigen sind unverändert.").arg(done));
    }

    void notesSetNoUpdateFlag()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int ad = f.ad({ { "folder", -10 }, { "notes", "alt" } });
        SearchAndReplace dialog({ QString::number(ad) }, f.db.get());
        // An empty search text with the position in front inserts: "neu " before "alt" gives "neu
        // alt".
        fill(dialog, { QStringLiteral("Notizen") }, QString(), QStringLiteral("neu "));
        dialog.accept();
        QCOMPARE(f.value(ad, "notes"), QStringLiteral("neu alt"));
        // Notes are not sent to a platform, so the ad is changed without being marked for an
        // update.
        QVERIFY(!dialog.platformFieldChosen);
        QCOMPARE(f.value(ad, "do_update_ebay"), QStringLiteral("0"));
    }

    void activeAdsGoToTheOutbox_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<bool>("moved");
        QTest::newRow("active") << -9 << true;
        QTest::newRow("templates") << -10 << false;
    }
    void activeAdsGoToTheOutbox()
    {
        QFETCH(int, folder);
        QFETCH(bool, moved);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int changed = f.ad({ { "folder", folder }, { "title", "Rotes Sofa" }, { "lasterror", "alt" } });
        const int same = f.ad({ { "folder", folder }, { "title", "Stuhl" } });
        // The last argument is the kind of folder: -10 for templates, -100 for the active folder.
        f.show(folder, { changed, same }, folder == -10 ? -10 : -100);
        // Set before the action runs: the action hands its dialog to this function and goes by the
        // returned result.
        f.host.runDialog = redToBlueInTitles;
        AdOperations(f.host).searchAndReplace();
        QCOMPARE(f.value(changed, "title"), QStringLiteral("Blaues Sofa"));
        QCOMPARE(f.value(changed, "folder"), moved ? QStringLiteral("-2") : QString::number(folder));
        QCOMPARE(f.value(same, "folder"), QString::number(folder));
        // The move to the outbox made here leaves lasterror as it was, unlike UploadAction, which
        // writes a waiting state into it.
        QCOMPARE(f.value(changed, "lasterror"), QStringLiteral("alt"));
        // A queued ad loses its row in the shown list; a changed template keeps its row, which
        // must then show the new title.
        QCOMPARE(f.list->topLevelItemCount(), moved ? 1 : 2);
        QCOMPARE(f.counts.value(-2), moved ? 1 : 0);
        QCOMPARE(f.tray.size(), moved ? 1 : 0);
        if (moved)
            QCOMPARE(f.value(changed, "folderold"), QStringLiteral("-9"));
        else
            QCOMPARE(f.list->findRowById(QString::number(changed))->text(0), QStringLiteral("Blaues Sofa"));
    }

    // An active ad the platform took without its id being stored takes the
    // new text but stays where it is (it must not go online twice): its row
    // in "Aktiv" shows the text stored.
    void activeAdThatStaysShowsItsNewText()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        // This state differs from kPublishing: an ad held for the worker keeps its old text, while
        // this one may be changed and is only kept from moving.
        const int unstored = f.ad({ { "folder", -9 }, { "title", "Rotes Sofa" }, { "is_edit", AdHold::kIdNotStored } });
        const int free = f.ad({ { "folder", -9 }, { "title", "Roter Stuhl" } });
        f.show(-9, { unstored, free });
        f.host.runDialog = redToBlueInTitles;
        AdOperations(f.host).searchAndReplace();
        QCOMPARE(f.value(unstored, "title"), QStringLiteral("Blaues Sofa"));
        QCOMPARE(f.value(unstored, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.value(free, "folder"), QStringLiteral("-2"));
        // Only the row of the queued ad is removed. The remaining one is redrawn from the stored
        // text, since it would otherwise still read "Rotes Sofa".
        QCOMPARE(f.list->topLevelItemCount(), 1);
        QCOMPARE(f.list->topLevelItem(0)->text(0), QStringLiteral("Blaues Sofa"));
        QCOMPARE(f.counts.value(-2), 1);
    }

    // An active ad goes to the outbox in the chunk that changes it: when a
    // chunk fails, its ads are neither changed nor queued, and every ad
    // changed before is queued for its update.
    void activeAdsAreQueuedWithTheirChunk()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        QList<int> ids;
        QVERIFY(f.db->database.transaction());
        for (int i = 0; i < 2500; ++i)
            ids << f.ad({ { "folder", -9 }, { "title", QStringLiteral("Rotes Sofa %1").arg(i) } });
        QVERIFY(f.db->database.commit());
        // The trigger fires on the move to folder -2, not on the title. It matches only once the
        // ad has its new title, so the failure hits after or together with the text change. If
        // moving used a transaction of its own, the new titles of that chunk would survive the
        // failure.
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF folder ON items WHEN NEW.folder = -2 "
                                             "AND NEW.title = 'Blaues Sofa 1200' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
        f.show(-9, ids);
        f.host.runDialog = redToBlueInTitles;
        AdOperations(f.host).searchAndReplace();
        const int changed = f.rows(QStringLiteral("SELECT id FROM items WHERE title LIKE 'Blaues%'"));
        QVERIFY2(changed > 0 && changed <= 1200, qPrintable(QString::number(changed)));
        // Both counts are equal only if each changed ad was also moved, remembers folder -9 and
        // carries its update flag.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE title LIKE 'Blaues%' AND folder = -2 AND "
                                       "folderold = -9 AND do_update_ebay = 1")),
                 changed);
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -9")), 2500 - changed);
        QCOMPARE(f.counts.value(-2), changed);
        // counts holds differences, not totals: what the outbox gains, the active folder loses.
        QCOMPARE(f.counts.value(-9), -changed);
        QCOMPARE(f.list->topLevelItemCount(), 2500 - changed);
        // The number of boxes is left open here; just the last one has to carry the text raised by
        // the trigger.
        QVERIFY(boxes.count() >= 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("gesperrt")));
    }
};

// The .moc include below is needed because the class with Q_OBJECT is declared in this .cpp;
// without it the meta object would be missing at link time.
QTEST_MAIN(TstSearchReplace)
#include "tst_searchreplace.moc"
