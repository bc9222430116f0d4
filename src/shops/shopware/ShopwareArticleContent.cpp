/*
 * Turns the JSON of one Shopware article into the price, texts, shop addresses and picture files
 * that an item stores. ShopwareArticleImport builds a short-lived object per article from the list
 * entry, the details and the two replies of the run, then asks it for single values. Most methods
 * only read that JSON and the rule text in m_worker.current.fixText, where words such as
 * "SKIPPROPERTIES[]" switch steps on. description() leads through buildDescription() and then
 * fills in title() and articleNumber(). pictures() stands apart: it sends requests through the
 * worker, stores files and touches the worker's lastError.
 */
#include "ShopwareArticleContent.h"

#include "shops/ShopPicture.h"
#include "shops/ShopPrice.h"
#include "shops/Shopware.h"

#include "common/HtmlPlainText.h"
#include "common/JsonNumbers.h"
#include "common/JsonOptional.h"
#include "common/TextBetween.h"
#include "common/TextRules.h"
#include "common/WorkerWait.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <vector>

#include <cmath>

namespace {

// An attribute's value as the optional text shows it.
QString attributeText(const QJsonValue &value)
{
    QString text;
    if (value.isString())
        text = value.toString();
    else if (value.isDouble())
        text = QString::number(value.toDouble(), 'g', 6);
    else if (value.isBool())
        text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    else
        text = QString::number(value.toInt());
    // Only these exact spellings of the tags are replaced; a "<p>" carrying attributes stays in
    // the text as it is.
    text.remove(QStringLiteral("<p>"));
    text.replace(QStringLiteral("</p>"), QStringLiteral("\n\n"));
    text.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
    text.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return text;
}

} // namespace

// The worker is kept by reference and must outlive this object. Its current settings are read at
// each call, so the worker must still have the same interface loaded when the values are asked
// for.
ShopwareArticleContent::ShopwareArticleContent(Shopware &worker, const QJsonObject &entry, const QJsonObject &details,
                                               const QJsonObject &manufacturers, const QJsonObject &propertyGroups)
    : m_worker(worker)
    , m_entry(entry)
    , m_details(details)
    , m_manufacturers(manufacturers)
    , m_propertyGroups(propertyGroups)
{
}

double ShopwareArticleContent::taxFactor() const
{
    // "19.00" as Shopware sends it, or a number; none reads as no tax.
    const double rate =
        JsonOptional::amount(m_details.value(QStringLiteral("tax")).toObject().value(QStringLiteral("tax"))).value_or(0.0);
    // A rate of 19 gives 1.19; without a rate the factor is 1.0 and net equals gross.
    return (100.0 + rate) / 100.0;
}

qint64 ShopwareArticleContent::wholePrice(double gross)
{
    return ShopPrice::wholePrice(gross);
}

// One pass over the price entries, in which later matches overwrite earlier ones. The -1 survives
// when no entry has a usable price; createItem() then holds the article back and refresh() leaves
// the stored price alone.
qint64 ShopwareArticleContent::price() const
{
    const double factor = taxFactor();
    const QString rules = m_worker.current.fixText;
    const bool byGroup = rules.contains(QLatin1String("PRICEGROUP["));
    // byGroup also guards the comparison below: without the rule the group is empty and would
    // equal the key of an entry that names no customer group.
    const QString group = byGroup ? textBetween(rules, QStringLiteral("PRICEGROUP["), QStringLiteral("]")) : QString();
    qint64 price = -1;
    bool first = true;
    const QJsonArray prices = m_details.value(QStringLiteral("mainDetail")).toObject().value(QStringLiteral("prices")).toArray();
    for (const QJsonValue &value : prices) {
        const QJsonObject entry = value.toObject();
        // A price the shop did not name is no price of 0, a negative one no
        // price at all.
        const std::optional<double> read = JsonOptional::amount(entry.value(QStringLiteral("price")));
        if (!read || *read < 0)
            continue;
        const double net = *read;
        const QString key = entry.value(QStringLiteral("customerGroupKey")).toString();
        // The first usable entry is only a fallback. With net prices "H" 10 and "EK" 20 at 19 %
        // tax, the price is first taken from 11.9 and then replaced by the one from 23.8.
        if (first || key == QLatin1String("EK"))
            price = wholePrice(net * factor);
        first = false;
        if (byGroup && key == group) {
            price = wholePrice(net * factor);
            const double discount = JsonOptional::amount(
                entry.value(QStringLiteral("customerGroup")).toObject().value(QStringLiteral("discount"))).value_or(0.0);
            // The discount is a percentage of the net price, and the rounding starts afresh from
            // the net amount, not from the rounded price above: net 100 less 10 % is 90, times
            // 1.19 is 107.1, which is then made whole.
            if (discount > 0)
                price = wholePrice((net - discount * net / 100.0) * factor);
            // The wanted group is final. Without the break an "EK" entry further down would
            // overwrite it.
            break;
        }
    }
    return price;
}

QString ShopwareArticleContent::title() const
{
    QString title = m_details.value(QStringLiteral("name")).toString();
    const QString rules = m_worker.current.fixText;
    // When the rules hold both words, the front wins.
    const bool front = rules.contains(QLatin1String("ADDMANUTOFRONT[]"));
    const QJsonValue supplier = m_details.value(QStringLiteral("supplierId"));
    if ((!front && !rules.contains(QLatin1String("ADDMANUTOBACK[]"))) || supplier.isNull() || supplier.isUndefined())
        return title;
    const qint64 supplierId = JsonNumbers::toInt64(supplier);
    for (const QJsonValue &value : m_manufacturers.value(QStringLiteral("data")).toArray()) {
        const QJsonObject manufacturer = value.toObject();
        if (JsonNumbers::toInt64(manufacturer.value(QStringLiteral("id"))) != supplierId)
            continue;
        const QString name = manufacturer.value(QStringLiteral("name")).toString();
        return front ? name + QLatin1Char(' ') + title : title + QLatin1Char(' ') + name;
    }
    // A manufacturer missing from the list, or a list that could not be read, leaves the title
    // without the addition.
    return title;
}

QString ShopwareArticleContent::articleNumber() const
{
    return m_details.value(QStringLiteral("mainDetail")).toObject().value(QStringLiteral("number")).toString();
}

QString ShopwareArticleContent::description() const
{
    const CurrentShopInterface &c = m_worker.current;
    // An empty text makes buildDescription() turn to the short description, which it clears under
    // the same rule, so neither of the two gets through.
    QString text = c.fixText.contains(QLatin1String("SKIPDESCRIPTION[]"))
        ? QString()
        : m_details.value(QStringLiteral("descriptionLong")).toString();
    buildDescription(text, m_entry, m_details, m_propertyGroups, c.fixText, c.extraText);
    // These come after the correction rules, so the placeholders also work inside the optional
    // text. The title goes in first, so a "[sku]" within it is filled as well.
    text.replace(QStringLiteral("[title]"), title());
    text.replace(QStringLiteral("[sku]"), articleNumber());
    return text;
}

void ShopwareArticleContent::buildDescription(QString &text, const QJsonObject &entry, const QJsonObject &details,
                                              const QJsonObject &propertyGroups, const QString &rules,
                                              const QString &optionalText)
{
    if (!text.isEmpty()) {
        text = HtmlPlainText::of(text);
        text.replace(QStringLiteral("\r \r "), QStringLiteral("\r\r"));
        text.replace(QStringLiteral("\n \n "), QStringLiteral("\n\n"));
        text.replace(QStringLiteral("\r\n \r\n "), QStringLiteral("\r\n\r\n"));
        // One replace() does not look again at what it has just written: four line breaks in a row
        // become three in the first pass and two in the second. Each pass shortens the text, so
        // the loop ends.
        while (text.contains(QStringLiteral("\r\n\r\n\r\n")))
            text.replace(QStringLiteral("\r\n\r\n\r\n"), QStringLiteral("\r\n\r\n"));
    } else {
        text = details.value(QStringLiteral("description")).toString();
        if (rules.contains(QLatin1String("SKIPDESCRIPTION[]")))
            text.clear();
    }

    const QJsonValue propertyValues = details.value(QStringLiteral("propertyValues"));
    if (propertyValues.isArray() && !rules.contains(QLatin1String("SKIPPROPERTIES[]"))) {
        const QJsonArray values = propertyValues.toArray();
        const QJsonObject group = details.value(QStringLiteral("propertyGroup")).toObject();
        // The heading with the group's name appears only when there are values to list below it.
        if (!values.isEmpty())
            text += QStringLiteral("\n\n") + group.value(QStringLiteral("name")).toString() + QStringLiteral("\n\n");
        const QString groupId = JsonNumbers::idText(group.value(QStringLiteral("id")));
        // The option names of the article's group, from the run's group
        // list (the article's own group comes without its options).
        QHash<QString, QString> optionNames;
        for (const QJsonValue &g : propertyGroups.value(QStringLiteral("data")).toArray()) {
            const QJsonObject known = g.toObject();
            if (JsonNumbers::idText(known.value(QStringLiteral("id"))) != groupId)
                continue;
            for (const QJsonValue &o : known.value(QStringLiteral("options")).toArray())
                optionNames.insert(JsonNumbers::idText(o.toObject().value(QStringLiteral("id"))),
                                   o.toObject().value(QStringLiteral("name")).toString());
        }
        // Inserted after the run's list, so an option name that comes with the article itself
        // replaces the one of the same id from the list.
        for (const QJsonValue &value : group.value(QStringLiteral("options")).toArray())
            optionNames.insert(JsonNumbers::idText(value.toObject().value(QStringLiteral("id"))),
                               value.toObject().value(QStringLiteral("name")).toString());
        for (const QJsonValue &value : values) {
            const QJsonObject property = value.toObject();
            const QString optionName =
                optionNames.value(JsonNumbers::idText(property.value(QStringLiteral("optionId")))).trimmed();
            // Without its option's name the value stands alone, never an id.
            const QString shown = property.value(QStringLiteral("value")).toString();
            text += (optionName.isEmpty() ? shown : optionName + QStringLiteral(": ") + shown) + QLatin1Char('\n');
        }
    }
    // Covers the description and the properties, but not the optional text, which is appended
    // further down.
    text.replace(QStringLiteral("Doveraz"), QStringLiteral("EIGENSCHAFTEN"));

    // The list entry's main detail, completed by the details' one (a
    // Shopware 5 list names none).
    QJsonObject mainDetail = entry.value(QStringLiteral("mainDetail")).toObject();
    const QJsonObject detailed = details.value(QStringLiteral("mainDetail")).toObject();
    // Only missing keys are added and the list entry's own values win. The merge is not deep: an
    // "attribute" object in the entry hides the whole one of the details.
    for (auto it = detailed.begin(); it != detailed.end(); ++it) {
        if (!mainDetail.contains(it.key()))
            mainDetail.insert(it.key(), it.value());
    }
    if (!optionalText.isEmpty()) {
        text += QStringLiteral("\r\n") + optionalText;
        const QJsonObject attributes = mainDetail.value(QStringLiteral("attribute")).toObject();
        // The replacement runs over the whole text, so placeholders in the shop's description are
        // filled too, but only if the interface has an optional text. The brackets belong to the
        // search, which keeps "[attr1]" from matching within "[attr10]".
        for (auto it = attributes.begin(); it != attributes.end(); ++it)
            text.replace(QLatin1Char('[') + it.key() + QLatin1Char(']'), attributeText(it.value()));
        text.replace(QStringLiteral("[number]"), mainDetail.value(QStringLiteral("number")).toString());
        // A free attribute the shop did not send is left out, not shown
        // as its placeholder.
        static const QRegularExpression unfilled(QStringLiteral("\\[attr\\d+\\]"));
        // Has to follow the loop above; earlier it would delete the placeholders that still get a
        // value.
        text.remove(unfilled);
    }
    // Runs last, so the rules see the properties and the optional text as well, while "[title]"
    // and "[sku]" are still unfilled.
    applyTextRules(text, details.value(QStringLiteral("mainDetail")).toObject().value(QStringLiteral("number")).toString(),
                   rules);
}

QString ShopwareArticleContent::articleAddress(const QString &articleId) const
{
    QString address = m_worker.current.shopUrl + QStringLiteral("/index.php?sViewport=detail&sArticle=") + articleId;
    // Replaced after joining, because a shop address ending in "/api" contains "/api/" only once
    // the path follows: "/api/index.php" becomes "/index.php".
    return address.replace(QStringLiteral("/api/"), QStringLiteral("/"));
}

QString ShopwareArticleContent::searchAddress() const
{
    QString address = m_worker.current.shopUrl + QStringLiteral("/search?sSearch=") + articleNumber();
    return address.replace(QStringLiteral("/api/"), QStringLiteral("/"));
}

QJsonArray ShopwareArticleContent::categories(const QJsonObject &details)
{
    const QJsonValue value = details.value(QStringLiteral("categories"));
    if (value.isArray())
        return value.toArray();
    const QJsonObject keyed = value.toObject();
    std::vector<std::pair<qint64, QJsonValue>> ordered;
    for (auto it = keyed.begin(); it != keyed.end(); ++it) {
        QJsonObject category = it.value().toObject();
        // The key is the only place where such an entry names its id, and callers read "id" from
        // the entry.
        if (!category.contains(QStringLiteral("id")))
            category.insert(QStringLiteral("id"), it.key());
        ordered.emplace_back(JsonNumbers::toInt64OrText(category.value(QStringLiteral("id")), 0), category);
    }
    // QJsonObject iterates by key as text, which puts "10" before "9"; sorting by number puts 9
    // first. The order matters because createItem() takes the first category as the item's folder
    // and the others as links.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const std::pair<qint64, QJsonValue> &a, const std::pair<qint64, QJsonValue> &b) {
                         return a.first < b.first;
                     });
    QJsonArray out;
    for (const auto &entry : ordered)
        out.append(entry.second);
    return out;
}

QString ShopwareArticleContent::pictureAddress(const QString &shopUrl, const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1String("://")))
        return trimmed;
    QString base = shopUrl.trimmed();
    // Trailing slashes go first, otherwise "/api/" would not be recognised as the suffix "/api".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    for (const QString &suffix : { QStringLiteral("/api"), QStringLiteral("/store-api") }) {
        if (base.endsWith(suffix)) {
            base.chop(suffix.size());
            break;
        }
    }
    // The slash at the end keeps the last directory of the base: "media/a.jpg" under "/shop/"
    // gives "/shop/media/a.jpg", under "/shop" it would give "/media/a.jpg". A path that starts
    // with "/" is resolved from the root of the host.
    return QUrl(base + QLatin1Char('/')).resolved(QUrl(trimmed)).toString();
}

QStringList ShopwareArticleContent::pictures(const QString &articleId, const QString &folder) const
{
    QStringList names;
    // A picture that does not come is no failure of the run: what its
    // request and reply leave in lastError goes only to the log.
    const QString earlier = m_worker.lastError;
    for (const QJsonValue &value : m_details.value(QStringLiteral("images")).toArray()) {
        const QJsonObject image = value.toObject();
        // The image entry of the article gives only the media id; the address to fetch comes from
        // the media record, at the cost of one request per picture.
        const QString reply =
            m_worker.shopwareGet(QStringLiteral("media/") + QString::number(JsonNumbers::toInt64(image.value(QStringLiteral("mediaId")))));
        if (reply.isEmpty()) {
            qInfo().noquote() << m_worker.lastError;
            continue;
        }
        const QString address = pictureAddress(
            m_worker.current.shopUrl,
            m_worker.parseJsonObject(reply).value(QStringLiteral("data")).toObject().value(QStringLiteral("path")).toString());
        const QString name = ShopPicture::fileName({ m_worker.current.interfaceUid, articleId,
                                                     image.value(QStringLiteral("path")).toString() },
                                                   image.value(QStringLiteral("extension")).toString());
        QString error;
        if (ShopPicture::store(address, folder, name, false, &error)) {
            if (JsonNumbers::toInt64(image.value(QStringLiteral("main"))) == 1)
                names.prepend(name);
            else
                names.append(name);
        } else {
            qWarning().noquote() << "Can't download" << error << "to" << name;
        }
        // The limit counts stored pictures, so failed ones use up none of the 20. After a shutdown
        // the list may be short, which is why createItem() asks isAppDown() again before it writes
        // anything.
        if (isAppDown() || names.size() >= 20)
            break;
    }
    // run() reports success by an empty lastError, so a message left over from a picture would
    // turn a good run into a failed one.
    m_worker.lastError = earlier;
    const QString rules = m_worker.current.fixText;
    if (rules.contains(QLatin1String("MAINIMAGE["))) {
        const int n = textBetween(rules, QStringLiteral("MAINIMAGE["), QStringLiteral("]")).toInt();
        // n counts from 1 over the stored pictures, after the main one has moved to the front:
        // with a, b, c and n = 3 the result is c, a, b. Text that is no number reads as 0 and
        // changes nothing.
        if (n >= 1 && n <= names.size())
            names.prepend(names.takeAt(n - 1));
    }
    return names;
}
