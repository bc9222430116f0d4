#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>

class Dbfunc;
class FolderTransaction;
class QSqlQuery;
class HtmlPlainText;

// What the import dialog hands to one run.
struct CsvImportSettings
{
    int mode = 0;                      // 0 all new, 1 update only, 2 update or create
    QString keyColumn;                 // items column identifying the ad to update (modes 1, 2)
    QString accountId = QStringLiteral("0");   // account for new ads, "0" for none
    bool firstHeaders = true;
    bool removeHtml = true;
    int targetFolder = -10;
    QList<QPair<int, QString>> assignments;    // CSV column -> items column, in box order
    QStringList itemColumns;           // the columns of items as the database lists them
};

// The rows of one CSV import written into items: inserts, updates by a key
// column compared with a bound "=", planned ads, the outbox for changed
// online ads and the collected state commands. Rows are written in
// transactions of kBatchRows; before a failing row's question every row
// handled so far is committed, and counters and folder counts follow only
// what was committed. Between two batches no transaction is open: pictures
// are fetched and pending events processed only then, so nothing that
// waits in an event loop holds the database's write lock.
//
// Statements are prepared once per column set and reused; the keys of a
// batch are looked up with one read (five on MySQL), each key through the
// column's index and the same "=" as a read of that key alone, so what
// matches keeps the engine's own meaning. The rows' writes wait until a
// row depends on them or the batch ends: then the batch's updates go
// through AdWrites::writeEach (one statement for many ads, the hold gate
// in it) and, on MySQL, its inserts in multi-row statements.
class CsvImportRun
{
    Q_DECLARE_TR_FUNCTIONS(CsvImport)

public:
    // Rows per transaction: a commit (two disk syncs on SQLite) per 500 rows,
    // events served some 5 to 50 times a second; at most SQLite's 500 selects
    // of one compound statement, so that the keys of a batch take one read.
    static constexpr int kBatchRows = 500;

    enum class Outcome { Finished, Cancelled, Stopped };

    struct Hooks
    {
        std::function<bool()> cancelRequested;
        std::function<void()> processEvents;      // between batches, no transaction open
        std::function<void()> rowStarted;         // progress
        std::function<void(const QString &)> fatal;   // early exit message
        std::function<bool(int row, const QString &error)> stopAfterFailure;   // true: stop
        std::function<void(int folder, int change)> folderCount;
        std::function<void(int id, const QVariantMap &record)> pictures;
    };

    CsvImportRun(Dbfunc *db, CsvImportSettings settings, Hooks hooks);
    ~CsvImportRun();

    Outcome run(const QList<QStringList> &rows);

    int imported() const { return m_imported; }
    int updated() const { return m_updated; }
    int planned() const { return m_planned; }
    // Ads an update left alone because they are held for the publishing
    // worker (AdHold), each counted once. A key that found such an ad keeps
    // it held for the rest of the file: no later row updates it, and no row
    // creates another ad for that key.
    int held() const { return int(m_heldIds.size()); }
    // Data rows that wrote nothing: update-only rows without a match,
    // failed rows the run went on after, rows of a batch that could not be
    // committed.
    int skipped() const { return m_skipped; }
    QStringList commands() const { return m_commands; }
    // Online ads whose text or price changed and that also carry a state
    // command: moved to the outbox only after the command was served, so
    // the command still finds the ad in its folder.
    QList<int> deferredOutbox() const { return m_deferredOutbox; }
    // Keys one read looks up: a batch's on SQLite, a fifth of it on MySQL.
    static int keysPerRead(bool mySql);
    // Reads of items by key so far: one per keysPerRead() keys of a batch,
    // plus one per key that the batch's read could not answer.
    int keyReads() const { return m_keyReads; }
    // Statements that wrote rows of the file so far (an insert, or a write
    // of many ads' values through AdWrites).
    int rowWrites() const { return m_rowWrites; }
    // Moves one ad to the outbox when it still qualifies (online on eBay
    // Kleinanzeigen, active or paused); emits the folder counts.
    bool moveToOutboxIfOnline(int id);

    // The items columns of the database, in its order.
    static QStringList itemColumns(Dbfunc *db);
    // "24.12.2024 18:30" -> "2024-12-24 18:30:00"; empty when not a date.
    static QString planningText(const QString &text);
    // Description cleaning of an insert (attributes removed) or an update;
    // removeHtml turns only text that holds markup into plain text.
    static QString cleanDescription(QString text, bool stripAttributes, bool removeHtml);
    static QString cleanDescription(QString text, bool stripAttributes, bool removeHtml, HtmlPlainText &document);

private:
    struct Batch
    {
        int imported = 0;
        int updated = 0;
        int planned = 0;
        QStringList commands;
        QList<int> deferred;
        QList<QPair<int, int>> folderMoves;   // (folder, change) of outbox moves
        QList<QPair<int, QVariantMap>> pictures;
    };

    // An item a key names, with the columns the outbox rule reads.
    struct KeyedItem
    {
        int id = 0;
        QVariantMap row;
    };

    // A row whose write waits for the statements of its batch. The rows of
    // one flush never depend on each other: a row whose key may name what a
    // pending row writes, or whose ads a pending row updates, or whose key
    // needs a read of its own, flushes them first.
    struct PendingRow
    {
        bool insert = false;
        int rowCounter = 0;
        QString key;
        QVariantMap record;
        QList<qlonglong> ids;   // the ads an update writes
    };
    enum class Flushed { Written, Stop };

    bool begin();
    bool commit();
    // Writes the pending rows: an update-or-create batch's inserts and
    // updates in multi-row statements inside a savepoint; when one fails,
    // the savepoint is rolled back and each row is written alone, a failing
    // one asking as before. Stop: the user ended the run.
    Flushed flush();
    bool mustFlushBefore(const QString &key) const;
    void defer(PendingRow row);
    bool writeTogether(const QList<PendingRow> &rows, QVector<qlonglong> *newIds, QSet<qlonglong> *held);
    bool insertMany(const QList<PendingRow> &rows, const QList<int> &which, QVector<qlonglong> *newIds);
    bool insertNow(const PendingRow &row, qlonglong *id);
    bool updateNow(const PendingRow &row, QSet<qlonglong> *held);
    bool savepoint(const char *command);
    // What follows a row's write: counts, pictures, keys, outbox moves.
    void finishInsert(const PendingRow &row, qlonglong id);
    bool finishUpdate(const PendingRow &row, const QSet<qlonglong> &held);
    // How far apart the ids of one multi-row insert lie; 0: rows are
    // inserted one by one.
    int insertedIdStep();
    // Stops the run after a failure when the user says so; a failed commit
    // of the rows before asks instead of the row's own error, never both.
    bool stopAfter(int rowCounter, const QString &rowError);
    bool insertRow(QStringList names, QStringList values, const QString &key);
    bool updateRows(const QStringList &names, const QStringList &values, const QString &key);
    bool outboxCandidate(const QVariantMap &row) const;
    bool moveToOutbox(const QVariantMap &row, Batch &batch);
    QList<QVariantMap> selectBound(const QString &statement, const QVariantList &values);
    QSqlQuery *prepared(const QString &statement);
    bool execPrepared(QSqlQuery *query, const QVariantList &values);
    // Looks up the keys of one batch; false when the one read failed (the
    // rows then look up their keys one by one).
    bool lookUpKeys(const QStringList &keys);
    // Whether an ad has the key (from the batch's read, else a read of the
    // key alone); false when that read failed.
    bool keyMatches(const QString &key, bool *matches);
    QString keyColumnSql() const;
    // "SELECT <lead>id, <outbox columns> FROM items WHERE <key> = ?": the
    // one comparison every key read uses.
    QString keySelect(const QString &lead) const;
    // The item of a keySelect() row whose id is in column first.
    static KeyedItem keyedItem(const QSqlQuery &query, int first);
    void markLookedUp(const QString &key);
    // Takes the ads found held earlier in the file out of a key's items;
    // the key then counts as one that found held ads.
    void dropHeld(const QString &key, QList<KeyedItem> &items);
    // Keys that may name what now holds value are read again, alone.
    void readAgain(const QString &value);
    void forgetKeys();
    QString cleanRowDescription(const QString &text, bool stripAttributes);

    // The statement of the last row's shape (its column names): a row
    // like the one before finds it without building its text.
    struct LastStatement
    {
        QStringList shape;
        QSqlQuery *query = nullptr;
        template <class Prepare>
        QSqlQuery *of(const QStringList &rowShape, Prepare prepare)
        {
            if (!query || rowShape != shape) {
                shape = rowShape;
                query = prepare(rowShape);
            }
            return query;
        }
    };

    QList<PendingRow> m_pending;
    QSet<QString> m_pendingKeys;   // folded keys the pending rows write or look at
    QSet<qlonglong> m_pendingIds;  // ads the pending updates write
    int m_idStep = -1;             // insertedIdStep(), -1 not asked yet
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    QHash<QString, QList<KeyedItem>> m_keyed;   // keys of the batch (and inserted ones)
    QSet<QString> m_lookedUp;
    QHash<QString, QStringList> m_foldIndex;   // looked-up keys by their case-folded form
    int m_skipped = 0;
    int m_rowCounter = 0;   // data rows handled so far
    int m_keyReads = 0;
    int m_rowWrites = 0;
    LastStatement m_keyRead;   // shape: the number of keys
    LastStatement m_insertStatement;
    std::unique_ptr<HtmlPlainText> m_document;

    Dbfunc *m_db;
    CsvImportSettings m_settings;
    Hooks m_hooks;
    std::unique_ptr<FolderTransaction> m_transaction;
    Batch m_batch;
    int m_imported = 0;
    int m_updated = 0;
    QSet<int> m_heldIds;        // ads left alone as held, for the whole file
    QSet<QString> m_heldKeys;   // keys that found held ads
    int m_planned = 0;
    QStringList m_commands;
    QList<int> m_deferredOutbox;
};
