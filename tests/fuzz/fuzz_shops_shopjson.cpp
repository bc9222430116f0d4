// The shop reply parsers and orderings on shop replies: a reply is an
// object, an array, or a reason; sorting keeps every element and leaves the
// keys ascending.
#include "FuzzSupport.h"
#include "shops/ShopJson.h"

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzzText(data, size);
    QString error;
    const QJsonObject object = ShopJson::parseObject(reply, &error);
    if (!error.isEmpty() && !object.isEmpty())
        __builtin_trap();
    QJsonArray array = ShopJson::parseArray(reply, &error);
    if (!error.isEmpty() && !array.isEmpty())
        __builtin_trap();
    const int count = array.size();
    ShopJson::sortByParentId(array);
    if (array.size() != count)
        __builtin_trap();
    for (int i = 1; i < array.size(); ++i) {
        if (ShopJson::orderKey(array.at(i - 1), QStringLiteral("parentId"))
            > ShopJson::orderKey(array.at(i), QStringLiteral("parentId")))
            __builtin_trap();
    }
    ShopJson::sortByPosition(array);
    if (array.size() != count)
        __builtin_trap();
    return 0;
}
