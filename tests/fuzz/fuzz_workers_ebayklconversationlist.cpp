// One page of the eBay Kleinanzeigen conversation list (the relay's JSON
// with "conversations" and the paging in "_meta"): only an object with a
// list is read; another page follows only by a paging that was read, and
// never from numbers that overflow; the list holds no more entries than
// the reply could carry.
#include "FuzzSupport.h"
#include "workers/conversations/EbayKlConversations.h"

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzzText(data, size);
    EbayKlConversations::ListPage page;
    page.more = true;
    if (!EbayKlConversations::readListPage(reply, &page)) {
        if (page.more || page.readable || !page.conversations.isEmpty())
            __builtin_trap();
        return 0;
    }
    if (!fuzzJsonAsRead(reply).contains(QLatin1String("\"conversations\":["))
        || page.conversations.size() > reply.size() / 2)
        __builtin_trap();
    if ((page.more && !page.readable) || (page.readable && !page.paged))
        __builtin_trap();
    return 0;
}
