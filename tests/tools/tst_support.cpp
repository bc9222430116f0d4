/*
 * Drives the support request dialog against a local fake of the ticket server, and the small
 * dialog that stores one option. Each test gets a fresh database and fake server from init() and a
 * fixed day, which decides which log file counts as today's. A request is started by accepting the
 * dialog and ends later in the event loop, so the tests wait until no call is running before they
 * look at the recorded tickets, message boxes and stored options. The longest test plants secrets
 * in a log and checks that none of them reaches the server; another cancels a request that gets no
 * answer.
 */
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "FakeSupportServer.h"
#include "MessageBoxRecorder.h"

#include "common/AccountItem.h"
#include "common/Clock.h"
#include "common/CredentialCipher.h"
#include "common/LogFile.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"
#include "db/ShopInterface.h"
#include "common/ReplyBody.h"
#include "tools/LogScrubber.h"
#include "tools/Support.h"
#include "tools/SupportAct.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QCryptographicHash>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// The fixed clock and the names of the log files both derive from this day, so "yesterday" in the
// tests is 11 March 2026.
const QDate kToday(2026, 3, 12);

// Replaces the log of the given day. The file is flushed and closed when it goes out of scope, so
// a dialog opened afterwards finds the whole text.
void writeLog(Dbfunc &db, const QDate &day, const QByteArray &text)
{
    QFile file(db.logsPath() + logFileName(day));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Stores an active account whose name and user name are the same text. The password is encrypted
// before saving, so the database holds the cipher text; attachedLogHoldsNoCredential() reads that
// back as one more secret.
void saveAccount(const QString &user, const QString &password, const QString &token)
{
    AccountItem account;
    account.platform = QStringLiteral("eBay Kleinanzeigen");
    account.accountname = user;
    account.username = user;
    account.password = CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(password);
    account.token = token;
    account.active = true;
    QVERIFY(AccountDatabase(QStringLiteral("test")).saveAccount(account));
}

// These three find the fields by their object names in the form. A renamed field gives a null
// pointer, which the tests would dereference.
QLineEdit *mailField(Support &d) { return d.findChild<QLineEdit *>(QStringLiteral("lineEdit")); }
QPlainTextEdit *textField(Support &d) { return d.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit")); }
QCheckBox *logBox(Support &d) { return d.findChild<QCheckBox *>(QStringLiteral("checkBox")); }

// OK, then the wait for the request's end.
void send(Support &dialog)
{
    // accept() returns while the request is still under way. The macro keeps serving events until
    // the call has ended or ten seconds are over; looking at the tickets straight after accept()
    // would be too early.
    dialog.accept();
    QTRY_COMPARE_WITH_TIMEOUT(PeerCall::running(), 0, 10000);
}

} // namespace

// The support request against the ticket server's fake, and the support
// instruction.
class TestSupport : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbTestEngine> env;
    // Released by hand in cleanup(), since the same test object serves all test functions.
    std::unique_ptr<Dbfunc> db;
    std::unique_ptr<FakeSupportServer> server;

private slots:
    void init()
    {
        // Set before any dialog exists, because the choice of the log file depends on the day.
        Clock::setFixed(QDateTime(kToday, QTime(10, 0)));
        env = std::make_unique<DbTestEngine>(QStringLiteral("sqlite"));
        db = env->openMain();
        server = std::make_unique<FakeSupportServer>();
        server->install();
    }
    void cleanup()
    {
        // Torn down in the reverse order of init(): the database handle has to go before the
        // environment that opened it.
        server.reset();
        db.reset();
        env.reset();
        Clock::setFixed(QDateTime());
        // Endpoints and application properties are shared by the whole process, so a redirected
        // address or a token would leak into the next test. An invalid QVariant removes a dynamic
        // property.
        ServiceEndpoints::instance().reload();
        qApp->setProperty("communityToken", QVariant());
    }

    void replyAddress_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        QTest::newRow("account mail") << "verkauf@example.org" << "" << "verkauf@example.org";
        // A user name that is no mail address must not be offered as the reply address, so the
        // field stays empty.
        QTest::newRow("account without @") << "verkaeufer" << "" << "";
        // The address of the last request that went through takes precedence over the account's.
        QTest::newRow("last request wins") << "verkauf@example.org" << "ich@example.org" << "ich@example.org";
    }
    void replyAddress()
    {
        QFETCH(QString, user);
        QFETCH(QString, last);
        QFETCH(QString, shown);
        saveAccount(user, QStringLiteral("pw-12345"), QString());
        // Has to be stored before the dialog is built, which fills the field in its constructor.
        if (!last.isEmpty())
            db->setOption(QStringLiteral("lastSupportMail"), last);
        Support dialog(nullptr);
        QCOMPARE(mailField(dialog)->text(), shown);
        const QString facts = textField(dialog)->toPlainText();
        // The three leading line breaks leave room for the seller's own words above the facts; the
        // cursor check below makes sure typing starts there.
        QVERIFY(facts.startsWith(QStringLiteral("\n\n\nInformationen für den Support:\nMein Betriebssystem: ")));
        QVERIFY(facts.endsWith(QLatin1String("\n\nBeta: 2.1.046.23")));
        // The test runs on SQLite, so the facts must not speak of the other database.
        QVERIFY(!facts.contains(QLatin1String("MySQL")));
        QCOMPARE(textField(dialog)->textCursor().position(), 0);
    }

    // A request that is taken stores the address; yesterday's log goes with
    // it when today has none.
    void sentWithYesterdaysLog()
    {
        // One line ends in CR LF and the other in LF alone, so that the conversion of both is seen
        // in the ticket below.
        writeLog(*db, kToday.addDays(-1), "2026.03.11 10:00:00[Info] Start\r\n2026.03.11 10:00:01[Warn] Fehler\n");
        // Five days old: it has to stay out even though it is a log in the same folder.
        writeLog(*db, kToday.addDays(-5), "zu alt");
        MessageBoxRecorder boxes;
        Support dialog(nullptr);
        mailField(dialog)->setText(QStringLiteral("neu@example.org"));
        textField(dialog)->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
        logBox(dialog)->setChecked(true);
        send(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(server->tickets.size(), 1);
        const QJsonObject ticket = server->tickets.first();
        QCOMPARE(ticket.value(QStringLiteral("email")).toString(), QStringLiteral("neu@example.org"));
        QCOMPARE(ticket.value(QStringLiteral("subject")).toString(), QStringLiteral("Supportanfrage über Kalvento"));
        // Line breaks turn into <br/>, with three of them between the message and the log. CR and
        // LF are each replaced, so the first log line is followed by two and the second, ending in
        // LF alone, by one.
        QCOMPARE(ticket.value(QStringLiteral("description")).toString(),
                 QStringLiteral("Zeile 1<br/>Zeile 2<br/><br/><br/>2026.03.11 10:00:00[Info] Start<br/><br/>"
                                "2026.03.11 10:00:01[Warn] Fehler<br/>"));
        QCOMPARE(boxes.count(), 1);
        // Kind 0 is what the recorder reports for the success message; the refused request below
        // gives kind 1.
        QCOMPARE(boxes.last().kind, 0);
        QCOMPARE(db->getOption(QStringLiteral("lastSupportMail")), QStringLiteral("neu@example.org"));
    }

    // The box is ticked but neither today nor yesterday has a log. Nothing is attached, and the
    // line break in the message then stays as typed instead of becoming <br/>.
    void withoutLogStaysPlain()
    {
        MessageBoxRecorder boxes;
        Support dialog(nullptr);
        textField(dialog)->setPlainText(QStringLiteral("a\nb"));
        logBox(dialog)->setChecked(true);
        send(dialog);
        QCOMPARE(server->tickets.first().value(QStringLiteral("description")).toString(), QStringLiteral("a\nb"));
    }

    // Another answer: the warning (naming an answer refused for its size),
    // everything kept and enabled; OK again sends anew.
    void refusedAndSentAgain_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("error status") << QByteArray("status: 500 Internal") << QString();
        // One byte more than the limit, the smallest answer that must be refused. The expected
        // reason names the host, here the local address of the fake.
        QTest::newRow("answer past the reply limit") << QByteArray(int(kMaxReplyBytes) + 1, ' ')
                                                     << ReplyBody::tooLargeText(QStringLiteral("127.0.0.1"));
    }
    void refusedAndSentAgain()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, reason);
        server->answer = answer;
        MessageBoxRecorder boxes;
        Support dialog(nullptr);
        mailField(dialog)->setText(QStringLiteral("x@example.org"));
        textField(dialog)->setPlainText(QStringLiteral("Hilfe"));
        send(dialog);
        // The dialog has not been accepted, so its result is still 0 and the seller can try again.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(boxes.last().kind, 1);
        QVERIFY(boxes.last().text.startsWith(
            QLatin1String("Es tut mir leid, die Nachricht konnte nicht gesendet werden. Bitte nutze unsere Support-Email: ")));
        // Covers both cases in one comparison: with a reason the text has to end in a blank line
        // and that reason, and without one it must not end in a dangling blank line.
        QCOMPARE(boxes.last().text.endsWith(QStringLiteral("\n\n") + reason), !reason.isEmpty());
        QVERIFY(mailField(dialog)->isEnabled());
        QVERIFY(textField(dialog)->isEnabled());
        QCOMPARE(textField(dialog)->toPlainText(), QStringLiteral("Hilfe"));
        // The address is remembered only for a request that was taken.
        QVERIFY(db->getOption(QStringLiteral("lastSupportMail")).isEmpty());

        // With no special answer set, the fake accepts the request again.
        server->answer.clear();
        send(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The fake records the refused request as well, so the second attempt makes two.
        QCOMPARE(server->tickets.size(), 2);
    }

    // With accounts, a shop interface, a community login and the settings
    // lock set up, the attached log carries none of their secrets, even
    // where a line of the log named one.
    void attachedLogHoldsNoCredential()
    {
        const QString password = QStringLiteral("Konto-Passwort!7");
        const QString userToken = QStringLiteral("uit-geheim-42");
        // The token is stored inside a JSON text, but the log below names only the value of
        // userIdToken. Scrubbing has to look into the JSON; searching for the stored text as a
        // whole would miss it.
        saveAccount(QStringLiteral("verkauf@example.org"), password,
                    QStringLiteral("{\n  \"userIdToken\" : \"%1\",\n  \"accountType\" : \"PRIVATE\"\n}").arg(userToken));
        ShopInterface shop;
        shop.name = QStringLiteral("Laden");
        shop.type = QStringLiteral("woocommerce");
        shop.setField(1, QStringLiteral("https://laden.example.org"));
        shop.setField(2, QStringLiteral("ck_schluessel_123"));
        shop.setField(3, QStringLiteral("cs_geheimnis_456"));
        QString error;
        QVERIFY2(shop.save(*db, &error), qPrintable(error));
        const QString community = QStringLiteral("Chat-Passwort-99");
        // Stored encrypted, while the log names the plain text, so it must be decrypted to be
        // recognised.
        db->setOption(QStringLiteral("CommunityPassword"),
                      CredentialCipher(CredentialCipher::Kind::Settings).encryptText(community));
        // Held only as a property of the running application, not in the database; cleanup()
        // removes it.
        qApp->setProperty("communityToken", QStringLiteral("tok-community-abc"));
        db->setOption(QStringLiteral("setuppw"), QStringLiteral("pbkdf2$1000$00ff$abcdef0123"));
        // The cipher text as it stands in the database. It counts as a secret too.
        const QString stored = db->selectValue(QStringLiteral("SELECT password FROM accounts"));

        // What the relay gets as PASSWORD: Base64 of the password's SHA-1.
        const QString relayHash = QString::fromLatin1(
            QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toBase64());
        // The same password appears in three forms: plain, hashed for the relay and encrypted as
        // stored. The hash is not saved by this test, so it can be found only by computing it from
        // the password or by its shape.
        const QStringList secrets = { password, relayHash, userToken, QStringLiteral("ck_schluessel_123"),
                                      QStringLiteral("cs_geheimnis_456"), community,
                                      QStringLiteral("tok-community-abc"), QStringLiteral("pbkdf2$1000$00ff$abcdef0123"),
                                      stored };
        QByteArray log = "2026.03.12 09:00:00[Info] Start\n";
        // Gives each secret its own line with the same "leaked" prefix, so the mask can be looked
        // for after that word.
        for (const QString &secret : secrets)
            log += "2026.03.12 09:00:01[Warn] leaked " + secret.toUtf8() + "\n";
        // The values in this line and the next are stored nowhere in the test. They can be
        // recognised only by what surrounds them: a URL parameter, a JSON key or an Authorization
        // header.
        log += "2026.03.12 09:00:02[Info] https://api.example.org/x?password=Bearer-only-xyz&token=abc123456\n";
        log += "2026.03.12 09:00:03[Info] {\"apikey\": \"kk-778899\"} Authorization: Bearer abcdefghijk\n";
        writeLog(*db, kToday, log);

        MessageBoxRecorder boxes;
        Support dialog(nullptr);
        logBox(dialog)->setChecked(true);
        send(dialog);
        QCOMPARE(server->rawBodies.size(), 1);
        const QString body = QString::fromUtf8(server->rawBodies.first());
        const QString sent = server->tickets.first().value(QStringLiteral("description")).toString();
        // Both forms are searched: the raw body covers the other fields of the ticket, and the
        // decoded description covers a value that JSON escapes would hide in the raw text.
        for (const QString &secret :
             secrets + QStringList{ QStringLiteral("Bearer-only-xyz"), QStringLiteral("abc123456"), QStringLiteral("kk-778899"), QStringLiteral("abcdefghijk") }) {
            QVERIFY2(!body.contains(secret), qPrintable(secret));
            QVERIFY2(!sent.contains(secret), qPrintable(secret));
        }
        // Guards against passing for the wrong reason: the log must have been attached, with its
        // harmless lines kept and the secrets replaced rather than the lines dropped.
        QVERIFY(sent.contains(QLatin1String("[Info] Start")));
        QVERIFY(sent.contains(QLatin1String("leaked ***")));
    }

    // A support server that takes the connection and never answers: the
    // window answers while the busy dialog names the wait, "Abbrechen"
    // ends it at once, and nothing is stored as sent; the seller is told
    // that the request may have arrived all the same.
    void silentServerCancelled()
    {
        QTcpServer silent;   // connections wait in the backlog, unanswered
        // Port 0 lets the system choose a free port, which is then written into the endpoint in
        // place of the fake's address.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        ServiceEndpoints::instance().setUrl(QStringLiteral("supportserver"),
                                            QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        MessageBoxRecorder boxes;
        Support dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        mailField(dialog)->setText(QStringLiteral("x@example.org"));
        textField(dialog)->setPlainText(QStringLiteral("Hilfe"));
        QElapsedTimer clock;
        clock.start();
        dialog.accept();
        // Measures accept() itself: it has to hand the request over and return, not block until an
        // answer comes.
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QProgressDialog *wait = BusyWait::dialogOver(&dialog);
        QVERIFY(wait);
        QVERIFY(wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Die Support-Anfrage wird gesendet..."));
        QVERIFY(!mailField(dialog)->isEnabled());
        // Serves events for a second and reports the longest pause between them, which shows
        // whether the window stays usable during the wait.
        const qint64 longest = BusyWait::longestGapWithin(1000);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QCOMPARE(PeerCall::running(), 1);
        clock.restart();
        // The call has to be gone right after the click. The running count is compared without
        // waiting, unlike in send().
        QVERIFY(BusyWait::clickCancel(wait));
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(PeerCall::running(), 0);
        QTRY_VERIFY(!BusyWait::dialogOver(&dialog));
        // Leaves time for a late second message box, so the count of one below means something.
        QTest::qWait(100);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("kann trotzdem schon bei uns angekommen sein")),
                 qPrintable(boxes.last().text));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.result() != int(QDialog::Accepted));
        QVERIFY(mailField(dialog)->isEnabled());
        QCOMPARE(textField(dialog)->toPlainText(), QStringLiteral("Hilfe"));
        QVERIFY(db->getOption(QStringLiteral("lastSupportMail")).isEmpty());
        // The request went to the silent server, so the fake must have seen nothing.
        QVERIFY(server->tickets.isEmpty());
    }

    void supportInstruction_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("storedName");
        QTest::newRow("plain") << "ExtSyncMin" << "15" << "ExtSyncMin";
        // Blanks around a key are part of the name and are not trimmed.
        QTest::newRow("blanks kept") << " debugmode " << "1" << " debugmode ";
        QTest::newRow("empty value") << "EmailTarget" << "" << "EmailTarget";
        // A quote in key or value would break an SQL statement put together from plain text.
        QTest::newRow("quote in key") << "a'b" << "x'y" << "a'b";
        // An empty storedName tells the test that no row may be written.
        QTest::newRow("blank key") << "   " << "1" << "";
    }
    void supportInstruction()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, storedName);
        // Counted before the dialog acts, since the options table need not start out empty.
        const QString before = db->selectValue(QStringLiteral("SELECT count(*) FROM options"));
        SupportAct dialog(nullptr);
        dialog.findChild<QLineEdit *>(QStringLiteral("KeyField"))->setText(key);
        dialog.findChild<QLineEdit *>(QStringLiteral("ValField"))->setText(value);
        dialog.accept();
        // The dialog closes as accepted even for a blank key; only the row count shows that
        // nothing was stored.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        if (storedName.isEmpty()) {
            QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM options")), before);
            return;
        }
        // The name is bound as a parameter because one of the keys contains a quote.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT optionvalue FROM options WHERE optionname = ?"), { storedName }),
                 value);
    }

    // KV_SCREENSHOT_DIR=<folder>: the request window as the user sees it.
    void screenshot()
    {
        const QString dir = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        // Without the variable the test is reported as skipped rather than passed.
        if (dir.isEmpty())
            QSKIP("KV_SCREENSHOT_DIR not set");
        // Gives the reply address something to show in the picture.
        saveAccount(QStringLiteral("verkauf@example.org"), QStringLiteral("pw-12345"), QString());
        QWidget parent;
        parent.resize(1200, 800);
        Support dialog(&parent);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Being exposed does not mean that painting has finished, so the event loop gets a little
        // longer before the grab.
        QTest::qWait(200);
        QVERIFY(dialog.grab().save(QDir(dir).filePath(QStringLiteral("support.png"))));
        SupportAct act(nullptr);
        act.show();
        QVERIFY(QTest::qWaitForWindowExposed(&act));
        QVERIFY(act.grab().save(QDir(dir).filePath(QStringLiteral("supportact.png"))));
    }
};

QTEST_MAIN(TestSupport)
#include "tst_support.moc"
