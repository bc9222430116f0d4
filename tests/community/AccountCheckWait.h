#pragma once

#include "community/Community.h"

#include <QSignalSpy>

// Starts the client's account check and serves events until it ended; its
// outcome, false when none came within waitMs.
inline bool checkAccountAndWait(Community &client, const QString &userName, const QString &password,
                                const QString &os, int waitMs = 40000)
{
    QSignalSpy checked(&client, &Community::accountChecked);
    client.startAccountCheck(userName, password, os);
    if (checked.isEmpty() && !checked.wait(waitMs))
        return false;
    return checked.first().first().toBool();
}
