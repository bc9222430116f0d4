/*
 * Translates one article record, a JSON object from the shop, into the columns and pictures of an
 * item. Besides the record, the fix text steers the result: it holds tags of the form NAME[value],
 * which switch parts off, add text or replace values. columns() gathers title, description, price
 * and the other fields into one map and leaves out what the record does not tell in a usable form.
 * pictures() works apart from it: it downloads files into a folder and reports which image column
 * gets which name.
 */
#include "BridgeArticle.h"

#include "shops/ShopPicture.h"
#include "shops/ShopPrice.h"

#include "common/HtmlEntities.h"
#include "common/HttpHelpers.h"
#include "common/JsonNumbers.h"
#include "common/JsonOptional.h"
#include "common/TextBetween.h"
#include "common/TextRules.h"

#include <QDebug>
#include <QJsonArray>

namespace {

constexpr int kPictureSlots = 20;

QString slotColumn(int slot)
{
    // Slot 1 is "image", slot 2 is "image2"; there is no "image1".
    return slot == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(slot);
}

} // namespace

BridgeArticle::BridgeArticle(const QJsonObject &record, const QString &uid, const QString &fixText, bool preferLong)
    : m_record(record)
    , m_uid(uid)
    , m_fixText(fixText)
    , m_preferLong(preferLong)
    , m_id(idOf(record))
{
}

QString BridgeArticle::idOf(const QJsonObject &record)
{
    const QJsonValue id = record.value(QStringLiteral("id"));
    // The id may come as a number or as text. The number 0 and other JSON types give an empty id,
    // while text is taken unchanged.
    if (id.isDouble()) {
        const qint64 number = JsonNumbers::toInt64(id);
        return number == 0 ? QString() : QString::number(number);
    }
    return id.isString() ? id.toString() : QString();
}

QString BridgeArticle::text(const char *key) const
{
    // Anything that is not a JSON string, a number or null included, reads as empty, just like a
    // missing key. Fields that may be numbers therefore go through JsonOptional or JsonNumbers.
    return m_record.value(QLatin1String(key)).toString();
}

std::optional<int> BridgeArticle::quantity() const
{
    return JsonOptional::wholeNumber(m_record.value(QStringLiteral("quantity")));
}

bool BridgeArticle::manageStock() const
{
    return JsonOptional::isSet(m_record.value(QStringLiteral("manage_stock")));
}

bool BridgeArticle::hasTag(const char *tag) const
{
    return m_fixText.contains(QLatin1String(tag));
}

QString BridgeArticle::tagValue(const char *tag) const
{
    return textBetween(m_fixText, QLatin1String(tag), QStringLiteral("]"));
}

std::optional<double> BridgeArticle::listPrice() const
{
    return JsonOptional::amount(m_record.value(QStringLiteral("price")));
}

bool BridgeArticle::outsidePriceRange() const
{
    const double price = listPrice().value_or(0.0);
    const int minimum = tagValue("MINPRICE[").trimmed().toInt();
    const int maximum = tagValue("MAXPRICE[").trimmed().toInt();
    // Compares the list price before any discount. The minimum itself is inside the range, the
    // maximum is not: with MINPRICE[10] and MAXPRICE[100], 10 passes and 100 is outside. A limit
    // that does not read as a whole number of at least 1 is off, and a missing price counts as 0.
    return (minimum >= 1 && price < minimum) || (maximum >= 1 && price >= maximum);
}

QString BridgeArticle::description() const
{
    QString description = htmlUnescape(text("short_description"));
    if (m_preferLong && !text("description").trimmed().isEmpty())
        description = htmlUnescape(text("description"));
    // Cleared before the text rules, not after them, so applyTextRules still runs, on an empty
    // text.
    if (hasTag("SKIPDESCRIPTION[]"))
        description.clear();
    applyTextRules(description, text("sku"), m_fixText);
    // One pass is not enough, as a replacement can leave three line breaks again: five become
    // four, then three, then two.
    while (description.contains(QLatin1String("\n\n\n")))
        description.replace(QStringLiteral("\n\n\n"), QStringLiteral("\n\n"));
    return description;
}

QString BridgeArticle::title() const
{
    // The added text is trimmed and joined with a blank, the inserted one is used as written and
    // must bring its own blank: "Lampe" with ADDTOTITLE[ neu ] and INSERTTOTITLE[Top ] gives "Top
    // Lampe neu".
    QString title = htmlUnescape(text("name"));
    if (hasTag("ADDTOTITLE["))
        title = title + QLatin1Char(' ') + tagValue("ADDTOTITLE[").trimmed();
    if (hasTag("INSERTTOTITLE["))
        title = tagValue("INSERTTOTITLE[") + title;
    return title;
}

QString BridgeArticle::price() const
{
    double price = listPrice().value_or(0.0);
    if (hasTag("DISCOUNT[")) {
        const double percent = tagValue("DISCOUNT[").trimmed().toDouble();
        // A price of 80 with DISCOUNT[25] becomes 80 - 0.8 * 25 = 60. A percentage that is no
        // number, such as "12,5" with a comma, counts as 0; one above 100 ends at the floor of 0
        // below.
        price -= price / 100.0 * percent;
    }
    return QString::number(qMax<qint64>(0, ShopPrice::wholePrice(price)));
}

int BridgeArticle::newPriceType() const
{
    if (const std::optional<int> type = JsonOptional::wholeNumber(m_record.value(QStringLiteral("pricetype"))))
        return *type;
    // Without a type in the record the list price decides, before any discount: 1 when it comes to
    // 0 as a whole price, otherwise 0.
    return ShopPrice::wholePrice(listPrice().value_or(0.0)) == 0 ? 1 : 0;
}

// With changed set the map is narrower: the IGNORE tags can keep title and description out, the
// price type appears only when the record names it, and "seourl" and "notes" are missing.
QVariantMap BridgeArticle::columns(bool changed) const
{
    QVariantMap c;
    if (!changed || !hasTag("IGNORETITLE[]"))
        c.insert(QStringLiteral("title"), title());
    if (!changed || !hasTag("IGNOREDESC[]"))
        c.insert(QStringLiteral("desc"), description());
    c.insert(QStringLiteral("sku"), text("sku"));
    // A number the record does not tell in a readable form (null, a
    // foreign text) writes nothing; "1" as text is read as 1.
    if (!changed)
        c.insert(QStringLiteral("pricetype"), newPriceType());
    else if (const std::optional<int> type = JsonOptional::wholeNumber(m_record.value(QStringLiteral("pricetype"))))
        c.insert(QStringLiteral("pricetype"), *type);

    // A missing key writes nothing, but a key that is present without being text writes an empty
    // text.
    for (const char *key : { "attribute", "quokacatattr", "marktdecatattr", "free_01", "free_02", "free_03",
                             "free_04", "free_05" })
        if (m_record.contains(QLatin1String(key)))
            c.insert(QLatin1String(key), text(key));
    // These ids may be text or a number and keep that form; null or another type leaves the column
    // out.
    for (const char *key : { "categoryid", "marktdecatid", "quokacatid" }) {
        if (!m_record.contains(QLatin1String(key)))
            continue;
        const QJsonValue v = m_record.value(QLatin1String(key));
        if (v.isString())
            c.insert(QLatin1String(key), v.toString());
        else if (v.isDouble())
            c.insert(QLatin1String(key), JsonNumbers::toInt64(v));
    }
    if (const std::optional<int> marker = JsonOptional::wholeNumber(m_record.value(QStringLiteral("marker"))))
        c.insert(QStringLiteral("marker"), *marker);
    if (!changed) {
        for (const char *key : { "seourl", "notes" })
            if (m_record.contains(QLatin1String(key)))
                c.insert(QLatin1String(key), text(key));
    }
    const struct { const char *key, *column, *tag; } contacts[] = {
        { "contactname", "myname", "CONTACTNAME[" },
        { "contactstreet", "street", "CONTACTSTREET[" },
        { "contactphone", "myphone", "CONTACTPHONE[" },
        { "postalcode", "postalcode", "POSTALCODE[" },
    };
    for (const auto &contact : contacts) {
        if (m_record.contains(QLatin1String(contact.key)))
            c.insert(QLatin1String(contact.column), text(contact.key));
        // Runs after the record's value and replaces it under the same column, so a tag wins over
        // the record.
        if (hasTag(contact.tag))
            c.insert(QLatin1String(contact.column), tagValue(contact.tag));
    }
    // An article without stock management counts as one piece. With it, an unreadable stock leaves
    // the column out instead of writing a guess.
    if (!manageStock())
        c.insert(QStringLiteral("quantity"), 1);
    else if (const std::optional<int> stock = quantity())
        c.insert(QStringLiteral("quantity"), *stock);
    // price() takes a missing list price as 0, so it is asked only behind this check.
    if (hasPrice())
        c.insert(QStringLiteral("price"), price());
    c.insert(QStringLiteral("currency"), QStringLiteral("EUR"));
    c.insert(QStringLiteral("external_change"), dateModified());
    return c;
}

QString BridgeArticle::mainCategory() const
{
    const QJsonArray categories = m_record.value(QStringLiteral("categories")).toArray();
    if (categories.isEmpty())
        return QString();
    return QString::number(JsonNumbers::toInt64(categories.first().toObject().value(QStringLiteral("id"))));
}

QStringList BridgeArticle::extraCategories() const
{
    QStringList extra;
    const QJsonArray categories = m_record.value(QStringLiteral("categories")).toArray();
    // Starts at 1 because the first category belongs to mainCategory(): the ids 7, 12 and 9 give 7
    // there and 12 and 9 here.
    for (int i = 1; i < categories.size(); ++i)
        extra << QString::number(JsonNumbers::toInt64(categories.at(i).toObject().value(QStringLiteral("id"))));
    return extra;
}

// Record pictures come first, ADDIMAGE addresses fill the slots that remain. The folder must end
// with its separator, since file names are appended directly.
BridgeArticle::Pictures BridgeArticle::pictures(const QString &folder) const
{
    Pictures out;
    int slot = 0;
    auto take = [&](const QString &url, const QString &name) {
        QString error;
        if (!ShopPicture::store(url, folder, name, false, &error)) {
            // The reason names the address without its query.
            qWarning().noquote() << "Can't download to" << name << error;
            return;
        }
        // The slot moves on only after a successful download, so a failed picture leaves no gap
        // and the next one takes its column.
        out.filled << qMakePair(slotColumn(++slot), name);
        if (out.firstPath.isEmpty())
            out.firstPath = folder + name;
    };
    const QJsonArray images = m_record.value(QStringLiteral("images")).toArray();
    for (const QJsonValue &image : images) {
        if (slot >= kPictureSlots)
            break;
        const QString src = image.toObject().value(QStringLiteral("src")).toString();
        if (src.isEmpty()) {
            // An empty address does use up a slot, with an empty name. If the first picture loads,
            // the second has no address, the third fails and the fourth loads, then "image" and
            // "image3" hold files and "image2" is empty.
            out.filled << qMakePair(slotColumn(++slot), QString());
            continue;
        }
        // The name depends on article, uid and address, so the same picture gets the same name on
        // the next run.
        take(src, ShopPicture::fileName({ m_id, md5Hex(m_uid + src) }, ShopPicture::extensionOfUrl(src)));
    }
    int from = 0;
    const QString tag = QStringLiteral("ADDIMAGE[");
    while (slot < kPictureSlots) {
        const int at = m_fixText.indexOf(tag, from);
        if (at < 0)
            break;
        const int start = at + tag.size();
        const int end = m_fixText.indexOf(QLatin1Char(']'), start);
        if (end < 0)
            break;
        const QString address = m_fixText.mid(start, end - start);
        // Continues behind the closing bracket, so that each tag is taken once, even when its
        // download fails. A tag without a closing bracket ends the search.
        from = end + 1;
        take(address, ShopPicture::fileName({ md5Hex(address + m_id) }, QStringLiteral("jpg")));
    }
    return out;
}
