/*
 * Runs the saved searches as a worker: doWork() waits and starts runPass(), which loads the due
 * agents, hands each to runAgent() and ends with notifyPass(). For each address runAgent() lets
 * readAddress() pick a reader and passes the results to a SearchResultFiler, which works on
 * m_filing, the state notifyPass() takes its lines and sounds from. m_reader is the state shared
 * with the readers. database() opens the connection on first use, so the first call has to come
 * from the worker's thread. DoSearchNow() and addFileToDelete() only leave a mark for the loop to
 * act on later.
 */
#include "EbaySearchAgent.h"

#include "AgentSites.h"
#include "EbayKlResultReader.h"
#include "EbayResultReader.h"
#include "MarktDeResultReader.h"
#include "QuokaResultReader.h"
#include "RelayPagePass.h"
#include "ShpockResultReader.h"
#include "WillhabenResultReader.h"

#include "common/AppFlags.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/WorkerLabel.h"
#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/OutageNote.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlError>
#include <QUrl>

#include <exception>

namespace {

// runAgent compares this as text; another spelling of the same time counts as an agent that has
// run before.
const QString kNeverRun = QStringLiteral("2001-01-01 00:00:00");

DbRows boundRows(Dbfunc &db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db.database);
    query.setForwardOnly(true);
    DbRows rows;
    if (!query.prepare(statement)) {
        qWarning() << "Search agent query failed:" << query.lastError().text();
        return rows;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning() << "Search agent query failed:" << query.lastError().text();
        return rows;
    }
    return DbRows::read(query);
}

// True when path lies inside one of the folders (links resolved).
bool insideFolder(const QString &path, const QStringList &folders)
{
    // Empty for a path that does not exist, so a missing file counts as outside.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    for (const QString &folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // The slash keeps /data/pics2/a.jpg out of /data/pics. A missing folder resolves to empty
        // text, which would leave just "/" as the prefix and match any path starting with a slash.
        if (!root.isEmpty() && canonical.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

EbaySearchAgent::EbaySearchAgent()
    : QObject(nullptr)
{
    WorkerLabel::set(this, tr("Suchagenten"));
    // The wake flag goes out by pointer and the filer's news through callbacks that emit the
    // signals; both refer to this object and must not be used after it is gone.
    m_reader.wake = &m_wakeUp;
    m_filing.addNews = [this](const NewsItem &news, const QString &folder) { emit sendaddNewsItem(news, folder); };
    m_filing.changeCount = [this](int folder, int value, bool setCount) { emit ChangeFolderCount(folder, value, setCount); };
}

EbaySearchAgent::~EbaySearchAgent() = default;

void EbaySearchAgent::setDatabase(Dbfunc *db)
{
    // Both pointers change together, so the readers do not work on another connection than the
    // agent.
    m_db = db;
    m_reader.db = db;
}

Dbfunc *EbaySearchAgent::database()
{
    if (!m_db) {
        // A Qt SQL connection belongs to the thread that opened it, so it is opened here at need
        // and not in the constructor.
        m_ownDb = std::make_unique<Dbfunc>(QStringLiteral("EbaySearchAgent"));
        setDatabase(m_ownDb.get());
    }
    return m_db;
}

// Minutes are whole on both engines. With syncsteps 15 and lastexecute 10:00:30, a now of 10:15:00
// gives 870 seconds, 14 minutes, not due; 10:15:30 gives 15 and is due.
DbRows EbaySearchAgent::dueAgents(Dbfunc &db)
{
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Both engines compare with the same local time of this workstation.
    const QString statement = db.isMySql
        ? QStringLiteral("SELECT * FROM searchquery WHERE active = 1 AND TIMESTAMPDIFF(MINUTE, "
                         "STR_TO_DATE(lastexecute, '%Y-%m-%d %H:%i:%s'), STR_TO_DATE(?, '%Y-%m-%d %H:%i:%s')) >= syncsteps "
                         "ORDER BY id")
        : QStringLiteral("SELECT * FROM searchquery WHERE active = 1 AND "
                         "(CAST(strftime('%s', ?) AS INTEGER) - CAST(strftime('%s', lastexecute) AS INTEGER)) / 60 >= syncsteps "
                         "ORDER BY id");
    return boundRows(db, statement, { now });
}

void EbaySearchAgent::doWork()
{
    Dbfunc *db = database();
    bool down = false;
    if (AppFlags::syncStation() == AppFlags::SyncStation::Single) {
        waitSeconds(60, down, m_wakeUp);
        if (down) {
            if (m_ownDb) {
                setDatabase(nullptr);
                m_ownDb.reset();
            }
            emit finished();
            return;
        }
    }
    m_agentImagesDir = db->agentImagesPath();
    // Starting at 2 makes the very first cycle fetch the relay's pages: 2 goes to 3 and back to 0,
    // then two cycles count 1 and 2 before the next fetch.
    int cycle = 2;
    while (!down) {
        if (++cycle == 3) {
            cycle = 0;
            RelayPagePass::run();
        }
        const bool works = AppFlags::runsDatabaseWide();
        if (!AppFlags::dataTransfer() && works && !isAppDown()) {
            try {
                runPass();
            } catch (const std::exception &e) {
                qWarning("EbaySearchAgent Error %s", e.what());
            } catch (...) {
                qWarning("EbaySearchAgent fails with unknown Error :(");
            }
        }
        waitSeconds(64, down, m_wakeUp);
    }
    qInfo() << "bye from EbaySearchAgent";
    // The connection belongs to this thread: close it here.
    if (m_ownDb) {
        // Clears m_db and m_reader.db first, so no pointer to the deleted connection stays behind.
        setDatabase(nullptr);
        m_ownDb.reset();
    }
    emit finished();
}

void EbaySearchAgent::runPass()
{
    Dbfunc *db = database();
    if (m_agentImagesDir.isEmpty())
        m_agentImagesDir = db->agentImagesPath();
    m_filing.notifyLines.clear();
    m_filing.notifySounds.clear();
    deleteQueuedFiles();
    const DbRows due = dueAgents(*db);
    // The agents' run times are written together when the pass ends (also
    // when the program goes down in it): one commit instead of one per agent.
    {
        // A destructor runs on the break and also when runAgent throws, so the agents already done
        // keep their times. writeRunTimes must not throw here: an exception leaving a destructor
        // ends the program.
        struct RunTimes
        {
            EbaySearchAgent *worker;
            ~RunTimes()
            {
                worker->m_collectRunTimes = false;
                worker->writeRunTimes();
            }
        } runTimes{ this };
        m_collectRunTimes = true;
        for (const DbRow &row : due) {
            if (isAppDown())
                break;
            runAgent(SearchAgentRow::fromRecord(row));
        }
    }
    if (!isAppDown())
        notifyPass();
}

void EbaySearchAgent::noteRunTime(int agentId)
{
    // Keyed by agent, so within a pass one with three addresses is noted three times and stored
    // once, with the last time.
    m_runTimes.insert(agentId, Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (!m_collectRunTimes)
        writeRunTimes();
}

void EbaySearchAgent::writeRunTimes()
{
    if (m_runTimes.isEmpty())
        return;
    Dbfunc *db = database();
    // Several at once in one transaction: a session lost half-way stores
    // none of them (the agents run again on the next pass) instead of the
    // rest on a new session.
    const bool batch = m_runTimes.size() > 1 && db->beginTransaction();
    for (auto it = m_runTimes.constBegin(); it != m_runTimes.constEnd(); ++it)
        db->updateRecord({ { QStringLiteral("lastexecute"), it.value() } }, QStringLiteral("searchquery"),
                         QStringLiteral("id = ?"), { it.key() });
    if (batch && !db->commitTransaction())
        qWarning() << "Search agent run times not stored:" << db->lastError;
    // Emptied even after a failed commit; the rows then keep their old lastexecute and the agents
    // stay due.
    m_runTimes.clear();
}

void EbaySearchAgent::notifyPass()
{
    if (m_filing.notifyLines.isEmpty())
        return;
    Dbfunc *db = database();
    QStringList parts{ tr("Neues Suchergebnis") };
    if (m_filing.notifyLines.size() == 1) {
        parts << m_filing.notifyLines.first();
    } else {
        parts << tr("Es wurden mehrere neue Suchergebnisse gefunden");
        db->setOption(QStringLiteral("lastsearchagenturl"), QString());
    }
    const QString dataDir = db->dataPath();
    // One sound per notification: the first one noted. If its file is missing, the global sound is
    // tried, and without either the message goes out with no sound part.
    const QString agentSound = m_filing.notifySounds.isEmpty() ? QString() : dataDir + m_filing.notifySounds.first();
    const QString globalSound = db->getOption(QStringLiteral("AgentSound"));
    if (!agentSound.isEmpty() && QFileInfo::exists(agentSound))
        parts << agentSound;
    else if (!globalSound.isEmpty() && QFileInfo::exists(dataDir + globalSound))
        parts << dataDir + globalSound;
    // The receiver gets one text split by §§§: heading, message and, if found, the sound path.
    emit sendNotification(parts.join(QStringLiteral("§§§")));
}

SearchAgentResults EbaySearchAgent::readAddress(const QString &address, const SearchAgentRow &agent, bool firstRun,
                                                bool &blocked)
{
    // The limit is exclusive: the readers for eBay Kleinanzeigen and eBay read one page with 2 and
    // none with 1.
    const int pageLimit = 2;
    std::unique_ptr<ResultPageReader> reader;
    // No default: a site without a case would leave reader null at the call below. Site::None
    // gives no results and counts as reached, since runAgent has reset unreachable.
    switch (AgentSites::siteOf(address)) {
    case AgentSites::Site::EbayKleinanzeigen:
        reader = std::make_unique<EbayKlResultReader>(m_reader, agent.syncSteps, firstRun);
        break;
    case AgentSites::Site::Willhaben: reader = std::make_unique<WillhabenResultReader>(m_reader); break;
    case AgentSites::Site::Quoka: reader = std::make_unique<QuokaResultReader>(m_reader); break;
    case AgentSites::Site::MarktDe: reader = std::make_unique<MarktDeResultReader>(m_reader); break;
    case AgentSites::Site::Shpock: reader = std::make_unique<ShpockResultReader>(m_reader); break;
    case AgentSites::Site::Ebay: reader = std::make_unique<EbayResultReader>(m_reader); break;
    case AgentSites::Site::None: return {};
    }
    return reader->read(address, pageLimit, blocked);
}

void EbaySearchAgent::runAgent(const SearchAgentRow &agent)
{
    Dbfunc *db = database();
    const bool firstRun = agent.lastExecute == kNeverRun;
    QString lines = agent.ownUrl;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    SearchResultFiler filer(*db, m_filing);
    for (const QString &line : lines.split(QLatin1Char('\n'))) {
        if (isAppDown())
            return;
        const QString address = line.trimmed();
        if (address.isEmpty())
            continue;
        bool blocked = false;
        emit SetSearchAgentBlockMode(agent.folder(), 2);
        // m_reader is shared by all addresses, so a failure of the one before must not stick to
        // this one.
        m_reader.unreachable = false;
        const SearchAgentResults results = readAddress(address, agent, firstRun, blocked);
        if (blocked) {
            emit SetSearchAgentBlockMode(agent.folder(), 1);
            bool down = false;
            waitSeconds(20, down, m_wakeUp);
        } else {
            emit SetSearchAgentBlockMode(agent.folder(), 0);
        }
        // A read cut short by the program's end is neither filed nor judged as reachable, and its
        // run time is not noted.
        if (isAppDown())
            return;
        noteReach(agent, address, m_reader.unreachable);
        filer.file(results, agent);
        noteRunTime(agent.id);
    }
}

void EbaySearchAgent::noteReach(const SearchAgentRow &agent, const QString &address, bool unreachable)
{
    Dbfunc *db = database();
    // One note per agent and address, kept across program starts.
    OutageNote outage(db, QStringLiteral("agentoutage_%1_%2").arg(agent.id).arg(md5Hex(address)));
    if (!unreachable) {
        outage.end();
        return;
    }
    if (outage.told())
        return;
    const QUrl url(address);
    qWarning().noquote() << "Search agent" << agent.id << "could not read" << RelayPagePass::forLog(url);
    const QVariantMap record{
        { QStringLiteral("price"), 0 },
        { QStringLiteral("pricetype"), 0 },
        { QStringLiteral("indate"), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) },
        { QStringLiteral("textinfo"),
          tr("Die Suche bei %1 konnte nicht gelesen werden (keine oder eine fehlerhafte Antwort). Der Suchagent "
             "versucht es bei jedem Lauf weiter.")
              .arg(url.host()) },
        { QStringLiteral("title"), agent.title },
        { QStringLiteral("platform"), QString() },
        { QStringLiteral("infotype"), QStringLiteral("xfail") },
        { QStringLiteral("itemid"), QStringLiteral("0") },
    };
    const int rowId = db->insertRecord(record, QStringLiteral("itemshistory"));
    // Not stored: the next failing run tries again.
    if (rowId < 1)
        return;
    outage.noteTold();
    const QList<NewsItem> rows = db->loadItemHistory(QStringLiteral("id=?"), { rowId });
    if (!rows.isEmpty() && m_filing.addNews)
        m_filing.addNews(rows.first(), QString::number(agent.folder()));
}

void EbaySearchAgent::deleteQueuedFiles()
{
    while (!m_filesToDelete.isEmpty() && !isAppDown()) {
        // Taken off the list before the attempt: a file that cannot be removed is logged and not
        // tried again unless it is queued anew.
        const QString name = m_filesToDelete.takeFirst();
        if (QFileInfo::exists(name) && !QFile::remove(name))
            qWarning().noquote() << "Remove " + name + " fails";
    }
}

// Only raises the flag handed to the waits: dueAgents still decides by time, so an agent that is
// not due does not run.
void EbaySearchAgent::DoSearchNow(bool doit)
{
    Q_UNUSED(doit)
    m_wakeUp = true;
}

void EbaySearchAgent::addFileToDelete(QString filename)
{
    Dbfunc *db = database();
    if (m_agentImagesDir.isEmpty())
        m_agentImagesDir = db->agentImagesPath();
    QString path = filename;
    // A bare name is taken as a file of the agent images folder; the two are joined as they are,
    // so that folder path must end in a separator.
    if (!path.contains(QLatin1Char('/')) && !path.contains(QLatin1Char('\\')))
        path = m_agentImagesDir + path;
    // Only result pictures and their thumbnails are ever deleted.
    if (!insideFolder(path, { m_agentImagesDir, db->thumbnailsPath() })) {
        qWarning() << "Search agent: refused to delete a file outside the picture folders";
        return;
    }
    if (QFileInfo::exists(path))
        m_filesToDelete.prepend(path);
}

void EbaySearchAgent::doSetReaded(QString id, int fromFolder)
{
    // Only a row that was unread lowers the folder's count.
    const AdWriteResult read = AdWrites(database()).writeCounters(
        AdSelection::one(id.toLongLong()).where(QStringLiteral("messageunread = 1")),
        { { QStringLiteral("messageunread"), 0 } });
    // A repeated call finds the row already read, changes nothing and so sends no second -1.
    if (!read.changed.isEmpty())
        emit ChangeFolderCount(fromFolder, -1, false);
}
