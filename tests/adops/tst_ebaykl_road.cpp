/*
 * Drives the pause, extend, end and conversation pause actions through a stored account and a
 * local peer that plays the relay. One test lets the relay answer and follows the result into the
 * ad's row and the news; the other has it stay silent and checks what a cancel leaves behind. Both
 * fix the clock first, and cleanup() undoes the state that tests share through Clock and
 * ServiceEndpoints.
 */
#include "AdOpsFixture.h"
#include "EbayKlFixture.h"
#include "MessageBoxRecorder.h"
#include "SilentPeer.h"

#include "adops/ConversationPause.h"
#include "adops/EndAction.h"
#include "adops/ExtendAction.h"
#include "adops/PauseAction.h"
#include "common/Clock.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"

#include <QtTest>

// The whole road with the program's own eBay Kleinanzeigen adapter: the
// account as stored, the factory, the relay (a local fake) and back into
// the ad's row.
class TstEbayKlRoad : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one.
    // Without it the fixed time and the replaced service address would carry over into the next
    // run.
    void cleanup()
    {
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    void pauseAndExtendThroughTheRelay()
    {
        Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(10, 0, 0)));
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        EbayKlFixture relay;
        // The relay reads the same fixed clock as the program, so the dates it works out can be
        // compared exactly.
        relay.relay.setClock(&Clock::now);
        FakeRelay::Ad ad{ QStringLiteral("100"), QStringLiteral("Sofa") };
        ad.extendable = true;
        relay.relay.addAd(ad);
        const int account = f.db->insertRecord({ { "platform", "eBay Kleinanzeigen" },
                                                 { "username", relay.account.username },
                                                 { "password", relay.account.password }, { "active", 1 } },
                                               QStringLiteral("accounts"));
        // The token is not among the columns inserted above but goes through AccountDatabase, as
        // the second half of setting up the account.
        QVERIFY(AccountDatabase::storeToken(*f.db, account, relay.account.token));
        const int paused = f.ad({ { "folder", -9 }, { "account", account }, { "ebay_active", 1 }, { "itemid", "100" },
                                  { "state", "ACTIVE" }, { "enddate", "2024-02-03 10:00:00" } });
        // No ad 404 was added to the relay, so its call is refused while the one for ad 100
        // succeeds in the same run.
        const int unknown = f.ad({ { "folder", -9 }, { "account", account }, { "ebay_active", 1 }, { "itemid", "404" },
                                   { "state", "ACTIVE" } });

        f.show(-9, { paused });
        ExtendAction(f.host).run();
        // The new end lies 60 days after the fixed now: 29 days lead from 31 January to 29
        // February 2024, 31 more to 31 March. It is not counted from the old end of 3 February.
        QCOMPARE(f.value(paused, "enddate"), QStringLiteral("2024-03-31 10:00:00"));

        f.show(-9, { paused, unknown });
        PauseAction(f.host).run();
        QCOMPARE(relay.relay.ad("100").state, QStringLiteral("PAUSED"));
        QCOMPARE(f.value(paused, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(f.value(paused, "folder"), QStringLiteral("-7"));
        // The relay does not know the other ad: its refusal reaches the seller, nothing changes.
        QCOMPARE(f.value(unknown, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(f.value(unknown, "folder"), QStringLiteral("-9"));
        // The order matters: the extension, the pause that worked, then the refused one. The last
        // entry is thus the refusal whose text is checked next.
        QCOMPARE(f.newsKinds(), (QStringList{ "extend", "pause", "pausefail" }));
        QVERIFY(f.news.last().message.startsWith(QStringLiteral("Reservieren auf eBay Kleinanzeigen fehlgeschlagen: ")));
        QVERIFY(f.news.last().message.contains(QStringLiteral("Ad not found")));
    }

    // One row for each action, so that every one of them has to pass the same checks after a
    // cancel.
    void silentRelayCancelled_data()
    {
        QTest::addColumn<QString>("action");
        for (const char *action : { "pause", "extend", "end", "conversationpause" })
            QTest::newRow(action) << QString::fromLatin1(action);
    }

    // The relay accepts the first ad's call and never answers: the busy
    // dialog names the wait while the window keeps serving, Abbrechen
    // closes it at once and ends the call; that ad keeps its folder and
    // states with its last error saying the outcome is unknown, the seller
    // is told so, and the next ad gets no call at all.
    void silentRelayCancelled()
    {
        QFETCH(QString, action);
        Clock::setFixed(QDateTime(QDate(2024, 1, 31), QTime(10, 0, 0)));
        AdOpsFixture f(QStringLiteral("sqlite"), false);
        QVERIFY(f.isValid());
        MessageBoxRecorder boxes;
        QWidget window;
        // The busy dialog is looked for in this window, so the host has to use the same one that
        // is passed to cancelWhenAsked.
        f.host.window = &window;
        EbayKlFixture relay;
        SilentPeer silent;
        QVERIFY(silent.isListening());
        // Set after EbayKlFixture has been built, so that the silent peer's address is the one in
        // force when the action runs. From the fixture only the account data is used here.
        ServiceEndpoints::instance().setUrl(QStringLiteral("kvapiurl"), silent.url());
        const int account = f.db->insertRecord({ { "platform", "eBay Kleinanzeigen" },
                                                 { "username", relay.account.username },
                                                 { "password", relay.account.password }, { "active", 1 } },
                                               QStringLiteral("accounts"));
        QVERIFY(AccountDatabase::storeToken(*f.db, account, relay.account.token));
        QList<int> ads;
        // Two ads, so that an action taking both shows whether it goes on to the second after the
        // cancel.
        for (const char *id : { "100", "101" })
            ads << f.ad({ { "folder", -9 }, { "account", account }, { "ebay_active", 1 }, { "itemid", id },
                          { "state", "ACTIVE" }, { "enddate", "2024-02-03 10:00:00" } });
        f.show(-9, ads);
        const SilentPeer::Seen seen = silent.cancelWhenAsked(&window, [&] {
            if (action == QLatin1String("pause")) {
                PauseAction(f.host).run();
            } else if (action == QLatin1String("extend")) {
                ExtendAction(f.host).run();
            } else if (action == QLatin1String("end")) {
                // runWith gets the answers up front, so the recorded boxes are not mixed with
                // questions about ending.
                EndAnswers answers;
                answers.endEbay = true;
                EndAction(f.host).runWith({ QString::number(ads.at(0)), QString::number(ads.at(1)) }, answers);
            } else {
                // This action is given the first ad only, so for this row the checks on the second
                // ad hold by themselves.
                ConversationPause(f.host).run(nullptr, QString::number(ads.at(0)), true);
            }
        });
        KV_VERIFY_CANCELLED_AT_ONCE(seen);
        // The number of connections is compared again 200 ms later. A repeated call or one for the
        // next ad that starts late would raise it.
        const int asked = silent.connections();
        QTest::qWait(200);
        QCOMPARE(silent.connections(), asked);
        for (int id : ads) {
            QCOMPARE(f.value(id, "folder"), QStringLiteral("-9"));
            QCOMPARE(f.value(id, "state"), QStringLiteral("ACTIVE"));
            QCOMPARE(f.value(id, "enddate"), QStringLiteral("2024-02-03 10:00:00"));
        }
        QCOMPARE(f.value(ads.at(0), "itemid"), QStringLiteral("100"));
        QCOMPARE(f.value(ads.at(1), "itemid"), QStringLiteral("101"));
        QVERIFY2(f.value(ads.at(0), "lasterror").contains(QStringLiteral("unbekannt")),
                 qPrintable(f.value(ads.at(0), "lasterror")));
        // The second ad was not attempted, so it must not carry an error either. Only the first
        // has an unknown outcome.
        QCOMPARE(f.value(ads.at(1), "lasterror"), QString());
        QVERIFY(f.newsKinds().contains(QStringLiteral("xfail")));
        QVERIFY(boxes.count() >= 1);
        QVERIFY2(boxes.shown.first().text.contains(QStringLiteral("abgebrochen")), qPrintable(boxes.shown.first().text));
        QVERIFY(boxes.shown.first().text.contains(QStringLiteral("Sofa (eBay Kleinanzeigen)")));
        // The action also has to clear its running mark when it ends by a cancel.
        QVERIFY(!f.running);
    }
};

QTEST_MAIN(TstEbayKlRoad)
#include "tst_ebaykl_road.moc"
