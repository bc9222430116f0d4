// The eBay Trading API replies: the first byte picks the reader (token,
// user, page count, seller page, item, sold list). A reader never throws;
// a page count that says "found" always read a number, a reader error
// always comes with its text, and decoding a description's entities never
// makes a "<" or ">" that the text did not hold.
#include "FuzzSupport.h"
#include "platforms/ebay/EbayTradingReplies.h"

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned kind = fuzzTakeByte(data, size) % 6;
    const QString text = fuzzText(data, size);
    switch (kind) {
    case 0:
        EbayTradingReplies::readToken(text, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        break;
    case 1:
        EbayTradingReplies::siteIdFor(EbayTradingReplies::readUser(text).site);
        break;
    case 2: {
        const EbayTradingReplies::PageCountReply count = EbayTradingReplies::readPageCount(text);
        if (count.found && count.pages < 0)
            __builtin_trap();
        break;
    }
    case 3: {
        QString error;
        for (const auto &l : EbayTradingReplies::readSellerPage(text, &error))
            EbayTradingReplies::durationDays(l.itemId);
        EbayTradingReplies::ackSuccessOrWarning(text);
        EbayTradingReplies::longMessage(text);
        break;
    }
    case 4: {
        AdItem item;
        const EbayTradingReplies::ItemReply r = EbayTradingReplies::readItem(text, item);
        if (r.readerError.isEmpty() != r.readerDetails.isEmpty())
            __builtin_trap();
        EbayTradingReplies::readListingStatus(text);
        const QString decoded = EbayTradingReplies::decodeHtmlEntities(text);
        if (decoded.count(QLatin1Char('<')) > text.count(QLatin1Char('<'))
            || decoded.count(QLatin1Char('>')) > text.count(QLatin1Char('>')))
            __builtin_trap();
        break;
    }
    default: {
        const EbayTradingReplies::SoldReply sold = EbayTradingReplies::readSoldPage(text);
        if (sold.pages < 1)
            __builtin_trap();
        break;
    }
    }
    return 0;
}
