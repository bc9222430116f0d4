/*
 * Drives a conversation window from the arrival of a message to an answer and a paused ad, with a
 * fake relay and a fake profile service in place of the real ones. Account, ad and conversation
 * are stored in the program's database and set up in the fakes under the same ids, so an action in
 * the window can be checked on both sides. A signal from a second thread opens the window, and
 * clicks in it do the rest. Most steps finish later than the call that starts them, so those
 * checks keep the event loop running until the result is there.
 */
#include "EbayKlFixture.h"
#include "FakeMobileApi.h"
#include "MainWindow.h"
#include "ProgramHome.h"
#include "StoredAccount.h"

#include "db/Dbfunc.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/ConversationPopUp.h"
#include "messages/Conversations.h"
#include "messages/MessageTh.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDockWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QtTest>

// Stands for the conversation worker: it reaches the window by its signals.
class ConversationSender : public QObject
{
    Q_OBJECT
signals:
    // The SIGNAL() connections below find these by the text of their name and parameter types, so
    // a rename shows up only at run time, as a failed connect.
    void sendaddNewsItem(NewsItem item);
    void MessageRefresh(QString id);
};

// The conversation window in the real main window on a real display: a new
// message with "PopUpConversations" on opens it; an answer from it reaches
// the relay and the message centre's row follows; pausing the ad from the
// side panel reaches the relay and the buttons follow the ad's folder.
class TstConversationWindow : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    // Null until initTestCase() has built the window; Qt Test runs no test slot if that one fails.
    MainWindow *w = nullptr;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<NewsItem>("NewsItem");
        QVERIFY(m_home.use());
        // Answers message boxes in place of a user, so none waits for a click. It is set before
        // the window is built, as boxes can come up during the start; cleanupTestCase() puts an
        // empty handler back.
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
        ProgramHome::rejectSettingsDialogs(this);
        m_home.accepted();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void cleanupTestCase()
    {
        // The message threads have to be done before the window is hidden and the message box
        // handler is taken away.
        QVERIFY(MessageTh::waitAll(20000));
        w->hide();
        setMessageBoxHandler({});
    }

    void newMessageAnswerAndPause()
    {
        EbayKlFixture f;
        FakeRelay::Conversation conv;
        conv.id = QStringLiteral("c-1");
        f.relay.addConversation(conv);
        f.relay.addAd({ QStringLiteral("1001"), QStringLiteral("Sofa") });
        FakeMobileApi profiles;
        profiles.install();
        profiles.addAccount(f.account.username, QStringLiteral("Geheim+1 &x"));
        profiles.addProfile(QStringLiteral("42"), FakeMobileApi::sampleProfile());
        const int account = storeActiveAccount(f.account, QStringLiteral("Kl"));
        // The ad starts as ACTIVE in folder -9. After the pause the test expects PAUSED at the
        // relay, folder -7 here, and "Fortsetzen" instead of "Pausieren" on the button.
        const int ad = w->db->insertRecord({ { "title", "Sofa" }, { "itemid", "1001" }, { "account", account }, { "ebay_active", 1 },
                                             { "state", "ACTIVE" }, { "folder", -9 }, { "folderactive", 0 } },
                                           QStringLiteral("items"));
        // This inbound message goes only into the local row. The relay's conversation gets none,
        // so a count of 1 there later means the answer alone.
        const QJsonArray messages{ QJsonObject{ { "boundness", "INBOUND" }, { "type", "MESSAGE" }, { "textShort", "Noch da?" },
                                                { "receivedDate", "2023-03-04 10:00:00" } } };
        // The cid and adid match the conversation and the ad given to the relay, useridbuyer 42
        // matches the profile added above, and buyername supplies the "Erika" expected in the
        // window title.
        const int id = w->db->insertRecord({ { "account", account }, { "platform", "eBay Kleinanzeigen" }, { "cid", "c-1" },
                                             { "adid", "1001" }, { "adtitle", "Sofa" }, { "role", "seller" }, { "buyername", "Erika" },
                                             { "useridbuyer", "42" }, { "receiveddate", "2023-03-04 10:00:00" }, { "unread", 1 },
                                             { "jsontextdata", QString::fromUtf8(QJsonDocument(QJsonObject{ { "messages", messages } }).toJson()) } },
                                           QStringLiteral("conversationsx"));
        Conversations *centre = w->conversations;
        // Loads the row into the list before the message is announced, so the answer has a row to
        // update.
        centre->reloadList(0, QString(), true);
        w->db->setOption(QStringLiteral("PopUpConversations"), QStringLiteral("1"));

        // The worker announces the message from its own thread.
        QThread thread;
        ConversationSender sender;
        sender.moveToThread(&thread);
        // Blocking makes the worker wait until addNewsItem() has returned, so MessageRefresh is
        // emitted only after that. It needs the sender in another thread, since a blocking
        // connection within one thread deadlocks, and it needs the main thread to process events,
        // which the QTRY wait below does.
        connect(&sender, SIGNAL(sendaddNewsItem(NewsItem)), w, SLOT(addNewsItem(NewsItem)), Qt::BlockingQueuedConnection);
        connect(&sender, SIGNAL(MessageRefresh(QString)), w, SLOT(messageRefresh(QString)), Qt::QueuedConnection);
        thread.start();
        // With sender as the context object the lambda is queued to the sender's thread and runs
        // there. It holds sender by reference, which is fine as long as thread.wait() comes before
        // the end of this slot.
        QMetaObject::invokeMethod(&sender, [&sender, id] {
            NewsItem n;
            n.infotype = QStringLiteral("newmessage");
            n.itemid = QString::number(id);
            n.title = QStringLiteral("Sofa");
            n.indate = QDateTime::currentDateTime();
            emit sender.sendaddNewsItem(n);
            emit sender.MessageRefresh(QString::number(id));
        });
        QTRY_VERIFY_WITH_TIMEOUT(!conversationPopUps(w).isEmpty(), 10000);
        // A QThread must not be destroyed while it runs, so it is ended here, and the sender that
        // lives in it is no longer in use when both go out of scope.
        thread.quit();
        thread.wait();
        ConversationPopUp *window = conversationPopUps(w).first();
        QCOMPARE(window->conversationId, QString::number(id));
        QTRY_VERIFY(window->dock->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Konversation mit Erika"));
        auto *pause = window->findChild<QPushButton *>(QStringLiteral("PauseButton"));
        QVERIFY(pause->isVisible());
        QCOMPARE(pause->text(), QStringLiteral("Pausieren"));

        // The answer.
        auto *field = window->findChild<QPlainTextEdit *>(QStringLiteral("messageField"));
        field->setPlainText(QStringLiteral("Ja, noch da."));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
        // Two waits, because the relay can hold the message before the window has heard of the
        // success and emptied its field.
        QTRY_VERIFY_WITH_TIMEOUT(f.relay.conversation(QStringLiteral("c-1")).messages.size() == 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(field->toPlainText().isEmpty(), 15000);
        // Looked up by conversation id, so the check does not depend on where the row stands in
        // the list.
        QListWidgetItem *row = nullptr;
        for (int i = 0; i < centre->messageList()->count(); ++i)
            if (centre->messageList()->item(i)->data(ConversationListRole::Id).toInt() == id)
                row = centre->messageList()->item(i);
        QVERIFY(row);
        QTRY_COMPARE(row->data(ConversationListRole::TextShort).toString(), QStringLiteral("Ja, noch da."));

        // Pausing from the side panel.
        openConversationPopUp(w->db, w, QString::number(id));
        // window and pause are the pointers from before, so the call above has to bring the
        // existing window back rather than make a second one.
        QTRY_VERIFY(window->dock->isVisible());
        QTest::mouseClick(pause, Qt::LeftButton);
        // No waiting here: the relay, the database and the caption must all be up to date by the
        // time mouseClick() returns.
        QCOMPARE(f.relay.ad(QStringLiteral("1001")).state, QStringLiteral("PAUSED"));
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = %1").arg(ad)), QStringLiteral("-7"));
        QCOMPARE(pause->text(), QStringLiteral("Fortsetzen"));
        w->db->setOption(QStringLiteral("PopUpConversations"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TstConversationWindow)
#include "tst_conversationwindow_xvfb.moc"
