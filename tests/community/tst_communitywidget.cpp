/*
 * Drives a CommunityWidget from outside, through its own calls, the signals of its Community
 * client and its child widgets, while a fake relay plays the web scripts. A test builds an Env,
 * prepares history, options or replies, creates the view, and then reads the outcome from the
 * bubbles, the input, the recorded message boxes and the relay's counters. Reloads and sends end
 * later, in the event loop, so reloaded() and send() set up a spy first and wait for historyLoaded
 * or messageSent. Addresses, timeouts, application properties and the browser hooks belong to the
 * whole process; init(), the next Env or the test itself sets them back.
 */
#include "AccountCheckWait.h"
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "FakeChatServer.h"
#include "FakeCommunityRelay.h"
#include "MessageBoxRecorder.h"

#include "common/BrowserOpener.h"
#include "common/ServiceEndpoints.h"
#include "db/BrowserPath.h"
#include "community/Community.h"
#include "community/CommunityWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

// The chat view of a channel against the fake community scripts.
class TestCommunityWidget : public QObject
{
    Q_OBJECT

private:
    // Members are built from top to bottom and destroyed in reverse, so the client goes before the
    // relay it talks to, and the database before the engine that opened it. A view declared after
    // the Env in a test goes before all of them.
    struct Env
    {
        DbTestEngine engine{ QStringLiteral("sqlite") };
        std::unique_ptr<Dbfunc> db = engine.openMain();
        FakeCommunityRelay relay;
        Community client;
        QString token;
        Env()
        {
            // Installed before the account check, so that the check below meets the fake and finds
            // the account.
            relay.install();
            // Nothing is expected to listen here. Tests that need live events emit the client's
            // signals themselves, and connectionProblemsAreTold() puts a real chat server in its
            // place.
            ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), QStringLiteral("ws://127.0.0.1:9/ws"));
            const auto &me = relay.addAccount(QStringLiteral("me"), QStringLiteral("pw"));
            relay.addAccount(QStringLiteral("anna"), QStringLiteral("pw"));
            checkAccountAndWait(client, QStringLiteral("me"), QStringLiteral("pw"), QStringLiteral("windows"));
            token = me.token;
            // Needed for sending: placeholderNameCannotSend() shows that the view refuses to send
            // under a generated name.
            db->setOption(QStringLiteral("CommunityName"), QStringLiteral("Ich"));
        }
    };

    // The text label is told apart by the mere presence of the dynamic property "isLabel".
    // property() gives an invalid QVariant for a property that was not set, so even a value of
    // false would count as a match. Tests use the result without a null check and so rely on the
    // bubble having such a label.
    static QLabel *textLabel(QWidget *bubble)
    {
        for (QLabel *label : bubble->findChildren<QLabel *>())
            if (label->property("isLabel").isValid())
                return label;
        return nullptr;
    }
    // A label without the "isImage" mark does not count, so the blank column of a continuation
    // bubble is no picture.
    static bool hasPicture(QWidget *bubble)
    {
        for (QLabel *label : bubble->findChildren<QLabel *>())
            if (label->property("isImage").isValid())
                return true;
        return false;
    }
    // A bubble carries its message id as accessible name, which lets tests compare content and
    // order in one go.
    static QStringList ids(const CommunityWidget &view)
    {
        QStringList list;
        for (QWidget *bubble : view.bubbles())
            list << bubble->accessibleName();
        return list;
    }
    // Waits for the end of the reload that call starts; true when the
    // history was read.
    template <typename Call>
    static bool reloaded(CommunityWidget &view, Call call)
    {
        // The spy has to exist before call() runs; a historyLoaded emitted inside the call would
        // otherwise be missed.
        QSignalSpy ended(&view, &CommunityWidget::historyLoaded);
        call();
        // The wait is skipped when the signal has already come, since wait() looks only for a
        // further one. On a timeout the left side is false and last() is not touched, so an empty
        // spy does no harm.
        return (!ended.isEmpty() || ended.wait(10000)) && ended.last().at(0).toBool();
    }
    static bool reloaded(CommunityWidget &view)
    {
        return reloaded(view, [&view] { view.refresh(); });
    }
    // Sends what the input holds and waits for the answer.
    static void send(CommunityWidget &view)
    {
        // Unlike reloaded(), this expects the answer after sendMessageNow() has returned: a signal
        // emitted inside that call would not satisfy wait(). A failing QVERIFY here leaves just
        // this helper; the test is marked as failed but its caller runs on.
        QSignalSpy ended(&view, &CommunityWidget::messageSent);
        view.sendMessageNow();
        QVERIFY(ended.wait(10000));
    }
    // Found by object name, so renaming the widget in the view makes this return null.
    static QTextEdit *input(CommunityWidget &view) { return view.findChild<QTextEdit *>(QStringLiteral("textEdit")); }
    // Encodes a one-coloured 40 by 40 image in memory. The buffer writes straight into bytes,
    // which therefore holds the complete PNG once save() returns.
    static QByteArray png(Qt::GlobalColor colour)
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so a value left by an earlier
    // test does not reach the next one.
    void init()
    {
        qApp->setProperty("TextSizeSteps", 0);
        qApp->setProperty("windowIsOpen", 0);
    }

    // History: continuation bubbles, messages shown once, appending below,
    // and names and messages shown as text.
    void historyBuildsBubbles()
    {
        Env env;
        // Read after Env has run its account check. Message m3 is sent under this id, which is
        // what makes the view treat it as an own message.
        const QString me = qApp->property("socketUserid").toString();
        // The name comes with raw tags and must be escaped by the view, while the text already
        // holds entities that must survive as they are. The next message has the same user id but
        // a differently written name, so the continuation bubble depends on the id.
        env.relay.addHistory(QString(), QStringLiteral("m1"), QStringLiteral("uid2"), QStringLiteral("<b>anna</b>"),
                             QStringLiteral("Hallo &lt;i&gt;du&lt;/i&gt; http://example.org/a"));
        env.relay.addHistory(QString(), QStringLiteral("m2"), QStringLiteral("uid2"), QStringLiteral("anna"),
                             QStringLiteral("noch was"));
        env.relay.addHistory(QString(), QStringLiteral("m3"), me, QStringLiteral("Ich"), QStringLiteral("Antwort"));
        env.relay.pictures.insert(QStringLiteral("uid2"), png(Qt::red));
        env.relay.pictures.insert(me, png(Qt::blue));
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        QVERIFY(reloaded(view));
        QCOMPARE(ids(view), (QStringList{ "m1", "m2", "m3" }));

        QLabel *first = textLabel(view.bubbles().at(0));
        QVERIFY(first->text().contains(QLatin1String("&lt;b&gt;anna&lt;/b&gt;")));
        QVERIFY(!first->text().contains(QLatin1String("<b>anna")));
        QVERIFY(first->text().contains(QLatin1String("&lt;i&gt;du")));
        // The bare address in the text was turned into a link. The label must not open it by
        // itself, because links have to pass through the view's own handler, as
        // linksOpenThroughTheBrowserHelper() checks.
        QVERIFY(first->text().contains(QLatin1String("href=")));
        QVERIFY(!first->openExternalLinks());
        QVERIFY(hasPicture(view.bubbles().at(0)));
        // The second of the same sender: no name line, an empty column.
        QLabel *second = textLabel(view.bubbles().at(1));
        QVERIFY(!second->text().contains(QLatin1String("anna")));
        QVERIFY(!hasPicture(view.bubbles().at(1)));
        // Text label and blank picture column. With pictures switched off the column is gone and
        // one label remains, see liveEvents().
        QCOMPARE(view.bubbles().at(1)->findChildren<QLabel *>().size(), 2);
        // Own bubbles in the own colours.
        QVERIFY(textLabel(view.bubbles().at(2))->styleSheet().contains(QLatin1String("#3578e5")));
        QCOMPARE(env.relay.imageRequests, 2);   // anna and me, each once
        // The downloaded picture is also kept on disk, under the user id;
        // changedUserDropsPicture() depends on that copy being given up.
        QVERIFY(QFile::exists(env.db->profileImagesPath() + QStringLiteral("profileimg_uid2")));

        // New and old elements: only the new one is appended, below.
        env.relay.history[QString()].prepend(QJsonObject{ { "id", "m0" }, { "user_id", "uid2" }, { "user", "anna" },
                                                          { "message", "alt" }, { "time", "09:00" } });
        // The relay now lists m0 first, but a refresh leaves the bubbles in place, skips the ids
        // already shown and adds the rest at the end. Hence m1, m2, m3, m0 instead of the relay's
        // order.
        QVERIFY(reloaded(view));
        QCOMPARE(ids(view), (QStringList{ "m1", "m2", "m3", "m0" }));

        // Reloading builds from scratch: the first bubble has its name again.
        QVERIFY(reloaded(view, [&view] { view.reloadMessages(); }));
        // After the rebuild the relay's order counts again. m0 now opens the run of messages from
        // uid2, so it is the one that must show the name.
        QCOMPARE(ids(view), (QStringList{ "m0", "m1", "m2", "m3" }));
        QVERIFY(textLabel(view.bubbles().at(0))->text().contains(QLatin1String("anna")));
    }

    // A private chat's header names the partner as typed: plain text, from
    // the history and from the opener's title alike.
    void privateHeaderShowsTheNameLiterally()
    {
        Env env;
        // Markup with a link and an image that point to local files. If the header took it as rich
        // text, the name would turn into a link and a picture instead of being shown literally.
        const QString hostile = QStringLiteral("<b>x</b><a href=\"file:///etc/passwd\">y</a><img src=\"file:///x\">");
        env.relay.addHistory(QStringLiteral("chan"), QStringLiteral("p1"), QStringLiteral("uid2"), hostile, QStringLiteral("hi"));
        // The third argument is the channel the view shows; the other tests pass an empty string
        // for the public chat.
        CommunityWidget view(env.db.get(), nullptr, QStringLiteral("chan"), &env.client);
        auto *header = view.findChild<QLabel *>(QStringLiteral("PrivateWidgetLabel"));
        QVERIFY(reloaded(view));
        QCOMPARE(header->text(), QStringLiteral("Chat mit ") + hostile);
        QCOMPARE(header->textFormat(), Qt::PlainText);
        QVERIFY(!header->openExternalLinks());
        // A title from the opener replaces the whole header, without the "Chat mit " prefix that
        // is put before a name from the history.
        view.setTitle(hostile);
        QCOMPARE(header->text(), hostile);
        QCOMPARE(header->textFormat(), Qt::PlainText);
    }

    // A chat server that cannot be reached, and a connection that drops,
    // are told in the dock; the notice goes once the chat is back.
    void connectionProblemsAreTold()
    {
        Env env;   // its chat server address has no server
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        // The failed connection is reported from the event loop, so the check has to be repeated
        // until the text appears.
        QTRY_VERIFY(view.connectionText().contains(QStringLiteral("nicht erreichbar")));
        // This view is created after the failure and so missed its signal. It must take the state
        // from the client when it is built, which is why the text is checked without waiting.
        CommunityWidget late(env.db.get(), nullptr, QString(), &env.client);
        QVERIFY(late.connectionText().contains(QStringLiteral("nicht erreichbar")));

        FakeChatServer chat;
        // The token has to be known to the chat server before the client connects with it.
        chat.acceptToken(env.token);
        ServiceEndpoints::instance().setUrl(QStringLiteral("chatserver"), chat.url());
        env.client.setKeepAliveIntervals(50, 100);
        // The second account check makes the client connect again, this time to the address set
        // above.
        QVERIFY(checkAccountAndWait(env.client, QStringLiteral("me"), QStringLiteral("pw"), QStringLiteral("windows")));
        QTRY_VERIFY(view.connectionText().isEmpty());
        chat.dropConnections();
        QTRY_VERIFY(view.connectionText().contains(QStringLiteral("unterbrochen")));
        // Nothing here asks for a connection: after the drop the client has to come back on its
        // own within three seconds.
        QTRY_VERIFY_WITH_TIMEOUT(view.connectionText().isEmpty(), 3000);

        // Our own reconnect is no drop.
        QSignalSpy lost(&env.client, &Community::connectionLost);
        QVERIFY(env.client.tryAReconnect());
        // Runs the event loop for a while, so that a connectionLost arriving late would still be
        // seen.
        QTest::qWait(300);
        QCOMPARE(lost.count(), 0);
        QVERIFY(view.connectionText().isEmpty());
    }

    // Live events: doubled ids once, other channels not shown, edits and
    // deletions of unknown ids change nothing.
    void liveEvents()
    {
        // The signals are emitted on the client directly and the bubbles are checked right after,
        // so the view has to handle them before emit returns.
        Env env;
        env.db->setOption(QStringLiteral("CommunityPics"), QStringLiteral("0"));
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        emit env.client.newMessage("anna", "eins", "10:00", "", "l1", "uid2");
        emit env.client.newMessage("anna", "eins", "10:00", "", "l1", "uid2");
        // The fourth argument is the channel. "dm1" does not match the empty channel of this view,
        // so l2 gets no bubble.
        emit env.client.newMessage("anna", "privat", "10:01", "dm1", "l2", "uid2");
        // Live texts arrive with raw tags, unlike the entities in the history, so the view must
        // escape them itself. This goes for the time as well as for the message.
        emit env.client.newMessage("bert", "<script>x</script>", "<i>t</i>", "", "l3", "uid3");
        QCOMPARE(ids(view), (QStringList{ "l1", "l3" }));
        QVERIFY(!hasPicture(view.bubbles().at(0)));
        QCOMPARE(view.bubbles().at(0)->findChildren<QLabel *>().size(), 1);
        QVERIFY(textLabel(view.bubbles().at(1))->text().contains(QLatin1String("&lt;script&gt;")));
        QVERIFY(textLabel(view.bubbles().at(1))->text().contains(QLatin1String("&lt;i&gt;t")));
        // With CommunityPics at 0 no picture is even asked for, so the bubbles hold just the text
        // label.
        QCOMPARE(env.relay.imageRequests, 0);

        emit env.client.editMessage("l1", "geändert");
        QVERIFY(textLabel(view.bubbles().at(0))->text().contains(QStringLiteral("geändert")));
        emit env.client.editMessage("nix", "egal");
        emit env.client.deleteMessage("nix");
        QCOMPARE(ids(view), (QStringList{ "l1", "l3" }));
        emit env.client.deleteMessage("l1");
        QCOMPARE(ids(view), QStringList{ "l3" });
    }

    // A changed user's picture is fetched again; an id that is not plain
    // letters and digits never names a file.
    void changedUserDropsPicture()
    {
        Env env;
        env.relay.addHistory(QString(), QStringLiteral("m1"), QStringLiteral("uid2"), QStringLiteral("anna"),
                             QStringLiteral("Hallo"));
        env.relay.pictures.insert(QStringLiteral("uid2"), png(Qt::red));
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        QVERIFY(reloaded(view));
        QCOMPARE(env.relay.imageRequests, 1);
        // This user has no bubble in the view, so the edit costs no request.
        emit env.client.userEdited(QStringLiteral("someoneElse"));
        QCOMPARE(env.relay.imageRequests, 1);
        // The edit itself starts the reload, so the emit is the call that reloaded() waits on. The
        // count going from 1 to 2 shows that the stored picture was not used again.
        QVERIFY(reloaded(view, [&env] { emit env.client.userEdited(QStringLiteral("uid2")); }));
        QCOMPARE(env.relay.imageRequests, 2);
        QCOMPARE(ids(view), QStringList{ "m1" });

        // A file outside the picture folder that must survive an edit of a user whose id looks
        // like a path.
        const QString outside = env.db->dataPath() + QStringLiteral("keep");
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto *bubble = view.bubbles().first();
        // The bubble takes on the path-like id, so that the edit below concerns a user on display
        // and really starts a reload. Otherwise the file would survive without having been put to
        // the test.
        bubble->setProperty("userid", QStringLiteral("../keep"));
        QVERIFY(reloaded(view, [&env] { emit env.client.userEdited(QStringLiteral("../keep")); }));
        QVERIFY(QFile::exists(outside));
        // Asks for the picture directly, with no label to fill, so the id check cannot depend on a
        // bubble.
        view.loadProfilePicture(nullptr, QStringLiteral("../keep"), true);
        QVERIFY(!QFile::exists(env.db->profileImagesPath() + QStringLiteral("profileimg_../keep")));
    }

    // A null reply and an empty one are different rows: QByteArray() leaves the answer to the
    // fake, while QByteArray("") sends an empty body, which counts as a failure. A "Message" in a
    // refusal replaces the general text. A JSON array is expected to pass as sent, so the input
    // stays empty and no box appears.
    void sending_data()
    {
        QTest::addColumn<QByteArray>("reply");   // null: the fake's own answer
        QTest::addColumn<bool>("textBack");
        QTest::addColumn<QString>("shown");
        const QString failed = QStringLiteral("Die Nachricht konnte nicht gesendet werden, probiere es später noch einmal");
        QTest::newRow("taken") << QByteArray() << false << QString();
        QTest::newRow("no json") << QByteArray("Fehler") << true << failed;
        QTest::newRow("empty") << QByteArray("") << true << failed;
        QTest::newRow("no ack") << QByteArray("{}") << true << failed;
        QTest::newRow("refused with message") << QByteArray(R"({"Ack":"No","Message":"Zu schnell"})") << true
                                              << QStringLiteral("Zu schnell");
        QTest::newRow("refused") << QByteArray(R"({"Ack":"No"})") << true << failed;
        QTest::newRow("json array") << QByteArray("[]") << false << QString();
    }
    // The typed text arrives as typed, brackets as entities; a failure puts
    // exactly the typed text back.
    void sending()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, textBack);
        QFETCH(QString, shown);
        Env env;
        env.relay.sendOverride = reply;
        MessageBoxRecorder boxes;
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        // The percent sign, the plus and the ampersand would be damaged by wrong form encoding.
        // The brackets become entities, while the ampersand stays as typed: "a&b" arrives as
        // "a&b".
        const QString typed = QStringLiteral("50% + <b>?</b> a&b");
        input(view)->setPlainText(typed);
        send(view);
        QCOMPARE(env.relay.relaySends.size(), 1);
        QCOMPARE(env.relay.relaySends.first().message, QStringLiteral("50% + &lt;b&gt;?&lt;/b&gt; a&b"));
        QCOMPARE(env.relay.relaySends.first().token, env.token);
        QCOMPARE(env.relay.relaySends.first().cid, QString());
        QCOMPARE(input(view)->toPlainText(), textBack ? typed : QString());
        // An empty expected text stands for no message box at all.
        QCOMPARE(boxes.count(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QCOMPARE(boxes.last().text, shown);
    }

    // Both rows begin with the same prefix in different case, so the check must ignore case.
    void placeholderNameCannotSend_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("generated") << "zDemo1712345678901";
        QTest::newRow("upper case") << "ZDEMO5";
    }
    void placeholderNameCannotSend()
    {
        QFETCH(QString, name);
        Env env;
        env.db->setOption(QStringLiteral("CommunityName"), name);
        MessageBoxRecorder boxes;
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        input(view)->setPlainText(QStringLiteral("Hallo"));
        // Called directly and not through send(): the refusal is complete when the call returns,
        // and no answer from the relay is due.
        view.sendMessageNow();
        QCOMPARE(env.relay.relaySends.size(), 0);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.startsWith(QLatin1String("Bevor Du Nachrichten schreibst")));
        QCOMPARE(input(view)->toPlainText(), QStringLiteral("Hallo"));
    }

    // Links open only through the browser helper, and only web links.
    void linksOpenThroughTheBrowserHelper()
    {
        Env env;
        QStringList opened;
        QStringList refused;
        // Takes the place of starting a real browser. The lambdas refer to local lists, so both
        // hooks are cleared before the comparisons, which can leave the function early.
        setBrowserLauncher([&opened](const BrowserLaunch &launch) {
            opened << launch.url.toString();
            return true;
        });
        setUrlRefusalHandler([&refused](const QString &url) { refused << url; });
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        emit env.client.newMessage("anna", "siehe https://example.org/x", "10:00", "", "l1", "uid2");
        QLabel *label = textLabel(view.bubbles().first());
        // Emitted as a click on the link would do. The web address reaches the launcher; the file
        // address must end in the refusal handler instead.
        emit label->linkActivated(QStringLiteral("https://example.org/x"));
        emit label->linkActivated(QStringLiteral("file:///etc/passwd"));
        setBrowserLauncher({});
        setUrlRefusalHandler({});
        QCOMPARE(opened, QStringList{ "https://example.org/x" });
        QCOMPARE(refused.size(), 1);
    }

    // Links go to the browser program set for this workstation, the one
    // every other window uses.
    void linksUseTheOwnBrowser()
    {
        Env env;
        const QString program = env.db->dataPath() + QStringLiteral("browser");
        {
            // The inner block closes the file, and so writes it out, before its permissions
            // change.
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
        }
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Set before the view exists and the link is used; the launcher hook then sees which
        // program was chosen, without running it.
        QVERIFY(setOwnBrowserPath(env.db.get(), program));
        QStringList programs;
        setBrowserLauncher([&programs](const BrowserLaunch &launch) {
            programs << launch.program;
            return true;
        });
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        emit env.client.newMessage("anna", "https://example.org/x", "10:00", "", "l1", "uid2");
        emit textLabel(view.bubbles().first())->linkActivated(QStringLiteral("https://example.org/x"));
        setBrowserLauncher({});
        QCOMPARE(programs, QStringList{ program });
    }

    // A failed picture download is logged without the token its address
    // carries.
    void tokenStaysOutOfTheLog()
    {
        // A message handler is a plain function pointer, so the lambda below cannot capture a
        // local list. A static one can be used without capture, but keeps its content and has to
        // be cleared.
        static QStringList messages;
        messages.clear();
        Env env;
        // No picture is registered for uid2, so its download fails and has something to log.
        env.relay.addHistory(QString(), QStringLiteral("m1"), QStringLiteral("uid2"), QStringLiteral("anna"),
                             QStringLiteral("Hallo"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { messages << text; });
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        QVERIFY(reloaded(view));
        qInstallMessageHandler(previous);
        // Without a request and a logged line the loop below would pass without having checked
        // anything.
        QVERIFY(env.relay.imageRequests > 0);
        QVERIFY(!messages.isEmpty());
        for (const QString &text : qAsConst(messages))
            QVERIFY2(!text.contains(env.token), qPrintable(text));
    }

    void reloadOfManyMessagesIsQuick()
    {
        Env env;
        env.db->setOption(QStringLiteral("CommunityPics"), QStringLiteral("0"));
        // The senders rotate: i = 0, 1, 2, 3 gives uid1, uid2, uid3, uid1. No message follows one
        // of the same sender, so each bubble is built with its name line.
        for (int i = 0; i < 2000; ++i)
            env.relay.addHistory(QString(), QStringLiteral("m%1").arg(i), QStringLiteral("uid%1").arg(i % 3 + 1),
                                 QStringLiteral("user"), QStringLiteral("Nachricht %1 mit https://example.org").arg(i));
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        QVERIFY(reloaded(view));
        QCOMPARE(view.bubbles().size(), 2000);
        QElapsedTimer timer;
        timer.start();
        // The time covers fetching the history as well as replacing the 2000 bubbles. Pictures are
        // off, so no downloads are mixed in.
        QVERIFY(reloaded(view, [&view] { view.reloadMessages(); }));
        const qint64 ms = timer.elapsed();
        qInfo() << "reloadMessages of 2000 messages took" << ms << "ms";
        QCOMPARE(view.bubbles().size(), 2000);
        QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
    }

    // The relay takes the reload's connection and never answers (as at
    // start-up, when the chat has just connected): the window answers
    // meanwhile, the dock says that the messages could not be reached, and
    // its retry loads them once the relay answers.
    void silentRelayIsToldAndRetried()
    {
        Env env;
        env.relay.addHistory(QString(), QStringLiteral("m1"), QStringLiteral("uid2"), QStringLiteral("anna"),
                             QStringLiteral("Hallo"));
        QTcpServer silent;   // connections wait in the backlog, unanswered
        // Port 0 lets the system choose a free port, which serverPort() then tells.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const QVariant relay = qApp->property("kvapiurl");
        qApp->setProperty("kvapiurl", QStringLiteral("http://127.0.0.1:%1/v2/").arg(silent.serverPort()));
        // Shortens the wait so that the request gives up well within the 10 seconds allowed below.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("community"), 1500);
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        // isVisible() is true just for widgets whose window is shown, and the notice and the
        // button are checked that way.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QSignalSpy ended(&view, &CommunityWidget::historyLoaded);
        QElapsedTimer clock;
        clock.start();
        emit env.client.weAreOnlineNow();
        // Measures the emit alone: a reload that waited for the relay here would take the whole
        // timeout.
        const qint64 returned = clock.elapsed();
        // The window's thread serves its events while the relay is silent.
        qint64 longest = 0;
        qint64 last = clock.elapsed();
        // Each round should last about 10 ms. If something holds the thread, the next round comes
        // late and the gap ends up in longest.
        while (ended.isEmpty() && clock.elapsed() < 10000) {
            QTest::qWait(10);
            longest = qMax(longest, clock.elapsed() - last);
            last = clock.elapsed();
        }
        // Put back before the checks, since a failing one returns from the test at once.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("community"), 30000);
        QVERIFY2(returned < BusyWait::kAnswersWithinMs, qPrintable(QString::number(returned)));
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(0).toBool(), false);
        QVERIFY(view.reloadFailed());
        auto *notice = view.findChild<QLabel *>(QStringLiteral("ReloadProblemLabel"));
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("Nachrichten nicht erreichbar"));
        QVERIFY(view.bubbles().isEmpty());

        // A retry against the same silent relay says that it runs.
        auto *retry = view.findChild<QPushButton *>(QStringLiteral("RetryButton"));
        QVERIFY(retry && retry->isVisible());
        // The retry needs the short timeout again, as it runs against the same silent relay.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("community"), 1500);
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("Nachrichten werden erneut geladen..."));
        // The button stays off while the retry runs, so a second click cannot start another one.
        QVERIFY(!retry->isEnabled());
        // The spy already holds the first failure, so the end of the retry makes it two.
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 10000);
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("community"), 30000);
        QCOMPARE(notice->text(), QStringLiteral("Nachrichten nicht erreichbar"));
        QVERIFY(retry->isEnabled());

        // The fake relay is back just now, so the same button that failed before has to succeed.
        qApp->setProperty("kvapiurl", relay);
        QVERIFY(reloaded(view, [retry] { QTest::mouseClick(retry, Qt::LeftButton); }));
        QCOMPARE(ids(view), QStringList{ "m1" });
        QVERIFY(!view.reloadFailed());
    }

    // A send to a relay that never answers holds up nothing; the text comes
    // back once the request ends.
    void silentRelayHoldsUpNoSend()
    {
        Env env;
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const QVariant relay = qApp->property("kvapiurl");
        qApp->setProperty("kvapiurl", QStringLiteral("http://127.0.0.1:%1/v2/").arg(silent.serverPort()));
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("community"), 1000);
        MessageBoxRecorder boxes;
        CommunityWidget view(env.db.get(), nullptr, QString(), &env.client);
        input(view)->setPlainText(QStringLiteral("Hallo"));
        // send() is not used here, because the time until sendMessageNow() returns has to be
        // measured apart from the wait for the end.
        QSignalSpy ended(&view, &CommunityWidget::messageSent);
        QElapsedTimer clock;
        clock.start();
        view.sendMessageNow();
        const qint64 returned = clock.elapsed();
        QVERIFY(ended.wait(10000));
        // Timeout and address are put back before the checks, which may return early and would
        // otherwise leave them to the next test.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("community"), 30000);
        qApp->setProperty("kvapiurl", relay);
        QVERIFY2(returned < BusyWait::kAnswersWithinMs, qPrintable(QString::number(returned)));
        QCOMPARE(ended.first().at(0).toBool(), false);
        QCOMPARE(input(view)->toPlainText(), QStringLiteral("Hallo"));
        QCOMPARE(boxes.count(), 1);
    }
};

// Starts a QApplication, which the widgets need. The class is declared in this source file, so its
// moc output has to be included below it.
QTEST_MAIN(TestCommunityWidget)
#include "tst_communitywidget.moc"
#include "BusyWait.h"
