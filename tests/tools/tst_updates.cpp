/*
 * Checks the search for updates from the feed to the start of the installer, with a local fake in
 * place of the download server and overrides in place of signature check and process start. A
 * check is run to its end through runCheck(), after which the tests read what it signalled, which
 * interval it armed and what it wrote to the history. Program version, beta wish and open-window
 * flag are application-wide, so init() sets them before each test and cleanup() resets the flags.
 * Separate tests cover version numbers, the installer's command line and address, and the download
 * itself.
 */
#include "DbTestEngine.h"
#include "FakeDownloadServer.h"

#include "common/ProgramVersion.h"
#include "common/ServiceEndpoints.h"
#include "tools/InstallerLauncher.h"
#include "tools/InstallerVerifier.h"
#include "tools/MakerDownloads.h"
#include "tools/UpdateCheck.h"
#include "tools/UpdateInstaller.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

// Runs one check to its end: the feeds are read beside the calling thread,
// whose events are served meanwhile.
void runCheck(UpdateCheck &check)
{
    // The spy has to exist before run(). wait() counts only signals that arrive after it has
    // begun, so the result must come through the event loop; a signal sent from within run() would
    // end in a timeout here.
    QSignalSpy ended(&check, &UpdateCheck::checked);
    check.run();
    QVERIFY(ended.wait(20000));
}

// One recorded start of the installer: what would have been run, and with which command line.
struct Launch
{
    QString program;
    QString arguments;
};

// Seams of the installer start for one test: the verifier's verdict and
// the starts that would have happened.
struct InstallerSeams
{
    explicit InstallerSeams(bool accept = true)
    {
        // The overrides are process-wide and keep a pointer to this object, so it must stay where
        // it was built. The verdict is read when the verifier is asked, not when the override is
        // set.
        InstallerVerifier::setOverride([this](const QString &path) {
            verified << path;
            return verdict;
        });
        // Reports success without starting anything, so the caller goes on as after a real start.
        InstallerLauncher::setOverride([this](const QString &program, const QString &arguments) {
            launches.append({ program, arguments });
            return true;
        });
        verdict = accept;
    }
    ~InstallerSeams()
    {
        // Without this the verifier and the launcher would call into a destroyed object in the
        // next test.
        InstallerVerifier::setOverride({});
        InstallerLauncher::setOverride({});
    }
    bool verdict = true;
    QStringList verified;
    QList<Launch> launches;
};

// The two long intervals differ so that armedMs() shows which one was chosen, and neither can run
// out during a test. The beta dialog's delay is only 10 ms, so a wait of 50 ms is enough to show
// that no dialog is coming.
UpdateCheck::Intervals quickIntervals()
{
    UpdateCheck::Intervals intervals;
    intervals.recheckMs = 3600000;
    intervals.busyRetryMs = 1800000;
    intervals.betaDelayMs = 10;
    return intervals;
}

// A database, the download server naming release 2.1.047 and a check on
// both.
struct NewerRelease
{
    NewerRelease()
        : env(QStringLiteral("sqlite"))
        , db(env.openMain())
        , check(db.get())
    {
        server.install();
        // One step above the 2.1.046 that init() sets as the program's own version.
        server.releaseVersion = QStringLiteral("2.1.047");
        check.setIntervals(quickIntervals());
    }
    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the check, which holds a plain pointer to the database, goes before the
    // database, and the database before its environment.
    DbTestEngine env;
    std::unique_ptr<Dbfunc> db;
    FakeDownloadServer server;
    UpdateCheck check;
};

} // namespace

// The update check, the release download and the installer start against
// the download server's fake.
class TestUpdates : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The expectations below are written against this version: 2.1.047 is newer and 2.1.046 is
        // the same.
        QCoreApplication::setApplicationVersion(QStringLiteral("2.1.046"));
        // An invalid QVariant removes the property, so a test starts as if no beta had been asked
        // for or shown.
        qApp->setProperty("getmebeta", QVariant());
        qApp->setProperty("betashown", QVariant());
        qApp->setProperty("windowIsOpen", 0);
    }
    void cleanup()
    {
        // Drops the addresses that a test has redirected to its fake.
        ServiceEndpoints::instance().reload();
        qApp->setProperty("getmebeta", QVariant());
        qApp->setProperty("betashown", QVariant());
        qApp->setProperty("windowIsOpen", 0);
    }

    void versionNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        // The dots are dropped and the digits read as one number: 2.1.046 becomes 21046, and the
        // beta's fourth component makes it 2104623.
        QTest::newRow("release") << "2.1.046" << qint64(21046);
        QTest::newRow("beta build") << "2.1.046.23" << qint64(2104623);
        // Padding counts: 2.2.0 gives 220, which is less than the 21046 of 2.1.046. Releases
        // therefore compare as expected only while their components keep the same width.
        QTest::newRow("shorter components") << "2.2.0" << qint64(220);
        QTest::newRow("empty") << "" << qint64(0);
        // A component that is no number makes the whole text 0, and so does a minus sign. Such a
        // version is never above a real one.
        QTest::newRow("words") << "2.1.x" << qint64(0);
        QTest::newRow("negative") << "-2.1" << qint64(0);
    }
    void versionNumbers()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(versionNumber(text), number);
    }

    void installerCommandLine_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QString>("expected");
        // The folder comes with forward slashes and has to appear with backslashes, in quotes so
        // that blanks in a path do not split it.
        QTest::newRow("installed") << "C:/Tools/App" << false
                                   << "/NOICONS /RESTARTAPPLICATIONS /FORCECLOSEAPPLICATIONS /SILENT "
                                      "/TASKS=\"!desktopicon,!quicklaunchicon\" /DIR=\"C:\\Tools\\App\"";
        // A portable copy differs only by one more task at the end of the list, inside the quotes.
        QTest::newRow("portable") << "D:/Stick/Kalvento" << true
                                  << "/NOICONS /RESTARTAPPLICATIONS /FORCECLOSEAPPLICATIONS /SILENT "
                                     "/TASKS=\"!desktopicon,!quicklaunchicon,portablemode\" /DIR=\"D:\\Stick\\Kalvento\"";
    }
    void installerCommandLine()
    {
        QFETCH(QString, folder);
        QFETCH(bool, portable);
        QFETCH(QString, expected);
        QCOMPARE(InstallerLauncher::argumentText(folder, portable), expected);
    }

    void installerByArchitecture_data()
    {
        QTest::addColumn<QString>("architecture");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("beta");
        QTest::newRow("x86_64") << "x86_64" << "downloads/win32/KalventoV2_Setup.exe"
                                << "downloads/beta/KalventoV2_Setup.exe";
        // There is no installer of its own for arm64; it gets the same one as x86_64.
        QTest::newRow("arm64") << "arm64" << "downloads/win32/KalventoV2_Setup.exe"
                               << "downloads/beta/KalventoV2_Setup.exe";
        // The 32-bit release lies directly under downloads, without the win32 folder, while both
        // beta files share one folder.
        QTest::newRow("i386") << "i386" << "downloads/KalventoV2_32_Setup.exe"
                              << "downloads/beta/KalventoV2_32_Setup.exe";
    }
    void installerByArchitecture()
    {
        QFETCH(QString, architecture);
        QFETCH(QString, release);
        QFETCH(QString, beta);
        FakeDownloadServer server;
        server.install();
        // The expected address is the fake's base joined directly to the path, so the test does
        // not depend on the port.
        QCOMPARE(MakerDownloads::releaseInstallerUrl(architecture), server.base() + release);
        QCOMPARE(MakerDownloads::betaInstallerUrl(architecture), server.base() + beta);
    }

    // Without a test seam nothing downloaded is accepted here: only the
    // Windows build knows a trust verification.
    void systemVerifierRefusesOffWindows()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows verifies signatures");
#else
        // No InstallerSeams here on purpose: the built-in verifier has to answer. The file does
        // exist, so the refusal by verify() is not due to a missing file.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kvsetup.exe"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("MZ");
        out.close();
        QVERIFY(!InstallerVerifier::verify(file));
        QVERIFY(!UpdateInstaller::run(dir.path(), false, QStringLiteral("C:/App")));
#endif
    }

    void releaseDownload_data()
    {
        // The columns are what the server does, what the verifier says and whether a folder comes
        // back.
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("offered");
        QTest::newRow("complete and verified") << false << true << true;
        // The verifier would accept this one, so only the incomplete transfer can be the reason
        // for the refusal.
        QTest::newRow("cut off") << true << true << false;
        QTest::newRow("not verified") << false << false << false;
    }
    void releaseDownload()
    {
        QFETCH(bool, truncated);
        QFETCH(bool, accepted);
        QFETCH(bool, offered);
        FakeDownloadServer server;
        server.install();
        server.truncateInstaller = truncated;
        // Has to be in place before the download, because downloadRelease() already asks the
        // verifier and hands out no folder for a refused file.
        InstallerSeams seams(accepted);

        const QString folder = UpdateInstaller::downloadRelease(QStringLiteral("x86_64"));
        // An empty folder name is the sign of failure; it does not tell a broken transfer from a
        // refused file.
        QCOMPARE(!folder.isEmpty(), offered);
        // Exactly one request in each case: a failed download is not tried again on its own.
        QCOMPARE(server.requestCount(QStringLiteral("/downloads/win32/KalventoV2_Setup.exe")), 1);
        if (!offered)
            return;
        QFile file(UpdateInstaller::installerPath(folder));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the bytes on disk with those served, so a file changed or shortened on its way
        // would show.
        QCOMPARE(file.readAll(), server.installer);
        QVERIFY(UpdateInstaller::run(folder, true, QStringLiteral("C:/Programme/Kalvento")));
        QCOMPARE(seams.launches.size(), 1);
        QCOMPARE(seams.launches.first().program, UpdateInstaller::installerPath(folder));
        QVERIFY(seams.launches.first().arguments.contains(QLatin1String(",portablemode\"")));
        // After a successful download the folder is still there and belongs to the caller, so the
        // test removes it.
        QDir(folder).removeRecursively();
    }

    void missingOrRefusedInstallerIsNotStarted()
    {
        InstallerSeams seams(false);
        QTemporaryDir dir;
        QVERIFY(!UpdateInstaller::run(dir.path(), false, QStringLiteral("C:/App")));
        // Without a file the start fails before the verifier is asked.
        QVERIFY(seams.verified.isEmpty());
        QFile out(UpdateInstaller::installerPath(dir.path()));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("MZ");
        out.close();
        QVERIFY(!UpdateInstaller::run(dir.path(), false, QStringLiteral("C:/App")));
        // Now the file exists, so run() asks the verifier once, gets a refusal and starts nothing.
        // The check is thus made at the start itself, not only after the download.
        QCOMPARE(seams.verified.size(), 1);
        QVERIFY(seams.launches.isEmpty());
    }

    // The feed's release against the program's own version.
    void releaseFound_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<bool>("feedDown");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "2.1.046" << false << false;
        QTest::newRow("newer") << "2.1.047" << false << true;
        // By the number rule 2.2.0 is 220 and so below 21046: it is not offered.
        QTest::newRow("shorter component") << "2.2.0" << false << false;
    }
    void releaseFound()
    {
        QFETCH(QString, release);
        QFETCH(bool, feedDown);
        QFETCH(bool, newer);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        FakeDownloadServer server;
        server.install();
        server.releaseVersion = release;
        server.feedDown = feedDown;

        UpdateCheck check(db.get());
        check.setIntervals(quickIntervals());
        QStringList offers;
        // Returning false means that no installer was started, so the check goes on to announce
        // the release. startedInstallerQuits() covers the other answer.
        check.setInstallerOffer([&](const QString &version) {
            offers << version;
            return false;
        });
        QSignalSpy balloons(&check, &UpdateCheck::releaseAnnounced);
        QSignalSpy entries(&check, &UpdateCheck::newsItemAdded);
        QSignalSpy quit(&check, &UpdateCheck::quitForInstaller);

        runCheck(check);
        QCOMPARE(offers, newer ? QStringList{ release } : QStringList());
        // A newer release that is not installed gives one balloon and one entry in the activity
        // list; the same or a lower one gives neither.
        QCOMPARE(balloons.size(), newer ? 1 : 0);
        QCOMPARE(entries.size(), newer ? 1 : 0);
        QCOMPARE(quit.size(), 0);
        QVERIFY(check.isArmed());
        // An ordinary end arms the long interval, whether or not something newer was found.
        QCOMPARE(check.armedMs(), quickIntervals().recheckMs);
        if (!newer)
            return;
        QCOMPARE(balloons.first().at(0).toString(), QStringLiteral("Ein neues Update ist verfügbar"));
        QCOMPARE(balloons.first().at(1).toString(),
                 QStringLiteral("Version ist 2.1.047, Deine ist 2.1.046. Bitte aktualisieren."));
        const NewsItem item = entries.first().at(0).value<NewsItem>();
        QCOMPARE(item.title, QStringLiteral("Ein neues Update ist verfügbar"));
        QCOMPARE(item.infotype, QStringLiteral("update"));
        QCOMPARE(item.textinfo,
                 QStringLiteral("Version 2.1.047 ist verfügbar, Deine ist 2.1.046, klick mich doppelt für mehr Infos."));

        // Later checks of the run announce again without a new offer.
        runCheck(check);
        QCOMPARE(offers.size(), 1);
        QCOMPARE(balloons.size(), 2);
        QCOMPARE(entries.size(), 2);
        // Each announcement is also written to the history, so the two checks leave two rows.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM itemshistory WHERE infotype='update'")),
                 QStringLiteral("2"));
    }

    // A feed that could not be read is not "no newer version": the activity
    // list says why (once, until a check reads the feeds again), nothing is
    // offered or announced, and the check re-arms as usual.
    void unreadableFeedIsTold_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("cause");
        // The cause is only a part of the expected text, enough to tell the kinds of failure apart
        // for the reader of the list.
        QTest::newRow("unreachable") << "unreachable" << "ist nicht erreichbar";
        QTest::newRow("server error") << "503" << "abgelehnt (HTTP 503)";
        QTest::newRow("garbage") << "garbage" << "nicht lesbar";
        QTest::newRow("no attribute") << "noversion" << "nicht lesbar";
        QTest::newRow("cut off") << "cut" << "Verbindung abgebrochen";
        // Here the release feed is fine and only the beta feed lacks its value. It is read only
        // when betas are wanted, which is why the test sets that wish below.
        QTest::newRow("beta feed without currentbeta") << "nobeta" << "nicht lesbar";
    }
    void unreadableFeedIsTold()
    {
        QFETCH(QString, failure);
        QFETCH(QString, cause);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        FakeDownloadServer server;
        server.install();
        const auto breakFeed = [&] {
            if (failure == QLatin1String("unreachable")) {
                // Takes a free port and gives it back at once, which yields an address where
                // nobody listens and the connection is refused.
                QTcpServer probe;
                QVERIFY(probe.listen(QHostAddress::LocalHost));
                const quint16 port = probe.serverPort();
                probe.close();
                ServiceEndpoints::instance().setUrl(QStringLiteral("makerweb"),
                                                    QStringLiteral("http://127.0.0.1:%1/dl/").arg(port));
            } else if (failure == QLatin1String("503")) {
                server.feedStatus = 503;
            } else if (failure == QLatin1String("garbage")) {
                server.feedGarbage = "<html><body>Wartungsarbeiten</body></html>";
            } else if (failure == QLatin1String("noversion")) {
                server.releaseVersion.clear();
            } else if (failure == QLatin1String("cut")) {
                server.feedDown = true;
            } else {
                server.currentBeta.clear();
            }
        };
        const auto mendFeed = [&] {
            // Needed for the unreachable case, which replaced the address. The lines after it undo
            // the other faults, so one function mends any of them.
            server.install();
            server.feedStatus = 200;
            server.feedGarbage.clear();
            // Both values equal the program's own release and build, so a mended feed offers
            // nothing and the number of entries stays unchanged.
            server.releaseVersion = QStringLiteral("2.1.046");
            server.feedDown = false;
            server.currentBeta = QStringLiteral("2.1.046.23");
        };
        breakFeed();
        // Set for all the rows, so that the beta feed is read as well.
        qApp->setProperty("getmebeta", QStringLiteral("1"));
        UpdateCheck check(db.get());
        check.setIntervals(quickIntervals());
        int offers = 0;
        // Only counts; a failed reading must not get as far as this question.
        check.setInstallerOffer([&](const QString &) {
            ++offers;
            return false;
        });
        QSignalSpy balloons(&check, &UpdateCheck::releaseAnnounced);
        QSignalSpy entries(&check, &UpdateCheck::newsItemAdded);
        QSignalSpy wantedDialog(&check, &UpdateCheck::betaDialogWanted);

        runCheck(check);
        QCOMPARE(offers, 0);
        QCOMPARE(balloons.size(), 0);
        QCOMPARE(entries.size(), 1);
        const NewsItem item = entries.first().at(0).value<NewsItem>();
        QCOMPARE(item.infotype, QStringLiteral("warning"));
        QCOMPARE(item.title, QStringLiteral("Update-Suche nicht möglich"));
        QVERIFY2(item.textinfo.contains(cause), qPrintable(item.textinfo));
        QVERIFY(check.isArmed());
        // A failure waits the normal interval, not the shorter one meant for an open window.
        QCOMPARE(check.armedMs(), quickIntervals().recheckMs);

        runCheck(check);
        QCOMPARE(entries.size(), 1);   // told once, not every three hours
        {
            // Nor at the next start while the outage lasts.
            UpdateCheck nextStart(db.get());
            nextStart.setIntervals(quickIntervals());
            nextStart.setInstallerOffer([](const QString &) { return false; });
            QSignalSpy nextEntries(&nextStart, &UpdateCheck::newsItemAdded);
            runCheck(nextStart);
            QCOMPARE(nextEntries.size(), 0);
        }
        mendFeed();
        runCheck(check);
        // Reading the feeds again adds no entry of its own, but it lifts the silence, as the next
        // failure shows.
        QCOMPARE(entries.size(), 1);
        breakFeed();
        runCheck(check);
        QCOMPARE(entries.size(), 2);   // a new failure after a good check
        // Longer than the 10 ms delay of the beta dialog, so a dialog that was wrongly planned
        // would have been seen.
        QTest::qWait(50);
        QCOMPARE(wantedDialog.size(), 0);
        // The first failure and the one after the good check; the repeats in between left no rows.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT count(*) FROM itemshistory WHERE infotype='warning'")),
                 QStringLiteral("2"));
    }

    // A started installer ends the program: no announcement, no re-arm.
    void startedInstallerQuits()
    {
        NewerRelease r;
        UpdateCheck &check = r.check;
        // True says that an installer is running, so the check asks the program to quit instead of
        // going on.
        check.setInstallerOffer([](const QString &) { return true; });
        QSignalSpy balloons(&check, &UpdateCheck::releaseAnnounced);
        QSignalSpy quit(&check, &UpdateCheck::quitForInstaller);
        runCheck(check);
        QCOMPARE(quit.size(), 1);
        QCOMPARE(balloons.size(), 0);
        // No timer may be left that could start another check while the program is ending.
        QVERIFY(!check.isArmed());
    }

    // The offer asks a question: while a modal window is open it waits.
    void offerWaitsForModalWindow()
    {
        NewerRelease r;
        UpdateCheck &check = r.check;
        int offers = 0;
        check.setInstallerOffer([&](const QString &) {
            ++offers;
            return false;
        });
        // A value other than 0 stands for an open modal window.
        qApp->setProperty("windowIsOpen", 1);
        runCheck(check);
        QCOMPARE(offers, 0);
        // The release is remembered as still to be offered, and the shorter interval of 1800000 ms
        // is armed instead of the 3600000 ms for a normal recheck.
        QVERIFY(check.offerPending());
        QCOMPARE(check.armedMs(), quickIntervals().busyRetryMs);
        qApp->setProperty("windowIsOpen", 0);
        // With the window closed the next check asks the question that was held back.
        runCheck(check);
        QCOMPARE(offers, 1);
    }

    void betaBuild_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("currentBeta");
        QTest::addColumn<bool>("modalOpen");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("retry");
        // Build 24 against the program's own build 23, with the same release in front.
        QTest::newRow("newer beta") << "1" << "2.1.046.24" << false << true << false;
        // The dialog is put off, not dropped: the short interval is armed so that it can come soon
        // after.
        QTest::newRow("while a window is open") << "1" << "2.1.046.24" << true << false << true;
        QTest::newRow("own build") << "1" << "2.1.046.23" << false << false << false;
        // With no current beta named there is no dialog, and the check waits the normal interval.
        QTest::newRow("no currentbeta") << "1" << "" << false << false << false;
        QTest::newRow("not wanted") << "0" << "2.1.046.24" << false << false << false;
    }
    void betaBuild()
    {
        QFETCH(QString, wanted);
        QFETCH(QString, currentBeta);
        QFETCH(bool, modalOpen);
        QFETCH(bool, dialog);
        QFETCH(bool, retry);
        FakeDownloadServer server;
        server.install();
        server.currentBeta = currentBeta;
        qApp->setProperty("getmebeta", wanted);
        qApp->setProperty("windowIsOpen", modalOpen ? 1 : 0);
        // Runs without a database, which a beta check has to cope with.
        UpdateCheck check(nullptr);
        check.setIntervals(quickIntervals());
        QSignalSpy wantedDialog(&check, &UpdateCheck::betaDialogWanted);
        runCheck(check);
        // When betas are not wanted the beta feed must not even be asked.
        QCOMPARE(server.requestCount(QStringLiteral("/downloads/linux/monday-feed.php")), wanted == "1" ? 1 : 0);
        QCOMPARE(check.armedMs(), retry ? quickIntervals().busyRetryMs : quickIntervals().recheckMs);
        // The dialog is requested after a short delay, not by the time the check ends. A case that
        // expects none has to wait as well, or it would pass too early.
        if (dialog)
            QVERIFY(wantedDialog.wait(2000));
        else
            QTest::qWait(50);
        QCOMPARE(wantedDialog.size(), dialog ? 1 : 0);

        // Once a beta dialog was opened in this run, the feed is left alone.
        qApp->setProperty("betashown", 1);
        // The total is the same as before this second check, so no further request was made, even
        // where betas are wanted.
        runCheck(check);
        QCOMPARE(server.requestCount(QStringLiteral("/downloads/linux/monday-feed.php")), wanted == "1" ? 1 : 0);
    }
};

// Supplies main() with an application object, needed for the qApp properties and the event loop
// the checks run in.
QTEST_MAIN(TestUpdates)
#include "tst_updates.moc"
