#pragma once

#include <QString>
#include <functional>

class Dbfunc;
class QTreeWidget;

// One poll of the messages other workstations left for this one in
// clients_info (shared MySQL database only): refreshes the heartbeat, applies
// each message once, in the order the server returns them, and deletes it.
// Applied messages are never sent on. On SQLite it does nothing.
class WorkstationPoll
{
public:
    // What a message may act on; every member may be left empty.
    struct Targets
    {
        QTreeWidget *adList = nullptr;
        // True while the message centre exists.
        std::function<bool()> hasConversations;
        // The folder the message centre shows.
        std::function<int()> conversationFolder;
        std::function<void(const QString &id)> refreshConversation;
        std::function<void(const QString &id)> removeConversation;
        std::function<void()> updateButtons;
    };

    WorkstationPoll(Dbfunc *db, Targets targets);

    // Returns the number of messages read.
    int pollOnce();

    // Applies one message text; false when it had no effect.
    bool apply(const QString &action);

    static constexpr int intervalMs = 20000;

private:
    Dbfunc *m_db;
    Targets m_targets;
};
