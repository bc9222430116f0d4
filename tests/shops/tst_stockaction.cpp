/*
 * Runs stock actions (1 pause, 2 resume, 3 end) against a test database and checks what they leave
 * behind. Each test stores accounts and items, calls applyStockAction or followStock on the
 * fixture's worker, then reads the item's columns, the history entries in news and the folder
 * changes in counts. One test goes through the real adapters to fake marketplaces; most others put
 * scripted adapters in place that record calls and fail on demand. Item folders tell the outcome:
 * -9 is active, -7 paused, -8 ended and -2 the outbox. The clock is fixed before each test,
 * because end dates and the once-a-day rule depend on it.
 */
#include "EbayKlFixture.h"
#include "FakeQuoka.h"
#include "FakeShpock.h"
#include "FakeWillhaben.h"
#include "MarktDeFixture.h"
#include "ScriptedApi.h"
#include "ShopTestFixture.h"

#include "common/Clock.h"
#include "common/ServiceEndpoints.h"
#include "shops/StockAction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using Counts = QList<QPair<int, int>>;

// The line that follows an action a marketplace cannot carry out.
const QString kChangesWait = QStringLiteral(" Die Änderungen aus dem Shop warten, bis die Anzeige dort von Hand gestoppt "
                                            "wird oder wieder Bestand da ist.");

// The stock action of the shop import: pause, resume and end of one item
// on every marketplace it is online on.
class TstStockAction : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, so every case starts at
    // 2024-05-02 09:30:00. The end date checked further down is exactly this moment.
    void init() { Clock::setFixed(QDateTime(QDate(2024, 5, 2), QTime(9, 30, 0))); }
    void cleanup()
    {
        // The clock, Shpock's definitions and the endpoint table are shared by the whole process.
        // They are put back after each test, also after a failed one, so that the next test does
        // not inherit this one's fakes.
        Clock::reset();
        FakeShpock::clearDefinitions();
        ServiceEndpoints::instance().reload();
    }

    // The whole road through the program's own adapters and their fakes:
    // eBay Kleinanzeigen (relay), markt.de, Quoka, Shpock and willhaben.
    void everyMarketplaceThroughItsAdapter()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        EbayKlFixture relay;
        // The ids given to the fakes (100, m-200, w-400) have to match the ids stored on the item
        // below, since the ad is looked up at the marketplace by that id.
        relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        mAd.subject = QStringLiteral("Sofa");
        markt.fake.addAd(mAd);
        FakeQuoka quoka;
        quoka.install();
        quoka.addAccount(QStringLiteral("q@example.org"), QStringLiteral("qpw"));
        FakeShpock shpock;
        shpock.install();
        FakeShpock::publishDefinitions();
        FakeWillhaben willhaben;
        willhaben.install();
        willhaben.writeBrowserSession(QStringLiteral("eva.muster"));
        FakeWillhaben::Ad wAd;
        wAd.id = QStringLiteral("w-400");
        willhaben.ads << wAd;
        // Shpock's fake takes the relay address for its definitions, and
        // willhaben's the address markt.de's time script lives below.
        relay.relay.install();
        // The relay takes its time from the program's clock, so both sides agree on the fixed
        // moment instead of the relay running on real time.
        relay.relay.setClock(&Clock::now);
        markt.fake.install();
        MarktDeServerTime::reset();

        const QString cipher = EbayKlFixture::encipher(QStringLiteral("pw"));
        const int eb = f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                 relay.account.token);
        const int mk = f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        // The account stores the enciphered form of the password that the fake was given in plain
        // text above.
        const int qk = f.account(QStringLiteral("quoka"), QStringLiteral("q@example.org"),
                                 EbayKlFixture::encipher(QStringLiteral("qpw")));
        const int sp = f.account(QStringLiteral("shpock"), QStringLiteral("privat@example.com"), cipher);
        const int wh = f.account(QStringLiteral("willhaben.at"), QStringLiteral("eva.muster"), cipher);
        // The template is linked to the item through parentad. Its hasonline mark starts at 1 and
        // must survive as long as any copy is still online somewhere.
        const int template_ = f.item({ { "folder", 5 }, { "hasonline", 1 } });
        // The three marketplaces stored in the item's own columns come first: eBay Kleinanzeigen
        // without a prefix, markt.de and Quoka with their names in the column. All three start
        // active, with an id and the state ACTIVE.
        const int item = f.item({ { "folder", -9 }, { "folderactive", 0 }, { "parentad", template_ },
                                  { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" },
                                  { "account_marktde", mk }, { "marktde_active", 1 }, { "marktdeid", "m-200" },
                                  { "marktdestate", "ACTIVE" }, { "account_quoka", qk }, { "quoka_active", 1 },
                                  { "quokaid", "q-300" }, { "quokaidmod", "mod" }, { "quokastate", "ACTIVE" } });
        // Shpock and willhaben keep their id, state and "on" mark in a row of their own per item
        // and marketplace, in the ip_ columns, so they are read back with platformValue instead of
        // value.
        const int shpockRow = f.platformRow(item, QStringLiteral("shpock"), sp, QStringLiteral("s-500"));
        const int willRow = f.platformRow(item, QStringLiteral("willhaben.at"), wh, QStringLiteral("w-400"));

        // Pause: Quoka and Shpock carry out no pause, so they keep their
        // state, the ad's history says so, and the item stays among the
        // active ones: it is not paused everywhere.
        QVERIFY(f.worker.applyStockAction(*f.db, 1, QString::number(item)));
        // One entry per marketplace in a fixed order: eBay Kleinanzeigen, markt.de, Quoka, Shpock,
        // willhaben. The checks by position below rely on it, so Quoka is at 2 and Shpock at 3.
        // The outer parentheses keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(f.newsKinds(), (QStringList{ "pause", "pause", "pausefail", "pausefail", "pause" }));
        QCOMPARE(f.news.at(2).textinfo, QStringLiteral("Die Anzeige kann auf quoka nicht automatisch pausiert werden") + kChangesWait);
        QCOMPARE(f.news.at(3).textinfo, QStringLiteral("Die Anzeige kann auf shpock nicht automatisch pausiert werden") + kChangesWait);
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("PAUSED"));
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("PAUSED"));
        QCOMPARE(willhaben.states.value(QStringLiteral("w-400")), 51);
        QCOMPARE(f.value(item, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(item, "marktdestate"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(item, "quokastate"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.platformValue(shpockRow, "ip_state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.platformValue(willRow, "ip_state"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-9"));
        // Counts are reported only when an item changes its folder, and this one stayed in -9.
        QVERIFY(f.counts.isEmpty());
        // Despite its name, the entry's platform field holds the item's own id here; the
        // marketplace appears only in the text.
        QCOMPARE(f.news.first().platform, QString::number(item));
        // A pause that was carried out leaves a row in items_work, one that was not leaves none:
        // five marketplaces less Quoka and Shpock gives 3.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items_work WHERE theaction='pause'")),
                 QStringLiteral("3"));

        // Both lists grow from call to call, so they are emptied to let the next checks see the
        // resume alone.
        f.counts.clear();
        f.news.clear();
        QVERIFY(f.worker.applyStockAction(*f.db, 2, QString::number(item)));
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("ACTIVE"));
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("ACTIVE"));
        QCOMPARE(willhaben.states.value(QStringLiteral("w-400")), 50);
        QCOMPARE(f.value(item, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.platformValue(willRow, "ip_state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-9"));
        QVERIFY(f.counts.isEmpty());
        // Only the three paused marketplaces are resumed. Quoka and Shpock never left ACTIVE, so
        // there is nothing to resume on them and no failure is noted either.
        QCOMPARE(f.newsKinds(), (QStringList{ "resume", "resume", "resume" }));

        f.counts.clear();
        f.news.clear();
        QVERIFY(f.worker.applyStockAction(*f.db, 3, QString::number(item)));
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("DELETED"));
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("DELETED"));
        QVERIFY(willhaben.deleted.contains(QStringLiteral("w-400")));
        // Shpock offers no pause but does carry out an end, which arrives at its server as exactly
        // one DelistItem operation.
        QCOMPARE(shpock.operations(QStringLiteral("DelistItem")).size(), 1);
        QCOMPARE(f.value(item, "itemid"), QString());
        QCOMPARE(f.value(item, "state"), QStringLiteral("DELETED"));
        // The end date comes from the program's clock, here the moment set in init.
        QCOMPARE(f.value(item, "enddate"), QStringLiteral("2024-05-02 09:30:00"));
        QCOMPARE(f.value(item, "marktdeid"), QString());
        // Quoka carried out no end: the ad is still online and keeps its id.
        QCOMPARE(f.value(item, "quokaid"), QStringLiteral("q-300"));
        QCOMPARE(f.value(item, "quokastate"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.platformValue(shpockRow, "ip_itemid"), QString());
        QCOMPARE(f.platformValue(shpockRow, "ip_state"), QStringLiteral("DELETED"));
        QCOMPARE(f.platformValue(willRow, "ip_itemid"), QString());
        // Each ended marketplace keeps its "on" mark, as after the seller's
        // own end: it stays the ad's marketplace.
        QCOMPARE(f.value(item, "ebay_active"), QStringLiteral("1"));
        QCOMPARE(f.value(item, "marktde_active"), QStringLiteral("1"));
        QCOMPARE(f.platformValue(shpockRow, "ip_active"), QStringLiteral("1"));
        QCOMPARE(f.platformValue(willRow, "ip_active"), QStringLiteral("1"));
        QCOMPARE(f.value(item, "quoka_active"), QStringLiteral("1"));
        // Still online on Quoka: the item is not ended and not moved, and
        // its template still has a copy online.
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.value(template_, "hasonline"), QStringLiteral("1"));
        QVERIFY(f.counts.isEmpty());
        // The same marketplace order as for the pause. Only Quoka fails this time, so its entry is
        // again at position 2.
        QCOMPARE(f.newsKinds(), (QStringList{ "end", "end", "endfail", "end", "end" }));
        QCOMPARE(f.news.at(2).textinfo, QStringLiteral("Die Anzeige kann auf quoka nicht automatisch beendet werden") + kChangesWait);
        // Quoka's refusals are decided before anything is sent: over the pause, the resume and the
        // end its server received no request at all.
        QVERIFY(quoka.server().requests().isEmpty());
    }

    // A refusal leaves the ad where it was; nothing is moved or counted.
    // A lasting one is asked again on every call, its entry written once a
    // day (per item and kind).
    void refusalChangesNothing()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        EbayKlFixture relay;
        relay.relay.setClock(&Clock::now);
        const int eb = f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                 relay.account.token);
        // The relay was given no ad with the id 404, so it refuses the pause. This is a failed
        // attempt, unlike an operation the marketplace does not offer.
        const int item = f.item({ { "folder", -9 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "404" },
                                  { "state", "ACTIVE" } });
        // The return value is true although the marketplace refused. It does not tell whether the
        // ad was paused; the state and the history do.
        QVERIFY(f.worker.applyStockAction(*f.db, 1, QString::number(item)));
        QCOMPARE(f.value(item, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-9"));
        QVERIFY(f.counts.isEmpty());
        QCOMPARE(f.newsKinds(), QStringList{ "pausefail" });
        // A failed attempt reads "konnte nicht" and carries no remark about waiting changes. The
        // "kann nicht automatisch" wording with that remark belongs to operations that are not
        // offered.
        QCOMPARE(f.news.first().textinfo, QStringLiteral("Die Anzeige konnte auf eBay Kleinanzeigen nicht pausiert werden"));

        const int other = f.item({ { "folder", -9 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "405" },
                                   { "state", "ACTIVE" } });
        // Still the same calendar day, more than fourteen hours later. The second pause of the
        // first item is therefore not noted again, while its end is another kind and the other
        // item has another id, so each of those gets an entry.
        Clock::setFixed(QDateTime(QDate(2024, 5, 2), QTime(23, 59, 0)));
        QVERIFY(f.worker.applyStockAction(*f.db, 1, QString::number(item)));
        QVERIFY(f.worker.applyStockAction(*f.db, 3, QString::number(item)));
        QVERIFY(f.worker.applyStockAction(*f.db, 1, QString::number(other)));
        QCOMPARE(f.newsKinds(), (QStringList{ "pausefail", "endfail", "pausefail" }));
        QCOMPARE(f.news.last().platform, QString::number(other));
        // Two minutes later, but a new date: the limit goes by calendar day and not by 24 hours,
        // so the same refusal is written once more.
        Clock::setFixed(QDateTime(QDate(2024, 5, 3), QTime(0, 1, 0)));
        QVERIFY(f.worker.applyStockAction(*f.db, 1, QString::number(item)));
        QCOMPARE(f.newsKinds(), (QStringList{ "pausefail", "endfail", "pausefail", "pausefail" }));
        // All four pause calls reached the relay: three for the first item and one for the other.
        // The daily limit holds back only the entry, never the attempt.
        QCOMPARE(relay.relay.requests(QStringLiteral("/ad_pause.php")).size(), 4);
    }

    // What is not acted on, with scripted adapters: which operations ran,
    // the history kinds, the folder afterwards and the counts.
    void cases_data()
    {
        // The columns are declared in the order in which every row below streams its values, and
        // the types have to match too. A new column therefore needs a value in each row.
        QTest::addColumn<int>("action");
        QTest::addColumn<QVariantMap>("columns");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("folder");
        // Each pair is a folder and the change in its number of items, so { -9, -1 }, { -7, 1 } is
        // one item moving from active to paused. An empty list means nothing moved.
        QTest::addColumn<Counts>("counts");
        const QVariantMap online{ { "folder", -9 }, { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" } };
        // The map is taken by value, so a row can override single columns, also in nested calls,
        // without changing the shared online item for the rows after it.
        auto with = [](QVariantMap m, const char *k, const QVariant &v) {
            m.insert(QLatin1String(k), v);
            return m;
        };
        // Without an id from the marketplace there is no ad to pause, even though the marketplace
        // is switched on. The item simply stays in the outbox.
        QTest::newRow("never uploaded") << 1 << QVariantMap{ { "folder", -2 }, { "ebay_active", 1 } }
                                        << "eBay Kleinanzeigen" << QStringList() << QStringList() << -2 << Counts();
        QTest::newRow("already paused") << 1 << with(with(online, "state", "PAUSED"), "folder", -7)
                                        << "eBay Kleinanzeigen" << QStringList() << QStringList() << -7 << Counts();
        QTest::newRow("resume of an active ad") << 2 << online << "eBay Kleinanzeigen" << QStringList()
                                                << QStringList() << -9 << Counts();
        // The "on" mark decides here: with ebay_active 0 the ad is left alone although its id and
        // its ACTIVE state are still stored.
        QTest::newRow("switched off") << 1 << with(online, "ebay_active", 0) << "eBay Kleinanzeigen" << QStringList()
                                      << QStringList() << -9 << Counts();
        // No action reaches it: the seller reads that, once.
        QTest::newRow("platform in other letter case") << 1 << online << "ebay kleinanzeigen" << QStringList()
                                                       << QStringList{ "pausefail" } << -9 << Counts();
        // A number outside the known actions does nothing, writes nothing and still returns true,
        // as the shared check in cases expects.
        QTest::newRow("unknown action") << 7 << online << "eBay Kleinanzeigen" << QStringList() << QStringList() << -9
                                        << Counts();
        // The publishing worker holds it: nothing is asked or written, the
        // action stays owed until the hold ends.
        QTest::newRow("held for a check") << 1 << with(online, "is_edit", 3) << "eBay Kleinanzeigen" << QStringList()
                                          << QStringList() << -9 << Counts();
        // An update waiting in the outbox stays queued and goes out from the
        // paused folder; an ended ad has nothing left to update.
        QTest::newRow("pause in the outbox keeps the update queued")
            << 1 << with(with(online, "folder", -2), "folderold", -9) << "eBay Kleinanzeigen"
            << QStringList{ "ebay kleinanzeigen#ACC pauseAd(100)" } << QStringList{ "pause" } << -2 << Counts();
        // The count is taken from the folder the item really lies in, -2, and not from folderold,
        // which names only the folder it was queued from.
        QTest::newRow("end from the outbox counts the outbox")
            << 3 << with(with(online, "folder", -2), "folderold", -9) << "eBay Kleinanzeigen"
            << QStringList{ "ebay kleinanzeigen#ACC endAd(100)" } << QStringList{ "end" } << -8
            << Counts{ { -2, -1 }, { -8, 1 } };
        // An active item with a folderactive value is counted in that user folder, although its
        // folder column says -9. Pausing therefore takes one from 12 and not from -9.
        QTest::newRow("pause of an ad counted in its user folder")
            << 1 << with(online, "folderactive", 12) << "eBay Kleinanzeigen"
            << QStringList{ "ebay kleinanzeigen#ACC pauseAd(100)" } << QStringList{ "pause" } << -7
            << Counts{ { 12, -1 }, { -7, 1 } };
        QTest::newRow("end of a paused ad") << 3 << with(with(online, "state", "PAUSED"), "folder", -7)
                                            << "eBay Kleinanzeigen"
                                            << QStringList{ "ebay kleinanzeigen#ACC endAd(100)" }
                                            << QStringList{ "end" } << -8 << Counts{ { -7, -1 }, { -8, 1 } };
        // Only the kalaydo columns are filled, to show that the action finds a marketplace without
        // any eBay Kleinanzeigen data on the item.
        QTest::newRow("kalaydo is reached") << 1
                                            << QVariantMap{ { "folder", -9 }, { "kalaydo_active", 1 },
                                                            { "kalaydoid", "k1" }, { "kalaydostate", "ACTIVE" } }
                                            << "kalaydo" << QStringList{ "kalaydo#ACC pauseAd(k1)" }
                                            << QStringList{ "pause" } << -7 << Counts{ { -9, -1 }, { -7, 1 } };
    }
    void cases()
    {
        QFETCH(int, action);
        QFETCH(QVariantMap, columns);
        QFETCH(QString, platform);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, kinds);
        QFETCH(int, folder);
        QFETCH(Counts, counts);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        // Creating this object is enough to have the worker receive scripted adapters; it is never
        // handed over. It has to exist before the first stock action and live until the calls have
        // been checked.
        ScriptedApiFactory scripted;
        const int account = f.account(platform, QStringLiteral("u"), QStringLiteral("p"));
        QVariantMap c = columns;
        // The account belongs in the column of its marketplace. Rows for anything but kalaydo use
        // the plain account column, so a row for a further marketplace needs its own case here.
        c.insert(platform.toLower() == QLatin1String("kalaydo") ? QStringLiteral("account_kalaydo") : QStringLiteral("account"),
                 account);
        const int item = f.item(c);
        QVERIFY(f.worker.applyStockAction(*f.db, action, QString::number(item)));
        // A recorded call names the account's id, which is known only after the account has been
        // stored. The rows write ACC in its place, and it is filled in here.
        QCOMPARE(scripted.script().callLines(),
                 QStringList(calls).replaceInStrings(QStringLiteral("ACC"), QString::number(account)));
        QCOMPARE(f.newsKinds(), kinds);
        QCOMPARE(f.value(item, "folder").toInt(), folder);
        QCOMPARE(f.counts, counts);
        // An item paused while in the outbox keeps its folder -2, but the folder it goes back to
        // changes from -9 to -7. Without that, the finished update would bring it back among the
        // active ones. The row that was never uploaded is left out by the empty call list.
        if (folder == -2 && !calls.isEmpty())
            QCOMPARE(f.value(item, "folderold"), QStringLiteral("-7"));
        // An end clears the marketplace's id and keeps its "on" mark.
        if (action == StockAction::End && !calls.isEmpty()) {
            // These are the eBay Kleinanzeigen columns, so this check fits only as long as all
            // rows that end an ad use that marketplace.
            QCOMPARE(f.value(item, "itemid"), QString());
            QCOMPARE(f.value(item, "ebay_active"), QStringLiteral("1"));
        }
    }

    // An operation a platform does not carry out is no success, whatever
    // the platform: nothing changes, so the next cycle tries again; the
    // ad's history says why, once.
    void unsupportedOperationIsNoSuccess()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ScriptedApiFactory scripted;
        // The end is marked as not offered instead of failing. No call is recorded then, and the
        // text is the "kann nicht automatisch" one.
        scripted.script().setUnsupported(ApiOperation::End);
        const int account = f.account(QStringLiteral("markt.de"), QStringLiteral("u"), QStringLiteral("p"));
        const int item = f.item({ { "folder", -9 }, { "account_marktde", account }, { "marktde_active", 1 },
                                  { "marktdeid", "m1" }, { "marktdestate", "ACTIVE" } });
        QVERIFY(f.worker.applyStockAction(*f.db, 3, QString::number(item)));
        QVERIFY(scripted.script().calls().isEmpty());
        QCOMPARE(f.value(item, "marktdeid"), QStringLiteral("m1"));
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.newsKinds(), QStringList{ "endfail" });
        QCOMPARE(f.news.first().textinfo, QStringLiteral("Die Anzeige kann auf markt.de nicht automatisch beendet werden") + kChangesWait);
        QCOMPARE(f.news.first().platform, QString::number(item));
        QVERIFY(f.counts.isEmpty());
        // The next cycle meets the ad again and notes nothing new.
        QVERIFY(f.worker.applyStockAction(*f.db, 3, QString::number(item)));
        QCOMPARE(f.newsKinds(), QStringList{ "endfail" });
        // Counts the stored rows as well as the reported ones, because the look-up that prevents a
        // second entry reads this table.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM itemshistory")), QStringLiteral("1"));
    }

    // With stock again under the end rule, the ads the stock ended are
    // listed anew through the outbox: eBay Kleinanzeigen is queued without
    // its ended state, kalaydo, which the program does not list on, is
    // named once, and an ad the seller ended later stays ended.
    void stockEndedAdsAreListedAgain()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ScriptedApiFactory scripted;
        const int eb = f.account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("u"), QStringLiteral("p"));
        const int mk = f.account(QStringLiteral("markt.de"), QStringLiteral("u"), QStringLiteral("p"));
        const int ka = f.account(QStringLiteral("kalaydo"), QStringLiteral("u"), QStringLiteral("p"));
        // All three ads are ended, with empty ids and the state DELETED, and all are still
        // switched on. They differ in who ended them: "stock" for eBay Kleinanzeigen and kalaydo,
        // "seller" for markt.de. Only the first two are candidates for a new listing.
        const int item = f.item({ { "folder", -8 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "" },
                                  { "state", "DELETED" }, { "enddate", "2024-05-01 08:00:00" },
                                  { "account_marktde", mk }, { "marktde_active", 1 }, { "marktdeid", "" },
                                  { "marktdestate", "DELETED" }, { "marktdeenddate", "2024-05-01 12:00:00" },
                                  { "account_kalaydo", ka }, { "kalaydo_active", 1 }, { "kalaydoid", "" },
                                  { "kalaydostate", "DELETED" }, { "kalaydoenddate", "2024-05-01 08:00:00" },
                                  // The stock's end at 08:00; the seller ended markt.de by hand later.
                                  { "stockend", "stock" }, { "kalaydo_stockend", "stock" },
                                  { "marktde_stockend", "seller" } });
        // What is owed depends on the rule for the same item: under the end rule a new listing,
        // under the pause rule nothing, since that rule did not end these ads.
        QCOMPARE(StockAction::owed(*f.db, StockAction::Rule::End, 3, QString::number(item)), int(StockAction::Relist));
        QCOMPARE(StockAction::owed(*f.db, StockAction::Rule::Pause, 3, QString::number(item)), 0);
        // The second run stands for the next cycle. Everything checked below must look as after a
        // single run, with no second entry and no second move.
        for (int run = 0; run < 2; ++run)
            f.worker.followStock(*f.db, StockAction::Rule::End, 3, QString::number(item));
        // A new listing is only queued here; no adapter is called for it.
        QVERIFY(scripted.script().calls().isEmpty());
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-2"));
        // Queued with -9 as the folder to go to, because the ad comes back as an active one and
        // not to the ended folder it was taken from.
        QCOMPARE(f.value(item, "folderold"), QStringLiteral("-9"));
        // Only the marketplace that is to be listed again loses its DELETED state. The other two
        // keep theirs and so stay ended.
        QCOMPARE(f.value(item, "state"), QString());
        QCOMPARE(f.value(item, "marktdestate"), QStringLiteral("DELETED"));
        QCOMPARE(f.value(item, "kalaydostate"), QStringLiteral("DELETED"));
        QCOMPARE(f.newsKinds(), (QStringList{ "resumefail", "resume" }));
        // The text is compared in full and has no remark about waiting changes: an ended ad has no
        // changes held back.
        QCOMPARE(f.news.first().textinfo, QStringLiteral("Die Anzeige kann auf kalaydo nicht automatisch neu eingestellt werden"));
        QCOMPARE(f.counts, (Counts{ { -8, -1 }, { -2, 1 } }));
        // Nothing is owed once the item is queued, even though kalaydo is still ended. Otherwise
        // every cycle would queue the ad again.
        QCOMPARE(StockAction::owed(*f.db, StockAction::Rule::End, 3, QString::number(item)), 0);
    }

    // The seller ended the ad by hand in the very second the stock ran out
    // (the stock's entry of that second names the marketplace): the end
    // is the seller's, and stock again lists nothing anew.
    void handEndInTheStocksSecondStaysEnded()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ScriptedApiFactory scripted;
        const int eb = f.account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("u"), QStringLiteral("p"));
        const QString second = QStringLiteral("2024-05-02 08:00:00");
        // The end date equals the second of the history entry below, so times cannot tell the two
        // ends apart. The "seller" mark in stockend has to decide.
        const int item = f.item({ { "folder", -8 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "" },
                                  { "state", "DELETED" }, { "enddate", second }, { "stockend", "seller" } });
        // An entry like the one the stock's own end writes: the item's id in platform, the kind
        // "end", the marketplace's name in the text. It must not be taken as proof that the stock
        // ended this ad.
        f.db->insertRecord({ { "price", 0 }, { "pricetype", 0 }, { "indate", second },
                             { "textinfo", "Die Anzeige wurde auf eBay Kleinanzeigen beendet" }, { "title", "Sofa" },
                             { "platform", QString::number(item) }, { "infotype", "end" }, { "itemid", "" } },
                           QStringLiteral("itemshistory"));
        QCOMPARE(StockAction::owed(*f.db, StockAction::Rule::End, 3, QString::number(item)), 0);
        // The call returns 0 here, and the folder and state checked next show that the ad was not
        // queued either.
        QCOMPARE(f.worker.followStock(*f.db, StockAction::Rule::End, 3, QString::number(item)), 0);
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-8"));
        QCOMPARE(f.value(item, "state"), QStringLiteral("DELETED"));
    }

    // The look-up of an entry already noted, which every cycle makes for
    // each ad an operation is not offered for, reads the history's index
    // instead of the whole table.
    void notedEntryLookupUsesTheIndex_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("values");
        // The values stand in the order of the statement's placeholders: item id, kind of entry,
        // full text. The data function keeps the statement apart from the check, so another
        // look-up can be added as a row.
        QTest::newRow("noted entry") << StockAction::notedStatement()
                                     << QStringList{ "12", "endfail",
                                                     "Die Anzeige kann auf markt.de nicht automatisch beendet werden" };
    }
    void notedEntryLookupUsesTheIndex()
    {
        QFETCH(QString, statement);
        QFETCH(QStringList, values);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        QSqlQuery plan(f.db->database);
        // With this prefix SQLite reports how it would run the statement instead of running it, so
        // the empty table does not matter.
        QVERIFY(plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement));
        for (const QString &value : values)
            plan.addBindValue(value);
        QVERIFY2(plan.exec(), qPrintable(plan.lastError().text()));
        QStringList steps;
        // The fourth column of SQLite's plan output holds the readable description of each step.
        while (plan.next())
            steps << plan.value(3).toString();
        // The index is matched by name, so renaming it means changing this text too. A step
        // described as USING COVERING INDEX would not match either. On a mismatch the whole plan
        // is printed.
        QVERIFY2(steps.join(QLatin1Char('\n')).contains(QLatin1String("USING INDEX itemshistory_platformidx")),
                 qPrintable(steps.join(QLatin1Char('\n'))));
    }

    // A pause that one marketplace refused leaves the item among the active
    // ones and the next call pauses only what is left; a resume that one
    // refused brings it back to them at once (an ad sells again there).
    void partialActions()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ScriptedApiFactory scripted;
        const int eb = f.account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("u"), QStringLiteral("p"));
        const int mk = f.account(QStringLiteral("markt.de"), QStringLiteral("m"), QStringLiteral("p"));
        const int item = f.item({ { "folder", -9 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" },
                                  { "state", "ACTIVE" }, { "account_marktde", mk }, { "marktde_active", 1 },
                                  { "marktdeid", "m1" }, { "marktdestate", "ACTIVE" } });
        // The failure is scripted for markt.de alone, so the pause on eBay Kleinanzeigen goes
        // through in the same call.
        scripted.script().fail(QStringLiteral("pauseAd"), QStringLiteral("Server nicht erreichbar"), QStringLiteral("markt.de"));
        QVERIFY(f.worker.applyStockAction(*f.db, 1, QString::number(item)));
        QCOMPARE(f.value(item, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(item, "marktdestate"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-9"));
        QVERIFY(f.counts.isEmpty());
        QCOMPARE(f.newsKinds(), (QStringList{ "pause", "pausefail" }));
        QCOMPARE(f.news.last().textinfo, QStringLiteral("Die Anzeige konnte auf markt.de nicht pausiert werden"));

        scripted.script().succeed(QStringLiteral("pauseAd"), QString(), QStringLiteral("markt.de"));
        f.news.clear();
        QVERIFY(f.worker.applyStockAction(*f.db, 1, QString::number(item)));
        // The count runs over the whole test: two attempts in the first call, the failed one
        // included, plus markt.de alone in the second makes 3.
        QCOMPARE(scripted.script().count(QStringLiteral("pauseAd")), 3);   // eBay Kleinanzeigen not again
        QCOMPARE(f.value(item, "marktdestate"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-7"));
        // The move and its count come only now, when the last active marketplace is paused too.
        // The first call reported nothing.
        QCOMPARE(f.counts, (Counts{ { -9, -1 }, { -7, 1 } }));
        QCOMPARE(f.newsKinds(), QStringList{ "pause" });

        f.counts.clear();
        scripted.script().fail(QStringLiteral("resumeAd"), QStringLiteral("Server nicht erreichbar"), QStringLiteral("markt.de"));
        // eBay Kleinanzeigen resumes and markt.de fails. One active ad is enough to leave -7,
        // whereas entering it needed all of them paused.
        QVERIFY(f.worker.applyStockAction(*f.db, 2, QString::number(item)));
        QCOMPARE(f.value(item, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(item, "marktdestate"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-9"));
        QCOMPARE(f.counts, (Counts{ { -7, -1 }, { -9, 1 } }));
    }

    void missingItemAndAccount()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ScriptedApiFactory scripted;
        // The name becomes the title of the entry for an item that is not found. The apostrophe
        // shows that it reaches the history unchanged.
        f.worker.current.interfaceName = QStringLiteral("O'Shop");
        QVERIFY(!f.worker.applyStockAction(*f.db, 1, QStringLiteral("999")));
        QCOMPARE(f.newsKinds(), QStringList{ "xfail" });
        QCOMPARE(f.news.last().title, QStringLiteral("O'Shop"));
        QCOMPARE(f.news.last().textinfo, QStringLiteral("Die gesuchte Anzeige konnte nicht gefunden werden"));
        // An item id that is not a plain number finds no item, so the call returns false as for
        // the unknown id 999.
        QVERIFY(!f.worker.applyStockAction(*f.db, 1, QStringLiteral("1 OR 1=1")));

        // No account with the id 77 was stored. The item itself exists, so the call returns true,
        // unlike the two before it, and the problem shows up only as an entry.
        const int item = f.item({ { "folder", -9 }, { "account", 77 }, { "ebay_active", 1 }, { "itemid", "100" },
                                  { "state", "ACTIVE" } });
        QVERIFY(f.worker.applyStockAction(*f.db, 1, QString::number(item)));
        QCOMPARE(f.news.last().infotype, QStringLiteral("xfail"));
        // For a missing account the entry carries the ad's id at the marketplace, 100, and not the
        // item's own id as the pause and end entries do.
        QCOMPARE(f.news.last().platform, QStringLiteral("100"));
        QCOMPARE(f.news.last().textinfo, QStringLiteral("Das Konto zur Anzeige ist nicht mehr vorhanden"));
        QCOMPARE(f.value(item, "folder"), QStringLiteral("-9"));
    }

    // One adapter per account within a cycle: a second item of the same
    // account reuses it.
    void adapterKeptPerAccount()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ScriptedApiFactory scripted;
        const int account = f.account(QStringLiteral("markt.de"), QStringLiteral("u"), QStringLiteral("p"));
        // Two separate calls on the same worker, each with its own item, both pointing to the one
        // account.
        for (const char *id : { "m1", "m2" }) {
            const int item = f.item({ { "folder", -9 }, { "account_marktde", account }, { "marktde_active", 1 },
                                      { "marktdeid", id }, { "marktdestate", "ACTIVE" } });
            QVERIFY(f.worker.applyStockAction(*f.db, 1, QString::number(item)));
        }
        QCOMPARE(scripted.script().count(QStringLiteral("pauseAd")), 2);
        // Two pauses but one adapter: the worker holds on to it between calls instead of building
        // a new one for each item.
        QCOMPARE(scripted.script().adaptersCreated(), 1);
    }
};

// Supplies main and runs the private slots as tests. As the class is defined in this source file,
// its moc output has to be included after it, or the meta-object code would be missing when
// linking.
QTEST_MAIN(TstStockAction)
#include "tst_stockaction.moc"
