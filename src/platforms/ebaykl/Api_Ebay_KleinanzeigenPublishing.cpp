// Publishing and answering buyers: the relay calls of listad.php,
// sendimage.php and the conversation scripts are not part of this adapter
// yet; both operations fail with a text and make no request.
#include "Api_Ebay_Kleinanzeigen.h"

bool Api_Ebay_Kleinanzeigen::postAd(const QVariantMap &item, QString &adId, const QString &locationId,
                                    const QString &unused)
{
    Q_UNUSED(item)
    Q_UNUSED(adId)
    Q_UNUSED(locationId)
    Q_UNUSED(unused)
    lastErrorText = tr("Das Einstellen von Anzeigen auf eBay Kleinanzeigen ist in dieser Version noch nicht möglich");
    return false;
}

bool Api_Ebay_Kleinanzeigen::sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                                         const QStringList &files)
{
    Q_UNUSED(cid)
    Q_UNUSED(cidlong)
    Q_UNUSED(message)
    Q_UNUSED(files)
    lastErrorText = tr("Das Senden von Nachrichten an eBay Kleinanzeigen ist in dieser Version noch nicht möglich");
    return false;
}
