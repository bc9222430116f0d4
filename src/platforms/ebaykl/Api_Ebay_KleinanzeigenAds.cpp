// Own ads and their counters.
#include "Api_Ebay_Kleinanzeigen.h"

#include "EbayKlReplies.h"


namespace {

// At most this many ids per statistics request.
constexpr int kStatsBatch = 31;

} // namespace

QString Api_Ebay_Kleinanzeigen::getAds(int page)
{
    return readJson(QStringLiteral("/ads.php?") + ApiRequest::queryPair(QStringLiteral("page"), QString::number(page)));
}

const QList<ListPageShape> &Api_Ebay_Kleinanzeigen::adListPageShapes()
{
    const QStringList value{ QStringLiteral("ads"), QStringLiteral("value") };
    // Built on the first call and kept, so the returned reference stays valid. The second shape
    // needs both conditions: a page without "ad" whose numFound is 12 matches neither shape and
    // does not pass for an empty account.
    static const QList<ListPageShape> shapes{
        { { { value + QStringList{ QStringLiteral("ad") }, QJsonValue::Array } } },
        { { { value + QStringList{ QStringLiteral("ad") }, QJsonValue::Undefined },
            { value + QStringList{ QStringLiteral("paging"), QStringLiteral("numFound") }, QJsonValue::Double, 0 } } },
    };
    return shapes;
}

QString Api_Ebay_Kleinanzeigen::getAdDetails(const QString &adId)
{
    return readJson(QStringLiteral("/adsdetails.php?") + ApiRequest::queryPair(QStringLiteral("id"), adId));
}

// Works through the ids in batches, so 70 ids become requests of 31, 31 and 8. A failed batch does
// not stop the later ones, so the map can be partial while lastError() holds a text. An empty list
// sends nothing and leaves no error.
QMap<QString, int> Api_Ebay_Kleinanzeigen::GetStats(const QStringList &adIds, int kind, QStringList *missing)
{
    lastErrorText.clear();
    QMap<QString, int> result;
    if (missing)
        missing->clear();
    const QString script = kind == StatsWatchers ? QStringLiteral("/ad_watchlist.php")
                         : kind == StatsExtendable ? QStringLiteral("/ad_extendlist.php")
                                                   : QStringLiteral("/ad_vip.php");
    QString failure;   // a failed batch must not look like success at the end
    for (int start = 0; start < adIds.size(); start += kStatsBatch) {
        const QStringList batch = adIds.mid(start, kStatsBatch);
        QStringList encoded;
        for (const QString &id : batch)
            encoded << ApiRequest::queryValue(id);
        // Each id is encoded on its own and joined with an already encoded comma, so the separator
        // is not encoded twice: 12 and 34 give "ids=12%2C34".
        const QByteArray body = "ids=" + encoded.join(QStringLiteral("%2C")).toUtf8();
        const ApiReply reply = relayCall(script, &body);

        QMap<QString, int> found;
        const bool wellFormed = reply.ok && EbayKlReplies::readStats(reply.body, kind, &found);
        if (!wellFormed) {
            qWarning() << "GetStats has no readable answer" << lastErrorText;
            qInfo() << reply.body.left(2000);
        }
        // A failed request already has its text from relayCall(); this one is for an answer that
        // arrived but could not be read.
        if (!wellFormed && reply.ok)
            lastErrorText = tr("Die Statistik von eBay Kleinanzeigen konnte nicht gelesen werden");
        if (!wellFormed)
            failure = lastErrorText;
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            result.insert(it.key(), it.value());
        if (missing) {
            for (const QString &id : batch) {
                const bool reported = found.contains(id);
                // Extendability lists only extendable ads; an id it leaves
                // out is answered ("not extendable"), unless the batch failed.
                if ((kind == StatsExtendable && !wellFormed) || (kind != StatsExtendable && !reported))
                    missing->append(id);
            }
        }
    }
    // Each relayCall() wipes the text of the batch before. If the first batch failed and the last
    // succeeded, the text is empty here and the kept one is restored; if the last one failed, its
    // own text stands.
    if (lastErrorText.isEmpty())
        lastErrorText = failure;
    return result;
}
