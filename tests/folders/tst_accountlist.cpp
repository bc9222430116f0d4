/*
 * Checks that an AccountList whose accounts cannot be read keeps its last good state. The test
 * loads two accounts, filters by one, records the button texts, cuts the database off and loads
 * again, then compares buttons, filter and names with the record. On MySQL it also restores access
 * and loads a third time.
 */
#include "AccountsOutOfReach.h"
#include "DbTestEngine.h"

#include "folders/AccountList.h"
#include "folders/AdListState.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>
#include <QtTest>

// The account bar above the ad list and the account status buttons.
class TestAccountList : public QObject
{
    Q_OBJECT

private:
    // Buttons are compared by text, not by pointer, so a load may make them anew without failing
    // the test.
    static QStringList texts(const QList<QToolButton *> &buttons)
    {
        QStringList list;
        for (const QToolButton *b : buttons)
            list << b->text();
        return list;
    }

private slots:
    // Accounts that could not be read are no "none": the bar keeps what it
    // showed, the seller's account filter included, and tells why.
    void keepsItsButtonsWhenTheAccountsAreUnread_data() { DbTestEngine::addRows(); }
    void keepsItsButtonsWhenTheAccountsAreUnread()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO accounts (id, platform, username, accountname, active) VALUES "
                                           "(3, 'eBay Kleinanzeigen', 'kim@example.org', 'Kim', 1), "
                                           "(5, 'markt.de', 'ole@example.org', 'Ole', 1)")));
        AccountsOutOfReach reach(env);
        QVERIFY(reach.isReady());
        QWidget bar;
        new QHBoxLayout(&bar);
        QWidget status;
        new QHBoxLayout(&status);
        QMenu menu;
        QTreeView tree;
        AdListState state;
        // The list gets plain pointers to the locals above. Being declared after them, it is
        // destroyed before them.
        AccountList list(db.get(), &bar, &status, &menu, &tree, &state);
        QSignalSpy failed(&list, &AccountList::readFailed);
        list.loadAccountList();
        const QStringList shown = texts(list.accountFilterButtons());
        const QStringList statusShown = texts(list.accountStatusButtons());
        QCOMPARE(statusShown.size(), 2);
        // The last filter button belongs to the account with id 5, so checking it makes the filter
        // {5}. This is the choice the failed load must not lose.
        list.accountFilterButtons().last()->setChecked(true);
        QCOMPARE(list.accountFilter(), QList<int>({ 5 }));

        QVERIFY(reach.cutOff());
        list.loadAccountList();
        QCOMPARE(texts(list.accountFilterButtons()), shown);
        QCOMPARE(texts(list.accountStatusButtons()), statusShown);
        QCOMPARE(list.accountFilter(), QList<int>({ 5 }));
        QCOMPARE(state.accountNames.value(QStringLiteral("3")), QStringLiteral("Kim"));
        // One failed load gives exactly one signal, whose first argument is the text for the
        // seller.
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().first().toString().startsWith(
                     QStringLiteral("Die Konten konnten nicht gelesen werden")),
                 qPrintable(failed.first().first().toString()));

        // Only the MySQL run goes on to bring the accounts back into reach.
        if (!env.isMySql())
            return;
        reach.restore();
        list.loadAccountList();
        QCOMPARE(texts(list.accountFilterButtons()), shown);
        QCOMPARE(list.accountFilter(), QList<int>({ 5 }));
        // Still one: the load that worked again reports no failure.
        QCOMPARE(failed.size(), 1);
    }
};

QTEST_MAIN(TestAccountList)
#include "tst_accountlist.moc"
