/*
 * Reads the shop's JSON replies into items, stock figures, categories and the media address. Each
 * reader passes its text through parse first and gives up on a reason; single fields of the wrong
 * type fall back to empty, 0 or "unknown" instead of failing the reply. A product is built in two
 * steps on the same AdItem: productPage creates it from the list, and completeProduct adds stock,
 * gallery and remaining attributes without replacing what is there, apart from the quantity. No
 * state is kept between calls.
 */
#include "MagentoReplies.h"

#include "shops/ShopJson.h"

#include "common/JsonNumbers.h"
#include "common/JsonOptional.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

// Deeper category trees are not walked (a reply cannot make the walk
// exhaust the stack).
constexpr int kMaxCategoryDepth = 200;

QString magentoText(const QJsonValue &value)
{
    // A JSON number gives an empty text here, not its digits; where numbers count, takeAttribute
    // converts them itself.
    return value.isString() ? value.toString() : QString();
}

QString trimmedFraction(QString text)
{
    // Without a point the zeros belong to the number: "100" must not become "1". With one,
    // "1500000.500000" becomes "1500000.5" and "2000000.000000" becomes "2000000".
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// A stock item's quantity: "qty" while "is_in_stock" is true, 0 while it
// is false; unknown when either cannot be read (no stock of 0 on a guess).
std::optional<int> inStockQuantity(const QJsonObject &stock)
{
    // The quantity is not looked at while the flag is false, so an unreadable "qty" matters only
    // for an item in stock.
    const std::optional<bool> inStock = JsonOptional::flag(stock.value(QStringLiteral("is_in_stock")));
    if (!inStock)
        return std::nullopt;
    return *inStock ? JsonOptional::wholeNumber(stock.value(QStringLiteral("qty"))) : std::optional<int>(0);
}

} // namespace

QJsonObject MagentoReplies::parse(const QString &reply, QString *error)
{
    QString reason;
    QJsonObject object = ShopJson::parseObject(reply, &reason);
    // Only when the reply is no object is it tried as an array. If that fails too, the reason of
    // the first attempt is the one reported, so callers have to test the reason and not the
    // object.
    if (!reason.isEmpty()) {
        QString arrayReason;
        const QJsonArray array = ShopJson::parseArray(reply, &arrayReason);
        if (arrayReason.isEmpty()) {
            reason.clear();
            object = QJsonObject { { QStringLiteral("data"), array } };
        }
    }
    if (error)
        *error = reason;
    return object;
}

QString MagentoReplies::baseMediaUrl(const QString &reply, QString *error)
{
    QString reason;
    const QJsonObject object = parse(reply, &reason);
    if (reason.isEmpty() && !object.contains(QStringLiteral("data")))
        reason = tr("Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden");
    QString url;
    if (reason.isEmpty()) {
        // An empty array or a wrong type does not fail here: each step then yields an empty value,
        // and the missing address is reported below.
        const QJsonObject first = object.value(QStringLiteral("data")).toArray().first().toObject();
        url = magentoText(first.value(QStringLiteral("base_media_url")));
        if (url.isEmpty())
            reason = tr("Der Standardbildpfad konnte nicht ermittelt werden");
    }
    if (error)
        *error = reason;
    return reason.isEmpty() ? url : QString();
}

QString MagentoReplies::numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString text;
    // Below one million six digits are enough: 12.345678 gives "12.3457". 999999.7 would round to
    // "1e+06" and 0.00001 would read "1e-05", so both take the fixed form and give "999999.7" and
    // "0.00001".
    if (std::fabs(value) < 1e6)
        text = QString::number(value, 'g', 6);
    // From one million on (and where six digits round up to it, or for tiny
    // amounts) the exponent form would hide the amount.
    if (text.isEmpty() || text.contains(QLatin1Char('e')))
        text = trimmedFraction(QString::number(value, 'f', 6));
    return text;
}

int MagentoReplies::wholePrice(double amount)
{
    if (!std::isfinite(amount) || amount <= 0)
        return 0;
    // Caught before the conversion, as a larger amount does not fit an int; the price stays at the
    // largest int instead.
    if (amount >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    // Going through the six-digit text removes the noise of a multiplication: 118.9999999999 reads
    // "119" and stays 119 instead of being cut to 118.
    const QString text = numberText(amount);
    const int point = text.indexOf(QLatin1Char('.'));
    qint64 whole = (point < 0 ? text : text.left(point)).toLongLong();
    // Only the first decimal decides: 23.7881 becomes 24, while 23.04 stays 23. An amount such as
    // 0.05 therefore ends as 0, although it is above zero.
    if (point >= 0 && point + 1 < text.size() && text.at(point + 1) != QLatin1Char('0'))
        ++whole;
    return int(qMin<qint64>(whole, std::numeric_limits<int>::max()));
}

QString MagentoReplies::pictureAddress(const QString &mediaUrl, const QString &file)
{
    // Puts exactly one slash between folder and path, whether or not the path brings its own. An
    // empty path would give the bare folder, so both callers test for it beforehand.
    if (!file.isEmpty() && !file.startsWith(QLatin1Char('/')))
        return mediaUrl + QStringLiteral("/catalog/product/") + file;
    return mediaUrl + QStringLiteral("/catalog/product") + file;
}

void MagentoReplies::takeAttribute(AdItem &item, const QString &code, const QJsonValue &value, bool numbers,
                                   const QString &definition)
{
    // Stays empty for types not taken over. A number counts only when numbers is set, as
    // productPage does; completeProduct passes false, so a numeric attribute ends up with its
    // label and no value.
    QString valueText;
    if (value.isString())
        valueText = value.toString();
    else if (numbers && value.isDouble())
        valueText = numberText(value.toDouble());
    QString label;
    if (!definition.isEmpty()) {
        QString reason;
        const QJsonObject object = parse(definition, &reason);
        label = magentoText(object.value(QStringLiteral("default_frontend_label")));
        // For select attributes the reply holds only the option's value, and the definition holds
        // its label: value "5" with the label "Farbe" and an option "5" named "Rot" is stored as
        // "Farbe: Rot". Without a definition the entry reads ": 5".
        const QJsonArray options = object.value(QStringLiteral("options")).toArray();
        for (const QJsonValue &option : options) {
            const QJsonObject o = option.toObject();
            if (magentoText(o.value(QStringLiteral("value"))) == valueText)
                valueText = magentoText(o.value(QStringLiteral("label")));
        }
    }
    item.specifics.insert(code, label + QStringLiteral(": ") + valueText);
}

MagentoReplies::Page MagentoReplies::productPage(const QString &reply, const QString &mediaUrl,
                                                 const QString &options, const Definitions &definitions)
{
    Page page;
    const QJsonObject object = parse(reply, &page.error);
    if (!page.error.isEmpty())
        return page;
    // A search result always holds its "items" (empty after the last
    // page); a reply without them is no page and must not end the list.
    if (!object.value(QStringLiteral("items")).isArray()) {
        page.error = tr("Die Rückgabe konnte nicht gelesen werden, kein Erfolgselement vorhanden");
        return page;
    }
    // Set before the items are read: an empty list is a good page too, which tells the end of the
    // list from an unreadable reply.
    page.ok = true;
    const bool net = options.contains(QLatin1String("NOVAT[]"));
    const QJsonArray items = object.value(QStringLiteral("items")).toArray();
    for (const QJsonValue &element : items) {
        const QJsonObject product = element.toObject();
        AdItem item;
        // The list gives no stock, so an enabled product (status 1) counts as one piece and any
        // other as none until completeProduct finds the real figure.
        item.quantity = JsonNumbers::wholeInt(product.value(QStringLiteral("status")), 0) == 1 ? 1 : 0;
        qint64 id = 0;
        // An id that is no exact whole number leaves adid empty instead of naming a wrong product.
        if (JsonNumbers::exactWhole(product.value(QStringLiteral("id")), &id))
            item.adid = QString::number(id);
        item.sku = magentoText(product.value(QStringLiteral("sku")));
        item.title = magentoText(product.value(QStringLiteral("name")));
        // A price that cannot be read is unknown, never 0 (a special
        // price below still makes it known).
        const std::optional<double> amount = JsonOptional::amount(product.value(QStringLiteral("price")));
        item.priceKnown = amount.has_value();
        // Unless the option text holds "NOVAT[]", the price is multiplied by 1.19 before rounding:
        // 19.99 gives 23.7881 and so 24. The 0 of an unknown price means nothing without
        // priceKnown.
        item.price = amount ? wholePrice(net ? *amount : *amount * 1.19) : 0;
        const QJsonArray attributes = product.value(QStringLiteral("custom_attributes")).toArray();
        for (const QJsonValue &entry : attributes) {
            const QJsonObject attribute = entry.toObject();
            const QString code = magentoText(attribute.value(QStringLiteral("attribute_code")));
            const QJsonValue value = attribute.value(QStringLiteral("value"));
            if (code == QLatin1String("image")) {
                // An empty path names no picture (only the media folder).
                if (!magentoText(value).isEmpty())
                    item.pictures << pictureAddress(mediaUrl, magentoText(value));
            } else if (code == QLatin1String("description")) {
                item.description = magentoText(value);
            } else if (code == QLatin1String("short_description")) {
                item.shortdescription = magentoText(value);
            } else if (code == QLatin1String("url_key")) {
                item.urlkey = magentoText(value);
            } else if (code == QLatin1String("special_price") && value.isDouble() && value.toDouble() > 0) {
                item.price = wholePrice(value.toDouble() * 1.19);
                item.priceKnown = true;
            } else if (code == QLatin1String("category_ids")) {
                // Both an array of texts and a single text are accepted. The order has to be kept,
                // because MagentoNewItem takes the first id as the main category.
                if (value.isArray()) {
                    for (const QJsonValue &category : value.toArray())
                        item.categoryids << magentoText(category).toInt();
                } else {
                    item.categoryids << magentoText(value).toInt();
                }
            } else if (!code.isEmpty()) {
                // Everything without a branch of its own goes to specifics under its code. An
                // unset definitions function is allowed and means no label.
                takeAttribute(item, code, value, true, definitions ? definitions(code) : QString());
            }
        }
        page.items << item;
    }
    // A missing total must stay apart from a total of 0, so it is told by hasTotal and not by the
    // number.
    const QJsonValue total = object.value(QStringLiteral("total_count"));
    if (!total.isUndefined() && !total.isNull()) {
        page.hasTotal = true;
        page.total = JsonNumbers::wholeInt(total, 0);
    }
    return page;
}

bool MagentoReplies::completeProduct(const QString &reply, const QString &mediaUrl, const Definitions &known,
                                     AdItem &item, QString *error)
{
    QString reason;
    const QJsonObject product = parse(reply, &reason);
    if (error)
        *error = reason;
    // Leaves before item is touched, so a failed reply keeps the product as the list gave it.
    if (!reason.isEmpty())
        return false;
    const QJsonObject extension = product.value(QStringLiteral("extension_attributes")).toObject();
    if (extension.contains(QStringLiteral("stock_item"))) {
        // One that cannot be read leaves the quantity as it was.
        if (const std::optional<int> quantity = inStockQuantity(extension.value(QStringLiteral("stock_item")).toObject()))
            item.quantity = *quantity;
    }
    // Gallery pictures are added behind those already there. The list's "image" thus stays first
    // and, if its download succeeds, becomes the main picture and the thumbnail in
    // MagentoPictures::store.
    const QJsonArray gallery = product.value(QStringLiteral("media_gallery_entries")).toArray();
    for (const QJsonValue &entry : gallery) {
        const QString file = magentoText(entry.toObject().value(QStringLiteral("file")));
        const QString address = pictureAddress(mediaUrl, file);
        if (!file.isEmpty() && !item.pictures.contains(address))
            item.pictures << address;
    }
    // Attributes with a branch of their own in productPage. As most of them are not entered in
    // specifics, the test against specifics alone would let them in as ordinary attributes.
    static const QStringList ownFields { QStringLiteral("image"), QStringLiteral("description"),
                                         QStringLiteral("short_description"), QStringLiteral("url_key"),
                                         QStringLiteral("category_ids"), QStringLiteral("special_price") };
    const QJsonArray attributes = product.value(QStringLiteral("custom_attributes")).toArray();
    for (const QJsonValue &entry : attributes) {
        const QJsonObject attribute = entry.toObject();
        const QString code = magentoText(attribute.value(QStringLiteral("attribute_code")));
        // An entry from the list wins, as it may hold a number's text or a label that this pass
        // would not find.
        if (code.isEmpty() || ownFields.contains(code) || item.specifics.contains(code))
            continue;
        takeAttribute(item, code, attribute.value(QStringLiteral("value")), false, known ? known(code) : QString());
    }
    return true;
}

bool MagentoReplies::stockQuantity(const QString &reply, int *quantity, QString *error)
{
    QString reason;
    const QJsonObject stock = parse(reply, &reason);
    if (error)
        *error = reason;
    // On every failure *quantity keeps the caller's value, so only the return value tells whether
    // a stock was read.
    if (!reason.isEmpty() || !stock.contains(QStringLiteral("is_in_stock")))
        return false;
    // A stock the shop does not count is 1; a counted one that cannot be
    // read is no stock read at all.
    std::optional<int> q = 1;
    // With "manage_stock" set, an item in stock with "qty" 7 gives 7, and one out of stock gives 0
    // whatever its "qty"; without it the result stays 1.
    if (JsonOptional::isSet(stock.value(QStringLiteral("manage_stock"))))
        q = inStockQuantity(stock);
    if (!q)
        return false;
    if (quantity)
        *quantity = *q;
    return true;
}

void MagentoReplies::addCategories(const QJsonObject &category, QList<ShopCategory> &out, int depth)
{
    // Children below the limit are left out without an error; the categories collected so far
    // remain valid.
    if (depth > kMaxCategoryDepth)
        return;
    // The parent comes from the nesting, not from a field of the child, so the tree holds together
    // whatever the children say about their parent.
    const qint64 parent = JsonNumbers::wholeInt(category.value(QStringLiteral("id")), 0);
    const QJsonArray children = category.value(QStringLiteral("children_data")).toArray();
    for (const QJsonValue &entry : children) {
        const QJsonObject child = entry.toObject();
        ShopCategory node;
        node.id = JsonNumbers::wholeInt(child.value(QStringLiteral("id")), 0);
        node.parentId = parent;
        const QJsonValue name = child.value(QStringLiteral("name"));
        // Only an explicit null is replaced by the id: category 12 with a null name is called
        // "12". A missing name is undefined, not null, and gives an empty text.
        node.name = name.isNull() ? QString::number(node.id) : magentoText(name);
        // Added before the descent, so that a parent precedes its children in the list.
        out << node;
        addCategories(child, out, depth + 1);
    }
}

QList<ShopCategory> MagentoReplies::categories(const QString &reply, QString *error)
{
    QString reason;
    const QJsonObject top = parse(reply, &reason);
    if (error)
        *error = reason;
    QList<ShopCategory> out;
    if (!reason.isEmpty())
        return out;
    ShopCategory node;
    node.id = JsonNumbers::wholeInt(top.value(QStringLiteral("id")), 0);
    node.parentId = JsonNumbers::wholeInt(top.value(QStringLiteral("parent_id")), 0);
    node.name = magentoText(top.value(QStringLiteral("name")));
    // The top category has to be the first entry: MagentoImporter::importCategories sets the
    // parent of the first one to 0 to hang the tree below the root folder. A readable reply
    // therefore gives at least one entry.
    out << node;
    addCategories(top, out, 1);
    return out;
}
