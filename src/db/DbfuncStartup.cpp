/*
 * Builds the program's main database connection: it picks the data directory, decides between
 * MySQL and SQLite, opens the connection and brings the schema up to date. The constructor runs it
 * all through openMain, whose order matters, since later steps read what earlier ones left in
 * dataDir, the application property datadir and isMySql. A connection that cannot be used ends
 * openMain early with the reason in lastError; a 0-byte SQLite file and a database of a newer
 * version also set startRefusal.
 */
#include "Dbfunc.h"

#include "common/AppProperties.h"

#include "DbConnectionHook.h"
#include "DbSchema.h"
#include "DbUpgrade.h"
#include "MySqlSettings.h"
#include "SessionTls.h"
#include "SqliteSession.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSysInfo>

namespace {

// Gives a directory one form, with forward slashes and one at the end, so callers can append a
// file name directly: C:\data\\shop becomes C:/data/shop/. The loop is needed because one pass
// turns four slashes into two. An empty path would become the root /, so chooseDataDirectory tests
// for that first.
QString normalisedDirectory(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

Dbfunc::Dbfunc(const QString &path, QObject *parent)
    : QObject(parent)
{
    openMain(path);
}

void Dbfunc::chooseDataDirectory(const QString &path)
{
    dataDir.clear();
    dataDir = dataPath();
    if (!path.isEmpty())
        dataDir = normalisedDirectory(path);

    const QString portable = QCoreApplication::applicationDirPath() + QLatin1String("/data");
    // A data folder beside the program wins over both the given path and dataPath(), but only when
    // the database file is already in it; an empty folder changes nothing.
    if (QFileInfo(portable).isDir() && QFileInfo::exists(portable + QLatin1Char('/') + databaseFileName())) {
        dataDir = normalisedDirectory(portable);
        isPortable = true;
        qInfo() << "Use portable Version " << dataDir;
    }
    // readMySqlSetup finds mysql.setup through this property, so it is set after the portable
    // folder had its say.
    QCoreApplication::instance()->setProperty("datadir", dataDir);

    qInfo() << "App path:" << QCoreApplication::applicationDirPath();
    qInfo() << "Init datpath: " << dataDir + databaseFileName();
    qInfo() << "OS:" << QSysInfo::prettyProductName() << QSysInfo::currentCpuArchitecture();
}

void Dbfunc::readMySqlSetup()
{
    // Decided afresh on every build of the main connection, so a second build
    // with MySQL switched off cannot leave later connections on MySQL.
    MySqlSettings::clearApplicationProperties();
    const QString file = QCoreApplication::instance()->property("datadir").toString() + QLatin1String("mysql.setup");
    if (!QFileInfo::exists(file))
        return;
    const MySqlSettings settings = MySqlSettings::read(file);
    if (!settings.active)
        return;
    isMySql = true;
    // openMain reads host, user and the rest back from AppProperties, so this has to happen before
    // the connection is built.
    settings.publish();
    if (!settings.imagePath.isEmpty())
        qInfo() << "Imagepath is now" << settings.imagePath;
}

void Dbfunc::openMain(const QString &path)
{
    chooseDataDirectory(path);
    readMySqlSetup();

    connectionName = QStringLiteral("mainconnection");
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);

    if (isMySql) {
        qInfo() << "connecting to" << AppProperties::value("mysqlhostname").toString() << "on port"
                << AppProperties::value("mysqlport").toInt() << "...";
        database = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
        database.setHostName(AppProperties::value("mysqlhostname").toString());
        database.setDatabaseName(AppProperties::value("mysqldatabase").toString());
        database.setUserName(AppProperties::value("mysqlusername").toString());
        database.setPassword(AppProperties::value("mysqlpassword").toString());
        database.setPort(AppProperties::value("mysqlport").toInt());
        database.setConnectOptions(AppProperties::value("mysqlconnectoptions").toString());
    } else {
        if (refuseEmptyDataFile())
            return;
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(dataDir + databaseFileName());
        database.setConnectOptions(sqliteConnectOptions());
    }

    if (!database.open()) {
        // A refusal the client library made for TLS or the password: German first.
        const QString driverText = database.lastError().text();
        // For SQLite the reason is the driver's text itself, so it always gets the prefix: "disk
        // I/O error" becomes "Database open error, disk I/O error". A text that openFailure puts
        // in its place is shown without the prefix.
        const QString reason = isMySql ? SessionTls::openFailure(database) : driverText;
        lastError = reason == driverText ? QLatin1String("Database open error, ") + driverText : reason;
        return;
    }
    DbConnectionHook::opened(database);
    // Runs before the session setup and the schema pass, so a connection it refuses gets neither.
    if (!SessionTls::check(database, &lastError))
        return;
    qInfo() << "connected";
    if (isMySql) {
        prepareMySqlSession(database);
        noteOwnSession();
    } else {
        SqliteSession::prepare(database);
    }

    // Schema failures are logged by the schema pass and never stop the start;
    // a refused store keeps its reason in lastError.
    if (!buildSchema())
        qWarning() << "Database structure could not be brought up to date completely";
}

bool Dbfunc::refuseEmptyDataFile()
{
    // SQLite would take an empty file for a new database and build the
    // schema into it: the next start would look like a first one.
    const QFileInfo file(dataDir + databaseFileName());
    // A missing file passes, since that is a normal first start; only a file that exists with 0
    // bytes is refused.
    if (!file.exists() || file.size() > 0)
        return false;
    startRefusal = StartRefusal::EmptyDataFile;
    lastError = tr("Die Datenbankdatei %1 ist leer (0 Byte): die gespeicherten Daten fehlen, etwa nach einem "
                   "Absturz oder auf einem vollen Datenträger.")
                    .arg(QDir::toNativeSeparators(file.filePath()));
    qWarning() << "Database file of 0 bytes, left alone:" << file.filePath();
    return true;
}

bool Dbfunc::buildSchema()
{
    // A newer program's database is left exactly as it is.
    if (const int newer = DbUpgrade::newerStoredVersion(*this)) {
        startRefusal = StartRefusal::NewerVersion;
        lastError = DbUpgrade::newerVersionText(newer);
        qWarning() << "Database version" << newer << "is newer than this program's; not opened";
        return false;
    }
    existingIndexes.clear();
    existingTriggers.clear();
    if (isMySql) {
        const DbRows indexes = selectRows(
            QStringLiteral("SELECT DISTINCT INDEX_NAME FROM INFORMATION_SCHEMA.STATISTICS WHERE INDEX_SCHEMA LIKE ?"),
            { database.databaseName() });
        for (const DbRow &row : indexes)
            existingIndexes << row.value(QStringLiteral("INDEX_NAME")).toString();
        for (const DbRow &row : selectRows(QStringLiteral("SHOW TRIGGERS")))
            existingTriggers << row.value(QStringLiteral("Trigger")).toString();
    } else {
        // The alias gives the column the name SHOW TRIGGERS uses, so both branches read the same
        // key. existingIndexes stays empty on SQLite.
        const DbRows triggers = selectRows(
            QStringLiteral("select name AS Trigger from sqlite_master where type = 'trigger'"));
        for (const DbRow &row : triggers)
            existingTriggers << row.value(QStringLiteral("Trigger")).toString();
    }
    // Drops what the catalogue reads above may have left, so a text found in lastError after a
    // failed create() is not theirs.
    lastError.clear();
    if (!DbSchema::create(*this))
        return false;
    const bool upgraded = DbUpgrade::run(*this);
    // Cleared even when run() returned false; openMain then learns of the failure from the return
    // value alone.
    lastError.clear();
    return upgraded;
}
