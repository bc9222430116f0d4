#include "StockAction.h"

#include "common/Clock.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "platforms/ApiFactory.h"
#include "shops/ShopOutbox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>

#include <vector>

namespace {

// The texts in the context of the import worker that runs the action.
const char *const kPauseLog = QT_TRANSLATE_NOOP("Shopware", "wurde auf %1 automatisch pausiert");
const char *const kResumeLog = QT_TRANSLATE_NOOP("Shopware", "wurde auf %1 automatisch fortgesetzt");
const char *const kEndLog = QT_TRANSLATE_NOOP("Shopware", "wurde auf %1 automatisch beendet");
const char *const kPauseDone = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige wurde auf %1 pausiert");
const char *const kResumeDone = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige wurde auf %1 fortgesetzt");
const char *const kEndDone = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige wurde auf %1 beendet");
const char *const kPauseFail = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige konnte auf %1 nicht pausiert werden");
const char *const kResumeFail = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige konnte auf %1 nicht fortgesetzt werden");
const char *const kEndFail = QT_TRANSLATE_NOOP("Shopware", "Die Anzeige konnte auf %1 nicht beendet werden");
const char *const kPauseNotOffered =
    QT_TRANSLATE_NOOP("Shopware", "Die Anzeige kann auf %1 nicht automatisch pausiert werden");
const char *const kResumeNotOffered =
    QT_TRANSLATE_NOOP("Shopware", "Die Anzeige kann auf %1 nicht automatisch fortgesetzt werden");
const char *const kEndNotOffered =
    QT_TRANSLATE_NOOP("Shopware", "Die Anzeige kann auf %1 nicht automatisch beendet werden");
const char *const kNoAccount = QT_TRANSLATE_NOOP("Shopware", "Das Konto zur Anzeige ist nicht mehr vorhanden");
const char *const kNoItem = QT_TRANSLATE_NOOP("Shopware", "Die gesuchte Anzeige konnte nicht gefunden werden");

struct Source
{
    const char *account;
    const char *active;
    const char *adId;
    const char *state;
    bool kalaydo;
};

const Source kItemSources[] = {
    { "account", "ebay_active", "itemid", "state", false },
    { "account_marktde", "marktde_active", "marktdeid", "marktdestate", false },
    { "account_kalaydo", "kalaydo_active", "kalaydoid", "kalaydostate", true },
    { "account_quoka", "quoka_active", "quokaid", "quokastate", false },
    { "ip_account", "ip_active", "ip_itemid", "ip_state", false },
};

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
                                         "items.id = ip_items_platforms.ip_parentid WHERE items.id=")
                          + QString::number(id))
        : DbRows();
    if (rows.isEmpty()) {
        if (m_hooks.itemMissing)
            m_hooks.itemMissing(QCoreApplication::translate(m_options.trContext, kNoItem));
        return false;
    }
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
        logText = kEndLog, doneText = kEndDone, failText = kEndFail, notOffered = kEndNotOffered;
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
                m_db.selectRows(QStringLiteral("SELECT * FROM accounts WHERE id=") + QString::number(accountId));
            if (accounts.isEmpty()) {
                missed = true;
                const QString reason = QCoreApplication::translate(m_options.trContext, kNoAccount);
                if (!alreadyNoted(QStringLiteral("xfail"), reason, adId))
                    pending.history(QStringLiteral("xfail"), cell(first, "title"), reason, adId);
                continue;
            }
            const QString platform = cell(accounts.first(), "platform");
            Columns columns;
            if (!Columns::forPlatform(platform, m_options.reachKalaydo, columns))
                continue;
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
            // the ad stays as it is and its history says so (once, though
            // every later cycle meets it again).
            if (!api->supports(operation)) {
                qInfo() << "Stock action" << word << "not offered by" << platform << "- ad left as it is";
                missed = true;
                const QString kind = word + QStringLiteral("fail");
                const QString reason = text(notOffered, platform);
                if (!alreadyNoted(kind, reason, itemText))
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

            const QString table = columns.platformRow ? QStringLiteral("ip_items_platforms") : QStringLiteral("items");
            const QString key = columns.platformRow ? QStringLiteral("ip_id") : QStringLiteral("id");
            const QVariant keyValue = columns.platformRow ? QVariant(platformRowId) : QVariant(id);
            if (action == End) {
                // The marketplace's "on" mark goes with its id: an ad ended
                // here is no first publication the outbox still owes it.
                const QString statement = QStringLiteral("UPDATE %1 SET %2=?, %3='DELETED', %4='', %5=0 WHERE %6=?")
                                              .arg(table, QLatin1String(columns.endDate), QLatin1String(columns.state),
                                                   QLatin1String(columns.id), QLatin1String(columns.active), key);
                const int parent = cellInt(row, "parentad");
                pending.write([this, statement, now, keyValue, parent] {
                    FolderSql::execCounted(&m_db, statement, { now, keyValue });
                    FolderSql::execCounted(&m_db, QStringLiteral("UPDATE items SET hasonline=0 WHERE id=?"), { parent });
                });
            } else {
                const QString statement = QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?")
                                              .arg(table, QLatin1String(columns.state), key);
                const QString state = action == Pause ? QStringLiteral("PAUSED") : QStringLiteral("ACTIVE");
                pending.write([this, statement, state, keyValue] {
                    FolderSql::execCounted(&m_db, statement, { state, keyValue });
                });
            }
        }
    }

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
            FolderSql::execCounted(&m_db, QStringLiteral("UPDATE items SET folderold=? WHERE id=? AND folder=-2"),
                                   { targetFolder, id });
        });
    }
    if (move) {
        const int parent = cellInt(first, "parentad");
        pending.write([this, targetFolder, id, action, parent] {
            FolderSql::execCounted(&m_db, QStringLiteral("UPDATE items SET folder=? WHERE id=?"), { targetFolder, id });
            // Once more now that the copy has left the online folders (the
            // template's own count of online copies sees it only now).
            if (action == End)
                FolderSql::execCounted(&m_db, QStringLiteral("UPDATE items SET hasonline=0 WHERE id=?"), { parent });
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

StockAction::Rule StockAction::ruleOf(int code, int pauseCode, int endCode)
{
    return code == pauseCode ? Rule::Pause : code == endCode ? Rule::End : Rule::None;
}

int StockAction::owed(Dbfunc &db, Rule rule, int stock, const QString &itemId)
{
    if (rule == Rule::None || (rule == Rule::End && stock > 0))
        return 0;
    bool numeric = false;
    const qlonglong id = itemId.trimmed().toLongLong(&numeric);
    if (!numeric)
        return 0;
    const QList<QVariantMap> rows = FolderSql::selectBound(&db, kItemWithPlatforms, { id });
    if (rows.isEmpty())
        return 0;
    const int action = stock > 0 ? Resume : rule == Rule::Pause ? Pause : End;
    for (const QVariantMap &row : rows) {
        for (const Source &s : kItemSources) {
            if (row.value(QLatin1String(s.account)).toString().trimmed().toInt() < 1
                || row.value(QLatin1String(s.active)).toString().trimmed().toInt() != 1
                || row.value(QLatin1String(s.adId)).toString().isEmpty())
                continue;
            const QString state = row.value(QLatin1String(s.state)).toString();
            const bool paused = state == QLatin1String("PAUSED");
            const bool ended = state == QLatin1String("DELETED");
            if ((action == Resume && paused) || (action == Pause && !paused && !ended) || (action == End && !ended))
                return action;
        }
    }
    return 0;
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

bool StockAction::alreadyNoted(const QString &kind, const QString &text, const QString &platformField)
{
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
