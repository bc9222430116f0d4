// What the marketplace shows publicly: seller pages, ad pages, profiles.
#include "Api_Ebay_Kleinanzeigen.h"

#include "EbayKlEndpoints.h"
#include "EbayKlReplies.h"

#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/MyNetworkAccessManager.h"

namespace {

QString fetchPage(const QString &pathAndQuery)
{
    // The setting is in milliseconds and the request takes whole seconds. The division rounds
    // down, so 1500 gives 1, and 500 would give 0 without the lower bound.
    const int seconds = qMax(1, EbayKlEndpoints::pagesTimeoutMs() / 1000);
    return httpRequest(ApiRequest::joinUrl(EbayKlEndpoints::webBase(), pathAndQuery), seconds);
}

} // namespace

// The page goes to the parser without a check, and lastErrorText is not touched here. A failed
// fetch therefore shows just in what the parser leaves in the output values.
void Api_Ebay_Kleinanzeigen::getSellerInfo(const QString &userId, QString &activeSince, QString &rowText,
                                          QString &sellerType, QString &rating, QString &replyTime,
                                          QString &followers)
{
    const QString page = fetchPage(QStringLiteral("/s-bestandsliste.html?")
                                   + ApiRequest::queryPair(QStringLiteral("userId"), userId));
    EbayKlReplies::readSellerPage(page, activeSince, rowText, sellerType, rating, replyTime, followers);
}

// Reads the public page of the ad, so it needs no user id. As with getSellerInfo, no error text is
// set here.
void Api_Ebay_Kleinanzeigen::getSellerInfoFromAd(const QString &adId, QString &activeSince, QString &sellerName,
                                                QString &sellerType, QString &description, QString &rating,
                                                QString &replyTime)
{
    const QString page = fetchPage(QStringLiteral("/s-anzeige/x/") + ApiRequest::pathSegment(adId));
    EbayKlReplies::readAdPage(page, activeSince, sellerName, sellerType, description, rating, replyTime);
}

// Asks the mobile interface directly instead of going through the relay, and so handles status and
// error text itself.
QString Api_Ebay_Kleinanzeigen::getPublicProfile(const QString &userId)
{
    lastErrorText.clear();
    const QUrl url(ApiRequest::joinUrl(EbayKlEndpoints::mobileApiBase(),
                                       QStringLiteral("/users/public/") + ApiRequest::pathSegment(userId) + QStringLiteral("/profile")),
                   QUrl::TolerantMode);
    // Checked before createRequest, so no request is built for an address that is refused. The
    // caller gets an empty string.
    if (!mayCarryCredentials(url))
        return QString();
    const ApiReply reply = ApiRequest::get(*networkManager, createRequest(url), EbayKlEndpoints::mobileTimeoutMs());
    // Without an HTTP status there was no answer at all. storeStatus is skipped, and the status of
    // an earlier call is not overwritten.
    if (reply.httpStatus <= 0) {
        qInfo() << "statusCode is not valid";
        lastErrorText = reply.errorText;
        return QString();
    }
    storeStatus(reply);
    if (!reply.ok)
        lastErrorText = reply.errorText;
    // An error answer is returned as well, with lastErrorText set, so a non-empty result does not
    // by itself mean success.
    return QString::fromUtf8(reply.rawBody);
}
