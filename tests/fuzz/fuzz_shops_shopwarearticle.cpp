// One Shopware article as the API sends it (the first input byte picks
// the interface's settings; then the list entry, the article's "data",
// the manufacturers and the property groups, each JSON, split by NUL
// bytes): a price is whole and never below -1 (none), the categories are
// those the record names, and nothing crashes on any shape.
#include "FuzzSupport.h"
#include "shops/Shopware.h"
#include "shops/shopware/ShopwareArticleContent.h"

#include <QJsonArray>
#include <QJsonDocument>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const unsigned settings = fuzzTakeByte(data, size);
    const QList<QByteArray> parts = fuzzBytes(data, size).split('\0');
    const auto object = [&parts](int i) { return QJsonDocument::fromJson(parts.value(i)).object(); };
    static Shopware worker;
    worker.current.descriptionSource = settings & 1;
    worker.current.withProperties = (settings & 2) != 0;
    worker.current.nameSource = (settings >> 2) & 3;
    worker.current.fixText = (settings & 16) ? QStringLiteral("REMOVEHTML[]PRICEGROUP[H]") : QString();
    worker.current.shopUrl = QStringLiteral("https://shop.example/api");
    const QJsonObject details = object(1);
    const ShopwareArticleContent content(worker, object(0), details, object(2), object(3));
    if (content.price() < -1)
        __builtin_trap();
    const QJsonArray categories = ShopwareArticleContent::categories(details);
    const QJsonValue named = details.value(QStringLiteral("categories"));
    if (categories.size() > qMax(named.toArray().size(), named.toObject().size()))
        __builtin_trap();
    content.title();
    content.description();
    content.articleNumber();
    ShopwareArticleContent::pictureAddress(worker.current.shopUrl, QString::fromUtf8(parts.value(4)));
    return 0;
}
