/*
 * Turns a place or address text into geocoding results of the marketplace. locationResults sends
 * the search and unpacks the list; locationSearch takes the first hit in the raw form that postAd
 * puts into an ad, while resolveAddress builds readable entries from all usable hits. Such an
 * entry can be handed back to locationSearch, which searches only for the part before the bar.
 */
#include "Api_Shpock.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

const char kLocationDocument[] =
    "mutation LocationSearch($search: String!) {\n"
    "  locationSearch(search: $search) {\n"
    "    displayName\n"
    "    geocodeResult\n"
    "    __typename\n"
    "  }\n"
    "}\n";

} // namespace

// isObject must point to a bool. It separates a reply that is no JSON object from one that merely
// lacks a result list; only the second gets its error text here, the first is left to the callers.
QJsonArray Api_Shpock::locationResults(const QString &search, bool *isObject)
{
    const QString reply = graphQlRequest(
        apiUrl(), operationBody(QString::fromLatin1(kLocationDocument), { { QStringLiteral("search"), search } }));
    const QJsonDocument parsed = QJsonDocument::fromJson(reply.toUtf8());
    *isObject = parsed.isObject();
    const QJsonValue list = parsed.object().value(QStringLiteral("data")).toObject().value(QStringLiteral("locationSearch"));
    if (*isObject && !list.isArray())
        errorText = tr("Keinen Ort zur angegebenen Adresse gefunden");
    return list.toArray();
}

QString Api_Shpock::locationSearch(const QString &location)
{
    // "52.5, 13.4|Berlin" is searched as "52.5, 13.4"; text without a bar is used whole.
    const int bar = location.indexOf(QLatin1Char('|'));
    const QString search = bar >= 0 ? location.left(bar) : location;
    bool isObject = false;
    const QJsonArray list = locationResults(search, &isObject);
    if (!isObject) {
        errorText = tr("Adresse nicht gefunden, bitte Kontoeinstellungen prüfen");
        return QString();
    }
    if (list.isEmpty())
        return QString();
    // The result is a string that itself contains JSON. It is passed on unparsed.
    return list.first().toObject().value(QStringLiteral("geocodeResult")).toString();
}

QStringList Api_Shpock::resolveAddress(const QString &search)
{
    bool isObject = false;
    const QJsonArray list = locationResults(search, &isObject);
    if (!isObject) {
        errorText = tr("Die Postleitzahl bzw. die Adresse konnte nicht aufgelöst werden");
        return {};
    }
    QStringList entries;
    for (const QJsonValue &value : list) {
        const QJsonObject element = value.toObject();
        // Unusable hits are skipped one by one, so a single bad element does not cost the others.
        // An empty list is therefore possible without a failed request.
        if (!element.contains(QStringLiteral("geocodeResult")))
            continue;
        QJsonParseError error;
        const QJsonDocument geo = QJsonDocument::fromJson(element.value(QStringLiteral("geocodeResult")).toString().toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !geo.isObject())
            continue;
        const QJsonObject place = geo.object();
        if (!place.contains(QStringLiteral("lat")) || !place.contains(QStringLiteral("lon"))
            || !place.contains(QStringLiteral("display_name")))
            continue;
        // Gives "lat, lon|name", the form that locationSearch splits at the bar.
        entries << place.value(QStringLiteral("lat")).toString() + QStringLiteral(", ")
                + place.value(QStringLiteral("lon")).toString() + QLatin1Char('|')
                + place.value(QStringLiteral("display_name")).toString();
    }
    return entries;
}
