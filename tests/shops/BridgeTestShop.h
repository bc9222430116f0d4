/*
 * Sets up a bridge shop for import tests and offers the import steps as single calls. The
 * constructor points the relay endpoint at the fake and saves an interface row; categories() and
 * articles() then load that row anew and run it through a fresh BridgeImporter. The remaining
 * helpers look up imported folders and items by their externalid. Endpoints and the wait sleeper
 * are process-wide, so the destructor puts them back.
 */
#pragma once

#include "FakeBridge.h"
#include "ShopTestFixture.h"

#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "shops/bridge/BridgeImporter.h"

#include <QList>

// A bridge shop (FakeBridge as the relay service and as the shop's own
// script) with its saved "individual" interface, imported through the
// importer as the cycle calls it.
struct BridgeTestShop
{
    explicit BridgeTestShop(const QString &tag = QStringLiteral("[GAMBIO]"))
    {
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), fake.relayUrl());
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("bridgerequest"), 3000);
        // Waits are noted and not slept, so retries cost no time and a test can check their
        // lengths.
        setWaitSleeper([this](int ms) { waits << ms; });
        ShopInterface shop = fake.interfaceRecord(QStringLiteral("Laden"), tag);
        shop.save(*f.db);
        row = shop.id;
    }
    ~BridgeTestShop()
    {
        // The sleeper holds a pointer to this object and must be gone before the object is.
        setWaitSleeper({});
        setAppDown(false);
        ServiceEndpoints::instance().reload();
    }

    // Reads the row on each call, so a change made with set() takes effect at the next import.
    ShopInterface load()
    {
        ShopInterface shop;
        ShopInterface::load(*f.db, row, shop);
        f.worker.loadInterface(shop);
        return shop;
    }
    // Takes a raw piece of SQL, for example "extapis_nostockaction=-8", and applies it to this
    // shop's row only.
    void set(const QString &assignments)
    {
        f.db->execSql(QStringLiteral("UPDATE extapis SET ") + assignments + QStringLiteral(" WHERE id=")
                      + QString::number(row));
    }
    bool categories()
    {
        const ShopInterface shop = load();
        BridgeImporter importer;
        // Cleared before the import, so an error found afterwards belongs to this run.
        f.worker.lastError.clear();
        return importer.open(f.worker, *f.db, shop) && importer.importCategories(f.worker, *f.db);
    }
    bool articles()
    {
        const ShopInterface shop = load();
        BridgeImporter importer;
        f.worker.lastError.clear();
        return importer.open(f.worker, *f.db, shop) && importer.importArticles(f.worker, *f.db, shop.accounts);
    }
    // Articles are not imported when the categories fail.
    bool run() { return categories() && articles(); }

    QString uid() { return f.db->selectValue(QStringLiteral("SELECT extapis_uid FROM extapis WHERE id=") + QString::number(row)); }
    QString folder(const QString &category)
    {
        // Imported records are keyed by interface uid and shop id: category "12" of uid "abc" is
        // found as "abc_12".
        return f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='%1_%2'").arg(uid(), category));
    }
    int items(const QString &articleId)
    {
        return f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid='%1_%2'").arg(uid(), articleId))
            .toInt();
    }
    int itemOf(const QString &articleId)
    {
        // With several items for one article the lowest id wins; items() gives their number.
        return f.db->selectValue(QStringLiteral("SELECT id FROM items WHERE externalid='%1_%2' ORDER BY id").arg(uid(), articleId))
            .toInt();
    }

    FakeBridge fake;
    ShopTestFixture f;
    int row = 0;
    QList<int> waits;
};
