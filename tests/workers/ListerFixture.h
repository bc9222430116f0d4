#pragma once

// A publishing worker on a fresh database of the test's engine, with
// recorders of its signals and small writers of accounts, ads and platform
// rows. The worker runs its steps on the test's connection as workstation
// "ws1".

#include "DbTestEngine.h"

#include "common/Clock.h"
#include "common/NewsItem.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "workers/publishing/EbayKl_Lister.h"
#include "workers/publishing/ListerSql.h"

#include <QSignalSpy>
#include <QStringList>
#include <QVariantMap>

#include <memory>

struct ListerFixture
{
    explicit ListerFixture(const QString &engine = QStringLiteral("sqlite"))
        : env(engine)
        , db(env.openMain())
        , news(&worker, &EbayKl_Lister::sendaddNewsItem)
        , errors(&worker, &EbayKl_Lister::SendError)
        , counts(&worker, &EbayKl_Lister::ChangeFolderCount)
    {
        db->setWorkstationName(QStringLiteral("ws1"));
        worker.setDatabase(db.get());
    }

    int account(const QString &platform, const QVariantMap &extra = {})
    {
        QVariantMap r{ { "platform", platform }, { "username", "user@example.org" }, { "active", 1 },
                       { "password", "x" } };
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            r.insert(it.key(), it.value());
        return db->insertRecord(r, QStringLiteral("accounts"));
    }

    int item(const QVariantMap &columns)
    {
        QVariantMap r{ { "title", "Fahrrad" }, { "price", 50 }, { "ebay_active", 0 } };
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
            r.insert(it.key(), it.value());
        return db->insertRecord(r, QStringLiteral("items"));
    }

    // An ad waiting in this workstation's outbox.
    int outboxItem(const QVariantMap &columns)
    {
        QVariantMap r{ { "folder", -2 }, { "is_edit", 0 }, { "pcname", "ws1" }, { "lasterror", ListerSql::queuedText() } };
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
            r.insert(it.key(), it.value());
        return item(r);
    }

    int platformRow(int parent, const QString &type, int accountId, const QVariantMap &extra = {})
    {
        QVariantMap r{ { "ip_parentid", parent }, { "ip_platformtype", type }, { "ip_account", accountId },
                       { "ip_active", 1 }, { "ip_catid", "c1" } };
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            r.insert(it.key(), it.value());
        return db->insertRecord(r, QStringLiteral("ip_items_platforms"));
    }

    QString value(int id, const QString &column, const QString &table = QStringLiteral("items"))
    {
        const QString key = table == QLatin1String("items") ? QStringLiteral("id") : QStringLiteral("ip_id");
        return db->selectValue(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4").arg(column, table, key).arg(id));
    }

    // "kind:text" of every history row, oldest first.
    QStringList history()
    {
        QStringList all;
        for (const DbRow &row : db->selectRows(QStringLiteral("SELECT infotype, textinfo FROM itemshistory ORDER BY id")))
            all << row.value(QStringLiteral("infotype")).toString() + QLatin1Char(':')
                    + row.value(QStringLiteral("textinfo")).toString();
        return all;
    }
    QStringList historyKinds()
    {
        QStringList kinds;
        for (const QString &entry : history())
            kinds << entry.section(QLatin1Char(':'), 0, 0);
        return kinds;
    }

    // The folder count signals as "folder:change" (":=" for a set count).
    QStringList countSignals()
    {
        QStringList all;
        for (const QList<QVariant> &c : qAsConst(counts))
            all << QStringLiteral("%1:%2%3").arg(c.at(0).toInt()).arg(c.at(2).toBool() ? QStringLiteral("=") : QString())
                       .arg(c.at(1).toInt());
        return all;
    }

    // The worker's passes over the half hour after a lost answer, the clock
    // (which stays there; reset it in cleanup) moved to each of its checks
    // of the held claim: a listing that misses the ad twice, minutes apart
    // and the second half an hour after the lost answer, counts as not
    // made. Fakes that check the time follow Clock.
    static void passesOverHalfAnHour(EbayKl_Lister &worker)
    {
        const QDateTime start = QDateTime::currentDateTime();
        for (int minutes : { 0, 2, 7, 23, 31 }) {
            Clock::setFixed(start.addSecs(minutes * 60));
            worker.runPass();
        }
    }

    DbTestEngine env;
    std::unique_ptr<Dbfunc> db;
    EbayKl_Lister worker;
    QSignalSpy news;
    QSignalSpy errors;
    QSignalSpy counts;
};
