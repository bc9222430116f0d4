/*
 * Fills a fresh database with 50 000 ads through raw SQL, computes their title keys, and then
 * checks how the duplicate look-up is executed, once for each engine and platform. The statement
 * that TwinGuard builds is first run for its result, then run again behind EXPLAIN with the same
 * bound values, so the plan judged is that of the real query. The title keys must be filled before
 * the look-up, because the bulk insert leaves them out. The time per look-up is only logged; what
 * decides pass or fail is the plan, which SQLite and MySQL report in different forms.
 */
#include "DbTestEngine.h"

#include "db/Dbfunc.h"
#include "db/TitleKey.h"
#include "workers/publishing/TwinGuard.h"

#include <QElapsedTimer>
#include <QtTest>

// The duplicate guard runs before every first publication: at the
// program's size (50 000 ads of one account, each with a platform row) its
// look-up reads the ads of the asked title key and price through their index,
// never the account's whole list nor every platform row, on both engines.
class TestTwinGuard : public QObject
{
    Q_OBJECT

    static constexpr int kAds = 50000;

    // 50 000 ads of one account, five of each title (several prices), each
    // online on eBay Kleinanzeigen and markt.de and with a Shpock row.
    static bool fill(Dbfunc &db)
    {
        // Builds the SQL that joins a fixed prefix to a number, such as 'Artikel ' and 42. MySQL
        // by default reads || as a logical OR, hence CONCAT there. Both values go into one arg()
        // call, so inserted text is not searched for place markers again.
        const auto text = [&](const char *prefix, const char *number) {
            return db.isMySql ? QStringLiteral("CONCAT('%1', %2)").arg(QLatin1String(prefix), QLatin1String(number))
                              : QStringLiteral("('%1' || %2)").arg(QLatin1String(prefix), QLatin1String(number));
        };
        // The number series below needs one recursion step per ad, so a lower limit on the server
        // would stop it early. SESSION keeps the change to this connection.
        if (db.isMySql && !db.execSql(QStringLiteral("SET SESSION max_recursive_iterations = %1").arg(kAds)))
            return false;
        // The ads' ids are 1 to 50 000 in the fresh table.
        const QString numbers =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kAds);
        // The series is local to one statement, so both inserts carry it. Titles repeat every 10
        // 000 ads and prices every 3: title 42 belongs to ads 42, 10042, 20042, 30042 and 40042
        // with the prices 0, 1, 2, 0 and 1. The platform rows use the same i as ip_parentid, which
        // fits only while the ads' ids start at 1. A failed first insert skips the second.
        return db.execSql(QStringLiteral("INSERT INTO items (title, price, account, account_marktde, folder, itemid, "
                                         "state, marktdeid, marktdestate, ebay_active, marktde_active) ")
                          + numbers
                          + QStringLiteral("SELECT %1, i % 3, 1, 1, -9, %2, 'ACTIVE', %3, 'ACTIVE', 1, 1 FROM n")
                                .arg(text("Artikel ", "(i % 10000)"), text("E", "i"), text("M", "i")))
            && db.execSql(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, ip_account, "
                                         "ip_itemid, ip_state, ip_active) ")
                          + numbers + QStringLiteral("SELECT i, 'shpock', 1, %1, 'ACTIVE_3', 1 FROM n").arg(text("S", "i")));
    }

private slots:
    void readsOnlyTheTwinsRows_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("platform");
        for (const char *engine : { "sqlite", "mysql" })
            for (const char *platform : { "eBay Kleinanzeigen", "markt.de", "shpock" })
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(engine), QLatin1String(platform))))
                    << QString::fromLatin1(engine) << QString::fromLatin1(platform);
    }
    void readsOnlyTheTwinsRows()
    {
        QFETCH(QString, platform);
        KV_DB_ENGINE(env);
        std::unique_ptr<Dbfunc> db = env.openMain();
        QVERIFY2(fill(*db), qPrintable(db->lastError));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), kAds);
        // Rows stored by their writers get their title keys at the first look.
        QElapsedTimer keying;
        // Timed apart from the look-ups, so that the one-off cost of keying does not blur their
        // figure.
        keying.start();
        QVERIFY2(TitleKey::fillMissing(db.get()), qPrintable(db->lastError));
        qInfo() << "title keys of" << kAds << "ads:" << keying.elapsed() << "ms";
        // A row without a key could not be found through the title key index.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE titlekey IS NULL")), 0);

        // Case, the double space and the trailing space differ from the stored "Artikel 42", so a
        // hit depends on both spellings giving the same key.
        const TwinGuard::Query q = TwinGuard::query(platform, 1, 1, TitleKey::stored(QStringLiteral("ARTIKEL  42 ")), 0);
        // The guard finds the online twins of that title and price.
        QVERIFY(db->selectRows(q.statement, q.values).size() >= 1);
        const DbRows plan = db->selectRows(
            (db->isMySql ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + q.statement, q.values);
        // Without this check an empty plan would pass the MySQL branch, whose loop would then have
        // nothing to test.
        QVERIFY2(!plan.isEmpty(), qPrintable(db->lastError));
        QStringList lines;
        for (const DbRow &row : plan) {
            if (db->isMySql)
                lines << QStringLiteral("%1 type=%2 key=%3 rows=%4")
                             .arg(row.value(QStringLiteral("table")).toString(), row.value(QStringLiteral("type")).toString(),
                                  row.value(QStringLiteral("key")).toString(), row.value(QStringLiteral("rows")).toString());
            else
                lines << row.value(QStringLiteral("detail")).toString();
        }
        const QString told = lines.join(QLatin1Char('\n'));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 100; ++i)
            db->selectRows(q.statement, q.values);
        // The nanoseconds of 100 runs, divided by 100 000, are whole microseconds per run; 1000.0
        // turns them into milliseconds. 35 000 000 ns give 350 and then 0.35 ms.
        qInfo().noquote() << "duplicate guard at" << kAds << "ads:" << timer.nsecsElapsed() / 100000 / 1000.0
                          << "ms per look-up; plan:" << told;
        if (db->isMySql) {
            for (const DbRow &row : plan) {
                const QString table = row.value(QStringLiteral("table")).toString();
                QVERIFY2(row.value(QStringLiteral("type")).toString() != QLatin1String("ALL"), qPrintable(told));
                // The row figure is the optimizer's estimate. It also catches a walk through a
                // whole index, which MySQL reports as type "index" and not as "ALL".
                QVERIFY2(row.value(QStringLiteral("rows")).toInt() <= 20, qPrintable(told));
                if (table == QLatin1String("items"))
                    QVERIFY2(row.value(QStringLiteral("key")).toString() == QLatin1String("items_titlekeyidx"),
                             qPrintable(told));
            }
        } else {
            // SQLite names in brackets the columns it searches by. Both have to appear: with
            // titlekey alone, the price would be compared row by row.
            QVERIFY2(told.contains(QLatin1String("SEARCH items USING INDEX items_titlekeyidx (titlekey=? AND price=?)")),
                     qPrintable(told));
            QVERIFY2(!told.contains(QLatin1String("SCAN")), qPrintable(told));
            // In the filled data only Shpock has its state in ip_items_platforms; the other two
            // platforms have theirs in columns of items.
            if (platform == QLatin1String("shpock"))
                QVERIFY2(told.contains(QLatin1String("SEARCH ip_items_platforms USING INDEX ip_items_platforms_idx "
                                                     "(ip_parentid=? AND ip_platformtype=?)")),
                         qPrintable(told));
        }
    }
};

QTEST_MAIN(TestTwinGuard)
#include "tst_twinguard.moc"
