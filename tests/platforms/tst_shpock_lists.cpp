/*
 * Checks how the Shpock adapter reads the account's item list and how it sends messages,
 * confirmations, acceptances and offers. A test builds its own ShpockFixture, fills the fake
 * service's items or replaces one of its replies, and only then takes an adapter from the fixture
 * and calls it. The outcome is judged from three sides: the returned value, the German text in
 * lastError() and the operations the fake recorded. Conversation tests first store a conversation
 * row in the fixture's database, because the adapter takes the ids it sends from there. The _data
 * slots supply the table rows their partner slots fetch by column name.
 */
#include "ShpockFixture.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QtTest>

// The account's item list and the conversation and offer actions.
class TestShpockLists : public QObject
{
    Q_OBJECT

    static QList<FakeShpock::Item> items(int count, int soldEvery = 0)
    {
        QList<FakeShpock::Item> list;
        for (int i = 0; i < count; ++i) {
            FakeShpock::Item item;
            item.id = QStringLiteral("it%1").arg(i);
            item.title = QStringLiteral("Titel %1").arg(i);
            // Index 0 counts as sold whenever soldEvery is set, so items(101, 2) marks 0, 2, ...
            // 100, which is 51 sold and 50 unsold. Testing soldEvery > 0 first keeps the default 0
            // from reaching the modulo.
            item.sold = soldEvery > 0 && i % soldEvery == 0;
            list << item;
        }
        return list;
    }

    static void storeConversation(Dbfunc *db, const QString &cidlong, const QString &json)
    {
        // A failing QVERIFY leaves only this helper: the test is marked as failed, but the calling
        // slot carries on without the row. The adid stored here is the itemId that answers()
        // expects in the request.
        QVERIFY(db->insertRecord({ { QStringLiteral("cidlong"), cidlong },
                                   { QStringLiteral("jsontextdata"), json },
                                   { QStringLiteral("adid"), QStringLiteral("item-5") },
                                   { QStringLiteral("platform"), QStringLiteral("shpock") } },
                                 QStringLiteral("conversationsx"))
                > 0);
    }

private slots:
    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("soldEvery");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("returned");
        // Even an empty account costs one request, since only a reply can tell that the total is
        // 0.
        QTest::newRow("none") << 0 << 0 << 1 << 0;
        // A full first page that already reaches the total must not trigger a request for an empty
        // second one.
        QTest::newRow("exactly 50") << 50 << 0 << 1 << 50;
        QTest::newRow("51") << 51 << 0 << 2 << 51;
        // 51 sold and 50 unsold items make 101, read as pages of 50, 50 and 1. Stopping by the
        // number of returned items instead of the total would give a different page count.
        QTest::newRow("sold ones count in the total") << 101 << 2 << 3 << 50;
    }
    void paging()
    {
        QFETCH(int, count);
        QFETCH(int, soldEvery);
        QFETCH(int, pages);
        QFETCH(int, returned);
        ShpockFixture f;
        f.fake.items = items(count, soldEvery);
        QStringList known;
        // Passing every id as known keeps the adapter from opening item pages, which the ItemPage
        // check below confirms. The operation counts then concern the list alone.
        for (const FakeShpock::Item &i : qAsConst(f.fake.items))
            known << i.id;
        auto api = f.adapter(f.privateAccount);
        const QList<AdItem> list = api->getAdList(known);
        QCOMPARE(api->lastError(), QString());
        QCOMPARE(list.size(), returned);
        QCOMPARE(f.fake.operations(QStringLiteral("WatchList")).size(), pages);
        QVERIFY(f.fake.operations(QStringLiteral("ItemPage")).isEmpty());
        // The offset moves by the items read, not by those returned. In the 101 row the first page
        // returns only 25 unsold items, yet the next request must start at 50.
        if (pages > 1)
            QCOMPARE(f.fake.operations(QStringLiteral("WatchList")).at(1).variables.value(QStringLiteral("offset")).toInt(),
                     50);
    }

    // A list whose pages do not add up to the total they report (a page
    // short, an item moved on to the next page or off it while the pages
    // were read, a total that changed) is incomplete: the items read come
    // with an error text, so the caller marks nothing vanished. Sold items
    // count in the total without being returned.
    void pagesMustAddUpToTheTotal_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("soldEvery");
        QTest::addColumn<int>("total");       // reported; -1: the count
        QTest::addColumn<QByteArray>("second");   // the second page instead of the fake's
        QTest::addColumn<bool>("shift");      // the first item goes after the first page was read
        QTest::addColumn<int>("returned");
        QTest::addColumn<bool>("complete");
        // 20 of the 60 items are sold, so 40 are returned, and 40 + 20 matches the total.
        QTest::newRow("sold items on both pages") << 60 << 3 << -1 << QByteArray() << false << 40 << true;
        // All 60 items arrive, but the reported 61 leaves one unaccounted for, which is enough to
        // make the list incomplete.
        QTest::newRow("total above the items") << 60 << 3 << 61 << QByteArray() << false << 40 << false;
        QTest::newRow("second page empty") << 60 << 0 << -1
                                           << QByteArray("{\"data\":{\"watchList\":{\"total\":60,\"items\":[]}}}")
                                           << false << 50 << false;
        // 50 + 1 entries equal the total of 51, so a plain count would look complete. The repeated
        // it0 stands for only 50 different items, and it51's place is not filled. The repeat is
        // still handed back, hence 51 returned.
        QTest::newRow("first item again on the second page")
            << 51 << 0 << -1 << QByteArray("{\"data\":{\"watchList\":{\"total\":51,\"items\":[{\"id\":\"it0\"}]}}}")
            << false << 51 << false;
        // The repeat has to be noticed for sold entries too, although they are not returned: 50
        // ads come back, and the list still counts as incomplete.
        QTest::newRow("sold item again on the second page")
            << 51 << 0 << -1
            << QByteArray("{\"data\":{\"watchList\":{\"total\":51,\"items\":[{\"id\":\"it0\",\"isSold\":true}]}}}")
            << false << 50 << false;
        // The first page gives it0 to it49. Once it0 is gone, everything moves up by one, so
        // offset 50 now starts at it51 and it50 is skipped: 50 + 49 = 99 returned.
        QTest::newRow("an item gone between two pages") << 100 << 0 << -1 << QByteArray() << true << 99 << false;
    }
    void pagesMustAddUpToTheTotal()
    {
        QFETCH(int, count);
        QFETCH(int, soldEvery);
        QFETCH(int, total);
        QFETCH(QByteArray, second);
        QFETCH(bool, shift);
        QFETCH(int, returned);
        QFETCH(bool, complete);
        ShpockFixture f;
        f.fake.items = items(count, soldEvery);
        f.fake.reportedTotal = total;
        QStringList known;
        for (const FakeShpock::Item &i : qAsConst(f.fake.items))
            known << i.id;
        // The last argument lets one WatchList request through to the fake before the replacement
        // applies, so only the second page is affected. Rows with an empty second keep the fake's
        // own page.
        if (!second.isEmpty())
            f.fake.overrideReply(QStringLiteral("WatchList"), second, -1, 200, 1);
        // The lambda holds this counter and the fixture by reference, so both must outlive the
        // adapter call. The counter rises only for WatchList because the name is compared first;
        // other operations leave it unchanged.
        int lists = 0;
        if (shift)
            f.fake.onOperation = [&](const QString &operation) {
                if (operation == QLatin1String("WatchList") && ++lists == 2)
                    f.fake.items.removeFirst();
            };
        auto api = f.adapter(f.privateAccount);
        QList<AdItem> ads;
        // The two-argument form, called through IApi, returns whether the list is complete and
        // fills ads even when it returns false. The one-argument form used in paging() returns the
        // list itself and leaves lastError() as the only sign of trouble.
        QCOMPARE(static_cast<IApi *>(api.get())->getAdList(known, ads), complete);
        QCOMPARE(api->lastError().isEmpty(), complete);
        if (!complete)
            QVERIFY2(api->lastError().startsWith(QStringLiteral("Die Artikelliste von shpock ist unvollständig")),
                     qPrintable(api->lastError()));
        QCOMPARE(ads.size(), returned);
        // A mismatch must not lead to further requests. In the row with total 61, the adapter
        // stops after two pages although it has read only 60 items.
        QCOMPARE(f.fake.operations(QStringLiteral("WatchList")).size(), 2);
    }

    void unknownItemsGetTheirPage()
    {
        ShpockFixture f;
        FakeShpock::Item a;
        a.id = QStringLiteral("a");
        a.title = QStringLiteral("Neu");
        a.description = QStringLiteral("Liste");
        a.price = 12.5;
        a.media = QStringList{ QStringLiteral("m1"), QStringLiteral("m2") };
        a.category = QStringList{ QStringLiteral("c1"), QStringLiteral("c2") };
        a.likes = 4;
        // 86400 seconds are exactly one day after the epoch; the remaining 999 ms must be dropped,
        // so the expected start is midnight on 2 January 1970.
        a.startMs = 86400999;
        FakeShpock::Item b = a;
        b.id = QStringLiteral("b");
        b.price = 12;
        f.fake.items = { a, b };
        auto api = f.adapter(f.privateAccount);
        // Only b is passed as known, so a is the one item whose page gets fetched. The single
        // ItemPage operation checked at the end depends on this.
        const QList<AdItem> list = api->getAdList({ QStringLiteral("b") });
        QCOMPARE(list.size(), 2);
        const AdItem &fresh = list.at(0);
        QCOMPARE(fresh.price, 0);
        // The suffix shows that the text of the item page replaced the shorter one from the list.
        QCOMPARE(fresh.description, QStringLiteral("Liste (Seite)"));
        // Of the category path c1, c2, the last entry is the one kept.
        QCOMPARE(fresh.category, QStringLiteral("c2"));
        QCOMPARE(fresh.watchers, 4);
        QCOMPARE(fresh.pictures, (QStringList{ f.fake.url(QStringLiteral("/img/w-i-mgi/m1")),
                                               f.fake.url(QStringLiteral("/img/w-i-mgi/m2")) }));
        QCOMPARE(fresh.starttime.toUTC(), QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC));
        const AdItem &known = list.at(1);
        QCOMPARE(known.price, 12);
        // Pictures and start time come with the item page. For a known item they stay empty or
        // invalid, so a caller must not take them as the item's current values.
        QVERIFY(known.pictures.isEmpty());
        QVERIFY(!known.starttime.isValid());
        QCOMPARE(f.fake.operations(QStringLiteral("ItemPage")).size(), 1);
    }

    void badListReplies_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("no json") << QByteArray("<html>");
        QTest::newRow("no watchList") << QByteArray("{\"data\":{}}");
        QTest::newRow("no items") << QByteArray("{\"data\":{\"watchList\":{\"total\":60}}}");
        QTest::newRow("no total") << QByteArray("{\"data\":{\"watchList\":{\"items\":[]}}}");
        // One entry without an id spoils the whole page; it is not skipped on its own.
        QTest::newRow("item without id") << QByteArray("{\"data\":{\"watchList\":{\"total\":60,\"items\":[{\"title\":\"x\"}]}}}");
        QTest::newRow("errors") << QByteArray("{\"errors\":[{\"message\":\"down\"}]}");
        // Here the empty body is itself the broken reply, because the test installs it without
        // checking for emptiness. In pagesMustAddUpToTheTotal() an empty value means the opposite:
        // the fake answers.
        QTest::newRow("empty") << QByteArray();
    }
    void badListReplies()
    {
        QFETCH(QByteArray, second);
        ShpockFixture f;
        f.fake.items = items(60);
        QStringList known;
        for (const FakeShpock::Item &i : qAsConst(f.fake.items))
            known << i.id;
        // The first page comes from the fake, the second one is broken.
        f.fake.overrideReply(QStringLiteral("WatchList"), second, -1, 200, 1);
        auto api = f.adapter(f.privateAccount);
        const QList<AdItem> list = api->getAdList(known);
        // The 50 items of the intact first page are kept despite the broken second one. The error
        // text is what tells the caller that the list is partial.
        QCOMPARE(list.size(), 50);
        QVERIFY(api->lastError().startsWith(QStringLiteral("Die Antwort beim Artikel abrufen scheint fehlerhaft zu sein")));
    }

    // The first page must hold its items and their total as a number before
    // an empty list counts as complete; an id may come as a number.
    void firstPageShapes_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("empty object") << QByteArray("{}") << false << QStringList();
        QTest::newRow("empty data") << QByteArray("{\"data\":{}}") << false << QStringList();
        QTest::newRow("watchList null") << QByteArray("{\"data\":{\"watchList\":null}}") << false << QStringList();
        QTest::newRow("no total") << QByteArray("{\"data\":{\"watchList\":{\"items\":[]}}}") << false << QStringList();
        // The text "0" is refused where the number 0 is accepted, so a reply of the wrong shape
        // cannot pass for an account without items.
        QTest::newRow("total as text") << QByteArray("{\"data\":{\"watchList\":{\"items\":[],\"total\":\"0\"}}}")
                                       << false << QStringList();
        QTest::newRow("items not a list") << QByteArray("{\"data\":{\"watchList\":{\"items\":{},\"total\":0}}}")
                                          << false << QStringList();
        // This is the one empty list that counts as complete: items is an array and total is a
        // number.
        QTest::newRow("no items") << QByteArray("{\"data\":{\"watchList\":{\"items\":[],\"total\":0}}}") << true
                                  << QStringList();
        QTest::newRow("id as number")
            << QByteArray("{\"data\":{\"watchList\":{\"items\":[{\"id\":12345,\"title\":\"x\"}],\"total\":1}}}")
            << true << QStringList{ QStringLiteral("12345") };
    }
    void firstPageShapes()
    {
        QFETCH(QByteArray, first);
        QFETCH(bool, complete);
        QFETCH(QStringList, listed);
        ShpockFixture f;
        // These three items should not show up in any row. If the replacement were not used, their
        // ids would appear in the comparison at the end.
        f.fake.items = items(3);
        f.fake.overrideReply(QStringLiteral("WatchList"), first);
        auto api = f.adapter(f.privateAccount);
        QList<AdItem> ads;
        // The known id is given as text, while the last row delivers it as the number 12345. The
        // adapter has to turn it into "12345" before it is listed.
        QCOMPARE(static_cast<IApi *>(api.get())->getAdList({ QStringLiteral("12345") }, ads), complete);
        QCOMPARE(api->lastError().isEmpty(), complete);
        QStringList ids;
        for (const AdItem &ad : qAsConst(ads))
            ids << ad.adid;
        QCOMPARE(ids, listed);
    }

    void missingDefinitions()
    {
        ShpockFixture f;
        // The definitions are static state, not part of f, so they are cleared after the fixture
        // is built and before the adapter is used.
        FakeShpock::clearDefinitions();
        auto api = f.adapter(f.privateAccount);
        QVERIFY(api->getAdList({}).isEmpty());
        QCOMPARE(api->lastError(), QStringLiteral("Die Abfragedefinitionen für shpock sind nicht vorhanden"));
        QVERIFY(api->getItemPage(QStringLiteral("x")).isEmpty());
        QVERIFY(api->getProfileMessages().isEmpty());
        // Without definitions, none of the three calls may send a request.
        QVERIFY(f.fake.operations().isEmpty());
    }

    void fetchingForTheConversationWorker()
    {
        ShpockFixture f;
        auto api = f.adapter(f.privateAccount);
        QVERIFY(api->getProfileMessages().contains(QLatin1String("\"inbox\"")));
        // The reply text is returned as received, so the checks look for fragments in it rather
        // than for parsed fields.
        QVERIFY(api->getActivityGroup(QStringLiteral("g1"), QStringLiteral("i1")).contains(QLatin1String("g1")));
        const FakeShpock::Operation op = f.fake.operations(QStringLiteral("ActivityGroup")).first();
        QCOMPARE(op.variables.value(QStringLiteral("itemId")).toString(), QStringLiteral("i1"));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("actId");
        // The actId comes from the last INBOUND message. A is older and C is OUTBOUND, so B is
        // expected although C ends the list.
        QTest::newRow("question")
            << "[{\"boundness\":\"INBOUND\",\"cid\":\"A\"},{\"boundness\":\"INBOUND\",\"cid\":\"B\"},{\"boundness\":\"OUTBOUND\",\"cid\":\"C\"}]"
            << "AnswerQuestion" << "B";
        // This conversation holds a cdc message and no cid, and it goes out as ActChat. toString()
        // yields empty text for a missing variable too, so the empty actId does not tell absent
        // from empty.
        QTest::newRow("chat") << "[{\"boundness\":\"OUTBOUND\",\"type\":\"cdc\"},{\"boundness\":\"INBOUND\"}]"
                              << "ActChat" << "";
    }
    void answers()
    {
        QFETCH(QString, messages);
        QFETCH(QString, operation);
        QFETCH(QString, actId);
        ShpockFixture f;
        storeConversation(f.db.get(), QStringLiteral("offer_123"), QStringLiteral("{\"messages\":") + messages + QLatin1Char('}'));
        auto api = f.adapter(f.privateAccount);
        // Quotes, an umlaut, a line break and a backslash must all survive JSON encoding. The
        // comparison with the received message fails if one is escaped twice or not at all.
        const QString text = QStringLiteral("Hallo \"Käufer\"\nbis morgen\\");
        // The first argument does not reach the request: itemId has to be item-5 from the stored
        // row. The groupId is the key without its "offer_" prefix, so offer_123 gives 123.
        QVERIFY2(api->sendMessage(QStringLiteral("ignored"), QStringLiteral("offer_123"), text,
                                  { QStringLiteral("/tmp/a.jpg") }),
                 qPrintable(api->lastError()));
        const FakeShpock::Operation op = f.fake.operations(operation).first();
        QVERIFY(op.documentKnown);
        QCOMPARE(op.variables.value(QStringLiteral("message")).toString(), text);
        QCOMPARE(op.variables.value(QStringLiteral("itemId")).toString(), QStringLiteral("item-5"));
        QCOMPARE(op.variables.value(QStringLiteral("actId")).toString(), actId);
        QCOMPARE(op.variables.value(QStringLiteral("groupId")).toString(), QStringLiteral("123"));
    }

    void conversationReplies_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        // Each error adds its message and a carriage return. The third has no message and leaves a
        // bare one, which gives "X\rY\r\r".
        const QByteArray errors = "{\"errors\":[{\"message\":\"X\"},{\"message\":\"Y\"},{}]}";
        QTest::newRow("message ok") << "send" << QByteArray() << true << QString();
        QTest::newRow("message errors") << "send" << errors << false << QStringLiteral("X\rY\r\r");
        // Valid JSON without the expected member gives a general text for a message, whereas
        // accepting an offer reports the raw reply, as a later row shows.
        QTest::newRow("message no member") << "send" << QByteArray("{\"data\":{}}") << false
                                           << QStringLiteral("Unbekannter Fehler, bitte Kalvento Support benachrichtigen");
        QTest::newRow("message no json") << "send" << QByteArray("oops") << false << QStringLiteral("oops");
        QTest::newRow("confirm ok") << "confirm" << QByteArray() << true << QString();
        // Confirming cuts an unreadable reply to 500 characters; accepting passes on all 600. The
        // two rows pin this difference.
        QTest::newRow("confirm long no json") << "confirm" << QByteArray(600, 'z') << false << QString(500, QLatin1Char('z'));
        QTest::newRow("accept long no json") << "accept" << QByteArray(600, 'z') << false << QString(600, QLatin1Char('z'));
        QTest::newRow("accept no member") << "accept" << QByteArray("{\"data\":{}}") << false << QStringLiteral("{\"data\":{}}");
        QTest::newRow("offer errors") << "offer" << errors << false << QStringLiteral("X\rY\r\r");
        QTest::newRow("offer ok") << "offer" << QByteArray() << true << QString();
    }
    void conversationReplies()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        ShpockFixture f;
        storeConversation(f.db.get(), QStringLiteral("offer_9"),
                          QStringLiteral("{\"messages\":[{\"boundness\":\"INBOUND\",\"cid\":\"act-1\"}]}"));
        const QHash<QString, QString> operation = { { QStringLiteral("send"), QStringLiteral("AnswerQuestion") },
                                                    { QStringLiteral("confirm"), QStringLiteral("ActConfirmDC") },
                                                    { QStringLiteral("accept"), QStringLiteral("ActAcceptOffer") },
                                                    { QStringLiteral("offer"), QStringLiteral("ActMakeOffer") } };
        // An empty reply in a row means that nothing is replaced and the fake gives its normal
        // answer.
        if (!reply.isEmpty())
            f.fake.overrideReply(operation.value(action), reply);
        auto api = f.adapter(f.privateAccount);
        bool result = false;
        const QString key = QStringLiteral("offer_9");
        // The last branch takes whatever is left as an offer. A new action needs both an entry in
        // the table above and a branch here, otherwise it ends in makeOffer().
        if (action == QLatin1String("send"))
            result = api->sendMessage(QString(), key, QStringLiteral("Hi"), {});
        else if (action == QLatin1String("confirm"))
            result = api->confirmDeal(key);
        else if (action == QLatin1String("accept"))
            result = api->acceptOffer(key);
        else
            result = api->makeOffer(key, 12.5, QString());
        QCOMPARE(result, ok);
        QCOMPARE(api->lastError(), error);
    }

    void offers_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("offer");
        QTest::newRow("whole") << 25.0 << QString() << "25.00";
        QTest::newRow("half") << 12.5 << QStringLiteral("Letztes \"Angebot\"") << "12.50";
        QTest::newRow("cents") << 99.99 << QString() << "99.99";
        // Large amounts must appear in full, without an exponent or thousands separators.
        QTest::newRow("million and a half") << 1500000.0 << QString() << "1500000.00";
        // The double nearest to 10.005 lies slightly above it, so two decimals round up to 10.01.
        QTest::newRow("rounded") << 10.005 << QString() << "10.01";
    }
    void offers()
    {
        QFETCH(double, amount);
        QFETCH(QString, comment);
        QFETCH(QString, offer);
        ShpockFixture f;
        storeConversation(f.db.get(), QStringLiteral("offer_9"),
                          QStringLiteral("{\"messages\":[{\"boundness\":\"INBOUND\",\"cid\":\"act-1\"}]}"));
        auto api = f.adapter(f.privateAccount);
        QVERIFY2(api->makeOffer(QStringLiteral("offer_9"), amount, comment), qPrintable(api->lastError()));
        const FakeShpock::Operation op = f.fake.operations(QStringLiteral("ActMakeOffer")).first();
        QCOMPARE(op.variables.value(QStringLiteral("offer")).toString(), offer);
        QCOMPARE(op.variables.value(QStringLiteral("actId")).toString(), QStringLiteral("act-1"));
        // A missing key would give an undefined value, for which isNull() is false. Without a
        // comment the variable must therefore be present and explicitly null.
        if (comment.isEmpty())
            QVERIFY(op.variables.value(QStringLiteral("message")).isNull());
        else
            QCOMPARE(op.variables.value(QStringLiteral("message")).toString(), comment);
    }

    void storedConversationProblems()
    {
        ShpockFixture f;
        // The only inbound message has no cid, so there is no act id to confirm. The second row
        // cannot be parsed at all.
        storeConversation(f.db.get(), QStringLiteral("offer_1"), QStringLiteral("{\"messages\":[{\"boundness\":\"INBOUND\"}]}"));
        storeConversation(f.db.get(), QStringLiteral("offer_2"), QStringLiteral("not json"));
        auto api = f.adapter(f.privateAccount);
        QVERIFY(!api->confirmDeal(QStringLiteral("offer_1")));
        QCOMPARE(api->lastError(), QStringLiteral("Es fehlt die interne Id"));
        QVERIFY(!api->acceptOffer(QStringLiteral("offer_2")));
        QVERIFY(!api->lastError().isEmpty());
        // The quotes belong to the key and must be compared literally. No stored cidlong matches
        // it, so the send has to fail.
        QVERIFY(!api->sendMessage(QString(), QStringLiteral("offer_' OR '1'='1"), QStringLiteral("x"), {}));
        QVERIFY(!api->lastError().isEmpty());
        QVERIFY(!api->makeOffer(QStringLiteral("offer_1"), -3, QString()));
        // All four calls are refused from local data alone, before a request goes out.
        QVERIFY(f.fake.operations().isEmpty());
    }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp file
// rather than in a header.
QTEST_MAIN(TestShpockLists)
#include "tst_shpock_lists.moc"
