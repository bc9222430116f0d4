/*
 * Three benchmarks register through KV_BENCH and hand their figures to BenchRegistry::report. They
 * build a DbTestEngine, fill it with fillLists or DataGenerator, point the application at its
 * directory with prepareApp, and then drive a real Setup dialog through widgets looked up by
 * object name. The clicks run synchronously, so a MessageBoxRecorder is set up beforehand where a
 * question may come. Preparation stays outside the timed stretch. The upload benchmark then
 * compares the two databases table by table, using columnsOf and tableSum.
 */
#include "BenchRegistry.h"
#include "DataGenerator.h"
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/MySqlTransfer.h"
#include "settings/Setup.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

// The settings dialog: opening it on a full database while the relay does
// not answer, deleting an account with its ads, and the MySQL upload through
// its tab. The default runs a fifth of the data (seconds);
// KV_BENCH_SETTINGS_FULL=1 runs 200 accounts, 500 templates, 500 text
// shortcuts and 50 interfaces, 50 000 ads per account deletion, and the
// upload of 50 000 ads with 5 000 conversations.
namespace {

bool full()
{
    // An unset or non-numeric variable reads as 0, so anything but 1 selects the small run.
    return qEnvironmentVariableIntValue("KV_BENCH_SETTINGS_FULL") == 1;
}

int scaled(int count)
{
    // Integer division, so 500 becomes 100 and 50 becomes 10. The lower bound keeps a count below
    // 5 from turning into 0.
    return full() ? count : qMax(1, count / 5);
}

// Both properties sit on the application object and outlive the benchmark that set them, so this
// is called again for each new data directory, before Setup is built.
void prepareApp(const QString &dataDir)
{
    qApp->setProperty("currentDataPath", dataDir);
    qApp->setProperty("Country", QStringLiteral("Germany"));
}

bool fillLists(Dbfunc &db, int accounts, int templates, int shortcuts, int interfaces)
{
    // One transaction spans the four loops, which avoids a commit per row. Each loop tests ok
    // first, so the first failed insert also skips all later loops.
    if (!db.database.transaction())
        return false;
    bool ok = true;
    const char *platforms[] = { "eBay Kleinanzeigen", "markt.de", "Quoka", "shpock", "willhaben.at" };
    // Accounts 0, 7, 14 and so on are inactive, so the list mixes both states. The five platforms
    // repeat in turn.
    for (int i = 0; ok && i < accounts; ++i)
        ok = db.insertRecord({ { QStringLiteral("accountname"), QStringLiteral("Konto %1").arg(i) },
                               { QStringLiteral("username"), QStringLiteral("user%1@example.org").arg(i) },
                               { QStringLiteral("platform"), QLatin1String(platforms[i % 5]) },
                               { QStringLiteral("active"), i % 7 == 0 ? 0 : 1 } },
                             QStringLiteral("accounts"))
             > 0;
    // Every third template gets account 0, the others a number from 1 to accounts. With 40
    // accounts, template 40 gets 1 + 40 % 40 = 1 and template 41 gets 2. This relies on the
    // account ids of a fresh table counting up from 1. The qMax prevents a modulo by zero when
    // there are no accounts.
    for (int i = 0; ok && i < templates; ++i)
        ok = db.insertRecord({ { QStringLiteral("messagename"), QStringLiteral("Vorlage %1").arg(i, 4, 10, QLatin1Char('0')) },
                               { QStringLiteral("messagetext"), QStringLiteral("Hallo $buyername$,\nvielen Dank für Deine "
                                                                               "Nachricht zu $TITLE$. Gruß %1").arg(i) },
                               { QStringLiteral("account"), i % 3 == 0 ? 0 : 1 + i % qMax(1, accounts) } },
                             QStringLiteral("messagetemplates"))
             > 0;
    for (int i = 0; ok && i < shortcuts; ++i)
        ok = db.insertRecord({ { QStringLiteral("shortcut"), QStringLiteral("#k%1").arg(i) },
                               { QStringLiteral("mtext"), QStringLiteral("Textbaustein Nummer %1 mit etwas Text").arg(i) } },
                             QStringLiteral("textshortcuts"))
             > 0;
    for (int i = 0; ok && i < interfaces; ++i)
        ok = db.insertRecord({ { QStringLiteral("extapis_name"), QStringLiteral("Shop %1").arg(i) },
                               { QStringLiteral("extapis_type"), QStringLiteral("woocommerce") },
                               { QStringLiteral("extapis_field1"), QStringLiteral("https://shop%1.example.org").arg(i) },
                               { QStringLiteral("extapis_active"), 1 },
                               { QStringLiteral("extapis_uid"), QStringLiteral("u%1").arg(i) } },
                             QStringLiteral("extapis"))
             > 0;
    // commit() stands first so that the transaction is closed even after a failed insert. Rows
    // written before the failure then stay, and the caller learns of it through false.
    return db.database.commit() && ok;
}

// One row as text, the same on both engines: numbers by value, NULL apart
// from an empty text.
QByteArray rowText(const QSqlQuery &query, const QStringList &columns)
{
    QByteArray text;
    const QSqlRecord record = query.record();
    // Fields are taken by name in the caller's order, so a different column order in the two
    // databases does not change the text.
    for (const QString &column : columns) {
        const QVariant value = query.value(record.indexOf(column));
        if (value.isNull()) {
            text += "\x01N";
        } else {
            // One engine may deliver 1.50 and the other 1.5; both become "1.5" here. Text that
            // parses as a number is treated the same way, so "007" equals "7". Fifteen significant
            // digits are kept, and differences beyond them do not count.
            bool number = false;
            const double n = value.toString().toDouble(&number);
            text += number ? QByteArray::number(n, 'g', 15) : value.toString().toUtf8();
        }
        // The separator keeps field borders visible: without it "ab", "c" and "a", "bc" would give
        // the same row text.
        text += '\x02';
    }
    return text;
}

// Rows and an order-free checksum (sum of row digests) of one table.
struct TableSum
{
    int rows = 0;
    // A 128-bit number, most significant byte first, as long as an MD5 digest.
    QByteArray sum = QByteArray(16, '\0');
};

// A query that fails gives the same result as an empty table: no rows and a zero sum.
TableSum tableSum(QSqlDatabase db, const QString &table, const QStringList &columns)
{
    TableSum result;
    QSqlQuery query(db);
    // Rows are read once from front to back, so the driver need not keep them for going back,
    // which matters on large tables.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM `%1`").arg(table)))
        return result;
    while (query.next()) {
        ++result.rows;
        const QByteArray digest = QCryptographicHash::hash(rowText(query, columns), QCryptographicHash::Md5);
        // Adds the digest to the sum byte by byte from the low end: 0xff + 0x02 stores 0x01 and
        // carries 1. The carry out of byte 0 is dropped, so the sum wraps at 128 bits. Addition
        // gives the same result in any row order, and unlike with XOR, two identical rows do not
        // cancel out.
        quint32 carry = 0;
        for (int i = 15; i >= 0; --i) {
            carry += quint8(result.sum.at(i)) + quint8(digest.at(i));
            result.sum[i] = char(carry & 0xff);
            carry >>= 8;
        }
    }
    return result;
}

QStringList columnsOf(QSqlDatabase db, const QString &table)
{
    // A table unknown to the connection has an empty record, which gives an empty list.
    QStringList names;
    const QSqlRecord record = db.record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

} // namespace

KV_BENCH("settings_open")
{
    DbTestEngine env(QStringLiteral("sqlite"));
    auto db = env.openMain();
    prepareApp(env.dataDir());
    const int accounts = scaled(200);
    if (!fillLists(*db, accounts, scaled(500), scaled(500), scaled(50))) {
        BenchRegistry::report(QStringLiteral("settings_open: could not fill the lists (error: %1)").arg(db->lastError), 1, "");
        return;
    }
    // A relay that takes the connection and never answers.
    QTcpServer silent;
    // Without a port argument the system picks a free one, so serverPort() is usable only after
    // this call.
    silent.listen(QHostAddress::LocalHost);
    ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"),
                                        QStringLiteral("http://127.0.0.1:%1/v2/").arg(silent.serverPort()));
    QElapsedTimer timer;
    timer.start();
    // The time covers construction, showing and one round of event processing. The dialog is on
    // the heap so that it can be destroyed outside the measurement and before the endpoints are
    // reloaded.
    auto *setup = new Setup;
    setup->show();
    QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    // Read from the widget, so the report names the accounts the dialog really listed. The other
    // three figures are the requested counts.
    const int listed = setup->findChild<QTreeWidget *>(QStringLiteral("treeWidget"))->topLevelItemCount();
    BenchRegistry::report(QStringLiteral("settings dialog shown, %1 accounts, %2 templates, %3 shortcuts, %4 interfaces, "
                                         "relay silent")
                              .arg(listed).arg(scaled(500)).arg(scaled(500)).arg(scaled(50)),
                          ms, "ms");
    delete setup;
    // The silent server stops listening at the end of this scope, so its address must not stay in
    // the shared instance.
    ServiceEndpoints::instance().reload();
}

KV_BENCH("settings_account_delete")
{
    for (const QString engine : { QStringLiteral("sqlite"), QStringLiteral("mysql") }) {
        const bool mysql = engine == QLatin1String("mysql");
        if (mysql && !MariaDbFixture::fromEnvironment().available()) {
            // A missing server is reported with value 0, as a skip, while real failures report 1.
            BenchRegistry::report("account deletion on MariaDB skipped: no MariaDB server (KV_MYSQL_*)", 0, "");
            continue;
        }
        DbTestEngine env(engine);
        if (!env.isValid()) {
            BenchRegistry::report("account deletion: could not create the database (error)", 1, "");
            continue;
        }
        DataGenerator::Counts counts;
        counts.ads = scaled(50000);
        counts.folders = 20;
        QString error;
        if (!DataGenerator::fillDataDir(env.dataDir(), counts, &error)) {
            BenchRegistry::report(QStringLiteral("account deletion: could not fill the database (error: %1)").arg(error), 1, "");
            continue;
        }
        // Filling is finished, so its connections are dropped before the main database is opened
        // on the data.
        Dbfunc::removeAllConnections();
        auto db = env.openMain();
        prepareApp(env.dataDir());
        if (mysql) {
            // The same data on the server, copied by the transfer.
            const MySqlTransfer::Result copied = MySqlTransfer(*db).run(MySqlTransfer::Direction::Upload);
            if (copied.outcome != MySqlTransfer::Result::Completed) {
                BenchRegistry::report(QStringLiteral("account deletion: upload failed (error: %1)").arg(copied.message), 1, "");
                continue;
            }
        }
        const int account = db->selectValue(QStringLiteral("SELECT MIN(id) FROM accounts")).toInt();
        // Counted before the deletion, since the rows are gone when the report is written.
        const int ads = db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE account = %1").arg(account)).toInt();

        MessageBoxRecorder boxes;
        // Any question raised during the click is answered with yes, otherwise the run would wait
        // for a user.
        boxes.defaultAnswer = true;
        Setup setup;
        auto *list = setup.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        // Column 4 holds the account id as text. The selection is set or cleared on each item, so
        // exactly the chosen account is selected whatever the dialog had preselected.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            list->topLevelItem(i)->setSelected(list->topLevelItem(i)->text(4).toInt() == account);
        QElapsedTimer timer;
        timer.start();
        setup.findChild<QPushButton *>(QStringLiteral("deleteButton"))->click();
        const double ms = timer.nsecsElapsed() / 1e6;
        // The deletion is confirmed in the database rather than in the list, after the time has
        // been taken.
        const bool gone = db->selectValue(QStringLiteral("SELECT COUNT(*) FROM accounts WHERE id = %1").arg(account)).toInt() == 0;
        BenchRegistry::report(QStringLiteral("account with %1 ads deleted on %2%3").arg(ads).arg(mysql ? "MariaDB" : "SQLite")
                                  .arg(gone ? QString() : QStringLiteral(" (error: not deleted)")),
                              ms, "ms");
        Dbfunc::removeAllConnections();
    }
}

KV_BENCH("settings_mysql_upload")
{
    if (!MariaDbFixture::fromEnvironment().available()) {
        BenchRegistry::report("settings upload skipped: no MariaDB server (KV_MYSQL_*)", 0, "");
        return;
    }
    DbTestEngine env(QStringLiteral("mysql"));
    if (!env.isValid()) {
        BenchRegistry::report("settings upload: could not create the MySQL database (error)", 1, "");
        return;
    }
    DataGenerator::Counts counts;
    counts.ads = scaled(50000);
    counts.conversations = scaled(5000);
    counts.folders = 50;
    QString error;
    if (!DataGenerator::fillDataDir(env.dataDir(), counts, &error)) {
        BenchRegistry::report(QStringLiteral("settings upload: could not fill the local database (error: %1)").arg(error), 1, "");
        return;
    }
    Dbfunc::removeAllConnections();
    auto mysql = env.openMain();
    prepareApp(env.dataDir());
    // An open database is not enough: unless it is the MySQL one, the upload would have no server
    // to measure or compare.
    if (!mysql->lastError.isEmpty() || !mysql->isMySql) {
        BenchRegistry::report("settings upload: MySQL start-up failed (error)", 1, "");
        return;
    }

    MessageBoxRecorder boxes;
    boxes.answerNext(true);
    Setup setup;
    setup.show();
    // The first painting is done here so that it does not count towards the upload.
    QCoreApplication::processEvents();
    // The longest stretch without event processing while the upload runs.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    // A tick is due every 20 ms, so an undisturbed event loop shows gaps of about 20. Ticks at 20,
    // 40 and 190 ms would give a longest gap of 150.
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });
    QElapsedTimer timer;
    timer.start();
    // Started before the ticker, because the first tick already calls restart() on it.
    sinceTick.start();
    ticker.start();
    // The click returns when the connected handler is done. The ticker can fire in between only
    // while that handler lets events through.
    setup.findChild<QPushButton *>(QStringLiteral("MySQLUploadLocalData"))->click();
    ticker.stop();
    const double ms = timer.nsecsElapsed() / 1e6;
    const QString outcome = boxes.count() > 0 ? boxes.last().text : QString();

    // Nothing lost: rows and checksum of every table on both sides.
    QSqlDatabase local = QSqlDatabase::database(QStringLiteral("convertConnection"));
    qint64 rows = 0;
    QStringList differing;
    for (const QString &table : local.tables()) {
        // SQLite's internal tables have no counterpart on the server. items_stats is left out too,
        // so a difference there is not reported.
        if (table.startsWith(QLatin1String("sqlite_")) || table == QLatin1String("items_stats"))
            continue;
        QStringList shared = columnsOf(local, table);
        const QStringList server = columnsOf(mysql->database, table);
        // Only columns present on both sides are compared, in the local order. If the server lacks
        // a table, this list is empty, but a local table with rows still shows up through its row
        // count.
        shared.erase(std::remove_if(shared.begin(), shared.end(), [&](const QString &c) { return !server.contains(c); }),
                     shared.end());
        const TableSum a = tableSum(local, table, shared);
        const TableSum b = tableSum(mysql->database, table, shared);
        rows += a.rows;
        // The entry gives server rows before local rows, as in "items (9990/10000 rows)". Equal
        // counts with unequal sums mean that contents changed.
        if (a.rows != b.rows || a.sum != b.sum)
            differing << QStringLiteral("%1 (%2/%3 rows)").arg(table).arg(b.rows).arg(a.rows);
    }
    BenchRegistry::report(QStringLiteral("settings upload to MariaDB, %1 rows (%2)").arg(rows).arg(outcome), ms, "ms");
    // 10000 rows in 4000 ms give 2500 rows/s. The lower bound avoids a division by zero.
    BenchRegistry::report("settings upload rows per second", rows * 1000.0 / qMax(ms, 0.001), "rows/s");
    BenchRegistry::report("settings upload longest pause of the repainting", double(longestGap), "ms");
    BenchRegistry::report(QStringLiteral("settings upload tables differing%1")
                              .arg(differing.isEmpty() ? QString() : QStringLiteral(" (error: %1)").arg(differing.join(", "))),
                          differing.size(), "");
    // The comparison reads through both connections, so they are dropped only after it.
    Dbfunc::removeAllConnections();
}
