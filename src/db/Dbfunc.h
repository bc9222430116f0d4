#pragma once

#include "ServerSession.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

#include "DbRow.h"

struct NewsItem;

// The one door to the database. Every thread owns its own Dbfunc; each holds
// one named Qt SQL connection, either to the SQLite file in the data
// directory or to the shared MySQL server. A Dbfunc is used only on the
// thread that created it.
//
// Errors are results, never exceptions: the helpers return false, 0, an empty
// list or a null text, log the failure and keep the driver's text in
// lastError. None of the query helpers shows a message box.
//
// Every value enters statements bound (insertRecord(), updateRecord(), the
// execSql()/selectRows()/selectValue() forms with values), a list of the
// program's own ids also as FolderSql::idList(); only names of tables and
// columns from the code's own tables are written into the text.
class Dbfunc : public QObject
{
    Q_OBJECT

public:
    // Main constructor used once at start-up on the GUI thread: decides the
    // data directory (path may be empty for the default), reads
    // "mysql.setup", opens "mainconnection" and brings the schema up to date.
    // lastError is empty on success.
    Dbfunc(const QString &path, QObject *parent);
    // Per-thread constructor: connection "<baseName>_<thread id>" from the
    // application properties the main constructor published.
    explicit Dbfunc(const QString &baseName);
    ~Dbfunc() override;

    // --- Connections and the query layer -----------------------------------
    static void removeAllConnections();
    // Code that reads on a thread of its own registers how to stop it:
    // removeAllConnections() calls stop (on the GUI thread) first, and stop
    // must return only once the thread no longer uses its connection.
    static int addConnectionUser(std::function<void()> stop);
    static void removeConnectionUser(int handle);
    // Shows the notice list (if any) as an information message.
    void showErrors() const;

    bool execSql(const QString &statement);
    // The same with positional values bound to its "?" marks: the way typed
    // or outside text enters a statement (never through QString::arg).
    bool execSql(const QString &statement, const QVariantList &values);
    int execInsert(const QString &statement);
    int execInsert(const QString &statement, const QVariantList &values);
    int insertRecord(const QVariantMap &record, const QString &table);
    // Inserts many records of the same columns through one prepared
    // statement; a record that fails there (or has other columns) goes
    // through insertRecord(). The new ids in order, 0 where none was made.
    QList<int> insertRecords(const QList<QVariantMap> &records, const QString &table);
    // conditionValues are bound to the "?" marks of condition.
    bool updateRecord(const QVariantMap &record, const QString &table, const QString &condition,
                      const QVariantList &conditionValues = {});
    DbRows selectRows(const QString &statement);
    DbRows selectRows(const QString &statement, const QVariantList &values);
    // The rows the statement reads; -1 when they could not be read
    // (lastError says why), which no caller may take for "none".
    int countRows(const QString &statement);
    int countRows(const QString &statement, const QVariantList &values);
    QString selectValue(const QString &statement);
    QString selectValue(const QString &statement, const QVariantList &values);

    // Turns SQLite's datetime(x) into MySQL's STR_TO_DATE(x, ...). With
    // fullFormFor, an inner text listed there gets the date-and-time format;
    // everything else the date format. allFull gives every occurrence the
    // date-and-time format.
    static QString rewriteDatetime(const QString &statement, const QStringList &fullFormFor = {},
                                   bool allFull = false);

    // The statement as it may appear in a log line: when it touches a
    // credential column, every literal is masked.
    static QString loggableStatement(const QString &statement);

    // True when the connection is open.
    bool isOpen() const;

    // --- Transactions on the own connection --------------------------------
    // One at a time. While it is open a dropped server connection is never
    // reopened: the session took the transaction's writes with it, and a new
    // one would run the rest in autocommit. Every later statement then fails
    // and commitTransaction() refuses. Between transactions a closed or
    // dropped MySQL connection is reopened on its next use, after a failed
    // reopen only once its back-off has passed.
    // immediate: SQLite takes the write lock at once (BEGIN IMMEDIATE).
    bool beginTransaction(bool immediate = false);
    // False (rolled back, the driver's text in lastError) when the commit
    // failed or the session the transaction began on was lost on the way.
    // A COMMIT whose answer was lost may have stood: lastError then begins
    // with DbErrorText::answerLost() (DbErrorText::saysAnswerLost).
    bool commitTransaction();
    void rollbackTransaction();
    bool inTransaction() const { return m_inTransaction; }
    // A write that is no part of the transaction open here (a note a
    // queued signal brings while an action serves events between its
    // steps, MidActionEvents): run once the transaction has ended, so that
    // the action's rollback does not take it along. At once otherwise.
    void writeApart(std::function<void()> write);
    // True when a statement failed since beginTransaction(): work over many
    // rows stops there instead of committing the rest.
    bool failedInTransaction() const { return m_inTransaction && m_transactionFailures > 0; }
    // For statements run on a QSqlQuery of the own connection outside the
    // helpers: ensureOpen() reopens a closed MySQL connection between
    // transactions (false while it cannot), noteFailure() takes a failed
    // statement's error as the helpers do (a lost connection ends the open
    // transaction's session and closes the connection).
    bool ensureOpen();
    void noteFailure(const QSqlError &error);
    // The native code of the last failure a helper met (0 when none).
    int lastErrorCode() const { return m_lastErrorCode; }

    // --- Statements on another connection ---------------------------------
    bool execSqlOn(const QString &statement, QSqlDatabase connection);
    int insertRecordOn(const QVariantMap &record, const QString &table, QSqlDatabase connection);
    DbRows selectRowsOn(const QString &statement, QSqlDatabase connection);
    // Opens an ODBC connection into odbcDatabase (name "DefaultConnection"
    // when empty); false with the driver's text in odbcError. options are
    // QODBC connect options (e.g. "SQL_ATTR_LOGIN_TIMEOUT=30").
    bool openOdbc(const QString &connectionString, const QString &connectionName = QString(),
                  const QString &options = QString());
    // Closes and forgets the ODBC connection openOdbc made.
    void closeOdbc();

    // --- Options ------------------------------------------------------------
    QString getOption(const QString &name, const QString &defaultValue = QString());
    // False when the value could not be stored.
    bool setOption(const QString &name, const QString &value);

    // --- Data folders -------------------------------------------------------
    // Every folder path ends in "/". A folder that cannot be created is
    // logged and reported through ok=false; the path returned is still the
    // full absolute path (never empty), so later writes fail instead of
    // landing relative to the working directory.
    QString dataPath(bool *ok = nullptr);
    QString adImagesPath(bool *ok = nullptr);
    QString agentImagesPath(bool *ok = nullptr);
    QString messagesImagesPath(bool *ok = nullptr);
    QString thumbnailsPath(bool *ok = nullptr);
    QString logsPath(bool *ok = nullptr);
    QString pdfPath(bool *ok = nullptr);
    QString profileImagesPath(bool *ok = nullptr);
    QString tmpImagesPath(bool *ok = nullptr);
    // Pictures dropped into an ad editor as image data, one folder per
    // editor; no cleaner of temporary files looks here.
    QString droppedImagesPath(bool *ok = nullptr);
    static QString databaseFileName();

    // --- Maintenance and record operations ----------------------------------
    void cleanUpDatabase();
    int copyRow(const QString &table, const QString &keyColumn, const QString &keyValue,
                const QString &overrideColumn = QString(), const QString &overrideValue = QString());
    // Returns false when a read or delete failed; the whole tree is then left
    // as it was.
    bool deleteFolderTree(const QString &folderId);
    void logWorkAction(const QString &accountId, const QString &adId, const QString &action,
                       const QString &timestamp);
    void addBlacklistEntry(const QString &userId, const QString &platform, const QString &userName);
    bool isBlacklisted(const QString &userId, const QString &platform);
    // condition: a WHERE condition with values for its "?" marks, or an
    // ORDER BY clause.
    QList<NewsItem> loadItemHistory(const QString &condition = QString(), const QVariantList &values = {});
    static QString fixDateTime(const QString &dateTime);
    static QString calcEbayEndTime(const QString &start);
    // "1.0 kB", "5.0 MB", "500.0 Bytes".
    static QString formatFileSize(qint64 bytes);

    // Export (DbfuncExport.cpp): writes the ads (items rows with their
    // pictures and further-platform rows) or, with conversations, the
    // conversationsx rows of ids into target as CSV (format 1), the one-line
    // text form of the CSV (2, or a target ending in ".txt") or JSON (3, or a
    // target ending in ".json"). An http(s) address as target gets JSON
    // written to "export.data.json" in the log folder and posted there.
    // False when the output file cannot be created; message holds the text
    // for the user either way. Read-only on the database.
    bool exportData(int format, const QString &target, const QList<int> &ids, QString &message,
                    bool conversations);
    // The same, telling progress (records looked at, of all) before each
    // read; a false answer cancels: the result is false and the target
    // stays as it was. The file is written under another name and renamed
    // at the end; a failed write is false with "… kann nicht erstellt
    // werden" in message.
    using ExportProgress = std::function<bool(int done, int total)>;
    bool exportData(int format, const QString &target, const QList<int> &ids, QString &message,
                    bool conversations, const ExportProgress &progress);

    // Messages of cleanUpDatabase() and showErrors(): kind 0 information,
    // 1 warning, 2 error. The database layer knows no widgets, so the program
    // installs a sink that shows them (showMessage); without one they are
    // only logged.
    using MessageSink = std::function<void(int kind, const QString &text)>;
    static void setMessageSink(MessageSink sink);
    static void postMessage(int kind, const QString &text);

    // Multi-workstation messages (DbfuncWorkstations.cpp)
    // Only MySQL connections talk to other workstations; on SQLite every
    // member below does nothing. Liveness is judged by the server's clock
    // (NOW()) on both sides, host names are compared with = and <>.
    //
    // The host name this workstation is known by: QHostInfo::localHostName()
    // unless set (tests pose as several workstations on one machine).
    QString workstationName() const;
    void setWorkstationName(const QString &name);
    // Sends the message ("mainmarker:id:value", "convmarker:…", "convmove:…",
    // "convremove:…") to every other running workstation.
    void notifyWorkstations(const QString &message);
    // Records that the ad left the list of folderId on this workstation.
    void addRemovedItemNews(int folderId, const QString &adId);
    // The same for many ads, a few statements for all of them.
    void addRemovedItemsNews(int folderId, const QStringList &adIds);
    // Heartbeat: inserts or refreshes this workstation's clients row.
    void touchWorkstation();
    // Messages addressed to this workstation (columns id, action), in the
    // order the server returns them; and their removal.
    DbRows workstationMessages();
    bool deleteWorkstationMessage(int id);
    void clearWorkstationMessages();
    QString workstationNameOverride;
    // End of multi-workstation messages

    // --- State ----------------------------------------------------------------
    // Why the main constructor left the store alone (lastError then holds
    // the German text): a database of a newer program, or an SQLite file of
    // 0 bytes, which is lost data rather than a first start.
    enum class StartRefusal { None, NewerVersion, EmptyDataFile };
    StartRefusal startRefusal = StartRefusal::None;
    bool isPortable = false;
    bool isMySql = false;
    QString lastError;
    QString odbcError;
    QString connectionName;
    QSqlDatabase database;
    QSqlDatabase odbcDatabase;
    QString dataDir;
    QStringList notices;
    // Names of the indexes and triggers that existed when the main
    // constructor opened the database (the schema pass skips them).
    QStringList existingIndexes;
    QStringList existingTriggers;

protected:
    struct Recovery
    {
        bool reconnectGone = true;   // MySQL error 2006
        bool lockWait = true;        // SQLite "database is locked"
        bool logLockWait = true;
        bool reconnectLost = true;   // 2013: the answer was lost (reads only)
        // A change whose answer was lost fails with DbErrorText::answerLost().
        bool answerLostUnknown = false;
        // A statement that may change data: repeated only when it never
        // reached the server (2006), never after a lost answer.
        static Recovery forChange()
        {
            Recovery recovery;
            recovery.reconnectLost = false;
            recovery.answerLostUnknown = true;
            return recovery;
        }
    };
    // Runs exec on a fresh query of the connection, with the recovery the
    // helper allows; bounded, never recursive. lastError holds the last
    // failure. On success the query that ran is in out.
    bool runWithRecovery(QSqlDatabase &connection, const Recovery &recovery,
                         const std::function<bool(QSqlQuery &)> &exec, QSqlQuery &out,
                         const std::function<void()> &onFirstFailure = {});
    int insertRecordInto(QSqlDatabase &connection, const QVariantMap &record, const QString &table,
                         bool keepNulls);
    static DbRows readRows(QSqlQuery &query);
    // selectRows, with the values bound when given.
    DbRows selectRowsWith(const QString &statement, const QVariantList *values);
    QString selectValueWith(const QString &statement, const QVariantList *values);
    int execInsertWith(const QString &statement, const QVariantList *values);
    int countRowsWith(const QString &statement, const QVariantList *values);

    // Sets up a fresh MySQL session (time-out, utf8mb4, autocommit,
    // NO_BACKSLASH_ESCAPES); run on every open and reopen.
    static QString sqliteConnectOptions();
    static void prepareMySqlSession(QSqlDatabase &connection);
    // Closes and reopens a connection; for MySQL the session is set up again
    // (a session that asked for TLS and has none is refused, refusal says why).
    bool reopen(QSqlDatabase &connection, QString *refusal = nullptr);
    // reopen() of the own MySQL connection with the back-off and the
    // notice to the seller when the server stays away or comes back.
    bool reopenOwn(QSqlDatabase &connection);
    // The connection is the object's own MySQL connection, still registered
    // (removeAllConnections() ends it for good).
    bool isOwnServerConnection(const QSqlDatabase &connection) const;

private:
    friend class MySqlTransfer;
    int m_lastErrorCode = 0;
    bool m_inTransaction = false;
    QList<std::function<void()>> m_apart;
    void runApart();
    bool commitOpenTransaction();
    bool m_sessionLost = false;   // the open transaction's session is gone
    QString m_lostText;           // the driver's words when it went
    int m_transactionFailures = 0;
    int m_reopenFailures = 0;
    QElapsedTimer m_sinceReopenFailure;
    // Since the own connection last answered: a change after a quiet spell
    // first asks whether the session still stands (see runWithRecovery).
    QElapsedTimer m_sinceAnswer;
    // The own MySQL connection's session, and the one lost last, which the
    // server may still be running: it is ended before the reopened
    // connection reads anything (ServerSession::end).
    ServerSessionId m_session;
    ServerSessionId m_lostSession;
    void noteOwnSession();
    // Closes a connection whose session was lost; for the own one the
    // session is remembered to be ended on the reopen.
    void closeLost(QSqlDatabase &connection);
    void openMain(const QString &path);
    void chooseDataDirectory(const QString &path);
    void readMySqlSetup();
    bool buildSchema();
    bool refuseEmptyDataFile();
    QString folderBelow(const QString &base, const QString &name, bool *ok);
    QString pictureFolder(const QString &name, bool *ok);
    bool deleteFolderTreeRec(const QString &folderId, QStringList &visited);
};
