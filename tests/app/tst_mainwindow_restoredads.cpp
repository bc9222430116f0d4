#include "MainWindow.h"
#include "ProgramHome.h"

#include "BackupArchiveEdit.h"
#include "BusyWait.h"
#include "EbayKlFixture.h"

#include "adlist/ItemListWidget.h"
#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "tools/BackupTarget.h"
#include "tools/FolderCompressor.h"
#include "tools/PendingRestore.h"
#include "widgets/MessageBoxes.h"
#include "workers/publishing/EbayKl_Lister.h"
#include "workers/publishing/ListerSql.h"
#include "workers/publishing/PublicationClaim.h"
#include "workers/publishing/PublicationJournal.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>

// A backup restored through the real main window brings back ads from
// before publications that happened since: ads waiting in the outbox, one
// planned and one a run had in flight when the backup was made, all of them
// published afterwards by the real worker on the fake relay (and perhaps
// retitled, repriced, paused, ended or moved to the seller's other account
// since). After the restore and the next start the worker lists none of
// them again: an ad the replaced data knew takes over its ids and states
// from them, without the seller; an ad they never knew is linked to the one
// listing that matches it as sent and no other ad, else it waits for the
// seller with the account's listings named; only ads of an account without
// any such listing are published, once.
class TestMainWindowRestoredAds : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    QStringList shown;

    static QString stamp(const QDateTime &at) { return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
    // The new ads the relay received (updates aside).
    static int newListings(const FakeRelay &relay)
    {
        int n = 0;
        for (const FakeRelay::Listing &l : relay.listings())
            n += l.update ? 0 : 1;
        return n;
    }
    static int rowsWithId(Dbfunc &db, const QString &id)
    {
        return db.countRows(QStringLiteral("SELECT id FROM items WHERE itemid = '%1'").arg(id));
    }

    // The backup, as the menu entry makes it; empty when it failed.
    static QString backUp(const ProgramHome &home)
    {
        const QString archive = BackupTarget::freeArchiveName(
            BackupTarget::dayFolder(home.filePath(QStringLiteral("Sicherungen")), QDate::currentDate()));
        if (!QDir().mkpath(QFileInfo(archive).absolutePath()))
            return QString();
        FolderCompressor job(home.dataDir(), archive);
        QSignalSpy done(&job, &FolderCompressor::backupDone);
        job.work();
        if (done.size() != 1 || !done.first().first().toBool()) {
            qWarning() << "backup failed:" << (done.isEmpty() ? QString() : done.first().at(3).toString());
            return QString();
        }
        return archive;
    }
    // The restore chosen through the menu; the program ends, and the next
    // start does it.
    static void chooseRestore(const QString &archive)
    {
        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        w->findChild<QAction *>(QStringLiteral("actionDatenbank_wiederherstellen"), Qt::FindDirectChildrenOnly)->trigger();
        QVERIFY(!PendingRestore::folder(*w->db).isEmpty());
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();
    }

private slots:
    void init() { setAppDown(false); }
    void cleanupTestCase()
    {
        setMessageBoxHandler({});
        BackupTarget::setChooser({});
        Clock::reset();
    }

    void restoredAdsAreListedOnce_data()
    {
        QTest::addColumn<bool>("otherWorkstation");
        // What happened since the backup: "nothing", the four ads
        // "published", then perhaps "retitled", "repriced" or "paused" there.
        QTest::addColumn<QString>("since");
        // The newest activity entry of the backup, in seconds from the
        // backup (none: no entry).
        QTest::addColumn<QVariant>("newestEntry");
        QTest::addColumn<bool>("snapshotTime");   // the backup knows when it copied
        QTest::addColumn<bool>("plannedLater");   // the planned ad was not due yet
        // What the data the restore replaces know of the ads: "knows" (as
        // the worker left them), "copies only" (the worker deleted each
        // template once its copy was made: the option to delete templates
        // after publishing), "never knew" (they lost the ads, as a fresh
        // data folder has none).
        QTest::addColumn<QString>("present");
        // What the restored ads wait for: "listings" (the seller, the
        // account's listings named), "unknown" (the seller, nothing can be
        // checked), "linked" (each to its listing, without the seller),
        // "ended" (as the replaced data knew it), or "posted" (each
        // published once by the check).
        QTest::addColumn<QString>("outcome");
        const QVariant minuteBefore(-60);
        const QString knows = QStringLiteral("knows");
        const QString neverKnew = QStringLiteral("never knew");
        QTest::newRow("this workstation's outbox") << false << "published" << minuteBefore << true << false << knows << "linked";
        // The outbox of a workstation that is not this one (a shared data
        // folder, another computer): never sent.
        QTest::newRow("another workstation's outbox") << true << "published" << minuteBefore << true << false << knows << "linked";
        QTest::newRow("another workstation's outbox, never known") << true << "published" << minuteBefore << true << false << neverKnew << "listings";
        QTest::newRow("listing retitled since") << false << "retitled" << minuteBefore << true << false << neverKnew << "listings";
        QTest::newRow("listing repriced since") << false << "repriced" << minuteBefore << true << false << neverKnew << "listings";
        QTest::newRow("listing paused since") << false << "paused" << minuteBefore << true << false << neverKnew << "linked";
        // A workstation whose clock ran ahead wrote the newest entry.
        QTest::newRow("newest entry an hour ahead") << false << "published" << QVariant(3600) << true << false << neverKnew << "linked";
        QTest::newRow("no activity entry") << false << "published" << QVariant() << true << false << neverKnew << "linked";
        QTest::newRow("no snapshot time") << false << "published" << minuteBefore << false << false << neverKnew << "unknown";
        QTest::newRow("no snapshot time, known") << false << "published" << minuteBefore << false << false << knows << "linked";
        QTest::newRow("planned ad published early") << false << "published" << minuteBefore << true << true << neverKnew << "linked";
        QTest::newRow("planned ad settled") << false << "published" << minuteBefore << true << true << knows << "linked";
        QTest::newRow("nothing published since") << false << "nothing" << minuteBefore << true << false << knows << "posted";
        QTest::newRow("nothing published since, never known") << false << "nothing" << minuteBefore << true << false << neverKnew << "posted";
        // Sold since: the listings left the account's list.
        QTest::newRow("listing ended since") << false << "ended" << minuteBefore << true << false << knows << "ended";
        QTest::newRow("moved to the other account") << false << "moved" << minuteBefore << true << false << knows << "linked";
        // Never known: found on the seller's other account, linked there.
        QTest::newRow("never known, moved to the other account") << false << "moved" << minuteBefore << true << false << neverKnew << "linked";
        QTest::newRow("exact one-to-one match linked") << false << "published" << minuteBefore << true << false << neverKnew << "linked";
        QTest::newRow("template deleted after publishing") << false << "published" << minuteBefore << true << false << "copies only" << "linked";
    }

    void restoredAdsAreListedOnce()
    {
        QFETCH(bool, otherWorkstation);
        QFETCH(QString, since);
        QFETCH(QVariant, newestEntry);
        QFETCH(bool, snapshotTime);
        QFETCH(bool, plannedLater);
        QFETCH(QString, present);
        QFETCH(QString, outcome);
        ProgramHome home;
        QVERIFY(home.use());
        shown.clear();
        setMessageBoxHandler([this](const MessageBoxRequest &r) {
            shown << r.text;
            return true;
        });
        ProgramHome::rejectSettingsDialogs(this);
        EbayKlFixture relay;
        // The relay keeps the worker's time, whose passes the test moves on.
        relay.relay.setClock([] { return Clock::now(); });
        const QString workstation = QHostInfo::localHostName();
        const QString outboxOwner = otherWorkstation ? QStringLiteral("buero-2") : workstation;
        QList<int> waiting;
        int planned = 0;
        int inFlight = 0;
        int waitingAccount = 0;
        int otherAccount = 0;
        // The seller's second account on the marketplace.
        FakeRelay::Account second;
        second.userName = QStringLiteral("zweites@example.org");
        second.password = QStringLiteral("Anderes+2");
        second.userIdToken = QStringLiteral("uit-2");
        relay.relay.addAccount(second);
        home.accepted([&](Dbfunc &db) {
            db.setOption(QStringLiteral("backuppath"), home.filePath(QStringLiteral("Sicherungen")));
            const int account = db.insertRecord(
                { { "platform", "eBay Kleinanzeigen" }, { "username", relay.account.username },
                  { "password", relay.account.password }, { "active", 1 },
                  { "token", AccountDatabase::encipherToken(relay.account.token) } },
                QStringLiteral("accounts"));
            QVERIFY(account > 0);
            waitingAccount = account;
            otherAccount = db.insertRecord(
                { { "platform", "eBay Kleinanzeigen" }, { "username", second.userName },
                  { "password", EbayKlFixture::encipher(second.password) }, { "active", 1 },
                  { "token", AccountDatabase::encipherToken(
                                 QStringLiteral("{\"userIdToken\" : \"uit-2\", \"accountType\" : \"PRIVATE\"}")) } },
                QStringLiteral("accounts"));
            QVERIFY(otherAccount > 0);
            const auto ad = [&](const QString &title, const QVariantMap &more) {
                QVariantMap r{ { "folder", -2 }, { "is_edit", 0 }, { "pcname", outboxOwner },
                               { "lasterror", ListerSql::queuedText() }, { "folderold", 5 }, { "account", account },
                               { "ebay_active", 1 }, { "categoryid", "161" }, { "postalcode", "10115 [3331]" },
                               { "title", title }, { "price", 25 }, { "desc", title + QStringLiteral(", gut erhalten") } };
                for (auto it = more.constBegin(); it != more.constEnd(); ++it)
                    r.insert(it.key(), it.value());
                return db.insertRecord(r, QStringLiteral("items"));
            };
            waiting << ad(QStringLiteral("Lampe"), {}) << ad(QStringLiteral("Stuhl"), {});
            const QDateTime plannedFor = QDateTime::currentDateTime().addSecs(plannedLater ? 86400 : -600);
            planned = ad(QStringLiteral("Regal"), { { "folder", -3 }, { "pcname", QString() },
                                                     { "planning", stamp(plannedFor) } });
            // Claimed by a run when the backup was made: its line in the journal.
            inFlight = ad(QStringLiteral("Tisch"), { { "is_edit", AdHold::kPublishing } });
            PublicationClaim claim;
            claim.itemId = inFlight;
            claim.at = stamp(QDateTime::currentDateTime().addSecs(-30));
            claim.targets = PublicationClaim::firstPublications(&db, db.selectRows(QStringLiteral("SELECT * FROM items WHERE id = ?"), { inFlight }).first().toMap());
            QCOMPARE(claim.targets.size(), 1);
            QVERIFY(PublicationJournal(db.dataPath() + PublicationJournal::fileName()).append(claim.toJson()));
            // The seller's activity before the backup.
            if (newestEntry.isValid())
                QVERIFY(db.insertRecord({ { "indate", stamp(QDateTime::currentDateTime().addSecs(newestEntry.toInt())) },
                                          { "infotype", "newad" }, { "title", "Buch" }, { "textinfo", "inseriert" },
                                          { "price", 0 }, { "pricetype", 0 } },
                                        QStringLiteral("itemshistory"))
                        > 0);
        });
        if (QTest::currentTestFailed())
            return;
        const QList<int> all{ waiting.at(0), waiting.at(1), planned, inFlight };

        const QString archive = backUp(home);
        QVERIFY(!archive.isEmpty());
        if (!snapshotTime)
            QVERIFY(dropSnapshotTime(archive));

        // Afterwards all four go online, each once, through the real worker:
        // the planned one came due or was sent early, the claimed one's run
        // was settled. The marketplace may show them changed since.
        QStringList listed;
        if (since != QLatin1String("nothing")) {
            Dbfunc db(home.dataDir(), nullptr);
            db.setWorkstationName(outboxOwner);
            QVERIFY(db.execSql(QStringLiteral("UPDATE items SET folder = -2, is_edit = 0, pcname = ? WHERE id IN (?, ?)"),
                               { outboxOwner, planned, inFlight }));
            if (since == QLatin1String("moved"))
                QVERIFY(db.execSql(QStringLiteral("UPDATE items SET account = ?"), { otherAccount }));
            QVERIFY(QFile::remove(db.dataPath() + PublicationJournal::fileName()));
            if (present == QLatin1String("copies only"))
                QVERIFY(db.setOption(QStringLiteral("KillTemplate"), QStringLiteral("1")));
            EbayKl_Lister worker;
            worker.setDatabase(&db);
            for (int id : all)
                worker.publishAd(QString::number(id));
            for (const DbRow &row : db.selectRows(QStringLiteral("SELECT itemid FROM items WHERE itemid <> ''")))
                listed << row.value(QStringLiteral("itemid")).toString();
            QCOMPARE(listed.size(), 4);
            // Deleted, their copies online: nothing there holds their ids.
            if (present == QLatin1String("copies only"))
                QCOMPARE(db.countRows(QStringLiteral("SELECT id FROM items WHERE id IN (?, ?, ?, ?)"),
                                      { all.at(0), all.at(1), all.at(2), all.at(3) }),
                         0);
            for (const QString &id : qAsConst(listed)) {
                FakeRelay::Ad changed = relay.relay.ad(id);
                if (since == QLatin1String("retitled"))
                    changed.title += QStringLiteral(" (neu)");
                else if (since == QLatin1String("repriced"))
                    changed.price = 95;
                else if (since == QLatin1String("paused"))
                    changed.state = QStringLiteral("PAUSED");
                relay.relay.addAd(changed);
                if (since == QLatin1String("ended")) {
                    // Sold: gone from the list, and the synchronisation
                    // marked it so.
                    relay.relay.removeAd(id);
                    QVERIFY(db.execSql(QStringLiteral("UPDATE items SET state = 'DELETED', enddate = ? WHERE itemid = ?"),
                                       { stamp(QDateTime::currentDateTime()), id }));
                }
            }
        }
        if (present == QLatin1String("never knew")) {
            Dbfunc db(home.dataDir(), nullptr);
            QVERIFY(db.execSql(QStringLiteral("DELETE FROM items")));
        }
        Dbfunc::removeAllConnections();
        QCOMPARE(newListings(relay.relay), listed.size());
        const int listingsBefore = relay.relay.adCount();

        // The restore through the menu, and the next start.
        chooseRestore(archive);
        if (QTest::currentTestFailed())
            return;
        shown.clear();
        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        const QString told = shown.join(QLatin1Char('\n'));
        QVERIFY2(told.contains(QStringLiteral("Die Wiederherstellung war erfolgreich")), qPrintable(told));
        // Every ad is held before any worker runs; the seller reads how many
        // and what waits for what.
        QVERIFY2(told.contains(QStringLiteral("der Sicherung waren noch nicht veröffentlicht"))
                     || told.contains(QStringLiteral("warten auf Deine Freigabe")),
                 qPrintable(told));
        // Waiting there as here: nothing to tell of them.
        const bool known = present != QLatin1String("never knew");
        if (known && since == QLatin1String("nothing"))
            QVERIFY2(!told.contains(QStringLiteral("seitdem sind sie online gegangen")), qPrintable(told));
        else if (known)
            QVERIFY2(told.contains(QStringLiteral("4 Anzeige(n) der Sicherung waren noch nicht veröffentlicht; seitdem")),
                     qPrintable(told));
        else if (otherWorkstation || outcome == QLatin1String("unknown"))
            QVERIFY2(told.contains(QStringLiteral("warten auf Deine Freigabe")), qPrintable(told));
        else if (since != QLatin1String("nothing"))
            QVERIFY2(told.contains(QStringLiteral("4 Anzeige")), qPrintable(told));
        delete w;
        Dbfunc::removeAllConnections();
        setAppDown(false);   // the next start, as a new process

        // The worker's passes over the half hour after the start.
        {
            Dbfunc db(home.dataDir(), nullptr);
            EbayKl_Lister worker;
            worker.setDatabase(&db);
            worker.recoverInterruptedAds();
            const QDateTime start = QDateTime::currentDateTime();
            // One ad a pass once the check lets them go.
            for (int minutes : { 0, 2, 7, 23, 40, 41, 42, 43, 44 }) {
                Clock::setFixed(start.addSecs(minutes * 60));
                worker.runPass();
            }
            Clock::reset();
            // Nothing listed twice, and nothing ended listed again.
            QCOMPARE(relay.relay.adCount(), listingsBefore + (outcome == QLatin1String("posted") ? 4 : 0));
            QCOMPARE(newListings(relay.relay), 4);
            const auto state = [&](int id) {
                return db.selectValue(QStringLiteral("SELECT is_edit FROM items WHERE id = %1").arg(id));
            };
            const auto why = [&](int id) {
                return db.selectValue(QStringLiteral("SELECT lasterror FROM items WHERE id = %1").arg(id));
            };
            if (outcome == QLatin1String("posted")) {
                // Each listing belongs to one local ad, under its id.
                QStringList ids;
                for (const DbRow &row : db.selectRows(QStringLiteral("SELECT itemid FROM items WHERE itemid <> ''")))
                    ids << row.value(QStringLiteral("itemid")).toString();
                QCOMPARE(ids.size(), 4);
                for (const QString &id : qAsConst(ids)) {
                    QCOMPARE(rowsWithId(db, id), 1);
                    QVERIFY(!relay.relay.ad(id).id.isEmpty());
                }
                return;
            }
            if (outcome == QLatin1String("linked") || outcome == QLatin1String("ended")) {
                for (int id : all) {
                    // Waiting for nothing, under the account it lies in
                    // there.
                    QVERIFY2(AdHold::kindOf(state(id).toInt()) == AdHold::Kind::None, qPrintable(why(id)));
                    QCOMPARE(db.selectValue(QStringLiteral("SELECT account FROM items WHERE id = %1").arg(id)).toInt(),
                             since == QLatin1String("moved") ? otherAccount : waitingAccount);
                    // Known: back as the replaced data had it, the
                    // template whose copy went online (or ended), in no
                    // plan or outbox.
                    if (known)
                        QCOMPARE(db.selectValue(QStringLiteral("SELECT folder FROM items WHERE id = %1").arg(id)),
                                 QStringLiteral("5"));
                }
                // Never known: each listing belongs to one local ad, under its id.
                if (!known)
                    for (const QString &id : qAsConst(listed))
                        QCOMPARE(rowsWithId(db, id), 1);
                return;
            }
            for (int id : all) {
                // Held for the seller: nothing of them goes out.
                const QString text = why(id);
                if (otherWorkstation && id == planned) {
                    // Planned: this workstation's own check links the one
                    // listing as it was sent; it waits for nothing.
                    QVERIFY2(AdHold::kindOf(state(id).toInt()) == AdHold::Kind::None, qPrintable(text));
                    continue;
                }
                QVERIFY2(state(id) == QString::number(AdHold::kCheckRefused), qPrintable(text));
                const bool otherOutbox = otherWorkstation && id != planned;
                if (outcome == QLatin1String("unknown") || otherOutbox) {
                    QVERIFY2(text.contains(QStringLiteral("vielleicht seitdem schon auf eBay Kleinanzeigen online")),
                             qPrintable(text));
                    continue;
                }
                // The listings since the backup are named, whatever their text or state.
                for (const QString &listing : qAsConst(listed))
                    QVERIFY2(text.contains(listing), qPrintable(text));
            }
        }
        Dbfunc::removeAllConnections();
        // Where the seller meets it: the outbox of the next start.
        const QString picture = qEnvironmentVariable("KV_SCREENSHOT");
        if (!picture.isEmpty() && QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("listing retitled since")) {
            auto *next = new MainWindow;
            next->listState.currentFolder = -2;
            next->listState.currentFolderKind = -100;
            next->findChild<ItemListWidget *>(QStringLiteral("itemlist"))->reloadData();
            next->resize(1500, 900);
            next->show();
            QTest::qWait(500);
            QVERIFY(next->grab().save(picture));
            delete next;
            Dbfunc::removeAllConnections();
        }
    }

    // The data the restore moved aside are read off the window's thread
    // behind a busy dialog (50 000 ads take a while): the window
    // answers meanwhile, and what they knew is taken over whole. Abbrechen
    // there, like a read that failed, knows nothing: every ad waits for
    // the check.
    void replacedDataAreReadBesideTheWindow_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("read") << false;
        QTest::newRow("Abbrechen") << true;
    }
    void replacedDataAreReadBesideTheWindow()
    {
        QFETCH(bool, cancel);
        // Ads of the data, of them in the backup's outbox.
        constexpr int kAds = 50000;
        constexpr int kWaiting = 500;
        ProgramHome home;
        QVERIFY(home.use());
        setMessageBoxHandler([this](const MessageBoxRequest &r) {
            shown << r.text;
            return true;
        });
        ProgramHome::rejectSettingsDialogs(this);
        const QString workstation = QHostInfo::localHostName();
        home.accepted([&](Dbfunc &db) {
            db.setOption(QStringLiteral("backuppath"), home.filePath(QStringLiteral("Sicherungen")));
            const int account = db.insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", "a@example.org" },
                                                  { "password", "x" }, { "active", 1 } },
                                                QStringLiteral("accounts"));
            QVERIFY(account > 0);
            QVERIFY(db.beginTransaction());
            for (int from = 0; from < kAds; from += 500) {
                QStringList rows;
                QVariantList owners;
                for (int i = from; i < qMin(kAds, from + 500); ++i) {
                    rows << QStringLiteral("(%1, 0, ?, 5, %2, 1, 'Regal %3', 25)")
                                .arg(i < kWaiting ? -2 : 5)
                                .arg(account)
                                .arg(i);
                    owners << workstation;
                }
                QVERIFY(db.execSql(QStringLiteral("INSERT INTO items (folder, is_edit, pcname, folderold, account, "
                                                  "ebay_active, title, price) VALUES ")
                                       + rows.join(QStringLiteral(", ")),
                                   owners));
            }
            QVERIFY(db.commitTransaction());
        });
        if (QTest::currentTestFailed())
            return;
        const QString archive = backUp(home);
        QVERIFY(!archive.isEmpty());
        {
            // Since then each went online (and its template went back to
            // its folder).
            Dbfunc db(home.dataDir(), nullptr);
            QVERIFY(db.execSql(QStringLiteral("UPDATE items SET folder = 5, is_edit = 1, lasterror = '', itemid = id, "
                                              "state = 'ACTIVE' WHERE folder = -2")));
        }
        Dbfunc::removeAllConnections();
        chooseRestore(archive);
        if (QTest::currentTestFailed())
            return;

        // The window's thread while the start restores: a timer's ticks
        // while the busy dialog is up.
        struct Watch : QObject
        {
            QElapsedTimer clock;
            qint64 last = -1;
            qint64 longestGap = 0;
            qint64 shownMs = 0;
            QString text;
            bool cancel = false;
            explicit Watch(bool cancel) : cancel(cancel)
            {
                clock.start();
                startTimer(10);
            }
            void timerEvent(QTimerEvent *) override
            {
                const qint64 now = clock.elapsed();
                QProgressDialog *busy = nullptr;
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    auto *dialog = qobject_cast<QProgressDialog *>(widget);
                    if (dialog && dialog->objectName() == QLatin1String("peerWait") && dialog->isVisible())
                        busy = dialog;
                }
                if (!busy) {
                    last = -1;
                    return;
                }
                if (last >= 0) {
                    longestGap = qMax(longestGap, now - last);
                    shownMs += now - last;
                }
                last = now;
                text = busy->labelText();
                if (cancel)
                    BusyWait::clickCancel(busy);
            }
        } watch(cancel);
        shown.clear();
        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        const QString told = shown.join(QLatin1Char('\n'));
        // The program's log has the messages now: the figures go beside it.
        std::fprintf(stderr, "the busy dialog of the read stood %lld ms, the longest gap %lld ms\n",
                     static_cast<long long>(watch.shownMs), static_cast<long long>(watch.longestGap));
        QVERIFY2(watch.text.contains(QStringLiteral("Die bisherigen Daten werden gelesen")), qPrintable(watch.text));
        if (!cancel)
            QVERIFY2(watch.shownMs >= 50, qPrintable(QString::number(watch.shownMs)));
        QVERIFY2(watch.longestGap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(watch.longestGap)));
        QVERIFY2(told.contains(QStringLiteral("Die Wiederherstellung war erfolgreich")), qPrintable(told));
        if (cancel) {
            QVERIFY2(told.contains(QStringLiteral("%1 Anzeige(n) der Sicherung waren noch nicht veröffentlicht und sind "
                                                  "vielleicht")
                                       .arg(kWaiting)),
                     qPrintable(told));
            QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items WHERE is_edit = ?"), { AdHold::kBeingChecked }),
                     kWaiting);
        } else {
            QVERIFY2(told.contains(QStringLiteral("%1 Anzeige(n) der Sicherung waren noch nicht veröffentlicht; seitdem")
                                       .arg(kWaiting)),
                     qPrintable(told));
            QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = 5 AND is_edit = 1 AND "
                                                     "itemid = CAST(id AS TEXT) AND state = 'ACTIVE'")),
                     kWaiting);
        }
        delete w;
        Dbfunc::removeAllConnections();
    }
};

QTEST_MAIN(TestMainWindowRestoredAds)
#include "tst_mainwindow_restoredads.moc"
