// The Magento reply readers: a product page, a product, a stock item, the
// store configuration and the category tree. A failure always carries a
// reason; a page read never invents products; every category id is read
// once per node and pictures and prices stay sane.
#include "FuzzSupport.h"
#include "shops/magento/MagentoReplies.h"

#include <QJsonArray>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned options = fuzzTakeByte(data, size);
    const QString reply = fuzzText(data, size);
    const QString media = QStringLiteral("https://shop.test/media/");
    // The definitions are the input itself, so their labels and options are
    // fuzzed too.
    const auto definitions = [&reply](const QString &) { return reply; };
    const MagentoReplies::Page page =
        MagentoReplies::productPage(reply, media, options & 1 ? QStringLiteral("NOVAT[]") : QString(), definitions);
    if (page.ok != page.error.isEmpty() || (!page.ok && !page.items.isEmpty()))
        __builtin_trap();
    QString error;
    const QJsonObject parsed = MagentoReplies::parse(reply, &error);
    if (page.ok && page.items.size() > parsed.value(QStringLiteral("items")).toArray().size())
        __builtin_trap();
    for (const AdItem &item : page.items) {
        if (item.price < 0 || item.quantity < 0 || item.quantity > 1)
            __builtin_trap();
        for (const QString &picture : item.pictures) {
            if (!picture.startsWith(media))
                __builtin_trap();
        }
    }
    AdItem item;
    if (!MagentoReplies::completeProduct(reply, media, definitions, item, &error) && error.isEmpty())
        __builtin_trap();
    int quantity = -7;
    if (MagentoReplies::stockQuantity(reply, &quantity, &error) && quantity == -7)
        __builtin_trap();
    const QString url = MagentoReplies::baseMediaUrl(reply, &error);
    if (url.isEmpty() == error.isEmpty())
        __builtin_trap();
    const QList<ShopCategory> categories = MagentoReplies::categories(reply, &error);
    if (!error.isEmpty() && !categories.isEmpty())
        __builtin_trap();
    if (error.isEmpty() && categories.isEmpty())
        __builtin_trap();
    // Prices: never negative, never an exponent in the number text.
    const double amount = double(options) * 12345.678;
    if (MagentoReplies::wholePrice(amount) < 0 || MagentoReplies::numberText(amount).contains(QLatin1Char('e')))
        __builtin_trap();
    return 0;
}
