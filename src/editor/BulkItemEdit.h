#pragma once

#include "PlatformRowStore.h"
#include "PriceFormula.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class Dbfunc;

// Writes the same changes into several ads at once, in one transaction:
// either every ad is changed or none is, so trying again never applies a
// relative price twice. For each ad: its items row is updated, the
// differences between the row before and after go into its history with
// the platforms' update marks, "wurde gebündelt geändert" is noted, and its
// shpock and willhaben.at rows take the changes of their tabs.
//
// Ads that no longer exist, and ads held for the publishing worker, are
// skipped and reported; a failing statement rolls everything back and,
// when the database refused one ad's statement, names that ad.
//
// When the answer to the COMMIT is lost, the edit may stand: the result
// carries a mark (one history row the transaction wrote), and lookUp()
// tells later whether the edit stood, so it is never applied twice.
//
// The ads are edited in batches, each with a few statements over all its
// ads (the shared database answers each statement over the network). When
// a batch fails, it is undone to its savepoint and edited again ad by ad
// to find the ad it failed on.
class BulkItemEdit
{
public:
    using Assignment = QPair<QString, QVariant>; // fixed column name, value

    // One history row of an edit whose COMMIT got no answer: present once
    // the edit stood.
    struct Mark
    {
        qint64 historyId = 0;
        qint64 itemId = 0;
        QString text;
    };
    enum class Found { Stored, NotStored, Unknown };

    struct Result
    {
        bool saved = false;
        bool cancelled = false;
        // The COMMIT was sent and its answer lost: saved is false, but what
        // mark names may stand (vanished and held as if it did).
        bool answerLost = false;
        Mark mark;               // no historyId: the edit wrote nothing
        qint64 failedId = 0;     // the ad whose statement the database refused
        QString failedTitle;
        QString error;           // the database's text
        QList<qint64> vanished;  // ids without a row, skipped
        QList<qint64> held;      // held for the publishing worker (AdHold), left alone
    };

    explicit BulkItemEdit(Dbfunc *db);

    // Column assignments of the items row, in order.
    void setAssignments(const QList<Assignment> &assignments) { m_assignments = assignments; }
    // The price column ("price" or "sale_price") and what the field asks;
    // must be valid.
    void setPrice(const QString &column, const PriceFormula &formula);
    // The changes of the further platforms' tabs.
    void setPlatformChanges(const PlatformRowStore::Changes &shpock, const PlatformRowStore::Changes &willhaben);
    // Picture columns whose change counts for the update marks (20 or 40).
    void setPictureColumns(int count) { m_pictures = count; }
    // Called after each ad (done, total); returning false cancels the run,
    // which is then rolled back.
    void setProgress(std::function<bool(int, int)> progress) { m_progress = std::move(progress); }
    // Ads edited together (at least 1).
    void setBatchSize(int ads) { m_batchSize = qMax(1, ads); }

    Result run(const QList<qint64> &ids);

    // Whether the edit of mark stood; read as settled (after the earlier
    // session's transaction ended). A mark without a history row stood.
    static Found lookUp(Dbfunc *db, const Mark &mark);

private:
    struct Batch;
    bool editBatch(Batch &batch);
    bool readItems(const QList<qint64> &ids, QHash<qint64, QVariantMap> *rows, bool withHold = false);
    bool knowsWrittenValues() const;
    bool savepoint(const char *statement);

    Dbfunc *m_db;
    QList<Assignment> m_assignments;
    QString m_priceColumn;
    PriceFormula m_price;
    PlatformRowStore::Changes m_shpock, m_willhaben;
    int m_pictures = 20;
    std::function<bool(int, int)> m_progress;
    int m_batchSize = 500;
    qint64 m_lastEdited = 0;   // the last ad whose history was written
};
