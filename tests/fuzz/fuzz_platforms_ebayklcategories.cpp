// Category suggestions for an ad title: only a JSON array gives items, and
// every item's id is a whole number ("0" when the entry had none).
#include "FuzzSupport.h"
#include "common/CategoryMatchItem.h"
#include "platforms/ebaykl/EbayKlReplies.h"

#include <QRegularExpression>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    const QList<CategoryMatchItem *> items = EbayKlReplies::readCategoryMatches(fuzzText(data, size));
    for (CategoryMatchItem *item : items) {
        if (!number.match(item->id).hasMatch())
            __builtin_trap();
    }
    qDeleteAll(items);
    return 0;
}
