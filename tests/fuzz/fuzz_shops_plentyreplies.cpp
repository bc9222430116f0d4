// The plentymarkets reply readers on any text: a page is read or not, its
// entries give category records, variation stock, keys and prices without
// a crash; a page that was not read holds nothing.
#include "FuzzSupport.h"
#include "shops/plentymarkets/PlentyReplies.h"

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzzText(data, size);
    const PlentyReplies::Page page = PlentyReplies::readPage(reply);
    if (!page.parsed && (!page.entries.isEmpty() || page.hasLastPageMark || page.isException))
        __builtin_trap();
    const QList<ShopCategory> records = PlentyReplies::categoryRecords(page.entries);
    if (records.size() > page.entries.size())
        __builtin_trap();
    for (const QJsonValue &value : page.entries) {
        const QJsonObject entry = value.toObject();
        PlentyReplies::variationQuantity(entry);
        const QString key = PlentyReplies::variationKey(QStringLiteral("5"), entry);
        if (!key.startsWith(QLatin1Char('5')))
            __builtin_trap();
        PlentyReplies::salesPrice(entry, -10, true, 0, true);
        PlentyReplies::salesPrice(entry, 2, false, 7, false);
        PlentyReplies::priceOf(entry.value(QStringLiteral("price")), true);
    }
    return 0;
}
