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
