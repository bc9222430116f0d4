/*
 * Moves a list of ad rows from items to items_trash in batches, and picks the aged agent results
 * that may go that way. For each batch remove() copies the rows to the trash table, deletes them
 * and then asks ChunkedTransaction to go on. Two counters link the loop to the commit callback:
 * written is how far the statements got, committed how far pictures were handled too, and
 * committed is what the caller gets back.
 */
#include "AgentResultRemoval.h"

#include "adops/ChunkedTransaction.h"
#include "common/Clock.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemImages.h"

#include <QStringList>

namespace {

// Rows written per statement pair: one trash insert and one delete.
constexpr int kBatchRows = 500;

// Spares rows without pictures the call to deleteItemImages; a column holding only blanks counts
// as empty.
bool hasPicture(const QVariantMap &row)
{
    for (const QString &column : itemPictureColumns()) {
        if (!row.value(column).toString().trimmed().isEmpty())
            return true;
    }
    return false;
}

} // namespace

AgentResultRemoval::AgentResultRemoval(Dbfunc *db)
    : m_db(db)
{
}

QString AgentResultRemoval::columns()
{
    // The id drives the SQL in remove() and the picture columns drive the file deletion, so a row
    // read without them would lose its ad but keep its files.
    return QStringLiteral("id, itemid, folder, ") + itemPictureColumns().join(QStringLiteral(", "));
}

int AgentResultRemoval::remove(const QList<QVariantMap> &rows, const std::function<void(int)> &progress)
{
    m_error.clear();
    if (rows.isEmpty())
        return 0;
    // Both counters are captured by reference and must be declared before chunks, so that they
    // outlive it. With 1200 rows the batches end at 500, 1000 and 1200; an error in the third
    // returns 1000.
    int committed = 0;
    int written = 0;
    // Every batch is its own transaction; the window's events are served
    // between them.
    ChunkedTransaction chunks(m_db, [&] {
        // The rows are gone for good: now their pictures may go too.
        for (int i = committed; i < written; ++i) {
            if (hasPicture(rows.at(i)))
                deleteItemImages(rows.at(i), m_db);
        }
        committed = written;
    }, 1);
    if (!chunks.begin()) {
        m_error = chunks.error();
        return 0;
    }
    for (int start = 0; start < rows.size(); start += kBatchRows) {
        const int end = qMin(rows.size(), start + kBatchRows);
        QStringList ids;
        QList<qlonglong> numbers;
        for (int i = start; i < end; ++i) {
            bool numeric = false;
            const qlonglong id = rows.at(i).value(QStringLiteral("id")).toLongLong(&numeric);
            if (numeric) {
                ids << QString::number(id);
                numbers << id;
            }
        }
        // The insert reads from items, so it has to run before the delete; the other way round it
        // would find nothing to copy.
        if (!ids.isEmpty()) {
            if (!m_db->execSql(QStringLiteral("INSERT INTO items_trash (itemid, folder) SELECT itemid, folder FROM items "
                                              "WHERE id IN (")
                               + FolderSql::idList(numbers) + QLatin1Char(')'))) {
                m_error = m_db->lastError;
                return committed;
            }
            const AdWriteResult removed = AdWrites(m_db).remove(AdSelection::of(numbers));
            if (!removed.ok()) {
                m_error = removed.error;
                return committed;
            }
        }
        // Must be set before chunks.next(), because the commit callback handles the rows from
        // committed up to written.
        written = end;
        if (progress)
            progress(end - 1);
        if (!chunks.next()) {
            m_error = chunks.error();
            return committed;
        }
    }
    if (!chunks.finish())
        m_error = chunks.error();
    return committed;
}

QList<QVariantMap> AgentResultRemoval::oldResults()
{
    // In this format text order equals time order, so a plain string comparison finds the older
    // rows. At 2024-03-10 12:00:00 the cutoff is 2024-03-03 12:00:00, and a row filed exactly then
    // stays.
    const QString cutoff = Clock::now().addDays(-7).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return FolderSql::selectBound(m_db,
                                  QStringLiteral("SELECT ") + columns()
                                      + QStringLiteral(" FROM items WHERE readin IS NOT NULL AND folderold = -5 "
                                                       "AND marker = 0 AND questionsend = 0 AND readin < ?"),
                                  { cutoff });
}
