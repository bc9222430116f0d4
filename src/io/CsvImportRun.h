#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class Dbfunc;
class FolderTransaction;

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
// what was committed. Pictures are fetched after each commit, so no
// download holds the database's write lock.
class CsvImportRun
{
    Q_DECLARE_TR_FUNCTIONS(CsvImport)

public:
    static constexpr int kBatchRows = 250;

    enum class Outcome { Finished, Cancelled, Stopped };

    struct Hooks
    {
        std::function<bool()> cancelRequested;
        std::function<void()> processEvents;      // before every third row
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
    QStringList commands() const { return m_commands; }
    // Online ads whose text or price changed and that also carry a state
    // command: moved to the outbox only after the command was served, so
    // the command still finds the ad in its folder.
    QList<int> deferredOutbox() const { return m_deferredOutbox; }
    // Moves one ad to the outbox when it still qualifies (online on eBay
    // Kleinanzeigen, active or paused); emits the folder counts.
    bool moveToOutboxIfOnline(int id);

    // The items columns of the database, in its order.
    static QStringList itemColumns(Dbfunc *db);
    // "24.12.2024 18:30" -> "2024-12-24 18:30:00"; empty when not a date.
    static QString planningText(const QString &text);
    // Description cleaning of an insert (attributes removed) or an update.
    static QString cleanDescription(QString text, bool stripAttributes, bool removeHtml);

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

    bool begin();
    bool commit();
    bool insertRow(QStringList names, QStringList values);
    bool updateRows(const QStringList &names, const QStringList &values, const QString &key);
    bool outboxCandidate(const QVariantMap &row) const;
    bool moveToOutbox(const QVariantMap &row, Batch &batch);
    QList<QVariantMap> selectBound(const QString &statement, const QVariantList &values);

    Dbfunc *m_db;
    CsvImportSettings m_settings;
    Hooks m_hooks;
    std::unique_ptr<FolderTransaction> m_transaction;
    int m_rowsInBatch = 0;
    Batch m_batch;
    int m_imported = 0;
    int m_updated = 0;
    int m_planned = 0;
    QStringList m_commands;
    QList<int> m_deferredOutbox;
};
