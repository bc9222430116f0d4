// The chat server's frames (JSON whose "data"."post" holds the post as a
// JSON text of its own): a frame gives at most one event, and no event
// carries more text than the frame brought.
#include "FuzzSupport.h"
#include "community/Community.h"

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    static Community *community = [] {
        auto *made = new Community;
        made->setKeepAliveIntervals(1 << 30, 1 << 30);   // no ping while fuzzing
        return made;
    }();
    const QString frame = fuzzText(data, size);
    int events = 0;
    qsizetype carried = 0;
    const auto count = [&](std::initializer_list<QString> texts) {
        ++events;
        for (const QString &text : texts)
            carried += text.size();
    };
    QObject guard;
    QObject::connect(community, &Community::newMessage, &guard,
                     [&](QString from, QString message, QString createdAt, QString channel, QString id, QString user) {
                         Q_UNUSED(createdAt)
                         count({ from, message, channel, id, user });
                     });
    QObject::connect(community, &Community::deleteMessage, &guard, [&](QString id) { count({ id }); });
    QObject::connect(community, &Community::editMessage, &guard,
                     [&](QString id, QString text) { count({ id, text }); });
    QObject::connect(community, &Community::userEdited, &guard, [&](QString id) { count({ id }); });
    QObject::connect(community, &Community::userOffline, &guard, [&](QString id) { count({ id }); });
    community->onTextMessageReceived(frame);
    // "#Support" stands for the service's own name.
    if (events > 1 || carried > frame.size() + 8)
        __builtin_trap();
    return 0;
}
