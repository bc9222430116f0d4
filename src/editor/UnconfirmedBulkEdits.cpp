/*
 * Keeps a list of bulk edits of unknown outcome, each with the set of ad ids it was meant for, and
 * drops entries once the database tells how they ended. settle() takes the marks selected by
 * touching(), looks each one up and forgets those that got an answer.
 */
#include "UnconfirmedBulkEdits.h"

void UnconfirmedBulkEdits::add(const BulkItemEdit::Mark &mark, const QList<qint64> &ids)
{
    // Adding an edit that is already held changes nothing, not even its set of ids.
    if (mark.historyId == 0 || holds(mark))
        return;
    m_edits << Edit{ mark, QSet<qint64>(ids.cbegin(), ids.cend()) };
}

void UnconfirmedBulkEdits::forget(const BulkItemEdit::Mark &mark)
{
    // Runs backwards so that a removal does not shift entries still to be visited.
    for (int i = m_edits.size() - 1; i >= 0; --i) {
        if (sameEdit(m_edits.at(i).mark, mark))
            m_edits.removeAt(i);
    }
}

bool UnconfirmedBulkEdits::holds(const BulkItemEdit::Mark &mark) const
{
    for (const Edit &edit : m_edits) {
        if (sameEdit(edit.mark, mark))
            return true;
    }
    return false;
}

QList<BulkItemEdit::Mark> UnconfirmedBulkEdits::touching(const QList<qint64> &ids) const
{
    QList<BulkItemEdit::Mark> marks;
    for (const Edit &edit : m_edits) {
        for (qint64 id : ids) {
            if (edit.ids.contains(id)) {
                marks << edit.mark;
                break;
            }
        }
    }
    return marks;
}

BulkItemEdit::Found UnconfirmedBulkEdits::settle(Dbfunc *db, const QList<qint64> &ids,
                                                 QList<BulkItemEdit::Mark> *stood)
{
    bool unknown = false;
    bool anyStood = false;
    // touching() returns its own list, so forget() may change m_edits during the loop.
    for (const BulkItemEdit::Mark &mark : touching(ids)) {
        switch (BulkItemEdit::lookUp(db, mark)) {
        case BulkItemEdit::Found::Unknown:
            unknown = true;
            // Skips the forget() below, so the edit stays listed for a later try; the break of the
            // other cases leaves only the switch.
            continue;
        case BulkItemEdit::Found::Stored:
            anyStood = true;
            if (stood)
                *stood << mark;
            break;
        case BulkItemEdit::Found::NotStored:
            break;
        }
        forget(mark);
    }
    if (unknown)
        return BulkItemEdit::Found::Unknown;
    return anyStood ? BulkItemEdit::Found::Stored : BulkItemEdit::Found::NotStored;
}
