// The readers of Afterbuy XML API replies: any text gives catalogs and
// products within their bounds, and an error text made only of the
// reply's descriptions.
#include "FuzzSupport.h"
#include "shops/afterbuy/AfterbuyReplies.h"

// Runs one input text through the Afterbuy readers in turn and traps where a result contradicts
// the text or itself; calls whose result is dropped are only run for crashes.
FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzzText(data, size);
    const QString error = AfterbuyReplies::afterbuyErrorText(reply);
    // One-way check: a reply that has the element may still give an empty error text.
    if (!reply.contains(QLatin1String("ErrorLongDescription")) && !error.isEmpty())
        __builtin_trap();
    AfterbuyReplies::succeeded(reply);
    bool complete = false;
    const QList<AfterbuyCatalog> catalogs = AfterbuyReplies::readCatalogs(reply, &complete);
    if (catalogs.size() > reply.size())
        __builtin_trap();
    // The empty name is the case without a stock field, where no product may report a stock as
    // read.
    for (const QString &stock : { QStringLiteral("Quantity"), QStringLiteral("AuctionQuantity"), QString() }) {
        const AfterbuyProductPage page = AfterbuyReplies::readProducts(reply, stock);
        for (const AfterbuyProduct &p : page.products) {
            // A copy, since removeDuplicates() edits the list; it returns the number removed, so
            // "7", "7" gives 1 and traps.
            QStringList catalogs = p.catalogs;
            if (p.pictures.size() > 20 || catalogs.contains(QStringLiteral("0")) || catalogs.removeDuplicates())
                __builtin_trap();
            if (stock.isEmpty() && p.stockRead)
                __builtin_trap();
        }
        if (page.complete != page.readError.isEmpty())
            __builtin_trap();
    }
    AfterbuyReplies::roundedPrice(reply.left(64));
    return 0;
}
