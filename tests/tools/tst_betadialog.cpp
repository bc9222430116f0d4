/*
 * Exercises BetaDialog through its own widgets, found by object name, while a fake HTTP server in
 * the same process plays the download server. A test sets fields on the fake, builds the dialog,
 * starts the feed read through load() or by showing the dialog, and then compares label, buttons,
 * recorded message boxes and the downloaded installer. The server address lives in the shared
 * ServiceEndpoints instance, so install() on the fake comes first and a test that wants a dead or
 * silent server overrides the makerweb address after it. That address, the fixed clock and the two
 * application properties outlive a single test, which is why init() and cleanup() surround each
 * one.
 */
#include "AddressSpaceLimit.h"
#include "BaitFiles.h"
#include "BusyWait.h"
#include "DbTestEngine.h"
#include "FakeDownloadServer.h"
#include "MessageBoxRecorder.h"

#include "common/Clock.h"
#include "common/PeerCall.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "tools/BetaDialog.h"
#include "tools/UpdateInstaller.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QSignalSpy>
#include <QTextEdit>
#include <QElapsedTimer>
#include <QtTest>

#include <optional>

// The beta dialog against the download server's fake: the feed's build and
// notes, the notification choice and the installer download.
class TestBetaDialog : public QObject
{
    Q_OBJECT

    static QString okText(BetaDialog &d)
    {
        return d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->text();
    }
    static QString label(BetaDialog &d) { return d.findChild<QLabel *>(QStringLiteral("infoLabel"))->text(); }
    static QPushButton *boxButton(BetaDialog &d, QDialogButtonBox::StandardButton which)
    {
        return d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    // Reads the feed, as the shown dialog does by itself; true once the
    // dialog shows what it read.
    static bool load(BetaDialog &d)
    {
        // The spy is connected before the read starts. Its wait() counts only signals that arrive
        // while it waits, so true also means that loadUpdates() returned first and the result came
        // later through the event loop.
        QSignalSpy shown(&d, &BetaDialog::updatesShown);
        d.loadUpdates();
        return shown.wait(15000);
    }
    // An address on this machine where nothing listens.
    static QString closedPortUrl()
    {
        // Listening without a port number lets the system pick a free one. Once the probe is
        // closed, a connection to that port is refused at once instead of hanging, which the
        // "unreachable" and "server gone" rows rely on.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return QString();
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/dl/").arg(port);
    }

private slots:
    // Qt Test runs this before each test function and again before each data row. Setting an
    // invalid QVariant removes a dynamic property, so a test that finds "betashown" set knows that
    // it was set during that test.
    void init()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Kalvento"));
        qApp->setProperty("getmebeta", QVariant());
        qApp->setProperty("betashown", QVariant());
        // The notes' headings are relative to this day: with 12.03.2026 fixed, an entry of 11.03.
        // reads "Gestern" and one of 10.03. "Vorgestern", whatever day the tests run on.
        Clock::setFixed(QDateTime(QDate(2026, 3, 12), QTime(9, 0)));
    }
    void cleanup()
    {
        // A failed QVERIFY or QCOMPARE leaves the test function early, but Qt Test still calls
        // cleanup(). Resetting here rather than at the end of each test keeps a closed or silent
        // server address from reaching the next row.
        Clock::setFixed(QDateTime());
        ServiceEndpoints::instance().reload();
        qApp->setProperty("getmebeta", QVariant());
        qApp->setProperty("betashown", QVariant());
    }

    void feedState_data()
    {
        QTest::addColumn<QString>("currentBeta");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("button");
        QTest::newRow("newer") << "2.1.046.24" << "Kalvento Beta 2.1.046.24 (Installiert: 2.1.046.23)" << "Installieren";
        QTest::newRow("own build") << "2.1.046.23" << "Dein Kalvento ist bereits die aktuelle Beta"
                                   << "Erneut installieren";
        QTest::newRow("older than installed") << "2.1.046.22" << "Dein Kalvento ist bereits die aktuelle Beta"
                                              << "Installieren";
    }
    void feedState()
    {
        QFETCH(QString, currentBeta);
        QFETCH(QString, label);
        QFETCH(QString, button);
        FakeDownloadServer server;
        server.install();
        server.currentBeta = currentBeta;
        BetaDialog dialog(nullptr, nullptr);
        // The property is already set when the constructor returns, before the feed has been read.
        QCOMPARE(qApp->property("betashown").toInt(), 1);
        // Until the feed is shown there is no build to install, so OK starts disabled while Cancel
        // works from the beginning.
        QVERIFY(!boxButton(dialog, QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(boxButton(dialog, QDialogButtonBox::Cancel)->isEnabled());
        QVERIFY(load(dialog));
        // The fetched column is a local variable named label and hides the helper of the same
        // name, so the helper has to be called through this.
        QCOMPARE(this->label(dialog), label);
        QCOMPARE(okText(dialog), button);
        QVERIFY(dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->isEnabled());
        QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->isEnabled());
    }

    // A feed that could not be asked never reads as "current": the label
    // names the cause, a warning says it, and there is nothing to install.
    void feedNotRead_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("cause");
        QTest::newRow("unreachable") << "unreachable" << "ist nicht erreichbar";
        QTest::newRow("server error") << "503" << "abgelehnt (HTTP 503)";
        QTest::newRow("garbage") << "garbage" << "nicht lesbar";
        QTest::newRow("no currentbeta") << "noversion" << "nicht lesbar";
        // The fake sends a complete currentbeta element of 32 bytes followed by kMaxReplyBytes
        // spaces, so the reply passes the limit by 32 bytes. A reader that kept the first part
        // would find version 9.9.9; the test wants the error instead.
        QTest::newRow("past the reply limit") << "huge" << "Die Antwort von 127.0.0.1 ist zu groß (mehr als 64 MB)";
    }
    void feedNotRead()
    {
        QFETCH(QString, failure);
        QFETCH(QString, cause);
        FakeDownloadServer server;
        server.install();
        // The row's failure string selects the setup; the last branch serves "noversion" by
        // leaving the feed without a version. The unreachable case has to follow install(), which
        // would otherwise put the fake's address back.
        if (failure == QLatin1String("unreachable"))
            ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), closedPortUrl());
        else if (failure == QLatin1String("503"))
            server.feedStatus = 503;
        else if (failure == QLatin1String("garbage"))
            server.feedGarbage = "\x89PNG\r\n<html>Wartungsarbeiten";
        else if (failure == QLatin1String("huge"))
            server.feedGarbage = "<currentbeta>9.9.9</currentbeta>" + QByteArray(int(kMaxReplyBytes), ' ');
        else
            server.currentBeta.clear();
        // Created before the feed is read, so that the warning raised during load() is recorded.
        MessageBoxRecorder boxes;
        BetaDialog dialog(nullptr, nullptr);
        // updatesShown is emitted for a failed read too, so load() returning true says only that
        // the dialog has shown an outcome, not that it was a good one.
        QVERIFY(load(dialog));
        const QString shown = label(dialog);
        QVERIFY2(shown.startsWith(QLatin1String("Die neueste Beta konnte nicht abgefragt werden. ")), qPrintable(shown));
        QVERIFY2(shown.contains(cause), qPrintable(shown));
        QVERIFY(!shown.contains(QLatin1String("aktuelle Beta")));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, 1);
        QCOMPARE(boxes.last().text, shown);
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(buttons->button(QDialogButtonBox::Cancel)->isEnabled());
        // Counted after the feed request, so a further request caused by accept() would show as a
        // difference. With nothing to install, accept() has to leave the dialog enabled,
        // unaccepted and without a second message box.
        const int requests = server.server.requests().size();
        dialog.accept();   // what the Return key would do
        QCOMPARE(server.server.requests().size(), requests);
        QVERIFY(dialog.isEnabled());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(boxes.count(), 1);
    }

    void notesHeadings()
    {
        FakeDownloadServer server;
        server.install();
        // Each entry is date, title and body, one for each form of heading. The body may hold
        // markup, while the title is plain text: "Gestern <neu>" has to be escaped, or the text
        // view would take <neu> for a tag and drop it.
        server.betaItems = { { QStringLiteral("12.03.2026 14:30"), QStringLiteral("Heute neu"), QStringLiteral("<b>A</b>") },
                             { QStringLiteral("11.03.2026 08:05"), QStringLiteral("Gestern <neu>"), QStringLiteral("B") },
                             { QStringLiteral("10.03.2026 20:00"), QStringLiteral("Vorgestern"), QStringLiteral("C") },
                             { QStringLiteral("01.02.2026 10:00"), QStringLiteral("Alt"), QStringLiteral("D") } };
        BetaDialog dialog(nullptr, nullptr);
        QVERIFY(load(dialog));
        const QString text = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
        QVERIFY2(text.contains(QLatin1String("Heute, 14:30 - Heute neu")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Gestern, 08:05 - Gestern <neu>")));
        QVERIFY(text.contains(QLatin1String("Vorgestern, 20:00 - Vorgestern")));
        // From three days back the heading keeps the full date, and a space instead of a comma
        // stands before the time.
        QVERIFY(text.contains(QLatin1String("01.02.2026 10:00 - Alt")));
        // Plain text loses the formatting, so bold type is looked for in the HTML, where Qt writes
        // it as a font-weight style.
        QVERIFY(dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toHtml().contains(QLatin1String("font-weight")));
    }

    // The notes come from a server: a style sheet or picture they name is
    // not opened, neither a file nor a named pipe (which would hang).
    void notesLoadNothingTheyName()
    {
        BaitFiles bait;
        QVERIFY(bait.isValid());
        FakeDownloadServer server;
        server.install();
        // arg() fills both places of %1, so the bait file is named by an @import and by a picture,
        // and the pipe by a style sheet link.
        server.betaItems = { { QStringLiteral("12.03.2026 14:30"), QStringLiteral("Heute neu"),
                               QStringLiteral("<style>@import \"%1\";</style><link rel=\"stylesheet\" href=\"%2\">"
                                              "<img src=\"%1\">Neu")
                                   .arg(bait.file(), bait.pipe()) } };
        BetaDialog dialog(nullptr, nullptr);
        QVERIFY(load(dialog));
        const QString shown = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
        // Proves that the entry was really rendered; otherwise an empty list of opened baits could
        // simply mean that there were no notes.
        QVERIFY2(shown.contains(QLatin1String("Heute, 14:30 - Heute neu")), qPrintable(shown));
        QCOMPARE(bait.opened(), QStringList());
    }

    // Shown and laid out, the notes' pictures are still not opened: a file
    // neither, nor a named pipe (whose opening would hold the window for
    // ever).
    void shownNotesOpenNoPicture_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("picture of a file") << false;
        QTest::newRow("picture of a named pipe") << true;
    }
    void shownNotesOpenNoPicture()
    {
        QFETCH(bool, pipe);
        BaitFiles bait;
        QVERIFY(bait.isValid());
        const QString path = pipe ? bait.pipe() : bait.file();
        FakeDownloadServer server;
        server.install();
        server.betaItems = { { QStringLiteral("12.03.2026 14:30"), QStringLiteral("Heute neu"),
                               QStringLiteral("Vorher <img src=\"%1\" width=\"40\" height=\"40\"> nachher")
                                   .arg(path) } };
        BetaDialog dialog(nullptr, nullptr);
        // The window is visible before the notes arrive, so the text is laid out and painted for
        // real. That is when a text view asks for its pictures, a step the hidden dialog of the
        // previous test may not reach.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Started before the read, so the limit of 5000 ms below covers loading, layout, painting
        // and the short wait together. A blocked open of the pipe would fall into this span.
        QElapsedTimer shown;
        shown.start();
        QVERIFY(load(dialog));
        auto *notes = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"));
        notes->grab();   // laid out and painted
        QTest::qWait(50);
        QVERIFY2(shown.elapsed() < 5000, "the window was held");
        QVERIFY2(notes->toPlainText().contains(QLatin1String("Vorher")), qPrintable(notes->toPlainText()));
        QCOMPARE(bait.opened(), QStringList());
    }

    void choiceIsStoredAtOnce()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        FakeDownloadServer server;
        server.install();
        qApp->setProperty("getmebeta", QStringLiteral("0"));
        // This test passes a database because the choice is stored there; the feed is not read, as
        // the check box works without it.
        BetaDialog dialog(nullptr, db.get());
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"));
        QVERIFY(!box->isChecked());
        // setChecked() emits toggled() but not clicked(), so the storing has to follow the change
        // of state. Database option and application property are both compared right after it,
        // with no OK and no event loop in between.
        box->setChecked(true);
        QCOMPARE(db->getOption(QStringLiteral("getmebeta")), QStringLiteral("1"));
        QCOMPARE(qApp->property("getmebeta").toString(), QStringLiteral("1"));
        box->setChecked(false);
        QCOMPARE(db->getOption(QStringLiteral("getmebeta")), QStringLiteral("0"));
    }

    void downloadCompletes()
    {
        FakeDownloadServer server;
        server.install();
        BetaDialog dialog(nullptr, nullptr);
        QVERIFY(load(dialog));
        dialog.accept();
        // accept() only starts the download and returns; the result becomes Accepted later, so it
        // is polled while events are processed.
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        const QString folder = dialog.downloadFolder();
        QVERIFY(!folder.isEmpty());
        QFile file(UpdateInstaller::installerPath(folder));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), server.installer);
        // The size is asked for once per installation.
        QCOMPARE(server.requestCount(QStringLiteral("/downloads/beta/getsize.php")), 1);
        // The folder is still there after the dialog has accepted, so the test removes it itself.
        QDir(folder).removeRecursively();
    }

    // A download server that takes the size request and never answers: the
    // busy dialog names the wait, the window answers, and "Abbrechen" ends
    // it with nothing downloaded; OK then asks again.
    void sizeWaitCanBeCancelled()
    {
        FakeDownloadServer server;
        server.install();
        MessageBoxRecorder boxes;
        BetaDialog dialog(nullptr, nullptr);
        QSignalSpy shown(&dialog, &BetaDialog::updatesShown);
        dialog.show();
        QVERIFY(shown.wait(5000));   // the dialog reads the feed by itself once shown
        // The system completes the connection for a listening socket even though nobody here takes
        // it. The client can connect and send its request, and then waits for a reply that never
        // comes.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // Switched only after the feed has been shown, so that the size request is the first one
        // to meet the silent server.
        ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"),
                                            QStringLiteral("http://127.0.0.1:%1/dl/").arg(silent.serverPort()));
        QElapsedTimer clock;
        clock.start();
        dialog.accept();
        // The reply is still outstanding here, so a quick return shows that accept() does not
        // block on it.
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QProgressDialog *wait = BusyWait::dialogOver(&dialog);
        QVERIFY(wait && wait->isVisible());
        QCOMPARE(wait->labelText(), QStringLiteral("Die Größe der Beta wird abgefragt..."));
        // Measured while the request hangs: the longest pause over 500 ms has to stay below the
        // limit for the window to count as answering.
        const qint64 longest = BusyWait::longestGapWithin(500);
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        QVERIFY(BusyWait::clickCancel(wait));
        // The wait dialog may go only after some further events, hence the polling. Afterwards the
        // beta dialog has to be usable again: enabled, progress bar hidden, no folder, and no
        // message box, since cancelling is not an error.
        QTRY_VERIFY(!BusyWait::dialogOver(&dialog));
        QVERIFY(dialog.isEnabled());
        QVERIFY(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->isHidden());
        QVERIFY(dialog.downloadFolder().isEmpty());
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(dialog.result(), 0);

        // Points the makerweb address back at the fake. The second accept() then runs to the end,
        // which shows that the cancelled attempt left nothing behind that blocks a new one.
        server.install();
        dialog.accept();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QDir(dialog.downloadFolder()).removeRecursively();
    }

    // A feed server that takes the request and never answers: the dialog
    // says that it loads, the window answers, and Abbrechen closes it at
    // once with the read ended and nothing told.
    void feedWaitCanBeCancelled()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // Set before the dialog is shown, because the shown dialog starts reading the feed without
        // being asked.
        ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"),
                                            QStringLiteral("http://127.0.0.1:%1/dl/").arg(silent.serverPort()));
        MessageBoxRecorder boxes;
        BetaDialog dialog(nullptr, nullptr);
        QSignalSpy shown(&dialog, &BetaDialog::updatesShown);
        dialog.show();
        const qint64 longest = BusyWait::longestGapWithin(1200);   // the read starts after 500 ms
        QVERIFY2(longest < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longest)));
        // A pending connection proves that the read has begun, so the label and button checks
        // below describe the wait and not the time before it.
        QVERIFY(silent.hasPendingConnections());
        QCOMPARE(label(dialog), QStringLiteral("Suche nach Informationen zur Beta..."));
        QVERIFY(!boxButton(dialog, QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(PeerCall::running(), 1);
        // KV_SCREENSHOT_DIR=<folder>: the dialog as the seller sees the wait.
        if (qEnvironmentVariableIsSet("KV_SCREENSHOT_DIR"))
            QVERIFY(dialog.grab().save(QDir(qEnvironmentVariable("KV_SCREENSHOT_DIR")).filePath("betadialog-loading.png")));
        QElapsedTimer clock;
        clock.start();
        // Clicks the real button instead of calling reject(), so the path from button to dialog is
        // tested as well.
        QTest::mouseClick(boxButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        QVERIFY2(clock.elapsed() < BusyWait::kAnswersWithinMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(dialog.isHidden());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The dialog closes first and the call may end a little later, so the count is polled for
        // up to a second.
        QTRY_COMPARE_WITH_TIMEOUT(PeerCall::running(), 0, 1000);
        // Gives a late signal or message box time to turn up before both are counted as zero.
        QTest::qWait(200);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(boxes.count(), 0);
    }

    // A download cut off, or shorter than announced, leaves no installer and
    // the dialog open; OK then downloads into a new folder.
    void failedDownloadStaysOpen_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<bool>("serverGone");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("packed");   // 8 MB of gzip that inflate to 8 GB
        QTest::newRow("cut off") << true << "" << false << "die Verbindung zum Downloadserver ist abgebrochen" << false;
        // The fake's installer has 65536 bytes. Announcing 999999 makes the finished download too
        // short, while the 1000 of the next row is passed during the transfer, so the two
        // mismatches have different messages.
        QTest::newRow("shorter than announced") << false << "999999" << false
                                                << "der Installer kam unvollständig an (65536 von 999999" << false;
        QTest::newRow("longer than announced") << false << "1000" << false
                                               << "der Installer ist größer als angekündigt (mehr als 1000 Byte)." << false;
        QTest::newRow("server gone after the feed") << false << "" << true
                                                    << "der Downloadserver hat die Verbindung abgelehnt" << false;
        QTest::newRow("8 MB of gzip to 8 GB") << false << "" << false
                                              << "der Installer kam gepackt an (gzip) statt wie angefragt ungepackt."
                                              << true;
    }
    void failedDownloadStaysOpen()
    {
        QFETCH(bool, truncated);
        QFETCH(QString, announced);
        QFETCH(bool, serverGone);
        QFETCH(QString, cause);
        QFETCH(bool, packed);
        FakeDownloadServer server;
        server.install();
        server.truncateInstaller = truncated;
        server.announcedSize = announced;
        // Kept because the packed row replaces the installer; the second download needs the
        // original bytes again.
        const QByteArray installer = server.installer;
        if (packed) {
            // 8192 MB of zeros are the 8 GB of the row's name. The download has to be turned down
            // for being packed, without being inflated first.
            server.installer = FakeHttpServer::gzipOfZeros(8192);
            server.packedInstaller = true;
        }
        // Caps the address space at 1 GB, far below the 8 GB, so inflating the body in memory
        // could not succeed unnoticed. The optional lets the cap end before the second download
        // while the dialog lives on.
        std::optional<AddressSpaceLimit> memory;
        memory.emplace(qint64(1024) * 1024 * 1024);
        MessageBoxRecorder boxes;
        BetaDialog dialog(nullptr, nullptr);
        QVERIFY(load(dialog));
        // Changed after load(), so the feed was read normally and only the download meets the
        // closed port.
        if (serverGone)
            ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"), closedPortUrl());
        dialog.accept();
        // The failure is reported from the event loop, so the box is waited for. The checks after
        // it want the dialog unaccepted, enabled and with its progress bar hidden, ready for
        // another OK.
        QTRY_COMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die Beta konnte nicht heruntergeladen werden: ") + cause),
                 qPrintable(boxes.last().text));
        QCOMPARE(boxes.last().kind, 1);
        QCOMPARE(dialog.result(), 0);
        QVERIFY(dialog.isEnabled());
        QVERIFY(dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"))->isHidden());
        // Remembered before the retry, since downloadFolder() names the new folder afterwards.
        const QString first = dialog.downloadFolder();
        QVERIFY(!QFile::exists(UpdateInstaller::installerPath(first)));

        memory.reset();
        // Each fault is undone whichever row ran, and install() restores the address for the row
        // that lost its server, so the retry is the same ordinary download in all rows.
        server.truncateInstaller = false;
        server.announcedSize.clear();
        server.installer = installer;
        server.packedInstaller = false;
        server.install();
        dialog.accept();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.downloadFolder() != first);
        QVERIFY(QFile::exists(UpdateInstaller::installerPath(dialog.downloadFolder())));
        QDir(first).removeRecursively();
        QDir(dialog.downloadFolder()).removeRecursively();
    }

    // KV_SCREENSHOT_DIR=<folder>: the dialog with notes, as the user sees it.
    void screenshot()
    {
        const QString dir = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        // Without a target folder there is nothing to save, so the test is reported as skipped
        // rather than passed.
        if (dir.isEmpty())
            QSKIP("KV_SCREENSHOT_DIR not set");
        BaitFiles bait;
        FakeDownloadServer server;
        server.install();
        server.currentBeta = QStringLiteral("2.1.046.24");
        server.betaItems = { { QStringLiteral("12.03.2026 14:30"), QStringLiteral("Neue Suchagenten"),
                               QStringLiteral("<ul><li>Schneller</li><li>Weniger Fehler</li></ul>") },
                             { QStringLiteral("11.03.2026 08:05"), QStringLiteral("Chat"),
                               QStringLiteral("Profilbilder <img src=\"%1\" width=\"32\" height=\"32\">").arg(bait.pipe()) } };
        BetaDialog dialog(nullptr, nullptr);
        dialog.show();
        QVERIFY(load(dialog));
        // The picture is taken only once the window is exposed and has had 200 ms to paint. The
        // second entry names the pipe as an image, so the last check also covers this grab.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(200);
        QVERIFY(dialog.grab().save(QDir(dir).filePath(QStringLiteral("betadialog.png"))));
        QCOMPARE(bait.opened(), QStringList());
    }
};

// Creates the application object and runs the private slots as tests; a slot ending in _data
// supplies the rows for the one it is named after. The moc include has to follow because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestBetaDialog)
#include "tst_betadialog.moc"
