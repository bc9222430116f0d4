#include "ShopNotice.h"

#include "Shopware.h"
#include "ShopItems.h"

#include "common/Clock.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QHash>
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
    bool read = false;
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &db, QStringLiteral("SELECT id, title FROM items WHERE (") + where + QStringLiteral(") ORDER BY id"), values, &read);
    if (!read)
        return -1;
    QList<qlonglong> ids;
    QHash<qlonglong, QString> titles;
    for (const QVariantMap &row : rows) {
        const qlonglong id = row.value(QStringLiteral("id")).toLongLong();
        ids << id;
        titles.insert(id, row.value(QStringLiteral("title")).toString());
    }
    const AdValues assignments = ShopItems::valuesOf(columns);
    if (assignments.isEmpty() || ids.isEmpty())
        return 0;
    // The door leaves alone what a hold keeps from its texts.
    const AdWriteResult result = AdWrites(&db).writeTexts(AdSelection::of(ids), assignments);
    if (!result.ok())
        return -1;
    const QList<qlonglong> &held = result.held;
    for (qlonglong id : held)
        ShopNotice::held(worker, db, ShopOutbox::heldNotice(titles.value(id)));
    return held.size();
}
