// parseJsonReply on marketplace and relay-service replies: an unreadable
// reply gives an empty object and a text saying why.
#include "FuzzSupport.h"
#include "HttpHelpers.h"

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = fuzzText(data, size);
    QString error;
    const QJsonObject object = parseJsonReply(reply, &error);
    if (!error.isEmpty() && !object.isEmpty())
        __builtin_trap();
    if (object.isEmpty() && error.isEmpty()) {
        // Only a readable, empty object or array may come back without a text.
        const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
        if (doc.isNull() || (!doc.isObject() && !doc.isArray()))
            __builtin_trap();
    }
    return 0;
}
