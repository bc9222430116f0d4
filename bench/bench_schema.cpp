#include "BenchRegistry.h"
#include "DataGenerator.h"
#include "DbTestEngine.h"
#include "SellerShape.h"

#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "db/DbSchema.h"
#include "db/Dbfunc.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr int kAds = 50000;
constexpr int kConversations = 5000;
constexpr int kFolders = 2000;

void ensureAccountKey()
{
    const QString name = CredentialCipher::secretName(CredentialCipher::Kind::Accounts);
    if (ServiceEndpoints::instance().secret(name).isEmpty())
        ServiceEndpoints::instance().setSecret(name, QStringLiteral("0x1122334455667788"));
}

QString dataDir(const QTemporaryDir &dir)
{
    return dir.path() + QLatin1Char('/');
}

// The start-up log lines would drown the figures.
struct QuietLog
{
    QuietLog() { QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false")); }
    ~QuietLog() { QLoggingCategory::setFilterRules(QString()); }
};

// A data directory with 50 000 ads, made once for the benchmarks below.
const QTemporaryDir &filledDir()
{
    static QTemporaryDir dir;
    static bool filled = false;
    if (!filled) {
        filled = true;
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!DataGenerator::fillDataDir(dataDir(dir), { kAds, kConversations, kFolders }, &error))
            qWarning() << "Data generation failed:" << error;
        const double s = timer.elapsed() / 1000.0;
        BenchRegistry::report(QStringLiteral("data generator: 50000 ads, 5000 conversations, 2000 folders"),
                              s * 1000, QStringLiteral("ms"));
        BenchRegistry::report(QStringLiteral("data generator rate"), (kAds + kConversations + kFolders) / s,
                              QStringLiteral("rows/s"));
    }
    return dir;
}

} // namespace

// Seconds the start-up connection takes to open the data directory and
// bring its schema up to date.
static double secondsToOpen(const QTemporaryDir &dir)
{
    QElapsedTimer timer;
    timer.start();
    {
        Dbfunc db(dataDir(dir), nullptr);
        if (!db.lastError.isEmpty())
            qWarning() << db.lastError;
    }
    const double s = timer.nsecsElapsed() / 1e9;
    Dbfunc::removeAllConnections();
    return s;
}

KV_BENCH("schema_create_sqlite")
{
    QuietLog quiet;
    ensureAccountKey();
    const int objects = DbSchema::tableNames().size() + DbSchema::indexNames(false).size()
        + DbSchema::triggerNames(false).size();
    QTemporaryDir dir;
    const double s = secondsToOpen(dir);
    BenchRegistry::report(QStringLiteral("fresh SQLite database (34 tables, indexes, triggers, upgrade)"), s * 1000,
                          QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("fresh SQLite database rate"), objects / s, QStringLiteral("objects/s"));
}

KV_BENCH("schema_open_50k")
{
    QuietLog quiet;
    ensureAccountKey();
    const double s = secondsToOpen(filledDir());
    BenchRegistry::report(QStringLiteral("open database of 50000 ads (schema pass, fixes, upgrade)"), s * 1000,
                          QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("open database of 50000 ads rate"), kAds / s, QStringLiteral("ads/s"));
}

KV_BENCH("schema_template_update")
{
    QuietLog quiet;
    ensureAccountKey();
    const QTemporaryDir &dir = filledDir();
    Dbfunc db(dataDir(dir), nullptr);
    const int templates = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder > 0")).toInt();
    QElapsedTimer timer;
    timer.start();
    // Every template recounts its published copies through the triggers.
    if (!db.execSql(QStringLiteral("UPDATE items SET is_edit = 1 - is_edit WHERE folder > 0")))
        qWarning() << db.lastError;
    const double s = timer.nsecsElapsed() / 1e9;
    BenchRegistry::report(QStringLiteral("update %1 template ads among %2").arg(templates).arg(kAds), s * 1000,
                          QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("template update rate"), templates / s, QStringLiteral("rows/s"));
    const int counted = db.selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder > 0 AND hasonline > 0")).toInt();
    BenchRegistry::report(QStringLiteral("templates with published copies"), counted, QStringLiteral("rows"));
}

// Bulk changes of the templates at the seller's shape (KV_BENCH_SCHEMA_FULL=1
// or KV_BENCH_FULL=1: 5 000 templates in user folders, 45 000 copies; a
// tenth of that otherwise, as in CI and the bound test): each statement
// with the triggers, as the program runs it, beside the engine's own cost
// of the same statement on the same data without them. A figure past
// several times the engine's fails the run.
namespace {

SellerShape::Counts sellerCounts()
{
    SellerShape::Counts counts;
    if (qEnvironmentVariableIntValue("KV_BENCH_SCHEMA_FULL") != 1 && qEnvironmentVariableIntValue("KV_BENCH_FULL") != 1) {
        counts.masters /= 10;
        counts.copies /= 10;
    }
    return counts;
}

// The triggers' work per template: two look-ups by parentad and a write of
// its own row, a few times the write alone on SQLite; MariaDB runs each
// statement of a trigger body at some tens of microseconds of its own, so
// there the two look-ups cost ten times the write or more. A read of the
// copies by folder would be hundreds of times on either engine.
constexpr double kTimesRawSqlite = 8;
constexpr double kTimesRawMySql = 20;
constexpr double kSlackMs = 30;
// Each figure is the best of a few runs: the machine's other work adds to
// single runs, not to the engine's cost.
constexpr int kRuns = 3;

bool run(QSqlQuery &query, const QString &statement)
{
    if (query.exec(statement))
        return true;
    BenchRegistry::failed(statement + QStringLiteral(" (") + query.lastError().text() + QLatin1Char(')'));
    return false;
}

double msOf(QSqlQuery &query, const QString &statement)
{
    QElapsedTimer timer;
    timer.start();
    if (!run(query, statement))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

// The statement on the same rows without the triggers: on SQLite inside a
// transaction that drops them and is rolled back; on MySQL (where DROP
// TRIGGER commits) on a copy of the table that has its indexes only.
double rawMs(Dbfunc &db, const QString &statement)
{
    QSqlQuery query(db.database);
    if (db.isMySql)
        return msOf(query, QString(statement).replace(QStringLiteral("UPDATE items "), QStringLiteral("UPDATE items_raw ")));
    if (!run(query, QStringLiteral("BEGIN")))
        return -1;
    double ms = -1;
    if (run(query, QStringLiteral("DROP TRIGGER items_af_update_1")) && run(query, QStringLiteral("DROP TRIGGER items_af_update_2")))
        ms = msOf(query, statement);
    run(query, QStringLiteral("ROLLBACK"));
    return ms;
}

void bulkChanges(const QString &engine)
{
    const bool mysql = engine == QLatin1String("mysql");
    const QString label = mysql ? QStringLiteral("MariaDB") : QStringLiteral("SQLite");
    const SellerShape::Counts counts = sellerCounts();
    DbTestEngine env(engine);
    if (!env.isValid()) {
        BenchRegistry::failed(QStringLiteral("bulk changes on %1: no database").arg(label));
        return;
    }
    auto db = env.openMain();
    QString error;
    if (!db->lastError.isEmpty() || !SellerShape::fill(*db, counts, &error)) {
        BenchRegistry::failed(QStringLiteral("bulk changes on %1: %2").arg(label, db->lastError + error));
        return;
    }
    QSqlQuery query(db->database);
    if (mysql && !(run(query, QStringLiteral("CREATE TABLE items_raw LIKE items"))
                   && run(query, QStringLiteral("INSERT INTO items_raw SELECT * FROM items"))))
        return;
    // Every run changes every row it names (MySQL skips the write of an
    // unchanged row, not the trigger): the replacement goes back and forth.
    const std::pair<const char *, const char *> changes[] = {
        { "+20 %", "UPDATE items SET price = price * 1.2 WHERE folder > 0" },
        { "search and replace", "UPDATE items SET title = REPLACE(title, '%1', '%2') WHERE folder > 0" },
        { "move to other folders", "UPDATE items SET folder = folder + 100 WHERE folder > 0" },
    };
    const auto statementOf = [](const char *text, int run) {
        const QString statement = QLatin1String(text);
        if (!statement.contains(QLatin1String("%1")))
            return statement;
        return run % 2 ? statement.arg(QStringLiteral("Velo"), QStringLiteral("Fahrrad"))
                       : statement.arg(QStringLiteral("Fahrrad"), QStringLiteral("Velo"));
    };
    const QString shape = QStringLiteral("%1 templates, %2 copies, %3").arg(counts.masters).arg(counts.copies).arg(label);
    for (const auto &change : changes) {
        double raw = -1;
        double withTriggers = -1;
        for (int n = 0; n < kRuns; ++n) {
            const QString statement = statementOf(change.second, n);
            const double once = rawMs(*db, statement);
            const double triggered = msOf(query, statement);
            if (once < 0 || triggered < 0)
                break;
            raw = n == 0 ? once : qMin(raw, once);
            withTriggers = n == 0 ? triggered : qMin(withTriggers, triggered);
        }
        if (raw < 0 || withTriggers < 0)
            continue;
        BenchRegistry::report(QStringLiteral("bulk %1 of %2, engine without triggers").arg(QLatin1String(change.first), shape),
                              raw, QStringLiteral("ms"));
        BenchRegistry::bounded(QStringLiteral("bulk %1 of %2, with triggers").arg(QLatin1String(change.first), shape),
                               withTriggers, (mysql ? kTimesRawMySql : kTimesRawSqlite) * raw + kSlackMs,
                               QStringLiteral("ms"));
    }
    const int counted = db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE folder > 0 AND hasonline > 0")).toInt();
    BenchRegistry::report(QStringLiteral("templates with published copies (%1)").arg(label), counted, QStringLiteral("rows"));
}

} // namespace

KV_BENCH("schema_bulk")
{
    QuietLog quiet;
    bulkChanges(QStringLiteral("sqlite"));
    Dbfunc::removeAllConnections();
    if (MariaDbFixture::fromEnvironment().available() || MariaDbFixture::requiredByCi())
        bulkChanges(QStringLiteral("mysql"));
    else
        BenchRegistry::report(QStringLiteral("bulk changes on MariaDB skipped: no server (KV_MYSQL_*)"), 0, QString());
    Dbfunc::removeAllConnections();
}
