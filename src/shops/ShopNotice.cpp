#include "ShopNotice.h"

#include "Shopware.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>

bool ShopNotice::held(Shopware &worker, Dbfunc &db, const QString &text)
{
    const QString today = Clock::now().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    const QList<QVariantMap> earlier = FolderSql::selectBound(
        &db,
        QStringLiteral("SELECT id FROM itemshistory WHERE infotype='xfail' AND title=? AND textinfo=? AND indate>=?"),
        { worker.current.interfaceName, text, today });
    if (!earlier.isEmpty())
        return false;
    worker.logInterfaceError(text, db);
    return true;
}

QString ShopNotice::articleHeld(const QString &name, const QString &articleId, const QString &reason)
{
    return QCoreApplication::translate("Shopware", "Der Artikel \"%1\" (Nr. %2) wird nicht übernommen: %3")
        .arg(name.simplified().left(200), articleId, reason);
}
