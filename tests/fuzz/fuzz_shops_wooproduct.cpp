// One product of a WooCommerce product page (the first input byte picks
// the interface's settings, the rest is the product's JSON): a product
// with a price has a whole price of digits, a stock that is not managed
// is never a quantity, the title is the name with at most the rules'
// addition, and the description grows no larger than a reply may be.
#include "FuzzSupport.h"
#include "common/ReplyBody.h"
#include "shops/Shopware.h"
#include "shops/woocommerce/WooCommerceProductContent.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const unsigned settings = fuzzTakeByte(data, size);
    const QByteArray json = fuzzBytes(data, size);
    static Shopware worker;
    worker.current.descriptionSource = settings & 1;
    worker.current.withProperties = (settings & 2) != 0;
    worker.current.fixText = (settings & 4) ? QStringLiteral("REMOVEHTML[]ADDTOTITLE[ neu ]") : QString();
    worker.current.shopUrl = QStringLiteral("https://shop.example");
    const QJsonObject product = QJsonDocument::fromJson(json).object();
    const WooCommerceProductContent content(worker, product);
    if (content.hasPrice()) {
        const QString price = content.price();
        if (price.isEmpty() || std::any_of(price.begin(), price.end(), [](QChar c) { return !c.isDigit(); }))
            __builtin_trap();
    }
    bool managed = true;
    const std::optional<int> quantity = content.managedQuantity(&managed);
    if (!managed && quantity)
        __builtin_trap();
    if (content.title().size() > json.size() + 6)
        __builtin_trap();
    // The title placeholders grow the text no larger than a reply may be
    // (beyond what the properties block adds to the product's own texts).
    if (content.description().size() > qMax<qint64>(kMaxReplyBytes, 40 * qint64(json.size()) + 200))
        __builtin_trap();
    content.pictureAddress(product.value(QStringLiteral("images")).toArray().at(0).toObject().value(QStringLiteral("src")).toString());
    return 0;
}
