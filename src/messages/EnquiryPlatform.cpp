/*
 * Splits a stored link at its double bars: the code behind them is mapped to a platform name, the
 * part before them is the address.
 */
#include "EnquiryPlatform.h"

#include <QStringList>

namespace EnquiryPlatform {

QString fromSeoUrl(const QString &seoUrl)
{
    if (!seoUrl.contains(QLatin1String("||")))
        return QStringLiteral("eBay Kleinanzeigen");
    const QString code = seoUrl.section(QStringLiteral("||"), 1, 1);
    if (code == QLatin1String("Q"))
        return QStringLiteral("Quoka");
    if (code == QLatin1String("w"))
        return QStringLiteral("willhaben.at");
    // An unlisted or empty code ends here.
    return QString();
}

QString adAddress(const QString &seoUrl)
{
    const int cut = seoUrl.indexOf(QLatin1String("||"));
    return cut < 0 ? seoUrl : seoUrl.left(cut);
}

} // namespace EnquiryPlatform
