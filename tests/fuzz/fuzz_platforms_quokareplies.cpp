// The Quoka API replies: the first byte picks the reader (session from a
// token, ad list page, conversation list entry, result state, log masking).
// A reader that fails always says why; a page that is no listing brings no
// ads; the masked log text never holds the security key.
#include "FuzzSupport.h"
#include "platforms/quoka/QuokaReplies.h"

#include <QJsonDocument>
#include <QJsonObject>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned kind = fuzzTakeByte(data, size) % 5;
    const QByteArray bytes = fuzzBytes(data, size);
    const QString text = fuzzText(data, size);
    switch (kind) {
    case 0: {
        QuokaReplies::Session session;
        QString error;
        if (QuokaReplies::readSession(text, session, error) == !error.isEmpty())
            __builtin_trap();
        break;
    }
    case 1: {
        QuokaReplies::AdPage page;
        const bool object = QuokaReplies::readAdPage(bytes, QStringLiteral("C1"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)), page);
        if ((!object || !page.hasResultSet) && !page.ads.isEmpty())
            __builtin_trap();
        break;
    }
    case 2: {
        const QuokaConversation c = QuokaReplies::conversationFromJson(QJsonDocument::fromJson(bytes).object());
        if (c.direction != QLatin1String("INBOUND") && c.direction != QLatin1String("OUTBOUND"))
            __builtin_trap();
        break;
    }
    case 3: {
        QString error;
        bool logBody = false;
        if (!QuokaReplies::resultState(bytes, QStringLiteral("x %1"), error, logBody) && error.isEmpty())
            __builtin_trap();
        break;
    }
    default: {
        const QString secret = QStringLiteral("S3cr3tKey");
        const QString reply = QStringLiteral("{\"securitykey\":\"") + secret + QStringLiteral("\",") + text;
        if (QuokaReplies::withoutSecurityKey(reply).contains(secret) && !text.contains(secret))
            __builtin_trap();
        QuokaReplies::loginRefusal(text);
        break;
    }
    }
    return 0;
}
