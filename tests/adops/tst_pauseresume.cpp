/*
 * Runs PauseAction on the selected rows and checks what it leaves behind. The folder decides the
 * direction: ads in -9 are paused and go to -7, ads in -7 are resumed and go to -9. For an ad the
 * run collects its platform entries, calls a scripted adapter where the platform supports it,
 * records the result, and moves the ad if at least one call succeeded. Outcomes and selection have
 * to be set before run(). Afterwards f.script() tells which calls were made, f.news and f.counts
 * what was reported, and f.list what the user sees.
 */
#include "AdOpsFixture.h"

#include "adops/AdActionFrame.h"
#include "adops/AdOperations.h"
#include "adops/PauseAction.h"

#include <QScrollBar>
#include <QTimer>
#include <QtTest>

// Pausing and resuming the selected ads through scripted adapters: the
// records of success, failure and platforms that cannot pause, the frame's
// entry rules and the list after the run.
class TstPauseResume : public QObject
{
    Q_OBJECT

    // One ad online on the platform, shown in its folder and selected.
    static int onlineAd(AdOpsFixture &f, const QString &platform, int folder)
    {
        // Only the database is filled here; the callers put the ad into the list and select it
        // with f.show(). The branches differ in where the publication is stored: eBay
        // Kleinanzeigen, markt.de and Quoka have columns in the ad itself, any other platform gets
        // a row in ip_items_platforms.
        const int account = f.account(platform);
        const QString type = platform.toLower();
        QVariantMap values{ { "folder", folder } };
        int id = 0;
        if (platform == QLatin1String("eBay Kleinanzeigen")) {
            values.insert("account", account);
            values.insert("ebay_active", 1);
            values.insert("itemid", "111");
            values.insert("state", "ACTIVE");
            id = f.ad(values);
        } else if (type == QLatin1String("markt.de")) {
            values.insert("account_marktde", account);
            values.insert("marktde_active", 1);
            values.insert("marktdeid", "222");
            values.insert("marktdestate", "ACTIVE");
            id = f.ad(values);
        } else if (type == QLatin1String("quoka")) {
            values.insert("account_quoka", account);
            values.insert("quoka_active", 1);
            values.insert("quokaid", "333");
            // Quoka has two ids. The adapter gets them joined as 333|||m9, the reference that
            // outcomes_data() expects.
            values.insert("quokaidmod", "m9");
            values.insert("quokastate", "ACTIVE");
            id = f.ad(values);
        } else {
            id = f.ad(values);
            f.platformRow(id, type, account, "444");
        }
        return id;
    }

private slots:
    // Gives 4 platforms x 3 outcomes x 2 directions = 24 rows. stateColumn tells outcomes() where
    // the platform keeps its state, and reference is the text the adapter call must carry.
    void outcomes_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<QString>("stateColumn");
        QTest::addColumn<QString>("reference");
        const struct {
            const char *platform, *column, *reference;
        } platforms[] = {
            { "eBay Kleinanzeigen", "state", "111" },
            { "markt.de", "marktdestate", "222" },
            { "Quoka", "quokastate", "333|||m9" },
            { "willhaben.at", "ip_state", "444" },
        };
        for (const auto &p : platforms) {
            for (const char *outcome : { "ok", "fail", "unsupported" }) {
                for (bool pause : { true, false }) {
                    // QTestData stores the const char * values as QString, so they fit the QString
                    // columns.
                    QTest::addRow("%s %s %s", p.platform, outcome, pause ? "pause" : "resume")
                        << p.platform << outcome << pause << p.column << p.reference;
                }
            }
        }
    }

    void outcomes()
    {
        QFETCH(QString, platform);
        QFETCH(QString, outcome);
        QFETCH(bool, pause);
        QFETCH(QString, stateColumn);
        QFETCH(QString, reference);
        AdOpsFixture f;
        QVERIFY(f.isValid());
        // run() is given no direction, so the ad has to start in the folder that stands for it.
        const int folder = pause ? -9 : -7;
        const int id = onlineAd(f, platform, folder);
        const QString operation = pause ? QStringLiteral("pauseAd") : QStringLiteral("resumeAd");
        if (outcome == QLatin1String("fail"))
            f.script().fail(operation, QStringLiteral("Server sagt nein"));
        else if (outcome == QLatin1String("unsupported"))
            f.script().setUnsupported(pause ? ApiOperation::Pause : ApiOperation::Resume);
        f.show(folder, { id });

        PauseAction(f.host).run();

        // A platform that cannot do it is not asked at all.
        const bool unsupported = outcome == QLatin1String("unsupported");
        QCOMPARE(f.script().callLines().size(), unsupported ? 0 : 1);
        if (!unsupported)
            QVERIFY(f.script().callLines().first().endsWith(QStringLiteral("%1(%2)").arg(operation, reference)));
        // Whatever the outcome, the adapters have to be destroyed and the running flag cleared by
        // the end of the run.
        QCOMPARE(f.script().adaptersAlive(), 0);
        QVERIFY(!f.running);
        const bool ipRow = stateColumn == QLatin1String("ip_state");
        const QString state = ipRow ? f.value(id, "ip_state", "ip_items_platforms", "ip_parentid")
                                    : f.value(id, stateColumn);
        const QString kind = pause ? QStringLiteral("pause") : QStringLiteral("resume");
        if (outcome == QLatin1String("ok")) {
            QCOMPARE(state, pause ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE"));
            QCOMPARE(f.value(id, "folder").toInt(), pause ? -7 : -9);
            QCOMPARE(f.newsKinds(), QStringList{ kind });
            QCOMPARE(f.news.first().message, (pause ? QStringLiteral("Die Anzeige wurde auf %1 reserviert")
                                                    : QStringLiteral("Die Anzeige wurde auf %1 fortgesetzt"))
                                                 .arg(platform));
            // The news entry and whatwedo hold the ad's database id, while items_work holds the
            // platform's reference, for Quoka the joined one.
            QCOMPARE(f.news.first().id, QString::number(id));
            QCOMPARE(f.rows(QStringLiteral("SELECT * FROM whatwedo WHERE dbid = '%1'").arg(id)), 1);
            QCOMPARE(f.rows(QStringLiteral("SELECT * FROM items_work WHERE theaction = '%1' AND itemid = '%2'")
                                .arg(kind, reference)),
                     1);
            // When pausing, -9 loses one ad and -7 gains one; when resuming it is the other way
            // round. The row leaves the list because that still shows the old folder.
            QCOMPARE(f.counts.value(folder), -1);
            QCOMPARE(f.counts.value(pause ? -7 : -9), 1);
            QVERIFY(!f.list->findRowById(QString::number(id)));
        } else {
            // Nothing changes; the seller sees the platform and the reason.
            QCOMPARE(state, QStringLiteral("ACTIVE"));
            QCOMPARE(f.value(id, "folder").toInt(), folder);
            QCOMPARE(f.newsKinds(), QStringList{ kind + QStringLiteral("fail") });
            // A refusal carries the platform's own text. For an unsupported operation no adapter
            // is asked, so the text comes from IApi.
            const QString reason = outcome == QLatin1String("fail")
                ? QStringLiteral("Server sagt nein")
                : IApi::notSupportedText(pause ? ApiOperation::Pause : ApiOperation::Resume);
            QCOMPARE(f.news.first().message, (pause ? QStringLiteral("Reservieren auf %1 fehlgeschlagen: %2")
                                                    : QStringLiteral("Fortsetzen auf %1 fehlgeschlagen: %2"))
                                                 .arg(platform, reason));
            QCOMPARE(f.rows(QStringLiteral("SELECT * FROM whatwedo")), 0);
            QCOMPARE(f.rows(QStringLiteral("SELECT * FROM items_work")), 0);
            // The map has to be empty, not filled with zeros: an ad that stays reports no count
            // change at all.
            QVERIFY(f.counts.isEmpty());
            QVERIFY(f.list->findRowById(QString::number(id)));
        }
    }

    // A joined row holds the ad's own columns next to those of one of its platform rows, the ip_
    // ones. Expected references are written as account id, colon, reference.
    void entriesOfAJoinedRow_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QStringList>("handledBefore");
        QTest::addColumn<QStringList>("references");
        // The number of the account sets the order, not the platform: 3 for markt.de comes before
        // 7 for eBay Kleinanzeigen.
        QTest::newRow("ordered by account id") << QVariantMap{ { "account", 7 }, { "ebay_active", 1 }, { "itemid", "E" },
                                                                { "account_marktde", 3 }, { "marktde_active", 1 },
                                                                { "marktdeid", "M" } }
                                               << QStringList() << QStringList{ "3:M", "7:E" };
        // Each entry misses one condition: E has an account and an id but ebay_active is 2 and not
        // 1, and Q is active but its account is 0.
        QTest::newRow("active 2 and account 0 give nothing")
            << QVariantMap{ { "account", 7 }, { "ebay_active", 2 }, { "itemid", "E" }, { "account_quoka", 0 },
                            { "quoka_active", 1 }, { "quokaid", "Q" } }
            << QStringList() << QStringList();
        // The id is not trimmed, so two blanks are not taken for an empty id and are passed on
        // unchanged.
        QTest::newRow("an id of blanks counts") << QVariantMap{ { "ip_account", 4 }, { "ip_active", 1 }, { "ip_itemid", "  " } }
                                                << QStringList() << QStringList{ "4:  " };
        QTest::newRow("quoka reference joined") << QVariantMap{ { "account_quoka", 2 }, { "quoka_active", 1 },
                                                                 { "quokaid", "Q" }, { "quokaidmod", "X" } }
                                                << QStringList() << QStringList{ "2:Q|||X" };
        // A handled key is account id, dash, reference. 7-ab equals 7-AB when case is ignored, so
        // the entry is left out.
        QTest::newRow("handled keys ignore case") << QVariantMap{ { "account", 7 }, { "ebay_active", 1 }, { "itemid", "ab" } }
                                                  << QStringList{ "7-AB" } << QStringList();
    }

    void entriesOfAJoinedRow()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QStringList, handledBefore);
        QFETCH(QStringList, references);
        // collectPlatformEntries() extends the list it gets, so it works on a copy and
        // handledBefore still has its old size below.
        QStringList handled = handledBefore;
        QStringList got;
        for (const PlatformEntry &e : AdActionFrame::collectPlatformEntries(row, handled))
            got << QStringLiteral("%1:%2").arg(e.accountId).arg(e.reference);
        QCOMPARE(got, references);
        // Each returned entry adds one key and a skipped one adds none: 0 + 2 in the first data
        // row, 1 + 0 in the last.
        QCOMPARE(handled.size(), handledBefore.size() + references.size());
    }

    // eBay Kleinanzeigen on every joined row is paused once; markt.de (lower
    // account id) first; willhaben from its own row; Shpock is not paused.
    // eBay Kleinanzeigen refuses: willhaben is paused, the ad moves all the same.
    void severalPlatformsOneRefuses()
    {
        AdOpsFixture f;
        // This spelling is accepted for markt.de, and the call line below shows the name in lower
        // case.
        const int markt = f.account("Markt.DE");
        const int willhaben = f.account("willhaben.at");
        const int shpock = f.account("shpock");
        const int ebay = f.account("eBay Kleinanzeigen");
        const int id = f.ad({ { "folder", -9 }, { "account", ebay }, { "ebay_active", 1 }, { "itemid", "E1" },
                              { "state", "ACTIVE" }, { "account_marktde", markt }, { "marktde_active", 1 },
                              { "marktdeid", "M1" }, { "marktdestate", "ACTIVE" } });
        // With two platform rows the ad is joined twice, so M1 and E1 turn up in both joined rows.
        // The handled keys keep them from being called again.
        const int wRow = f.platformRow(id, "willhaben.at", willhaben, "W1");
        f.platformRow(id, "shpock", shpock, "S1");
        // The third argument limits the refusal to eBay Kleinanzeigen, so the other platforms
        // succeed.
        f.script().fail("pauseAd", "Anzeige gesperrt", "ebay kleinanzeigen");
        f.show(-9, { id });

        PauseAction(f.host).run();

        // willhaben.at comes last although its account was created before the eBay one: account
        // ids order the entries of one joined row, not those of the whole ad.
        QCOMPARE(f.script().callLines(),
                 (QStringList{ QStringLiteral("markt.de#%1 pauseAd(M1)").arg(markt),
                               QStringLiteral("ebay kleinanzeigen#%1 pauseAd(E1)").arg(ebay),
                               QStringLiteral("willhaben.at#%1 pauseAd(W1)").arg(willhaben) }));
        QCOMPARE(f.value(id, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(id, "marktdestate"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(wRow, "ip_state", "ip_items_platforms", "ip_id"), QStringLiteral("PAUSED"));
        // One success is enough for the move, so the ad is in -7 while its eBay state is still
        // ACTIVE.
        QCOMPARE(f.value(id, "folder"), QStringLiteral("-7"));
        QCOMPARE(f.newsKinds(), (QStringList{ "pause", "pausefail", "pause" }));
        QVERIFY(f.news.at(1).message.contains(QStringLiteral("Anzeige gesperrt")));
    }

    void skippedAndMissingAccounts()
    {
        AdOpsFixture f;
        // Unlike markt.de, the eBay name has to match in its exact spelling, so ad a gets no call
        // and stays in -9.
        const int oddCase = f.account("ebay kleinanzeigen");
        const int quoka = f.account("quoka");
        const int shpockOnly = f.account("shpock");
        const int a = f.ad({ { "folder", -9 }, { "account", oddCase }, { "ebay_active", 1 }, { "itemid", "E" } });
        // There is no account 999. Ad b moves all the same because its Quoka call succeeds. It has
        // no quokaidmod, but the separator stays in the reference: Q|||.
        const int b = f.ad({ { "folder", -9 }, { "account", 999 }, { "ebay_active", 1 }, { "itemid", "GONE" },
                             { "account_quoka", quoka }, { "quoka_active", 1 }, { "quokaid", "Q" } });
        const int c = f.ad({ { "folder", -9 } });
        f.platformRow(c, "shpock", shpockOnly, "S");
        f.show(-9, { a, b, c });

        PauseAction(f.host).run();

        // The eBay name in another letter case and Shpock are passed over silently.
        QCOMPARE(f.script().callLines(), QStringList{ QStringLiteral("quoka#%1 pauseAd(Q|||)").arg(quoka) });
        // Entries run in ascending account id: Quoka's account before the vanished one.
        QCOMPARE(f.newsKinds(), (QStringList{ "pause", "xfail" }));
        QCOMPARE(f.news.last().message, QStringLiteral("Das Konto zur Anzeige ist nicht mehr vorhanden"));
        // Here the entry's id is the platform's reference, whereas the news of a successful pause
        // holds the ad's database id.
        QCOMPARE(f.news.last().id, QStringLiteral("GONE"));
        QCOMPARE(f.value(a, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.value(b, "folder"), QStringLiteral("-7"));
        QCOMPARE(f.value(c, "folder"), QStringLiteral("-9"));
    }

    // An ad in folder -9 can lie in a sub-folder, given by folderactive. Its count is then booked
    // on the sub-folder and not on -9.
    void activeSubFolderCounts()
    {
        AdOpsFixture f;
        const int account = f.account("markt.de");
        const int id = f.ad({ { "folder", -9 }, { "folderactive", 5 }, { "account_marktde", account },
                              { "marktde_active", 1 }, { "marktdeid", "M" } });
        const int plain = f.ad({ { "folder", -7 }, { "account_marktde", account }, { "marktde_active", 1 },
                                 { "marktdeid", "N" } });
        f.show(-9, {});
        f.list->clear();
        f.state.currentFolder = -9;
        // The sub-folder's list.
        auto *row = new QTreeWidgetItem;
        // Only id and folder are set on the row, so the markt.de data must come from the database.
        // The item has to be in the tree before setSelected(), which does nothing on a detached
        // item; the tree then owns it.
        row->setData(0, IdRole, QString::number(id));
        row->setData(0, FolderRole, QStringLiteral("-9"));
        f.list->addTopLevelItem(row);
        row->setSelected(true);
        PauseAction(f.host).run();
        // The whole map is compared, so an entry for -9 would fail the test too.
        QCOMPARE(f.counts, (QMap<int, int>{ { 5, -1 }, { -7, 1 } }));

        f.counts.clear();
        f.show(-7, { id, plain });
        PauseAction(f.host).run();
        // Both ads leave -7, which makes -2. The first returns to sub-folder 5, because pausing
        // kept its folderactive; the plain one counts for -9.
        QCOMPARE(f.counts, (QMap<int, int>{ { -7, -2 }, { 5, 1 }, { -9, 1 } }));
        QCOMPARE(f.value(id, "folderactive"), QStringLiteral("5"));
        QCOMPARE(f.value(id, "folder"), QStringLiteral("-9"));
    }

    // Moved rows leave together when the run ends; the row now at the first
    // selected row's place is selected and the scroll position kept.
    void listAfterTheRun()
    {
        AdOpsFixture f;
        const int account = f.account("markt.de");
        QList<int> ids;
        // Zero-padded titles sort as text in the order of their numbers, so Ad 09 comes before Ad
        // 10.
        for (int i = 0; i < 60; ++i)
            ids << f.ad({ { "folder", -9 }, { "title", QStringLiteral("Ad %1").arg(i, 2, 10, QLatin1Char('0')) },
                          { "account_marktde", account }, { "marktde_active", 1 },
                          { "marktdeid", QString::number(500 + i) } });
        f.show(-9);
        // Rows 10, 11, 12 and 20 selected; the ad of row 11 fails.
        QList<int> selected;
        for (int index : { 10, 11, 12, 20 }) {
            f.list->topLevelItem(index)->setSelected(true);
            selected << f.list->topLevelItem(index)->data(0, IdRole).toInt();
        }
        const QString failing = f.value(selected.at(1), "marktdeid");
        ApiScript::Outcome refused;
        refused.ok = false;
        refused.error = QStringLiteral("nein");
        // Queued outcomes are used up call by call: success for row 10, refusal for row 11, then
        // the default success for rows 12 and 20. This relies on run() taking the rows from top to
        // bottom.
        f.script().queueOutcome("pauseAd", ApiScript::Outcome(), "markt.de");
        f.script().queueOutcome("pauseAd", refused, "markt.de");
        f.list->verticalScrollBar()->setValue(3);
        // The scroll bar limits a value to its range, so the value in effect is read back and not
        // taken to be 3.
        const int scroll = f.list->verticalScrollBar()->value();
        const QString afterSelected = f.list->topLevelItem(13)->data(0, IdRole).toString();

        PauseAction(f.host).run();

        // 60 rows less the three paused ones, 10, 12 and 20.
        QCOMPARE(f.list->topLevelItemCount(), 57);
        QVERIFY(f.list->findRowById(QString::number(selected.at(1))));
        QCOMPARE(f.list->selectedItems().size(), 1);
        // Row 10 is now the failed ad (it moved up by one).
        QCOMPARE(f.list->selectedItems().first()->data(0, IdRole).toInt(), selected.at(1));
        // Former row 13 is now at 11 because 10 and 12 above it are gone. Row 20 lies below and
        // does not shift it.
        QCOMPARE(f.list->topLevelItem(11)->data(0, IdRole).toString(), afterSelected);
        QCOMPARE(f.list->verticalScrollBar()->value(), scroll);
        // Switched off once and on once for the whole run, not for each ad.
        QCOMPARE(f.enabledCalls, (QList<bool>{ false, true }));
        QVERIFY(f.list->updatesEnabled());
        QVERIFY(!f.list->signalsBlocked());
        Q_UNUSED(failing)
    }

    // Events run inside every marketplace call: a row taken out meanwhile
    // is passed by id, and a second action does not start.
    void nestedEventLoops()
    {
        AdOpsFixture f;
        const int account = f.account("markt.de");
        const int a = f.ad({ { "folder", -9 }, { "account_marktde", account }, { "marktde_active", 1 }, { "marktdeid", "A" } });
        const int b = f.ad({ { "folder", -9 }, { "account_marktde", account }, { "marktde_active", 1 }, { "marktdeid", "B" } });
        ApiScript::Outcome slow;
        // A call of 30 ms leaves time for the 5 ms timer to fire inside the first one.
        slow.delayMs = 30;
        f.script().setOutcome("pauseAd", slow);
        f.show(-9, { a, b });
        AdOperations operations(f.host);
        int secondRuns = 0;
        QTimer::singleShot(5, [&] {
            // Another workstation's entry removes b's row; the user presses Ctrl+B again.
            delete f.list->findRowById(QString::number(b));
            // Runs nested in the outer run and has to return without starting anything. It goes to
            // the same object, which is also the one asked for adActionRunning() at the end.
            operations.pauseOrResume();
            ++secondRuns;
        });

        operations.pauseOrResume();

        QCOMPARE(secondRuns, 1);
        // One call per ad: b is still paused although its row was deleted, and the nested call
        // adds none.
        QCOMPARE(f.script().count("pauseAd"), 2);
        QCOMPARE(f.value(a, "folder"), QStringLiteral("-7"));
        QCOMPARE(f.value(b, "folder"), QStringLiteral("-7"));
        QCOMPARE(f.list->topLevelItemCount(), 0);
        QVERIFY(!operations.adActionRunning());
    }

    void engines_data() { DbTestEngine::addRows(); }

    // The statements of a run on both engines.
    void engines()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        QVERIFY(f.isValid());
        // This platform's run writes to items, ip_items_platforms and items_work, so one ad tries
        // the statements for three tables on each engine.
        const int id = onlineAd(f, QStringLiteral("willhaben.at"), -9);
        f.show(-9, { id });
        PauseAction(f.host).run();
        QCOMPARE(f.value(id, "ip_state", "ip_items_platforms", "ip_parentid"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(id, "folder"), QStringLiteral("-7"));
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM items_work WHERE theaction = 'pause'")), 1);
    }
};

QTEST_MAIN(TstPauseResume)
#include "tst_pauseresume.moc"
