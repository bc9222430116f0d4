// Category tree, attribute descriptions and category suggestions.
#include "Api_Ebay_Kleinanzeigen.h"

#include "common/CategoryMatchItem.h"
#include "common/HtmlEntities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

QString Api_Ebay_Kleinanzeigen::getMetadata(const QString &categoryId)
{
    const ApiReply reply =
        relayCall(QStringLiteral("/metadata.php?") + ApiRequest::queryPair(QStringLiteral("id"), categoryId));
    if (reply.ok && reply.body.isEmpty())
        lastErrorText = tr("eBay Kleinanzeigen hat eine leere Antwort geschickt");
    return reply.body;
}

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
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body.toUtf8());
    if (!doc.isArray())
        return items;
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject entry = v.toObject();
        QStringList pairs;
        const QJsonValue attributes = entry.value(QStringLiteral("attributes"));
        if (attributes.isObject()) {
            const QJsonObject object = attributes.toObject();
            QStringList names = object.keys();
            std::sort(names.begin(), names.end());
            for (const QString &name : names)
                pairs << name + QLatin1Char('=') + object.value(name).toString();
        }
        const QJsonValue id = entry.value(QStringLiteral("categoryId"));
        const double number = id.isDouble() ? id.toDouble() : 0;
        const qint64 whole = static_cast<qint64>(number);
        const QString idText = QString::number(static_cast<double>(whole) == number ? whole : 0);
        items.append(new CategoryMatchItem(idText, htmlUnescape(entry.value(QStringLiteral("subtitle")).toString()),
                                           pairs.join(QLatin1Char('|'))));
    }
    return items;
}
