#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

class Dbfunc;

// Numbers of search agents. The results of agent n lie in folder n - 999,
// so an agent number from 949 on would file into a special folder (-50 up
// to 0) and from 1000 on into a user folder. Agents therefore get numbers
// from 1 to kMaxId only, chosen here and inserted explicitly (both engines).
class SearchAgentIds
{
    Q_DECLARE_TR_FUNCTIONS(SearchAgentIds)

public:
    static constexpr int kMaxId = 948;

    static int folderOf(int agentId) { return agentId - 999; }

    // The lowest number from 1 to kMaxId that no searchquery row has and
    // whose folder holds no item; 0 when all are taken.
    static int lowestFreeId(Dbfunc &db);

    // Inserts a new agent (the searchquery columns of record, without "id")
    // under the lowest free number and removes the trash rows a former agent
    // left under its folder. Returns the new number; 0 with a German text in
    // error when none is free or the insert failed.
    static int insertAgent(Dbfunc &db, const QVariantMap &record, QString *error = nullptr);

    // Upgrade: every agent numbered above kMaxId gets a free number; its
    // results ("S_" items that came from the agents, folderold -5) and its
    // trash rows move to the new folder. Other items of the old folder stay.
    // Runs inside the caller's transaction; false when a statement failed or
    // no number was left.
    static bool renumberHighAgents(Dbfunc &db);
};
