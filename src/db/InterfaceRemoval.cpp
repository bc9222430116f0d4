#include "InterfaceRemoval.h"

#include "Dbfunc.h"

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

bool remove(Dbfunc &db, int interfaceId, const QString &uid, Step *failed, QString *error)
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
    const struct { Step step; QString sql; } statements[] = {
        { Step::Articles, QStringLiteral("DELETE FROM items WHERE ") + matchesUid(QStringLiteral("externalid"), uid, false)
                              + QStringLiteral(" AND folder>0") },
        { Step::Folders, QStringLiteral("DELETE FROM folders WHERE modul=-33 AND ")
                             + matchesUid(QStringLiteral("externalid"), uid, true) },
        { Step::Links, QStringLiteral("DELETE FROM itemstofolders WHERE ")
                           + matchesUid(QStringLiteral("folder_id"), uid, false) },
        { Step::Other, QStringLiteral("UPDATE items SET externalid='', quantity=0 WHERE ")
                           + matchesUid(QStringLiteral("externalid"), uid, false)
                           + QStringLiteral(" AND folder IN (-8,-7,-9,-2,-3)") },
        { Step::Other, QStringLiteral("DELETE FROM extapis WHERE id=") + QString::number(interfaceId) },
    };
    if (!db.beginTransaction())
        return fail(Step::Articles, db.lastError);
    for (const auto &statement : statements) {
        if (!db.execSql(statement.sql)) {
            const QString text = db.lastError;
            db.rollbackTransaction();
            return fail(statement.step, text);
        }
    }
    if (!db.commitTransaction())
        return fail(Step::Other, db.lastError);
    if (failed)
        *failed = Step::None;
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
