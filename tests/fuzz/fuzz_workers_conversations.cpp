// The readers of buyer-written conversations: the stored message record,
// the markt.de, willhaben and Quoka message replies turned into it, the eBay
// Kleinanzeigen list preview and refusal test, the Shpock id dates. Besides
// not crashing: every entry says INBOUND or OUTBOUND with a readable or
// empty time, a record read back from its own JSON holds the same entries,
// and no text a buyer writes makes the record say something else.
#include "FuzzSupport.h"
#include "platforms/quoka/QuokaReplies.h"
#include "workers/conversations/EbayKlConversations.h"
#include "workers/conversations/MarktDeConversations.h"
#include "workers/conversations/MessageRecord.h"
#include "workers/conversations/ShpockThreads.h"
#include "workers/conversations/WillhabenConversations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

FUZZ_FULL_ALLOCATION_STACKS()

namespace {

const QRegularExpression &timeText()
{
    static const QRegularExpression time(QStringLiteral("^-?[0-9]+-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$|^$"));
    return time;
}

// The record's own promises about its entries.
void checkRecord(const MessageRecord &record, bool converted)
{
    int inbound = 0;
    for (const QJsonValue &v : record.messages()) {
        const QString boundness = v.toObject().value(QStringLiteral("boundness")).toString();
        if (converted && boundness != QLatin1String("INBOUND") && boundness != QLatin1String("OUTBOUND"))
            __builtin_trap();
        if (converted && !timeText().match(v.toObject().value(QStringLiteral("receivedDate")).toString()).hasMatch())
            __builtin_trap();
        if (boundness == QLatin1String("INBOUND"))
            ++inbound;
    }
    if (record.inboundTexts().size() != inbound)
        __builtin_trap();
    if (record.lastBoundness(QStringLiteral("?")) == QLatin1String("OUTBOUND") && !record.hasOutbound())
        __builtin_trap();
    bool ok = false;
    const MessageRecord again = MessageRecord::parse(record.toJson(), &ok);
    if (!ok || again.messages() != record.messages())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const QString text = fuzzText(data, size);

    bool ok = false;
    const MessageRecord stored = MessageRecord::parse(text, &ok);
    if (ok)
        checkRecord(stored, false);
    else if (stored.size() != 0)
        __builtin_trap();

    MessageRecord record;
    if (WillhabenConversations::convertMessages(text, record))
        checkRecord(record, true);
    record = MessageRecord();
    if (MarktDeConversations::convertMessages(text, 4711, record))
        checkRecord(record, true);
    MarktDeConversations::ownUserId(text);
    // Quoka: the reply's messages (or the reply as one message), one entry each.
    const QJsonObject root = QJsonDocument::fromJson(text.toUtf8()).object();
    record = MessageRecord();
    record.append(QuokaReplies::messageFromJson(root, QStringLiteral("c1")));
    for (const QJsonValue &m : root.value(QStringLiteral("messages")).toArray())
        record.append(QuokaReplies::messageFromJson(m.toObject(), QStringLiteral("c1")));
    checkRecord(record, true);

    if (MessageRecord::collapseBlankLines(text).size() > text.size())
        __builtin_trap();
    EbayKlConversations::cleanPreview(text);
    EbayKlConversations::isUnknownUser(text);
    if (!timeText().match(WillhabenConversations::localTime(text)).hasMatch())
        __builtin_trap();
    ShpockThreads::dateFromId(text);
    ShpockThreads::entryType(text);
    return 0;
}
