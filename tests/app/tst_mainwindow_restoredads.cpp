#include "MainWindow.h"
#include "ProgramHome.h"

#include "EbayKlFixture.h"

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
#include <QSignalSpy>
#include <QtTest>

// A backup restored through the real main window brings back ads from
// before publications that happened since: ads waiting in the outbox, one
// planned and one a run had in flight when the backup was made, all of them
// published afterwards by the real worker on the fake relay. After the
// restore and the next start the worker lists none of them again: it finds
// each listing and stores its id.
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
        QTest::newRow("this workstation's outbox") << false;
        // The outbox of a workstation that is not this one (a shared data
        // folder, another computer): held for the seller, never sent.
        QTest::newRow("another workstation's outbox") << true;
    }

    void restoredAdsAreListedOnce()
    {
        QFETCH(bool, otherWorkstation);
        ProgramHome home;
        QVERIFY(home.use());
        shown.clear();
        setMessageBoxHandler([this](const MessageBoxRequest &r) {
            shown << r.text;
            return true;
        });
        ProgramHome::rejectSettingsDialogs(this);
        EbayKlFixture relay;
        const QString workstation = QHostInfo::localHostName();
        const QString outboxOwner = otherWorkstation ? QStringLiteral("buero-2") : workstation;
        QList<int> waiting;
        int planned = 0;
        int inFlight = 0;
        home.accepted([&](Dbfunc &db) {
            db.setOption(QStringLiteral("backuppath"), home.filePath(QStringLiteral("Sicherungen")));
            const int account = db.insertRecord(
                { { "platform", "eBay Kleinanzeigen" }, { "username", relay.account.username },
                  { "password", relay.account.password }, { "active", 1 },
                  { "token", AccountDatabase::encipherToken(relay.account.token) } },
                QStringLiteral("accounts"));
            QVERIFY(account > 0);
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
            planned = ad(QStringLiteral("Regal"), { { "folder", -3 }, { "pcname", QString() },
                                                     { "planning", stamp(QDateTime::currentDateTime().addSecs(-600)) } });
            // Claimed by a run when the backup was made: its line in the journal.
            inFlight = ad(QStringLiteral("Tisch"), { { "is_edit", AdHold::kPublishing } });
            PublicationClaim claim;
            claim.itemId = inFlight;
            claim.at = stamp(QDateTime::currentDateTime().addSecs(-30));
            claim.targets = PublicationClaim::firstPublications(&db, db.selectRows(QStringLiteral("SELECT * FROM items WHERE id = ?"), { inFlight }).first().toMap());
            QCOMPARE(claim.targets.size(), 1);
            QVERIFY(PublicationJournal(db.dataPath() + PublicationJournal::fileName()).append(claim.toJson()));
            // The seller's activity before the backup.
            QVERIFY(db.insertRecord({ { "indate", stamp(QDateTime::currentDateTime().addSecs(-60)) },
                                      { "infotype", "newad" }, { "title", "Buch" }, { "textinfo", "inseriert" },
                                      { "price", 0 }, { "pricetype", 0 } },
                                    QStringLiteral("itemshistory"))
                    > 0);
        });
        if (QTest::currentTestFailed())
            return;
        const QList<int> all{ waiting.at(0), waiting.at(1), planned, inFlight };

        // The backup, as the menu entry makes it.
        const QString archive = BackupTarget::freeArchiveName(
            BackupTarget::dayFolder(home.filePath(QStringLiteral("Sicherungen")), QDate::currentDate()));
        QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
        {
            FolderCompressor job(home.dataDir(), archive);
            QSignalSpy done(&job, &FolderCompressor::backupDone);
            job.work();
            QCOMPARE(done.size(), 1);
            QVERIFY2(done.first().first().toBool(), qPrintable(done.first().at(3).toString()));
        }

        // Afterwards all four go online, each once, through the real worker:
        // the planned one came due, the claimed one's run was settled.
        {
            Dbfunc db(home.dataDir(), nullptr);
            db.setWorkstationName(outboxOwner);
            QVERIFY(db.execSql(QStringLiteral("UPDATE items SET folder = -2, is_edit = 0, pcname = ? WHERE id IN (?, ?)"),
                               { outboxOwner, planned, inFlight }));
            QVERIFY(QFile::remove(db.dataPath() + PublicationJournal::fileName()));
            EbayKl_Lister worker;
            worker.setDatabase(&db);
            for (int id : all)
                worker.publishAd(QString::number(id));
        }
        Dbfunc::removeAllConnections();
        QCOMPARE(relay.relay.adCount(), 4);
        QCOMPARE(newListings(relay.relay), 4);

        // The restore through the menu, and the next start.
        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        w->findChild<QAction *>(QStringLiteral("actionDatenbank_wiederherstellen"), Qt::FindDirectChildrenOnly)->trigger();
        QVERIFY(!PendingRestore::folder(*w->db).isEmpty());
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();
        shown.clear();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        const QString told = shown.join(QLatin1Char('\n'));
        QVERIFY2(told.contains(QStringLiteral("Die Wiederherstellung war erfolgreich")), qPrintable(told));
        // Every ad is held before any worker runs; the seller reads how many
        // and what waits for what.
        if (otherWorkstation) {
            QVERIFY2(told.contains(QStringLiteral("warten auf Deine Freigabe")), qPrintable(told));
            QVERIFY2(told.contains(QStringLiteral("der Sicherung waren noch nicht veröffentlicht")), qPrintable(told));
        } else {
            QVERIFY2(told.contains(QStringLiteral("4 Anzeige")) && told.contains(QStringLiteral("der Sicherung waren noch nicht veröffentlicht")),
                     qPrintable(told));
        }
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
            for (int minutes : { 0, 2, 7, 23, 40 }) {
                Clock::setFixed(start.addSecs(minutes * 60));
                worker.runPass();
            }
            Clock::reset();
            // Nothing listed twice.
            QCOMPARE(relay.relay.adCount(), 4);
            QCOMPARE(newListings(relay.relay), 4);
            if (otherWorkstation) {
                // The ads of the other outbox wait for the seller; the
                // planned one, moved here, was found and linked.
                for (int id : { waiting.at(0), waiting.at(1), inFlight }) {
                    QCOMPARE(db.selectValue(QStringLiteral("SELECT is_edit FROM items WHERE id = %1").arg(id)),
                             QString::number(AdHold::kCheckRefused));
                    QVERIFY(db.selectValue(QStringLiteral("SELECT lasterror FROM items WHERE id = %1").arg(id))
                                .contains(QStringLiteral("vielleicht seitdem schon auf eBay Kleinanzeigen online")));
                }
                return;
            }
            // Each listing belongs to one local ad again, under its id.
            QStringList ids;
            for (const DbRow &row : db.selectRows(QStringLiteral("SELECT itemid FROM items WHERE itemid <> ''")))
                ids << row.value(QStringLiteral("itemid")).toString();
            QCOMPARE(ids.size(), 4);
            for (const QString &id : qAsConst(ids)) {
                QCOMPARE(rowsWithId(db, id), 1);
                QVERIFY(!relay.relay.ad(id).id.isEmpty());
            }
        }
        Dbfunc::removeAllConnections();
    }
};

QTEST_MAIN(TestMainWindowRestoredAds)
#include "tst_mainwindow_restoredads.moc"
