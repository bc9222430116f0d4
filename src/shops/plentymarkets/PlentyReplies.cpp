/*
 * Turns reply texts and JSON members into pages, category records, stock figures and prices,
 * without any state of its own. readPage() opens a list reply; the other readers work on its
 * entries or on a single variation object. Stock and price come as std::optional, so a figure that
 * cannot be read stays apart from a real 0 and the caller can leave its item alone.
 */
#include "PlentyReplies.h"

#include "common/JsonNumbers.h"
#include "common/JsonOptional.h"
#include "common/PriceHelpers.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <limits>

namespace PlentyReplies {

Page readPage(const QString &text)
{
    Page page;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Valid JSON that is no object, such as [1], leaves parseError empty, so callers have to
        // test parsed and not the text.
        page.parseError = error.error != QJsonParseError::NoError ? error.errorString() : QString();
        return page;
    }
    page.parsed = true;
    page.object = document.object();
    const QJsonObject &o = page.object;
    page.isException = o.value(QStringLiteral("isException")).toBool(false);
    if (page.isException)
        page.exception = o.value(QStringLiteral("class")).toString() + QLatin1Char(' ')
            + o.value(QStringLiteral("message")).toString();
    // value() gives undefined for a missing member but null for a present null, so null counts as
    // a mark and as the last page, a missing member as neither.
    const QJsonValue last = o.value(QStringLiteral("isLastPage"));
    page.hasLastPageMark = !last.isUndefined();
    page.isLastPage = last.isNull() || (last.isBool() && last.toBool());
    const QJsonValue entries = o.value(QStringLiteral("entries"));
    page.hasEntries = entries.isArray();
    // Empty for anything but an array; hasEntries tells a broken page from an empty one.
    page.entries = entries.toArray();
    page.totalsCount = JsonNumbers::wholeInt(o.value(QStringLiteral("totalsCount")), 0);
    return page;
}

QList<ShopCategory> categoryRecords(const QJsonArray &entries)
{
    QList<ShopCategory> records;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QJsonArray details = entry.value(QStringLiteral("details")).toArray();
        if (details.isEmpty())
            continue;
        ShopCategory record;
        record.id = JsonNumbers::toInt64(entry.value(QStringLiteral("id")), 0);
        record.parentId = JsonNumbers::toInt64(entry.value(QStringLiteral("parentCategoryId")), 0);
        // Stands unless a "de" detail turns up: with "en" before "de" the second one names the
        // record.
        QJsonObject chosen = details.first().toObject();
        for (const QJsonValue &detail : details) {
            if (detail.toObject().value(QStringLiteral("lang")).toString() == QLatin1String("de")) {
                chosen = detail.toObject();
                break;
            }
        }
        record.name = chosen.value(QStringLiteral("name")).toString();
        records << record;
    }
    return records;
}

std::optional<int> variationQuantity(const QJsonObject &variation)
{
    const QJsonValue stock = variation.value(QStringLiteral("stock"));
    if (!stock.isArray())
        return std::nullopt;
    qint64 sum = 0;
    for (const QJsonValue &value : stock.toArray()) {
        const QJsonObject entry = value.toObject();
        // A netStock that is present decides even when it cannot be read; physicalStock serves
        // only when that member is absent. A netStock of 3 in one entry and a physicalStock of 4
        // in the next give 7.
        const QJsonValue amount = entry.contains(QStringLiteral("netStock")) ? entry.value(QStringLiteral("netStock"))
                                                                              : entry.value(QStringLiteral("physicalStock"));
        // Each entry within int, so no sum of entries can overflow.
        const std::optional<int> figure = JsonOptional::wholeNumber(amount);
        if (!figure)
            return std::nullopt;
        sum += *figure;
    }
    // The 64-bit sum can exceed int and is held at its limits instead of wrapping.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), sum, std::numeric_limits<int>::max()));
}

// Variation 34 of article 12 gets "12_34", the main variation plain "12".
QString variationKey(const QString &articleId, const QJsonObject &variation)
{
    if (variation.value(QStringLiteral("isMain")).toBool(false))
        return articleId;
    return articleId + QLatin1Char('_') + JsonNumbers::idText(variation.value(QStringLiteral("id")));
}

std::optional<int> priceOf(const QJsonValue &amount, bool roundUp)
{
    if (!JsonOptional::amount(amount))
        return std::nullopt;
    const QString text = amount.isString() ? amount.toString() : priceNumberText(amount.toDouble());
    return parsePriceText(text, roundUp).toInt();
}

std::optional<int> salesPrice(const QJsonObject &variation, int priceSetting, bool roundUp, int price, bool fallback)
{
    const QJsonValue list = variation.value(QStringLiteral("variationSalesPrices"));
    if (!list.isArray())
        return price;
    const bool standard = priceSetting == 0 || priceSetting == -10;
    std::optional<int> found = price;
    std::optional<int> first;
    const QJsonArray entries = list.toArray();
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        if (i == 0)
            first = priceOf(entry.value(QStringLiteral("price")), false);
        if (standard || JsonNumbers::toInt64(entry.value(QStringLiteral("salesPriceId")), -1) == priceSetting) {
            found = priceOf(entry.value(QStringLiteral("price")), roundUp);
            break;
        }
    }
    // An unknown found is not equal to 0, so an unreadable amount is not replaced by the first
    // entry. With priceSetting 2, a price of 0 for that id and 10 in the first entry, the result
    // comes from the 10.
    if (fallback && found == 0 && !entries.isEmpty())
        found = first;
    return found;
}

} // namespace PlentyReplies
