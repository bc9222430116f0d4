/*
 * Builds title, description, price, quantity and key for one article variation from the JSON it is
 * given, and asks the name source for the German names of attribute values. compose drives
 * everything: it reads the variation's own price, puts the attribute block before the description
 * and the other variations behind it, and lets text rules run before and after the placeholders
 * are filled. The working price comes in by reference and may be changed for the caller's next
 * variation. A false from valueNames ends compose at once and leaves the result half filled.
 */
#include "PlentyVariationContent.h"

#include "PlentyReplies.h"

#include "shops/CurrentShopInterface.h"
#include "shops/ShopJson.h"

#include "common/JsonNumbers.h"
#include "common/TextBetween.h"
#include "common/TextRules.h"
#include "platforms/ApiRequest.h"

namespace {

void withBreaks(QString &text, bool html)
{
    if (html)
        text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Replaces [member] with the value of that member. Strings lose their line break tags, numbers get
// at most six significant digits (19.90 becomes 19.9), and a placeholder whose member is a list,
// an object, a boolean or null stays in the text.
void fillPlaceholders(QString &description, const QJsonObject &object)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString placeholder = QLatin1Char('[') + it.key() + QLatin1Char(']');
        if (!description.contains(placeholder))
            continue;
        if (it.value().isString()) {
            QString text = it.value().toString();
            text.remove(QStringLiteral("<br>")).remove(QStringLiteral("</br>")).remove(QStringLiteral("<br/>"));
            description.replace(placeholder, text);
        } else if (it.value().isDouble()) {
            description.replace(placeholder, QString::number(it.value().toDouble(), 'g', 6));
        }
    }
}

} // namespace

PlentyVariationContent::PlentyVariationContent(const CurrentShopInterface &shop, NameSource names)
    : m_shop(shop)
    , m_names(std::move(names))
{
}

// Appends to names without clearing it, so callers pass a fresh list for each entry. One value may
// add no name or several, since each element with lang "de" counts. m_error is set when a reply
// does not parse; when the name source returns false it stays empty, which is how error() tells
// the two apart.
bool PlentyVariationContent::valueNames(const QJsonObject &entry, QStringList &names, QString *attributeName)
{
    const QString valueId = JsonNumbers::idText(entry.value(QStringLiteral("valueId")));
    QString reply;
    if (!m_names(valueId + QStringLiteral("/names"),
                 QStringLiteral("/rest/items/attribute_values/") + ApiRequest::pathSegment(valueId)
                     + QStringLiteral("/names"),
                 &reply))
        return false;
    QString error;
    const QJsonArray values = ShopJson::parseArray(reply, &error);
    if (!error.isEmpty()) {
        m_error = tr("Die Namen %1 konnten nicht von plentymarkets gelesen werden").arg(valueId + QStringLiteral("/names"));
        return false;
    }
    for (const QJsonValue &value : values) {
        const QJsonObject name = value.toObject();
        if (name.value(QStringLiteral("lang")).toString() == QLatin1String("de"))
            names << name.value(QStringLiteral("name")).toString().trimmed();
    }
    // Callers that pass no target for the attribute name save the second request.
    if (!attributeName)
        return true;
    const QString attributeId = JsonNumbers::idText(entry.value(QStringLiteral("attributeId")));
    if (!m_names(attributeId + QStringLiteral("/names/de"),
                 QStringLiteral("/rest/items/attributes/") + ApiRequest::pathSegment(attributeId)
                     + QStringLiteral("/names/de"),
                 &reply))
        return false;
    const QJsonObject attribute = ShopJson::parseObject(reply, &error);
    if (!error.isEmpty()) {
        m_error = tr("Die Namen %1 konnten nicht von plentymarkets gelesen werden")
                      .arg(attributeId + QStringLiteral("/names/de"));
        return false;
    }
    *attributeName = attribute.value(QStringLiteral("name")).toString();
    return true;
}

// out has to be a fresh Result, because categories are appended to it. On false, price may already
// have been overwritten with the variation's own price.
bool PlentyVariationContent::compose(const Article &article, const QJsonObject &variation, int &price, Result &out)
{
    m_error.clear();
    const QString &rules = m_shop.fixText;
    const bool removeHtml = rules.contains(QLatin1String("REMOVEHTML[]"));
    out.quantity = PlentyReplies::variationQuantity(variation);
    out.key = PlentyReplies::variationKey(article.id, variation);
    out.externalId = m_shop.interfaceUid + QLatin1Char('_') + out.key;
    for (const QJsonValue &category : variation.value(QStringLiteral("variationCategories")).toArray())
        out.categories << JsonNumbers::idText(category.toObject().value(QStringLiteral("categoryId")));
    QString title = article.mainTitle;
    QString description = article.mainDescription;
    out.articleNumber = variation.value(QStringLiteral("number")).toVariant().toString();

    // When the own price cannot be read, price keeps the value the caller passed in, and
    // priceKnown tells the caller so.
    const std::optional<int> own = PlentyReplies::salesPrice(variation, m_shop.priceSource, article.roundUp, price, true);
    out.priceKnown = own.has_value();
    if (own)
        price = *own;

    // The attribute block and the attribute values in the title.
    QStringList lines;
    const QJsonArray attributes = variation.value(QStringLiteral("variationAttributeValues")).toArray();
    // An empty heading switches off the whole block, including its name requests and the attribute
    // values in the title.
    if (!m_shop.attributeHeading.isEmpty()) {
        for (const QJsonValue &value : attributes) {
            QStringList names;
            QString attributeName;
            if (!valueNames(value.toObject(), names, &attributeName))
                return false;
            for (const QString &name : qAsConst(names)) {
                title += QLatin1Char(' ') + name;
                lines << (attributeName + QStringLiteral(": ") + name).trimmed();
            }
        }
    }
    if (!lines.isEmpty()) {
        // With the heading "Merkmale" and one value this gives "Merkmale", an empty line, "Farbe:
        // Rot" and two empty lines before the description.
        QString block = m_shop.attributeHeading + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'))
            + QStringLiteral("\n\n\n");
        withBreaks(block, removeHtml);
        description.prepend(block);
    }

    // The article's other variations, and its lowest price.
    if (article.several) {
        QStringList offers;
        // Starts at 1: the first entry of the reply is neither listed nor compared for the price.
        for (int i = 1; i < article.variations.size(); ++i) {
            const QJsonObject other = article.variations.at(i).toObject();
            const int quantity = PlentyReplies::variationQuantity(other).value_or(0);
            const std::optional<int> otherPrice =
                PlentyReplies::salesPrice(other, m_shop.priceSource, article.roundUp, 0, false);
            QString label = article.mainTitle;
            for (const QJsonValue &value : other.value(QStringLiteral("variationAttributeValues")).toArray()) {
                QStringList names;
                if (!valueNames(value.toObject(), names, nullptr))
                    return false;
                for (const QString &name : qAsConst(names))
                    label += QLatin1Char(' ') + name;
            }
            // A variation whose price cannot be read names none.
            if (!otherPrice)
                continue;
            // The lowest positive price wins, even from a variation without stock; a working price
            // of 0 counts as not set. With a working price of 20, another variation at 15 without
            // stock and one at 18 with 3 pieces, price becomes 15 and only the 18 is listed.
            if (*otherPrice > 0 && (*otherPrice < price || price == 0))
                price = *otherPrice;
            if (quantity > 0)
                offers << label + QStringLiteral(": ") + QString::number(*otherPrice) + QStringLiteral("€");
        }
        if (!offers.isEmpty()) {
            QString list = QStringLiteral("\n\nVerfügbare Variationen:\n\n")
                + offers.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
            withBreaks(list, removeHtml);
            // The rule drops only the list; the lowest price found above still applies.
            if (!rules.contains(QLatin1String("SKIPVARINDESC[]")))
                description += list;
        }
    }

    applyTextRules(description, out.articleNumber, rules);
    description.replace(QStringLiteral("$externalid$"), out.key);
    // The article goes first, so for a member that both objects hold as text or number the
    // article's value is used: its placeholder is gone before the variation is looked at.
    fillPlaceholders(description, article.object);
    fillPlaceholders(description, variation);
    // Comes after the placeholders and so also works on the inserted values, which applyTextRules
    // above did not see.
    applyReplace2Rules(description, out.articleNumber, rules);

    const QString priceText = QString::number(price);
    // For an article with several variations the attribute values added above are dropped, and the
    // title reads for example "Hose ab 15€*". With SKIPVARPRICE[] they stay. ADDTOTITLE and
    // INSERTTOTITLE apply in neither case, only to an article without several variations.
    if (article.several && !rules.contains(QLatin1String("SKIPVARPRICE[]"))) {
        title = article.mainTitle + QStringLiteral(" ab ") + priceText + QStringLiteral("€*");
    } else if (!article.several) {
        if (rules.contains(QLatin1String("ADDTOTITLE[")))
            title += QLatin1Char(' ') + textBetween(rules, QStringLiteral("ADDTOTITLE["), QStringLiteral("]")).trimmed();
        if (rules.contains(QLatin1String("INSERTTOTITLE[")))
            title = textBetween(rules, QStringLiteral("INSERTTOTITLE["), QStringLiteral("]")).trimmed()
                + QLatin1Char(' ') + title;
    }
    // Replaced last, so the tags also work inside texts that the title rules added. An unknown
    // quantity shows as 0.
    title.replace(QStringLiteral("$price$"), priceText);
    title.replace(QStringLiteral("$quantity$"), QString::number(out.quantity.value_or(0)));
    out.title = title;
    out.description = description;
    out.price = price;
    return true;
}
