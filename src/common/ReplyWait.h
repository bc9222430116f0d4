#pragma once

class QNetworkReply;

// The replies a thread waits for in a local event loop (the blocking HTTP
// helpers, the adapters' requests). A wait registers its reply for as long
// as it waits; abortAll(), run on that thread, aborts them, so that a worker
// told to stop leaves a long request at once instead of holding up the
// closing of the program until the request's own time-out.
class ReplyWait
{
public:
    explicit ReplyWait(QNetworkReply *reply);
    ~ReplyWait();
    ReplyWait(const ReplyWait &) = delete;
    ReplyWait &operator=(const ReplyWait &) = delete;

    // Aborts every running reply the calling thread waits for; returns how
    // many it aborted.
    static int abortAll();

private:
    QNetworkReply *m_reply;
};
