/*
 * Runs ClipboardAction against a real test database and list widget and checks the outcome in
 * rows, folder counts and list items. A test builds an AdOpsFixture, calls prepare() to lend its
 * id lists and cut folder to the host, creates folders and ads, shows a folder with some ads
 * selected, and runs copy() or cut(). It then shows the target folder and runs paste(), which
 * finds its sources in the lent lists, not in the selection. These lists belong to the test object
 * and outlast one test, so prepare() has to come before any action. Tests with an engine column
 * run on both SQLite and MariaDB.
 */
#include "AdOpsFixture.h"
#include "MariaDbFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/ClipboardAction.h"
#include "db/AdHold.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QtTest>

// Copy, cut and paste of ads into template folders: offline copies without
// marketplace or sale data, folder presets, moves, counts and the list.
class TstClipboard : public QObject
{
    Q_OBJECT

    QStringList copied, cut;
    // Written by cut() through the host: the folder the cut ads lay in, which tells a later paste
    // whether they are still there.
    int cutFolder = 0;

    // Qt Test uses one object for all test functions and data rows, so ids left by an earlier run,
    // such as the "77" of selectedLabelTextWins(), would be pasted by the next one if they were
    // not cleared here. The host gets addresses of members, which outlive the fixture local to
    // each test.
    void prepare(AdOpsFixture &f)
    {
        copied.clear();
        cut.clear();
        cutFolder = 0;
        f.host.copiedItems = &copied;
        f.host.cutItems = &cut;
        f.host.cutSourceFolder = &cutFolder;
    }

    // Inserts a folder below -10 and returns its id. Presets go in last and replace a default of
    // the same key, so a test can override the name or parent as well as add columns like
    // cat_markt.
    int folder(AdOpsFixture &f, const QVariantMap &presets = {})
    {
        QVariantMap values{ { "foldername", "Vorlagen A" }, { "folderparentid", -10 } };
        for (auto it = presets.cbegin(); it != presets.cend(); ++it)
            values.insert(it.key(), it.value());
        return f.db->insertRecord(values, QStringLiteral("folders"));
    }

private slots:
    void copyOfASoldAdLosesEverySaleColumn()
    {
        AdOpsFixture f;
        prepare(f);
        const int target = folder(f, { { "cat_markt", "m55" } });
        // Every column that must be lost holds a value here, so an empty one in the copy shows
        // that it was cleared and not merely never set. categoryid and ebay_active are filled to
        // show what survives.
        const int sold = f.ad({ { "folder", -21 }, { "title", "Lampe" }, { "itemid", "S_1" }, { "state", "DELETED" },
                                { "sale_on", "eBay Kleinanzeigen" }, { "sale_price", 40 }, { "sale_convid", 9 },
                                { "sale_datetime", "2026-12-01 10:00:00" }, { "sale_ship_country", "DE" },
                                { "myname", "Käufer" }, { "street", "Weg 1" }, { "postalcode", "12345" },
                                { "myphone", "0123" }, { "keywords", "TRACK1" }, { "marktdecatid", "old" },
                                { "categoryid", "e1" }, { "ebay_active", 1 } });
        // A second platform with an id of its own: the copy must get its own platform row, still
        // switched on but without "w1".
        f.platformRow(sold, QStringLiteral("willhaben.at"), 3, QStringLiteral("w1"));
        f.show(-21, { sold });
        ClipboardAction(f.host).copy();
        QCOMPARE(copied, QStringList{ QString::number(sold) });
        // No ad is selected in the target, so the paste can only work from the remembered ids. The
        // last argument is the parent that folder() stores for user folders.
        f.show(target, {}, -10);
        ClipboardAction(f.host).paste();
        // The newest row is the copy only if the paste inserted one. Otherwise MAX(id) is the sold
        // ad itself, which the next check catches.
        const int copy = f.db->selectValue(QStringLiteral("SELECT MAX(id) FROM items")).toInt();
        QVERIFY(copy != sold);
        QCOMPARE(f.value(copy, "folder"), QString::number(target));
        QCOMPARE(f.value(copy, "title"), QStringLiteral("Lampe"));
        for (const char *column : { "itemid", "state", "sale_on", "sale_datetime", "sale_ship_country", "myname",
                                    "street", "postalcode", "myphone", "keywords" })
            QVERIFY2(f.value(copy, column).isEmpty(), column);
        // Numeric sale columns go back to 0, not to an empty text, so they are checked apart from
        // the loop above.
        QCOMPARE(f.value(copy, "sale_price"), QStringLiteral("0"));
        QCOMPARE(f.value(copy, "sale_convid"), QStringLiteral("0"));
        // The target's cat_markt replaces "old", while categoryid keeps "e1" because the folder
        // presets nothing for it.
        QCOMPARE(f.value(copy, "marktdecatid"), QStringLiteral("m55"));
        QCOMPARE(f.value(copy, "categoryid"), QStringLiteral("e1"));
        QCOMPARE(f.value(copy, "ebay_active"), QStringLiteral("1"));
        // The two extra arguments name the table and the column that is matched against the copy's
        // id.
        QCOMPARE(f.value(copy, "ip_itemid", "ip_items_platforms", "ip_parentid"), QString());
        QCOMPARE(f.value(copy, "ip_active", "ip_items_platforms", "ip_parentid"), QStringLiteral("1"));
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM whatwedo WHERE dbid = '%1'").arg(copy)), 1);
        // The source is untouched and the copy list stays for a second paste.
        QCOMPARE(f.value(sold, "myname"), QStringLiteral("Käufer"));
        QCOMPARE(copied.size(), 1);
        QCOMPARE(f.counts.value(target), 1);
        QCOMPARE(f.list->selectedItems().size(), 1);
        ClipboardAction(f.host).paste();
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(target)), 2);
    }

    // Two ads are cut from a and one is deleted before the paste. The other must still move, and
    // the missing one must not enter the counts.
    void cutMovesAndCountsOnlySuccesses()
    {
        AdOpsFixture f;
        prepare(f);
        const int a = folder(f);
        const int b = folder(f);
        const int first = f.ad({ { "folder", a } });
        const int second = f.ad({ { "folder", a } });
        f.show(a, { first, second }, -10);
        ClipboardAction(f.host).cut();
        QCOMPARE(cutFolder, a);
        QCOMPARE(cut.size(), 2);
        // One source vanished before the paste.
        f.db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(second));
        f.show(b, {}, -10);
        ClipboardAction(f.host).paste();
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(b)), 1);
        QCOMPARE(f.value(first, "folder"), QString::number(b));
        QCOMPARE(f.counts.value(b), 1);
        // The counts are changes, not totals. The DELETE went straight to the database and is not
        // counted, so a shows -1 for the one ad that moved, and b shows 1.
        QCOMPARE(f.counts.value(a), -1);
        // Unlike the copy list, the cut list is used up by one paste.
        QVERIFY(cut.isEmpty());
        QCOMPARE(f.list->topLevelItemCount(), 1);
    }

    // A cut source is taken only while it lies where it was cut; one that
    // went elsewhere meanwhile (online, the outbox, another folder) is kept,
    // a copy of it pasted, and the paste says so.
    void pasteAfterCutKeepsMovedSources_data()
    {
        QTest::addColumn<int>("movedTo");   // 0: stays in the cut folder
        QTest::addColumn<bool>("taken");
        QTest::newRow("still there") << 0 << true;
        QTest::newRow("now active") << -9 << false;
        QTest::newRow("now paused") << -7 << false;
        QTest::newRow("now in the outbox") << -2 << false;
        QTest::newRow("now in another folder") << -10 << false;
    }
    // Two ads are cut and only source is relocated, so each row also shows that the decision is
    // made per ad: stays must move whatever happened to the other.
    void pasteAfterCutKeepsMovedSources()
    {
        QFETCH(int, movedTo);
        QFETCH(bool, taken);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        prepare(f);
        const int a = folder(f);
        const int b = folder(f);
        const int source = f.ad({ { "folder", a }, { "title", "Lampe" } });
        const int stays = f.ad({ { "folder", a } });
        f.show(a, { source, stays }, -10);
        ClipboardAction(f.host).cut();
        // The new itemid marks the source as online and lets the later check prove that the paste
        // left the row alone.
        if (movedTo != 0)
            f.db->execSql(QStringLiteral("UPDATE items SET folder = %1, itemid = 'S_9' WHERE id = %2").arg(movedTo).arg(source));
        f.show(b, {}, -10);
        ClipboardAction(f.host).paste();
        // Folder b gets two ads either way: both originals, or stays and a copy of source. The
        // total tells the cases apart, with 2 rows after a pure move and 3 after one move and one
        // copy.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(b)), 2);
        QCOMPARE(f.value(stays, "folder"), QString::number(b));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items")), taken ? 2 : 3);
        QCOMPARE(f.value(source, "folder"), QString::number(taken ? b : movedTo));
        if (!taken)
            QCOMPARE(f.value(source, "itemid"), QStringLiteral("S_9"));
        // Only ads really taken out of a are subtracted: -2 when both moved, -1 when source was
        // just copied. Its earlier relocation by SQL is not counted.
        QCOMPARE(f.counts.value(a), taken ? -2 : -1);
        QCOMPARE(f.counts.value(b), 2);
        QCOMPARE(boxes.count(), taken ? 0 : 1);
        if (!taken)
            QCOMPARE(boxes.last().text,
                     QStringLiteral("Eine ausgeschnittene Anzeige liegt nicht mehr in dem Ordner, aus dem sie "
                                    "ausgeschnitten wurde, oder ist inzwischen online. Sie wurde deshalb nur kopiert "
                                    "und bleibt erhalten."));
        QVERIFY(cut.isEmpty());
    }

    // Cut templates move on a paste: ids, history and the link of their
    // copies online stay, the target's presets apply, a held one is left
    // alone and named. A cut ended ad becomes a new offline copy instead.
    void pasteOfCutAdsMovesTemplates_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("from");   // 0: a user folder of its own
        QTest::addColumn<bool>("moved");
        for (const char *engine : { "sqlite", "mysql" }) {
            QTest::addRow("from a user folder, %s", engine) << engine << 0 << true;
            QTest::addRow("from the templates, %s", engine) << engine << -10 << true;
            QTest::addRow("from the ended ads, %s", engine) << engine << -8 << false;
        }
    }
    // Cuts 30 ads of which the last is held, then pastes them into a folder with a preset.
    // Templates keep their rows, so 29 change folder. Ended ads are inserted anew and their old
    // rows deleted, except that of the held one.
    void pasteOfCutAdsMovesTemplates()
    {
        QFETCH(QString, engine);
        QFETCH(int, from);
        QFETCH(bool, moved);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        prepare(f);
        const int source = from == 0 ? folder(f) : from;
        const int target = folder(f, { { "cat_markt", "m55" } });
        QList<int> ads;
        // externalid tells the two ways apart: a moved ad keeps "A7", a new copy has it empty.
        for (int i = 0; i < 30; ++i)
            ads << f.ad({ { "folder", source }, { "title", QStringLiteral("Lampe %1").arg(i) }, { "externalid", "A7" } });
        const int master = ads.first();
        // An online ad that points to the first template by id. The link survives only if the
        // template keeps its row.
        const int online = f.ad({ { "folder", -9 }, { "parentad", master }, { "itemid", "S_1" } });
        f.db->execSql(QStringLiteral("INSERT INTO whatwedo (dbid, infotext) VALUES ('%1', 'angelegt')").arg(master));
        const int held = ads.last();
        // The hold is set before the cut, so the held ad is part of the selection like the others.
        f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1 WHERE id = %2").arg(AdHold::kPublishing).arg(held));
        f.show(source, ads, from == 0 ? -10 : from);
        ClipboardAction(f.host).cut();
        f.show(target, {}, -10);
        // Taken just before the paste: 30 ads and the online one, 31 rows.
        const int before = f.rows(QStringLiteral("SELECT id FROM items"));
        ClipboardAction(f.host).paste();

        QCOMPARE(f.value(held, "folder"), QString::number(source));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = %1").arg(source)), 1);
        // A copy is made of a held ended ad as well; it alone stays.
        const int pasted = moved ? 29 : 30;
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = %1 AND marktdecatid = 'm55'").arg(target)), pasted);
        // Both ways take 29 ads out of the source, as the held one stays there. Only the target
        // differs, with 29 or 30.
        QCOMPARE(f.counts.value(source), -29);
        QCOMPARE(f.counts.value(target), pasted);
        QCOMPARE(f.list->topLevelItemCount(), pasted);
        QVERIFY(cut.isEmpty());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, AdHold::leftAloneMessage(1));
        if (moved) {
            QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items")), before);
            // Every ad but the last, held one must be found in the target under its old id.
            for (int id : ads.mid(0, 29))
                QCOMPARE(f.value(id, "folder"), QString::number(target));
            QCOMPARE(f.value(master, "externalid"), QStringLiteral("A7"));
            QCOMPARE(f.rows(QStringLiteral("SELECT * FROM whatwedo WHERE dbid = '%1'").arg(master)), 1);
            QCOMPARE(f.value(online, "parentad"), QString::number(master));
        } else {
            // 30 copies are added and 29 sources deleted, so 31 rows become 32.
            QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items")), before + 1);
            QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE id = %1").arg(master)), 0);
            QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = %1 AND externalid = ''").arg(target)), 30);
        }
    }

    // Pasted rows stand where the list's sort puts them (copies and moved
    // templates alike); the rows shown keep their order, the pasted ones
    // are selected.
    void pastedRowsFollowTheSort_data()
    {
        // way is the stored sort setting, and order is the expected list read from top to bottom,
        // one letter per ad.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("cutFirst");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("order");
        for (const char *engine : { "sqlite", "mysql" }) {
            QTest::addRow("copied, by title, %s", engine) << engine << false << 14 << "ABCDE";
            QTest::addRow("cut, by title, %s", engine) << engine << true << 14 << "ABCDE";
            QTest::addRow("cut, by title descending, %s", engine) << engine << true << 13 << "EDCBA";
            // By price the order is B 50, D 40, A 30, E 20, C 10, which no sort by title would
            // give.
            QTest::addRow("copied, by price descending, %s", engine) << engine << false << 7 << "BDAEC";
        }
    }
    void pastedRowsFollowTheSort()
    {
        QFETCH(QString, engine);
        QFETCH(bool, cutFirst);
        QFETCH(int, way);
        QFETCH(QString, order);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        prepare(f);
        const int source = folder(f);
        const int target = folder(f);
        // Stored before any folder is shown, so the list and the paste work with the same sort.
        QVERIFY(f.db->setOption(QStringLiteral("folder10sort"), QString::number(way)));
        // Titles and prices: A 30, B 50, C 10, D 40, E 20.
        const auto ad = [&](int in, const char *title, int price) {
            return f.ad({ { "folder", in }, { "title", QString::fromLatin1(title) }, { "price", price } });
        };
        // B and D are there before the paste, so sorted by title A belongs above them, C between
        // them and E below.
        ad(target, "B", 50);
        ad(target, "D", 40);
        // Created in the order E, A, C, which fits none of the sorts tested. Rows simply appended
        // would read BDEAC and fail.
        const QList<int> pasted{ ad(source, "E", 20), ad(source, "A", 30), ad(source, "C", 10) };
        f.show(source, pasted, -10);
        if (cutFirst)
            ClipboardAction(f.host).cut();
        else
            ClipboardAction(f.host).copy();
        f.show(target, {}, -10);
        ClipboardAction(f.host).paste();

        QString shown, selected;
        for (int i = 0; i < f.list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = f.list->topLevelItem(i);
            shown += row->text(0);
            if (row->isSelected())
                selected += row->text(0);
        }
        QCOMPARE(shown, order);
        // Only the pasted rows may be selected, so B and D are taken out of the order: "BDAEC"
        // leaves "AEC".
        QString expectedSelected = order;
        expectedSelected.remove(QLatin1Char('B')).remove(QLatin1Char('D'));
        QCOMPARE(selected, expectedSelected);
        // As a reload of the folder lists them.
        f.list->reloadData();
        QString reloaded;
        for (int i = 0; i < f.list->topLevelItemCount(); ++i)
            reloaded += f.list->topLevelItem(i)->text(0);
        QCOMPARE(reloaded, order);
    }

    // A sold ad carries the buyer's address: a sale elsewhere names no
    // platform but has its sale time, a sale folder tells it as well. An ad
    // that was never sold keeps the seller's own contact data.
    void copiesOfSoldAdsLoseTheBuyer_data()
    {
        QTest::addColumn<QVariantMap>("sale");
        QTest::addColumn<bool>("blanked");
        QTest::newRow("sold on a platform") << QVariantMap{ { "folder", -8 }, { "sale_on", "eBay Kleinanzeigen" },
                                                             { "sale_datetime", "2026-12-01 10:00:00" } }
                                            << true;
        // Has no platform name, so the sale time alone must mark the ad as sold.
        QTest::newRow("sold elsewhere") << QVariantMap{ { "folder", -8 }, { "sale_on", "" },
                                                         { "sale_datetime", "2026-12-01 10:00:00" } }
                                        << true;
        // Carries no sale column at all, so the folder alone must decide.
        QTest::newRow("in a sale folder") << QVariantMap{ { "folder", -23 } } << true;
        QTest::newRow("never sold") << QVariantMap{ { "folder", -8 } } << false;
    }
    // All rows share the same contact data and differ only in their signs of a sale. The copy must
    // have all four columns empty, or equal to the source's if the ad was never sold.
    void copiesOfSoldAdsLoseTheBuyer()
    {
        QFETCH(QVariantMap, sale);
        QFETCH(bool, blanked);
        AdOpsFixture f;
        prepare(f);
        const int target = folder(f);
        QVariantMap values{ { "myname", "Käufer" }, { "street", "Weg 1" }, { "postalcode", "12345 Köln" },
                            { "myphone", "0123" } };
        for (auto it = sale.cbegin(); it != sale.cend(); ++it)
            values.insert(it.key(), it.value());
        const int ad = f.ad(values);
        // The id is put into the list directly. Neither copy() nor a selection is involved, so the
        // outcome rests on paste() alone.
        copied << QString::number(ad);
        f.show(target, {}, -10);
        ClipboardAction(f.host).paste();
        const int copy = f.db->selectValue(QStringLiteral("SELECT MAX(id) FROM items")).toInt();
        QVERIFY(copy != ad);
        for (const char *column : { "myname", "street", "postalcode", "myphone" })
            QCOMPARE(f.value(copy, column), blanked ? QString() : f.value(ad, column));
        QCOMPARE(f.value(ad, "myname"), QStringLiteral("Käufer"));
    }

    // With both lists empty, paste() must insert no row and report no count change, even though a
    // template is in the folder shown.
    void pasteWithNothingRemembered()
    {
        AdOpsFixture f;
        prepare(f);
        f.ad({ { "folder", -10 } });
        f.show(-10, {}, -10);
        ClipboardAction(f.host).paste();
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items")), 1);
        QVERIFY(f.counts.isEmpty());
    }

    // An ad is selected in the list while a focused label has marked text. copy() must put that
    // text on the clipboard and leave the remembered ads alone.
    void selectedLabelTextWins()
    {
        AdOpsFixture f;
        prepare(f);
        const int ad = f.ad({ { "folder", -10 } });
        f.show(-10, { ad }, -10);
        // A made-up id that differs from the selected ad's, so a copy() that took the ad would
        // show as a changed list.
        copied << QStringLiteral("77");
        QLabel label(QStringLiteral("Hallo Welt"));
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        label.setFocusPolicy(Qt::StrongFocus);
        label.show();
        label.setFocus();
        label.setSelection(0, 5);
        // A widget gets keyboard focus only in the active window, and activation may arrive later
        // through the event loop, so the next line polls instead of checking once.
        QApplication::setActiveWindow(&label);
        QTRY_VERIFY(label.hasFocus());
        ClipboardAction(f.host).copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hallo"));
        QCOMPARE(copied, QStringList{ QStringLiteral("77") });
    }
};

// Creates the QApplication that the widgets and the clipboard need. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TstClipboard)
#include "tst_clipboard.moc"
