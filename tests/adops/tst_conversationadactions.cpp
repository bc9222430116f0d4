#include "AdOpsFixture.h"
#include "EbayKlFixture.h"
#include "MessageBoxRecorder.h"
#include "StoredAccount.h"

#include "adops/ConversationAdRunner.h"
#include "adops/EndAd.h"
#include "common/ServiceEndpoints.h"
#include "db/AdHold.h"
#include "messages/ConversationPopUp.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

// The conversation window's buttons on its own ad: pause and resume through
// the real eBay Kleinanzeigen adapter against the relay fake, end and sale
// through the end dialog, by the ad operations' rules.
class TestConversationAdActions : public QObject
{
    Q_OBJECT

private:
    struct Env
    {
        Env()
            : f(QStringLiteral("sqlite"), false)
            , runner(f.host)
        {
            ConversationAdActions::install(&runner);
            main.resize(1400, 900);
            account = storeActiveAccount(ebay.account, QStringLiteral("Kl"));
            ebay.relay.addAd({ QStringLiteral("1001"), QStringLiteral("Sofa") });
            ad = f.ad({ { "itemid", "1001" }, { "account", account }, { "ebay_active", 1 }, { "state", "ACTIVE" },
                        { "folder", -9 }, { "price", 50 } });
            conversation = f.db->insertRecord({ { "account", account }, { "platform", "eBay Kleinanzeigen" }, { "cid", "c-1" },
                                                { "adid", "1001" }, { "adtitle", "Sofa" }, { "role", "seller" },
                                                { "buyername", "Erika" }, { "useridbuyer", "42" },
                                                { "receiveddate", "2023-03-04 10:00:00" }, { "jsontextdata", "{\"messages\": []}" } },
                                              QStringLiteral("conversationsx"));
            openConversationPopUp(f.db.get(), &main, QString::number(conversation));
            window = conversationPopUps(&main).value(0);
        }
        ~Env()
        {
            ConversationAdActions::install(nullptr);
            ServiceEndpoints::instance().reload();
        }
        QPushButton *button(const char *name) { return window->findChild<QPushButton *>(QLatin1String(name)); }
        EndAd *openEnd()
        {
            window->on_EndButton_clicked();
            return qobject_cast<EndAd *>(window->endAdDialog.data());
        }

        MessageBoxRecorder boxes;
        EbayKlFixture ebay;
        AdOpsFixture f;
        ConversationAdRunner runner;
        QMainWindow main;
        int account = 0;
        int ad = 0;
        int conversation = 0;
        ConversationPopUp *window = nullptr;
    };

private slots:
    // Pausing from the side panel reaches the relay; the ad moves to the
    // paused folder with its counts, and the button offers to resume.
    void pauseAndResumeReachTheRelay()
    {
        Env env;
        QVERIFY(env.window);
        QCOMPARE(env.button("PauseButton")->text(), QStringLiteral("Pausieren"));
        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.ebay.relay.ad(QStringLiteral("1001")).state, QStringLiteral("PAUSED"));
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-7"));
        QCOMPARE(env.f.counts.value(-9), -1);
        QCOMPARE(env.f.counts.value(-7), 1);
        QVERIFY(env.f.newsKinds().contains(QStringLiteral("pause")));
        QCOMPARE(env.button("PauseButton")->text(), QStringLiteral("Fortsetzen"));
        QVERIFY(env.button("PauseButton")->isEnabled());

        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.ebay.relay.ad(QStringLiteral("1001")).state, QStringLiteral("ACTIVE"));
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-9"));
        QCOMPARE(env.button("PauseButton")->text(), QStringLiteral("Pausieren"));
    }

    // The window's texts say "pausiert"; each platform's state is looked
    // at first, so an ad already paused there gets no second call, and
    // Shpock, which cannot pause, is told instead of passed over.
    void pauseAsksOnlyWhatIsNotThereYet()
    {
        Env env;
        const int shpock = env.f.account(QStringLiteral("shpock"), QStringLiteral("privat@example.com"));
        env.f.platformRow(env.ad, QStringLiteral("shpock"), shpock, QStringLiteral("S1"));
        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.ebay.relay.ad(QStringLiteral("1001")).state, QStringLiteral("PAUSED"));
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-7"));
        QVERIFY(env.f.newsMessages().contains(QStringLiteral("Die Anzeige wurde auf eBay Kleinanzeigen pausiert")));
        QVERIFY(!env.f.newsMessages().join(QLatin1Char('|')).contains(QStringLiteral("reserviert")));
        QCOMPARE(env.boxes.count(), 1);
        QVERIFY(env.boxes.last().text.contains(QStringLiteral("shpock")));
        QVERIFY(env.boxes.last().text.contains(QStringLiteral("nicht pausieren")));
        QCOMPARE(env.f.value(env.ad, "state"), QStringLiteral("PAUSED"));

        // Resumed: eBay Kleinanzeigen only; Shpock stayed active, nothing is
        // sent there and nothing is said.
        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.ebay.relay.ad(QStringLiteral("1001")).state, QStringLiteral("ACTIVE"));
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-9"));
        QCOMPARE(env.boxes.count(), 1);

        // Paused on the platform already, though filed as active: no call;
        // the ad is filed as paused and the seller is told.
        env.f.db->execSql(QStringLiteral("UPDATE items SET state = 'PAUSED' WHERE id = %1").arg(env.ad));
        env.f.db->execSql(QStringLiteral("DELETE FROM ip_items_platforms"));
        const int news = env.f.news.size();
        const int calls = env.ebay.relay.server().requests().size();
        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.ebay.relay.server().requests().size(), calls);
        QCOMPARE(env.ebay.relay.ad(QStringLiteral("1001")).state, QStringLiteral("ACTIVE"));
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-7"));
        QCOMPARE(env.f.news.size(), news);
        QCOMPARE(env.boxes.count(), 2);
        QCOMPARE(env.boxes.last().text, QStringLiteral("Die Anzeige ist auf eBay Kleinanzeigen bereits pausiert."));
        QCOMPARE(env.button("PauseButton")->text(), QStringLiteral("Fortsetzen"));

        // Active everywhere, though filed as paused: resumed by filing alone.
        env.f.db->execSql(QStringLiteral("UPDATE items SET state = 'ACTIVE' WHERE id = %1").arg(env.ad));
        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.ebay.relay.server().requests().size(), calls);
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-9"));
        QCOMPARE(env.boxes.count(), 3);
        QCOMPARE(env.boxes.last().text, QStringLiteral("Die Anzeige ist auf eBay Kleinanzeigen bereits aktiv."));
        QCOMPARE(env.button("PauseButton")->text(), QStringLiteral("Pausieren"));
    }

    // A refused pause leaves the ad where it was and names the relay's text
    // in the activity entry.
    void refusedPauseKeepsTheAd()
    {
        Env env;
        env.f.db->execSql(QStringLiteral("UPDATE items SET itemid = '999' WHERE id = %1").arg(env.ad));
        env.f.db->execSql(QStringLiteral("UPDATE conversationsx SET adid = '999'"));
        env.window->loadConversation(env.window->conversationId);
        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-9"));
        QVERIFY(env.f.newsKinds().contains(QStringLiteral("pausefail")));
        QVERIFY(!env.f.news.last().message.section(QStringLiteral(": "), 1).trimmed().isEmpty());
        QCOMPARE(env.button("PauseButton")->text(), QStringLiteral("Pausieren"));
    }

    // The ad is read again at the click: one held for the publishing worker
    // (whatever its folder) or one no longer active or paused gets no call,
    // keeps its folder and state, and the seller is told.
    void clickLeavesHeldOrMovedAdsAlone_data()
    {
        QTest::addColumn<int>("isEdit");
        QTest::addColumn<int>("folder");
        QTest::addColumn<bool>("held");
        QTest::newRow("id not stored, active") << AdHold::kIdNotStored << -9 << true;
        QTest::newRow("being published, active") << AdHold::kPublishing << -9 << true;
        QTest::newRow("being checked, outbox") << AdHold::kBeingChecked << -2 << true;
        QTest::newRow("check refused, paused") << AdHold::kCheckRefused << -7 << true;
        QTest::newRow("queued in the outbox") << 0 << -2 << false;
        QTest::newRow("ended") << 1 << -8 << false;
    }
    void clickLeavesHeldOrMovedAdsAlone()
    {
        QFETCH(int, isEdit);
        QFETCH(int, folder);
        QFETCH(bool, held);
        Env env;
        QCOMPARE(env.button("PauseButton")->text(), QStringLiteral("Pausieren"));
        env.f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, folder = %2 WHERE id = %3")
                              .arg(isEdit)
                              .arg(folder)
                              .arg(env.ad));
        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.ebay.relay.requests(QStringLiteral("/ad_pause.php")).size(), 0);
        QCOMPARE(env.ebay.relay.ad(QStringLiteral("1001")).state, QStringLiteral("ACTIVE"));
        QCOMPARE(env.f.value(env.ad, "folder"), QString::number(folder));
        QCOMPARE(env.f.value(env.ad, "state"), QStringLiteral("ACTIVE"));
        QVERIFY(env.f.counts.isEmpty());
        QCOMPARE(env.boxes.count(), 1);
        if (held)
            QCOMPARE(env.boxes.last().text, AdHold::leftAloneMessage(1));
        else
            QCOMPARE(env.boxes.last().text,
                     QStringLiteral("Die Anzeige ist weder aktiv noch pausiert; es wurde nichts geändert."));
        // Drawn anew once the ad left the folders the buttons serve.
        QCOMPARE(env.button("PauseButton")->isHidden(), folder != -9 && folder != -7);
    }

    // Claimed by the publishing worker while the relay answers: the pause
    // happened and is recorded, but the held ad keeps its state and folder;
    // the seller is told that the pause was made and the rest follows.
    void claimedDuringTheCall()
    {
        Env env;
        env.ebay.relay.onRequest = [&](const QString &script) {
            if (script == QLatin1String("/ad_pause.php"))
                env.f.db->execSql(QStringLiteral("UPDATE items SET is_edit = %1, folder = -2 WHERE id = %2")
                                      .arg(AdHold::kPublishing)
                                      .arg(env.ad));
        };
        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.ebay.relay.ad(QStringLiteral("1001")).state, QStringLiteral("PAUSED"));
        QVERIFY(env.f.newsKinds().contains(QStringLiteral("pause")));
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-2"));
        QCOMPARE(env.f.value(env.ad, "state"), QStringLiteral("ACTIVE"));
        QVERIFY(env.f.counts.isEmpty());
        QCOMPARE(env.boxes.count(), 1);
        QCOMPARE(env.boxes.last().text,
                 QStringLiteral("Die Anzeige wurde auf eBay Kleinanzeigen pausiert. Sie wird gerade inseriert oder auf "
                                "der Plattform geprüft; Ordner und Status folgen, sobald das abgeschlossen ist."));
        QVERIFY(env.button("PauseButton")->isHidden());
    }

    // A paused ad that is neither paused nor active on any platform: the
    // resume sends nothing and says so.
    void resumeWithNothingPaused_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("ended there") << "DELETED";
        QTest::newRow("no state") << "";
    }
    void resumeWithNothingPaused()
    {
        QFETCH(QString, state);
        Env env;
        env.f.db->execSql(QStringLiteral("UPDATE items SET folder = -7, state = '%1' WHERE id = %2").arg(state).arg(env.ad));
        env.window->loadConversation(env.window->conversationId);
        QCOMPARE(env.button("PauseButton")->text(), QStringLiteral("Fortsetzen"));
        const int calls = env.ebay.relay.server().requests().size();
        QTest::mouseClick(env.button("PauseButton"), Qt::LeftButton);
        QCOMPARE(env.ebay.relay.server().requests().size(), calls);
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-7"));
        QCOMPARE(env.boxes.count(), 1);
        QCOMPARE(env.boxes.last().text,
                 QStringLiteral("Die Anzeige ist auf keiner Plattform pausiert oder aktiv; es wurde nichts fortgesetzt."));
    }

    // Rejecting the end dialog changes nothing and gives the buttons back.
    void rejectedEndDialog()
    {
        Env env;
        EndAd *dialog = env.openEnd();
        QVERIFY(dialog);
        QVERIFY(!env.button("EndButton")->isEnabled());
        QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("EndEbay"))->isVisible());
        dialog->reject();
        QVERIFY(env.button("EndButton")->isEnabled());
        QVERIFY(env.button("EditButton")->isEnabled());
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-9"));
    }

    // A shipped sale ends the ad on the relay and files it in -6 with the
    // sale record; the window congratulates and the buttons are gone.
    void endWithShippedSale()
    {
        Env env;
        EndAd *dialog = env.openEnd();
        dialog->findChild<QCheckBox *>(QStringLiteral("IsSale"))->setChecked(true);
        dialog->findChild<QSpinBox *>(QStringLiteral("IsSalePrice"))->setValue(45);
        dialog->findChild<QCheckBox *>(QStringLiteral("Verschicken"))->setChecked(true);
        dialog->findChild<QLineEdit *>(QStringLiteral("TrackingEdit"))->setText(QStringLiteral("TRK-9"));
        dialog->accept();
        QCOMPARE(env.ebay.relay.requests(QStringLiteral("/ad_end.php")).size(), 1);
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-6"));
        QCOMPARE(env.f.value(env.ad, "sale_price"), QStringLiteral("45"));
        QCOMPARE(env.f.value(env.ad, "keywords"), QStringLiteral("TRK-9"));
        QVERIFY(env.boxes.last().text.startsWith(QStringLiteral("Glückwunsch!")));
        QVERIFY(env.button("PauseButton")->isHidden());
    }

    // "Anzeige nicht beenden": the sale goes onto an offline copy in the
    // sale folder; the ad stays online and unchanged; the window hides.
    void saleKeepsTheAdOnline()
    {
        Env env;
        EndAd *dialog = env.openEnd();
        dialog->findChild<QCheckBox *>(QStringLiteral("IsSale"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("NotEndPlease"))->setChecked(true);
        dialog->accept();
        QCOMPARE(env.ebay.relay.requests(QStringLiteral("/ad_end.php")).size(), 0);
        QCOMPARE(env.f.value(env.ad, "folder"), QStringLiteral("-9"));
        QVERIFY(env.f.value(env.ad, "sale_datetime").isEmpty());
        QCOMPARE(env.f.rows(QStringLiteral("SELECT id FROM items WHERE folder = -24 AND itemid = ''")), 1);
        QCOMPARE(env.f.counts.value(-24), 1);
        QVERIFY(!env.window->dock->isVisible());
    }
};

QTEST_MAIN(TestConversationAdActions)
#include "tst_conversationadactions.moc"
