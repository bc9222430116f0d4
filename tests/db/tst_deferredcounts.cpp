#include "DbTestEngine.h"

#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/DeferredItemCounts.h"
#include "db/Dbfunc.h"

#include <QTest>

#include <functional>

// MySQL's bulk writes through the door recount the ads they wrote together
// after each batch instead of the update trigger reading per row: every ad
// ends with the copies' count and date and the platform rows' sums the
// trigger gives it for the same write, and every later write outside a
// bulk write gets the trigger's own recount again.
namespace {

constexpr int kUserFolder = 7;

struct Shop
{
    QList<qlonglong> masters;    // in a user folder, the last one without copies
    qlonglong templ = 0;         // in the templates (-10), with copies
    QList<qlonglong> copies;     // in -9, -7 and -8
    QList<qlonglong> ended;      // the copies in -8
    QList<qlonglong> withRows;   // ads with platform rows
    qlonglong queued = 0;        // in the outbox (-2)
    QList<qlonglong> all;
    QList<int> prices;           // of all, in order
};

qlonglong addAd(Dbfunc &db, Shop &shop, int folder, qlonglong parent, const QVariant &start, int counts)
{
    const qlonglong id = db.insertRecord({ { "title", "Rad" }, { "folder", folder }, { "parentad", parent },
                                           { "price", 100 + counts }, { "starttime", start },
                                           { "watchcount", counts }, { "viewcount", 2 * counts },
                                           { "quokawatchcount", 1 }, { "marktdeviewcount", 3 } },
                                         QStringLiteral("items"));
    shop.all << id;
    shop.prices << 100 + counts;
    return id;
}

// A master's copies have start times of every kind the servers meet: a
// date, none, an empty text, a text that is no date. The stored counts are
// what the inserts left (0), not what the trigger would give. More
// masters, with a copy each, make a write of several batches.
Shop fill(Dbfunc &db, int moreMasters)
{
    Shop shop;
    const QVariantList starts = { QStringLiteral("2024-03-05 10:00:00"), QVariant(QVariant::String), QString(""),
                                  QStringLiteral("kaputt"), QStringLiteral("2023-11-30 08:00:00") };
    for (int m = 0; m < 4; ++m)
        shop.masters << addAd(db, shop, kUserFolder, 0, QVariant(), m);
    shop.templ = addAd(db, shop, -10, 0, QVariant(), 7);
    for (int m = 0; m < 4; ++m) {
        const qlonglong parent = m == 3 ? shop.templ : shop.masters.at(m);
        for (int c = 0; c < 5; ++c) {
            const int folder = c == 4 ? -8 : (c == 3 ? -7 : -9);
            const qlonglong copy = addAd(db, shop, folder, parent, starts.at((m + c) % starts.size()), c);
            shop.copies << copy;
            if (folder == -8)
                shop.ended << copy;
        }
    }
    for (int m = 0; m < moreMasters; ++m) {
        const qlonglong master = addAd(db, shop, kUserFolder, 0, QVariant(), m % 50);
        shop.masters << master;
        shop.copies << addAd(db, shop, -9, master, QStringLiteral("2024-%1-11 09:00:00").arg(m % 12 + 1, 2, 10, QLatin1Char('0')), 1);
    }
    shop.queued = addAd(db, shop, -2, 0, QVariant(), 4);
    for (int i = 0; i < shop.copies.size(); i += 3)
        shop.withRows << shop.copies.at(i);
    shop.withRows << shop.masters.first() << shop.queued;
    for (int i = 0; i < shop.withRows.size(); ++i) {
        for (const char *platform : { "shpock", "willhaben.at" })
            db.execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, ip_watchcount, "
                                      "ip_viewcount, ip_catid, ip_active, ip_account) VALUES (%1, '%2', %3, %4, 'a', 1, 2)")
                           .arg(shop.withRows.at(i))
                           .arg(QLatin1String(platform))
                           .arg(i + 1)
                           .arg(10 * i + 1));
    }
    // The rows' trigger marked and counted their ads; later changes of the
    // sums reach the ads only when they are written again.
    db.execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_watchcount = ip_watchcount + 5, ip_viewcount = ip_viewcount + 7"));
    db.execSql(QStringLiteral("SET @kv_counts_later = ''"));
    db.execSql(QStringLiteral("UPDATE items SET do_update = 0"));
    db.execSql(QStringLiteral("SET @kv_counts_later = NULL"));
    return shop;
}

QString listOf(const QList<qlonglong> &ids)
{
    QStringList digits;
    for (qlonglong id : ids)
        digits << QString::number(id);
    return digits.join(QLatin1Char(','));
}

// Every ad's derived columns (and those the writes change), one line each.
QStringList snapshot(Dbfunc &db)
{
    QStringList lines;
    for (const DbRow &row : db.selectRows(QStringLiteral(
             "SELECT id, folder, price, do_update, do_update_ebay, hasonline, hasonlinesince, totalwatchcount, "
             "totalviewcount FROM items ORDER BY id"))) {
        QStringList values;
        for (const char *column : { "id", "folder", "price", "do_update", "do_update_ebay", "hasonline",
                                    "hasonlinesince", "totalwatchcount", "totalviewcount" })
            values << row.value(QLatin1String(column)).toString();
        lines << values.join(QLatin1Char('|'));
    }
    return lines;
}

// A write of the door, and the same write as plain statements (each row
// recounted by the trigger itself).
using DoorWrite = std::function<AdWriteResult(AdWrites &, const Shop &)>;
using PlainWrite = std::function<QStringList(Dbfunc &, const Shop &)>;

} // namespace

Q_DECLARE_METATYPE(DoorWrite)
Q_DECLARE_METATYPE(PlainWrite)

class TestDeferredCounts : public QObject
{
    Q_OBJECT

private slots:
    void bulkWritesCountAsTheTrigger_data()
    {
        QTest::addColumn<int>("moreMasters");
        QTest::addColumn<DoorWrite>("door");
        QTest::addColumn<PlainWrite>("plain");
        // "+20 %" as the bulk editor writes it: each ad its own price,
        // guarded by the price it had.
        QTest::newRow("relative price, guarded, three batches")
            << 1100
            << DoorWrite([](AdWrites &writes, const Shop &shop) {
                   QList<QVariantList> prices;
                   QVariantList before;
                   for (int price : shop.prices) {
                       prices << QVariantList{ price * 12 / 10 };
                       before << price;
                   }
                   return writes.writeEach(AdWrites::Gate::Queue, shop.all, { QStringLiteral("price") }, prices,
                                           QStringLiteral("price"), before);
               })
            << PlainWrite([](Dbfunc &, const Shop &shop) {
                   QStringList statements;
                   for (int i = 0; i < shop.all.size(); ++i)
                       statements << QStringLiteral("UPDATE items SET price = %1 WHERE id = %2 AND COALESCE(price, 0) = %3")
                                         .arg(shop.prices.at(i) * 12 / 10)
                                         .arg(shop.all.at(i))
                                         .arg(shop.prices.at(i));
                   return statements;
               });
        QTest::newRow("constant marks")
            << 0
            << DoorWrite([](AdWrites &writes, const Shop &shop) {
                   return writes.setStates(AdSelection::of(shop.all), { { QStringLiteral("do_update_ebay"), 1 } });
               })
            << PlainWrite([](Dbfunc &, const Shop &shop) {
                   return QStringList{ QStringLiteral("UPDATE items SET do_update_ebay = 1 WHERE id IN (%1)").arg(listOf(shop.all)) };
               });
        // The ended copies, the template and the queued ad into a user
        // folder: they are counted there now.
        QTest::newRow("move into a user folder")
            << 0
            << DoorWrite([](AdWrites &writes, const Shop &shop) {
                   return writes.moveToFolder(AdSelection::of(shop.ended + QList<qlonglong>{ shop.templ, shop.queued }),
                                              kUserFolder + 1);
               })
            << PlainWrite([](Dbfunc &, const Shop &shop) {
                   return QStringList{ QStringLiteral("UPDATE items SET folder = %1 WHERE id IN (%2)")
                                           .arg(kUserFolder + 1)
                                           .arg(listOf(shop.ended + QList<qlonglong>{ shop.templ, shop.queued })) };
               });
        // Masters into "Aktiv": their copies' count stays as it was.
        QTest::newRow("move into -9")
            << 0
            << DoorWrite([](AdWrites &writes, const Shop &shop) {
                   return writes.moveToFolder(AdSelection::of(shop.masters), -9);
               })
            << PlainWrite([](Dbfunc &, const Shop &shop) {
                   return QStringList{ QStringLiteral("UPDATE items SET folder = -9 WHERE id IN (%1)").arg(listOf(shop.masters)) };
               });
        // The platform rows' trigger marks their ads for an update, a
        // write of items inside the platform rows' statement.
        QTest::newRow("platform rows marking do_update")
            << 0
            << DoorWrite([](AdWrites &writes, const Shop &shop) {
                   return writes.setStates(AdSelection::of(shop.withRows), {}, { { QStringLiteral("ip_catid"), QStringLiteral("neu") } });
               })
            << PlainWrite([](Dbfunc &, const Shop &shop) {
                   return QStringList{ QStringLiteral("UPDATE ip_items_platforms SET ip_catid = 'neu' WHERE ip_parentid IN (%1)")
                                           .arg(listOf(shop.withRows)) };
               });
        QTest::newRow("ad rows and platform rows")
            << 0
            << DoorWrite([](AdWrites &writes, const Shop &shop) {
                   return writes.setStates(AdSelection::of(shop.withRows), { { QStringLiteral("do_update_ebay"), 1 } },
                                           { { QStringLiteral("ip_catid"), QStringLiteral("neu") },
                                             { QStringLiteral("ip_watchcount"), 40 } });
               })
            << PlainWrite([](Dbfunc &, const Shop &shop) {
                   return QStringList{ QStringLiteral("UPDATE ip_items_platforms SET ip_catid = 'neu', ip_watchcount = 40 "
                                                      "WHERE ip_parentid IN (%1)")
                                           .arg(listOf(shop.withRows)),
                                       QStringLiteral("UPDATE items SET do_update_ebay = 1 WHERE id IN (%1)").arg(listOf(shop.withRows)) };
               });
    }
    void bulkWritesCountAsTheTrigger()
    {
        QFETCH(int, moreMasters);
        QFETCH(DoorWrite, door);
        QFETCH(PlainWrite, plain);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));
        const Shop shop = fill(*db, moreMasters);
        const QStringList before = snapshot(*db);

        QVERIFY(db->beginTransaction());
        for (const QString &statement : plain(*db, shop))
            QVERIFY2(db->execSql(statement), qPrintable(db->lastError));
        const QStringList byTrigger = snapshot(*db);
        db->rollbackTransaction();
        QCOMPARE(snapshot(*db), before);
        QVERIFY(byTrigger != before);

        AdWrites writes(db.get());
        const AdWriteResult result = door(writes, shop);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QVERIFY(!result.changed.isEmpty());
        const QStringList byDoor = snapshot(*db);
        for (int i = 0; i < byDoor.size() && i < byTrigger.size(); ++i)
            QCOMPARE(byDoor.at(i), byTrigger.at(i));
        QCOMPARE(byDoor.size(), byTrigger.size());
        QVERIFY(db->selectValue(QStringLiteral("SELECT ") + DeferredItemCounts::variable()).isNull());
    }

    // The recount takes only the rows the write's statements reached: a
    // master being published keeps its row as it was (its stale count
    // too), with platform rows written for the others or without.
    void heldAdsAreNotRecounted_data()
    {
        QTest::addColumn<bool>("platformRows");
        QTest::newRow("ad rows") << false;
        QTest::newRow("ad rows and platform rows") << true;
    }
    void heldAdsAreNotRecounted()
    {
        QFETCH(bool, platformRows);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        const Shop shop = fill(*db, 0);
        const qlonglong held = shop.masters.at(1);
        const qlonglong free = shop.masters.at(2);
        QVERIFY(db->execSql(QStringLiteral("SET @kv_counts_later = ''")));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, pcname = 'anderer' WHERE id = %2")
                                .arg(AdHold::kPublishing)
                                .arg(held)));
        QVERIFY(db->execSql(QStringLiteral("SET @kv_counts_later = NULL")));
        const auto row = [&](qlonglong id) {
            return db->selectRows(QStringLiteral("SELECT do_update_ebay, hasonline, totalwatchcount FROM items WHERE id = %1").arg(id));
        };
        const DbRows heldBefore = row(held);
        QCOMPARE(heldBefore.first().value(QStringLiteral("hasonline")).toString(), QStringLiteral("0"));

        AdWrites writes(db.get());
        const AdValues platform = platformRows ? AdValues{ { QStringLiteral("ip_catid"), QStringLiteral("neu") } } : AdValues{};
        const AdWriteResult result = writes.setStates(AdSelection::of(shop.masters), { { QStringLiteral("do_update_ebay"), 1 } }, platform);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.held, QList<qlonglong>{ held });
        QCOMPARE(row(held), heldBefore);
        QCOMPARE(row(free).first().value(QStringLiteral("hasonline")).toString(), QStringLiteral("4"));
    }

    // Platform rows' columns that the rows' trigger does not watch reach no
    // ad's row, as in a plain statement: the ads keep their rows, their
    // stale counts included.
    void unwatchedPlatformColumnsLeaveTheAdsAlone()
    {
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        const Shop shop = fill(*db, 0);
        const QStringList before = snapshot(*db);
        AdWrites writes(db.get());
        const AdWriteResult result =
            writes.setStates(AdSelection::of(shop.withRows), {}, { { QStringLiteral("ip_watchcount"), 40 } });
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM ip_items_platforms WHERE ip_watchcount = 40")).toInt(),
                 2 * shop.withRows.size());
        QCOMPARE(snapshot(*db), before);
    }

    // After a bulk write, and after one whose batch failed part-way (the
    // platform rows written, the ads' statement refused by the server's
    // strict mode), an ordinary write of an ad gets the trigger's recount.
    void laterWritesCountInFull_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("after a bulk write") << false;
        QTest::newRow("after a batch refused part-way") << true;
    }
    void laterWritesCountInFull()
    {
        QFETCH(bool, fails);
        KV_REQUIRE_MARIADB();
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        const Shop shop = fill(*db, 0);
        const qlonglong master = shop.masters.first();
        const auto value = [&](const char *column, qlonglong id) {
            return db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(QLatin1String(column)).arg(id));
        };
        AdWrites writes(db.get());
        const AdWriteResult result =
            writes.setStates(AdSelection::of(shop.all), { { QStringLiteral("quantity"), fails ? QVariant("viele") : QVariant(2) } },
                             { { QStringLiteral("ip_catid"), QStringLiteral("neu") } });
        QCOMPARE(result.ok(), !fails);
        QVERIFY(db->selectValue(QStringLiteral("SELECT ") + DeferredItemCounts::variable()).isNull());
        QCOMPARE(value("hasonline", shop.templ), fails ? QStringLiteral("0") : QStringLiteral("4"));
        db->insertRecord({ { "title", "Rad" }, { "folder", -9 }, { "parentad", shop.templ },
                           { "starttime", "2020-01-01 09:00:00" } },
                         QStringLiteral("items"));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'Vorlage' WHERE id = %1").arg(shop.templ)));
        QCOMPARE(value("hasonline", shop.templ), QStringLiteral("5"));
        QVERIFY(db->execSql(QStringLiteral("UPDATE ip_items_platforms SET ip_watchcount = 100 WHERE ip_parentid = %1").arg(master)));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET title = 'Rad 3' WHERE id = %1").arg(master)));
        QCOMPARE(value("totalwatchcount", master), QStringLiteral("201"));
    }
};

QTEST_GUILESS_MAIN(TestDeferredCounts)
#include "tst_deferredcounts.moc"
