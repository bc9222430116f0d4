// The import cycle of the shop import worker.

#include "Shopware.h"

#include "ShopImporter.h"
#include "StockAction.h"

#include "common/AppFlags.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QNetworkAccessManager>

#include <stdexcept>

namespace {

// The order in which runCycle goes through the kinds. The names must match those in
// loadInterface's branches; a kind without a branch there gets only the common fields.
const char *const kKinds[] = { "jtl", "plentymarkets", "individual", "woocommerce", "magento", "shopware", "afterbuy" };

int number(const QString &text)
{
    return text.trimmed().toInt();
}

// An empty or unreadable field comes through number as 0 and so ends as -10, while "3" stays 3.
int orMinusTen(int value)
{
    return value == 0 ? -10 : value;
}

// "syncfull" ("1") asks every interface for all of its articles once. The
// interfaces that have been read whole since then are kept apart, so that
// a cycle in which one interface failed asks again only for the ones still
// owing them; both are emptied once every interface has been read.
const char kSyncFull[] = "syncfull";
const char kSyncFullDone[] = "syncfull_done";

QStringList syncedInterfaces(Dbfunc &db)
{
    return db.getOption(QLatin1String(kSyncFullDone)).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

int Shopware::cycleMinutes(const QString &option)
{
    bool ok = false;
    const int minutes = option.trimmed().toInt(&ok);
    // "5", "abc" and an empty text all give 15, "60" gives 60; there is no upper limit.
    return ok && minutes >= 15 ? minutes : 15;
}

QString Shopware::shopwareAddress(QString address, const QString &version)
{
    // One trailing "/" goes; the suffix of the version is appended only
    // when the address does not end in it already.
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    const QString suffix = version == QLatin1String("6") ? QStringLiteral("/store-api") : QStringLiteral("/api");
    // With version "6", "shop/" becomes "shop/store-api"; with any other, "shop/API" stays as it
    // is, since case is ignored. An empty address stays empty, so that no bare suffix passes for
    // one.
    if (!address.isEmpty() && !address.endsWith(suffix, Qt::CaseInsensitive))
        address += suffix;
    return address;
}

// Copies the common fields, then those of the kind. A field number means something else from kind
// to kind: field 4 is the API key for plentymarkets and a description text for magento. What a
// branch does not set keeps the value of the interface loaded before, so an importer may rely only
// on the common fields and those of its own branch.
void Shopware::loadInterface(const ShopInterface &shop)
{
    CurrentShopInterface &c = current;
    const QString kind = shop.kind();
    c.priceNegotiable = shop.negotiable == 1;
    c.fixText = shop.fixText;
    c.interfaceUid = shop.uid;
    c.interfaceName = shop.name;
    c.stockAction = shop.stockCode;
    auto f = [&shop](int n) { return shop.field(n); };
    if (kind == QLatin1String("jtl")) {
        c.stockAction = orMinusTen(c.stockAction);
        c.rootCategory = number(f(10));
        c.priceSource = orMinusTen(number(f(8)));
        c.descriptionSource = orMinusTen(number(f(9)));
        c.titleField = number(f(16));
        c.extraText = f(12);
        c.overwriteAll = shop.overwriteAll;
        c.roundDown = f(11) == QLatin1String("1");
        c.addNewAuto = shop.addNewAuto == 1;
        c.lastRefresh = shop.lastRefresh.isEmpty() ? QStringLiteral("1981-01-01") : shop.lastRefresh;
        c.noVariants = f(15) == QLatin1String("1") ? 1 : 0;
        c.pictureSet = number(f(13)) == 0 ? 1 : number(f(13));
        c.pictureSetAccount = number(f(14));
    } else if (kind == QLatin1String("plentymarkets")) {
        c.rowId = QString::number(shop.id);
        c.shopUrl = f(1);
        c.loginData = f(3);
        c.apiKey = f(4);
        c.refreshToken = f(5);
        c.lastRefresh = shop.lastRefresh;
        c.attributeHeading = f(7);
        c.markers1 = QString(f(11)).remove(QLatin1Char('='));
        c.markers2 = QString(f(13)).remove(QLatin1Char('='));
        c.clientId = f(12).isEmpty() ? 0 : number(f(12));
        c.stockAction = orMinusTen(c.stockAction);
        c.priceSource = orMinusTen(number(f(8)));
        c.descriptionSource = orMinusTen(number(f(9)));
        c.nameSource = orMinusTen(number(f(10)));
        c.overwriteAll = shop.overwriteAll;
    } else if (kind == QLatin1String("individual")) {
        c.descriptionSource = number(f(9));
        c.readDeleted = number(f(6)) == 1;
    } else if (kind == QLatin1String("woocommerce")) {
        c.shopUrl = f(1);
        c.apiUser = f(2);
        c.apiSecret = f(3);
        c.apiExtra = f(4);
        c.descriptionSource = number(f(9));
        c.overwriteAll = shop.overwriteAll;
        c.withProperties = number(f(5)) == 1;
        c.readDeleted = number(f(6)) == 1;
        c.addNewAuto = shop.addNewAuto == 1;
    } else if (kind == QLatin1String("magento")) {
        c.shopUrl = f(1);
        c.apiKey = f(3);
        c.descriptionText = f(4);
        c.lastRefresh = shop.lastRefresh.isEmpty() ? QStringLiteral("1990-01-01") : shop.lastRefresh;
        c.stockAction = orMinusTen(c.stockAction);
        c.descriptionSource = orMinusTen(number(f(9)));
    } else if (kind == QLatin1String("shopware")) {
        c.shopVersion = f(6);
        // Needs shopVersion from the line above, which picks the suffix.
        c.shopUrl = shopwareAddress(f(1), c.shopVersion);
        c.apiUser = f(2);
        c.apiKey = f(3);
        c.priceUpdate = f(4);
        c.extraText = f(5);
        c.stockAction = orMinusTen(c.stockAction);
    } else if (kind == QLatin1String("afterbuy")) {
        c.partnerId = f(1);
        c.apiExtra = f(2);
        c.apiSecret = f(4);
        c.apiUser = f(3);
        c.stockAction = orMinusTen(c.stockAction);
        c.descriptionSource = orMinusTen(number(f(9)));
        c.stockFrom = orMinusTen(number(f(5)));
        c.priceSource = number(f(8));
    }
}

// Takes one interface through its importer: open, categories, articles, close. Failures are logged
// under the name in current, so loadInterface has to come before the importer's first step.
bool Shopware::importInterface(Dbfunc &db, const ShopInterface &shop)
{
    const QString kind = shop.kind();
    // Settled once at the start, as the note at the end needs the same answer. An interface
    // already in the done list is not marked again; otherwise a cycle repeated for one failing
    // interface would read the others whole each time.
    const bool fullSync = db.getOption(QLatin1String(kSyncFull)) == QLatin1String("1") && !shop.uid.isEmpty()
        && !syncedInterfaces(db).contains(shop.uid);
    if (fullSync)
        markAllChanged(db, shop.uid);
    loadInterface(shop);

    const std::unique_ptr<ShopImporter> importer = ShopImporter::create(kind);
    if (!importer)
        return true; // a kind without importer has nothing to reach
    const bool shopware = kind == QLatin1String("shopware");
    // A text left by an earlier interface would otherwise be logged as this one's reason; the same
    // holds before the categories and the articles.
    lastError.clear();
    if (!importer->open(*this, db, shop)) {
        logInterfaceError(shopware ? (lastError.isEmpty() ? tr("Keine Verbindung zum Shopware Account")
                                                          : tr("Keine Verbindung zum Shopware Account: %1").arg(lastError))
                                   : lastError,
                          db);
        return false;
    }
    lastError.clear();
    const bool categories = importer->importCategories(*this, db);
    bool articles = false;
    if (!categories && shopware)
        logInterfaceError(lastError.isEmpty() ? tr("Die Kategorien konnten nicht von Shopware gelesen werden")
                                              : tr("Die Kategorien konnten nicht von Shopware gelesen werden: %1").arg(lastError),
                          db);
    else if (!categories)
        logInterfaceError(lastError, db);
    // Shopware's articles are read even when its categories failed, while the other kinds stop
    // there. The interface still counts as not reached, as that takes both.
    if (categories || shopware) {
        lastError.clear();
        articles = importer->importArticles(*this, db, shop.accounts);
        // A run cut off by the shutdown is no fault of the interface.
        if (!articles && !shopware && !isAppDown())
            logInterfaceError(lastError, db);
    }
    importer->close(*this, db);
    if (kind == QLatin1String("individual"))
        db.setOption(QStringLiteral("catreset"), QString());
    // The shutdown is asked for once more, because an import it cut short may have reported
    // success.
    const bool reached = categories && articles && !isAppDown();
    if (reached && fullSync)
        db.setOption(QLatin1String(kSyncFullDone), (syncedInterfaces(db) << shop.uid).join(QLatin1Char(',')));
    return reached;
}

// The signals true and false frame the cycle. An exception that gets out leaves before the second
// one, and ExecuteAll then sends it.
void Shopware::runCycle(Dbfunc &db)
{
    emit setIsInSyncState(true);
    // "syncfull" asks every interface for all of its articles: it is
    // cleared only by a cycle that reached every one of them.
    bool everyReached = true;
    for (const char *kind : kKinds) {
        const QList<ShopInterface> rows = ShopInterface::loadActive(db, QLatin1String(kind));
        if (!rows.isEmpty())
            emit CheckAndAddInterfaceFolder();
        for (const ShopInterface &shop : rows) {
            if (isAppDown()) {
                everyReached = false;
                break;
            }
            // For these two kinds a std::invalid_argument costs only the one interface: it is
            // logged and the next one follows. For the others it travels up to ExecuteAll and ends
            // the cycle, feeds included.
            const bool guarded = shop.kind() == QLatin1String("shopware") || shop.kind() == QLatin1String("afterbuy");
            try {
                if (!importInterface(db, shop))
                    everyReached = false;
            } catch (const std::invalid_argument &e) {
                everyReached = false;
                if (!guarded)
                    throw;
                const QString what = QString::fromUtf8(e.what());
                qWarning().noquote() << (what.isEmpty() ? QStringLiteral("Unknown exception") : what) << shop.name;
            }
        }
    }
    // The feeds end every cycle: willhaben always, the data feeds on request.
    if (!isAppDown())
        exportWillhabenFeeds(db);
    if (!isAppDown() && db.getOption(QStringLiteral("createfeed"), QStringLiteral("0")) == QLatin1String("1"))
        exportDataFeeds(db);
    emit setIsInSyncState(false);
    if (everyReached && !isAppDown()) {
        // Both are emptied together: a done list left behind would keep its interfaces out of the
        // next full request.
        db.setOption(QLatin1String(kSyncFull), QString());
        db.setOption(QLatin1String(kSyncFullDone), QString());
    }
    // The marketplace adapters of this cycle's stock actions end with it.
    m_stock.reset();
    m_stockDb = nullptr;
}

// Runs until the shutdown sets down, with a pause of 180 seconds before the first cycle that
// DoShopwareNow can cut short.
void Shopware::ExecuteAll()
{
    bool down = false;
    waitSeconds(180, down, runNow);
    if (down)
        return;
    auto db = std::make_unique<Dbfunc>(QStringLiteral("ShopwareDB"));
    // Made here, on the thread the loop runs on, since a QObject has to live on the same thread as
    // its parent.
    networkManager = new QNetworkAccessManager(this);
    while (!down) {
        const int minutes = cycleMinutes(db->getOption(QStringLiteral("ExtSyncMin"), QStringLiteral("60")));
        down = false;
        try {
            if (AppFlags::syncStation() == AppFlags::SyncStation::Other) {
                // With the sync station set to Other no cycle runs here; the station is asked for
                // again after 64 seconds or an earlier wake-up.
                waitSeconds(64, down, runNow);
                continue;
            }
            runCycle(*db);
            waitSeconds(minutes * 60, down, runNow);
        } catch (...) {
            // Makes up for what the exception skipped at the end of runCycle: the end signal here
            // and the release of the stock action below. The loop then goes on after the usual
            // pause.
            emit setIsInSyncState(false);
            qWarning() << "Exception in external source :(";
            logInterfaceError(tr("Unbekannter Fehler beim synchronisieren"), *db);
            m_stock.reset();
            m_stockDb = nullptr;
            waitSeconds(minutes * 60, down, runNow);
        }
    }
    // The stock action holds a reference to the connection, so it goes first and db last.
    m_stock.reset();
    m_stockDb = nullptr;
    delete networkManager;
    networkManager = nullptr;
    db.reset();
}
