/*
 * Runs PlatformReset against a fixture's database and ad list, and checks the stored columns, the
 * list rows and the folder counts afterwards. Each test seeds ads, calls show() to put them in the
 * list, and only then calls askReinsert() or reset(), so the order seed, show, act matters. A
 * MessageBoxRecorder stands in for the user: its answers are set before the call, and its record
 * tells how many questions or notices came up. In these tests reset() returns true only when the
 * relist question is answered yes, so false does not mean that nothing was reset.
 */
#include "AdOpsFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/PlatformReset.h"
#include "common/HttpHelpers.h"
#include "db/AdHold.h"

#include <QtTest>

// Re-insertion from the ad list's badge and the platform resets of
// "Anzeige zurücksetzen".
class TstResetAds : public QObject
{
    Q_OBJECT

private slots:
    // The platform id alone cannot pick the ad here, since both rows hold "77". The database id
    // passed as third argument has to decide, so the other row must stay in its folder and in the
    // list.
    void reinsertActsOnTheClickedAd()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        // Two ads carry the same markt.de id; the second row was clicked.
        const int first = f.ad({ { "folder", -9 }, { "marktdeid", "77" }, { "marktdestate", "DELETED" },
                                 { "marktde_active", 1 } });
        const int clicked = f.ad({ { "folder", -9 }, { "marktdeid", "77" }, { "marktdestate", "DELETED" },
                                   { "marktde_active", 1 }, { "itemid", "S_5" }, { "marktdeviewcount", 3 } });
        f.show(-9);
        PlatformReset(f.host).askReinsert(QStringLiteral("77"), QStringLiteral("markt.de"), QString::number(clicked));
        QCOMPARE(boxes.shown.first().title, QStringLiteral("Neu inserieren"));
        QCOMPARE(f.value(clicked, "folder"), QStringLiteral("-2"));
        // The folder the ad came from is kept in folderold, so -9 has to be stored there as the ad
        // moves to -2.
        QCOMPARE(f.value(clicked, "folderold"), QStringLiteral("-9"));
        // Only the markt.de id and view count are cleared. The eBay itemid on the same row must
        // survive, because a row carries the data of several platforms at once.
        QCOMPARE(f.value(clicked, "marktdeid"), QString());
        QCOMPARE(f.value(clicked, "marktdeviewcount"), QStringLiteral("0"));
        QCOMPARE(f.value(clicked, "itemid"), QStringLiteral("S_5"));
        QCOMPARE(f.value(clicked, "marktde_active"), QStringLiteral("1"));
        QCOMPARE(f.value(clicked, "pcname"), localHostName());
        QCOMPARE(f.value(first, "folder"), QStringLiteral("-9"));
        QVERIFY(!f.list->findRowById(QString::number(clicked)));
        QVERIFY(f.list->findRowById(QString::number(first)));
        // The counts are changes, not totals: one ad leaving -9 for -2 gives -1 and +1. The second
        // ad with the same id must not be counted.
        QCOMPARE(f.counts.value(-9), -1);
        QCOMPARE(f.counts.value(-2), 1);
    }

    // No answer is set on the recorder, so this case rests on its default being a refusal. A
    // refusal must leave both the folder and the counts untouched.
    void reinsertAnsweredNo()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int ad = f.ad({ { "folder", -9 }, { "itemid", "S_5" }, { "state", "DELETED" } });
        f.show(-9);
        PlatformReset(f.host).askReinsert(QStringLiteral("5"), QStringLiteral("eBay Kleinanzeigen"), QString::number(ad));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-9"));
        QVERIFY(f.counts.isEmpty());
    }

    void reinsertEbayStripsTheListPrefix()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        // The row stores "S_5" while the caller passes the bare "5", and the ad must still be
        // moved. Its booked features are emptied along with the move.
        const int ad = f.ad({ { "folder", -9 }, { "itemid", "S_5" }, { "state", "DELETED" }, { "features", "top" } });
        f.show(-9);
        PlatformReset(f.host).askReinsert(QStringLiteral("5"), QStringLiteral("eBay Kleinanzeigen"), QString::number(ad));
        QCOMPARE(f.value(ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(f.value(ad, "features"), QString());
    }

    // One listed ad blocks the whole selection. Ad a is DELETED and could be reset by itself, but
    // because b is still ACTIVE both keep their ids, and a single box is shown.
    void resetRefusesListedAds()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int a = f.ad({ { "folder", -9 }, { "itemid", "1" }, { "state", "DELETED" }, { "ebay_active", 1 } });
        const int b = f.ad({ { "folder", -9 }, { "itemid", "2" }, { "state", "ACTIVE" }, { "ebay_active", 1 } });
        f.show(-9, { a, b });
        QVERIFY(!PlatformReset(f.host).reset(PlatformReset::Platform::EbayKleinanzeigen));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, 1);
        QCOMPARE(f.value(a, "itemid"), QStringLiteral("1"));
        QCOMPARE(f.value(b, "itemid"), QStringLiteral("2"));
    }

    void resetEndedAdsAsksNothing()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        QList<int> ads;
        // The state is ACTIVE in folder -8, yet no box may appear, unlike the ACTIVE ad in -9 that
        // stops a reset. The folder therefore matters as well as the state.
        for (int i = 0; i < 3; ++i)
            ads << f.ad({ { "folder", -8 }, { "marktdeid", QString::number(i) }, { "marktdestate", "ACTIVE" },
                          { "marktde_active", 1 } });
        f.show(-8, ads);
        QVERIFY(!PlatformReset(f.host).reset(PlatformReset::Platform::MarktDe));
        QCOMPARE(boxes.count(), 0);
        for (int ad : ads) {
            QCOMPARE(f.value(ad, "marktde_active"), QStringLiteral("0"));
            QCOMPARE(f.value(ad, "marktdeid"), QString());
            // The list row holds its own copy of the switch, so it has to be updated together with
            // the database column.
            QCOMPARE(f.list->findRowById(QString::number(ad))->data(0, MarktdeActiveRole).toString(),
                     QStringLiteral("0"));
        }
    }

    void resetWillhabenAndRelist()
    {
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        const int account = f.account(QStringLiteral("willhaben.at"));
        const int ad = f.ad({ { "folder", -9 } });
        const int row = f.platformRow(ad, QStringLiteral("willhaben.at"), account, QStringLiteral("w7"), 1);
        f.db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_state = 'DELETED' WHERE ip_id = %1").arg(row));
        // This ad has no row in ip_items_platforms. It is selected as well to show that a missing
        // platform row does not stop the reset of the others.
        const int noRow = f.ad({ { "folder", -9 } });
        f.show(-9, { ad, noRow });
        QVERIFY(PlatformReset(f.host).reset(PlatformReset::Platform::Willhaben));
        // Answering yes to relisting leaves the switch at 1 while the old id and state are
        // emptied, so the ad is ready to go out again as a new one.
        QCOMPARE(f.value(row, "ip_active", "ip_items_platforms", "ip_id"), QStringLiteral("1"));
        QCOMPARE(f.value(row, "ip_itemid", "ip_items_platforms", "ip_id"), QString());
        QCOMPARE(f.value(row, "ip_state", "ip_items_platforms", "ip_id"), QString());
        QCOMPARE(boxes.last().title, QStringLiteral("Anzeige neu inserieren"));
    }

    // An ad held for the publishing worker keeps its id, state and switch
    // on the platform, and the seller is told; the others are reset.
    void resetLeavesHeldAdsAlone_data()
    {
        // The enum travels as an int column and is cast back in the test, which Qt Test runs once
        // for each row below.
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("hold");
        QTest::newRow("eBay Kleinanzeigen, being published")
            << int(PlatformReset::Platform::EbayKleinanzeigen) << AdHold::kPublishing;
        QTest::newRow("eBay Kleinanzeigen, id not stored")
            << int(PlatformReset::Platform::EbayKleinanzeigen) << AdHold::kIdNotStored;
        QTest::newRow("willhaben, being checked") << int(PlatformReset::Platform::Willhaben) << AdHold::kBeingChecked;
        QTest::newRow("willhaben, check refused") << int(PlatformReset::Platform::Willhaben) << AdHold::kCheckRefused;
    }
    void resetLeavesHeldAdsAlone()
    {
        QFETCH(int, platform);
        QFETCH(int, hold);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const bool ebay = platform == int(PlatformReset::Platform::EbayKleinanzeigen);
        const int account = f.account(QStringLiteral("willhaben.at"));
        QList<int> ads, rows;
        // The first ad gets the hold under test in is_edit, the second the plain value 1. The
        // value is also built into the ids, so "E1" and "W1" belong to the ad that may be reset.
        for (int isEdit : { hold, 1 }) {
            ads << f.ad({ { "folder", -2 }, { "is_edit", isEdit }, { "itemid", "E" + QString::number(isEdit) },
                          { "state", "ACTIVE" }, { "ebay_active", 1 } });
            rows << f.platformRow(ads.last(), QStringLiteral("willhaben.at"), account, "W" + QString::number(isEdit));
        }
        f.show(-2, ads);
        QVERIFY(!PlatformReset(f.host).reset(PlatformReset::Platform(platform)));
        // The only box is the notice about the one held ad; no relist question is asked for ads in
        // folder -2.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, AdHold::leftAloneMessage(1));
        const int held = ads.at(0), free = ads.at(1);
        if (ebay) {
            QCOMPARE(f.value(held, "itemid"), "E" + QString::number(hold));
            QCOMPARE(f.value(held, "state"), QStringLiteral("ACTIVE"));
            QCOMPARE(f.value(held, "ebay_active"), QStringLiteral("1"));
            QCOMPARE(f.list->findRowById(QString::number(held))->data(0, ItemIdRole).toString(),
                     "E" + QString::number(hold));
            QCOMPARE(f.value(free, "itemid"), QString());
            // Without relisting the switch drops to 0, whereas a yes to the relist question leaves
            // it at 1.
            QCOMPARE(f.value(free, "ebay_active"), QStringLiteral("0"));
        } else {
            QCOMPARE(f.value(rows.at(0), "ip_itemid", "ip_items_platforms", "ip_id"), "W" + QString::number(hold));
            QCOMPARE(f.value(rows.at(0), "ip_active", "ip_items_platforms", "ip_id"), QStringLiteral("1"));
            QCOMPARE(f.value(rows.at(1), "ip_itemid", "ip_items_platforms", "ip_id"), QString());
            QCOMPARE(f.value(rows.at(1), "ip_active", "ip_items_platforms", "ip_id"), QStringLiteral("0"));
        }
    }

    // Another workstation removes an ad while the question is open (its
    // "removeitem" takes the row out of the list): the reset goes on with
    // the rows that are left.
    void rowRemovedWhileTheQuestionIsOpen_data()
    {
        QTest::addColumn<int>("platform");
        QTest::newRow("eBay Kleinanzeigen") << int(PlatformReset::Platform::EbayKleinanzeigen);
        QTest::newRow("willhaben") << int(PlatformReset::Platform::Willhaben);
    }
    void rowRemovedWhileTheQuestionIsOpen()
    {
        QFETCH(int, platform);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        const int account = f.account(QStringLiteral("willhaben.at"));
        QList<int> ads;
        for (int i = 0; i < 3; ++i) {
            ads << f.ad({ { "folder", -9 }, { "itemid", QString::number(i) }, { "state", "DELETED" },
                          { "ebay_active", 1 } });
            const int row = f.platformRow(ads.last(), QStringLiteral("willhaben.at"), account, QStringLiteral("w%1").arg(i));
            f.db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_state = 'DELETED' WHERE ip_id = %1").arg(row));
        }
        f.show(-9, ads);
        // The middle ad is taken so that rows remain on both sides of the gap; a loop relying on
        // old positions or row pointers would go wrong at the third ad.
        const int gone = ads.at(1);
        boxes.whileShown = [&](const MessageBoxRequest &) {
            f.db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(gone));
            // Deleting a tree item also takes it out of its widget, so any pointer to it obtained
            // before the question is dangling once the box closes.
            delete f.list->findRowById(QString::number(gone));
        };
        // No only declines relisting. The ids of the two remaining ads are still cleared, as the
        // checks below show.
        boxes.answerNext(false);
        QVERIFY(!PlatformReset(f.host).reset(PlatformReset::Platform(platform)));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(f.list->topLevelItemCount(), 2);
        QVERIFY(!f.list->findRowById(QString::number(gone)));
        for (int ad : { ads.at(0), ads.at(2) }) {
            if (platform == int(PlatformReset::Platform::EbayKleinanzeigen)) {
                QCOMPARE(f.value(ad, "itemid"), QString());
                QCOMPARE(f.list->findRowById(QString::number(ad))->data(0, ItemIdRole).toString(), QString());
            } else {
                // The lookup goes through ip_parentid, the ad's id, because the platform row ids
                // were not kept while seeding.
                QCOMPARE(f.value(ad, "ip_itemid", "ip_items_platforms", "ip_parentid"), QString());
            }
        }
    }
};

// Supplies main() and runs the private slots as tests. The moc file has to be included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstResetAds)
#include "tst_resetads.moc"
