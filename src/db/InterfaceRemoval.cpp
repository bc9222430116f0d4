#include "InterfaceRemoval.h"

#include "AdWrites.h"
#include "Dbfunc.h"
#include "FolderSql.h"

#include <QSqlError>
#include <QStringList>

namespace InterfaceRemoval {

namespace {

// '!' escapes the LIKE wildcards and itself; it means the same on both engines.
QString likeLiteral(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('!'), QLatin1String("!!"));
    escaped.replace(QLatin1Char('%'), QLatin1String("!%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("!_"));
    return Dbfunc::escapeSql(escaped);
}

} // namespace

QString matchesUid(const QString &column, const QString &uid, bool includeExact)
{
    const QString like = QStringLiteral("%1 LIKE '%2!_%' ESCAPE '!'").arg(column, likeLiteral(uid));
    if (!includeExact)
        return like;
    return QStringLiteral("(%1='%2' OR %3)").arg(column, Dbfunc::escapeSql(uid), like);
}

bool remove(Dbfunc &db, int interfaceId, const QString &uid, Step *failed, QString *error, AdWriteResult *written)
{
    const auto fail = [&](Step step, const QString &text) {
        if (failed)
            *failed = step;
        if (error)
            *error = text;
        return false;
    };
    if (uid.isEmpty())
        return fail(Step::Other, QStringLiteral("uid"));
    const QString articles = matchesUid(QStringLiteral("externalid"), uid, false) + QStringLiteral(" AND folder>0");
    const QString linked =
        matchesUid(QStringLiteral("externalid"), uid, false) + QStringLiteral(" AND folder IN (-8,-7,-9,-2,-3)");
    const struct { Step step; QString sql; } statements[] = {
        { Step::Folders, QStringLiteral("DELETE FROM folders WHERE modul=-33 AND ")
                             + matchesUid(QStringLiteral("externalid"), uid, true) },
        { Step::Links, QStringLiteral("DELETE FROM itemstofolders WHERE ")
                           + matchesUid(QStringLiteral("folder_id"), uid, false) },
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
             FolderSql::selectBound(&db, QStringLiteral("SELECT id FROM items WHERE ") + condition, {}, ok))
            ids << row.value(QStringLiteral("id")).toLongLong();
        return ids;
    };
    AdWrites writes(&db);
    bool ok = false;
    const QList<qlonglong> articleIds = idsWhere(articles, &ok);
    if (!ok)
        return rollBack(Step::Articles, db.lastError);
    AdWriteResult done = writes.remove(AdSelection::of(articleIds).where(articles));
    if (!done.ok())
        return rollBack(Step::Articles, done.error);
    for (const auto &statement : statements) {
        if (!db.execSql(statement.sql))
            return rollBack(statement.step, db.lastError);
    }
    const QList<qlonglong> linkedIds = idsWhere(linked, &ok);
    if (!ok)
        return rollBack(Step::Other, db.lastError);
    done.add(writes.setStates(AdSelection::of(linkedIds).where(linked),
                              { { QStringLiteral("externalid"), QString() }, { QStringLiteral("quantity"), 0 } }));
    if (!done.ok())
        return rollBack(Step::Other, done.error);
    if (!db.execSql(QStringLiteral("DELETE FROM extapis WHERE id=") + QString::number(interfaceId)))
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
    return db.selectValue(QStringLiteral("SELECT externalid FROM folders WHERE folderparentid=-33 AND ")
                          + matchesUid(QStringLiteral("externalid"), uid, true) + QStringLiteral(" ORDER BY id"));
}

} // namespace InterfaceRemoval
