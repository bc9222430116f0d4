// Category tree, attribute descriptions and category suggestions.
#include "Api_Ebay_Kleinanzeigen.h"

#include "EbayKlReplies.h"

#include "common/CategoryMatchItem.h"

// Returns the relay's answer unparsed, or an empty string on failure. An answer that came through
// but lacks "localized-name" counts as a failure too and gets its own error text here.
QString Api_Ebay_Kleinanzeigen::getCategories()
{
    const ApiReply reply = relayCall(QStringLiteral("/categories.php"));
    if (!reply.ok || !reply.body.contains(QLatin1String("localized-name"))) {
        if (reply.ok)
            lastErrorText = tr("eBay Kleinanzeigen hat keinen Kategorienbaum geschickt");
        qWarning() << "getCategories failed:" << reply.body.left(2000) << lastErrorText;
        return QString();
    }
    return reply.body;
}

// The body is returned even when the call failed, so callers cannot take a non-empty result as
// success.
QString Api_Ebay_Kleinanzeigen::getMetadata(const QString &categoryId)
{
    const ApiReply reply =
        relayCall(QStringLiteral("/metadata.php?") + ApiRequest::queryPair(QStringLiteral("id"), categoryId));
    if (reply.ok && reply.body.isEmpty())
        lastErrorText = tr("eBay Kleinanzeigen hat eine leere Antwort geschickt");
    return reply.body;
}

// The list holds raw pointers that are not freed here. A failed call gives an empty list, which
// looks the same as a title without matches.
QList<CategoryMatchItem *> Api_Ebay_Kleinanzeigen::matchCategories(const QString &title)
{
    QList<CategoryMatchItem *> items;
    // The relay reads "+" in the title as it was typed.
    const ApiReply reply = relayCall(QStringLiteral("/ad_match_categories.php?")
                                     + ApiRequest::queryPair(QStringLiteral("q"), title, "+"));
    if (!reply.ok) {
        qInfo() << reply.body;
        return items;
    }
    return EbayKlReplies::readCategoryMatches(reply.body);
}
