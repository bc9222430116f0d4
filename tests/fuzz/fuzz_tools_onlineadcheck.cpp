// The relay's ad details for the online check: only a status other than
// "ACTIVE", "PAUSED" or "DELAYED" tells an ad gone; an online ad's price is
// a number in fixed notation and only one the reply names (a free ad's is
// 0), its price type one of the three known.
#include "FuzzSupport.h"
#include "tools/OnlineAdCheck.h"

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzzText(data, size);
    const OnlineAdCheck::Result result = OnlineAdCheck::readReply(reply);
    const QString read = fuzzJsonAsRead(reply);
    switch (result.verdict) {
    case OnlineAdCheck::Verdict::NotChecked:
    case OnlineAdCheck::Verdict::NoChange:
        break;
    case OnlineAdCheck::Verdict::Gone:
        if (!read.contains(QLatin1String("ad-status")))
            __builtin_trap();
        break;
    case OnlineAdCheck::Verdict::Online: {
        if (!read.contains(QLatin1String("ACTIVE")) && !read.contains(QLatin1String("PAUSED"))
            && !read.contains(QLatin1String("DELAYED")))
            __builtin_trap();
        // No amount, no price (a free ad's is 0): never a 0 made up.
        if (!result.price.isEmpty()) {
            bool number = false;
            result.price.toDouble(&number);
            if (!number || result.price.contains(QLatin1Char('e')) || result.price.contains(QLatin1Char('E')))
                __builtin_trap();
            if (!read.contains(QLatin1String("amount")) && !read.contains(QLatin1String("FREE")))
                __builtin_trap();
        }
        if (result.priceType < 0 || result.priceType > 2 || (result.priceType != 0 && !result.priceTypeKnown))
            __builtin_trap();
        break;
    }
    }
    return 0;
}
