#pragma once

#include "ResultPageReader.h"
#include "SearchAgentResult.h"
#include "SearchAgentRow.h"
#include "SearchResultFiler.h"

#include "common/NewsItem.h"
#include "db/DbRow.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Dbfunc;

// Runs the saved marketplace searches (table searchquery) on a thread of its
// own: every 64 seconds it runs each due agent, reads the result pages of
// its addresses, files new results into folder id - 999 and announces the
// pass with one desktop notification. Every third cycle it also fetches the
// pages the relay service asks for. The slots run on the worker thread
// while it waits (waitSeconds) or inside a request's event loop.
class EbaySearchAgent : public QObject
{
    Q_OBJECT

public:
    // No parent: the worker is moved to its thread.
    EbaySearchAgent();
    ~EbaySearchAgent() override;

    // The due agents at the clock's now: active rows whose whole minutes
    // since lastexecute reach syncsteps (the same bound cutoff on both
    // engines; an unreadable lastexecute is never due).
    static DbRows dueAgents(Dbfunc &db);

    // One working pass (all due agents, then the notification), and one
    // agent. Public for the tests; doWork runs them.
    void runPass();
    void runAgent(const SearchAgentRow &agent);
    // The reader of one address, chosen by its site.
    SearchAgentResults readAddress(const QString &address, const SearchAgentRow &agent, bool firstRun, bool &blocked);
    void deleteQueuedFiles();
    // Uses the caller's connection instead of opening one (tests).
    void setDatabase(Dbfunc *db);

    const FilingState &filingState() const { return m_filing; }

public slots:
    void doWork();
    void DoSearchNow(bool doit);
    void addFileToDelete(QString filename);
    void doSetReaded(QString id, int fromFolder);

signals:
    void sendNotification(QString what);
    void sendaddNewsItem(NewsItem data, QString fid);
    void ChangeFolderCount(int folder, int changevalue, bool setcount = false);
    void SetSearchAgentBlockMode(int folder, int blocked);
    void finished();

private:
    Dbfunc *database();
    void notifyPass();
    // Notes an agent's run time: stored at once outside a pass, at its end
    // inside one.
    void noteRunTime(int agentId);
    void writeRunTimes();
    // One activity entry when an address of the agent starts failing to be
    // read, none while it keeps failing (across program starts), a new one
    // after it was read again.
    void noteReach(const SearchAgentRow &agent, const QString &address, bool unreachable);

    bool m_wakeUp = false;
    QStringList m_filesToDelete;
    QString m_agentImagesDir;
    FilingState m_filing;
    QMap<int, QString> m_runTimes;
    bool m_collectRunTimes = false;
    ReaderContext m_reader;
    std::unique_ptr<Dbfunc> m_ownDb;
    Dbfunc *m_db = nullptr;
};
