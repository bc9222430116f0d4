/*
 * Turns the JSON of one product into the texts, price, stock and picture files of an item. The
 * settings are read from the worker's current interface at each call, so that interface must stay
 * loaded while an object is in use. stock() may send a request for each variation and pictures()
 * downloads into a folder, so both can take long and be cut short by a shutdown. A variation that
 * cannot be read leaves its reason in m_variationProblem and in the worker's lastError, and
 * callers look at it after stock().
 */
#include "WooCommerceProductContent.h"

#include "shops/ShopPicture.h"
#include "shops/ShopRequest.h"
#include "shops/Shopware.h"

#include "common/HttpHelpers.h"
#include "common/JsonNumbers.h"
#include "common/JsonOptional.h"
#include "common/PriceHelpers.h"
#include "common/ReplyBody.h"
#include "common/TextBetween.h"
#include "common/TextRules.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>
#include <QStringList>

#include <algorithm>

namespace {

// rewrite() of the product import empties the columns up to "image20" before it fills them, so
// another limit here needs the same change there.
const int kMaxWooPictures = 20;

} // namespace

WooCommerceProductContent::WooCommerceProductContent(Shopware &worker, const QJsonObject &product)
    : m_worker(worker)
    , m_product(product)
{
}

// A member that is missing or no string reads as empty text: a weight sent as the number 2 gives
// no weight line.
QString WooCommerceProductContent::text(const char *member) const
{
    return m_product.value(QLatin1String(member)).toString();
}

QString WooCommerceProductContent::productId() const
{
    return JsonNumbers::idText(m_product.value(QStringLiteral("id")));
}

// The order matters: chosen text, properties block, correction rules, then the name. The rules run
// over the block too, and a placeholder they leave or bring in is still replaced, while the name
// goes in after them and is not changed by them.
QString WooCommerceProductContent::description() const
{
    const CurrentShopInterface &c = m_worker.current;
    QString description = c.descriptionSource == 1 ? text("description") : text("short_description");
    // The block is text of the ad, German whatever the window's language.
    if (c.withProperties) {
        const QString separator = c.fixText.contains(QLatin1String("REMOVEHTML[")) ? QStringLiteral("<br>")
                                                                                   : QStringLiteral("\r\n");
        const QJsonArray attributes = m_product.value(QStringLiteral("attributes")).toArray();
        if (!attributes.isEmpty())
            description += separator + QStringLiteral("Eigenschaften");
        for (const QJsonValue &value : attributes) {
            const QJsonObject attribute = value.toObject();
            if (!JsonOptional::isSet(attribute.value(QStringLiteral("visible"))))
                continue;
            QStringList options;
            for (const QJsonValue &option : attribute.value(QStringLiteral("options")).toArray())
                options << option.toString();
            description += separator + attribute.value(QStringLiteral("name")).toString() + QStringLiteral(": ")
                + options.join(QStringLiteral(", "));
        }
        if (!text("weight").isEmpty())
            description += separator + QStringLiteral("Gewicht: ") + text("weight") + QStringLiteral("kg");
        const QJsonObject dimensions = m_product.value(QStringLiteral("dimensions")).toObject();
        const QString length = dimensions.value(QStringLiteral("length")).toString();
        if (!length.isEmpty()) {
            description += separator + QStringLiteral("Länge: ") + length + QStringLiteral("cm");
            description += separator + QStringLiteral("Breite: ") + dimensions.value(QStringLiteral("width")).toString()
                + QStringLiteral("cm");
            description += separator + QStringLiteral("Höhe: ") + dimensions.value(QStringLiteral("height")).toString()
                + QStringLiteral("cm");
        }
    }
    applyTextRules(description, text("sku"), c.fixText);
    // The name in place of each placeholder, unless that would make the text
    // larger than a reply may be: a product that names its long title a
    // hundred thousand times keeps its placeholders instead.
    const QString placeholder = QStringLiteral("§title§");
    const QString name = text("name");
    // Worked out before the replacement, so an oversized text is not even built, and in 64 bits,
    // since count times length can pass an int. 1000 characters with 3 placeholders of 7 and a
    // name of 50 give 1000 + 3 * 43 = 1129.
    const qint64 grown = qint64(description.size())
        + qint64(description.count(placeholder)) * (qint64(name.size()) - placeholder.size());
    if (grown <= kMaxReplyBytes)
        description.replace(placeholder, name);
    else
        qWarning() << "WooCommerce product" << productId() << "description would grow to" << grown
                   << "characters, title placeholders left";
    return description;
}

QString WooCommerceProductContent::title() const
{
    QString title = text("name");
    const QString &rules = m_worker.current.fixText;
    // The rule "ADDTOTITLE[ neu ]" turns "Stuhl" into "Stuhl neu".
    if (rules.contains(QLatin1String("ADDTOTITLE[")))
        title += QLatin1Char(' ') + textBetween(rules, QStringLiteral("ADDTOTITLE["), QStringLiteral("]")).trimmed();
    return title;
}

QString WooCommerceProductContent::price() const
{
    return parsePriceText(text("price"), true, false);
}

// Asks whether a price is named, not how high it is: "0.00" passes, "" does not. A JSON number has
// no text to search for digits, so it counts when it reads as an amount.
bool WooCommerceProductContent::hasPrice() const
{
    const QJsonValue value = m_product.value(QStringLiteral("price"));
    if (value.isDouble())
        return JsonOptional::amount(value).has_value();
    const QString text = value.toString();
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
}

// Look at *managed before the value, as there are three outcomes: false with no value, true with
// the quantity, and true with no value when the stock is managed but cannot be read. The pointer
// must not be null.
std::optional<int> WooCommerceProductContent::managedQuantity(bool *managed) const
{
    *managed = JsonOptional::isSet(m_product.value(QStringLiteral("manage_stock")));
    if (!*managed)
        return std::nullopt;
    return JsonOptional::wholeNumber(m_product.value(QStringLiteral("stock_quantity")));
}

bool WooCommerceProductContent::addVariation(const QJsonValue &variation, bool *managed, int *sum)
{
    QJsonObject object;
    if (variation.isObject()) {
        // A v1 shop lists its variations whole; it has no resource for one.
        object = variation.toObject();
    } else {
        const QString id = JsonNumbers::idText(variation);
        QString error;
        if (id.isEmpty()) {
            error = tr("eine Variante ohne Nummer");
        } else {
            const QString path = QStringLiteral("products/") + ApiRequest::pathSegment(productId())
                + QStringLiteral("/variations/") + ApiRequest::pathSegment(id);
            const ApiReply reply = m_worker.wooCommerceGet(m_worker.wooCommerceUrl(path, {}), 0);
            QJsonParseError parseError;
            const QJsonDocument document = QJsonDocument::fromJson(reply.rawBody, &parseError);
            // The failed request is asked for before the parse error, because the body of a failed
            // reply need not be JSON and would hide the real cause.
            if (!reply.ok)
                error = ShopRequest::failureText(reply);
            else if (parseError.error != QJsonParseError::NoError)
                error = parseError.errorString();
            // JSON that is no object reads as a variation without stock management.
            object = document.object();
        }
        if (!error.isEmpty()) {
            m_variationProblem = tr("Artikelvarianten können nicht eingelesen werden: %1").arg(error);
            return false;
        }
    }
    if (!JsonOptional::isSet(object.value(QStringLiteral("manage_stock"))))
        return true;
    // One unreadable quantity fails the whole stock, as a sum without it would look like a real
    // but wrong number.
    const std::optional<int> quantity = JsonOptional::wholeNumber(object.value(QStringLiteral("stock_quantity")));
    if (!quantity) {
        m_variationProblem = tr("Artikelvarianten können nicht eingelesen werden: %1")
                                 .arg(tr("der Bestand einer Variante ist nicht lesbar"));
        return false;
    }
    *managed = true;
    *sum += *quantity;
    return true;
}

// Variations with 3 and 4 and one without stock management give 7, whatever the product's own
// quantity says. If none manages its stock, a product quantity of 5 gives 5, and with no
// management at all the result is 1. The first variation that fails ends the loop, so no further
// ones are requested.
std::optional<int> WooCommerceProductContent::stock()
{
    m_variationProblem.clear();
    const QJsonValue list = m_product.value(QStringLiteral("variations"));
    const QJsonArray variations = list.toArray();
    bool managed = false;
    int sum = 0;
    for (const QJsonValue &variation : variations) {
        if (!addVariation(variation, &managed, &sum)) {
            m_worker.lastError = m_variationProblem;
            qWarning().noquote() << "Product" << productId() << m_variationProblem;
            return std::nullopt;
        }
    }
    // The flag decides, not the sum: managed variations that are sold out add up to 0, which must
    // not fall through to the 1 at the end.
    if (managed)
        return sum;
    bool own = false;
    const std::optional<int> quantity = managedQuantity(&own);
    // Handed on even without a value. variationProblem() stays empty then, so a caller can meet an
    // unknown stock that has no reason attached.
    if (own)
        return quantity;
    // A variable product whose variations the reply does not list has a
    // stock no one named.
    if (text("type") == QLatin1String("variable") && variations.isEmpty()) {
        m_variationProblem = tr("Artikelvarianten können nicht eingelesen werden: %1")
                                 .arg(tr("der Shop nennt keine Varianten"));
        m_worker.lastError = m_variationProblem;
        return std::nullopt;
    }
    return 1;
}

QString WooCommerceProductContent::pictureAddress(const QString &src) const
{
    if (!src.contains(QLatin1String("://")) && src.size() > 1 && src.startsWith(QLatin1Char('/'))) {
        QString base = m_worker.current.shopUrl;
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        return base + src;
    }
    return src;
}

// The address is part of the hash, so a new address gives a new name, while the same one leads to
// the same file on the next run. The interface in the hash keeps two interfaces apart that name
// the same address.
QString WooCommerceProductContent::pictureName(const QString &address) const
{
    return ShopPicture::fileName({ productId(), md5Hex(m_worker.current.interfaceUid + address) },
                                 ShopPicture::extensionOfUrl(address));
}

WooCommerceProductContent::Pictures WooCommerceProductContent::pictures(const QString &folder) const
{
    Pictures out;
    for (const QJsonValue &value : m_product.value(QStringLiteral("images")).toArray()) {
        const QString address = pictureAddress(value.toObject().value(QStringLiteral("src")).toString());
        if (address.isEmpty() || out.columns.size() >= kMaxWooPictures)
            continue;
        const QString name = pictureName(address);
        if (!ShopPicture::store(address, folder, name, true)) {
            qWarning().noquote() << "Can't download" << ShopRequest::addressForLog(QUrl(address)) << "to" << name;
            continue;
        }
        // Numbered by the pictures stored, not by their place in the shop's list: when the second
        // of three fails, the third becomes "image2" and no gap arises.
        const int n = out.columns.size() + 1;
        out.columns << qMakePair(n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n), name);
        if (n == 1)
            out.firstPath = QDir(folder).filePath(name);
    }
    return out;
}
