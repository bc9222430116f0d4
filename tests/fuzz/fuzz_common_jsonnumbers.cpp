// The whole-number readers every marketplace reply goes through: whatever
// number, text or value a reply holds, no reader converts a double out of
// range, and each answer stays within what its reader promises.
#include "FuzzSupport.h"
#include "common/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

FUZZ_FULL_ALLOCATION_STACKS()

namespace {

void readAll(const QJsonValue &value)
{
    const bool fits = JsonNumbers::fitsInt64(value);
    const qint64 whole = JsonNumbers::toInt64(value, 7);
    if (!fits && whole != 7)
        __builtin_trap();
    JsonNumbers::toInt64OrText(value);
    const QString id = JsonNumbers::idText(value);
    if (value.isDouble() && !fits && !id.isEmpty())
        __builtin_trap();
    JsonNumbers::roundedInt(value);
    qint64 exact = 0;
    if (JsonNumbers::exactWhole(value, &exact)
        && (!value.isDouble() || double(exact) != value.toDouble() || std::fabs(value.toDouble()) > 9007199254740992.0))
        __builtin_trap();
    const int small = JsonNumbers::wholeInt(value, 3);
    if (small != 3 && (!value.isDouble() || double(small) != value.toDouble()))
        __builtin_trap();
    JsonNumbers::wholeIntOrText(value);
}

void walk(const QJsonValue &value, int depth)
{
    readAll(value);
    if (depth > 16)
        return;
    if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray())
            walk(entry, depth + 1);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            walk(it.value(), depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A bare value is read as the only element of an array.
    const QByteArray body = "[" + fuzzBytes(data, size) + "]";
    const QJsonDocument document = QJsonDocument::fromJson(body);
    walk(document.array(), 0);
    return 0;
}
