// The markers of the public seller and ad pages: any page, however cut off
// or garbled, gives texts (empty where a marker is missing) and one of the
// known seller types.
#include "FuzzSupport.h"
#include "platforms/ebaykl/EbayKlReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = fuzzText(data, size);
    QString activeSince, rowText, sellerType, rating, replyTime, followers, sellerName, description;
    EbayKlReplies::readSellerPage(page, activeSince, rowText, sellerType, rating, replyTime, followers);
    if (sellerType.isEmpty() || rowText.size() > page.size() || followers.size() > page.size())
        __builtin_trap();
    EbayKlReplies::readAdPage(page, activeSince, sellerName, sellerType, description, rating, replyTime);
    if (sellerType.isEmpty() || description.size() > page.size() || sellerName.size() > page.size())
        __builtin_trap();
    return 0;
}
