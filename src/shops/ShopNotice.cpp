#include "ShopNotice.h"

#include "Shopware.h"

#include "common/Clock.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QStringList>

bool ShopNotice::writtenToday(Dbfunc &db, const QString &kind, const QString &title, const QString &text)
{
    const QString today = Clock::now().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    return !FolderSql::selectBound(
                &db, QStringLiteral("SELECT id FROM itemshistory WHERE infotype=? AND title=? AND textinfo=? AND indate>=?"),
                { kind, title, text, today })
                .isEmpty();
}

bool ShopNotice::held(Shopware &worker, Dbfunc &db, const QString &text)
{
    if (writtenToday(db, QStringLiteral("xfail"), worker.current.interfaceName, text))
        return false;
    worker.logInterfaceError(text, db);
    return true;
}

QString ShopNotice::articleHeld(const QString &name, const QString &articleId, const QString &reason)
{
    return QCoreApplication::translate("Shopware", "Der Artikel \"%1\" (Nr. %2) wird nicht übernommen: %3")
        .arg(name.simplified().left(200), articleId, reason);
}

bool ShopNotice::queueForUpdate(Shopware &worker, Dbfunc &db, qint64 itemId, const QString &waitingText,
                                const ShopOutbox::CountChange &changeFolderCount, const QVariantMap &extra)
{
    bool leftAlone = false;
    if (ShopOutbox::queueForUpdate(db, itemId, waitingText, changeFolderCount, extra, &leftAlone))
        return true;
    if (leftAlone) {
        const QList<QVariantMap> rows =
            FolderSql::selectBound(&db, QStringLiteral("SELECT title FROM items WHERE id=?"), { itemId });
        held(worker, db, ShopOutbox::heldNotice(rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("title")).toString()));
    }
    return false;
}

int ShopNotice::writeContents(Shopware &worker, Dbfunc &db, const QVariantMap &columns, const QString &where,
                              const QVariantList &values)
{
    const QList<QVariantMap> held = FolderSql::selectBound(
        &db,
        QStringLiteral("SELECT title FROM items WHERE (") + where + QStringLiteral(") AND ")
            + AdHold::heldCondition(QString(), AdHold::Change::Texts) + QStringLiteral(" ORDER BY id"),
        values);
    if (!columns.isEmpty()) {
        QStringList assignments;
        QVariantList bound;
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it) {
            assignments << QLatin1Char('`') + it.key() + QStringLiteral("`=?");
            // As Dbfunc::updateRecord: no NULL for a value the shop left empty.
            bound << (it.value().isNull() ? QVariant(QStringLiteral("")) : it.value());
        }
        bound << values;
        if (FolderSql::execCounted(&db,
                                   QStringLiteral("UPDATE items SET ") + assignments.join(QStringLiteral(", "))
                                       + QStringLiteral(" WHERE (") + where + QStringLiteral(") AND ")
                                       + AdHold::freeCondition(QString(), AdHold::Change::Texts),
                                   bound)
            < 0)
            return -1;
    }
    for (const QVariantMap &row : held)
        ShopNotice::held(worker, db, ShopOutbox::heldNotice(row.value(QStringLiteral("title")).toString()));
    return held.size();
}
