// The relay's ad details for the online check: only a status other than
// "ACTIVE", "PAUSED" or "DELAYED" tells an ad gone; an online ad's price is
// a number in fixed notation, its price type one of the three known.
#include "FuzzSupport.h"
#include "tools/OnlineAdCheck.h"

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzzText(data, size);
    const OnlineAdCheck::Result result = OnlineAdCheck::readReply(reply);
    switch (result.verdict) {
    case OnlineAdCheck::Verdict::NotChecked:
    case OnlineAdCheck::Verdict::NoChange:
        break;
    case OnlineAdCheck::Verdict::Gone:
        if (!reply.contains(QLatin1String("ad-status")))
            __builtin_trap();
        break;
    case OnlineAdCheck::Verdict::Online: {
        if (!reply.contains(QLatin1String("ACTIVE")) && !reply.contains(QLatin1String("PAUSED"))
            && !reply.contains(QLatin1String("DELAYED")))
            __builtin_trap();
        bool number = false;
        result.price.toDouble(&number);
        if (!number || result.price.contains(QLatin1Char('e')) || result.price.contains(QLatin1Char('E'))
            || result.priceType < 0 || result.priceType > 2)
            __builtin_trap();
        break;
    }
    }
    return 0;
}
