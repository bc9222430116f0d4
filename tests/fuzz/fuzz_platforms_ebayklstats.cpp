// The eBay Kleinanzeigen statistics batches (views, watchers, extend list):
// the first byte picks the kind. A reply of the wrong shape reads as not
// well-formed and reports nothing; a well-formed one only ads with an id.
#include "FuzzSupport.h"
#include "platforms/ebaykl/EbayKlReplies.h"

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int kind = static_cast<int>(fuzzTakeByte(data, size) % 3);
    QMap<QString, int> found;
    found.insert(QStringLiteral("stale"), 7);
    const bool wellFormed = EbayKlReplies::readStats(fuzzText(data, size), kind, &found);
    if (!wellFormed && !found.isEmpty())
        __builtin_trap();
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (it.key().isEmpty() || (kind == 2 && it.value() != 1))
            __builtin_trap();
    }
    return 0;
}
