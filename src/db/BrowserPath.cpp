#include "BrowserPath.h"

#include "Dbfunc.h"

QString ownBrowserPath(Dbfunc *db)
{
    if (!db)
        return QString();
    return db->getOption(QStringLiteral("ownbrowserpath"), QString());
}
