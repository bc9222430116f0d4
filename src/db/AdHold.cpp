/*
 * Keeps ads that are being published or checked from being changed, by means of items.is_edit. The
 * condition builders give other queries the SQL for held and free rows, while the writers change
 * the state in a single UPDATE whose WHERE names what the row must still look like, so a change
 * made in between is not overwritten. claim() takes a waiting ad from the outbox; noteClaim(),
 * holdForCheck(), settle(), refuse(), requeueAfterCaptcha() and endRun() then carry it on through
 * move(). Writers return the count from execCounted(), or -1 for arguments they refuse.
 */
#include "AdHold.h"

#include "AdWriteScope.h"
#include "AdWrites.h"
#include "Dbfunc.h"
#include "FolderSql.h"

#include "common/Clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

QString column(const QString &table)
{
    return table.isEmpty() ? QStringLiteral("is_edit") : table + QStringLiteral(".is_edit");
}

// An ad whose id is not stored counts as held only for Change::Queue; for other changes it is
// free. Held and free conditions both take their list from here, so they cannot drift apart.
QString heldValues(AdHold::Change change)
{
    QString values = QStringLiteral("(%1, %2, %3").arg(AdHold::kBeingChecked).arg(AdHold::kPublishing).arg(AdHold::kCheckRefused);
    if (change == AdHold::Change::Queue)
        values += QStringLiteral(", %1").arg(AdHold::kIdNotStored);
    return values + QLatin1Char(')');
}

// Read in both directions, from kind to value and from value to kind. A new hold needs its line
// here, or kindOf() reports it as Kind::None.
const struct
{
    AdHold::Kind kind;
    int value;
} kHolds[] = {
    { AdHold::Kind::UnstoredId, AdHold::kIdNotStored },
    { AdHold::Kind::Checking, AdHold::kBeingChecked },
    { AdHold::Kind::Publishing, AdHold::kPublishing },
    { AdHold::Kind::CheckRefused, AdHold::kCheckRefused },
};

} // namespace

QString AdHold::heldCondition(const QString &table, Change change)
{
    return QLatin1Char('(') + column(table) + QStringLiteral(" IN ") + heldValues(change) + QLatin1Char(')');
}

QString AdHold::freeCondition(const QString &table, Change change)
{
    // NULL NOT IN (...) is not true in SQL, so without the IS NULL part a row with no is_edit
    // would be neither held nor free.
    return QStringLiteral("(%1 IS NULL OR %1 NOT IN %2)").arg(column(table), heldValues(change));
}

QString AdHold::kindCondition(Kind kind, const QString &table)
{
    for (const auto &hold : kHolds) {
        if (hold.kind == kind)
            return QStringLiteral("(%1 = %2)").arg(column(table)).arg(hold.value);
    }
    // Kind::None has no line in kHolds, so it ends up here and gets the condition for a free ad.
    return freeCondition(table);
}

AdHold::Kind AdHold::kindOf(int isEdit)
{
    for (const auto &hold : kHolds) {
        if (hold.value == isEdit)
            return hold.kind;
    }
    return Kind::None;
}

// A missing ad, a failed read and a free ad all give Kind::None. The answer holds only for the
// moment of the read, which is why the writers repeat the state in their WHERE.
AdHold::Kind AdHold::of(Dbfunc *db, qlonglong id)
{
    if (!db)
        return Kind::None;
    QSqlQuery query(db->database);
    if (!FolderSql::execBound(db, query, QStringLiteral("SELECT is_edit FROM items WHERE id = ?"), { id })
        || !query.next())
        return Kind::None;
    return kindOf(query.value(0).toInt());
}

int AdHold::releaseBySeller(Dbfunc *db, qlonglong id, int seenFolder, const QList<int> &from,
                            const QString &workstation, const QStringList &columns, const QVariantList &values)
{
    const AdWriteScope door;
    if (!db || from.isEmpty() || columns.size() != values.size())
        return -1;
    // Column names become part of the statement text and cannot be bound, so each has to look like
    // a plain identifier. is_edit is refused because the statement already sets it to 0.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList sets{ QStringLiteral("is_edit = 0") };
    for (const QString &name : columns) {
        if (!plain.match(name).hasMatch() || name.compare(QLatin1String("is_edit"), Qt::CaseInsensitive) == 0)
            return -1;
        sets << name + QStringLiteral(" = ?");
    }
    QVariantList bound;
    for (const QVariant &value : values)
        bound << AdWrites::boundValue(value);
    QStringList states;
    for (int state : from) {
        // Only holds can be released; a state that is none, such as 0, refuses the whole call
        // before anything is written.
        if (kindOf(state) == Kind::None)
            return -1;
        states << QString::number(state);
    }
    // Another workstation's claim: its run may have sent the ad meanwhile.
    if (!workstation.isEmpty() && workstation != db->workstationName() && !columns.contains(QStringLiteral("claimnote"))) {
        QSqlQuery query(db->database);
        if (!FolderSql::execBound(db, query, QStringLiteral("SELECT claimnote FROM items WHERE id = ? AND pcname = ?"),
                                  { id, workstation }))
            return -1;
        // A missing row or a note that is no JSON object gives an empty text, and claimnote then
        // stays as it is.
        const QString note = query.next() ? releasedNote(query.value(0).toString(), Clock::now()) : QString();
        if (!note.isEmpty()) {
            sets << QStringLiteral("claimnote = ?");
            bound << note;
        }
    }
    // The ad must still be in the folder and in one of the states the caller saw; if it has moved
    // on since, no row matches.
    QString statement = QStringLiteral("UPDATE items SET ") + sets.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE id = ? AND folder = ? AND is_edit IN (") + states.join(QStringLiteral(", "))
        + QLatin1Char(')');
    // Bound values follow the order of the marks: the SET values, a claimnote if one was added,
    // then id, folder and pcname. The states are written into the text and take no mark.
    bound << id << seenFolder;
    if (!workstation.isEmpty()) {
        statement += QStringLiteral(" AND pcname = ?");
        bound << workstation;
    }
    return FolderSql::execCounted(db, statement, bound);
}

QString AdHold::releasedNote(const QString &note, const QDateTime &at)
{
    // Text that does not parse gives an empty object, just as {} does, and is not rewritten.
    // {"a":1} comes back with its entry kept and "released" added.
    QJsonObject noted = QJsonDocument::fromJson(note.toUtf8()).object();
    if (noted.isEmpty())
        return QString();
    noted.insert(QStringLiteral("released"), at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    return QString::fromUtf8(QJsonDocument(noted).toJson(QJsonDocument::Compact));
}

QString AdHold::leftAloneMessage(int count)
{
    return tr("%n Anzeige(n) werden gerade inseriert oder auf der Plattform geprüft und wurden nicht geändert. "
              "Ändere sie, wenn das Inserieren abgeschlossen ist.",
              nullptr, count);
}

// Moves one ad from any of the states in from to the state to, writing further columns along with
// it. The marks are bound in the order to, values, from, id, workstation: holdForCheck() binds
// kBeingChecked, text, kPublishing, kBeingChecked, id, workstation. An empty workstation drops the
// pcname condition. Column names go into the text as they are; the methods below pass fixed ones.
int AdHold::move(Dbfunc *db, qlonglong id, const QList<int> &from, const QString &workstation, int to,
                 const QStringList &columns, const QVariantList &values)
{
    const AdWriteScope door;
    if (!db || from.isEmpty())
        return -1;
    QStringList sets{ QStringLiteral("is_edit = ?") };
    QVariantList bound{ to };
    for (const QString &name : columns)
        sets << name + QStringLiteral(" = ?");
    // A text never becomes NULL: the columns are NOT NULL.
    for (const QVariant &value : values)
        bound << (value.userType() == QMetaType::QString && value.toString().isNull() ? QVariant(QStringLiteral(""))
                                                                                       : value);
    QStringList marks;
    for (int state : from) {
        marks << QStringLiteral("?");
        bound << state;
    }
    QString statement = QStringLiteral("UPDATE items SET ") + sets.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE is_edit IN (") + marks.join(QStringLiteral(", ")) + QStringLiteral(") AND id = ?");
    bound << id;
    if (!workstation.isEmpty()) {
        statement += QStringLiteral(" AND pcname = ?");
        bound << workstation;
    }
    return FolderSql::execCounted(db, statement, bound);
}

int AdHold::claim(Dbfunc *db, qlonglong id, const QString &workstation)
{
    const AdWriteScope door;
    // Only while it still waits in this workstation's outbox.
    if (!db)
        return -1;
    // Test and change are one statement, so of two runs after the same ad only one finds is_edit
    // still 0. The error of an earlier attempt is cleared along with it.
    return FolderSql::execCounted(db,
                                  QStringLiteral("UPDATE items SET lasterror = '', is_edit = ? WHERE id = ? AND "
                                                 "is_edit = 0 AND folder = -2 AND pcname = ?"),
                                  { kPublishing, id, workstation });
}

int AdHold::noteClaim(Dbfunc *db, qlonglong id, const QString &workstation, const QString &note)
{
    // From and to are the same state: the note is written only while the claim still stands, and
    // the claim itself does not change.
    return move(db, id, { kPublishing }, workstation, kPublishing, { QStringLiteral("claimnote") }, { note });
}

int AdHold::endRun(Dbfunc *db, qlonglong id, const QString &workstation)
{
    // 1 is not the value claim() looks for, so the ad is not taken again by itself.
    return move(db, id, { kPublishing }, workstation, 1);
}

int AdHold::requeueAfterCaptcha(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text)
{
    // Back to 0, the value claim() asks for, so the ad can be taken again while it lies in folder
    // -2.
    return move(db, id, { kPublishing }, workstation, 0, { QStringLiteral("lasterror") }, { text });
}

int AdHold::holdForCheck(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text)
{
    // The target state is also an allowed start, so a repeated call can replace the text of an ad
    // already being checked.
    return move(db, id, { kPublishing, kBeingChecked }, workstation, kBeingChecked, { QStringLiteral("lasterror") },
                { text });
}

int AdHold::settle(Dbfunc *db, qlonglong id, const QString &workstation, bool inOutbox, const QString &text)
{
    // Any of the three holds may end here, but not kIdNotStored, which this call leaves standing.
    // In the outbox the ad gets 0 and can be claimed again, elsewhere it gets 1.
    return move(db, id, { kPublishing, kBeingChecked, kCheckRefused }, workstation, inOutbox ? 0 : 1,
                { QStringLiteral("lasterror") }, { text });
}

int AdHold::refuse(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text)
{
    return move(db, id, { kPublishing, kBeingChecked, kCheckRefused }, workstation, kCheckRefused,
                { QStringLiteral("lasterror") }, { text });
}

// Free ads and those already marked kIdNotStored are taken whatever workstation they belong to. An
// ad under one of the other three holds is taken only if pcname is this workstation, so another
// machine's run keeps its hold.
int AdHold::holdUnstoredId(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text)
{
    const AdWriteScope door;
    if (!db || workstation.isEmpty())
        return -1;
    return FolderSql::execCounted(
        db,
        QStringLiteral("UPDATE items SET is_edit = ?, lasterror = ? WHERE id = ? AND (is_edit IS NULL "
                       "OR is_edit IN (0, 1, ?) OR (is_edit IN (?, ?, ?) AND pcname = ?))"),
        { kIdNotStored, AdWrites::boundValue(text), id, kIdNotStored, kBeingChecked, kPublishing, kCheckRefused,
          workstation });
}

int AdHold::holdUnstoredId(Dbfunc *db, qlonglong id, const QString &text)
{
    // db is tested here because workstationName() is called on it before the other overload could
    // do so.
    return db ? holdUnstoredId(db, id, db->workstationName(), text) : -1;
}

// Stores values whatever hold the ad is under, and leaves the hold itself alone by refusing
// is_edit as a column.
int AdHold::storeId(Dbfunc *db, qlonglong id, const QString &idColumn, const QStringList &columns,
                    const QVariantList &values)
{
    const AdWriteScope door;
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList sets;
    for (const QString &name : columns) {
        if (!plain.match(name).hasMatch() || name.compare(QLatin1String("is_edit"), Qt::CaseInsensitive) == 0)
            return -1;
        sets << name + QStringLiteral(" = ?");
    }
    // A given idColumn must be among columns, since its new value is also needed for the condition
    // below.
    const int idAt = idColumn.isEmpty() ? -1 : columns.indexOf(idColumn);
    if (!db || sets.isEmpty() || columns.size() != values.size() || (!idColumn.isEmpty() && idAt < 0))
        return -1;
    QVariantList bound = values;
    bound << id;
    QString statement = QStringLiteral("UPDATE items SET ") + sets.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE id = ?");
    if (idAt >= 0) {
        // An id already stored is not replaced by a different one. Storing 'A1' in quokaid works
        // on a row holding NULL, '' or 'A1' and leaves one holding 'B2' untouched, along with its
        // other columns.
        statement += QStringLiteral(" AND (%1 IS NULL OR %1 = '' OR %1 = ?)").arg(idColumn);
        bound << values.at(idAt);
    }
    return FolderSql::execCounted(db, statement, bound);
}


int AdHold::holdRestored(Dbfunc *db, qlonglong id, const QString &workstation, const QString &text)
{
    return holdRestored(db, QList<qlonglong>{ id }, workstation, text);
}

// With a workstation the ads become kBeingChecked and are assigned to it; without one they become
// kCheckRefused and keep their pcname. The values must match the SET text chosen further down: two
// before the ids in the second case, three in the first.
int AdHold::holdRestored(Dbfunc *db, const QList<qlonglong> &ids, const QString &workstation, const QString &text)
{
    const AdWriteScope door;
    if (!db)
        return -1;
    int changed = 0;
    // Batches limit the number of bound values per statement: 100 ids would need 102 or 103.
    for (int from = 0; from < ids.size(); from += AdWrites::kBatch) {
        const QList<qlonglong> batch = ids.mid(from, AdWrites::kBatch);
        QVariantList values = workstation.isEmpty() ? QVariantList{ kCheckRefused, text }
                                                    : QVariantList{ kBeingChecked, workstation, text };
        for (qlonglong id : batch)
            values << id;
        const QString set = workstation.isEmpty() ? QStringLiteral("UPDATE items SET is_edit = ?, lasterror = ?")
                                                  : QStringLiteral("UPDATE items SET is_edit = ?, pcname = ?, lasterror = ?");
        const QString statement = set
            + QStringLiteral(" WHERE id IN (%1) AND (is_edit IS NULL OR is_edit IN (0, 1, 3, 4, 5))")
                  .arg(FolderSql::bindMarks(int(batch.size())));
        const int written = FolderSql::execCounted(db, statement, values);
        // One failed batch makes the whole call -1. Batches written before it are undone only if
        // the caller rolls back a transaction around the call.
        if (written < 0)
            return -1;
        changed += written;
    }
    return changed;
}
