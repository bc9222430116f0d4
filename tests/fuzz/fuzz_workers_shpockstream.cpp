// The Shpock notification inbox, an item page and an activity group (the
// first input byte picks which, the rest is the reply): an inbox is read
// only as an object with an entries list, an entry's ledger texts stay
// within 255 characters with a readable or empty date, an error reply is
// never a page or a group, and every thread entry says INBOUND or
// OUTBOUND, OUTBOUND only for the account's own words.
#include "FuzzSupport.h"
#include "workers/conversations/ShpockStream.h"
#include "workers/conversations/ShpockThreads.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

FUZZ_FULL_ALLOCATION_STACKS()

namespace {

const QString kOwnId = QStringLiteral("u1");

void checkRecord(const MessageRecord &record, const QString &reply)
{
    for (const QJsonValue &v : record.messages()) {
        const QString boundness = v.toObject().value(QStringLiteral("boundness")).toString();
        if (boundness != QLatin1String("INBOUND") && boundness != QLatin1String("OUTBOUND"))
            __builtin_trap();
        // (An id may come escaped: then the text is not looked for.)
        if (boundness == QLatin1String("OUTBOUND") && !reply.contains(kOwnId) && !reply.contains(QLatin1Char('\\')))
            __builtin_trap();
    }
    if (record.messages().size() > reply.size())
        __builtin_trap();
}

// A GraphQL error reply: an object naming "errors" at its top.
bool isErrorReply(const QString &reply)
{
    return QJsonDocument::fromJson(reply.toUtf8()).object().contains(QStringLiteral("errors"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const unsigned kind = fuzzTakeByte(data, size) % 3;
    const QString reply = fuzzText(data, size);
    static const QRegularExpression date(QStringLiteral("^(-?\\d+-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)?$"));
    if (kind == 0) {
        QJsonArray entries;
        QJsonObject root;
        const ShpockStream::Inbox inbox = ShpockStream::readInbox(reply, &entries, &root);
        if (inbox != ShpockStream::Inbox::Read && !entries.isEmpty())
            __builtin_trap();
        for (const QJsonValue &v : qAsConst(entries)) {
            const ShpockStream::Notification n = ShpockStream::readEntry(v.toObject());
            if (n.title.size() > 255 || n.body.size() > 255 || !date.match(n.date).hasMatch())
                __builtin_trap();
            ShpockStream::notificationKind(n.body);
        }
    } else if (kind == 1) {
        QJsonObject item;
        bool named = false;
        const bool read = ShpockStream::readItemPage(reply, &item, &named);
        if (read && isErrorReply(reply))
            __builtin_trap();
        if (!read && (named || !item.isEmpty()))
            __builtin_trap();
        for (const ShpockThreads::CommentThread &thread : ShpockThreads::readCommentThreads(item, kOwnId))
            checkRecord(thread.record, reply);
    } else {
        ShpockThreads::OfferThread thread;
        if (ShpockThreads::readOfferThread(reply, kOwnId, QString(), &thread)) {
            if (isErrorReply(reply))
                __builtin_trap();
            checkRecord(thread.record, reply);
            if (!date.match(thread.date).hasMatch())
                __builtin_trap();
        } else if (!thread.record.messages().isEmpty()) {
            __builtin_trap();
        }
    }
    return 0;
}
