/*
 * Measures archiving and a bulk reply on one Conversations widget, whose database rows and relay
 * conversations are set up here in matching pairs. Each pair shares a cid, and the row ids are
 * split beforehand into those to archive and those to answer, so the two measurements work on
 * different conversations. Each measurement reloads the list, selects its rows by database id and
 * calls the widget's slot directly. The outcome is then read from the database and from the
 * relay's own records, not from the widget.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "MessageBoxRecorder.h"

#include "db/AccountDatabase.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/Conversations.h"
#include "messages/MessageTh.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

// The conversation actions against the fake relay answering after a network
// latency of 50 ms, through the real adapter: archiving conversations of 5
// accounts (the program's time beside the latency), and one reply sent to
// many selected conversations at once (every reply recorded).
// KV_BENCH_CONVERSATIONACTIONS_FULL=1 archives 100 conversations and
// replies to 20; the default archives 10 and replies to 5.
KV_BENCH("conversationactions")
{
    const bool full = qEnvironmentVariableIntValue("KV_BENCH_CONVERSATIONACTIONS_FULL") == 1;
    const int archived = full ? 100 : 10;
    const int replies = full ? 20 : 5;
    const int latency = 50;

    auto *env = new DbTestEngine(QStringLiteral("sqlite"));
    qApp->setProperty("currentDataPath", env->dataDir());
    auto db = env->openMain();
    auto *fixture = new EbayKlFixture;
    fixture->relay.server().latencyMs = latency;
    QList<int> accounts;
    for (int a = 0; a < 5; ++a) {
        FakeRelay::Account account;
        account.userName = QStringLiteral("seller%1@example.org").arg(a);
        account.password = QStringLiteral("Geheim%1").arg(a);
        fixture->relay.addAccount(account);
        // The row gets the enciphered password while the relay was given the plain one. All five
        // accounts share the fixture's token.
        const int id = db->insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", account.userName },
                                          { "password", EbayKlFixture::encipher(account.password) }, { "active", 1 } },
                                        QStringLiteral("accounts"));
        AccountDatabase::storeToken(*db, id, fixture->account.token);
        accounts << id;
    }
    QList<int> archiveIds, replyIds;
    // Accounts take turns: with i % 5, conversations 0 and 5 both belong to the first account. By
    // default c-0 to c-9 go to archiveIds and c-10 to c-14 to replyIds; the relay check at the end
    // relies on this numbering.
    for (int i = 0; i < archived + replies; ++i) {
        const QString cid = QStringLiteral("c-%1").arg(i);
        FakeRelay::Conversation conv;
        conv.id = cid;
        fixture->relay.addConversation(conv);
        const int id = db->insertRecord({ { "account", accounts.at(i % 5) }, { "platform", "eBay Kleinanzeigen" },
                                          { "cid", cid }, { "adtitle", QStringLiteral("Anzeige %1").arg(i) },
                                          { "receiveddate", "2023-03-04 10:00:00" },
                                          { "jsontextdata", "{\"messages\": []}" } },
                                        QStringLiteral("conversationsx"));
        (i < archived ? archiveIds : replyIds) << id;
    }

    // Goes by the database id held in each item, so the order in which the list shows the
    // conversations does not matter. An id that is not in the list is passed over silently, and
    // the counts reported later then fall short.
    auto select = [](Conversations &c, const QList<int> &ids) {
        c.messageList()->clearSelection();
        for (int r = 0; r < c.messageList()->count(); ++r) {
            QListWidgetItem *item = c.messageList()->item(r);
            if (ids.contains(item->data(ConversationListRole::Id).toInt()))
                item->setSelected(true);
        }
    };

    // More than five selected ask whether all get the same reply: yes.
    MessageBoxRecorder boxes;
    boxes.defaultAnswer = true;
    Conversations centre;
    centre.resize(1000, 700);
    centre.show();
    centre.reloadList(0, QString(), true);
    select(centre, archiveIds);
    // Taken as a baseline, so that requests logged before the action are left out of the figure.
    const int before = fixture->relay.server().requests().size();
    QElapsedTimer clock;
    clock.start();
    // Nothing waits after the slot, so the time, the request count and the archived count cover
    // what is finished when it returns.
    centre.on_convActionArchivieren_triggered();
    const double ms = clock.nsecsElapsed() / 1e6;
    const int requests = fixture->relay.server().requests().size() - before;
    const int done = db->selectValue(QStringLiteral("SELECT COUNT(*) FROM conversationsx WHERE archiv = 1")).toInt();
    const QString what = QStringLiteral("conversationactions archive of %1 conversations, 5 accounts, %2 ms latency")
                             .arg(archived).arg(latency);
    BenchRegistry::report(what + QStringLiteral(", time"), ms, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("conversationactions archived"), done, QStringLiteral("conversations"));
    BenchRegistry::report(QStringLiteral("conversationactions requests per conversation"), double(requests) / archived,
                          QStringLiteral("requests"));
    // Counts the full latency for each request, as if they ran one after another. With 10
    // conversations, 20 requests and 1100 ms this gives (1100 - 20 * 50) / 10 = 10 ms. Requests
    // that overlapped would push the figure down, even below zero.
    BenchRegistry::report(QStringLiteral("conversationactions program time per conversation beside the latency"),
                          (ms - double(requests) * latency) / archived, QStringLiteral("ms"));

    centre.reloadList(0, QString(), true);
    select(centre, replyIds);
    centre.findChild<QPlainTextEdit *>(QStringLiteral("messageField"))->setPlainText(QStringLiteral("Ist noch da"));
    clock.restart();
    centre.on_pushButton_clicked();
    // The clock is read only after this wait, so sendMs includes it. The checks below must also
    // come after it, or replies still on their way would be missing from the counts.
    MessageTh::waitAll(120000);
    const double sendMs = clock.nsecsElapsed() / 1e6;
    int recorded = 0;
    int reached = 0;
    // The two counts show different things: recorded rises by at most one per conversation, while
    // reached adds up the messages the relay holds. A reply sent twice to one of 5 conversations
    // would give recorded 5 but reached 6.
    for (int i = 0; i < replies; ++i) {
        const int id = replyIds.at(i);
        if (db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = ") + QString::number(id))
                .contains(QStringLiteral("Ist noch da")))
            ++recorded;
        reached += fixture->relay.conversation(QStringLiteral("c-%1").arg(archived + i)).messages.size();
    }
    BenchRegistry::report(QStringLiteral("conversationactions one reply to %1 conversations, time").arg(replies), sendMs,
                          QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("conversationactions replies at the relay"), reached, QStringLiteral("replies"));
    BenchRegistry::report(QStringLiteral("conversationactions replies recorded"), recorded, QStringLiteral("replies"));
}
