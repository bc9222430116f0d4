// The relay's own error document: XML whose "message" element holds the
// text (its "code" after it in parentheses). Any other reply, an HTML page
// above all, gives no text; a text comes only out of the reply itself.
#include "FuzzSupport.h"
#include "platforms/ebaykl/EbayKlReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString body = fuzzText(data, size);
    const QString text = EbayKlReplies::relayError(body);
    if (text.isEmpty())
        return 0;
    // Entities only shrink a text; the code adds " (" and ")".
    if (text.size() > body.size() + 3 || !body.trimmed().startsWith(QLatin1Char('<'))
        || !body.contains(QLatin1String("message")) || text != text.trimmed())
        __builtin_trap();
    return 0;
}
