/*
 * Runs the enquiry dialog from stored account to sent message and checks what the user sees, what
 * the peer received and what the database holds afterwards. init() gives each run a new SQLite
 * database, a fake relay and one item; a test then stores an account, opens a QuestionDialog, sets
 * the text and calls accept(). Sending goes on after accept() has returned, so results are awaited
 * with the QTRY macros, while refusals made before sending are checked at once. Several tests
 * guard one distinction: after a definite failure the same text may go out again, after a lost
 * answer it may not.
 */
#include "BusyWait.h"
#include "ClosedPort.h"
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "FakeQuoka.h"
#include "MessageBoxRecorder.h"
#include "StoredAccount.h"
#include "WillhabenFixture.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "messages/EnquiryPlatform.h"
#include "messages/QuestionDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// The enquiry to a seller, sent through the real adapters against the fake
// relay, Quoka and willhaben.
class TestQuestionDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Built by init() and torn down by cleanup() around every test function and data row. The
    // database is opened through env, so env has to outlive it.
    std::unique_ptr<DbTestEngine> env;
    std::unique_ptr<Dbfunc> db;
    std::unique_ptr<EbayKlFixture> relay;
    // Id of the items row that init() inserts; the dialogs get it as text and column() reads that
    // row back.
    int item = 0;

    // A Quoka account "Quoka-Konto" of the fake, which it points the
    // adapter at.
    static void storeQuokaAccount(FakeQuoka &quoka)
    {
        // The order matters: the account must exist in the fake before its token can be asked for,
        // and the token has to be in the record before it is stored. The fake gets the password as
        // plain text, the stored account gets it enciphered.
        quoka.install();
        quoka.addAccount(QStringLiteral("q@example.org"), QStringLiteral("Pass 1"));
        AccountItem account;
        account.platform = QStringLiteral("Quoka");
        account.username = QStringLiteral("q@example.org");
        account.password = EbayKlFixture::encipher(QStringLiteral("Pass 1"));
        account.token = quoka.tokenOf(account.username);
        account.myname = QStringLiteral("Quentin");
        storeActiveAccount(account, QStringLiteral("Quoka-Konto"));
    }
    // Starts from the fixture's account, so the login fits the fake relay, and adds the sender's
    // details that tests find again in the form and in the request. Returns the id of the stored
    // account. The relay must already exist.
    int storeEbayAccount(const QString &name, const QString &myName)
    {
        AccountItem account = relay->account;
        account.myname = myName;
        account.myphone = QStringLiteral("0301234");
        account.postalcode = QStringLiteral("10115");
        account.street = QStringLiteral("Weg 1");
        return storeActiveAccount(account, name);
    }
    QString column(const char *name) const
    {
        // The column name is put into the SQL as text, so pass a literal name of a column in
        // items. The value comes back as a string, which is why flags are compared with "0" and
        // "1".
        return db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(QLatin1String(name)).arg(item));
    }
    // These three look widgets up by object name. If a name changes in the form, findChild()
    // returns null and the callers, which do not check, dereference it.
    static QPlainTextEdit *message(QuestionDialog &d) { return d.findChild<QPlainTextEdit *>(QStringLiteral("MessageField")); }
    static QLineEdit *field(QuestionDialog &d, const char *name) { return d.findChild<QLineEdit *>(QLatin1String(name)); }
    static QComboBox *box(QuestionDialog &d, const char *name) { return d.findChild<QComboBox *>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // QSettings uses a new path only for objects created later, so this has to happen before
        // any test opens a dialog. It keeps the settings of the person running the tests out of
        // play.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.filePath(QStringLiteral("config")));
    }

    void init()
    {
        // The data directory comes from the engine, so the engine is built first, and the property
        // names that directory before the database is opened.
        env = std::make_unique<DbTestEngine>(QStringLiteral("sqlite"));
        qApp->setProperty("currentDataPath", env->dataDir());
        db = env->openMain();
        relay = std::make_unique<EbayKlFixture>();
        // Title and price are what the placeholders in a message resolve to. questionsend is not
        // given here; the "0" that tests read after a failed send is the value the row starts
        // with.
        item = db->insertRecord({ { "title", "Rotes Sofa" }, { "itemid", "S_4711" }, { "folder", -998 },
                                  { "folderold", -5 }, { "ebay_active", 1 }, { "price", 80 } },
                                QStringLiteral("items"));
    }

    void cleanup()
    {
        // Takes things down in the reverse order of init(): the database handle goes before the
        // engine that opened it, and the connections are removed once no member holds a handle any
        // more.
        relay.reset();
        db.reset();
        env.reset();
        Dbfunc::removeAllConnections();
    }

    void platformOfResult_data()
    {
        QTest::addColumn<QString>("seourl");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("address");
        // A bare path without marks counts as eBay Kleinanzeigen, and its address is returned
        // unchanged.
        QTest::newRow("kleinanzeigen") << "/s-anzeige/sofa/4711" << "eBay Kleinanzeigen" << "/s-anzeige/sofa/4711";
        // Results of other platforms carry marks after the address, separated by double bars. The
        // second mark part picks the platform, and the address ends at the first double bar.
        QTest::newRow("quoka") << "https://www.quoka.de/a/1||Q||#7cabdd" << "Quoka" << "https://www.quoka.de/a/1";
        QTest::newRow("willhaben") << "https://www.willhaben.at/iad/x-9||w||#00a4e8||9" << "willhaben.at"
                                   << "https://www.willhaben.at/iad/x-9";
        // A platform that takes no enquiries yields an empty name, but its address is still cut
        // out, so the two functions have to be checked separately.
        QTest::newRow("markt.de") << "https://www.markt.de/a/2||m||#ffce8e" << "" << "https://www.markt.de/a/2";
        QTest::newRow("shpock") << "https://www.shpock.com/i/3||sh||#45b862" << "" << "https://www.shpock.com/i/3";
        QTest::newRow("ebay") << "https://www.ebay.de/itm/4||e||#ff0000" << "" << "https://www.ebay.de/itm/4";
    }

    void platformOfResult()
    {
        QFETCH(QString, seourl);
        QFETCH(QString, platform);
        QFETCH(QString, address);
        QCOMPARE(EnquiryPlatform::fromSeoUrl(seourl), platform);
        QCOMPARE(EnquiryPlatform::adAddress(seourl), address);
    }

    void sendsThroughTheRelay()
    {
        const int account = storeEbayAccount(QStringLiteral("Haupt"), QStringLiteral("Erika"));
        // Stored in small letters and used as $GRUSS$ below: shortcuts are found regardless of
        // case.
        db->insertRecord({ { "shortcut", "gruss" }, { "mtext", "Viele Grüße" } }, QStringLiteral("textshortcuts"));
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Anfrage zu Rotes Sofa"));
        QCOMPARE(field(dialog, "YourName")->text(), QStringLiteral("Erika"));
        QCOMPARE(field(dialog, "YourPhone")->text(), QStringLiteral("0301234"));
        // $title$ becomes Rotes Sofa, $price$ becomes 80 and $GRUSS$ becomes the stored greeting.
        // $TITLE$ goes out as typed, because the names of the item's placeholders are matched by
        // case.
        message(dialog)->setPlainText(QStringLiteral("Ist $title$ für $price$ noch da? $TITLE$ $GRUSS$"));
        // A second enquiry opened meanwhile takes nothing from the first.
        QuestionDialog second(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        QCOMPARE(field(second, "YourName")->text(), QStringLiteral("Erika"));
        QSignalSpy sent(&dialog, &QuestionDialog::neueanfrage);
        QSignalSpy gone(&dialog, &QuestionDialog::RemoveMeFromList);
        dialog.accept();
        // result() is 0, the same as Rejected, until the dialog finishes, so Accepted can only
        // appear once the send is through. The macro runs the event loop meanwhile, which the
        // dialog and the fake relay need.
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        const auto requests = relay->relay.requests(QStringLiteral("/sendquestion.php"));
        QCOMPARE(requests.size(), 1);
        // The body is a form and is parsed like a URL query. Full decoding is needed for the
        // umlauts; a plus sign is not turned into a blank by QUrlQuery, so the match also shows
        // that blanks were sent percent-encoded.
        const QUrlQuery body(QString::fromUtf8(requests.first().body));
        QCOMPARE(body.queryItemValue(QStringLiteral("message"), QUrl::FullyDecoded),
                 QStringLiteral("Ist Rotes Sofa für 80 noch da? $TITLE$ Viele Grüße"));
        QCOMPARE(body.queryItemValue(QStringLiteral("adid")), QStringLiteral("S_4711"));
        QCOMPARE(body.queryItemValue(QStringLiteral("contactname")), QStringLiteral("Erika"));
        QCOMPARE(body.queryItemValue(QStringLiteral("postalcode")), QStringLiteral("10115"));
        QCOMPARE(sent.size(), 1);
        // The signal carries the item's id first and the ad's id third.
        QCOMPARE(sent.first().at(0).toInt(), item);
        QCOMPARE(sent.first().at(2).toString(), QStringLiteral("S_4711"));
        QCOMPARE(gone.size(), 1);
        // A successful send leaves four traces: the flag and the account's name on the item, the
        // account's id as the last one used for this platform, and one entry in items_work. The
        // failure tests check that such traces are absent.
        QCOMPARE(column("questionsend"), QStringLiteral("1"));
        QCOMPARE(column("questionsfromac"), QStringLiteral("Haupt"));
        QCOMPARE(db->getOption(QStringLiteral("lastmessageaccount_eBay Kleinanzeigen")), QString::number(account));
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM items_work WHERE theaction = 'question'")), 1);
        // And the second one sends as well.
        message(second)->setPlainText(QStringLiteral("Noch eine Frage"));
        second.accept();
        QTRY_COMPARE(second.result(), int(QDialog::Accepted));
        QCOMPARE(relay->relay.requests(QStringLiteral("/sendquestion.php")).size(), 2);
    }

    void failedSendKeepsEverything()
    {
        storeEbayAccount(QStringLiteral("Haupt"), QStringLiteral("Erika"));
        // The status is 200, so it is the body that makes this a refusal. The relay has answered,
        // hence the message is reported as not sent, with the relay's own words after the colon.
        relay->relay.overrideScript(QStringLiteral("/sendquestion.php"), FakeHttpServer::Reply{ 200, {}, "Gesperrt" });
        MessageBoxRecorder boxes;
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        message(dialog)->setPlainText(QStringLiteral("Noch da?"));
        QSignalSpy sent(&dialog, &QuestionDialog::neueanfrage);
        dialog.accept();
        // Waits for the box and not for the result, since the dialog stays open after a failure
        // and result() would not change.
        QTRY_COMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Nachricht konnte nicht gesendet werden: Gesperrt"));
        QVERIFY(!dialog.isSending());
        QCOMPARE(sent.size(), 0);
        QCOMPARE(message(dialog)->toPlainText(), QStringLiteral("Noch da?"));
        QCOMPARE(column("questionsend"), QStringLiteral("0"));
        QVERIFY(db->getOption(QStringLiteral("lastmessageaccount_eBay Kleinanzeigen")).isEmpty());
    }

    void secondAcceptWhileSendingIsIgnored()
    {
        storeEbayAccount(QStringLiteral("Haupt"), QStringLiteral("Erika"));
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        message(dialog)->setPlainText(QStringLiteral("Noch da?"));
        bool sawSending = false;
        // Runs while the fake handles the request, which is the moment when the dialog is still
        // sending. The flag is kept for a check after the end; it also proves that the hook was
        // reached at all, without which a count of one request would say little.
        relay->relay.onRequest = [&](const QString &script) {
            if (!script.contains(QLatin1String("sendquestion")))
                return;
            sawSending = dialog.isSending();
            dialog.accept();   // Ctrl+Return again while the relay answers
        };
        dialog.accept();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(sawSending);
        QCOMPARE(relay->relay.requests(QStringLiteral("/sendquestion.php")).size(), 1);
        // The ignored accept() must not leave a second log entry either, even though only one
        // request went out.
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM items_work WHERE theaction = 'question'")), 1);
    }

    // A relay that takes the request and never answers: the send waits in
    // the busy dialog with the window answering; Abbrechen says the enquiry
    // may have gone out, writes nothing, and the same text is not sent
    // again as it is (a changed one is).
    void silentRelayCancelledMayHaveSent()
    {
        storeEbayAccount(QStringLiteral("Haupt"), QStringLiteral("Erika"));
        // Listens but never reads or answers. The system completes the connection by itself, and
        // the client then waits for a TLS reply that does not come. Port 0 lets the system choose
        // a free one.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // Replaces the address of the fixture's relay; install() further down points the adapter
        // back to it.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), QStringLiteral("https://127.0.0.1:%1/v2/").arg(silent.serverPort()));
        MessageBoxRecorder boxes;
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        dialog.show();
        message(dialog)->setPlainText(QStringLiteral("Noch da?"));
        QSignalSpy sent(&dialog, &QuestionDialog::neueanfrage);
        QElapsedTimer clock;
        clock.start();
        dialog.accept();
        // accept() has to return quickly although the peer is silent, which it can only do if it
        // does not wait for the answer itself.
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QProgressDialog *wait = BusyWait::dialogOver(&dialog);
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Die Anfrage wird an den Verkäufer gesendet..."));
        // Cancel comes after the connection is made, because the case under test is a request that
        // may already have left the machine.
        QTRY_VERIFY(silent.hasPendingConnections());
        // Watches the event loop for half a second during the wait; a long gap would mean a window
        // that does not react.
        const qint64 longest = BusyWait::longestGapWithin(500);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        // KV_SCREENSHOT_DIR=<folder>: the screen as the seller sees the wait.
        if (qEnvironmentVariableIsSet("KV_SCREENSHOT_DIR"))
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(qEnvironmentVariable("KV_SCREENSHOT_DIR")).filePath(QStringLiteral("questiondialog-wait.png"))));
        QVERIFY(BusyWait::clickCancel(wait));
        QTRY_COMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("vielleicht trotzdem schon beim Verkäufer")));
        QTRY_VERIFY(!BusyWait::dialogOver(&dialog));
        QVERIFY(!dialog.isSending());
        QCOMPARE(sent.size(), 0);
        QCOMPARE(column("questionsend"), QStringLiteral("0"));
        QCOMPARE(message(dialog)->toPlainText(), QStringLiteral("Noch da?"));

        relay->relay.install();
        dialog.accept();
        // Checked without waiting: the unchanged text is turned down inside accept(), before a
        // busy dialog opens or a request is made.
        QCOMPARE(boxes.count(), 2);
        QVERIFY(boxes.last().text.contains(QStringLiteral("vielleicht schon beim Verkäufer angekommen")));
        QVERIFY(!BusyWait::dialogOver(&dialog));
        QVERIFY(relay->relay.requests(QStringLiteral("/sendquestion.php")).isEmpty());
        // The block applies to the text that may have arrived. Once the text differs, the same
        // dialog sends it, and this is the first enquiry the relay receives.
        message(dialog)->setPlainText(QStringLiteral("Noch da? Ich frage noch einmal."));
        dialog.accept();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(relay->relay.requests(QStringLiteral("/sendquestion.php")).size(), 1);
    }

    // The peer took the enquiry and its answer was lost (it timed out, the
    // connection broke in the middle of it, the peer failed on its side):
    // the seller is told it may have arrived, nothing is marked as asked,
    // and OK with the same text sends nothing again.
    void lostAnswerIsNotSentAgain_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("cut");
        const QString ebay = QStringLiteral("eBay Kleinanzeigen");
        // stall holds the answer back until the client's timeout, cut breaks it off. In the last
        // two rows the answer arrives whole, but a status in the 500s leaves open whether the
        // enquiry was processed before the failure.
        QTest::newRow("no answer in time") << ebay << 200 << true << false;
        QTest::newRow("connection broken in the answer") << ebay << 200 << false << true;
        QTest::newRow("relay failed on its side") << ebay << 503 << false << false;
        QTest::newRow("Quoka failed on its side") << QStringLiteral("Quoka") << 502 << false << false;
    }
    void lostAnswerIsNotSentAgain()
    {
        QFETCH(QString, platform);
        QFETCH(int, status);
        QFETCH(bool, stall);
        QFETCH(bool, cut);
        // The body reports success, so in the stalled and the broken case it is the missing rest
        // of the answer, not its content, that decides the outcome.
        FakeHttpServer::Reply reply{ status, {}, "{\"ok\":true,\"state\":\"sent\"}" };
        reply.neverFinish = stall;
        reply.truncate = cut;
        FakeQuoka quoka;
        // Hides which peer is under test, so the checks below read the same for the relay and for
        // Quoka. The fake Quoka is declared for all rows but gets installed only in its own.
        std::function<int()> requests;
        if (platform == QLatin1String("Quoka")) {
            storeQuokaAccount(quoka);
            quoka.overrideNext(QStringLiteral("SendMail"), reply, 2);
            requests = [&quoka] { return quoka.count(QStringLiteral("SendMail")); };
        } else {
            storeEbayAccount(QStringLiteral("Haupt"), QStringLiteral("Erika"));
            relay->relay.overrideScript(QStringLiteral("/sendquestion.php"), reply);
            requests = [this] { return int(relay->relay.requests(QStringLiteral("/sendquestion.php")).size()); };
        }
        // Half a second lets the stalled row run into its timeout soon; the wait for the box below
        // still allows 10 seconds.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.relay"), 500);
        MessageBoxRecorder boxes;
        QuestionDialog dialog(QStringLiteral("S_4711"), platform, QString::number(item), QStringLiteral("Rotes Sofa"));
        QSignalSpy sent(&dialog, &QuestionDialog::neueanfrage);
        message(dialog)->setPlainText(QStringLiteral("Noch da?"));
        dialog.accept();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.count(), 1, 10000);
        // The endpoints are one object for the whole process, so the long timeout is put back
        // before the checks that follow, each of which leaves the function when it fails.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.relay"), 30000);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die Antwort auf die Anfrage ist ausgeblieben")),
                 qPrintable(boxes.last().text));
        QVERIFY(!dialog.isSending());
        QCOMPARE(sent.size(), 0);
        QCOMPARE(column("questionsend"), QStringLiteral("0"));
        // One request also means that the adapter did not quietly repeat the send after the loss.
        QCOMPARE(requests(), 1);

        dialog.accept();
        QCOMPARE(boxes.count(), 2);
        QVERIFY(boxes.last().text.contains(QStringLiteral("vielleicht schon beim Verkäufer angekommen")));
        // Gives a send that was started by mistake time to reach the fake; counting at once could
        // miss it.
        QTest::qWait(200);
        QCOMPARE(requests(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A relay that refuses the connection: nothing left, so the same text
    // can be sent again once the relay is there.
    void refusedSendCanBeSentAgain()
    {
        storeEbayAccount(QStringLiteral("Haupt"), QStringLiteral("Erika"));
        // Nobody listens on this port, so the connection is refused before any part of the enquiry
        // is transmitted. That is the difference from a lost answer, where the same text is
        // blocked.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), QStringLiteral("https://127.0.0.1:%1/v2/").arg(closedPort()));
        MessageBoxRecorder boxes;
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        message(dialog)->setPlainText(QStringLiteral("Noch da?"));
        dialog.accept();
        QTRY_COMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("Nachricht konnte nicht gesendet werden")));
        QCOMPARE(column("questionsend"), QStringLiteral("0"));
        relay->relay.install();
        dialog.accept();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        // Still the one box from the refused attempt: the second accept() with the same text
        // brings no warning that the enquiry may have arrived.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(relay->relay.requests(QStringLiteral("/sendquestion.php")).size(), 1);
        QCOMPARE(column("questionsend"), QStringLiteral("1"));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dropAccount");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        // Blanks and line breaks alone count as empty, both for the name and for the text.
        QTest::newRow("no name") << "  " << "Hallo" << false
                                 << "Du musst einen Namen angeben, was soll Dein Gegenüber denken :)" << 1;
        QTest::newRow("no text") << "Erika" << " \n " << false
                                 << "Du musst eine Anfrage hinterlegen, auf was soll Dein Gegenüber antworten?" << 1;
        QTest::newRow("account gone") << "Erika" << "Hallo" << true << "Das ausgewähle Konto ist nicht mehr vorhanden" << 2;
    }

    void checks()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, dropAccount);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        const int account = storeEbayAccount(QStringLiteral("Haupt"), QStringLiteral("Erika"));
        MessageBoxRecorder boxes;
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        // Overwrites the name that the dialog took from the account when it was built.
        field(dialog, "YourName")->setText(name);
        message(dialog)->setPlainText(text);
        // Deleted after the dialog has filled its account list, so the box still offers the
        // account. accept() has to look it up again to notice.
        if (dropAccount)
            db->execSql(QStringLiteral("DELETE FROM accounts WHERE id = %1").arg(account));
        dialog.accept();
        // No waiting here: these checks answer within accept(), before anything is sent, and the
        // text typed so far stays in the field.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, shown);
        QCOMPARE(boxes.last().kind, kind);
        QCOMPARE(message(dialog)->toPlainText(), text);
        QVERIFY(relay->relay.requests(QStringLiteral("/sendquestion.php")).isEmpty());
    }

    void rememberedAccountIsPreselected()
    {
        storeEbayAccount(QStringLiteral("A-Konto"), QStringLiteral("Anna"));
        const int second = storeEbayAccount(QStringLiteral("B-Konto"), QStringLiteral("Bert"));
        // The same key that a successful send writes, with the platform in its name, so an account
        // is remembered separately for each platform.
        db->setOption(QStringLiteral("lastmessageaccount_eBay Kleinanzeigen"), QString::number(second));
        {
            QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                                  QStringLiteral("Rotes Sofa"));
            QCOMPARE(box(dialog, "AccountBox")->currentText(), QStringLiteral("B-Konto"));
            QCOMPARE(field(dialog, "YourName")->text(), QStringLiteral("Bert"));
        }
        // The option still holds the id of the deleted account. The dialog must then fall back to
        // an account that exists, and the sender's name has to follow that choice.
        db->execSql(QStringLiteral("DELETE FROM accounts WHERE id = %1").arg(second));
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        QCOMPARE(box(dialog, "AccountBox")->currentText(), QStringLiteral("A-Konto"));
        QCOMPARE(field(dialog, "YourName")->text(), QStringLiteral("Anna"));
    }

    void templatesAndShortcuts()
    {
        storeEbayAccount(QStringLiteral("Haupt"), QStringLiteral("Erika"));
        db->insertRecord({ { "messagename", "Frage" }, { "messagetext", "Ist es noch da?" }, { "account", 0 } },
                         QStringLiteral("messagetemplates"));
        db->insertRecord({ { "shortcut", "Mfg" }, { "mtext", "Mit freundlichen Grüßen" } }, QStringLiteral("textshortcuts"));
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        QComboBox *templates = box(dialog, "Templates");
        // The box starts with a prompt and ends with an entry for editing, recognised by its data
        // and not by its position; the templates stand between them.
        QCOMPARE(templates->itemText(0), QStringLiteral("Text aus Vorlage wählen..."));
        QCOMPARE(templates->itemText(1), QStringLiteral("Frage"));
        QCOMPARE(templates->itemData(templates->count() - 1).toString(), QStringLiteral("edittemplates"));
        templates->setCurrentIndex(1);
        QCOMPARE(message(dialog)->toPlainText(), QStringLiteral("Ist es noch da?"));
        // The box jumps back to the prompt after a choice. If it stayed on entry 1, choosing the
        // same template again would be no change of index and would insert nothing.
        QCOMPARE(templates->currentIndex(), 0);
        QTextCursor cursor = message(dialog)->textCursor();
        cursor.setPosition(0);
        message(dialog)->setTextCursor(cursor);
        templates->setCurrentIndex(1);
        // A second choice adds to the text and does not replace it, so the sentence now stands
        // there twice.
        QCOMPARE(message(dialog)->toPlainText(), QStringLiteral("Ist es noch da?Ist es noch da?"));

        message(dialog)->setPlainText(QStringLiteral("Danke mfg"));
        // setPlainText() leaves the cursor at the start, but the shortcut is looked for in front
        // of the cursor.
        message(dialog)->moveCursor(QTextCursor::End);
        // Return behind a shortcut expands it and is used up by that: mfg matches the stored Mfg
        // and no line break follows. The next Return finds no shortcut before the cursor and
        // breaks the line as usual.
        QTest::keyClick(message(dialog), Qt::Key_Return);
        QCOMPARE(message(dialog)->toPlainText(), QStringLiteral("Danke Mit freundlichen Grüßen"));
        QTest::keyClick(message(dialog), Qt::Key_Return);
        QCOMPARE(message(dialog)->toPlainText(), QStringLiteral("Danke Mit freundlichen Grüßen\n"));
    }

    void sendsToQuoka()
    {
        FakeQuoka quoka;
        storeQuokaAccount(quoka);
        QuestionDialog dialog(QStringLiteral("S_1234"), QStringLiteral("Quoka"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        message(dialog)->setPlainText(QStringLiteral("Preis + Versand?"));
        dialog.accept();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(quoka.mails.size(), 1);
        // Quoka gets the bare number: S_1234 goes out as 1234, whereas the relay in
        // sendsThroughTheRelay() receives S_4711 with its prefix.
        QCOMPARE(quoka.mails.first().queryItemValue(QStringLiteral("adnumber")), QStringLiteral("1234"));
        QCOMPARE(quoka.mails.first().queryItemValue(QStringLiteral("inquiryname"), QUrl::FullyDecoded),
                 QStringLiteral("Quentin"));
        QCOMPARE(column("questionsfromac"), QStringLiteral("Quoka-Konto"));
    }

    // willhaben's form takes no name: the fields are off, and an account
    // without a name of its own can still send.
    void sendsToWillhabenWithoutName()
    {
        WillhabenFixture wh;
        // The fixture brings a data directory of its own; the database stays ours.
        qApp->setProperty("currentDataPath", env->dataDir());
        qApp->setProperty("datadir", env->dataDir());
        wh.fake.writeBrowserSession(wh.account.username);
        storeActiveAccount(wh.account, QStringLiteral("Wien"));
        QuestionDialog dialog(QStringLiteral("S_123"), QStringLiteral("willhaben.at"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        // Built like a search result with its marks and then cut by adAddress(), so the dialog
        // receives the plain address.
        dialog.adUrl = EnquiryPlatform::adAddress(Api_Willhaben::webUrl(QStringLiteral("/iad/kaufen-und-verkaufen/d/sofa-123"))
                                                  + QStringLiteral("||w||#00a4e8||123"));
        QVERIFY(!field(dialog, "YourName")->isEnabled());
        QVERIFY(!field(dialog, "YourPhone")->isEnabled());
        QVERIFY(field(dialog, "YourName")->text().isEmpty());
        message(dialog)->setPlainText(QStringLiteral("Ist das Sofa noch da?"));
        MessageBoxRecorder boxes;
        dialog.accept();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        // No box may appear: the check that rejects an empty name in checks() must not apply to
        // this platform.
        QCOMPARE(boxes.count(), 0);
        const auto sent = wh.fake.requests(QStringLiteral("/iad/contact/send"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().body.contains("adId=123"));
        QCOMPARE(column("questionsend"), QStringLiteral("1"));
    }

    void unknownPlatformIsToldNotSilent()
    {
        // The relay's account under another platform name gives the dialog an account, a sender
        // and a text. The other checks are thus met, and the platform is the one reason left to
        // stop.
        AccountItem account = relay->account;
        account.platform = QStringLiteral("markt.de");
        account.myname = QStringLiteral("Max");
        storeActiveAccount(account, QStringLiteral("Markt"));
        MessageBoxRecorder boxes;
        QuestionDialog dialog(QStringLiteral("S_1"), QStringLiteral("markt.de"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        message(dialog)->setPlainText(QStringLiteral("Hallo"));
        dialog.accept();
        QTRY_COMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Anfragen für diese Plattform werden derzeit noch nicht unterstüzt"));
        QCOMPARE(column("questionsend"), QStringLiteral("0"));
    }

    void cancelWritesNothing()
    {
        storeEbayAccount(QStringLiteral("Haupt"), QStringLiteral("Erika"));
        QuestionDialog dialog(QStringLiteral("S_4711"), QStringLiteral("eBay Kleinanzeigen"), QString::number(item),
                              QStringLiteral("Rotes Sofa"));
        QSignalSpy sent(&dialog, &QuestionDialog::neueanfrage);
        QSignalSpy gone(&dialog, &QuestionDialog::RemoveMeFromList);
        dialog.reject();
        // Closing without sending still emits RemoveMeFromList, as a sent enquiry does, so a
        // listener hears of both ends. The result says little here, since Rejected is also its
        // starting value.
        QCOMPARE(gone.size(), 1);
        QCOMPARE(sent.size(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(column("questionsend"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestQuestionDialog)
#include "tst_questiondialog.moc"
