// What the marketplace shows publicly: seller pages, ad pages, profiles.
#include "Api_Ebay_Kleinanzeigen.h"

#include "EbayKlEndpoints.h"

#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/MyNetworkAccessManager.h"
#include "common/TextBetween.h"

namespace {

QString fetchPage(const QString &pathAndQuery)
{
    const int seconds = qMax(1, EbayKlEndpoints::pagesTimeoutMs() / 1000);
    return httpRequest(ApiRequest::joinUrl(EbayKlEndpoints::webBase(), pathAndQuery), seconds);
}

// The text between <b> and </b> of the row between start and end.
QString boldOf(const QString &page, const QString &start, const QString &end, bool trimRow = false)
{
    QString row = textBetween(page, start, end);
    if (trimRow)
        row = row.trimmed();
    return textBetween(row, QStringLiteral("<b>"), QStringLiteral("</b>"));
}

QString segment(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

void Api_Ebay_Kleinanzeigen::getSellerInfo(const QString &userId, QString &activeSince, QString &rowText,
                                          QString &sellerType, QString &rating, QString &replyTime,
                                          QString &followers)
{
    const QString page = fetchPage(QStringLiteral("/s-bestandsliste.html?")
                                   + ApiRequest::queryPair(QStringLiteral("userId"), userId));
    activeSince = boldOf(page, QStringLiteral("icon-calendar-gray"), QStringLiteral("</li"), true);
    rowText = boldOf(page, QStringLiteral("icon-tag-gray"), QStringLiteral("</li"), true).trimmed();
    sellerType = page.contains(QLatin1String("Gewerblicher")) ? tr("Gewerblich") : tr("Privat");
    rating = boldOf(page, QStringLiteral("data-rating"), QStringLiteral("</li>"));
    followers = textBetween(textBetween(page, QStringLiteral("icon-follower-gray"), QStringLiteral("</li>")),
                            QStringLiteral("data-value=\""), QStringLiteral("\""));
    replyTime = boldOf(page, QStringLiteral("icon-reply-gray"), QStringLiteral("</li>"));
}

void Api_Ebay_Kleinanzeigen::getSellerInfoFromAd(const QString &adId, QString &activeSince, QString &sellerName,
                                                QString &sellerType, QString &description, QString &rating,
                                                QString &replyTime)
{
    const QString page = fetchPage(QStringLiteral("/s-anzeige/x/") + segment(adId));
    activeSince = textBetween(page, QStringLiteral("Aktiv seit"), QStringLiteral("<")).trimmed();
    const QString seller = textBetween(page, QStringLiteral("ShowUserInventoryList"), QStringLiteral("<")).trimmed();
    const int gt = seller.indexOf(QLatin1Char('>'));
    sellerName = gt >= 0 ? seller.mid(gt + 1).trimmed() : QString();
    if (page.contains(QLatin1String("\"Verkaeufer\": \"privat\"")))
        sellerType = tr("Privater Anbieter");
    else if (page.contains(QLatin1String("\"Verkaeufer\": \"gewerblich\"")))
        sellerType = tr("Gewerblicher Anbieter");
    else
        sellerType = tr("Anbietertyp unbekannt");
    const QString block = textBetween(page, QStringLiteral("itemprop=\"description\""), QStringLiteral("</div"));
    const int start = block.indexOf(QLatin1Char('>'));
    description = start >= 0 ? block.mid(start + 1) : QString();
    rating = boldOf(page, QStringLiteral("data-rating"), QStringLiteral("</li>"));
    replyTime = boldOf(page, QStringLiteral("icon-reply-gray"), QStringLiteral("</li>"));
}

QString Api_Ebay_Kleinanzeigen::getPublicProfile(const QString &userId)
{
    lastErrorText.clear();
    const QUrl url(ApiRequest::joinUrl(EbayKlEndpoints::mobileApiBase(),
                                       QStringLiteral("/users/public/") + segment(userId) + QStringLiteral("/profile")),
                   QUrl::TolerantMode);
    if (!mayCarryCredentials(url))
        return QString();
    const ApiReply reply = ApiRequest::get(*networkManager, createRequest(url), EbayKlEndpoints::mobileTimeoutMs());
    if (reply.httpStatus <= 0) {
        qInfo() << "statusCode is not valid";
        lastErrorText = reply.errorText;
        return QString();
    }
    storeStatus(reply);
    if (!reply.ok)
        lastErrorText = reply.errorText;
    return QString::fromUtf8(reply.rawBody);
}
