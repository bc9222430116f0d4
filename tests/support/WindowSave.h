#pragma once

#include "DbTestEngine.h"

#include <QElapsedTimer>

#include <memory>

// A save on a connection of its own, as the window makes it, run while a
// worker waits for the network (from a fake's request hook): it must
// neither wait for a lock of the worker nor fail.
struct WindowSave
{
    explicit WindowSave(const DbTestEngine &env)
        : db(env.open(QStringLiteral("window")))
    {
    }

    void operator()(int itemId)
    {
        QElapsedTimer timer;
        timer.start();
        ok = db->execSql(QStringLiteral("UPDATE items SET title='Gespeichert' WHERE id=%1").arg(itemId)) && ok;
        slowestMs = qMax(slowestMs, timer.elapsed());
        ++count;
    }

    std::unique_ptr<Dbfunc> db;
    bool ok = true;
    qint64 slowestMs = 0;
    int count = 0;
};
