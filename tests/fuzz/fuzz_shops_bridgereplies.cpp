// The replies of a shop bridge: an article page (every record through the
// article reader with option tags) and the category list with its tree
// order. A page is an array or a reason; the tree order keeps no record with
// id 0 or itself as parent and never grows.
#include "FuzzSupport.h"
#include "shops/bridge/BridgeArticle.h"
#include "shops/bridge/BridgeReplies.h"

#include <QJsonObject>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzzBytes(data, size);
    QJsonArray records;
    QString error;
    if (BridgeReplies::parseArticlePage(reply, &records, &error) != error.isEmpty())
        __builtin_trap();
    const QString tags = QStringLiteral("DISCOUNT[12.5]ADDTOTITLE[ x ]INSERTTOTITLE[y]MINPRICE[1]MAXPRICE[999999999]"
                                        "CONTACTNAME[n]ADDIMAGE[http://127.0.0.1:9/a]");
    for (const QJsonValue &value : qAsConst(records)) {
        const BridgeArticle article(value.toObject(), QStringLiteral("uid"), tags, true);
        article.title();
        article.description();
        if (article.price().toLongLong() < 0)
            __builtin_trap();
        article.outsidePriceRange();
        article.columns(false);
        article.columns(true);
        article.mainCategory();
        article.extraCategories();
        if (article.externalId() != QStringLiteral("uid_") + article.articleId())
            __builtin_trap();
    }

    const BridgeReplies::CategoryList list = BridgeReplies::parseCategories(reply);
    if (list.ok == !list.error.isEmpty())
        __builtin_trap();
    QStringList skipped;
    const QList<BridgeReplies::Category> order = BridgeReplies::treeOrder(list.categories, &skipped);
    if (order.size() + skipped.size() != list.categories.size())
        __builtin_trap();
    for (const BridgeReplies::Category &c : order)
        if (c.id == 0 || c.id == c.parentId)
            __builtin_trap();
    return 0;
}
