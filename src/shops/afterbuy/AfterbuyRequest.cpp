/*
 * Builds the XML requests for Afterbuy and posts them. credentialsOf() takes the login from the
 * shop settings, document() wraps it and the call's own elements into one request, and send()
 * transmits that text and returns the reply. fetchCatalogs() runs this chain and judges the reply
 * itself, whereas for product pages AfterbuyProductImport calls send() and checks the success.
 */
#include "AfterbuyRequest.h"

#include "shops/CurrentShopInterface.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "platforms/XmlText.h"
#include "shops/afterbuy/AfterbuyReplies.h"

#include <QCoreApplication>
#include <QMap>
#include <QUrl>

AfterbuyRequest::Credentials AfterbuyRequest::credentialsOf(const CurrentShopInterface &shop)
{
    Credentials c;
    c.partnerId = shop.partnerId.trimmed();
    c.partnerPassword = shop.apiExtra.trimmed();
    c.userId = shop.apiUser.trimmed();
    // The one value left untrimmed, because blanks at its ends can belong to the password.
    c.userPassword = shop.apiSecret;
    return c;
}

// callName and callPieces go in unescaped, so they must be ready XML. Only the credentials are
// escaped or wrapped here.
QString AfterbuyRequest::document(const Credentials &c, const QString &callName, const QString &callPieces)
{
    QString d;
    d += QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    d += QLatin1String("<Request>");
    d += QLatin1String("  <AfterbuyGlobal>");
    d += QLatin1String("    <PartnerID>") + XmlText::escaped(c.partnerId) + QLatin1String("</PartnerID>");
    d += QLatin1String("    <PartnerPassword>") + XmlText::cdata(c.partnerPassword) + QLatin1String("</PartnerPassword>");
    d += QLatin1String("    <UserID>") + XmlText::cdata(c.userId) + QLatin1String("</UserID>");
    d += QLatin1String("    <UserPassword>") + XmlText::cdata(c.userPassword) + QLatin1String("</UserPassword>");
    d += QLatin1String("    <CallName>") + callName + QLatin1String("</CallName>");
    d += QLatin1String("    <DetailLevel>0</DetailLevel>");
    d += QLatin1String("    <ErrorLanguage>DE</ErrorLanguage>");
    d += QLatin1String("  </AfterbuyGlobal>");
    d += callPieces;
    d += QLatin1String("</Request>");
    return d;
}

QString AfterbuyRequest::catalogsDocument(const Credentials &credentials)
{
    return document(credentials, QStringLiteral("GetShopCatalogs"), QStringLiteral("  <MaxCatalogs>200</MaxCatalogs> "));
}

QString AfterbuyRequest::productsDocument(const Credentials &credentials, int page)
{
    // The page number is filled into the call's own piece before the credentials are joined to it,
    // so a "%1" inside a password is not replaced.
    return document(credentials, QStringLiteral("GetShopProducts"),
                    QStringLiteral("  <PaginationEnabled>1</PaginationEnabled>  <MaxShopItems>100</MaxShopItems>"
                                   "  <PageNumber>%1</PageNumber>")
                        .arg(page));
}

QString AfterbuyRequest::send(const QString &document, bool retryEmpty, QString *refusal)
{
    const QString address = ServiceEndpoints::instance().url(QStringLiteral("afterbuyapi"));
    // Checked before anything is sent, because the document carries the passwords in plain text.
    if (!isHttpsOrLoopback(QUrl(address))) {
        if (refusal)
            *refusal = QCoreApplication::translate("Shopware",
                                                   "Die Afterbuy-Adresse ist nicht verschlüsselt (https), die "
                                                   "Zugangsdaten werden nicht gesendet.");
        return QString();
    }
    const QMap<QString, QString> headers{ { QStringLiteral("Content-Type"), QStringLiteral("application/xml") },
                                          { QStringLiteral("User-Agent"), QStringLiteral("Kalvento V2") } };
    // Whole seconds, at least 1: 30000 ms give 30, while 500 ms would divide to 0.
    const int seconds = qMax(1, ServiceEndpoints::instance().timeoutMs(QStringLiteral("afterbuy"), 30000) / 1000);
    QString reply = httpJsonRequest(address, document, headers, seconds);
    // Shutdown is checked before and after the pause, so that no second request starts while the
    // program ends. The calling thread is blocked throughout: with a time-out of 30 s, two silent
    // attempts take about 65 s.
    if (reply.isEmpty() && retryEmpty && !isAppDown()) {
        pauseMs(5000);
        if (!isAppDown())
            reply = httpJsonRequest(address, document, headers, seconds);
    }
    // The reason can be empty too; the callers then look for error texts in the reply and finally
    // use their own message about a missing answer.
    if (reply.isEmpty() && refusal)
        *refusal = lastReplyRefusal();
    return reply;
}

bool AfterbuyRequest::fetchCatalogs(const Credentials &credentials, QString *reply, QString *error)
{
    QString refusal;
    const QString body = send(catalogsDocument(credentials), false, &refusal);
    // Handed over before the success check, so the caller has the body of a failed call as well.
    if (reply)
        *reply = body;
    if (AfterbuyReplies::succeeded(body))
        return true;
    if (error) {
        *error = refusal.isEmpty() ? AfterbuyReplies::afterbuyErrorText(body) : refusal;
        if (error->isEmpty())
            *error = QCoreApplication::translate(
                "Shopware", "Afterbuy antwortet nicht (keine Verbindung oder Zeitüberschreitung).");
    }
    return false;
}
