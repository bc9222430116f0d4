/*
 * Surrounds an Ebay worker with a database, the Trading API fake as source and the relay fake as
 * the place where ads are online. The constructor connects the worker's signals to plain lists,
 * which a test reads after an import. addInterface() stores the interface, listing() and
 * onlineAd() build matching data for both sides, and the remaining helpers query the outcome. A
 * test should check isValid() first, since the constructor stops early when the chosen engine is
 * not available.
 */
#pragma once

#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "FakeEbayTrading.h"

#include "common/Clock.h"
#include "common/NewsItem.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "shops/Ebay.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

// The eBay import worker on the test's thread with a database of the chosen
// engine, the Trading API fake, the relay fake (eBay Kleinanzeigen, where
// imported ads are online) and what the worker announced.
struct EbayTestFixture
{
    explicit EbayTestFixture(const QString &engine = QStringLiteral("sqlite"))
        : env(engine)
    {
        // Leaves db null, which isValid() reports as false. Nothing else is set up in that case.
        if (!env.isValid())
            return;
        qApp->setProperty("currentDataPath", env.dataDir());
        db = env.openMain();
        trading.install();
        relay.relay.setClock(&Clock::now);
        worker.useDatabase(db.get());
        // Connected without a receiver object, so the slots run directly within the emit and the
        // lists are filled without an event loop. They hold a pointer to this fixture.
        QObject::connect(&worker, &Ebay::sendaddNewsItem, [this](const NewsItem &n) { news << n; });
        QObject::connect(&worker, &Ebay::ChangeFolderCount,
                         [this](int folder, int change, bool) { counts << qMakePair(folder, change); });
        QObject::connect(&worker, &Ebay::CheckAndAddInterfaceFolderItem,
                         [this](int, const QString &ext, const QString &parent, const QString &name) {
                             // Joined by blanks for a short comparison: ext "u_7", parent "u_3"
                             // and name "Lampen" become "u_7 u_3 Lampen".
                             folders << (ext + QLatin1Char(' ') + parent + QLatin1Char(' ') + name);
                         });
        QObject::connect(&worker, &Ebay::CheckAndAddInterfaceApi,
                         [this](int, const QString &ext, const QString &, const QString &) { roots << ext; });
        QObject::connect(&worker, &Ebay::getStatus, [this](const QString &text, int, int) { statuses << text; });
        // Uses the relay fake's own login, so that the worker's calls for this account match the
        // account the relay knows. The token is stored in a second step, as it needs the row's id.
        account = db->insertRecord({ { "platform", relay.account.platform }, { "username", relay.account.username },
                                     { "password", relay.account.password }, { "active", 1 },
                                     { "accountname", QStringLiteral("kleinanzeigen") } },
                                   QStringLiteral("accounts"));
        AccountDatabase::storeToken(*db, account, relay.account.token);
        FakeEbayTrading::Account seller;
        seller.userName = QStringLiteral("moebelhaus");
        seller.userId = QStringLiteral("moebelhaus");
        // Must stay equal to the token in addInterface(), which is what ties a stored interface to
        // this seller at the fake.
        seller.token = QStringLiteral("AgAAAA**token-1");
        trading.addAccount(seller);
    }

    bool isValid() const { return env.isValid() && db && db->isOpen(); }

    // An eBay interface through the shared record (token enciphered).
    QString addInterface(const QString &name, bool stopSoldAds = true, const QString &fixText = QString(),
                         const QString &folderChoice = QString())
    {
        ShopInterface s;
        s.type = QStringLiteral("eBay");
        s.name = name;
        s.fixText = fixText;
        // The stock code -8 ends sold ads, 0 leaves them alone; the dialog stores the same -8 for
        // its StopSoldAds box.
        s.stockCode = stopSoldAds ? -8 : 0;
        s.setField(1, QStringLiteral("AgAAAA**token-1"));
        s.setField(3, folderChoice);
        s.setField(5, QStringLiteral("0"));
        s.accounts.ebay = account;
        QString error;
        // A failed save only leaves a warning in the test log. The uid is then looked up by name,
        // so names should differ within one test.
        if (!s.save(*db, &error))
            qWarning() << "interface not saved" << error;
        return db->selectValue(QStringLiteral("SELECT extapis_uid FROM extapis WHERE extapis_name=?"), { name });
    }

    FakeEbayTrading::Listing listing(const QString &id, const QString &category = QStringLiteral("100"))
    {
        FakeEbayTrading::Listing l;
        l.itemId = id;
        l.title = QStringLiteral("Artikel ") + id;
        l.description = QStringLiteral("<p>Beschreibung ") + id + QStringLiteral("</p>");
        l.categoryId = category;
        // Category "100" gets a name of two levels divided by a colon, any other id a single
        // level.
        l.categoryName = category == QLatin1String("100") ? QStringLiteral("Möbel:Sofas") : QStringLiteral("Lampen");
        // The same quantity as in onlineAd(), so a listing left unchanged does not differ in stock
        // from its ad.
        l.quantity = 3;
        return l;
    }

    // An ad imported from listing id that is online on eBay Kleinanzeigen
    // (relay ad "kl-<id>") in folder -9.
    int onlineAd(const QString &uid, const QString &id, int folder = -9)
    {
        // The ad exists twice and both must agree: for id "7" the relay knows "kl-7", and the row
        // has that as itemid and the uid followed by "_7" as externalid. The latter links the row
        // to the listing.
        relay.relay.addAd({ QStringLiteral("kl-") + id, QStringLiteral("Artikel ") + id });
        return db->insertRecord({ { "title", QStringLiteral("Artikel ") + id }, { "externalid", uid + "_" + id },
                                  { "quantity", 3 }, { "folder", folder }, { "account", account },
                                  { "ebay_active", 1 }, { "itemid", QStringLiteral("kl-") + id },
                                  { "state", "ACTIVE" } },
                                QStringLiteral("items"));
    }

    QString value(int item, const char *column)
    {
        // The column name is put into the statement as it is, because a column cannot be bound as
        // a value.
        return db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id=%2").arg(QLatin1String(column)).arg(item));
    }
    int itemCount(const QString &uid)
    {
        return db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE externalid LIKE '") + uid
                               + QStringLiteral("_%'"))
            .toInt();
    }
    QStringList endedOnRelay() const
    {
        // The ids of the end requests the relay received, in the order of its request list. It
        // shows what was asked of the relay, not what the database says.
        QStringList ids;
        for (const auto &r : relay.relay.requests(QStringLiteral("/ad_end.php")))
            ids << r.query.queryItemValue(QStringLiteral("id"));
        return ids;
    }
    QStringList newsKinds() const
    {
        QStringList kinds;
        for (const NewsItem &n : news)
            kinds << n.infotype;
        return kinds;
    }

    DbTestEngine env;
    std::unique_ptr<Dbfunc> db;
    FakeEbayTrading trading;
    EbayKlFixture relay;
    // Declared after db and therefore destroyed before it, as the worker holds a bare pointer to
    // that database.
    Ebay worker;
    int account = 0;
    QList<NewsItem> news;
    QList<QPair<int, int>> counts;
    QStringList folders;
    QStringList roots;
    QStringList statuses;
};
