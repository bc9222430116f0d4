/*
 * Opens a test database, points the application's data path at its directory and listens to the
 * import worker, so that a test can run an import and then check both the stored rows and the
 * announcements. The lambdas are connected without a receiver object, so they run inside the
 * emitting call and the lists are filled by the time the worker returns. The insert helpers fill
 * in fixed defaults and return the new id, and the read helpers fetch one column as text over the
 * same connection. Without a valid environment the constructor stops early and db stays null.
 */
#pragma once

#include "DbTestEngine.h"

#include "common/NewsItem.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "shops/Shopware.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

// A database of the chosen engine with the schema, the shop import worker
// and what it announced (activity entries, folder counts, folders), read
// through direct connections on the test's thread.
struct ShopTestFixture
{
    explicit ShopTestFixture(const QString &engine = QStringLiteral("sqlite"))
        : env(engine)
    {
        qRegisterMetaType<NewsItem>();
        // From here on db is null and no signal is connected, so a caller has to ask isValid()
        // before it uses any helper.
        if (!env.isValid())
            return;
        qApp->setProperty("currentDataPath", env.dataDir());
        db = env.openMain();
        QObject::connect(&worker, &Shopware::sendaddNewsItem, [this](const NewsItem &n) { news << n; });
        // Each signal adds its own pair and the flag is dropped; two changes of one folder stay
        // two entries and are not summed.
        QObject::connect(&worker, &Shopware::ChangeFolderCount,
                         [this](int folder, int change, bool) { counts << qMakePair(folder, change); });
        QObject::connect(&worker, &Shopware::CheckAndAddInterfaceApi,
                         [this](int id, const QString &ext, const QString &, const QString &) {
                             roots << qMakePair(id, ext);
                         });
        QObject::connect(&worker, &Shopware::CheckAndAddInterfaceFolderItem,
                         [this](int id, const QString &ext, const QString &, const QString &name) {
                             folders << (QString::number(id) + QLatin1Char(' ') + ext + QLatin1Char(' ') + name);
                         });
        QObject::connect(&worker, &Shopware::CheckAndAddInterfaceFolder, [this] { ++interfaceFolders; });
        QObject::connect(&worker, &Shopware::setIsInSyncState, [this](bool on) { syncStates << on; });
    }

    bool isValid() const { return env.isValid() && db && db->isOpen(); }

    int account(const QString &platform, const QString &user, const QString &password, const QString &token = {},
                const QString &extra = {})
    {
        const int id = db->insertRecord({ { "platform", platform }, { "username", user }, { "password", password },
                                          { "active", 1 }, { "extradata", extra }, { "accountname", user } },
                                        QStringLiteral("accounts"));
        // The token is stored through AccountDatabase under the account's id, so the row has to
        // exist first.
        if (!token.isEmpty())
            AccountDatabase::storeToken(*db, id, token);
        return id;
    }

    int item(const QVariantMap &columns)
    {
        QVariantMap c = columns;
        // Only an absent title is filled in; a test can still pass an empty one.
        if (!c.contains(QStringLiteral("title")))
            c.insert(QStringLiteral("title"), QStringLiteral("Sofa"));
        return db->insertRecord(c, QStringLiteral("items"));
    }

    int platformRow(int item, const QString &type, int account, const QString &adId,
                    const QString &state = QStringLiteral("ACTIVE"))
    {
        return db->insertRecord({ { "ip_parentid", item }, { "ip_platformtype", type }, { "ip_account", account },
                                  { "ip_active", 1 }, { "ip_itemid", adId }, { "ip_state", state } },
                                QStringLiteral("ip_items_platforms"));
    }

    // The column name goes into the SQL text unquoted, since names cannot be bound as values; pass
    // literals only.
    QString value(int item, const char *column)
    {
        return db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id=%2").arg(QLatin1String(column)).arg(item));
    }
    QString platformValue(int row, const char *column)
    {
        return db->selectValue(
            QStringLiteral("SELECT %1 FROM ip_items_platforms WHERE ip_id=%2").arg(QLatin1String(column)).arg(row));
    }

    QStringList newsKinds() const
    {
        QStringList kinds;
        for (const NewsItem &n : news)
            kinds << n.infotype;
        return kinds;
    }

    int addInterface(const QString &type, const QString &name, const QString &uid, int active = 1)
    {
        return db->insertRecord({ { "extapis_type", type }, { "extapis_name", name }, { "extapis_uid", uid },
                                  { "extapis_active", active } },
                                QStringLiteral("extapis"));
    }

    // Members are destroyed in reverse order: the worker goes before the connection, and the
    // connection before the environment it was opened from.
    DbTestEngine env;
    std::unique_ptr<Dbfunc> db;
    Shopware worker;
    QList<NewsItem> news;
    QList<QPair<int, int>> counts;
    QList<QPair<int, QString>> roots;
    QStringList folders;
    int interfaceFolders = 0;
    QList<bool> syncStates;
};
