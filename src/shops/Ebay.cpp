/*
 * Runs the import loop for eBay interfaces and the control side of one import run. A cycle loads
 * the active interfaces, makes sure each has its root folder and imports them one by one: sold
 * pass, page count, page workers, search for vanished listings. The workers report through queued
 * signals, and the slots here gather ids, page totals and errors in members that belong to the
 * current run. waitForPages() has to spin the event loop for those reports to arrive, and the
 * removal step is decided only after the last page is counted out.
 */
#include "Ebay.h"

#include "ShopNotice.h"
#include "StockAction.h"

#include "common/AppFlags.h"
#include "common/Clock.h"
#include "common/TextBetween.h"
#include "common/WorkerLabel.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/InterfaceRemoval.h"
#include "db/ShopInterface.h"
#include "platforms/ebay/Api_Ebay.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

#include <stdexcept>

namespace {

// The value is converted to UTC before formatting, and the milliseconds are written as zero:
// 14:30:05.250 at UTC+2 gives 12:30:05.000Z on the same day.
QString utcText(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral(".000Z");
}

} // namespace

Ebay::Ebay(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
    WorkerLabel::set(this, tr("Einlesen der eBay-Schnittstelle"));
    // The workers send these types across threads, and a queued connection can carry only
    // registered types.
    qRegisterMetaType<AdItem>();
    qRegisterMetaType<QList<AdItem>>("QList<AdItem>");
}

Ebay::~Ebay() = default;

void Ebay::ExecuteAll()
{
    // Created here and not in the constructor, so the helper comes to life on the thread that runs
    // the loop.
    m_ownDb = std::make_unique<Dbfunc>(QStringLiteral("ebayDB"));
    m_db = m_ownDb.get();
    bool down = false;
    waitSeconds(120, down, runNow);
    while (!down) {
        // While the other station does the syncing nothing is imported; the role is looked at
        // again after 64 seconds, not after the full pause.
        if (AppFlags::syncStation() == AppFlags::SyncStation::Other) {
            waitSeconds(64, down, runNow);
            continue;
        }
        runCycle();
        if (isAppDown())
            break;
        waitSeconds(10800, down, runNow);
    }
    // The stock action was built on a reference to the database helper, so it has to go before the
    // helper does.
    m_stock.reset();
    m_db = nullptr;
    m_ownDb.reset();
}

void Ebay::DoEbayNow()
{
    runNow = true;
}

void Ebay::runCycle()
{
    if (!m_db)
        return;
    const QList<ShopInterface> interfaces = ShopInterface::loadActive(*m_db, QStringLiteral("eBay"));
    if (!interfaces.isEmpty())
        emit CheckAndAddInterfaceFolder();
    for (const ShopInterface &interface : interfaces) {
        // The try block stands inside the loop so that an invalid_argument from one interface is
        // logged and the next one still gets its turn. Other exception types are not caught here.
        try {
            importOne(interface);
        } catch (const std::invalid_argument &e) {
            const QString what = QString::fromUtf8(e.what());
            qWarning().noquote() << (what.isEmpty() ? QStringLiteral("Unknown exception") : what) << interface.name;
        }
        if (isAppDown())
            break;
    }
    // The adapters of this cycle's stock actions are not kept for the next.
    m_stock.reset();
}

QString Ebay::rootFolderId(const QString &uid)
{
    return m_db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid=?"), { uid });
}

void Ebay::importOne(const ShopInterface &interface)
{
    const QString fixText = interface.fixText;
    const QString skipText = textBetween(fixText, QStringLiteral("SKIPCATS["), QStringLiteral("]"));
    // "SKIPCATS[12,34]" gives the list "12", "34". The empty case is handled apart because split()
    // on an empty string returns one empty entry, not an empty list. Spaces around the commas are
    // not trimmed.
    const QStringList skipCategories = skipText.isEmpty() ? QStringList() : skipText.split(QLatin1Char(','));
    const QString uid = interface.uid;
    if (uid.isEmpty())
        return; // an interface without uid would claim every ad
    const QString rootId = rootFolderId(uid);
    // A known root folder only takes over the current interface name; a new one gets the uid as
    // its externalid, which rootFolderId() and categoryFolder() search by later.
    if (!rootId.isEmpty()) {
        m_db->updateRecord({ { QStringLiteral("foldername"), interface.name } }, QStringLiteral("folders"),
                           QStringLiteral("id=?"), { rootId.toInt() });
    } else {
        m_db->insertRecord({ { QStringLiteral("foldername"), interface.name }, { QStringLiteral("modul"), -33 },
                             { QStringLiteral("externalid"), uid }, { QStringLiteral("folderparentid"), -33 },
                             { QStringLiteral("platform"), QStringLiteral("eBay") } },
                           QStringLiteral("folders"));
    }
    emit CheckAndAddInterfaceApi(0, uid, interface.name, QStringLiteral("eBay"));
    qInfo().noquote() << "read" << interface.name;
    // Must be set before the import starts: entryTitle() puts it into every error entry and notice
    // of the run.
    interfaceName = interface.name;
    // The flags have different defaults. Category folders are on unless field 3 is exactly
    // "false", so an empty field means on; the limit to Germany needs exactly "1"; sold ads are
    // stopped only for stock code -8.
    importInterface(interface.field(1), uid, interface.field(3) != QLatin1String("false"),
                    interface.field(5) == QLatin1String("1"), interface.stockCode == -8, skipCategories, fixText);
}

bool Ebay::importInterface(const QString &token, const QString &uid, bool useCategoryFolders, bool onlyGermany,
                           bool stopSoldAds, const QStringList &skipCategories, const QString &fixText)
{
    // The slots write into these members while pages arrive, so everything left by the previous
    // interface is cleared before the first request.
    errorReported = false;
    errorText.clear();
    this->useCategoryFolders = useCategoryFolders;
    knownIds.clear();
    seenIds.clear();
    runningPages = 0;
    completePages = 0;
    startPages = 0;
    startEntries = -1;
    totalsAgree = true;

    QVariantList own;
    const QString ownItems = InterfaceRemoval::matchesUid(QStringLiteral("externalid"), uid, false, &own);
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT externalid FROM items WHERE ") + ownItems, own);
    for (const DbRow &row : rows)
        knownIds.insert(row.value(QStringLiteral("externalid")).toString());

    Api_Ebay api(token, true);
    connect(&api, &Api_Ebay::getStatus, this, &Ebay::getStatusFromApi);

    if (!soldPass(api, uid, stopSoldAds))
        return false;
    if (isAppDown())
        return true;

    const QString siteId = api.getSiteId();
    const QDateTime now = Clock::now();
    // Both ends of the time window are fixed once and handed to every page. If each worker took
    // its own time, the pages could be cut from different sets of listings.
    const QString time1 = utcText(now);
    const QString time2 = utcText(now.addDays(32));
    const int pageCount = api.getMyeBaySellingPageCount(siteId, time1, time2);
    qInfo() << "we read" << pageCount << "pages";
    if (!api.lastError().isEmpty()) {
        writeErrorEntry(tr("Die Anzahl der eBay-Seiten konnte nicht gelesen werden: %1").arg(api.lastError()));
        qWarning().noquote() << "eBay GetArticles" << api.lastError();
        return false;
    }
    startPages = pageCount;
    startEntries = api.listingCount();

    for (int page = 1; page <= pageCount && !isAppDown(); ++page) {
        auto *worker = new Api_Ebay(token, false);
        worker->setParameters(page, uid, knownIds, onlyGermany, siteId, time1, time2, skipCategories, fixText);
        auto *thread = new QThread;
        // The worker has no parent, which moveToThread() requires. Its work starts with the
        // thread's started signal and so runs there, while its signals to this object are queued
        // back.
        worker->moveToThread(thread);
        connect(thread, &QThread::started, worker, &Api_Ebay::getMyeBaySelling, Qt::QueuedConnection);
        connect(worker, &Api_Ebay::getStatus, this, &Ebay::getStatusFromApi);
        connect(worker, &Api_Ebay::sendQuantityOnly, this, &Ebay::getQuantityOnly);
        connect(worker, &Api_Ebay::sendAdItems, this, &Ebay::getAdItems);
        connect(worker, &Api_Ebay::sendSkipped, this, &Ebay::getSkipped);
        connect(worker, &Api_Ebay::pageComplete, this, &Ebay::pageComplete);
        connect(worker, &Api_Ebay::sendAnError, this, &Ebay::sendAnError);
        connect(worker, &Api_Ebay::sendNotice, this, &Ebay::getNotice);
        connect(worker, &Api_Ebay::rdone, this, &Ebay::RedThCount);
        // The end runs in a chain: the worker's finished stops the thread's loop and marks the
        // worker for deletion, then the thread's own finished deletes the thread object.
        connect(worker, &Api_Ebay::finished, thread, &QThread::quit);
        connect(worker, &Api_Ebay::finished, worker, &QObject::deleteLater);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start(QThread::IdlePriority);
        // Counting after start() is fine, since rdone() is queued to this thread and is handled
        // only once waitForPages() runs events.
        ++runningPages;
        const QString progress = tr("eBay: %1 von %2 Seiten").arg(page).arg(pageCount);
        // Returns when at most seven workers are left, so the one started next is the eighth.
        waitForPages(kMaxPages - 1);
        getStatusFromApi(progress, pageCount, page);
    }
    waitForPages(0);

    if (isAppDown()) {
        qInfo() << "shutdown during the eBay import, skip remove";
        return true;
    }
    // With no listing at all there is no page to tell its totals.
    const bool totalsKnown = startEntries >= 0 && (pageCount == 0 ? startEntries == 0 : totalsAgree);
    const bool complete = !errorReported && completePages == pageCount && totalsKnown;
    if (complete && stopSoldAds) {
        vanishedSearch(api, uid);
    } else if (!errorReported && !totalsKnown && stopSoldAds) {
        qInfo() << "eBay listing totals unknown or changed during the run, skip remove";
    } else {
        qInfo().noquote() << "Sorry, we have an error:" << errorText << "skip remove";
    }
    return true;
}

// Returns once at most that many workers run. Each round lasts 250 ms at the longest, so a
// shutdown is noticed even when no worker reports; RedThCount() ends a round early through
// m_pageWait.
void Ebay::waitForPages(int atMost)
{
    // Queued lists, errors and rdone() of the page workers arrive here; the
    // loop also ends on shutdown, when pages stop without a word.
    while (runningPages > atMost && !isAppDown()) {
        QEventLoop loop;
        m_pageWait = &loop;
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
        // The loop object dies at the end of this round, so the pointer must not outlive it.
        m_pageWait = nullptr;
    }
    QCoreApplication::processEvents();
}

void Ebay::getStatusFromApi(QString status, int totalStat, int detailStat)
{
    emit getStatus(status, totalStat, detailStat);
}

void Ebay::RedThCount()
{
    --runningPages;
    if (m_pageWait)
        m_pageWait->quit();
}

void Ebay::pageComplete(int pageNumber, int totalPages, int totalEntries)
{
    ++completePages;
    // A run started with 120 listings on 3 pages no longer agrees when page 2 tells 119. The flag
    // stays false for the rest of the run and only the first mismatch is logged. A negative total
    // never agrees, even if the start was -1 too.
    if (totalPages != startPages || totalEntries != startEntries || totalEntries < 0) {
        if (totalsAgree)
            qInfo() << "eBay page" << pageNumber << "tells" << totalEntries << "listings on" << totalPages
                    << "pages, the run started with" << startEntries << "on" << startPages;
        totalsAgree = false;
    }
}

void Ebay::sendAnError(QString info)
{
    // One error is enough to rule out the search for vanished listings in this run; errorText
    // keeps only the latest message.
    errorReported = true;
    errorText = info;
    writeErrorEntry(info);
}

void Ebay::getNotice(QString text)
{
    // A listing left out stays out on every cycle: its notice comes once a day.
    if (!ShopNotice::writtenToday(*m_db, QStringLiteral("newaderror"), entryTitle(), text))
        writeErrorEntry(text);
}

// Left out on purpose is not the same as gone: the ids are marked as seen though no ad is made of
// them.
void Ebay::getSkipped(QStringList externalIds, QString externalid)
{
    Q_UNUSED(externalid)
    for (const QString &id : externalIds)
        seenIds.insert(id);
}

QString Ebay::entryTitle() const
{
    return interfaceName.isEmpty() ? tr("eBay Schnittstelle") : tr("eBay Schnittstelle %1").arg(interfaceName);
}

void Ebay::writeErrorEntry(const QString &text)
{
    addHistoryNews(m_db, QStringLiteral("newaderror"), entryTitle(), text, QString());
}

void Ebay::addHistoryNews(Dbfunc *db, const QString &kind, const QString &title, const QString &text,
                          const QString &platformText)
{
    QVariantMap record;
    record.insert(QStringLiteral("price"), 0);
    record.insert(QStringLiteral("pricetype"), 0);
    record.insert(QStringLiteral("indate"), FolderSql::nowText());
    record.insert(QStringLiteral("textinfo"), text);
    record.insert(QStringLiteral("title"), title);
    record.insert(QStringLiteral("platform"), platformText);
    record.insert(QStringLiteral("infotype"), kind);
    record.insert(QStringLiteral("itemid"), QString());
    const int id = db->insertRecord(record, QStringLiteral("itemshistory"));
    if (id < 1)
        return;
    // The stored row is read back, so the signal carries the entry as the database holds it.
    // Nothing is sent when the insert failed.
    const QList<NewsItem> rows = db->loadItemHistory(QStringLiteral("id=?"), { id });
    if (!rows.isEmpty())
        emit sendaddNewsItem(rows.first());
}

bool Ebay::applyStockAction(Dbfunc *db, int action, const QString &itemId)
{
    // Built at the first call with that call's db and reused until runCycle() drops it, so calls
    // in between have to pass the same helper.
    if (!m_stock) {
        StockAction::Options options;
        options.endCount = StockAction::EndCount::OwnFolder;
        StockAction::Hooks hooks;
        hooks.history = [this, db](const QString &kind, const QString &title, const QString &text,
                                   const QString &platform) { addHistoryNews(db, kind, title, text, platform); };
        hooks.changeFolderCount = [this](int folder, int change) { emit ChangeFolderCount(folder, change, false); };
        m_stock = std::make_unique<StockAction>(*db, options, hooks);
    }
    return m_stock->apply(action, itemId);
}
