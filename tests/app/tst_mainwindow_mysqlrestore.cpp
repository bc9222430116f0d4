#include "DatabaseConnectDialog.h"
#include "MainWindow.h"
#include "PrivacyDialog.h"
#include "ProgramHome.h"

#include "AnswerDropRelay.h"
#include "BackupArchiveEdit.h"
#include "DbTestEngine.h"
#include "EbayKlFixture.h"
#include "PrivateMariaDb.h"
#include "TestFiles.h"

#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/AccountDatabase.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "tools/BackupTarget.h"
#include "tools/FileOperations.h"
#include "tools/JobThread.h"
#include "tools/MySqlTableRestore.h"
#include "tools/PendingRestore.h"
#include "tools/RestoreSwap.h"
#include "widgets/MessageBoxes.h"
#include "workers/publishing/EbayKl_Lister.h"
#include "workers/publishing/PublicationJournal.h"
#include "workers/publishing/RestoredPublications.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Backup and restore of a MySQL setup as the user reaches them in the real
// main window: the tables and the shared picture folder go into the
// archive, and the next start puts them back into the MySQL database.
class TestMainWindowMySqlRestore : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    QStringList shown;

    QAction *action(MainWindow *w, const char *name) const
    {
        return w->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    static QString titles(Dbfunc &db)
    {
        QStringList list;
        for (const DbRow &row : db.selectRows(QStringLiteral("SELECT title FROM items ORDER BY id")))
            list << row.value(QStringLiteral("title")).toString();
        return list.join(QLatin1Char('|'));
    }

    QTimer m_poll;
    // The texts of the restore's progress window while it is shown.
    QMetaObject::Connection watchProgress(QStringList *texts)
    {
        m_poll.start(0);
        return connect(&m_poll, &QTimer::timeout, this, [texts] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QProgressDialog *>(top))
                    if (dialog->objectName() == QLatin1String("restoreProgress") && dialog->isVisible()
                        && (texts->isEmpty() || texts->last() != dialog->labelText()))
                        *texts << dialog->labelText();
        });
    }

    // The texts shown go to shown, the errors among them to errors; the
    // settings dialog of a first start is rejected; the backup's options.
    void prepareHome(QStringList *errors)
    {
        setMessageBoxHandler([this, errors](const MessageBoxRequest &r) {
            shown << r.text;
            if (r.type == MessageBoxRequest::Message && r.kind == 2)
                errors->append(r.text);
            return true;
        });
        ProgramHome::rejectSettingsDialogs(this);
        m_home.accepted([&](Dbfunc &db) {
            QVERIFY(db.isMySql);
            db.setOption(QStringLiteral("backuppath"), m_home.filePath(QStringLiteral("Sicherungen")));
            db.setOption(QStringLiteral("Merkzettel"), QStringLiteral("Sicherung"));
        });
    }
    // A start, and a backup through the menu, waited for; before: rows
    // the backup holds.
    void startAndBackUp(MainWindow **started, QString *archive, const std::function<void(Dbfunc &)> &before = {})
    {
        auto *w = *started = new MainWindow;
        QVERIFY(!w->startupFailed());
        if (before)
            before(*w->db);
        *archive = BackupTarget::freeArchiveName(
            BackupTarget::dayFolder(m_home.filePath(QStringLiteral("Sicherungen")), QDate::currentDate()));
        action(w, "actionDatenbank_sichern")->trigger();
        QTRY_COMPARE(JobThread::running(), 0);
        QTRY_VERIFY(action(w, "actionDatenbank_sichern")->isEnabled());
        QVERIFY(QFileInfo(*archive).size() > 0);
    }

private slots:
    void cleanupTestCase()
    {
        setMessageBoxHandler({});
        BackupTarget::setChooser({});
    }

    void backupRestoreAndNextStart()
    {
        KV_REQUIRE_MARIADB();
        QVERIFY(m_home.use());
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        QTemporaryDir shared;
        MySqlSettings settings = env.mysqlSettings();
        settings.imagePath = shared.path();
        QVERIFY(settings.write(m_home.dataDir() + QStringLiteral("mysql.setup")));
        setMessageBoxHandler([this](const MessageBoxRequest &r) {
            shown << r.text;
            return true;
        });
        ProgramHome::rejectSettingsDialogs(this);
        QString picturePath;
        m_home.accepted([&](Dbfunc &db) {
            QVERIFY(db.isMySql);
            db.setOption(QStringLiteral("backuppath"), m_home.filePath(QStringLiteral("Sicherungen")));
            db.setOption(QStringLiteral("Merkzettel"), QStringLiteral("bleibt"));
            for (int i = 0; i < 3; ++i)
                db.insertRecord({ { "title", QStringLiteral("Fahrrad %1").arg(i) }, { "folder", -9 },
                                  { "image", QStringLiteral("rad%1.jpg").arg(i) } },
                                QStringLiteral("items"));
            picturePath = db.adImagesPath() + QStringLiteral("rad0.jpg");
            QFile pic(picturePath);
            QVERIFY(pic.open(QIODevice::WriteOnly));
            pic.write("Bild vom Backup");
        });
        QVERIFY(picturePath.startsWith(shared.path()));

        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(w->db->isMySql);
        const QString before = titles(*w->db);
        action(w, "actionDatenbank_sichern")->trigger();
        QTRY_COMPARE(JobThread::running(), 0);
        const QString archive = BackupTarget::dayFolder(m_home.filePath(QStringLiteral("Sicherungen")), QDate::currentDate())
                              + QStringLiteral("Kalvento.backup");
        QTRY_VERIFY(action(w, "actionDatenbank_sichern")->isEnabled());
        QVERIFY(QFileInfo(archive).size() > 0);

        // Changed after the backup.
        QVERIFY(w->db->execSql(QStringLiteral("UPDATE items SET title = 'geändert' WHERE title = 'Fahrrad 0'")));
        QVERIFY(w->db->execSql(QStringLiteral("DELETE FROM items WHERE title = 'Fahrrad 2'")));
        QVERIFY(w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("geändert")));
        {
            QFile pic(picturePath);
            QVERIFY(pic.open(QIODevice::WriteOnly));
            pic.write("überschrieben");
        }

        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action(w, "actionDatenbank_wiederherstellen")->trigger();
        QVERIFY(!PendingRestore::folder(*w->db).isEmpty());
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();

        shown.clear();
        QStringList progress;
        const QMetaObject::Connection watch = watchProgress(&progress);
        w = new MainWindow;
        disconnect(watch);
        QVERIFY(!w->startupFailed());
        QVERIFY(w->db->isMySql);
        QVERIFY2(shown.join(QLatin1Char('\n')).contains(QStringLiteral("Die Wiederherstellung war erfolgreich")),
                 qPrintable(shown.join(QLatin1Char('\n'))));
        // The tables were restored with their progress in a window (the
        // poll sees the labels that stood while it ran, not every one).
        QVERIFY2(progress.join(QLatin1Char('\n')).contains(QRegularExpression(QStringLiteral("Stelle Tabelle \\w+ wieder her"))),
                 qPrintable(progress.join(QLatin1Char('\n'))));
        QCOMPARE(titles(*w->db), before);
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("bleibt"));
        QCOMPARE(TestFiles::readAll(picturePath), QByteArray("Bild vom Backup"));
        QVERIFY(!QFileInfo::exists(m_home.dataDir() + QStringLiteral("mysqldump")));
        QVERIFY(!QFileInfo::exists(m_home.dataDir() + QStringLiteral("sharedimages")));
        delete w;
        Dbfunc::removeAllConnections();
    }

    // A table on an engine without transactions refuses the restore of the
    // tables at the next start: nothing of the tables changes, and the data
    // directory goes back too, so that nothing runs on two dates; the
    // seller reads why and what to do.
    void refusedTableRestoreKeepsEverything()
    {
        KV_REQUIRE_MARIADB();
        QVERIFY(m_home.use());
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        QVERIFY(env.mysqlSettings().write(m_home.dataDir() + QStringLiteral("mysql.setup")));
        QStringList errors;
        prepareHome(&errors);
        MainWindow *w = nullptr;
        QString archive;
        startAndBackUp(&w, &archive);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("heute")));
        QVERIFY(w->db->execSql(QStringLiteral("ALTER TABLE conversationsx ENGINE=MyISAM")));
        TestFiles::writeFile(m_home.dataDir() + QStringLiteral("heute.txt"), "von heute");
        const QString restoreFolder = BackupTarget::restoreFolder(m_home.dataDir());
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action(w, "actionDatenbank_wiederherstellen")->trigger();
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();

        errors.clear();
        QStringList progress;
        const QMetaObject::Connection watch = watchProgress(&progress);
        w = new MainWindow;
        disconnect(watch);
        QVERIFY(!w->startupFailed());
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("conversationsx")) && errors.first().contains(QStringLiteral("InnoDB"))
                     && errors.first().contains(restoreFolder),
                 qPrintable(errors.first()));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("heute"));
        QCOMPARE(TestFiles::readAll(m_home.dataDir() + QStringLiteral("heute.txt")), QByteArray("von heute"));
        QVERIFY(QFileInfo(restoreFolder + QStringLiteral("/mysqldump/options.xml")).isFile());
        QCOMPARE(PendingRestore::folder(*w->db), QString());
        QVERIFY(!QFileInfo::exists(RestoreSwap::journalPath(m_home.dataDir())));
        delete w;
        Dbfunc::removeAllConnections();
    }

    // The server goes away while the next start puts the restore in place:
    // while the seller answers the question, or at the swap's first
    // rename. Nothing changed; the seller reads why (the server, not a
    // missing restore) and where the unpacked backup lies; the start offers
    // the connect dialog instead of going on without a connection (where
    // the terms of use would come as on a first start), and once the
    // server is back the session runs on the data as they were.
    void serverGoneDuringTheRestoreOffersTheConnectDialog_data()
    {
        QTest::addColumn<bool>("atTheQuestion");
        QTest::newRow("while the question is asked") << true;
        QTest::newRow("at the first rename") << false;
    }
    void serverGoneDuringTheRestoreOffersTheConnectDialog()
    {
        QFETCH(bool, atTheQuestion);
        KV_REQUIRE_PRIVATE_MARIADB(server);
        QVERIFY(m_home.use());
        DbTestEngine::ensureCipherKeys();
        QVERIFY(server->newDatabase().write(m_home.dataDir() + QStringLiteral("mysql.setup")));
        QStringList errors;
        prepareHome(&errors);
        MainWindow *w = nullptr;
        QString archive;
        startAndBackUp(&w, &archive);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("heute")));
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action(w, "actionDatenbank_wiederherstellen")->trigger();
        const QString restoreFolder = PendingRestore::folder(*w->db);
        QVERIFY(!restoreFolder.isEmpty());
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();

        class ServerGoesAway : public FileOperations
        {
        public:
            explicit ServerGoesAway(PrivateMariaDb *s)
                : server(s)
            {
            }
            bool rename(const QString &from, const QString &to) override
            {
                if (!stopped && !atTheQuestion)
                    stopped = server->stop();
                return FileOperations::rename(from, to);
            }
            PrivateMariaDb *server;
            bool stopped = false;
            bool atTheQuestion = false;
        } away(server);
        away.atTheQuestion = atTheQuestion;
        setMessageBoxHandler([&](const MessageBoxRequest &r) {
            shown << r.text;
            if (r.type == MessageBoxRequest::Message && r.kind == 2)
                errors << r.text;
            if (atTheQuestion && !away.stopped && r.text.contains(QStringLiteral("Ich stelle nun die Daten wieder her")))
                away.stopped = server->stop();
            return true;
        });
        int connectDialogs = 0;
        bool termsShown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *terms = qobject_cast<PrivacyDialog *>(modal)) {
                termsShown = true;
                terms->reject();
            } else if (auto *dialog = qobject_cast<DatabaseConnectDialog *>(modal)) {
                ++connectDialogs;
                QVERIFY(server->start());
                dialog->findChild<QPushButton *>(QStringLiteral("retry"))->click();
            }
        });
        poll.start(20);
        errors.clear();
        FileOperations::setOverride(&away);
        w = new MainWindow;
        FileOperations::setOverride(nullptr);
        poll.stop();
        if (!server->isRunning())
            server->start();
        QVERIFY(away.stopped);
        QVERIFY(!termsShown);
        QCOMPARE(connectDialogs, 1);
        QVERIFY2(!w->startupFailed(), qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY2(!errors.isEmpty(), "the failed restore was not told");
        if (atTheQuestion) {
            QVERIFY2(errors.first().contains(QStringLiteral("nicht erreichbar"))
                         && errors.first().contains(QDir::toNativeSeparators(restoreFolder))
                         && !errors.first().contains(QStringLiteral("scheint nicht mehr vorhanden")),
                     qPrintable(errors.first()));
            QVERIFY(QFileInfo(restoreFolder + QStringLiteral("/mysqldump")).isDir());
        }
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("heute"));
        QCOMPARE(PendingRestore::folder(*w->db), QString());
        QVERIFY(!QFileInfo::exists(RestoreSwap::journalPath(m_home.dataDir())));
        delete w;
        Dbfunc::removeAllConnections();
    }

    // With MySQL too the restored ads that may have gone online since the
    // backup wait for the check of the listing before any worker runs, and
    // the seller reads how many.
    // An ad of the outbox restored on MySQL is held before any worker runs,
    // and the worker's check of it holds it for the seller when the account
    // has a listing since the backup. The hold texts name reasons and
    // listings and run past 255 characters: stored whole, never lost with
    // the claim. Without the backup's time the seller decides at once.
    // What the tables knew before the restore replaced them decides first:
    // the ad published since through the real worker (then sold, or moved
    // to the seller's other account, or planned then) takes over its ids
    // and states from them and is never sent again; an ad they never knew
    // is linked to the one listing that matches it as sent.
    void restoredOutboxAdWaitsForTheCheck_data()
    {
        QTest::addColumn<bool>("snapshotTime");
        QTest::addColumn<bool>("otherWorkstation");   // the ad waits in another workstation's outbox
        // Since the backup: "listing" (a listing of the account that may be
        // it), "as sent" (one exactly as the ad went out), "moved away" (one
        // as sent on the seller's other account), "published", "ended"
        // (published, then sold), "moved" (published under the other
        // account), "template deleted" (published with the option to delete
        // the template once its copy is made: the tables know only the
        // copy); the tables then know it, else they lost it.
        QTest::addColumn<QString>("since");
        QTest::addColumn<bool>("planned");   // a planned ad, due
        QTest::newRow("snapshot time") << true << false << "listing" << false;
        QTest::newRow("no snapshot time") << false << false << "listing" << false;
        QTest::newRow("another workstation's outbox") << true << true << "listing" << false;
        QTest::newRow("exact one-to-one match linked") << true << false << "as sent" << false;
        QTest::newRow("listing ended since") << true << false << "ended" << false;
        QTest::newRow("moved to the other account") << true << false << "moved" << false;
        QTest::newRow("never known, moved to the other account") << true << false << "moved away" << false;
        QTest::newRow("planned ad settled") << true << false << "published" << true;
        QTest::newRow("no snapshot time, known") << false << false << "published" << false;
        QTest::newRow("template deleted after publishing") << true << false << "template deleted" << false;
    }
    void restoredOutboxAdWaitsForTheCheck()
    {
        QFETCH(bool, snapshotTime);
        QFETCH(bool, otherWorkstation);
        QFETCH(QString, since);
        QFETCH(bool, planned);
        const bool movedAway = since == QLatin1String("moved away");
        const bool asSent = since == QLatin1String("as sent") || movedAway;
        const bool listingOnly = since == QLatin1String("listing") || asSent;
        const bool known = !listingOnly;
        // Held for the check, or at once for the seller.
        const bool checked = snapshotTime && !otherWorkstation;
        KV_REQUIRE_MARIADB();
        QVERIFY(m_home.use());
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        QVERIFY(env.mysqlSettings().write(m_home.dataDir() + QStringLiteral("mysql.setup")));
        QStringList errors;
        prepareHome(&errors);
        EbayKlFixture relay;
        relay.relay.setClock([] { return Clock::now(); });
        FakeRelay::Account second;
        second.userName = QStringLiteral("zweites@example.org");
        second.password = QStringLiteral("Anderes+2");
        second.userIdToken = QStringLiteral("uit-2");
        relay.relay.addAccount(second);
        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        const int account = w->db->insertRecord(
            { { "platform", "eBay Kleinanzeigen" }, { "username", relay.account.username },
              { "password", relay.account.password }, { "active", 1 },
              { "token", AccountDatabase::encipherToken(relay.account.token) } },
            QStringLiteral("accounts"));
        const int otherAccount = w->db->insertRecord(
            { { "platform", "eBay Kleinanzeigen" }, { "username", second.userName },
              { "password", EbayKlFixture::encipher(second.password) }, { "active", 1 },
              { "token", AccountDatabase::encipherToken(
                             QStringLiteral("{\"userIdToken\" : \"uit-2\", \"accountType\" : \"PRIVATE\"}")) } },
            QStringLiteral("accounts"));
        const QString outboxOwner = otherWorkstation ? QStringLiteral("buero-2") : w->db->workstationName();
        const int ad = w->db->insertRecord(
            { { "title", "Lampe" }, { "folder", planned ? -3 : -2 }, { "is_edit", 0 },
              { "pcname", planned ? QString() : outboxOwner }, { "ebay_active", 1 }, { "account", account },
              { "price", 25 }, { "categoryid", "161" }, { "postalcode", "10115 [3331]" },
              { "desc", "Lampe, gut erhalten" },
              { "planning", planned ? QDateTime::currentDateTime().addSecs(-600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                    : QString() } },
            QStringLiteral("items"));
        QVERIFY(ad > 0);
        QVERIFY(w->db->insertRecord({ { "indate", QDateTime::currentDateTime().addSecs(-60).toString(
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss")) },
                                      { "infotype", "newad" }, { "title", "Buch" }, { "textinfo", "inseriert" },
                                      { "price", 0 }, { "pricetype", 0 } },
                                    QStringLiteral("itemshistory"))
                > 0);
        const QString archive = BackupTarget::freeArchiveName(
            BackupTarget::dayFolder(m_home.filePath(QStringLiteral("Sicherungen")), QDate::currentDate()));
        action(w, "actionDatenbank_sichern")->trigger();
        QTRY_COMPARE(JobThread::running(), 0);
        QTRY_VERIFY(action(w, "actionDatenbank_sichern")->isEnabled());
        if (!snapshotTime)
            QVERIFY(dropSnapshotTime(archive));
        FakeRelay::Ad listing;
        if (listingOnly) {
            // Since the backup the account has a listing no ad of the
            // backup holds, and the tables lost the ad.
            listing.id = QStringLiteral("2100000001");
            listing.title = QStringLiteral("Lampe");
            listing.price = asSent ? 25 : 30;
            listing.owner = movedAway ? second.userName : relay.account.username;
            listing.description = QStringLiteral("Lampe, gut erhalten");
            listing.start = QDateTime::currentDateTime().addSecs(-5);
            relay.relay.addAd(listing);
            QVERIFY(w->db->execSql(QStringLiteral("DELETE FROM items WHERE id = ?"), { ad }));
        }
        delete w;
        Dbfunc::removeAllConnections();
        setAppDown(false);
        if (known) {
            // Published since through the real worker, on this or the
            // other account, and perhaps sold then.
            auto db = std::make_unique<Dbfunc>(m_home.dataDir(), nullptr);
            QVERIFY(db->isMySql);
            db->setWorkstationName(outboxOwner);
            QVERIFY(db->execSql(QStringLiteral("UPDATE items SET folder = -2, pcname = ?, account = ? WHERE id = ?"),
                                { outboxOwner, since == QLatin1String("moved") ? otherAccount : account, ad }));
            if (since == QLatin1String("template deleted"))
                QVERIFY(db->setOption(QStringLiteral("KillTemplate"), QStringLiteral("1")));
            EbayKl_Lister worker;
            worker.setDatabase(db.get());
            worker.publishAd(QString::number(ad));
            QCOMPARE(relay.relay.adCount(), 1);
            if (since == QLatin1String("template deleted"))
                QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE id = ?"), { ad }), 0);
            listing = relay.relay.ad(relay.relay.listings().first().id);
            if (since == QLatin1String("ended")) {
                relay.relay.removeAd(listing.id);
                QVERIFY(db->execSql(QStringLiteral("UPDATE items SET state = 'DELETED' WHERE itemid = ?"), { listing.id }));
            }
        }
        Dbfunc::removeAllConnections();
        const int listingsBefore = relay.relay.adCount();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action(w, "actionDatenbank_wiederherstellen")->trigger();
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();

        shown.clear();
        w = new MainWindow;
        const QString all = shown.join(QLatin1Char('\n'));
        QVERIFY2(!w->startupFailed(), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("Die Wiederherstellung war erfolgreich")) && all.contains(QStringLiteral("1 Anzeige")),
                 qPrintable(all));
        const auto column = [&](const char *name) {
            return w->db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(QLatin1String(name)).arg(ad));
        };
        QFile journal(w->db->dataPath() + PublicationJournal::fileName());
        if (known) {
            // Taken over from the tables it replaced: waiting for nothing.
            QVERIFY2(all.contains(QStringLiteral("aus den bisherigen Daten übernommen")), qPrintable(all));
            QVERIFY2(AdHold::kindOf(column("is_edit").toInt()) == AdHold::Kind::None, qPrintable(column("lasterror")));
            QCOMPARE(column("account").toInt(), since == QLatin1String("moved") ? otherAccount : account);
            QVERIFY(column("folder") != QLatin1String("-2") && column("folder") != QLatin1String("-3"));
        } else if (checked) {
            QVERIFY2(all.contains(QStringLiteral("der Sicherung waren noch nicht veröffentlicht")), qPrintable(all));
            QCOMPARE(column("is_edit"), QString::number(AdHold::kBeingChecked));
            QVERIFY(journal.open(QIODevice::ReadOnly));
            QVERIFY(journal.readAll().contains(QStringLiteral("\"item\":\"%1\"").arg(ad).toUtf8()));
            journal.close();
        } else {
            QCOMPARE(column("is_edit"), QString::number(AdHold::kCheckRefused));
            QCOMPARE(column("lasterror"), RestoredPublications::sellerText(QStringLiteral("eBay Kleinanzeigen")));
        }
        delete w;
        Dbfunc::removeAllConnections();
        setAppDown(false);

        // The worker's passes after the start: nothing goes out, the ad
        // waits for the seller with the listing named, or for nothing.
        {
            auto db = std::make_unique<Dbfunc>(m_home.dataDir(), nullptr);
            QVERIFY(db->isMySql);
            EbayKl_Lister worker;
            worker.setDatabase(db.get());
            worker.recoverInterruptedAds();
            const QDateTime start = QDateTime::currentDateTime();
            for (int minutes : { 0, 2, 7, 23, 40 }) {
                Clock::setFixed(start.addSecs(minutes * 60));
                worker.runPass();
            }
            Clock::reset();
            QCOMPARE(relay.relay.adCount(), listingsBefore);
            int newListings = 0;
            for (const FakeRelay::Listing &l : relay.relay.listings())
                newListings += l.update ? 0 : 1;
            QCOMPARE(newListings, known ? 1 : 0);
            const QString text = db->selectValue(QStringLiteral("SELECT lasterror FROM items WHERE id = %1").arg(ad));
            const int state = db->selectValue(QStringLiteral("SELECT is_edit FROM items WHERE id = %1").arg(ad)).toInt();
            if (known || asSent) {
                QVERIFY2(AdHold::kindOf(state) == AdHold::Kind::None, qPrintable(text));
                // Under the account it is listed on.
                QCOMPARE(db->selectValue(QStringLiteral("SELECT account FROM items WHERE id = %1").arg(ad)).toInt(),
                         movedAway || since == QLatin1String("moved") ? otherAccount : account);
                // The listing belongs to one ad here.
                if (since != QLatin1String("ended") && !known)
                    QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE itemid = '%1'").arg(listing.id)), 1);
            } else {
                QCOMPARE(state, AdHold::kCheckRefused);
                QVERIFY(text.size() > 255);
                if (checked)
                    QVERIFY2(text.contains(listing.id), qPrintable(text));
                else
                    QCOMPARE(text, RestoredPublications::sellerText(QStringLiteral("eBay Kleinanzeigen")));
            }
        }
        Dbfunc::removeAllConnections();
    }

    // The answer to the COMMIT of the tables' restore is lost (the relay
    // passes it to the server and cuts the connection): the restore stood,
    // and the seller is told so, never that nothing changed; the data
    // directory stays the backup's and the pending record is settled.
    void lostCommitAnswerOfTheRestoreIsLookedUp()
    {
        KV_REQUIRE_MARIADB();
        QVERIFY(m_home.use());
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        AnswerDropRelay relay(env.mysqlSettings().port);
        QVERIFY(m_home.useMySql(env.mysqlSettings(), relay.port()));
        QStringList errors;
        prepareHome(&errors);
        MainWindow *w = nullptr;
        QString archive;
        startAndBackUp(&w, &archive);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("heute")));
        TestFiles::writeFile(m_home.dataDir() + QStringLiteral("nach-der-sicherung.txt"), "von heute");
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action(w, "actionDatenbank_wiederherstellen")->trigger();
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();

        // Armed once the seller said yes: the next COMMIT is the restore's.
        setMessageBoxHandler([&](const MessageBoxRequest &r) {
            shown << r.text;
            if (r.type == MessageBoxRequest::Message && r.kind == 2)
                errors << r.text;
            if (r.text.contains(QStringLiteral("Ich stelle nun die Daten wieder her")))
                relay.dropNextCommit();
            return true;
        });
        shown.clear();
        errors.clear();
        w = new MainWindow;
        QCOMPARE(relay.dropped(), 1);
        const QString all = shown.join(QLatin1Char('\n'));
        QVERIFY2(!w->startupFailed(), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("Die Wiederherstellung war erfolgreich")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("nichts verändert")), qPrintable(all));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("Sicherung"));
        QVERIFY(!QFileInfo::exists(m_home.dataDir() + QStringLiteral("nach-der-sicherung.txt")));
        QCOMPARE(PendingRestore::folder(*w->db), QString());
        QVERIFY(!QFileInfo::exists(RestoreSwap::journalPath(m_home.dataDir())));
        QCOMPARE(w->db->selectRows(QStringLiteral("SELECT id FROM options WHERE optionname = ?"),
                                   { MySqlTableRestore::markerName() })
                     .size(),
                 0);
        delete w;
        Dbfunc::removeAllConnections();
    }

    // The answer to that COMMIT is lost and the server cannot be reached to
    // look it up: the seller reads that the outcome is unknown, never that
    // nothing changed, and the program ends. The next start puts the old
    // data directory back and offers the restore again, which makes tables
    // and data directory the backup's.
    void unknownOutcomeOfTheRestoreIsToldAndOfferedAgain()
    {
        KV_REQUIRE_MARIADB();
        QVERIFY(m_home.use());
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        AnswerDropRelay relay(env.mysqlSettings().port);
        QVERIFY(m_home.useMySql(env.mysqlSettings(), relay.port()));
        QStringList errors;
        prepareHome(&errors);
        // An outbox ad of the backup, published since through the real
        // worker: the tables the retry finds may be the backup's already,
        // which never knew that listing.
        EbayKlFixture ebay;
        ebay.relay.setClock([] { return Clock::now(); });
        int ad = 0;
        MainWindow *w = nullptr;
        QString archive;
        startAndBackUp(&w, &archive, [&](Dbfunc &db) {
            const int account = db.insertRecord(
                { { "platform", "eBay Kleinanzeigen" }, { "username", ebay.account.username },
                  { "password", ebay.account.password }, { "active", 1 },
                  { "token", AccountDatabase::encipherToken(ebay.account.token) } },
                QStringLiteral("accounts"));
            ad = db.insertRecord({ { "title", "Lampe" }, { "folder", -2 }, { "is_edit", 0 },
                                   { "pcname", db.workstationName() }, { "ebay_active", 1 }, { "account", account },
                                   { "price", 25 }, { "categoryid", "161" }, { "postalcode", "10115 [3331]" },
                                   { "desc", "Lampe, gut erhalten" } },
                                 QStringLiteral("items"));
        });
        if (QTest::currentTestFailed())
            return;
        {
            EbayKl_Lister worker;
            worker.setDatabase(w->db);
            worker.publishAd(QString::number(ad));
        }
        QCOMPARE(ebay.relay.adCount(), 1);
        QVERIFY(w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("heute")));
        TestFiles::writeFile(m_home.dataDir() + QStringLiteral("unbekannt.txt"), "von heute");
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action(w, "actionDatenbank_wiederherstellen")->trigger();
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();

        bool armed = true;
        setMessageBoxHandler([&](const MessageBoxRequest &r) {
            shown << r.text;
            if (r.type == MessageBoxRequest::Message && r.kind == 2)
                errors << r.text;
            if (armed && r.text.contains(QStringLiteral("Ich stelle nun die Daten wieder her"))) {
                relay.dropNextCommit();
                relay.refuseNewClientsAfterTheDrop();
                armed = false;
            }
            return true;
        });
        // Should the start go on without a server, its connect dialog is
        // closed: the start then ends there.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [] {
            if (auto *dialog = qobject_cast<DatabaseConnectDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        poll.start(20);
        errors.clear();
        w = new MainWindow;
        poll.stop();
        relay.refuseNewClients(false);
        QCOMPARE(relay.dropped(), 1);
        QVERIFY(w->startupFailed());
        QVERIFY2(!errors.isEmpty(), "the outcome was not told");
        QVERIFY2(errors.last().contains(QStringLiteral("ist nicht bekannt"))
                     && !errors.join(QLatin1Char('\n')).contains(QStringLiteral("nichts verändert")),
                 qPrintable(errors.join(QLatin1Char('\n'))));
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();

        shown.clear();
        errors.clear();
        w = new MainWindow;
        const QString all = shown.join(QLatin1Char('\n'));
        QVERIFY2(!w->startupFailed(), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("Ich stelle nun die Daten wieder her"))
                     && all.contains(QStringLiteral("Die Wiederherstellung war erfolgreich")),
                 qPrintable(all));
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("Sicherung"));
        QVERIFY(!QFileInfo::exists(m_home.dataDir() + QStringLiteral("unbekannt.txt")));
        QCOMPARE(PendingRestore::folder(*w->db), QString());
        QVERIFY(!QFileInfo::exists(RestoreSwap::journalPath(m_home.dataDir())));
        delete w;
        Dbfunc::removeAllConnections();
        setAppDown(false);

        // The worker's passes: the ad's listing is found, never made twice.
        {
            auto db = std::make_unique<Dbfunc>(m_home.dataDir(), nullptr);
            EbayKl_Lister worker;
            worker.setDatabase(db.get());
            worker.recoverInterruptedAds();
            const QDateTime start = QDateTime::currentDateTime();
            for (int minutes : { 0, 2, 7, 23, 40, 41 }) {
                Clock::setFixed(start.addSecs(minutes * 60));
                worker.runPass();
            }
            Clock::reset();
            int made = 0;
            for (const FakeRelay::Listing &l : ebay.relay.listings())
                made += l.update ? 0 : 1;
            QCOMPARE(made, 1);
            QCOMPARE(ebay.relay.adCount(), 1);
        }
        Dbfunc::removeAllConnections();
    }

    // Another workstation of the database is running (its heartbeat is
    // fresh): it could publish while its rows are replaced. The restore is
    // refused with its name, nothing changes, and it is offered again at the
    // next start.
    void restoreRefusedWhileAnotherWorkstationRuns()
    {
        KV_REQUIRE_MARIADB();
        QVERIFY(m_home.use());
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        QVERIFY(env.mysqlSettings().write(m_home.dataDir() + QStringLiteral("mysql.setup")));
        QStringList errors;
        prepareHome(&errors);
        MainWindow *w = nullptr;
        QString archive;
        startAndBackUp(&w, &archive);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("heute")));
        TestFiles::writeFile(m_home.dataDir() + QStringLiteral("heute.txt"), "von heute");
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action(w, "actionDatenbank_wiederherstellen")->trigger();
        const QString restoreFolder = PendingRestore::folder(*w->db);
        QVERIFY(!restoreFolder.isEmpty());
        delete w;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();
        {
            auto other = env.open(QStringLiteral("buero"));
            other->setWorkstationName(QStringLiteral("buero-2"));
            other->touchWorkstation();
            // One that stopped polling long ago does not count.
            other->setWorkstationName(QStringLiteral("lager-alt"));
            other->touchWorkstation();
            QVERIFY(other->execSql(QStringLiteral("UPDATE clients SET lastupdate = '2020-01-01 10:00:00' WHERE "
                                                  "pcname = 'lager-alt'")));
        }

        errors.clear();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("buero-2")) && !errors.first().contains(QStringLiteral("lager-alt"))
                     && errors.first().contains(QStringLiteral("nichts verändert")),
                 qPrintable(errors.first()));
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("heute"));
        QCOMPARE(TestFiles::readAll(m_home.dataDir() + QStringLiteral("heute.txt")), QByteArray("von heute"));
        QCOMPARE(PendingRestore::folder(*w->db), restoreFolder);
        QVERIFY(QFileInfo(restoreFolder + QStringLiteral("/mysqldump/options.xml")).isFile());
        QVERIFY(!QFileInfo::exists(RestoreSwap::journalPath(m_home.dataDir())));
        delete w;
        Dbfunc::removeAllConnections();
    }
};

QTEST_MAIN(TestMainWindowMySqlRestore)
#include "tst_mainwindow_mysqlrestore.moc"
