/*
 * Removes an interface and what belongs to it from the database in one transaction, so a failing
 * step undoes the earlier ones. Rows are found by uid: matchesUid builds the condition and its
 * bound values for articles, folders and links alike. Articles in folders above 0 are deleted
 * through AdWrites, then folders and links directly; articles in certain negative folders stay but
 * lose their externalid and quantity, and the extapis row goes last.
 */
#include "InterfaceRemoval.h"

#include "AdWrites.h"
#include "Dbfunc.h"
#include "FolderSql.h"

#include <QSqlError>
#include <QStringList>

namespace InterfaceRemoval {

// The uid must be followed by a literal "_", so "a1" matches "a1_7" but not "a12_7". The values
// are appended in the order of the marks, the exact uid before the pattern.
QString matchesUid(const QString &column, const QString &uid, bool includeExact, QVariantList *values)
{
    const QString like = column + QStringLiteral(" LIKE ? ESCAPE '!'");
    const QString pattern = FolderSql::likeEscaped(uid) + QStringLiteral("!_%");
    if (!includeExact) {
        *values << pattern;
        return like;
    }
    *values << uid << pattern;
    return QStringLiteral("(%1=? OR %2)").arg(column, like);
}

// failed tells the step that broke and is None only after the commit; written is filled only then,
// so a caller never sees counts that were rolled back.
bool remove(Dbfunc &db, int interfaceId, const QString &uid, Step *failed, QString *error, AdWriteResult *written)
{
    const auto fail = [&](Step step, const QString &text) {
        if (failed)
            *failed = step;
        if (error)
            *error = text;
        return false;
    };
    // An empty uid would leave the pattern "!_%", which matches any value starting with "_",
    // whoever it belongs to.
    if (uid.isEmpty())
        return fail(Step::Other, QStringLiteral("uid"));
    QVariantList own;
    const QString ownArticles = matchesUid(QStringLiteral("externalid"), uid, false, &own);
    const QString articles = ownArticles + QStringLiteral(" AND folder>0");
    const QString linked = ownArticles + QStringLiteral(" AND folder IN (-8,-7,-9,-2,-3)");
    QVariantList folders;
    QVariantList links;
    // Braced initializers run left to right, so matchesUid has filled folders and links before
    // they are copied into values. Moving values ahead of sql would bind nothing.
    const struct { Step step; QString sql; QVariantList values; } statements[] = {
        { Step::Folders, QStringLiteral("DELETE FROM folders WHERE modul=-33 AND ")
                             + matchesUid(QStringLiteral("externalid"), uid, true, &folders), folders },
        { Step::Links, QStringLiteral("DELETE FROM itemstofolders WHERE ")
                           + matchesUid(QStringLiteral("folder_id"), uid, false, &links), links },
    };
    if (!db.beginTransaction())
        return fail(Step::Articles, db.lastError);
    const auto rollBack = [&](Step step, const QString &text) {
        db.rollbackTransaction();
        return fail(step, text);
    };
    const auto idsWhere = [&](const QString &condition, bool *ok) {
        QList<qlonglong> ids;
        for (const QVariantMap &row :
             FolderSql::selectBound(&db, QStringLiteral("SELECT id FROM items WHERE ") + condition, own, ok))
            ids << row.value(QStringLiteral("id")).toLongLong();
        return ids;
    };
    AdWrites writes(&db);
    bool ok = false;
    const QList<qlonglong> articleIds = idsWhere(articles, &ok);
    if (!ok)
        return rollBack(Step::Articles, db.lastError);
    // The condition goes along with the ids, so the write carries the same folder and externalid
    // test as the read.
    AdWriteResult done = writes.remove(AdSelection::of(articleIds).where(articles, own));
    if (!done.ok())
        return rollBack(Step::Articles, done.error);
    for (const auto &statement : statements) {
        if (!db.execSql(statement.sql, statement.values))
            return rollBack(statement.step, db.lastError);
    }
    const QList<qlonglong> linkedIds = idsWhere(linked, &ok);
    if (!ok)
        return rollBack(Step::Other, db.lastError);
    // Once externalid is cleared, these articles no longer match the uid and are not found by a
    // later removal.
    done.add(writes.setStates(AdSelection::of(linkedIds).where(linked, own),
                              { { QStringLiteral("externalid"), QString() }, { QStringLiteral("quantity"), 0 } }));
    if (!done.ok())
        return rollBack(Step::Other, done.error);
    if (!db.execSql(QStringLiteral("DELETE FROM extapis WHERE id=?"), { interfaceId }))
        return rollBack(Step::Other, db.lastError);
    if (!db.commitTransaction())
        return fail(Step::Other, db.lastError);
    if (failed)
        *failed = Step::None;
    if (written)
        *written = done;
    return true;
}

QString rootFolderExternalId(Dbfunc &db, const QString &uid)
{
    if (uid.isEmpty())
        return QString();
    QVariantList values;
    const QString own = matchesUid(QStringLiteral("externalid"), uid, true, &values);
    // With several matching folders the order puts the lowest id first, which keeps the choice
    // stable between calls.
    return db.selectValue(QStringLiteral("SELECT externalid FROM folders WHERE folderparentid=-33 AND ") + own
                              + QStringLiteral(" ORDER BY id"),
                          values);
}

} // namespace InterfaceRemoval
