#include "MainWindow.h"
#include "ProgramHome.h"

#include "EbayKlFixture.h"

#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "shops/Shopware.h"
#include "widgets/MessageBoxes.h"

#include <QtTest>

// A seller who closes the program at night: what the shop's stock ended or
// queued anew yesterday is still known at today's start, which clears the
// activity list of earlier days. Stock that comes back lists the ad the
// stock ended anew; a stock-out withdraws the relisting the stock queued,
// on eBay Kleinanzeigen (through the relay) and on a Shpock platform row,
// and nothing goes out.
class TestMainWindowStockEnds : public QObject
{
    Q_OBJECT

    static QDateTime yesterday(int hour) { return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, 0)); }
    static QDateTime today(int hour) { return QDateTime(QDate::currentDate(), QTime(hour, 0)); }

private slots:
    void init() { setAppDown(false); }
    void cleanup() { Clock::reset(); }
    void cleanupTestCase() { setMessageBoxHandler({}); }

    void stockFactsOutliveTheNight_data()
    {
        QTest::addColumn<bool>("relistedYesterday");
        QTest::newRow("stock end yesterday") << false;
        QTest::newRow("relisting queued yesterday") << true;
    }
    void stockFactsOutliveTheNight()
    {
        QFETCH(bool, relistedYesterday);
        ProgramHome home;
        QVERIFY(home.use());
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
        ProgramHome::rejectSettingsDialogs(this);
        EbayKlFixture relay;
        relay.relay.setClock([] { return Clock::now(); });
        relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
        int item = 0;
        int shpockRow = 0;
        const QString yesterdayEnd = yesterday(20).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        home.accepted([&](Dbfunc &db) {
            const int ebay = db.insertRecord(
                { { "platform", "eBay Kleinanzeigen" }, { "username", relay.account.username },
                  { "password", relay.account.password }, { "active", 1 },
                  { "token", AccountDatabase::encipherToken(relay.account.token) } },
                QStringLiteral("accounts"));
            const int shpock = db.insertRecord({ { "platform", "shpock" }, { "username", "privat@example.com" },
                                                 { "active", 1 } },
                                               QStringLiteral("accounts"));
            item = db.insertRecord({ { "title", "Sofa" }, { "folder", -9 }, { "account", ebay }, { "ebay_active", 1 },
                                     { "itemid", "100" }, { "state", "ACTIVE" }, { "price", 80 } },
                                   QStringLiteral("items"));
            // Its Shpock listing the stock ended yesterday as well.
            shpockRow = db.insertRecord({ { "ip_parentid", item }, { "ip_platformtype", "shpock" }, { "ip_account", shpock },
                                          { "ip_active", 1 }, { "ip_itemid", "" }, { "ip_state", "DELETED" },
                                          { "ip_enddate", yesterdayEnd }, { "ip_stockend", "stock" } },
                                        QStringLiteral("ip_items_platforms"));
            QVERIFY(db.insertRecord({ { "price", 0 }, { "pricetype", 0 }, { "indate", yesterdayEnd },
                                      { "textinfo", "Die Anzeige wurde auf shpock beendet" }, { "title", "Sofa" },
                                      { "platform", QString::number(item) }, { "infotype", "end" }, { "itemid", "" } },
                                    QStringLiteral("itemshistory"))
                    > 0);
        });
        if (QTest::currentTestFailed())
            return;
        const QString itemText = QString::number(item);

        // Yesterday evening: the stock runs out and the shop import ends the
        // ad on eBay Kleinanzeigen; perhaps it comes back an hour later.
        {
            Dbfunc db(home.dataDir(), nullptr);
            Shopware worker;
            Clock::setFixed(yesterday(20));
            QCOMPARE(worker.followStock(db, StockAction::Rule::End, 0, itemText), int(StockAction::End));
            QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("DELETED"));
            QCOMPARE(db.selectValue(QStringLiteral("SELECT state FROM items WHERE id = %1").arg(item)),
                     QStringLiteral("DELETED"));
            if (relistedYesterday) {
                Clock::setFixed(yesterday(21));
                QCOMPARE(worker.followStock(db, StockAction::Rule::End, 3, itemText), int(StockAction::Relist));
                QCOMPARE(db.selectValue(QStringLiteral("SELECT folder FROM items WHERE id = %1").arg(item)),
                         QStringLiteral("-2"));
                QCOMPARE(db.selectValue(QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_id = %1")
                                            .arg(shpockRow)),
                         QString());
            }
        }
        Dbfunc::removeAllConnections();

        // This morning's start clears the activity list of yesterday.
        Clock::setFixed(today(9));
        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM itemshistory WHERE indate < '%1'")
                                      .arg(today(0).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))),
                 0);
        delete w;
        Dbfunc::removeAllConnections();
        setAppDown(false);

        Dbfunc db(home.dataDir(), nullptr);
        Shopware worker;
        Clock::setFixed(today(10));
        const auto state = [&](const char *column) {
            return db.selectValue(QStringLiteral("SELECT %1 FROM items LEFT JOIN ip_items_platforms ON ip_parentid = "
                                                 "items.id WHERE items.id = %2")
                                      .arg(QLatin1String(column))
                                      .arg(item));
        };
        if (!relistedYesterday) {
            // The stock is back: listed anew on both, through the outbox.
            QCOMPARE(worker.followStock(db, StockAction::Rule::End, 3, itemText), int(StockAction::Relist));
            QCOMPARE(state("folder"), QStringLiteral("-2"));
            QCOMPARE(state("state"), QString());
            QCOMPARE(state("ip_state"), QString());
        } else {
            // Out of stock again before the relisting went out: withdrawn on
            // both, the ad stays an ended listing there.
            worker.followStock(db, StockAction::Rule::End, 0, itemText);
            QCOMPARE(state("state"), QStringLiteral("DELETED"));
            QCOMPARE(state("ip_state"), QStringLiteral("DELETED"));
            QCOMPARE(state("itemid"), QString());
        }
        QCOMPARE(relay.relay.requests(QStringLiteral("/listad.php")).size(), 0);
    }
};

QTEST_MAIN(TestMainWindowStockEnds)
#include "tst_mainwindow_stockends.moc"
