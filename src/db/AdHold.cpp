#include "AdHold.h"

#include "AdWrites.h"
#include "Dbfunc.h"
#include "FolderSql.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {

QString column(const QString &table)
{
    return table.isEmpty() ? QStringLiteral("is_edit") : table + QStringLiteral(".is_edit");
}

QString heldValues(AdHold::Change change)
{
    QString values = QStringLiteral("(%1, %2, %3").arg(AdHold::kBeingChecked).arg(AdHold::kPublishing).arg(AdHold::kCheckRefused);
    if (change == AdHold::Change::Queue)
        values += QStringLiteral(", %1").arg(AdHold::kIdNotStored);
    return values + QLatin1Char(')');
}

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
    return QStringLiteral("(%1 IS NULL OR %1 NOT IN %2)").arg(column(table), heldValues(change));
}

QString AdHold::kindCondition(Kind kind, const QString &table)
{
    for (const auto &hold : kHolds) {
        if (hold.kind == kind)
            return QStringLiteral("(%1 = %2)").arg(column(table)).arg(hold.value);
    }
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
    if (!db || from.isEmpty() || columns.size() != values.size())
        return -1;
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
        if (kindOf(state) == Kind::None)
            return -1;
        states << QString::number(state);
    }
    QString statement = QStringLiteral("UPDATE items SET ") + sets.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE id = ? AND folder = ? AND is_edit IN (") + states.join(QStringLiteral(", "))
        + QLatin1Char(')');
    bound << id << seenFolder;
    if (!workstation.isEmpty()) {
        statement += QStringLiteral(" AND pcname = ?");
        bound << workstation;
    }
    return FolderSql::execCounted(db, statement, bound);
}

QString AdHold::leftAloneMessage(int count)
{
    return tr("%n Anzeige(n) werden gerade inseriert oder auf der Plattform geprüft und wurden nicht geändert. "
              "Ändere sie, wenn das Inserieren abgeschlossen ist.",
              nullptr, count);
}
