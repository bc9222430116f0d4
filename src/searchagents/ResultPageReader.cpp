#include "ResultPageReader.h"

#include "common/HttpHelpers.h"
#include "common/WorkerWait.h"

QString ResultPageReader::fetchPage(const QString &address)
{
    return httpRequest(address, 30, false);
}

bool ResultPageReader::waitDown(int seconds)
{
    bool down = false;
    bool noWake = false;
    waitSeconds(seconds, down, m_context.wake ? *m_context.wake : noWake);
    return down;
}

void ResultPageReader::notePage(int page, const QString &text)
{
    if (page == 1 && text.isEmpty())
        m_context.unreachable = true;
}

SearchAgentResults ResultPageReader::readLinkedPages(const QString &address, int pageLimit, NextLinkParser parse)
{
    SearchAgentResults results;
    QString current = address;
    for (int page = 1; page < pageLimit; ++page) {
        if (isAppDown())
            return results;
        pauseMs(1000);
        QString next;
        bool end = false;
        const QString text = fetchPage(current);
        notePage(page, text);
        results += parse(text, &next, &end);
        if (end || next.isEmpty())
            return results;
        current = next;
    }
    return results;
}
