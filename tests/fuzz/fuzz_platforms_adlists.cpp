// The ad lists of Shpock and willhaben (the first input byte picks the
// reader, the rest is the reply): a Shpock page counts only with its items
// and total, an item without id breaks the listing, an item page adds only
// pictures under the picture host; a willhaben entry without id breaks the
// list, a listed one has an id and one of the three folders, and its
// counts never wrap.
#include "FuzzSupport.h"
#include "platforms/shpock/Api_Shpock.h"
#include "platforms/willhaben/Api_Willhaben.h"

#include <QJsonArray>
#include <QJsonDocument>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const unsigned reader = fuzzTakeByte(data, size) % 3;
    const QString reply = fuzzText(data, size);
    const QString images = QStringLiteral("https://images.example");
    if (reader == 0) {
        QJsonArray items;
        QJsonValue total;
        const bool page = Api_Shpock::readListPage(reply, &items, &total);
        if (!page && (!items.isEmpty() || total.isDouble()))
            __builtin_trap();
        if (page && !total.isDouble())
            __builtin_trap();
        for (const QJsonValue &value : qAsConst(items)) {
            AdItem ad;
            bool sold = false;
            const bool ok = Api_Shpock::readListItem(value.toObject(), &ad, &sold);
            if (!ok && (sold || !ad.adid.isEmpty()))
                __builtin_trap();
            if (ok && !sold && ad.adid.isEmpty())
                __builtin_trap();
        }
    } else if (reader == 1) {
        AdItem ad;
        Api_Shpock::readItemPage(reply, images, &ad);
        for (const QString &picture : qAsConst(ad.pictures)) {
            if (!picture.startsWith(images + QStringLiteral("/w-i-mgi/")))
                __builtin_trap();
        }
    } else {
        const QJsonObject page = QJsonDocument::fromJson(reply.toUtf8()).object();
        for (const QJsonValue &vertical : page.value(QStringLiteral("verticalList")).toArray()) {
            for (const QJsonValue &entry : vertical.toObject().value(QStringLiteral("advertDetails")).toArray()) {
                for (const bool known : { false, true }) {
                    AdItem ad;
                    bool listed = true;
                    const bool ok = Api_Willhaben::readListEntry(entry.toObject(), known, &ad, &listed);
                    if (!ok && listed)
                        __builtin_trap();
                    if (listed && (ad.adid.isEmpty() || (ad.folder != -9 && ad.folder != -8 && ad.folder != -7)))
                        __builtin_trap();
                }
            }
        }
    }
    return 0;
}
