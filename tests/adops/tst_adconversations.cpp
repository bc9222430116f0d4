/*
 * Runs the ad actions for conversations, published copies, read marks and shop interfaces against
 * a fresh database, then checks the rows, the list and what the host was told. Each test builds
 * its own AdOpsFixture and, where it wants to watch a callback, replaces it with a lambda that
 * writes to a local. Ads are inserted first and then brought into the list with show() or pick(),
 * because the list, its selection and the folder in the fixture's state have to stand before an
 * action that works on chosen ads is called. The functions ending in _data feed the test of the
 * same name, which runs once per row.
 */
#include "AdOpsFixture.h"
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "SqliteStatementCount.h"
#include "TextHoldRows.h"

#include "adops/AdConversationsAction.h"
#include "adops/ShopInterfaceActions.h"
#include "db/AdHold.h"
#include "messages/Conversations.h"

#include <QtTest>

// The conversations of an ad, the published copies of a template, read
// marks of search results, and the shop-interface actions.
class TstAdConversations : public QObject
{
    Q_OBJECT

private slots:
    void conversationsOfAnAd()
    {
        AdOpsFixture f;
        // Conversations about the ad on two platforms, one archived, and one
        // about another ad.
        const int account = f.db->insertRecord({ { QStringLiteral("accountname"), QStringLiteral("Shop") } },
                                               QStringLiteral("accounts"));
        // Only the id that begins with 5 gets archiv 1, so 555 is the archived conversation. 999
        // fits no id of the ad below and must stay out of the result.
        for (const char *adId : { "123", "555", "999" })
            f.db->insertRecord({ { QStringLiteral("account"), account }, { QStringLiteral("adid"), QLatin1String(adId) },
                                 { QStringLiteral("archiv"), adId[0] == '5' ? 1 : 0 } },
                               QStringLiteral("conversationsx"));
        Conversations centre;
        centre.hide();
        QList<int> selectedFolders;
        bool shown = false;
        // The action gets the address of this local object, so the centre has to live until show()
        // has returned.
        f.host.conversations = [&] { return &centre; };
        f.host.showMessageCentre = [&] { shown = true; };
        f.host.selectFolder = [&](int folder) { selectedFolders << folder; };
        // The itemid carries the prefix S_, while the conversation is stored under plain 123. The
        // two only meet if the action drops the prefix.
        const int ad = f.ad({ { "folder", -7 }, { "itemid", "S_123" }, { "marktdeid", "77" } });
        f.platformRow(ad, QStringLiteral("willhaben.at"), 1, QStringLiteral("555"));
        // A platform row without an id. It must add nothing to the filter, or an empty string
        // would become a fourth bound value.
        f.platformRow(ad, QStringLiteral("shpock"), 1, QString());
        f.show(-7, { ad });
        AdConversationsAction(f.host).show();
        QVERIFY(shown);
        // The order is the ad's own columns first (itemid, then marktdeid), then the ids of its
        // platform rows.
        QCOMPARE(centre.adFilter().adIds,
                 (QStringList{ QStringLiteral("123"), QStringLiteral("77"), QStringLiteral("555") }));
        // The folder the ad was chosen in is kept in the centre, so the way back leads to -7 and
        // not to the folder selected for the messages.
        QCOMPARE(centre.backToAdFolder(), -7);
        // Of the three conversations 123 and 555 match, so being archived does not hide one here.
        // No conversation exists for 77.
        QCOMPARE(centre.messageList()->count(), 2);
        QCOMPARE(selectedFolders, QList<int>{ -4 });
        // Bound values, never SQL text.
        QVariantList values;
        // One placeholder for each id: three ids give three question marks and three values, in
        // step with each other.
        QCOMPARE(centre.adFilter().condition(values), QStringLiteral("c.adid IN (?,?,?)"));
        QCOMPARE(values.size(), 3);
    }

    void saleFolderShowsTheSaleConversation_data()
    {
        QTest::addColumn<int>("saleConversation");
        QTest::newRow("none recorded") << 0;
        QTest::newRow("recorded") << 57;
    }
    // In folder -21 a recorded sale conversation takes precedence over the ids of the ad. With
    // sale_convid 57 the filter is the single conversation, "c.id = ?". With 0 nothing is recorded
    // and the filter falls back to the ad's ids, here the one from S_1, which gives "c.adid IN
    // (?)".
    void saleFolderShowsTheSaleConversation()
    {
        QFETCH(int, saleConversation);
        AdOpsFixture f;
        Conversations centre;
        f.host.conversations = [&] { return &centre; };
        const int ad = f.ad({ { "folder", -21 }, { "itemid", "S_1" }, { "sale_convid", saleConversation } });
        f.show(-21, { ad });
        AdConversationsAction(f.host).show();
        QCOMPARE(centre.adFilter().conversationId, qlonglong(saleConversation));
        QVariantList values;
        QCOMPARE(centre.adFilter().condition(values),
                 saleConversation ? QStringLiteral("c.id = ?") : QStringLiteral("c.adid IN (?)"));
    }

    // An ad with no marketplace id must give a condition that is false for every row. Leaving the
    // condition out would list the conversations of all ads, and an empty "IN ()" is a syntax
    // error in MySQL.
    void adWithoutIdsMatchesNothing()
    {
        AdOpsFixture f;
        Conversations centre;
        f.host.conversations = [&] { return &centre; };
        const int ad = f.ad({ { "folder", -8 } });
        f.show(-8, { ad });
        AdConversationsAction(f.host).show();
        QVariantList values;
        QCOMPARE(centre.adFilter().condition(values), QStringLiteral("1 = 0"));
    }

    // For a chosen template the same show() opens no conversations. It stores the template's id as
    // the parent filter, moves to folder -9 and reloads the list, which can then be narrowed to
    // the ads made from that template.
    void publishedCopiesOfATemplate()
    {
        AdOpsFixture f;
        bool reloaded = false;
        QList<int> selectedFolders;
        f.host.selectFolder = [&](int folder) { selectedFolders << folder; };
        f.host.reloadList = [&] { reloaded = true; };
        const int templ = f.ad({ { "folder", -10 } });
        f.show(-10, { templ }, -10);
        AdConversationsAction(f.host).show();
        QCOMPARE(f.state.parentAdFilter, QStringList{ QString::number(templ) });
        // The selectFolder lambda above only records the number, so the -9 in the state was
        // written by the action itself.
        QCOMPARE(f.state.currentFolder, -9);
        QCOMPARE(selectedFolders, QList<int>{ -9 });
        QVERIFY(reloaded);
    }

    void markSeen_data()
    {
        QTest::addColumn<bool>("unreadOnly");
        QTest::newRow("all results") << false;
        QTest::newRow("unread only") << true;
    }
    // Four search results are selected, the first three unread. Both display modes must clear the
    // marks in the database and lower the folder's count; they differ in whether the rows stay in
    // the list.
    void markSeen()
    {
        QFETCH(bool, unreadOnly);
        AdOpsFixture f;
        f.host.showsUnreadOnly = [=] { return unreadOnly; };
        QList<int> ids;
        for (int i = 0; i < 4; ++i)
            ids << f.ad({ { "folder", 40 }, { "messageunread", i < 3 ? 1 : 0 } });
        f.pick(40, -5, ids);
        // pick() fills only the id and folder roles of a row, so the read marks have to be set
        // here to agree with the database.
        for (int i = 0; i < 4; ++i)
            f.list->topLevelItem(i)->setData(0, MessageUnreadRole, i < 3 ? 1 : 0);
        AdConversationsAction(f.host).markSeen();
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE messageunread = 1")), 0);
        // The count falls by the ads that were really unread: -3, not -4 for the four selected.
        QCOMPARE(f.counts.value(40), -3);
        // When only unread results are shown, all four rows leave the list, also the one that was
        // read before.
        QCOMPARE(f.list->topLevelItemCount(), unreadOnly ? 0 : 4);
        // Auto scroll has to be on when the action returns, in both modes, or the list would no
        // longer follow the user's dragging.
        QVERIFY(f.list->hasAutoScroll());
    }

    // show() sets folder kind -100 here, where the test above passes -5. Outside that kind the
    // action must leave the unread mark as it is.
    void markSeenOutsideSearchAgents()
    {
        AdOpsFixture f;
        const int ad = f.ad({ { "folder", -9 }, { "messageunread", 1 } });
        f.show(-9, { ad });
        AdConversationsAction(f.host).markSeen();
        QCOMPARE(f.value(ad, "messageunread"), QStringLiteral("1"));
    }

    void shopActions_data() { DbTestEngine::addRows(); }
    // Walks through the three shop actions on one set of ads, so the order matters: a reset with
    // no interface ad chosen, a reset with one chosen, taking over descriptions, and a sync. Later
    // expectations build on the rows and counters the earlier steps leave behind.
    void shopActions()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        MessageBoxRecorder boxes;
        int wakes = 0;
        QStringList notes;
        f.host.wakeShopImport = [&] { ++wakes; };
        QStringList trayNotes;
        f.host.sendNotification = [&](const QString &text) { notes << text; };
        f.host.trayMessage = [&](const QString &, const QString &text) { trayNotes << text; };
        for (const char *uid : { "A", "B" })
            f.db->insertRecord({ { "extapis_uid", uid }, { "extapis_lastrefresh", "2026-01-01" } },
                               QStringLiteral("extapis"));
        // Four ads share the key A_1 in different folders, which lets the test see which folders
        // an action reaches. The fifth has no key and serves as the control. The quotes in the
        // template's text would break a statement that pasted it in unescaped.
        const int active = f.ad({ { "folder", -9 }, { "externalid", "A_1" }, { "desc", "alt" } });
        const int templ = f.ad({ { "folder", 4 }, { "externalid", "A_1" }, { "desc", "Vorlage mit 'Zitat'" } });
        const int planned = f.ad({ { "folder", -3 }, { "externalid", "A_1" } });
        const int ended = f.ad({ { "folder", -8 }, { "externalid", "A_1" }, { "desc", "ende" } });
        const int other = f.ad({ { "folder", -9 } });
        // No interface ad among the chosen: no ad changes, yet every
        // interface reads all its articles again and both imports wake.
        f.show(-9, { other });
        ShopInterfaceActions(f.host).resetChangeDates();
        QCOMPARE(boxes.count(), 0);
        // 1 and 2 are the ids of interfaces A and B, the first rows inserted into this table of a
        // fresh database.
        for (int row : { 1, 2 })
            QCOMPARE(f.value(row, "extapis_lastrefresh", "extapis"), QStringLiteral("1981-01-01"));
        for (int id : { active, templ, planned, ended, other })
            QVERIFY(f.value(id, "external_change") != QStringLiteral("2001-01-01 00:00:00"));
        QCOMPARE(wakes, 1);
        QCOMPARE(notes, QStringList{ QStringLiteral("Die Schnittstelle wird nun synchronisiert") });
        QVERIFY(trayNotes.isEmpty());
        notes.clear();
        wakes = 0;
        // Puts the refresh dates back. Otherwise the 1981 date left by the first reset would let
        // the next check pass even if the second reset wrote nothing.
        for (int row : { 1, 2 })
            QVERIFY(f.db->execSql(QStringLiteral("UPDATE extapis SET extapis_lastrefresh = '2026-01-01' WHERE id = ")
                                  + QString::number(row)));

        f.show(-9, { active });
        ShopInterfaceActions(f.host).resetChangeDates();
        // Only the active ad was selected, yet every ad with its key A_1 is reset, whatever its
        // folder.
        for (int id : { active, templ, planned, ended })
            QCOMPARE(f.value(id, "external_change"), QStringLiteral("2001-01-01 00:00:00"));
        QVERIFY(f.value(other, "external_change") != QStringLiteral("2001-01-01 00:00:00"));
        for (int row : { 1, 2 })
            QCOMPARE(f.value(row, "extapis_lastrefresh", "extapis"), QStringLiteral("1981-01-01"));
        QCOMPARE(wakes, 1);
        QCOMPARE(notes, QStringList{ QStringLiteral("Die Schnittstelle wird nun synchronisiert") });

        // Two ads take the text of the template in folder 4: the active one in -9 and the planned
        // one in -3. The ended ad in -8 keeps its own, and the template is not counted.
        QCOMPARE(ShopInterfaceActions(f.host).takeOverDescriptions(), 2);
        QCOMPARE(f.value(active, "`desc`"), QStringLiteral("Vorlage mit 'Zitat'"));
        QCOMPARE(f.value(planned, "`desc`"), QStringLiteral("Vorlage mit 'Zitat'"));
        QCOMPARE(f.value(ended, "`desc`"), QStringLiteral("ende"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Der Vorgang wurde erfolgreich abgeschlossen, 2 wurden aktualisiert"));

        // Nothing is selected now, and the sync must still wake the import. The counter stood at 1
        // after the last reset, so 2 means one more wake.
        f.show(-9);
        ShopInterfaceActions(f.host).syncSelection();
        QCOMPARE(wakes, 2);
        QCOMPARE(boxes.last().kind, 0);
    }

    // The reset of many chosen ads and the descriptions of many templates
    // read and write a few hundred ads a statement, not each on its own.
    void manyAdsFewStatements_data() { DbTestEngine::addRows(); }
    void manyAdsFewStatements()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        MessageBoxRecorder boxes;
        // A template and an active ad of each of 1000 articles.
        QStringList rows;
        // Each article adds two rows with the same key, for example K_7 with "Vorlage 7" in folder
        // 4 and K_7 with "alt" in folder -9.
        for (int article = 1; article <= 1000; ++article)
            rows << QStringLiteral("(4, 0, 'Sofa', 'K_%1', 'Vorlage %1')").arg(article)
                 << QStringLiteral("(-9, 0, 'Sofa', 'K_%1', 'alt')").arg(article);
        QVERIFY(f.db->execSql(QStringLiteral("INSERT INTO items (folder, folderactive, title, externalid, `desc`) VALUES ")
                              + rows.join(QLatin1Char(','))));
        QList<int> active;
        for (const DbRow &row : f.db->selectRows(QStringLiteral("SELECT id FROM items WHERE folder = -9")))
            active << row.value(QStringLiteral("id")).toInt();
        QCOMPARE(active.size(), 1000);
        f.show(-9, active);
        QCOMPARE(f.list->selectedItems().size(), 1000);
        SqliteStatementCount statements(f.db->database);
        // Counting works with SQLite only, so the limits on statements below say nothing about a
        // MariaDB run.
        QCOMPARE(statements.counting(), engine == QLatin1String("sqlite"));
        ShopInterfaceActions(f.host).resetChangeDates();
        QCOMPARE(boxes.count(), 0);
        // Each active ad and the template of its key.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE external_change = '2001-01-01 00:00:00'")), 2000);
        const int resetStatements = statements.count();
        // 2000 ads were written. One statement for each would go far beyond 30, while batches of a
        // few hundred stay well below it.
        QVERIFY2(resetStatements <= 30, qPrintable(QString::number(resetStatements)));

        QCOMPARE(ShopInterfaceActions(f.host).takeOverDescriptions(), 1000);
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Der Vorgang wurde erfolgreich abgeschlossen, 1000 wurden aktualisiert"));
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -9 AND `desc` LIKE 'Vorlage %'")), 1000);
        // The first and last ad lie at the two ends of the batches, where a wrong boundary would
        // show. mid(2) cuts off "K_", so K_1000 must carry "Vorlage 1000".
        for (int id : { active.first(), active.last() })
            QCOMPARE(f.value(id, "`desc`"), QStringLiteral("Vorlage ") + f.value(id, "externalid").mid(2));
        QVERIFY2(statements.count() - resetStatements <= 30,
                 qPrintable(QString::number(statements.count() - resetStatements)));
    }

    // A description the database refuses to write is no success: the
    // seller reads why and no ad changed.
    void refusedDescriptionsAreNoSuccess()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int templ = f.ad({ { "folder", 4 }, { "externalid", "A_1" }, { "desc", "Vorlage" } });
        const int first = f.ad({ { "folder", -9 }, { "externalid", "A_1" }, { "desc", "alt" } });
        const int second = f.ad({ { "folder", -3 }, { "externalid", "A_1" }, { "desc", "alt" } });
        // The trigger fires only for the second ad and only when its description is updated. The
        // first ad could be written without trouble, which makes a half-finished run visible.
        // RAISE is SQLite syntax, which suits the fixture's default engine.
        QVERIFY(f.db->execSql(QStringLiteral("CREATE TRIGGER refuse_desc BEFORE UPDATE OF `desc` ON items "
                                             "WHEN NEW.id = %1 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")
                                  .arg(second)));
        QCOMPARE(ShopInterfaceActions(f.host).takeOverDescriptions(), 0);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("disk I/O error")), qPrintable(boxes.last().text));
        QVERIFY2(!boxes.last().text.contains(QStringLiteral("erfolgreich")), qPrintable(boxes.last().text));
        // The first ad must read "alt" too: the refusal of one ad undoes the whole run, matching
        // the returned 0.
        for (int id : { first, second })
            QCOMPARE(f.value(id, "`desc`"), QStringLiteral("alt"));
        QCOMPARE(f.value(templ, "`desc`"), QStringLiteral("Vorlage"));
    }

    // Copying the templates' descriptions leaves an ad being published or
    // checked alone and says so; an ad online with an unstored id takes it.
    void descriptionsPassTheHold_data()
    {
        addTextHoldRows(true);
    }

    // The ad in -9 is the control and takes the text in every row. The one in -2 takes it only
    // when its is_edit value does not hold it, so the result is 1 if held and 2 if not.
    void descriptionsPassTheHold()
    {
        QFETCH(int, isEdit);
        QFETCH(bool, held);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        f.ad({ { "folder", 4 }, { "externalid", "A_1" }, { "desc", "Vorlage" } });
        const int free = f.ad({ { "folder", -9 }, { "externalid", "A_1" }, { "desc", "alt" } });
        const int kept = f.ad({ { "folder", -2 }, { "externalid", "A_1" }, { "desc", "alt" }, { "is_edit", isEdit } });
        QCOMPARE(ShopInterfaceActions(f.host).takeOverDescriptions(), held ? 1 : 2);
        QCOMPARE(f.value(free, "`desc`"), QStringLiteral("Vorlage"));
        QCOMPARE(f.value(kept, "`desc`"), held ? QStringLiteral("alt") : QStringLiteral("Vorlage"));
        // Taking over a text must not disturb the publishing state, whether the ad was held or
        // not.
        QCOMPARE(f.value(kept, "is_edit"), QString::number(isEdit));
        const QString done = ShopInterfaceActions::tr("Der Vorgang wurde erfolgreich abgeschlossen, %n wurden aktualisiert",
                                                      nullptr, held ? 1 : 2);
        // A held ad adds a second line naming the 1 ad left alone, and the box then has another
        // kind than after a plain success.
        QCOMPARE(boxes.last().text, held ? done + QLatin1Char('\n') + AdHold::leftAloneMessage(1) : done);
        QCOMPARE(boxes.last().kind, held ? 1 : 0);
    }
};

// QTEST_MAIN creates the application object that the widgets in the fixture need. The moc include
// has to follow because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstAdConversations)
#include "tst_adconversations.moc"
