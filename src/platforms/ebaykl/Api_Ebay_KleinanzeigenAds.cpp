// Own ads and their counters.
#include "Api_Ebay_Kleinanzeigen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// At most this many ids per statistics request.
constexpr int kStatsBatch = 31;

QString idText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toVariant().toLongLong());
    return QString();
}

} // namespace

QString Api_Ebay_Kleinanzeigen::getAds(int page)
{
    return readJson(QStringLiteral("/ads.php?") + ApiRequest::queryPair(QStringLiteral("page"), QString::number(page)));
}

QString Api_Ebay_Kleinanzeigen::getAdDetails(const QString &adId)
{
    return readJson(QStringLiteral("/adsdetails.php?") + ApiRequest::queryPair(QStringLiteral("id"), adId));
}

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
            encoded << QString::fromLatin1(QUrl::toPercentEncoding(id));
        const QByteArray body = "ids=" + encoded.join(QStringLiteral("%2C")).toUtf8();
        const ApiReply reply = relayCall(script, &body);

        QMap<QString, int> found;
        bool wellFormed = false;
        if (kind == StatsExtendable) {
            if (!reply.ok || !reply.body.contains(QLatin1Char('['))) {
                qWarning() << "GetStats has no extend Info" << lastErrorText;
                qInfo() << reply.body.left(2000);
            } else {
                const QJsonDocument doc = QJsonDocument::fromJson(reply.body.toUtf8());
                wellFormed = doc.isArray();
                for (const QJsonValue &v : doc.array()) {
                    const QJsonObject entry = v.toObject();
                    if (entry.value(QStringLiteral("extendAdStatus")).toString() == QLatin1String("CAN_BE_EXTENDED")) {
                        const QString id = idText(entry.value(QStringLiteral("adId")));
                        if (!id.isEmpty())
                            found.insert(id, 1);
                    }
                }
            }
        } else {
            if (!reply.ok || !reply.body.contains(QLatin1String("counters"))) {
                qWarning() << "GetStats has no  Info" << lastErrorText;
                qInfo() << reply.body.left(2000);
            } else {
                const QJsonObject doc = QJsonDocument::fromJson(reply.body.toUtf8()).object();
                wellFormed = doc.value(QStringLiteral("counters")).isArray();
                for (const QJsonValue &v : doc.value(QStringLiteral("counters")).toArray()) {
                    const QJsonObject entry = v.toObject();
                    const QString id = idText(entry.value(QStringLiteral("adId")));
                    const QJsonValue value = entry.value(QStringLiteral("value"));
                    // An entry without a usable count is no count: the ad
                    // stays missing rather than showing 0.
                    if (id.isEmpty() || !value.isDouble())
                        continue;
                    found.insert(id, value.toInt());
                }
            }
        }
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
    if (lastErrorText.isEmpty())
        lastErrorText = failure;
    return result;
}
