#include "BenchRegistry.h"
#include "DataGenerator.h"

#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "db/DbSchema.h"
#include "db/Dbfunc.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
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
