#include "ShopNotice.h"

#include "Shopware.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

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
