#pragma once

#include "BulkItemEdit.h"

#include <QList>
#include <QSet>

class Dbfunc;

// Bulk edits whose COMMIT got no answer and that could not be looked up
// yet, with the ads each was meant for. The editor that made one holds it
// while it is open; the main window hands one list to every editor it
// opens, so an edit whose outcome is still unknown when its editor closes
// stays known, and any later edit of those ads looks it up first.
class UnconfirmedBulkEdits
{
public:
    void add(const BulkItemEdit::Mark &mark, const QList<qint64> &ids);
    void forget(const BulkItemEdit::Mark &mark);
    bool holds(const BulkItemEdit::Mark &mark) const;
    // The edits meant for any of the ads.
    QList<BulkItemEdit::Mark> touching(const QList<qint64> &ids) const;

    // Looks up every edit meant for any of the ads; those settled are
    // forgotten. Unknown when one still cannot be read, else Stored when
    // one stood, else NotStored (also when there was none); stood gets the
    // marks that stood.
    BulkItemEdit::Found settle(Dbfunc *db, const QList<qint64> &ids, QList<BulkItemEdit::Mark> *stood = nullptr);

    static bool sameEdit(const BulkItemEdit::Mark &a, const BulkItemEdit::Mark &b)
    {
        return a.historyId == b.historyId && a.itemId == b.itemId;
    }

private:
    struct Edit
    {
        BulkItemEdit::Mark mark;
        QSet<qint64> ids;
    };
    QList<Edit> m_edits;
};
