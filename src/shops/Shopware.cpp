/*
 * Serves the import cycle with what it needs beside the importers: history rows, stock actions,
 * category folders and change marks. A history row is stored first and then read back by its id
 * for the signal to the windows. Stock calls run from finishStock or followStoredStock through
 * followStock to one kept StockAction, whose hooks lead back to the history methods and the folder
 * count signal. The error entries, the folder methods and followStoredStock take name or uid from
 * current, so the interface has to be loaded before they are called.
 */
#include "Shopware.h"

#include "ShopNotice.h"
#include "StockAction.h"

#include "common/Clock.h"
#include "common/WorkerLabel.h"
#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QVariantMap>

// The QObject gets no parent, since Qt refuses to move an object that has one to another thread.
Shopware::Shopware(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
    WorkerLabel::set(this, tr("Einlesen der Shop-Schnittstellen"));
}

Shopware::~Shopware() = default;

void Shopware::DoShopwareNow()
{
    runNow = true;
}

void Shopware::logInterfaceError(const QString &text, Dbfunc &db)
{
    writeHistory(db, QStringLiteral("xfail"), current.interfaceName, text, QString(), QStringLiteral("0"));
}

void Shopware::addHistoryNews(Dbfunc &db, const QString &kind, const QString &title, const QString &text,
                              const QString &platform)
{
    writeHistory(db, kind, title, text, platform, QString());
}

void Shopware::writeHistory(Dbfunc &db, const QString &kind, const QString &title, const QString &text,
                            const QString &platform, const QString &itemId)
{
    announceHistory(db, storeHistory(db, kind, title, text, platform, itemId));
}

int Shopware::storeHistory(Dbfunc &db, const QString &kind, const QString &title, const QString &text,
                           const QString &platform, const QString &itemId, const QVariant &price)
{
    QVariantMap record;
    record.insert(QStringLiteral("price"), price);
    record.insert(QStringLiteral("pricetype"), 0);
    record.insert(QStringLiteral("indate"), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    record.insert(QStringLiteral("textinfo"), text);
    record.insert(QStringLiteral("title"), title);
    record.insert(QStringLiteral("platform"), platform);
    record.insert(QStringLiteral("infotype"), kind);
    record.insert(QStringLiteral("itemid"), itemId);
    return db.insertRecord(record, QStringLiteral("itemshistory"));
}

void Shopware::announceHistory(Dbfunc &db, int rowId)
{
    if (rowId < 1)
        return; // nothing stored, nothing announced
    const QList<NewsItem> rows = db.loadItemHistory(QStringLiteral("id=?"), { rowId });
    if (!rows.isEmpty())
        emit sendaddNewsItem(rows.first());
}

bool Shopware::applyStockAction(Dbfunc &db, int action, const QString &itemId)
{
    return stockAction(db).apply(action, itemId);
}

// Builds the StockAction at the first call or when the connection differs, else returns the kept
// one. Its hooks hold db by reference, so it must be dropped before that connection goes; runCycle
// and ExecuteAll do so.
StockAction &Shopware::stockAction(Dbfunc &db)
{
    // The adapters are kept for the cycle (one per account), on this thread.
    if (!m_stock || m_stockDb != &db) {
        StockAction::Hooks hooks;
        hooks.history = [this, &db](const QString &kind, const QString &title, const QString &text,
                                    const QString &platform) { addHistoryNews(db, kind, title, text, platform); };
        hooks.storeHistory = [this, &db](const QString &kind, const QString &title, const QString &text,
                                         const QString &platform) {
            return storeHistory(db, kind, title, text, platform, QString());
        };
        hooks.announce = [this, &db](int rowId) { announceHistory(db, rowId); };
        hooks.changeFolderCount = [this](int folder, int change) { emit ChangeFolderCount(folder, change, false); };
        hooks.itemMissing = [this, &db](const QString &text) { logInterfaceError(text, db); };
        m_stock = std::make_unique<StockAction>(db, StockAction::Options{}, std::move(hooks));
        m_stockDb = &db;
    }
    return *m_stock;
}

int Shopware::followStock(Dbfunc &db, StockAction::Rule rule, int stock, const QString &itemId)
{
    // With stock there and a rule set, stockBack runs before owed is asked, so the action is
    // worked out on what it leaves behind.
    if (rule != StockAction::Rule::None && stock > 0)
        stockAction(db).stockBack(itemId);
    QStringList unknown;
    const int action = StockAction::owed(db, rule, stock, itemId, &unknown);
    // The note names the action the stock calls for, even when owed returned 0: with stock 3, rule
    // End gives Relist and rule Pause gives Resume; with stock 0, they give End and Pause.
    if (!unknown.isEmpty())
        stockAction(db).noteUnknown(itemId,
                                    stock > 0 ? (rule == StockAction::Rule::End ? StockAction::Relist : StockAction::Resume)
                                        : rule == StockAction::Rule::Pause ? StockAction::Pause
                                                                           : StockAction::End,
                                    unknown);
    if (action != 0)
        applyStockAction(db, action, itemId);
    // Says what was owed, not whether it worked; finishStock finds that out by asking owed again.
    return action;
}

StockAction::Progress Shopware::finishStock(Dbfunc &db, StockAction::Rule rule, int stock, const QString &itemId)
{
    StockAction::Progress progress;
    progress.action = followStock(db, rule, stock, itemId);
    // Asks owed a second time with the same stock: 0 now means that nothing is left to do. Without
    // an action the field keeps its initial value.
    if (progress.action != 0)
        progress.finished = StockAction::owed(db, rule, stock, itemId) == 0;
    // Read after the action, which may have moved the item to another folder; a missing item gives
    // folder 0.
    const QList<QVariantMap> rows =
        FolderSql::selectBound(&db, QStringLiteral("SELECT folder FROM items WHERE id=?"), { itemId.toLongLong() });
    progress.folder = rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("folder")).toString().trimmed().toInt();
    return progress;
}

void Shopware::followStoredStock(Dbfunc &db, StockAction::Rule rule, const QSet<QString> &done)
{
    if (rule == StockAction::Rule::None)
        return;
    // The "_" belongs to the prefix, so uid "a" finds "a_1" but not "ab_1". Comparing with SUBSTR
    // keeps "_" and "%" in a uid from acting as wildcards, as they would in LIKE.
    const QString prefix = current.interfaceUid + QLatin1Char('_');
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &db,
        QStringLiteral("SELECT id, quantity, externalid FROM items WHERE SUBSTR(externalid, 1, ?)=? AND "
                       "folder IN (-9, -7, -2, -8) ORDER BY id"),
        { prefix.size(), prefix });
    for (const QVariantMap &row : rows) {
        // Asked before each item, so that a shutdown waits for one item's action at most.
        if (isAppDown())
            return;
        const QString id = row.value(QStringLiteral("id")).toString();
        bool known = false;
        const int stock = row.value(QStringLiteral("quantity")).toString().trimmed().toInt(&known);
        if (known && !done.contains(row.value(QStringLiteral("externalid")).toString()))
            followStock(db, rule, stock, id);
    }
}

int Shopware::ensureRootFolder(Dbfunc &db, const QString &platform)
{
    InterfaceFolders folders(db, current.interfaceUid);
    // The callback turns the folder into a signal; as the main window connects it blocking queued,
    // the folder work halts until the window has taken it.
    return folders.ensureRoot(current.interfaceName, platform,
                              [this](int id, const QString &externalId, const QString &name, const QString &type) {
                                  emit CheckAndAddInterfaceApi(id, externalId, name, type);
                              });
}

bool Shopware::buildWooFolderTree(Dbfunc &db, const QJsonArray &categories, qint64 parentId)
{
    InterfaceFolders folders(db, current.interfaceUid,
                             [this](int id, const QString &externalId, const QString &parent, const QString &name) {
                                 emit CheckAndAddInterfaceFolderItem(id, externalId, parent, name);
                             });
    folders.buildWoo(categories, parentId);
    return true;
}

void Shopware::buildPlentyFolderTree(const QList<ShopCategory> &categories, qint64 parentId, Dbfunc &db)
{
    InterfaceFolders folders(db, current.interfaceUid,
                             [this](int id, const QString &externalId, const QString &parent, const QString &name) {
                                 emit CheckAndAddInterfaceFolderItem(id, externalId, parent, name);
                             });
    folders.buildPlenty(categories, parentId);
}

void Shopware::markAllChanged(Dbfunc &db, const QString &uid)
{
    // Items of this interface only: "ab_1" begins with "a" as well. The
    // change mark goes with the contents: an ad a hold keeps from its texts
    // keeps it (the importers read it again after the hold).
    QList<qlonglong> ids;
    // With "!" as the escape sign, uid "a" makes the pattern "a!_%", whose underscore is a plain
    // character and not LIKE's wildcard for one character.
    for (const QVariantMap &row : FolderSql::selectBound(
             &db, QStringLiteral("SELECT id FROM items WHERE externalid LIKE ? ESCAPE '!' ORDER BY id"),
             { uid + QStringLiteral("!_%") }))
        ids << row.value(QStringLiteral("id")).toLongLong();
    if (!ids.isEmpty())
        ShopNotice::logLeftAlone(AdWrites(&db).writeTexts(AdSelection::of(ids), { { QStringLiteral("external_change"),
                                                                                  QStringLiteral("2001-01-01 00:00:00") } }),
                                 "Change marks of all articles");
}

void Shopware::RefreshArticles(QString extid)
{
    // All articles of the interface are read again, by the next cycle on
    // the worker's own thread and connection, which starts at once: an
    // import of its own here would run beside the cycle's import of the
    // same interface.
    const QString uid = extid.section(QLatin1Char('_'), 0, 0);
    // "ab_17" gives the uid "ab", as does "ab" alone. An empty uid stops here; its pattern would
    // match external ids that begin with "_".
    if (uid.isEmpty())
        return;
    Dbfunc db(QStringLiteral("extid"));
    if (FolderSql::selectBound(&db, QStringLiteral("SELECT extapis_uid FROM extapis WHERE extapis_uid=?"), { uid }).isEmpty())
        return;
    // The marks come before the wake-up, so that the cycle it starts finds them already written.
    markAllChanged(db, uid);
    runNow = true;
}
