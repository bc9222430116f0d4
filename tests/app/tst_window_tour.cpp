/*
 * Drives one MainWindow, created in initTestCase() on a seeded database and shared by the test
 * slots, through its own actions and mouse clicks. Dialogs are handled by openDialog(), whose
 * timer finds the modal dialog, passes it to the test's lambda and closes it; shoot() saves a
 * picture wherever a test asks for one. Qt Test runs the slots in the order they are declared, and
 * that order matters: messageFolderAndConversation() expects the single seeded conversation, while
 * conversationWindows() adds two more. A new test that writes rows therefore belongs after those
 * that count them.
 */
#include "MainWindow.h"
#include "NewsListDelegate.h"
#include "ProgramHome.h"

#include "db/Dbfunc.h"
#include "messages/ConversationListWidget.h"
#include "messages/ConversationPopUp.h"
#include "messages/Conversations.h"
#include "FakeMobileApi.h"
#include "FakePublicPages.h"
#include "tools/BackupTarget.h"
#include "tools/JobThread.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

// A walk through the main window as a seller makes it: the menus' entries
// for the settings, import, statistics and backup, the message folder with
// a conversation, the community dock. With KV_SCREENSHOT_DIR set, each stop
// leaves a picture there (docs/SCREENSHOT.md); without it the walk still
// checks that every stop opens.
class TestWindowTour : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    // Empty without KV_SCREENSHOT_DIR, which turns shoot() into a no-op.
    QString m_shots;
    // Filled by shopInterfaceDialogs() and kept between its data rows, since one test object
    // serves them all. That is how a name used by an earlier row is noticed in a later one.
    QSet<QString> m_shotNames;   // the pictures' names so far
    MainWindow *w = nullptr;

    // A picture that can't be saved fails the running test, but QVERIFY returns from this helper
    // only: the caller carries on, so a dialog that is open at that moment still gets closed.
    void shoot(QWidget *widget, const QString &name)
    {
        if (!m_shots.isEmpty())
            QVERIFY(widget->grab().save(QDir(m_shots).filePath(name + QStringLiteral(".png"))));
    }

    // The window's own action, as its menu or tool bar shows it.
    QAction *action(const char *name) const
    {
        // Direct children only, so an action of the same name deeper in some child widget is not
        // taken for the window's. An action that sits in no menu or tool bar counts as absent: the
        // result is null, and callers check for that.
        auto *a = w->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        return a && !a->associatedWidgets().isEmpty() ? a : nullptr;
    }

    // Three messages between a buyer and the seller.
    static QString sampleRecord()
    {
        const auto message = [](const char *text, bool own, const char *date) {
            return QJsonObject { { "boundness", own ? "OUTBOUND" : "INBOUND" }, { "type", "MESSAGE" },
                                 { "textShort", QString::fromUtf8(text) }, { "receivedDate", date } };
        };
        // Oldest first. The last message has the same text and time as the textshort and
        // receiveddate of the conversation row in initTestCase(), so change them together.
        const QJsonArray messages { message("Hallo, ist das Rad noch zu haben?", false, "2026-12-14 09:12:00"),
                                    message("Ja, es ist noch da. Abholung in Berlin.", true, "2026-12-14 09:40:00"),
                                    message("Super, passt Samstag um 10 Uhr?", false, "2026-12-15 18:02:00") };
        return QString::fromUtf8(QJsonDocument(QJsonObject { { "messages", messages } }).toJson());
    }

    // Triggers the entry and, once its dialog is up, hands it to `look`,
    // then closes it; `seen` gets the dialog's class name.
    void openDialog(QAction *entry, const std::function<void(QDialog *)> &look, QByteArray &seen)
    {
        // Lives on the stack together with the captured references; its destruction ends the
        // connection, so no late tick can reach them.
        QTimer poll;
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Nothing on screen yet: the next tick, 50 ms later, looks again.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before `look` runs, because `look` may process events or open a further
            // dialog. A tick during that time would call it a second time.
            poll.stop();
            seen = dialog->metaObject()->className();
            look(dialog);
            dialog->reject();
        });
        // The timer has to run before the trigger: a dialog shown with exec() keeps trigger() from
        // returning until it is closed, and only the ticks inside its event loop can close it.
        poll.start();
        entry->trigger();
        // For an entry whose dialog appears only after trigger() has returned, this wait keeps the
        // timer ticking. If no dialog comes within 10 seconds, `seen` stays empty and the test
        // fails.
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        m_shots = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        if (!m_shots.isEmpty())
            QDir().mkpath(m_shots);
        const QString dataDir = m_home.dataDir();
        // Requests that reach the handler are answered with true at once, with nobody there to
        // click. cleanupTestCase() puts an empty handler back.
        setMessageBoxHandler([](const MessageBoxRequest &) { return true; });
        qApp->setProperty("Country", QStringLiteral("Germany")); // as main() sets it
        // The rows are written before the window is created, so it starts up with them. Later
        // checks rely on their numbers: three items, one account and one conversation.
        m_home.accepted([&](Dbfunc &db) {
            const int account = db.insertRecord({ { "accountname", QStringLiteral("Anna Shop") },
                                                  { "username", QStringLiteral("anna@example.org") },
                                                  { "platform", QStringLiteral("eBay Kleinanzeigen") } },
                                                QStringLiteral("accounts"));
            // Gives "Kinderfahrrad 16 Zoll" for 40, "18 Zoll" for 50 and "20 Zoll" for 60; the
            // last title is the one the conversation below is about.
            for (int i = 0; i < 3; ++i)
                db.insertRecord({ { "title", QStringLiteral("Kinderfahrrad %1 Zoll").arg(16 + 2 * i) }, { "folder", -9 },
                                  { "price", QString::number(40 + 10 * i) }, { "state", "ACTIVE" } },
                                QStringLiteral("items"));
            db.insertRecord({ { "account", account }, { "adtitle", QStringLiteral("Kinderfahrrad 20 Zoll") },
                              { "buyername", QStringLiteral("Kim") }, { "sellername", QStringLiteral("Anna") },
                              { "role", QStringLiteral("seller") }, { "platform", QStringLiteral("eBay Kleinanzeigen") },
                              { "boundness", QStringLiteral("INBOUND") }, { "unread", 1 },
                              { "textshort", QStringLiteral("Super, passt Samstag um 10 Uhr?") },
                              { "receiveddate", QStringLiteral("2026-12-15 18:02:00") },
                              { "jsontextdata", sampleRecord() } },
                            QStringLiteral("conversationsx"));
        });
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->resize(1400, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // A waiting compare, as the list may still be filling when the window is already exposed.
        QTRY_COMPARE(w->findChild<QTreeWidget *>(QStringLiteral("itemlist"))->topLevelItemCount(), 3);
        shoot(w, QStringLiteral("tour-01-main"));
    }

    void cleanupTestCase()
    {
        // The window goes first, while message boxes are still being answered. If the set-up
        // stopped before creating it, w is null, which delete accepts.
        delete w;
        setMessageBoxHandler({});
    }

    void settingsDialog()
    {
        QAction *entry = action("actionEinstellungen");
        QVERIFY(entry);
        QByteArray name;
        openDialog(entry, [this](QDialog *dialog) {
            auto *tabs = dialog->findChild<QTabWidget *>();
            QVERIFY(tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                // Lets the newly chosen page be laid out and painted before its picture is taken.
                QCoreApplication::processEvents();
                shoot(dialog, QStringLiteral("tour-02-settings-%1").arg(i));
            }
        }, name);
        // Also catches the case where no dialog came up, as the name is then empty.
        QCOMPARE(name, QByteArray("Setup"));
    }

    // The settings' interface tab: each add button opens its kind's own
    // dialog on top of the settings.
    void shopInterfaceDialogs_data()
    {
        // `button` is the object name looked up in the settings, `dialog` the class name the
        // opened dialog must report. Renaming either in the program means changing its row here.
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("dialog");
        QTest::newRow("woocommerce") << QByteArray("AddExtApi_WooCommerce") << QByteArray("SetupWooCommerce");
        QTest::newRow("gambio") << QByteArray("AddExtApi_Gambio") << QByteArray("SetupWooCommerce");
        QTest::newRow("shopware") << QByteArray("AddExtApi_Shopware") << QByteArray("SetupShopware");
        QTest::newRow("magento") << QByteArray("AddExtApi_Magento") << QByteArray("SetupMagento");
        QTest::newRow("jtl") << QByteArray("AddExtApi_Jtl") << QByteArray("SetupJtl");
        QTest::newRow("plentymarkets") << QByteArray("AddExtApi_Plenty") << QByteArray("SetupPlentymarkets");
        QTest::newRow("afterbuy") << QByteArray("AddExtApi_Afterbuy") << QByteArray("SetupAfterbuy");
        QTest::newRow("ebay") << QByteArray("AddExtApi_Ebay") << QByteArray("SetupEbay");
    }

    // Works on two levels: openDialog() catches the settings, and the lambda it calls clicks the
    // add button and catches the second dialog with a timer of its own.
    void shopInterfaceDialogs()
    {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, dialog);
        QAction *entry = action("actionEinstellungen");
        QVERIFY(entry);
        QByteArray name;
        QByteArray inner;
        QStringList shots;
        openDialog(entry, [&](QDialog *setup) {
            auto *add = setup->findChild<QPushButton *>(QLatin1String(button));
            QVERIFY(add);
            auto *tabs = setup->findChild<QTabWidget *>();
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                // isAncestorOf() finds the button at whatever depth it sits in the page. Its page
                // must be in front, or the visibility check below fails.
                if (tabs->widget(i)->isAncestorOf(add))
                    tabs->setCurrentIndex(i);
            }
            QVERIFY(add->isVisible());
            QTimer poll;
            poll.setInterval(50);
            connect(&poll, &QTimer::timeout, this, [&] {
                auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                // Until the new dialog is up, the active modal widget is still the settings
                // dialog, which must not be mistaken for it.
                if (!d || d == setup || !d->isVisible())
                    return;
                poll.stop();
                inner = d->metaObject()->className();
                // Named after the row: WooCommerce and Gambio share a dialog.
                const QString shot = QStringLiteral("tour-09-") + QString::fromLatin1(QTest::currentDataTag());
                // A dialog with tabs gives one numbered picture per page, such as tour-09-jtl-0
                // and tour-09-jtl-1; one without tabs gives a single picture with no number.
                auto *pages = d->findChild<QTabWidget *>();
                for (int i = 0; pages && i < pages->count(); ++i) {
                    pages->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    shoot(d, shot + QStringLiteral("-%1").arg(i));
                    shots << shot + QStringLiteral("-%1").arg(i);
                }
                if (!pages) {
                    shoot(d, shot);
                    shots << shot;
                }
                // Closes the inner dialog, so that click() can return and openDialog() can then
                // close the settings.
                d->reject();
            });
            // Started before the click for the same reason as in openDialog(). This timer lives
            // only as long as the lambda, so it depends on click() blocking until the dialog is
            // closed; otherwise `inner` stays empty and the comparison below fails.
            poll.start();
            add->click();
        }, name);
        QCOMPARE(name, QByteArray("Setup"));
        QCOMPARE(inner, dialog);
        // Every stop leaves a picture of its own.
        for (const QString &shot : qAsConst(shots)) {
            // The names are collected even when no pictures are saved, so a clash shows up in a
            // plain run too.
            QVERIFY2(!m_shotNames.contains(shot), qPrintable(shot));
            m_shotNames.insert(shot);
        }
    }

    void importStatisticsBackup_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("shot");
        // QTest stores a plain literal as a QString, which suits the `shot` column; the `entry`
        // column needs its QByteArray spelled out.
        QTest::newRow("import") << QByteArray("actionImportieren") << "tour-03-import";
        QTest::newRow("statistics") << QByteArray("actionStatistik") << "tour-04-statistics";
    }

    void importStatisticsBackup()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, shot);
        QAction *a = action(entry.constData());
        QVERIFY2(a, entry.constData());
        // Triggering a disabled action does nothing, and the test would then sit out the full wait
        // in openDialog().
        QVERIFY2(a->isEnabled(), entry.constData());
        QByteArray name;
        openDialog(a, [&](QDialog *dialog) { shoot(dialog, shot); }, name);
        QVERIFY(!name.isEmpty());
    }

    // The backup runs in the background into the day's folder.
    void backup()
    {
        const QString folder = m_home.filePath(QStringLiteral("Sicherungen"));
        // Set before the trigger, so that the backup lands in the test's own folder.
        w->db->setOption(QStringLiteral("backuppath"), folder);
        QAction *entry = action("actionDatenbank_sichern");
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(JobThread::running(), 0, 30000);
        // size() is 0 for a missing file as well as for an empty one, so this one check covers
        // both.
        QVERIFY(QFileInfo(BackupTarget::dayFolder(folder, QDate::currentDate()) + QStringLiteral("Kalvento.backup")).size() > 0);
    }

    void messageFolderAndConversation()
    {
        QTreeView *tree = nullptr;
        QModelIndex inbox;
        for (QTreeView *t : w->findChildren<QTreeView *>()) {
            if (!t->model() || !t->isVisible())
                continue;
            // Matching the start of the text at any depth also finds the entry if something
            // follows the word, such as a count.
            const QModelIndexList found = t->model()->match(t->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Nachrichten"), 1,
                                                            Qt::MatchStartsWith | Qt::MatchRecursive);
            if (!found.isEmpty()) {
                tree = t;
                inbox = found.first();
            }
        }
        QVERIFY(tree && inbox.isValid());
        // visualRect() gives a usable rectangle only for an entry that is laid out in the view;
        // scrollTo() opens its parents and brings it into sight. The click then goes to the
        // viewport, whose coordinates the rectangle uses.
        tree->scrollTo(inbox);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(inbox).center());
        QTRY_VERIFY(!w->conversations->isHidden());
        ConversationListWidget *list = w->conversations->messageList();
        // The one conversation from initTestCase().
        QTRY_COMPARE(list->count(), 1);
        const QRect row = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTRY_VERIFY(!w->conversations->paneWidgets.isEmpty());
        // Time for the pane to settle into its final layout, on which both the picture and the
        // widths below depend.
        QTest::qWait(200);
        shoot(w, QStringLiteral("tour-06-messages"));
        // The pane is never so narrow that its reply buttons lose their text.
        for (const char *name : { "addNote", "ButtonBlock", "PrintButton", "pushButton" }) {
            auto *button = w->conversations->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY2(button && button->width() >= button->sizeHint().width(), name);
        }
    }

    // The chat dock narrows the activity list: the warning's title still
    // reads whole.
    void communityDock()
    {
        NewsItem outage;
        outage.infotype = QStringLiteral("warning");
        outage.title = QStringLiteral("Update-Suche nicht möglich");
        outage.textinfo = QStringLiteral("Der Downloadserver ist nicht erreichbar.");
        outage.indate = QDateTime::currentDateTime();
        w->addNewsItem(outage);
        QAction *show = action("actionCommunitychat_anzeigen");
        QVERIFY(show);
        show->trigger();
        QDockWidget *dock = w->findChild<QDockWidget *>();
        QVERIFY(dock);
        QTRY_VERIFY(dock->isVisible());
        QTest::qWait(200);
        shoot(w, QStringLiteral("tour-07-community"));
        // A smaller screen's window: the activity list is at its narrowest.
        const QSize kept = w->size();
        w->resize(1280, 800);
        QTest::qWait(200);
        shoot(w, QStringLiteral("tour-07-community-narrow"));
        // Gives the window its former size back on every way out from here, including a failed
        // check or the skip below, so later tests don't inherit the narrow one.
        const auto restore = qScopeGuard([this, kept] { w->resize(kept); });
        auto *activity = w->findChild<QListView *>(QStringLiteral("newslist"));
        QVERIFY(activity);
        if (!activity->isVisible())
            QSKIP("the activity list is not shown on this platform (run under Xvfb)");
        // On failure the message shows the width the list had.
        QVERIFY2(NewsListDelegate::titleFits(activity, outage.title), qPrintable(QString::number(activity->width())));
    }

    // Conversation windows: one about the own ad (side panel with the
    // buyer's figures and the ad's buttons), one about another user's ad
    // (the seller's details from the public pages).
    void conversationWindows()
    {
        FakeMobileApi profiles;
        profiles.install();
        profiles.addAccount(QStringLiteral("anna@example.org"), QString());
        // The ids tie the fakes to the rows below: profile 42 is the buyer of the own ad, seller
        // page 77 and ad page 3003 belong to the other user's ad.
        profiles.addProfile(QStringLiteral("42"), "{\"userSince\":\"2016-04-02T10:00:00\",\"counters\":{\"onlineAds\":7,\"followers\":12},"
                                                  "\"replyIndicators\":{\"replySpeed\":\"in 10 Min.\"},\"userRatings\":{\"averageRating\":0.9}}");
        FakePublicPages pages;
        pages.install();
        pages.setSellerPage(QStringLiteral("77"), FakePublicPages::sampleSellerPage());
        pages.setAdPage(QStringLiteral("3003"), FakePublicPages::sampleAdPage());
        const QString account = w->db->selectValue(QStringLiteral("SELECT id FROM accounts"));
        // Its itemid 2002 is the adid of the first conversation, which makes that ad one of the
        // seller's own items. No item is added for 3003.
        w->db->insertRecord({ { "title", QStringLiteral("Kinderfahrrad 24 Zoll") }, { "folder", -9 }, { "itemid", "2002" },
                              { "ebay_active", 1 }, { "account", account }, { "state", "ACTIVE" }, { "quantity", 1 } },
                            QStringLiteral("items"));
        const QString record = sampleRecord();
        const int own = w->db->insertRecord({ { "account", account }, { "adtitle", QStringLiteral("Kinderfahrrad 24 Zoll") },
                                              { "adid", "2002" }, { "price", "60" }, { "viewcount", 31 }, { "watchcount", 4 },
                                              { "buyername", QStringLiteral("Kim") }, { "useridbuyer", "42" },
                                              { "role", QStringLiteral("seller") }, { "platform", QStringLiteral("eBay Kleinanzeigen") },
                                              { "receiveddate", QStringLiteral("2026-12-15 18:02:00") }, { "jsontextdata", record } },
                                            QStringLiteral("conversationsx"));
        const int other = w->db->insertRecord({ { "account", account }, { "adtitle", QStringLiteral("Laufrad Holz") },
                                                { "adid", "3003" }, { "price", "25" }, { "sellername", QStringLiteral("Erika") },
                                                { "useridseller", "77" }, { "role", QStringLiteral("buyer") },
                                                { "platform", QStringLiteral("eBay Kleinanzeigen") },
                                                { "receiveddate", QStringLiteral("2026-12-15 18:05:00") }, { "jsontextdata", record } },
                                              QStringLiteral("conversationsx"));
        // Padded to two digits below, so the pictures are tour-08-conversationwindow for the own
        // ad and tour-09-conversationwindow for the other.
        int n = 8;
        for (const int id : { own, other }) {
            openConversationPopUp(w->db, w, QString::number(id));
            ConversationPopUp *window = nullptr;
            // The window is picked by its conversation id, so the right one is found whatever else
            // is in the list.
            for (ConversationPopUp *c : conversationPopUps(w))
                if (c->conversationId == QString::number(id))
                    window = c;
            QVERIFY(window && window->dock);
            QTRY_VERIFY(window->dock->isVisible());
            // Leaves the window time to fill its side panel before the picture.
            QTest::qWait(500);
            shoot(window->dock, QStringLiteral("tour-%1-conversationwindow").arg(n++, 2, 10, QLatin1Char('0')));
            window->dock->hide();
        }
    }
};

// Supplies the QApplication that the widgets need before any test slot runs.
QTEST_MAIN(TestWindowTour)
#include "tst_window_tour.moc"
