// The markt.de ad records the ad synchronisation writes: a listing entry or
// a detail reply with any numbers in it gives texts, never an out-of-range
// conversion; times are "yyyy-MM-dd HH:mm:ss" and the category a number.
#include "FuzzSupport.h"
#include "workers/adsync/MarktDeAdRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    static const QRegularExpression time(QStringLiteral("^[-0-9]+-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$|^$"));
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    const QJsonObject object = QJsonDocument::fromJson(fuzzBytes(data, size)).object();
    const MarktDeAdRecord ad = MarktDeAdRecord::fromListing(object);
    if (!time.match(ad.endText).hasMatch())
        __builtin_trap();
    const MarktDeAdRecord::Details details = MarktDeAdRecord::detailsOf(object);
    if (!time.match(details.startText).hasMatch() || !number.match(details.categoryId).hasMatch())
        __builtin_trap();
    return 0;
}
