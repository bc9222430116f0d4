/*
 * Drives the message centre (the Conversations widget), its dialogs and the MessageTh send jobs
 * against a test database and fake or scripted marketplaces. A typical test stores an account,
 * inserts conversations, calls reloadList, selects rows by id and triggers a slot. It then
 * compares the list items, the database, the message boxes and the calls the marketplace received.
 * Fakes and answers to questions must be set up before the slot runs. Replies are sent in the
 * background, so those tests wait for an item's Sending text to clear or for MessageTh::waitAll
 * before they check the outcome.
 */
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "MarktDeFixture.h"
#include "MessageBoxRecorder.h"
#include "ScriptedApi.h"
#include "SilentPeer.h"
#include "StoredAccount.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "messages/BlockList.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/ConversationRecord.h"
#include "messages/Conversations.h"
#include "messages/MakeAnOffer.h"
#include "messages/MessageTh.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace ConversationListRole;

// The actions on conversations: sending replies, archiving, deleting,
// blocking, offers, notes and the small tools, through the real adapters
// against their fakes where a marketplace is reached.
class TestConversationActions : public QObject
{
    Q_OBJECT

private:
    // The engine is declared first because db is opened from it; for the same reason it is
    // destroyed last, after the connection has gone.
    struct Env
    {
        Env()
            : engine(QStringLiteral("sqlite"))
            , db(engine.openMain())
        {
        }
        DbTestEngine engine;
        std::unique_ptr<Dbfunc> db;
    };

    // A valid record without messages, so a test that checks for one stored message starts from
    // zero.
    static QString emptyRecord() { return QStringLiteral("{\"messages\": []}"); }

    // Account, platform and cid replace whatever values holds under those keys; date, record and
    // title are filled in only where the caller gave none. The default title contains the cid, so
    // t1 becomes "Sofa t1" and a message box can be matched to its conversation. The changes stay
    // in this function's copy of the map.
    static int addConversation(Dbfunc *db, int account, const QString &platform, const QString &cid, QVariantMap values = {})
    {
        values.insert(QStringLiteral("account"), account);
        values.insert(QStringLiteral("platform"), platform);
        values.insert(QStringLiteral("cid"), cid);
        if (!values.contains(QStringLiteral("receiveddate")))
            values.insert(QStringLiteral("receiveddate"), QStringLiteral("2023-03-04 10:00:00"));
        if (!values.contains(QStringLiteral("jsontextdata")))
            values.insert(QStringLiteral("jsontextdata"), emptyRecord());
        if (!values.contains(QStringLiteral("adtitle")))
            values.insert(QStringLiteral("adtitle"), QStringLiteral("Sofa ") + cid);
        return db->insertRecord(values, QStringLiteral("conversationsx"));
    }

    // Reads the database, not the list item. Text that is no JSON object gives an empty array just
    // as a record without messages does.
    static QJsonArray messagesOf(Dbfunc *db, int id)
    {
        const QString text = db->selectValue(QStringLiteral("SELECT jsontextdata FROM conversationsx WHERE id = ") + QString::number(id));
        return QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("messages")).toArray();
    }

    // The selection is built up item by item, so the widget passes through intermediate
    // selections. An id that is not listed is passed over without notice, which some tests rely
    // on.
    static void selectIds(Conversations &c, const QList<int> &ids)
    {
        c.messageList()->clearSelection();
        for (int i = 0; i < c.messageList()->count(); ++i) {
            QListWidgetItem *item = c.messageList()->item(i);
            if (ids.contains(item->data(Id).toInt()))
                item->setSelected(true);
        }
    }

    // Returns nullptr when the id is not listed. The list owns the item and may replace it when it
    // changes, so the tests look the row up again each time and do not keep the pointer.
    static QListWidgetItem *row(Conversations &c, int id)
    {
        for (int i = 0; i < c.messageList()->count(); ++i) {
            if (c.messageList()->item(i)->data(Id).toInt() == id)
                return c.messageList()->item(i);
        }
        return nullptr;
    }

    // The widget is not shown in these tests, so isVisible would be false for every label.
    // isVisibleTo asks whether a label would show if the widget did, and isHidden whether it was
    // hidden explicitly.
    static QString paneText(Conversations &c)
    {
        QStringList texts;
        for (QLabel *l : c.findChildren<QLabel *>())
            if (l->isVisibleTo(&c) || !l->isHidden())
                texts << l->text();
        return texts.join(QLatin1Char('\n'));
    }

    // With KV_SCREENSHOT_DIR set, the dialog is shown and saved there as a
    // picture (for looking at it under a real display).
    static void saveShot(QWidget *w, const QString &name)
    {
        const QString dir = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        w->show();
        // A failed QVERIFY returns from this helper only; the calling test goes on, though it is
        // marked as failed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::qWait(200);
        QVERIFY(w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

private slots:
    // The signal spy built with SIGNAL() finds the argument's type by this name and could not
    // record the NewsItem without it.
    void initTestCase() { qRegisterMetaType<NewsItem>("NewsItem"); }
    // Runs after each test, so that a send still under way does not reach into the next one. It
    // fails if the jobs are not done within 20 seconds.
    void cleanup() { QVERIFY(MessageTh::waitAll(20000)); }

    // A reply typed in the message centre reaches the relay through the
    // real adapter; the row shows the send and then the sent text.
    void replyReachesRelayEndToEnd()
    {
        Env env;
        EbayKlFixture f;
        FakeRelay::Conversation conv;
        conv.id = QStringLiteral("c-1");
        f.relay.addConversation(conv);
        // Keeps the send under way long enough for the checks right after the click to see it.
        f.relay.setDelay(QStringLiteral("/respond.php"), 300);
        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        const int id = addConversation(env.db.get(), account, QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("c-1"));

        Conversations c;
        QSignalSpy news(&c, SIGNAL(sendaddNewsItem(NewsItem)));
        c.reloadList(0, QString(), true);
        selectIds(c, { id });
        c.findChild<QPlainTextEdit *>(QStringLiteral("messageField"))->setPlainText(QStringLiteral("Noch da?"));
        c.on_pushButton_clicked();
        // Set by the time the slot returns, without waiting for the relay.
        QCOMPARE(row(c, id)->data(Sending).toString(), QStringLiteral("Noch da?"));
        QVERIFY(paneText(c).contains(QStringLiteral("Antwort wird gerade gesendet...")));

        // The row is looked up on each try and may be missing while the list is rebuilt, hence the
        // check before data is read. An empty Sending text marks the end of the job.
        QTRY_VERIFY_WITH_TIMEOUT(row(c, id) && row(c, id)->data(Sending).toString().isEmpty(), 15000);
        QCOMPARE(f.relay.conversation(QStringLiteral("c-1")).messages.size(), 1);
        QCOMPARE(f.relay.conversation(QStringLiteral("c-1")).messages.first().toObject().value("textShort").toString(),
                 QStringLiteral("Noch da?"));
        // The sent text has moved from Sending to the row's preview, and no error was left.
        QCOMPARE(row(c, id)->data(TextShort).toString(), QStringLiteral("Noch da?"));
        QCOMPARE(row(c, id)->data(LastError).toString(), QString());
        // The message must be in the stored record too, marked as outgoing, since the list alone
        // would lose it on the next reload.
        const QJsonArray stored = messagesOf(env.db.get(), id);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().toObject().value("boundness").toString(), QStringLiteral("OUTBOUND"));
        QCOMPARE(news.count(), 1);
    }

    void refusedSendKeepsTextAndNamesError_data()
    {
        QTest::addColumn<QString>("adapterError");
        QTest::addColumn<QString>("shown");
        // The platform's own text is shown when there is one; a refusal without text gets the
        // general German sentence.
        QTest::newRow("with text") << QStringLiteral("Thread gesperrt") << QStringLiteral("Thread gesperrt");
        QTest::newRow("without text") << QString() << QStringLiteral("Die Nachricht konnte nicht gesendet werden");
    }

    // A scripted markt.de adapter refuses: the row carries a German text,
    // keeps the draft, and so does the conversation's row.
    void refusedSendKeepsTextAndNamesError()
    {
        QFETCH(QString, adapterError);
        QFETCH(QString, shown);
        Env env;
        ScriptedApiFactory scripted;
        // The refusal has to be scripted before the click, since the job may call the adapter
        // straight away.
        scripted.script().fail(QStringLiteral("sendMessage"), adapterError);
        const int account = env.db->insertRecord({ { QStringLiteral("username"), QStringLiteral("m@example.org") },
                                                   { QStringLiteral("platform"), QStringLiteral("markt.de") } },
                                                 QStringLiteral("accounts"));
        const int id = addConversation(env.db.get(), account, QStringLiteral("markt.de"), QStringLiteral("t1"));
        Conversations c;
        c.reloadList(0, QString(), true);
        selectIds(c, { id });
        c.findChild<QPlainTextEdit *>(QStringLiteral("messageField"))->setPlainText(QStringLiteral("Hallo"));
        c.on_pushButton_clicked();
        // Sending is cleared after a failure as well, so this tells only that the job ended;
        // LastError below tells how.
        QTRY_VERIFY_WITH_TIMEOUT(row(c, id)->data(Sending).toString().isEmpty(), 10000);
        QCOMPARE(scripted.script().count(QStringLiteral("sendMessage")), 1);
        QCOMPARE(row(c, id)->data(LastError).toString(), shown);
        // The text is kept both as the row's draft and in the input field, so it can be sent again
        // without retyping.
        QCOMPARE(row(c, id)->data(Draft).toString(), QStringLiteral("Hallo"));
        QCOMPARE(c.findChild<QPlainTextEdit *>(QStringLiteral("messageField"))->toPlainText(), QStringLiteral("Hallo"));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT lasterror FROM conversationsx WHERE id = ") + QString::number(id)), shown);
        // A refused message must not enter the record, or it would look as if it had been sent.
        QCOMPARE(messagesOf(env.db.get(), id).size(), 0);
    }

    // A conversation whose send is under way gets no second one; the rest
    // of the selection goes.
    void secondSendForSameConversationIsRefused()
    {
        Env env;
        MessageBoxRecorder boxes;
        ScriptedApiFactory scripted;
        const int account = env.db->insertRecord({ { QStringLiteral("username"), QStringLiteral("m@example.org") },
                                                   { QStringLiteral("platform"), QStringLiteral("markt.de") } },
                                                 QStringLiteral("accounts"));
        const int busy = addConversation(env.db.get(), account, QStringLiteral("markt.de"), QStringLiteral("t1"));
        const int idle = addConversation(env.db.get(), account, QStringLiteral("markt.de"), QStringLiteral("t2"));
        Conversations c;
        c.reloadList(0, QString(), true);
        // Stands in for a send under way without starting one: a Sending text that is not empty is
        // enough to have the conversation refused.
        row(c, busy)->setData(Sending, QStringLiteral("vorher"));
        selectIds(c, { busy, idle });
        c.findChild<QPlainTextEdit *>(QStringLiteral("messageField"))->setPlainText(QStringLiteral("Hallo"));
        c.on_pushButton_clicked();
        QVERIFY(MessageTh::waitAll(10000));
        // Two rows were selected and one call was made, which the next line ties to t2.
        QCOMPARE(scripted.script().count(QStringLiteral("sendMessage")), 1);
        QVERIFY(scripted.script().callLines().first().contains(QStringLiteral("t2")));
        QVERIFY(boxes.count() >= 1);
        // The box names the refused conversation by its title, which addConversation built from
        // the cid.
        QVERIFY(boxes.last().text.contains(QStringLiteral("Sofa t1")));
    }

    // Two sends and a worker's write meet on one conversation: all three
    // messages stay in its record.
    void concurrentWritersAllStay()
    {
        Env env;
        EbayKlFixture f;
        FakeRelay::Conversation conv;
        conv.id = QStringLiteral("c-2");
        f.relay.addConversation(conv);
        // Holds both replies open, so that the two sends overlap.
        f.relay.setDelay(QStringLiteral("/respond.php"), 400);
        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        const int id = addConversation(env.db.get(), account, QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("c-2"));
        bool workerWrote = false;
        f.relay.onRequest = [&](const QString &script) {
            if (script != QLatin1String("/respond.php") || workerWrote)
                return;
            // Set before the write, so the second reply's request does not add another incoming
            // message.
            workerWrote = true;
            const QJsonObject inbound{ { "boundness", "INBOUND" }, { "textShort", "Vom Käufer" }, { "type", "MESSAGE" } };
            // Written while a send is still waiting for its answer. A sender that read the record
            // before its call and saved that old copy afterwards would wipe this message out.
            QCOMPARE(ConversationRecord::append(env.db.get(), QString::number(id), inbound), ConversationRecord::Result::Appended);
        };
        MessageTh::start(new MessageTh(QString::number(id), QStringLiteral("Eins"), {}, false), nullptr, nullptr);
        MessageTh::start(new MessageTh(QString::number(id), QStringLiteral("Zwei"), {}, false), nullptr, nullptr);
        QVERIFY(MessageTh::waitAll(20000));
        QVERIFY(workerWrote);
        QStringList texts;
        for (const QJsonValue &m : messagesOf(env.db.get(), id))
            texts << m.toObject().value("textShort").toString();
        // The order in which the three are stored depends on timing, so the texts are compared
        // sorted.
        texts.sort();
        QCOMPARE(texts, (QStringList{ "Eins", "Vom Käufer", "Zwei" }));
    }

    // willhaben: each send carries a fresh client message id (the first
    // argument), the conversation's long id second, and keeps it.
    void willhabenGetsFreshClientMessageId()
    {
        Env env;
        ScriptedApiFactory scripted;
        const int account = env.db->insertRecord({ { QStringLiteral("username"), QStringLiteral("w@example.org") },
                                                   { QStringLiteral("platform"), QStringLiteral("willhaben.at") } },
                                                 QStringLiteral("accounts"));
        // The record already holds one message with a client id of its own. The two sends must add
        // to it and not take over "alt-1".
        const QString old = QStringLiteral("{\"messages\": [{\"boundness\": \"OUTBOUND\", \"clientMessageId\": \"alt-1\"}]}");
        const int id = addConversation(env.db.get(), account, QStringLiteral("willhaben.at"), QStringLiteral("w1"),
                                       { { QStringLiteral("cidlong"), QStringLiteral("conv-77") },
                                         { QStringLiteral("jsontextdata"), old } });
        for (int i = 0; i < 2; ++i)
            MessageTh::start(new MessageTh(QString::number(id), QStringLiteral("Hi"), {}, false), nullptr, nullptr);
        QVERIFY(MessageTh::waitAll(10000));
        const QList<ScriptedCall> calls = scripted.script().calls();
        QCOMPARE(calls.size(), 2);
        QStringList used;
        for (const ScriptedCall &call : calls) {
            // QUuid is null for text that is not a well-formed UUID, so this checks the form of
            // the id as well as its presence.
            QVERIFY(!QUuid(call.args.at(0)).isNull());
            QCOMPARE(call.args.at(1), QStringLiteral("conv-77"));
            used << call.args.at(0);
        }
        QVERIFY(used.at(0) != used.at(1));
        const QJsonArray stored = messagesOf(env.db.get(), id);
        // One old message plus two sent ones; index 0 is the old one, so the new ids are read at 1
        // and 2.
        QCOMPARE(stored.size(), 3);
        QStringList kept{ stored.at(1).toObject().value("clientMessageId").toString(),
                          stored.at(2).toObject().value("clientMessageId").toString() };
        // The sends may finish in another order than they called, so both lists are sorted before
        // they are compared.
        kept.sort();
        used.sort();
        QCOMPARE(kept, used);
    }

    // Archiving 20 rows against a slow markt.de: meanwhile a message
    // arrives, a row is removed and another refreshed; the walk goes on by
    // id, one call per conversation still listed.
    void archiveWalksByIdWhileListChanges()
    {
        Env env;
        MarktDeFixture f;
        f.fake.acceptAnyTime = true;
        // Slows each answer down so that the list can change while the walk is waiting.
        f.fake.server().latencyMs = 200;
        const int account = storeActiveAccount(f.account, QStringLiteral("M"));
        QList<int> ids;
        for (int i = 0; i < 20; ++i) {
            const QString thread = QStringLiteral("t%1").arg(i);
            f.fake.addThread(thread, {}, {});
            // The minute counts down from 59 for i = 0 to 40 for i = 19, two digits each, so the
            // ids run from newest to oldest without equal dates.
            ids << addConversation(env.db.get(), account, QStringLiteral("markt.de"), thread,
                                   { { QStringLiteral("receiveddate"), QStringLiteral("2023-03-04 10:%1:00").arg(59 - i, 2, 10, QLatin1Char('0')) } });
        }
        // Older than the other twenty and not selected; it must come through the walk untouched.
        const int other = addConversation(env.db.get(), account, QStringLiteral("markt.de"), QStringLiteral("x"),
                                          { { QStringLiteral("receiveddate"), QStringLiteral("2020-01-01 10:00:00") } });
        Conversations c;
        c.reloadList(0, QString(), true);
        selectIds(c, ids);
        int actions = 0;
        // Called while the archive slot is still at work, so these changes hit the list in the
        // middle of the walk. Where they shift the rows, a walk by row number would skip one
        // conversation or take another twice.
        f.fake.onAction = [&](const QString &action) {
            if (action != QLatin1String("executeMailboxThreadAction"))
                return;
            ++actions;
            if (actions == 2)
                c.messageArrived(QString::number(other), true);
            // Takes out a conversation far down the selection before its turn, so no call may be
            // made for it.
            if (actions == 3)
                c.removeRow(QString::number(ids.at(15)));
            if (actions == 4)
                c.refreshRow(QString::number(ids.at(10)));
        };
        c.on_convActionArchivieren_triggered();
        // Twenty were selected and one was removed on the way, which leaves 19 calls and 19
        // archived rows.
        QCOMPARE(f.fake.actionCount(QStringLiteral("executeMailboxThreadAction")), 19);
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM conversationsx WHERE archiv = 1")), QStringLiteral("19"));
        QVERIFY(row(c, other));
        QCOMPARE(c.messageList()->count(), 1);
        // The window must be usable again once the walk is over.
        QVERIFY(c.isEnabled());
    }

    // A failing platform is told once after the walk, with its text; the
    // conversations are archived locally; restoring makes no call.
    void failedArchiveCallsAreReportedAndRestoreCallsNothing()
    {
        Env env;
        MessageBoxRecorder boxes;
        MarktDeFixture f;
        f.fake.acceptAnyTime = true;
        // The platform answers this action with a fault, whose text has to turn up in the message
        // box.
        f.fake.overrideAction(QStringLiteral("executeMailboxThreadAction"), FakeMarktDe::fault(QStringLiteral("Postfach gesperrt")));
        const int account = storeActiveAccount(f.account, QStringLiteral("M"));
        f.fake.addThread(QStringLiteral("t1"), {}, {});
        f.fake.addThread(QStringLiteral("t2"), {}, {});
        // Placed in folder -50 and unread, so archiving it has to lower that folder's count.
        const int a = addConversation(env.db.get(), account, QStringLiteral("markt.de"), QStringLiteral("t1"),
                                      { { QStringLiteral("folder"), -50 }, { QStringLiteral("unread"), 1 } });
        const int b = addConversation(env.db.get(), account, QStringLiteral("markt.de"), QStringLiteral("t2"));
        Conversations c;
        QSignalSpy counts(&c, &Conversations::folderCountChange);
        c.reloadList(-50, QString(), true);
        c.reloadList(0, QString(), true);
        c.reloadList(-50, QString(), true);
        // The view ended on folder -50, where b is not listed, so a alone gets selected. That is
        // why a single call is expected.
        selectIds(c, { a, b });
        // Showing it marked it read; it counts as unread again here.
        row(c, a)->setData(Unread, 1);
        // Drops the count changes caused by loading and selecting, so what follows comes from
        // archiving alone.
        counts.clear();
        c.on_convActionArchivieren_triggered();
        QCOMPARE(f.fake.actionCount(QStringLiteral("executeMailboxThreadAction")), 1);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("Postfach gesperrt")));
        QVERIFY(boxes.last().text.contains(QStringLiteral("Sofa t1")));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT archiv FROM conversationsx WHERE id = ") + QString::number(a)), QStringLiteral("1"));
        // The second argument is the change, not the new count: one unread conversation left, so
        // -1.
        QCOMPARE(counts.count(), 1);
        QCOMPARE(counts.first().at(1).toInt(), -1);
        Q_UNUSED(b)

        // Restoring in the archive view.
        c.findChild<QCheckBox *>(QStringLiteral("ShowArchiv"))->setChecked(true);
        // The list is loaded again after the box is ticked, so that the archived conversation can
        // be selected.
        c.reloadList(-50, QString(), true);
        selectIds(c, { a });
        row(c, a)->setData(Unread, 1);
        counts.clear();
        c.on_convActionArchivieren_triggered();
        // Still the one call from archiving; restoring added none.
        QCOMPARE(f.fake.actionCount(QStringLiteral("executeMailboxThreadAction")), 1);
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT archiv FROM conversationsx WHERE id = ") + QString::number(a)), QStringLiteral("0"));
        QCOMPARE(counts.count(), 1);
        // The unread conversation is back in its folder, so the count goes up by the 1 it had
        // lost.
        QCOMPARE(counts.last().at(1).toInt(), 1);
        QCOMPARE(boxes.count(), 1);
    }

    // Deleting for good in the archive view calls nothing and leaves the
    // count alone (archiving lowered it); the trash key is written.
    void deleteFromArchiveViewKeepsCount()
    {
        Env env;
        MessageBoxRecorder boxes;
        // The confirmation is asked inside the slot, so its answer has to be ready beforehand.
        boxes.answerNext(true);
        ScriptedApiFactory scripted;
        const int account = env.db->insertRecord({ { QStringLiteral("username"), QStringLiteral("s@example.org") },
                                                   { QStringLiteral("platform"), QStringLiteral("shpock") } },
                                                 QStringLiteral("accounts"));
        const int id = addConversation(env.db.get(), account, QStringLiteral("shpock"), QStringLiteral("s1"),
                                       { { QStringLiteral("folder"), -50 }, { QStringLiteral("unread"), 1 }, { QStringLiteral("archiv"), 1 } });
        env.db->insertRecord({ { QStringLiteral("parentid"), id }, { QStringLiteral("note"), QStringLiteral("n") } },
                             QStringLiteral("conversationsx_notes"));
        Conversations c;
        QSignalSpy counts(&c, &Conversations::folderCountChange);
        c.findChild<QCheckBox *>(QStringLiteral("ShowArchiv"))->setChecked(true);
        c.reloadList(-50, QString(), true);
        selectIds(c, { id });
        // Read before the deletion, since the row is gone afterwards and the expected trash key is
        // built from this text.
        const QString date = row(c, id)->data(DateText).toString();
        // Makes the row unread once more after selecting it, so that a count change would show up
        // if deletion sent one.
        row(c, id)->setData(Unread, 1);
        counts.clear();
        c.on_convActionKonversation_dauerhaft_l_schen_triggered();
        QCOMPARE(counts.count(), 0);
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM conversationsx")), QStringLiteral("0"));
        // The key here is the hash of the date text alone; deleteReachesRelay expects the cid in
        // front of it.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT messageid FROM message_trash")), md5Hex(date));
        // The note stays in its table although its conversation is gone.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM conversationsx_notes")), QStringLiteral("1"));
        QCOMPARE(scripted.script().calls().size(), 0);
    }

    // Blocking an eBay Kleinanzeigen conversation through the real adapter:
    // the relay is told (with the report), the partner listed, folder -50.
    void blockReachesRelayAndListsPartner()
    {
        Env env;
        MessageBoxRecorder boxes;
        // Two answers are queued, and the relay must then show both marks, blocked and spam.
        boxes.answerNext(true);
        boxes.answerNext(true);
        EbayKlFixture f;
        FakeRelay::Conversation conv;
        conv.id = QStringLiteral("c-9");
        f.relay.addConversation(conv);
        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        // The account's side is the seller, so the partner to be listed is the buyer, b-1.
        const int id = addConversation(env.db.get(), account, QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("c-9"),
                                       { { QStringLiteral("role"), QStringLiteral("Seller") },
                                         { QStringLiteral("useridbuyer"), QStringLiteral("b-1") },
                                         { QStringLiteral("buyername"), QStringLiteral("Bea") } });
        Conversations c;
        c.reloadList(0, QString(), true);
        selectIds(c, { id });
        c.on_convActionBlockieren_triggered();
        QVERIFY(f.relay.conversation(QStringLiteral("c-9")).blocked);
        QVERIFY(f.relay.conversation(QStringLiteral("c-9")).spam);
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT folder FROM conversationsx")), QStringLiteral("-50"));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT blacklist_userid FROM blacklist_conversation")), QStringLiteral("b-1"));
        // The view shows folder 0, and the blocked conversation has moved to -50.
        QCOMPARE(c.messageList()->count(), 0);
    }

    // The block list: newest first, the oldest selected; a lifted block
    // goes; one whose deletion fails stays and is told.
    void blockListLiftsOnlyWhatWasDeleted()
    {
        Env env;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        // Inserted oldest first, so the expected order cannot come from the order of insertion.
        // The first seven characters, such as 2023-01, serve as both user id and name.
        for (const char *when : { "2023-01-01 10:00:00", "2023-05-01 10:00:00" })
            env.db->insertRecord({ { QStringLiteral("blacklist_userid"), QString::fromLatin1(when).left(7) },
                                   { QStringLiteral("blacklist_username"), QString::fromLatin1(when).left(7) },
                                   { QStringLiteral("blacklist_platform"), QStringLiteral("eBay Kleinanzeigen") },
                                   { QStringLiteral("blacklist_datetime"), QString::fromLatin1(when) } },
                                 QStringLiteral("blacklist_conversation"));
        // The empty line and the leading space are there on purpose: the dialog has to show the
        // option's text unchanged.
        env.db->setOption(QStringLiteral("spamfilter"), QStringLiteral("gewinn\n\n bitcoin"));
        BlockList dialog(nullptr);
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("01.05.2023"));
        // The oldest entry is selected from the start, so the first lift below needs no click and
        // takes the one from January.
        QVERIFY(tree->topLevelItem(1)->isSelected());
        QCOMPARE(dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))->toPlainText(), QStringLiteral("gewinn\n\n bitcoin"));
        saveShot(&dialog, QStringLiteral("BlockList"));

        // Called by name through the meta-object. Caller and dialog share a thread, so the slot
        // has finished when this returns.
        QMetaObject::invokeMethod(&dialog, "on_actionBlockade_aufheben_triggered");
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM blacklist_conversation")), QStringLiteral("1"));

        // With the table renamed the deletion fails in the database, while the dialog still shows
        // its entry.
        env.db->execSql(QStringLiteral("ALTER TABLE blacklist_conversation RENAME TO blacklist_gone"));
        const int shown = boxes.count();
        tree->topLevelItem(0)->setSelected(true);
        QMetaObject::invokeMethod(&dialog, "on_actionBlockade_aufheben_triggered");
        QCOMPARE(tree->topLevelItemCount(), 1);
        // Two more boxes: the question, which gets the default answer, and then the failure.
        QCOMPARE(boxes.count(), shown + 2);
        QCOMPARE(boxes.last().kind, 2);
        // Gives the table its name back before the dialog and the database go.
        env.db->execSql(QStringLiteral("ALTER TABLE blacklist_gone RENAME TO blacklist_conversation"));
    }

    void counterOfferDialogKeepsRange_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("shown");
        QTest::newRow("plain") << 12.5 << 12.5;
        // Values outside the range from 0 to 99999 are moved to the nearer end and not refused.
        QTest::newRow("too high") << 123456.0 << 99999.0;
        QTest::newRow("negative") << -3.0 << 0.0;
        // The field keeps two decimals, so 1.236 is rounded up to 1.24.
        QTest::newRow("third decimal") << 1.236 << 1.24;
    }

    void counterOfferDialogKeepsRange()
    {
        QFETCH(double, given);
        QFETCH(double, shown);
        MakeAnOffer dialog(nullptr, given);
        // The tag is a plain char pointer; wrapping it makes the comparison go by text and not by
        // address.
        if (QByteArray(QTest::currentDataTag()) == "plain")
            saveShot(&dialog, QStringLiteral("MakeAnOffer"));
        // QCOMPARE allows doubles a tiny relative difference, so the rounded 1.24 need not match
        // to the last bit.
        QCOMPARE(dialog.amount(), shown);
        QCOMPARE(dialog.comment(), QString());
        QCOMPARE(dialog.findChild<QDoubleSpinBox *>(QStringLiteral("offerVal"))->maximumWidth(), 80);
    }

    // The path column holds the expected end of the address; an empty one means that no page can
    // be named for the ad.
    void adPages_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("adId");
        QTest::addColumn<QString>("path");
        // This platform is matched regardless of case: "Markt.de" here and "markt.de" in the last
        // entry both give a page. The eBay name has to match exactly, and its lower-case form
        // gives nothing.
        QTest::newRow("markt.de") << "Markt.de" << "123" << "/x/x/a/123/";
        QTest::newRow("shpock") << "shpock" << "abc" << "/i/abc/";
        QTest::newRow("ebay exact") << "eBay Kleinanzeigen" << "77" << "/s-anzeige/x/77";
        QTest::newRow("ebay lower") << "ebay kleinanzeigen" << "77" << "";
        // The id has two parts joined by a bar, and the page takes the second: 11|22 leads to
        // adId=22. With one part there is nothing to take.
        QTest::newRow("willhaben") << "willhaben.at" << "11|22" << "/iad/object?adId=22";
        QTest::newRow("willhaben without part") << "willhaben.at" << "11" << "";
        // Slashes inside the id are encoded, so 1/../x stays one path segment and cannot lead to
        // another page.
        QTest::newRow("encoded") << "markt.de" << "1/../x" << "/x/x/a/1%2F..%2Fx/";
    }

    void adPages()
    {
        QFETCH(QString, platform);
        QFETCH(QString, adId);
        QFETCH(QString, path);
        // Every web host gets a local address, so the start of the result is known whichever
        // platform the entry names.
        for (const char *host : { "ebayklweb", "marktdeweb", "kalaydoweb", "quokaweb", "shpockweb", "willhabenweb" })
            ServiceEndpoints::instance().setUrl(QLatin1String(host), QStringLiteral("https://127.0.0.1/") + QLatin1String(host) + QLatin1Char('/'));
        const QString url = Conversations::adPageUrl(platform, adId);
        if (path.isEmpty()) {
            QVERIFY(url.isEmpty());
            return;
        }
        QVERIFY2(url.startsWith(QLatin1String("https://127.0.0.1/")) && url.endsWith(path), qPrintable(url));
    }

    // The rating goes through the real adapter to the relay; afterwards the
    // conversation no longer offers one.
    void ratingReachesRelay()
    {
        Env env;
        MessageBoxRecorder boxes;
        EbayKlFixture f;
        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        // The own side is the seller, so the relay must get the buyer b-2 as the other party and
        // s-2 as the own user id.
        const int id = addConversation(env.db.get(), account, QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("c-6"),
                                       { { QStringLiteral("ratingPossible"), 1 }, { QStringLiteral("role"), QStringLiteral("SELLER") },
                                         { QStringLiteral("adid"), QStringLiteral("ad-1") },
                                         { QStringLiteral("useridbuyer"), QStringLiteral("b-2") },
                                         { QStringLiteral("useridseller"), QStringLiteral("s-2") } });
        Conversations c;
        c.reloadList(0, QString(), true);
        selectIds(c, { id });
        // The middle of the choices, which has to reach the relay as how=0.5.
        c.findChild<QRadioButton *>(QStringLiteral("FeedbackMittelmaessig"))->setChecked(true);
        c.on_SendFeedback_clicked();
        // The request runs off the window's thread; the seller is told once it returned.
        QTRY_COMPARE(boxes.count(), 1);
        const QList<FakeHttpServer::Request> sent = f.relay.requests(QStringLiteral("/feedback.php"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query.queryItemValue(QStringLiteral("how")), QStringLiteral("0.5"));
        QCOMPARE(sent.first().query.queryItemValue(QStringLiteral("other")), QStringLiteral("b-2"));
        QCOMPARE(sent.first().query.queryItemValue(QStringLiteral("myuserid")), QStringLiteral("s-2"));
        // Cleared in the database too, so the rating is not offered again after a reload.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT ratingPossible FROM conversationsx")), QStringLiteral("0"));
        QCOMPARE(boxes.last().kind, 0);
    }

    // Deleting for good in the normal view reaches the relay once and
    // writes the trash key of cid and date.
    void deleteReachesRelay()
    {
        Env env;
        MessageBoxRecorder boxes;
        boxes.answerNext(true);
        EbayKlFixture f;
        FakeRelay::Conversation conv;
        conv.id = QStringLiteral("c-7");
        f.relay.addConversation(conv);
        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        const int id = addConversation(env.db.get(), account, QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("c-7"));
        Conversations c;
        c.reloadList(0, QString(), true);
        selectIds(c, { id });
        // Taken before the slot runs, because the row does not survive it.
        const QString date = row(c, id)->data(DateText).toString();
        c.on_convActionKonversation_dauerhaft_l_schen_triggered();
        QCOMPARE(f.relay.requests(QStringLiteral("/conversation_delete.php")).size(), 1);
        QVERIFY(!f.relay.hasConversation(QStringLiteral("c-7")));
        // Cid and date are joined without anything between them; another order or a separator
        // would give another key.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT messageid FROM message_trash")), md5Hex(QStringLiteral("c-7") + date));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM conversationsx")), QStringLiteral("0"));
        // Only the confirmation was shown; a deletion that went well is not announced.
        QCOMPARE(boxes.count(), 1);
    }

    void silentRelayCancelled_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("told");
        QTest::newRow("archive") << "archive" << "offen";
        QTest::newRow("delete") << "delete" << "offen";
        QTest::newRow("block") << "block" << "offen";
        // The rating has a wording of its own, while the three list actions share "offen".
        QTest::newRow("rating") << "rating" << "vielleicht trotzdem angekommen";
    }

    // The relay takes the first conversation's call and never answers: the
    // busy dialog waits while the message centre keeps serving, Abbrechen
    // closes it at once; that conversation stays as it was here (its
    // platform may have taken the action, the seller is told and the
    // messages are asked for anew), the second one gets no call.
    void silentRelayCancelled()
    {
        QFETCH(QString, action);
        QFETCH(QString, told);
        Env env;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        EbayKlFixture f;
        SilentPeer silent;
        QVERIFY(silent.isListening());
        // Set after the fixture was built, so that this address holds whatever the fixture has set
        // itself.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), silent.url());
        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        // One set of values serves all four actions: the rating needs ratingPossible, blocking
        // needs the role and the partner's id.
        const QVariantMap values{ { QStringLiteral("ratingPossible"), 1 }, { QStringLiteral("role"), QStringLiteral("Seller") },
                                  { QStringLiteral("useridbuyer"), QStringLiteral("b-1") } };
        const int a = addConversation(env.db.get(), account, QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("c-1"), values);
        const int b = addConversation(env.db.get(), account, QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("c-2"), values);
        Conversations c;
        QSignalSpy refresh(&c, &Conversations::DoMessagesNow);
        c.reloadList(0, QString(), true);
        selectIds(c, { a, b });
        // The action is handed over as a callable, because the cancel has to happen while the slot
        // is still waiting for its answer.
        const SilentPeer::Seen seen = silent.cancelWhenAsked(&c, [&] {
            if (action == QLatin1String("archive"))
                c.on_convActionArchivieren_triggered();
            else if (action == QLatin1String("delete"))
                c.on_convActionKonversation_dauerhaft_l_schen_triggered();
            else if (action == QLatin1String("block"))
                c.on_convActionBlockieren_triggered();
            else
                c.on_SendFeedback_clicked();
        });
        KV_VERIFY_CANCELLED_AT_ONCE(seen);
        // The count is compared with itself a little later, so it does not matter how many
        // connections the first call took. A late call for the second conversation would raise it.
        const int asked = silent.connections();
        QTest::qWait(200);
        QCOMPARE(silent.connections(), asked);
        QVERIFY2(boxes.last().text.contains(told), qPrintable(boxes.last().text));
        // Asked for once, since the platform may have carried out the action although no answer
        // came.
        QCOMPARE(refresh.size(), 1);
        // One query covers all four actions: archiving, blocking or rating would change one of the
        // three columns, and deleting would lower the count of 2.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM conversationsx WHERE archiv = 0 AND folder = 0 "
                                                    "AND ratingPossible = 1")),
                 QStringLiteral("2"));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM message_trash")), QStringLiteral("0"));
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM blacklist_conversation")), QStringLiteral("0"));
        QCOMPARE(c.messageList()->count(), 2);
        QVERIFY(c.isEnabled());
        // The endpoints are shared by the whole program, so the silent address must not carry over
        // into the next test.
        ServiceEndpoints::instance().reload();
    }

    // Without the account's row nothing is sent and a message says so.
    void ratingWithoutAccountSendsNothing()
    {
        Env env;
        MessageBoxRecorder boxes;
        EbayKlFixture f;
        const int id = addConversation(env.db.get(), 999, QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("c-5"),
                                       { { QStringLiteral("ratingPossible"), 1 } });
        // The account has to exist while the list is loaded and be gone when the rating is sent.
        // That is why it is inserted here and deleted only after reloadList.
        env.db->insertRecord({ { QStringLiteral("id"), 999 }, { QStringLiteral("username"), QStringLiteral("x") } }, QStringLiteral("accounts"));
        Conversations c;
        c.reloadList(0, QString(), true);
        env.db->execSql(QStringLiteral("DELETE FROM accounts"));
        selectIds(c, { id });
        c.on_SendFeedback_clicked();
        QCOMPARE(boxes.count(), 1);
        // The box has to name the account as the reason, and the relay must have seen no request.
        QVERIFY(boxes.last().text.contains(QStringLiteral("Konto")));
        QCOMPARE(f.relay.requests(QStringLiteral("/feedback.php")).size(), 0);
    }

    // A note on two conversations, then changed while the pane is drawn
    // anew behind the dialog: the bubble is found again by its id.
    void noteEditFindsBubbleAgain()
    {
        Env env;
        const int account = env.db->insertRecord({ { QStringLiteral("username"), QStringLiteral("s@example.org") },
                                                   { QStringLiteral("platform"), QStringLiteral("markt.de") } },
                                                 QStringLiteral("accounts"));
        const int a = addConversation(env.db.get(), account, QStringLiteral("markt.de"), QStringLiteral("n1"));
        const int b = addConversation(env.db.get(), account, QStringLiteral("markt.de"), QStringLiteral("n2"));
        Conversations c;
        c.reloadList(0, QString(), true);
        selectIds(c, { a, b });
        // The text has two lines so that the way line breaks are stored and shown is covered as
        // well.
        c.findChild<QPlainTextEdit *>(QStringLiteral("messageField"))->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
        c.on_addNote_clicked();
        // One note row for each selected conversation, not one shared by both.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM conversationsx_notes")), QStringLiteral("2"));
        // Down to one conversation, so that the pane shows the bubble of its note.
        selectIds(c, { a });
        const QString noteId = env.db->selectValue(QStringLiteral("SELECT id FROM conversationsx_notes WHERE parentid = ") + QString::number(a));
        // Set up before editNote, which does not return until its dialog is closed. The timer
        // fires inside the dialog's own event loop.
        QTimer::singleShot(100, [&c]() {
            // The pane is drawn anew while the dialog is open.
            QMetaObject::invokeMethod(&c, "on_messagelist_itemSelectionChanged");
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            modal->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("Neu\nzwei"));
            // Closes the dialog as its OK button would, which lets editNote go on and save the
            // text.
            QMetaObject::invokeMethod(modal, "accept");
        });
        c.editNote(noteId);
        // The database keeps the line break as typed; the label below shows it as <br>.
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT note FROM conversationsx_notes WHERE id = ") + noteId), QStringLiteral("Neu\nzwei"));
        bool found = false;
        // The redraw has replaced the labels that existed when the dialog opened, so the bubble is
        // looked for among the present ones by its note id.
        for (QWidget *w : c.paneWidgets)
            if (w->property("myid").toString() == noteId) {
                found = true;
                QVERIFY(qobject_cast<QLabel *>(w)->text().contains(QStringLiteral("Neu<br>zwei")));
            }
        // Without this the loop would pass even if no bubble carried the id.
        QVERIFY(found);
        // The application-wide mark for an open window has to be back at 0 once the dialog is
        // closed.
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
    }
};

QTEST_MAIN(TestConversationActions)
#include "tst_conversationactions.moc"
