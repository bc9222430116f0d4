#include "ShopSetupSupport.h"

#include "common/BrowserOpener.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ShopInterface.h"
#include "widgets/MessageBoxes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QUrl>

namespace ShopSetup {

bool saveInterface(QWidget *dialog, Dbfunc &db, ShopInterface &record, int messageKind)
{
    const bool isNew = record.id < 1;
    QString error;
    if (record.save(db, &error))
        return true;
    // The record's text already names what failed ("Schnittstelle konnte
    // nicht angelegt werden: …" with the database's text).
    if (error.isEmpty())
        error = (isNew ? QCoreApplication::translate("ShopSetup", "Schnittstelle konnte nicht angelegt werden: %1")
                       : QCoreApplication::translate("ShopSetup", "Schnittstelle konnte nicht aktualisiert werden: %1"))
                    .arg(db.lastError);
    showMessage(dialog, error, messageKind);
    return false;
}

void openHelp(const QString &path)
{
    QString base = qApp->property("helpurl").toString();
    if (base.isEmpty())
        base = ServiceEndpoints::instance().url(QStringLiteral("helpurl"));
    openUrlInBrowser(FolderSql::joinUrl(base, path));
}

bool warnPlainHttp(QWidget *dialog, const QString &address)
{
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 || isLoopbackUrl(url))
        return false;
    showMessage(dialog,
                QCoreApplication::translate("ShopSetup",
                                            "Die Adresse beginnt mit http://. Die Zugangsdaten werden damit "
                                            "unverschlüsselt übertragen; verwende nach Möglichkeit https://."),
                1);
    return true;
}

bool selectStored(QComboBox *box, const QVariant &stored)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toString() == stored.toString()) {
            box->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace ShopSetup
