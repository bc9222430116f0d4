// The relay's short replies: a state change ("OK" or a text) and the
// account check (JSON with "accountType", or "<message>...</message>").
// Every refusal must come with a text the seller can read.
#include "FuzzSupport.h"
#include "platforms/ebaykl/EbayKlReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString body = fuzzText(data, size);
    QString error;
    const bool done = EbayKlReplies::readStateChange(body, &error);
    if (done != (body == QLatin1String("OK")) || (!done && error.trimmed().isEmpty()))
        __builtin_trap();

    bool commercial = false;
    error = QStringLiteral("stale");
    const bool valid = EbayKlReplies::readValidation(body, &commercial, &error);
    if (valid ? !error.isEmpty() : error.trimmed().isEmpty())
        __builtin_trap();
    if (valid && !body.contains(QLatin1String("accountType")))
        __builtin_trap();
    return 0;
}
