#include "StockAction.h"

#include "common/Clock.h"
#include "db/AccountDatabase.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "db/StockEnd.h"
#include "platforms/ApiFactory.h"
#include "shops/ShopOutbox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QStringList>

#include <vector>

namespace {

// The texts in the context of the import worker that runs the action.
const char *const kPauseLog = QT_TRANSLATE_NOOP("Shopware", "wurde auf %1 automatisch pausiert");
const char *const kResumeLog = QT_TRANSLATE_NOOP("Shopware", "wurde auf %1 automatisch fortgesetzt");
const char *const kEndLog = QT_TRANSLATE_NOOP("Shopware", "wurde auf %1 automatisch beendet");
const char *const kPauseDone = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige wurde auf %1 pausiert");
const char *const kResumeDone = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige wurde auf %1 fortgesetzt");
const char *const kPauseFail = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige konnte auf %1 nicht pausiert werden");
const char *const kResumeFail = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige konnte auf %1 nicht fortgesetzt werden");
const char *const kEndFail = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige konnte auf %1 nicht beendet werden");
const char *const kPauseNotOffered =
    QT_TRANSLATE_NOOP("Shopware", "Die Anzeige kann auf %1 nicht automatisch pausiert werden");
const char *const kResumeNotOffered =
    QT_TRANSLATE_NOOP("Shopware", "Die Anzeige kann auf %1 nicht automatisch fortgesetzt werden");
const char *const kEndNotOffered =
    QT_TRANSLATE_NOOP("Shopware", "Die Anzeige kann auf %1 nicht automatisch beendet werden");
// What a stock-out leaves waiting on a marketplace that cannot stop the ad.
const char *const kChangesWait = QT_TRANSLATE_NOOP(
    "Shopware", "Die Änderungen aus dem Shop warten, bis die Anzeige dort von Hand gestoppt wird oder wieder Bestand da ist.");
// The stock is back: what waited goes on.
const char *const kStockBack =
    QT_TRANSLATE_NOOP("Shopware", "Der Shop meldet wieder Bestand; seine Änderungen werden wieder übernommen.");
const char *const kNotRelisted =
    QT_TRANSLATE_NOOP("Shopware", "Die Anzeige kann auf %1 nicht automatisch neu eingestellt werden");
const char *const kRelistWaiting = QT_TRANSLATE_NOOP("Shopware", "Wird demnächst wieder inseriert...");
const char *const kRelistWithdrawn = QT_TRANSLATE_NOOP(
    "Shopware", "Die Anzeige wird auf %1 nicht neu eingestellt: der Shop meldet wieder keinen Bestand");
const char *const kUnknownPlatform =
    QT_TRANSLATE_NOOP("Shopware", "Der Lagerbestand kann auf %1 nicht abgeglichen werden; die Anzeige bleibt dort, wie sie ist");
const char *const kNoAccount = QT_TRANSLATE_NOOP("Shopware", "Das Konto zur Anzeige ist nicht mehr vorhanden");
const char *const kNoItem = QT_TRANSLATE_NOOP("Shopware", "Die gesuchte Anzeige konnte nicht gefunden werden");

struct Source
{
    const char *account;
    const char *active;
    const char *adId;
    const char *state;
    const char *endDate;
    bool kalaydo;
};

const Source kItemSources[] = {
    { "account", "ebay_active", "itemid", "state", "enddate", false },
    { "account_marktde", "marktde_active", "marktdeid", "marktdestate", "marktdeenddate", false },
    { "account_kalaydo", "kalaydo_active", "kalaydoid", "kalaydostate", "kalaydoenddate", true },
    { "account_quoka", "quoka_active", "quokaid", "quokastate", "quokaenddate", false },
    { "ip_account", "ip_active", "ip_itemid", "ip_state", "ip_enddate", false },
};

bool isPlatformRow(const Source &s)
{
    return qstrcmp(s.adId, "ip_itemid") == 0;
}

// The marketplaces the publishing worker lists ads on.
bool publishable(const QString &platform)
{
    const QString key = platform.toLower();
    return platform == QLatin1String("eBay Kleinanzeigen") || key == QLatin1String("markt.de")
        || key == QLatin1String("shpock") || key == QLatin1String("willhaben.at");
}

// The platform of an account, read once per call (empty when the account
// is gone: the action names that itself).
QString accountPlatform(Dbfunc &db, int account, QHash<int, QString> &known)
{
    auto it = known.constFind(account);
    if (it != known.constEnd())
        return it.value();
    const QList<QVariantMap> rows =
        FolderSql::selectBound(&db, QStringLiteral("SELECT platform FROM accounts WHERE id=?"), { account });
    const QString platform = rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("platform")).toString();
    known.insert(account, platform);
    return platform;
}

// LIKE pattern of a text at the end of an entry.
QString endingWith(QString text)
{
    text.replace(QLatin1Char('!'), QStringLiteral("!!"));
    text.replace(QLatin1Char('%'), QStringLiteral("!%"));
    text.replace(QLatin1Char('_'), QStringLiteral("!_"));
    return QLatin1Char('%') + text;
}

// True when any ad of the item (its rows) is paused.
bool anyPaused(const DbRows &rows)
{
    for (const DbRow &row : rows)
        for (const Source &s : kItemSources)
            if (row.value(QLatin1String(s.state)).toString() == QLatin1String("PAUSED"))
                return true;
    return false;
}

const QString kItemWithPlatforms = QStringLiteral("SELECT * FROM items LEFT JOIN ip_items_platforms ON "
                                                  "items.id = ip_items_platforms.ip_parentid WHERE items.id=?");

int cellInt(const DbRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toString().trimmed().toInt();
}

QString cell(const DbRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

} // namespace

// The columns an account's platform is recorded in.
struct StockAction::Columns
{
    const char *state = nullptr;
    const char *endDate = nullptr;
    const char *id = nullptr;
    const char *active = nullptr;
    bool platformRow = false;

    static bool forPlatform(const QString &platform, bool kalaydo, Columns &out)
    {
        const QString key = platform.toLower();
        if (platform == QLatin1String("eBay Kleinanzeigen"))
            out = { "state", "enddate", "itemid", "ebay_active", false };
        else if (key == QLatin1String("markt.de"))
            out = { "marktdestate", "marktdeenddate", "marktdeid", "marktde_active", false };
        else if (key == QLatin1String("quoka"))
            out = { "quokastate", "quokaenddate", "quokaid", "quoka_active", false };
        else if (key == QLatin1String("kalaydo") && kalaydo)
            out = { "kalaydostate", "kalaydoenddate", "kalaydoid", "kalaydo_active", false };
        else if (key == QLatin1String("shpock") || key == QLatin1String("willhaben.at"))
            out = { "ip_state", "ip_enddate", "ip_itemid", "ip_active", true };
        else
            return false;
        return true;
    }
};

StockAction::StockAction(Dbfunc &db, Options options, Hooks hooks)
    : m_db(db)
    , m_options(options)
    , m_hooks(std::move(hooks))
{
}

StockAction::~StockAction() = default;

QString StockAction::text(const char *source, const QString &platform) const
{
    return QCoreApplication::translate(m_options.trContext, source).arg(platform);
}

IApi *StockAction::adapterFor(int accountId, const QString &platform, const DbRow &account)
{
    auto it = m_adapters.find(accountId);
    if (it != m_adapters.end())
        return it->second.get();
    AccountItem item = AccountDatabase::fromRow(account);
    item.platform = platform;
    std::unique_ptr<IApi> api = ApiFactory::create(item, &m_db);
    IApi *raw = api.get();
    if (raw)
        m_adapters.emplace(accountId, std::move(api));
    return raw;
}

bool StockAction::apply(int action, const QString &itemId)
{
    bool numeric = false;
    const qlonglong id = itemId.trimmed().toLongLong(&numeric);
    const DbRows rows = numeric
        ? m_db.selectRows(QStringLiteral("SELECT * FROM items LEFT JOIN ip_items_platforms ON "
                                         "items.id = ip_items_platforms.ip_parentid WHERE items.id=?"),
                          { id })
        : DbRows();
    if (rows.isEmpty()) {
        if (m_hooks.itemMissing)
            m_hooks.itemMissing(QCoreApplication::translate(m_options.trContext, kNoItem));
        return false;
    }
    // An ad the publishing worker holds (being published or checked, an id
    // not stored) is left to it: its action stays owed and is carried out
    // by the first cycle after the hold, so no state is written that the
    // run does not know of.
    if (AdHold::kindOf(cellInt(rows.first(), "is_edit")) != AdHold::Kind::None) {
        qInfo() << "Stock action on item" << id << "waits for its hold";
        return true;
    }
    if (action == Relist)
        return relist(rows, id);
    // Nothing paused, nothing to resume: the importers ask this of every
    // active item with stock (a pause may have reached only some of its
    // ads), so it costs no account look-up.
    if (action == Resume && !anyPaused(rows))
        return true;

    ApiOperation operation = ApiOperation::Pause;
    const char *logText = nullptr, *doneText = nullptr, *failText = nullptr, *notOffered = nullptr;
    QString word;
    int targetFolder = 0;
    switch (action) {
    case Pause:
        operation = ApiOperation::Pause;
        logText = kPauseLog, doneText = kPauseDone, failText = kPauseFail, notOffered = kPauseNotOffered;
        word = QStringLiteral("pause");
        targetFolder = -7;
        break;
    case Resume:
        operation = ApiOperation::Resume;
        logText = kResumeLog, doneText = kResumeDone, failText = kResumeFail, notOffered = kResumeNotOffered;
        word = QStringLiteral("resume");
        targetFolder = -9;
        break;
    case End:
        operation = ApiOperation::End;
        logText = kEndLog, doneText = StockEnd::kEndedText, failText = kEndFail, notOffered = kEndNotOffered;
        word = QStringLiteral("end");
        targetFolder = -8;
        break;
    default:
        break;
    }

    QStringList taken;
    bool done = false;
    // A target the action should reach and did not: the item stays where
    // it is, so that the next cycle meets it again and tries what is left.
    bool missed = false;
    Pending pending;
    const DbRow &first = rows.first();
    const QString itemText = QString::number(id);
    for (const DbRow &row : rows) {
        // The row's targets, by ascending account id.
        std::map<int, QString> targets;
        for (const Source &s : kItemSources) {
            if (s.kalaydo && !m_options.reachKalaydo)
                continue;
            const int account = cellInt(row, s.account);
            const QString adId = cell(row, s.adId);
            if (account < 1 || cellInt(row, s.active) != 1 || adId.isEmpty())
                continue;
            const QString key = QString::number(account) + QLatin1Char('-') + adId;
            if (taken.contains(key))
                continue;
            taken << key;
            targets[account] = qstrcmp(s.adId, "quokaid") == 0
                ? adId + QStringLiteral("|||") + cell(row, "quokaidmod")
                : adId;
        }

        for (const auto &target : targets) {
            const int accountId = target.first;
            const QString &adId = target.second;
            const DbRows accounts =
                m_db.selectRows(QStringLiteral("SELECT * FROM accounts WHERE id=?"), { accountId });
            if (accounts.isEmpty()) {
                missed = true;
                const QString reason = QCoreApplication::translate(m_options.trContext, kNoAccount);
                if (!alreadyNoted(QStringLiteral("xfail"), reason, adId))
                    pending.history(QStringLiteral("xfail"), cell(first, "title"), reason, adId);
                continue;
            }
            const QString platform = cell(accounts.first(), "platform");
            Columns columns;
            if (!Columns::forPlatform(platform, m_options.reachKalaydo, columns)) {
                // No action of ours reaches it: it is owed nothing (owed
                // leaves it out), and the seller reads that once.
                if (!word.isEmpty())
                    noteOnce(pending, word + QStringLiteral("fail"), cell(row, "title"),
                             text(kUnknownPlatform, platform), itemText);
                continue;
            }
            const QString platformRowId = cell(row, "ip_id");
            if (columns.platformRow && platformRowId.isEmpty())
                continue; // a Shpock or willhaben account without a platform row of its own
            if (!logText)
                continue;
            const QString state = cell(row, columns.state);
            const bool wanted = action == Pause ? state != QLatin1String("PAUSED")
                : action == Resume              ? state == QLatin1String("PAUSED")
                                                : state != QLatin1String("DELETED");
            if (!wanted)
                continue;
            IApi *api = adapterFor(accountId, platform, accounts.first());
            if (!api) {
                qWarning() << "Stock action: no adapter for" << platform;
                missed = true;
                refused(pending, word + QStringLiteral("fail"), cell(row, "title"), text(failText, platform), itemText);
                continue;
            }
            // An operation the platform does not carry out is no success:
            // the ad stays as it is and its history says so, once in each
            // stock-out (every later cycle of it meets it again), with what
            // waits for it.
            if (!api->supports(operation)) {
                qInfo() << "Stock action" << word << "not offered by" << platform << "- ad left as it is";
                missed = true;
                const QString kind = word + QStringLiteral("fail");
                QString reason = text(notOffered, platform);
                if (action != Resume)
                    reason += QLatin1Char(' ') + QCoreApplication::translate(m_options.trContext, kChangesWait);
                if (!alreadyNoted(kind, reason, itemText, lastStockBack(itemText)))
                    pending.history(kind, cell(row, "title"), reason, itemText);
                continue;
            }
            ++m_operations;
            const bool ok = action == Pause ? api->pauseAd(adId)
                : action == Resume          ? api->resumeAd(adId)
                                            : api->endAd(adId);
            const QString title = cell(row, "title");
            if (!ok) {
                missed = true;
                refused(pending, word + QStringLiteral("fail"), title, text(failText, platform), itemText);
                continue;
            }
            const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const QString logLine = text(logText, platform);
            pending.write([this, itemText, logLine] { logItemAction(&m_db, itemText, logLine); });
            pending.history(word, title, text(doneText, platform), itemText);
            pending.write([this, accountId, adId, word, now] {
                m_db.logWorkAction(QString::number(accountId), adId, word, now);
            });
            done = true;

            const int parent = cellInt(row, "parentad");
            if (columns.platformRow) {
                // One platform row of the item: the door writes only that row.
                if (action == End) {
                    const AdValues ended{ { QStringLiteral("ip_enddate"), now },
                                          { QStringLiteral("ip_state"), QStringLiteral("DELETED") },
                                          { QStringLiteral("ip_itemid"), QStringLiteral("") },
                                          { QStringLiteral("ip_stockend"), StockEnd::byStock() } };
                    // The seller's end meanwhile (also in this second) stays the seller's.
                    pending.write([this, id, platformRowId, ended] {
                        AdWrites(&m_db).clearIds(
                            AdSelection::one(id).wherePlatformRows(
                                QStringLiteral("ip_id = ? AND (ip_state IS NULL OR ip_state <> 'DELETED')"),
                                { platformRowId }),
                            {}, ended);
                    });
                } else {
                    const QString state = action == Pause ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE");
                    pending.write([this, id, state, platformRowId] {
                        AdWrites(&m_db).setStates(
                            AdSelection::one(id).wherePlatformRows(QStringLiteral("ip_id = ?"), { platformRowId }), {},
                            { { QStringLiteral("ip_state"), state } });
                    });
                }
            } else if (action == End) {
                // The marketplace stays the ad's, as after the seller's own
                // end: state "DELETED" without an id is an ended listing,
                // which an update does not list anew.
                const QString state = QLatin1String(columns.state);
                const AdValues ended{ { QLatin1String(columns.endDate), now },
                                      { state, QStringLiteral("DELETED") },
                                      { QLatin1String(columns.id), QStringLiteral("") },
                                      { StockEnd::columnBeside(state), StockEnd::byStock() } };
                // The seller's end meanwhile (also in this second) stays the seller's.
                const QString notEnded = QStringLiteral("(%1 IS NULL OR %1 <> 'DELETED')").arg(state);
                pending.write([this, id, ended, notEnded] {
                    AdWrites(&m_db).clearIds(AdSelection::one(id).where(notEnded), ended, {});
                });
            } else {
                const AdValues state{ { QLatin1String(columns.state),
                                        action == Pause ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE") } };
                pending.write([this, id, state] { AdWrites(&m_db).setStates(AdSelection::one(id), state); });
            }
            if (action == End)
                pending.write([this, parent] { noCopyOnline(parent); });
        }
    }

    if (action == End && withdrawRelistings(pending, rows, id))
        done = true;

    const int folder = cellInt(first, "folder");
    const int folderActive = cellInt(first, "folderactive");
    // A pause or an end moves the item only when every target has it: one
    // that failed keeps it among the active ones, where the importers pause
    // or end it again on their next cycle. A resume moves it as soon as one
    // ad sells again, so that a stock that runs out again pauses that one.
    const bool everyTarget = !missed || action == Resume;
    // An item waiting in the outbox for its update stays there: the update
    // goes out from where the action has left its ads (a pause keeps them
    // paused). An ended one has nothing left to update.
    const bool queued = folder == -2 && action != End;
    const bool move = done && everyTarget && targetFolder != 0 && folder != targetFolder && !queued;
    if (done && everyTarget && targetFolder != 0 && queued && cellInt(first, "folderold") != targetFolder) {
        pending.write([this, targetFolder, id] {
            AdWrites(&m_db).setStates(AdSelection::seenIn({ id }, -2), { { QStringLiteral("folderold"), targetFolder } });
        });
    }
    if (move) {
        const int parent = cellInt(first, "parentad");
        pending.write([this, targetFolder, id, action, parent] {
            AdWrites(&m_db).moveToFolder(AdSelection::one(id), targetFolder);
            // Once more now that the copy has left the online folders (the
            // template's own count of online copies sees it only now).
            if (action == End)
                noCopyOnline(parent);
        });
    }
    store(pending);
    // An item already in the action's folder is not moved or counted again.
    if (move && m_hooks.changeFolderCount) {
        const int from = action == End && m_options.endCount == EndCount::OwnFolder
            ? folder
            : ShopOutbox::countedFolder(folder, folderActive);
        m_hooks.changeFolderCount(from, -1);
        m_hooks.changeFolderCount(ShopOutbox::countedFolder(targetFolder, folderActive), +1);
    }
    return true;
}

void StockAction::noCopyOnline(int parent)
{
    if (parent > 0)
        AdWrites(&m_db).setStates(AdSelection::one(parent), { { QStringLiteral("hasonline"), 0 } });
}

StockAction::Rule StockAction::ruleOf(int code, int pauseCode, int endCode)
{
    return code == pauseCode ? Rule::Pause : code == endCode ? Rule::End : Rule::None;
}

int StockAction::owed(Dbfunc &db, Rule rule, int stock, const QString &itemId, QStringList *unknown)
{
    if (rule == Rule::None)
        return 0;
    bool numeric = false;
    const qlonglong id = itemId.trimmed().toLongLong(&numeric);
    if (!numeric)
        return 0;
    const QList<QVariantMap> rows = FolderSql::selectBound(&db, kItemWithPlatforms, { id });
    if (rows.isEmpty())
        return 0;
    // With stock again, an end the stock made is undone: the ad is listed
    // anew where it ended. A marketplace the program does not list on
    // (Quoka, kalaydo) cannot take it again: it is owed nothing, and
    // unknown names it.
    if (rule == Rule::End && stock > 0) {
        bool relist = false;
        for (const EndedAd &ad : stockAds(db, rows, StockAdKind::Ended)) {
            if (publishable(ad.platform))
                relist = true;
            else if (unknown && !unknown->contains(ad.platform))
                *unknown << ad.platform;
        }
        return relist ? Relist : 0;
    }
    const int action = stock > 0 ? Resume : rule == Rule::Pause ? Pause : End;
    // Out of stock again before a relisting went out: it is taken back
    // (apply), so that nothing is listed at stock 0.
    if (action == End) {
        for (const EndedAd &ad : stockAds(db, rows, StockAdKind::Relisting)) {
            if (publishable(ad.platform))
                return End;
        }
    }
    QHash<int, QString> platforms;
    for (const QVariantMap &row : rows) {
        for (const Source &s : kItemSources) {
            const int account = row.value(QLatin1String(s.account)).toString().trimmed().toInt();
            if (account < 1 || row.value(QLatin1String(s.active)).toString().trimmed().toInt() != 1
                || row.value(QLatin1String(s.adId)).toString().isEmpty())
                continue;
            const QString state = row.value(QLatin1String(s.state)).toString();
            const bool paused = state == QLatin1String("PAUSED");
            const bool ended = state == QLatin1String("DELETED");
            if (!((action == Resume && paused) || (action == Pause && !paused && !ended) || (action == End && !ended)))
                continue;
            // A platform no action reaches is owed nothing (apply names it);
            // a missing account is owed on (apply names that too).
            const QString platform = accountPlatform(db, account, platforms);
            Columns columns;
            if (!platform.isEmpty() && !Columns::forPlatform(platform, true, columns)) {
                if (unknown && !unknown->contains(platform))
                    *unknown << platform;
                continue;
            }
            return action;
        }
    }
    return 0;
}

QList<StockAction::EndedAd> StockAction::stockAds(Dbfunc &db, const QList<QVariantMap> &rows, StockAdKind kind)
{
    QList<EndedAd> found;
    if (rows.isEmpty())
        return found;
    const QVariantMap &first = rows.first();
    const int folder = first.value(QStringLiteral("folder")).toString().trimmed().toInt();
    // Only an ad that is online, queued or ended; one the seller filed
    // away (a folder of its own, sold) stays where it is.
    if (folder != -9 && folder != -7 && folder != -8 && folder != -2)
        return found;
    const bool ended = kind == StockAdKind::Ended;
    QHash<int, QString> platforms;
    QStringList taken;
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap &row = rows.at(i);
        for (const Source &s : kItemSources) {
            // The items columns repeat on every joined row.
            if (!isPlatformRow(s) && i > 0)
                continue;
            const int account = row.value(QLatin1String(s.account)).toString().trimmed().toInt();
            const QString state = row.value(QLatin1String(s.state)).toString();
            if (account < 1 || row.value(QLatin1String(s.active)).toString().trimmed().toInt() != 1
                || !row.value(QLatin1String(s.adId)).toString().isEmpty()
                || state != (ended ? QStringLiteral("DELETED") : QString()))
                continue;
            const QString endDate = row.value(QLatin1String(s.endDate)).toString();
            if (!ended && endDate.isEmpty())
                continue; // a first publication, never ended
            EndedAd ad;
            // Decided for this marketplace by the fact stored beside its
            // state: the stock's end of it, or the relisting the stock
            // queued since. The seller's own end stores its own, even in the
            // same second.
            if (row.value(StockEnd::columnBeside(QLatin1String(s.state))).toString()
                != (ended ? StockEnd::byStock() : StockEnd::relisting()))
                continue;
            ad.platform = accountPlatform(db, account, platforms);
            ad.platformRow = isPlatformRow(s) ? row.value(QStringLiteral("ip_id")).toLongLong() : 0;
            ad.stateColumn = QLatin1String(s.state);
            const QString key = QString::number(account) + QLatin1Char('-') + ad.stateColumn
                + QString::number(ad.platformRow);
            if (taken.contains(key))
                continue;
            taken << key;
            found << ad;
        }
    }
    return found;
}

bool StockAction::relist(const DbRows &rows, qlonglong id)
{
    QList<QVariantMap> maps;
    for (const DbRow &row : rows)
        maps << row.toMap();
    const QList<EndedAd> ended = stockAds(m_db, maps, StockAdKind::Ended);
    const DbRow &first = rows.first();
    const QString itemText = QString::number(id);
    const QString title = cell(first, "title");
    Pending pending;
    AdValues items;
    QList<qlonglong> platformRows;
    QStringList relisted;
    for (const EndedAd &ad : ended) {
        // Quoka and kalaydo ads are not listed by the program itself (owed
        // names them).
        if (!publishable(ad.platform))
            continue;
        // No state: a listing the publishing worker has yet to make.
        if (ad.platformRow > 0)
            platformRows << ad.platformRow;
        else
            items << qMakePair(ad.stateColumn, QVariant(QString()))
                  << qMakePair(StockEnd::columnBeside(ad.stateColumn), QVariant(StockEnd::relisting()));
        relisted << ad.platform;
    }
    if (relisted.isEmpty())
        return true;
    // Queued first: should the states not be written, the ads stay ended
    // listings (the update lists none of them), and the next cycle queues
    // them again. One that cannot be queued is owed on as well.
    bool held = false;
    if (!ShopOutbox::queueForUpdate(m_db, id, QCoreApplication::translate(m_options.trContext, kRelistWaiting),
                                    m_hooks.changeFolderCount, {}, &held, cellInt(first, "folder") == -8 ? -9 : 0)) {
        qWarning() << "Stock action: item" << id << "could not be queued to be listed again" << held;
        return true;
    }
    AdWrites writes(&m_db);
    if (!items.isEmpty())
        pending.write([&writes, id, items] { writes.setStates(AdSelection::one(id), items); });
    for (qlonglong platformRow : qAsConst(platformRows))
        pending.write([&writes, id, platformRow] {
            writes.setStates(AdSelection::one(id).wherePlatformRows(QStringLiteral("ip_id = ?"), { platformRow }), {},
                             { { QStringLiteral("ip_state"), QStringLiteral("") },
                               { QStringLiteral("ip_stockend"), StockEnd::relisting() } });
        });
    for (const QString &platform : qAsConst(relisted))
        pending.history(QStringLiteral("resume"), title, text(StockEnd::kRelistedText, platform), itemText);
    store(pending);
    return true;
}

bool StockAction::withdrawRelistings(Pending &pending, const DbRows &rows, qlonglong id)
{
    QList<QVariantMap> maps;
    for (const DbRow &row : rows)
        maps << row.toMap();
    AdValues items;
    QList<qlonglong> platformRows;
    QStringList withdrawn;
    for (const EndedAd &ad : stockAds(m_db, maps, StockAdKind::Relisting)) {
        if (!publishable(ad.platform))
            continue;
        if (ad.platformRow > 0)
            platformRows << ad.platformRow;
        else
            items << qMakePair(ad.stateColumn, QVariant(QStringLiteral("DELETED")))
                  << qMakePair(StockEnd::columnBeside(ad.stateColumn), QVariant(StockEnd::byStock()));
        withdrawn << ad.platform;
    }
    if (withdrawn.isEmpty())
        return false;
    // The end date stays, and the stock's end is its fact again, so stock
    // again lists the ad anew.
    if (!items.isEmpty())
        pending.write([this, id, items] { AdWrites(&m_db).setStates(AdSelection::one(id), items); });
    for (qlonglong platformRow : qAsConst(platformRows))
        pending.write([this, id, platformRow] {
            AdWrites(&m_db).setStates(AdSelection::one(id).wherePlatformRows(QStringLiteral("ip_id = ?"), { platformRow }),
                                      {}, { { QStringLiteral("ip_state"), QStringLiteral("DELETED") },
                                            { QStringLiteral("ip_stockend"), StockEnd::byStock() } });
        });
    const QString itemText = QString::number(id);
    const QString title = cell(rows.first(), "title");
    for (const QString &platform : qAsConst(withdrawn))
        pending.history(QStringLiteral("end"), title, text(kRelistWithdrawn, platform), itemText);
    return true;
}

void StockAction::noteUnknown(const QString &itemId, int action, const QStringList &platforms)
{
    const char *word = action == Pause ? "pausefail" : action == End ? "endfail" : "resumefail";
    const QList<QVariantMap> rows =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT title FROM items WHERE id=?"), { itemId.toLongLong() });
    if (rows.isEmpty())
        return;
    Pending pending;
    for (const QString &platform : platforms)
        noteOnce(pending, QLatin1String(word), rows.first().value(QStringLiteral("title")).toString(),
                 text(action == Relist ? kNotRelisted : kUnknownPlatform, platform), itemId);
    store(pending);
}

void StockAction::stockBack(const QString &itemId)
{
    // One look-up: the last "stock back" entry of the item and the last
    // line that named a marketplace the stock-out could not stop.
    const QString back = QCoreApplication::translate(m_options.trContext, kStockBack);
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &m_db,
        QStringLiteral("SELECT MAX(CASE WHEN infotype='resume' THEN id ELSE 0 END) AS back, "
                       "MAX(CASE WHEN infotype<>'resume' THEN id ELSE 0 END) AS waiting FROM itemshistory "
                       "WHERE platform=? AND ((infotype='resume' AND textinfo=?) OR "
                       "(infotype IN ('pausefail','endfail') AND textinfo LIKE ? ESCAPE '!'))"),
        { itemId, back, endingWith(QCoreApplication::translate(m_options.trContext, kChangesWait)) });
    if (rows.isEmpty())
        return;
    const qint64 lastBack = rows.first().value(QStringLiteral("back")).toLongLong();
    const qint64 waiting = rows.first().value(QStringLiteral("waiting")).toLongLong();
    if (waiting <= lastBack)
        return;
    const QList<QVariantMap> items =
        FolderSql::selectBound(&m_db, QStringLiteral("SELECT title FROM items WHERE id=?"), { itemId.toLongLong() });
    Pending pending;
    pending.history(QStringLiteral("resume"), items.isEmpty() ? QString() : items.first().value(QStringLiteral("title")).toString(),
                    back, itemId);
    store(pending);
}

qint64 StockAction::lastStockBack(const QString &itemText)
{
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT MAX(id) AS back FROM itemshistory WHERE platform=? AND infotype='resume' AND textinfo=?"),
        { itemText, QCoreApplication::translate(m_options.trContext, kStockBack) });
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("back")).toLongLong();
}

void StockAction::noteOnce(Pending &pending, const QString &kind, const QString &title, const QString &text,
                           const QString &itemText)
{
    if (!alreadyNoted(kind, text, itemText))
        pending.history(kind, title, text, itemText);
}

bool StockAction::onlineSomewhere(Dbfunc &db, const QString &itemId)
{
    bool numeric = false;
    const qlonglong id = itemId.trimmed().toLongLong(&numeric);
    if (!numeric)
        return false;
    const QList<QVariantMap> rows = FolderSql::selectBound(&db, kItemWithPlatforms, { id });
    if (rows.isEmpty())
        return true; // not read: nothing is known to have ended
    for (const QVariantMap &row : rows) {
        for (const Source &s : kItemSources) {
            if (row.value(QLatin1String(s.account)).toString().trimmed().toInt() >= 1
                && row.value(QLatin1String(s.active)).toString().trimmed().toInt() == 1
                && !row.value(QLatin1String(s.adId)).toString().isEmpty()
                && row.value(QLatin1String(s.state)).toString() != QLatin1String("DELETED"))
                return true;
        }
    }
    return false;
}

QString StockAction::notedStatement()
{
    return QStringLiteral("SELECT id FROM itemshistory WHERE platform=? AND infotype=? AND textinfo=? LIMIT 1");
}

bool StockAction::alreadyNoted(const QString &kind, const QString &text, const QString &platformField, qint64 after)
{
    if (after > 0)
        return !FolderSql::selectBound(&m_db,
                                       QStringLiteral("SELECT id FROM itemshistory WHERE platform=? AND infotype=? AND "
                                                      "textinfo=? AND id>? LIMIT 1"),
                                       { platformField, kind, text, after })
                    .isEmpty();
    return !FolderSql::selectBound(&m_db, notedStatement(), { platformField, kind, text }).isEmpty();
}

void StockAction::refused(Pending &pending, const QString &kind, const QString &title, const QString &text,
                          const QString &itemText)
{
    // A marketplace that refuses for days is asked again on every cycle;
    // the seller reads it once a day.
    const QString today = Clock::now().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    const QString statement = QStringLiteral(
        "SELECT id FROM itemshistory WHERE platform=? AND infotype=? AND textinfo=? AND indate>=? LIMIT 1");
    if (FolderSql::selectBound(&m_db, statement, { itemText, kind, text, today }).isEmpty())
        pending.history(kind, title, text, itemText);
}

void StockAction::Pending::write(std::function<void()> step)
{
    steps.push_back({ std::move(step), {} });
}

void StockAction::Pending::history(const QString &kind, const QString &title, const QString &text,
                                   const QString &platform)
{
    steps.push_back({ {}, { kind, title, text, platform } });
}

void StockAction::store(const Pending &pending)
{
    if (pending.steps.empty())
        return;
    const bool split = m_hooks.storeHistory && m_hooks.announce;
    QList<int> stored;
    auto run = [&] {
        stored.clear();
        for (const Pending::Step &step : pending.steps) {
            if (step.write) {
                step.write();
            } else if (split) {
                const int row = m_hooks.storeHistory(step.entry[0], step.entry[1], step.entry[2], step.entry[3]);
                if (row > 0)
                    stored << row;
            }
        }
    };
    // All writes of one item in one transaction: one commit instead of one
    // per statement. Should it fail, the writes are made one by one, since
    // the marketplaces have already carried the operations out.
    {
        FolderTransaction transaction(&m_db, FolderTransaction::Lock::Immediate);
        run();
        if (transaction.isOpen() && !transaction.commit()) {
            qWarning().noquote() << "Stock action: one transaction failed, writing step by step:"
                                 << transaction.reason();
            run();
        }
    }
    for (const Pending::Step &step : pending.steps) {
        if (!step.write && !split && m_hooks.history)
            m_hooks.history(step.entry[0], step.entry[1], step.entry[2], step.entry[3]);
    }
    for (int row : qAsConst(stored))
        m_hooks.announce(row);
}
