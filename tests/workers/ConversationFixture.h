/*
 * Records what a conversation worker emits and prepares the accounts it works on. A test program
 * calls setUpConversationTests() once; a test then stores an account, lets the probe's worker run
 * and reads the spies. conversationSnapshot() turns four tables into text, so that two rounds can
 * be compared as strings.
 */
#pragma once

// Shared by the conversation worker's tests: a database, accounts, a worker
// whose signals are recorded, and a fixed clock.

#include "DbTestEngine.h"

#include "common/Clock.h"
#include "common/NewsItem.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "workers/conversations/MarktDe_Conversations.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

struct ConversationWorkerProbe
{
    // Has to stay the first member: the spies connect to it while they are built, and members are
    // built in the order of declaration.
    MarktDe_Conversations worker;
    QSignalSpy status{ &worker, &MarktDe_Conversations::SendAccountStatus };
    QSignalSpy news{ &worker, &MarktDe_Conversations::sendaddNewsItem };
    QSignalSpy notifications{ &worker, &MarktDe_Conversations::sendNotification };
    QSignalSpy refreshes{ &worker, &MarktDe_Conversations::MessageRefresh };
    QSignalSpy folders{ &worker, &MarktDe_Conversations::ChangeFolderCount };

    // Empties the recordings but leaves the spies connected, so the next round can be checked by
    // itself.
    void clear()
    {
        status.clear();
        news.clear();
        notifications.clear();
        refreshes.clear();
        folders.clear();
    }
    // The last status code and text the account got.
    QPair<int, QString> lastStatus(int account) const
    {
        // Searched from the newest signal back, so after codes 1 and 5 for the same account the
        // result is 5. An account without a signal gets -1 and a null text.
        for (int i = status.size() - 1; i >= 0; --i)
            if (status.at(i).at(0).toInt() == account)
                return { status.at(i).at(1).toInt(), status.at(i).at(2).toString() };
        return { -1, QString() };
    }
};

inline int saveTestAccount(const QString &platform, const QString &user, const QString &token = QString(),
                           const QString &autoresponder = QString(), const QString &name = QStringLiteral("Laden"),
                           const QString &plainPassword = QStringLiteral("pw"))
{
    AccountItem a;
    a.platform = platform;
    a.username = user;
    a.password = CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(plainPassword);
    a.token = token;
    a.active = true;
    a.accountname = name;
    a.autoresponder = autoresponder;
    a.signtext = autoresponder.isEmpty() ? QString() : QStringLiteral(" Gruß");
    AccountDatabase db(QStringLiteral("test"));
    // The id is read after saving, from the record that was passed in; 0 means that saving failed.
    return db.saveAccount(a) ? a.id : 0;
}

// Everything a round writes, as one text (to compare two rounds).
inline QString conversationSnapshot(Dbfunc &db)
{
    QString all;
    for (const char *table : { "conversationsx", "itemshistory", "external_push", "items" })
        for (const DbRow &row : db.selectRows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table))))
            for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                all += QLatin1String(table) + it.key() + QLatin1Char('=') + it.value().toString() + QLatin1Char('\n');
    return all;
}

// Once per test program: the records the signals carry, waits without sleeping.
inline void setUpConversationTests()
{
    // QSignalSpy stores arguments as QVariant and needs the type registered for that.
    qRegisterMetaType<NewsItem>();
    setWaitSleeper([](int) {});
}

// Call it from a _data function, since test columns and rows can be added only there; the test
// then fetches "engine".
inline void sqliteRowOnly()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
}
