#include "MainWindow.h"
#include "ProgramHome.h"

#include "EbayKlFixture.h"
#include "TestFiles.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/DbUpgrade.h"
#include "settings/Setup.h"
#include "tools/BackupArchiveReader.h"
#include "tools/BackupArchiveWriter.h"
#include "tools/BackupTarget.h"
#include "tools/FileOperations.h"
#include "tools/FolderCompressor.h"
#include "tools/JobLeftovers.h"
#include "tools/JobThread.h"
#include "tools/RestoreSwap.h"
#include "tools/Statistics.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QLabel>
#include <QtTest>

#include <atomic>

// Backup, restore, statistics and maintenance as the user reaches them in
// the real main window: menu actions, worker threads, the next start.
namespace {

// Where SQLite's page check of a restored database ran: its finding is
// logged from the thread that read the pages.
std::atomic_int g_pageCheckFindings{ 0 };
std::atomic_bool g_pageCheckOnWindowThread{ false };
QtMessageHandler g_previousHandler = nullptr;

void notePageCheck(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("Quick check of the database found"))) {
        ++g_pageCheckFindings;
        if (QThread::currentThread() == qApp->thread())
            g_pageCheckOnWindowThread = true;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

class TestMainWindowTools : public QObject
{
    Q_OBJECT

    ProgramHome m_home;
    QString m_dataDir;
    MainWindow *w = nullptr;
    QList<int> ads;
    QStringList shown;
    QStringList errors;   // the texts of error windows
    std::unique_ptr<EbayKlFixture> relay;

    ItemListWidget *list() const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }
    QAction *action(const char *name) const
    {
        return w->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    QString column(int id, const char *name) const
    {
        return w->db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(QLatin1String(name)).arg(id));
    }
    void selectAll()
    {
        list()->clearSelection();
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            list()->topLevelItem(i)->setSelected(true);
        list()->setFocus();
        w->UpdateButtons();
        QCOMPARE(list()->selectedItems().size(), list()->topLevelItemCount());
    }
    // Every text shown goes to shown, those of error windows to errors too;
    // questions are answered yes.
    void recordMessages()
    {
        setMessageBoxHandler([this](const MessageBoxRequest &r) {
            shown << r.text;
            if (r.type == MessageBoxRequest::Message && r.kind == 2)
                errors << r.text;
            return true;
        });
    }
    // A whole archive of the given files (path, bytes), closed by its end
    // record.
    static void writeArchive(const QString &archive, const QList<QPair<QString, QByteArray>> &files)
    {
        QFile out(archive);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        BackupArchiveWriter writer(&out);
        for (QPair<QString, QByteArray> file : files) {
            QBuffer in(&file.second);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QVERIFY(writer.addFile(file.first, in));
        }
        QByteArray end = BackupArchiveReader::endRecordContent(files.size(), out.pos());
        QBuffer in(&end);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(writer.addFile(BackupArchiveReader::endRecordPath(), in));
    }
    // A copy of the live database with one statement run on it.
    QByteArray databaseCopy(const QStringList &statements)
    {
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("copy.sqlite"));
        if (!w->db->execSql(QStringLiteral("VACUUM INTO ?"), { file }))
            return QByteArray();
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
            copy.setDatabaseName(file);
            if (!copy.open())
                return QByteArray();
            for (const QString &statement : statements)
                if (!QSqlQuery(copy).exec(statement))
                    return QByteArray();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));
        return TestFiles::readAll(file);
    }
    // A copy of the live database whose items table has a page of noise.
    QByteArray damagedDatabaseCopy()
    {
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("copy.sqlite"));
        if (!w->db->execSql(QStringLiteral("VACUUM INTO ?"), { file }))
            return QByteArray();
        int page = 0;
        int pageSize = 0;
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
            copy.setDatabaseName(file);
            QSqlQuery query(copy);
            if (copy.open() && query.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'items'"))
                && query.next())
                page = query.value(0).toInt();
            if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
                pageSize = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));
        QByteArray bytes = TestFiles::readAll(file);
        if (page < 2 || pageSize < 512 || bytes.size() < page * pageSize)
            return QByteArray();
        for (int i = 0; i < pageSize; ++i)
            bytes[(page - 1) * pageSize + i] = char(0xa5 ^ i);
        return bytes;
    }
    static QByteArray picture()
    {
        QByteArray bytes(200000, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 13 + (i >> 9));
        return bytes;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.use());
        m_dataDir = m_home.dataDir();
        recordMessages();
        // The first start without accounts offers the settings dialog.
        ProgramHome::rejectSettingsDialogs(this);
        {
            Dbfunc db(m_dataDir, nullptr);
            db.setOption(QStringLiteral("acceptpriv"), QStringLiteral("1"));
            db.setOption(QStringLiteral("backuppath"), m_home.filePath(QStringLiteral("Sicherungen")));
            db.setOption(QStringLiteral("Merkzettel"), QStringLiteral("bleibt"));
            for (int i = 0; i < 3; ++i)
                ads << db.insertRecord({ { "title", QStringLiteral("Fahrrad %1").arg(i) }, { "folder", -9 },
                                         { "itemid", QString::number(500 + i) }, { "state", "PAUSED" },
                                         { "price", "1" }, { "image", QStringLiteral("rad%1.jpg").arg(i) },
                                         { "sku", i == 2 ? QString() : QStringLiteral("SKU-%1").arg(i) } },
                                       QStringLiteral("items"));
            QFile pic(db.adImagesPath() + QStringLiteral("rad0.jpg"));
            QVERIFY(pic.open(QIODevice::WriteOnly));
            pic.write(picture());
        }
        Dbfunc::removeAllConnections();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_COMPARE(list()->topLevelItemCount(), 3);
    }

    void cleanupTestCase()
    {
        delete w;
        setMessageBoxHandler({});
        BackupTarget::setChooser({});
    }

    // The check of the selected ads runs through the eBay Kleinanzeigen
    // adapter against the relay fake and updates the list rows.
    void checkSelectedAdsOnline()
    {
        relay = std::make_unique<EbayKlFixture>();
        AccountItem account = relay->account;
        account.id = 0;
        account.active = true;
        QVERIFY(AccountDatabase(QStringLiteral("test")).saveAccount(account));
        FakeRelay::Ad gone{ QStringLiteral("500"), QStringLiteral("Fahrrad 0") };
        gone.state = QStringLiteral("DELETED");
        relay->relay.addAd(gone);
        FakeRelay::Ad online{ QStringLiteral("501"), QStringLiteral("Fahrrad 1") };
        online.price = 1e6;
        relay->relay.addAd(online);
        selectAll();
        QAction *check = action("actionAnzeige_auf_Aktualit_t_pr_fen");
        // The window offers the entry in search-agent folders; the ads here
        // are the active folder's.
        check->setEnabled(true);
        check->trigger();
        QVERIFY(!check->isEnabled());
        w->UpdateButtons();
        QVERIFY(!check->isEnabled());   // held while the job runs
        QTRY_COMPARE_WITH_TIMEOUT(JobThread::running(), 0, 20000);
        QTRY_COMPARE(list()->findRowById(QString::number(ads.at(0)))->data(0, StateRole).toString(), QStringLiteral("DELETEDAGENT"));
        QCOMPARE(list()->findRowById(QString::number(ads.at(1)))->data(0, StateRole).toString(), QStringLiteral("ACTIVE"));
        QCOMPARE(list()->findRowById(QString::number(ads.at(1)))->data(0, PriceRole).toString(), QStringLiteral("1000000"));
        QCOMPARE(column(ads.at(1), "price"), QStringLiteral("1000000"));
        // Unknown to the relay: its error reply says nothing about the ad.
        QCOMPARE(column(ads.at(2), "state"), QStringLiteral("PAUSED"));
    }

    void statisticsDialog()
    {
        selectAll();
        QAction *stats = action("actionStatistik");
        QVERIFY(stats->isEnabled());
        // The dialog is closed once it runs as the modal window, however
        // long it takes to load on a busy machine (it exists before it runs).
        bool seen = false;
        QTimer poll;
        QElapsedTimer clock;
        connect(&poll, &QTimer::timeout, this, [&] {
            Statistics *dialog = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *found = qobject_cast<Statistics *>(top))
                    dialog = found;
            const bool late = clock.elapsed() > 20000;
            if (!late && !(dialog && dialog->isVisible()))
                return;
            poll.stop();
            seen = !late && qApp->property("windowIsOpen").toInt() == 1;
            if (dialog)
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        clock.start();
        poll.start(20);
        stats->trigger();
        QVERIFY(seen);
        QCOMPARE(qApp->property("windowIsOpen").toInt(), 0);
        QVERIFY(QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2")).contains(QStringLiteral("Statistics/geometry")));
    }

    // The duplicate finder stays greyed for the rest of the run; the SKU
    // linking comes back when its job ends.
    void maintenanceEntries()
    {
        QAction *duplicates = action("actionDubletten_Finder");
        QAction *skus = action("actionSKU_Verbindungen_herstellen");
        duplicates->trigger();
        skus->trigger();
        QVERIFY(!duplicates->isEnabled() && !skus->isEnabled());
        QTRY_VERIFY(skus->isEnabled());
        QTRY_COMPARE(JobThread::running(), 0);
        w->UpdateButtons();
        QVERIFY(!duplicates->isEnabled());
    }

    // On a full disk the activity list cannot keep a backup's failure: it
    // is shown in a window. So is a refused restore, which leaves nothing
    // unpacked, and a restore that could not be recorded for the next start
    // (the program goes on instead of asking for a restart).
    void failuresShownInAWindow()
    {
        {
            QFile probe(QStringLiteral("/proc/self/mem"));
            char c;
            if (!probe.open(QIODevice::ReadOnly) || probe.read(&c, 1) >= 0)
                QSKIP("this system reads /proc/self/mem");
        }
        // A file whose every read fails, as on a damaged disk; the activity
        // list refuses its entry, as on a full disk.
        const QString unreadable = m_dataDir + QStringLiteral("adimages/kaputt.jpg");
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), unreadable));
        QVERIFY(w->db->execSql(QStringLiteral("CREATE TRIGGER test_full BEFORE INSERT ON itemshistory FOR EACH ROW "
                                              "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")));
        errors.clear();
        QAction *backup = action("actionDatenbank_sichern");
        backup->trigger();
        QTRY_COMPARE(JobThread::running(), 0);
        QTRY_VERIFY(backup->isEnabled());
        QVERIFY(QFile::remove(unreadable));
        QVERIFY(w->db->execSql(QStringLiteral("DROP TRIGGER test_full")));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("Das Backup konnte nicht erstellt werden: ")),
                 qPrintable(errors.first()));
        QVERIFY(errors.first().contains(QStringLiteral("kaputt.jpg")));

        // A good archive of the data directory, then one byte of it flipped.
        const QString archive = m_home.filePath(QStringLiteral("gekippt.backup"));
        {
            FolderCompressor job(m_dataDir, archive);
            job.work();
        }
        QByteArray bytes = TestFiles::readAll(archive);
        QVERIFY(bytes.size() > 1000);
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x10);
        TestFiles::writeFile(archive, bytes);
        errors.clear();
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action("actionDatenbank_wiederherstellen")->trigger();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("Die Wiederherstellung ist fehlgeschlagen: ")),
                 qPrintable(errors.first()));
        const QString restoreFolder = QDir::cleanPath(m_dataDir) + QStringLiteral("_bk");
        QVERIFY(!QFileInfo::exists(restoreFolder));
        QVERIFY(w->isVisible());

        // A whole archive, but the option of the pending restore cannot be
        // written.
        const QString good = m_home.filePath(QStringLiteral("gut.backup"));
        {
            FolderCompressor job(m_dataDir, good);
            job.work();
        }
        for (const char *when : { "INSERT", "UPDATE" })
            QVERIFY(w->db->execSql(QStringLiteral("CREATE TRIGGER test_full_%1 BEFORE %1 ON options FOR EACH ROW BEGIN "
                                                  "SELECT RAISE(ABORT, 'database or disk is full'); END")
                                       .arg(QLatin1String(when))));
        errors.clear();
        shown.clear();
        BackupTarget::setChooser([good](const QString &) { return good; });
        action("actionDatenbank_wiederherstellen")->trigger();
        for (const char *when : { "INSERT", "UPDATE" })
            QVERIFY(w->db->execSql(QStringLiteral("DROP TRIGGER test_full_%1").arg(QLatin1String(when))));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("full")), qPrintable(errors.first()));
        QVERIFY(!shown.join(QLatin1Char('\n')).contains(QStringLiteral("bitte starte")));
        QVERIFY(!QFileInfo::exists(restoreFolder));
        QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), QString());
        QVERIFY(w->isVisible());
        QFile::remove(archive);
        QFile::remove(good);
    }

    // A backup in the background, its restore into a sibling folder, and at
    // the next start the swap: the same ads, pictures and settings.
    void backupRestoreAndNextStart()
    {
        shown.clear();
        auto *bar = w->findChild<QLabel *>(QStringLiteral("statusTotals"));
        QVERIFY(bar);
        const QString totals = bar->text();
        QAction *backup = action("actionDatenbank_sichern");
        backup->trigger();
        // One backup at a time.
        QVERIFY(!backup->isEnabled());
        const QString archive = BackupTarget::dayFolder(m_home.filePath(QStringLiteral("Sicherungen")), QDate::currentDate())
                              + QStringLiteral("Kalvento.backup");
        QTRY_COMPARE(JobThread::running(), 0);
        QTRY_VERIFY(backup->isEnabled());
        QVERIFY(QFileInfo(archive).size() > 0);
        QVERIFY(shown.first().startsWith(QStringLiteral("Das Backup wird im Hintergrund erstellt")));
        // The outcome in the activity list (a desktop may have no tray),
        // with the archive's path and size; the ad count is back.
        const DbRows news = w->db->selectRows(QStringLiteral("SELECT title, textinfo FROM itemshistory WHERE infotype = 'backup'"));
        QCOMPARE(news.size(), 1);
        QCOMPARE(news.first().value(QStringLiteral("textinfo")).toString(),
                 QStringLiteral("Das Backup wurde hier erstellt: ") + archive + QStringLiteral(" (")
                     + Dbfunc::formatFileSize(QFileInfo(archive).size()) + QLatin1Char(')'));
        QCOMPARE(bar->text(), totals);
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("StatusFrame"))->isVisible());
        // Changed after the backup: the restore brings the old value back.
        w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("geändert"));

        BackupTarget::setChooser([archive](const QString &) { return archive; });
        QPointer<MainWindow> window(w);
        action("actionDatenbank_wiederherstellen")->trigger();
        const QString restoreFolder = QDir::cleanPath(m_dataDir) + QStringLiteral("_bk");
        QVERIFY(QFileInfo(restoreFolder + QStringLiteral("/kalventov2.sqlite")).isFile());
        QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), restoreFolder);
        QVERIFY(!w->isVisible());   // closed the normal way
        delete w;
        w = nullptr;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();
        // The restored database as an older version left it: a table missing.
        {
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            old.setDatabaseName(restoreFolder + QStringLiteral("/kalventov2.sqlite"));
            QVERIFY(old.open());
            QVERIFY(QSqlQuery(old).exec(QStringLiteral("DROP TABLE textshortcuts")));
            old.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));

        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), QString());
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("bleibt"));
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items")), 3);
        // The session runs on the main connection with the schema brought
        // up to date, as after a normal start.
        QCOMPARE(w->db->connectionName, QStringLiteral("mainconnection"));
        QVERIFY(w->db->database.tables().contains(QStringLiteral("textshortcuts")));
        QFile pic(m_dataDir + QStringLiteral("adimages/rad0.jpg"));
        QVERIFY(pic.open(QIODevice::ReadOnly));
        QCOMPARE(pic.readAll(), picture());
        QVERIFY(QFileInfo(QDir::cleanPath(m_dataDir) + QStringLiteral("_old")).isDir());
        QVERIFY(!QFileInfo::exists(restoreFolder));
    }

    // The program ends between the two renames of the swap (here: the
    // second fails and so does putting the first back). The next start
    // finds the journal, puts the old data back, asks again and restores.
    void swapEndedMidwayIsFinishedAtNextStart()
    {
        const QString archive = BackupTarget::dayFolder(m_home.filePath(QStringLiteral("Sicherungen")), QDate::currentDate())
                              + QStringLiteral("Kalvento.backup");
        w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("geändert"));
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action("actionDatenbank_wiederherstellen")->trigger();
        const QString restoreFolder = QDir::cleanPath(m_dataDir) + QStringLiteral("_bk");
        QVERIFY(QFileInfo(restoreFolder).isDir());
        delete w;
        w = nullptr;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();

        // Renames after the first fail: the state an end right after it leaves.
        class EndsAfterFirstRename : public FileOperations
        {
        public:
            bool rename(const QString &from, const QString &to) override
            {
                return ++renames == 1 && FileOperations::rename(from, to);
            }
            int renames = 0;
        } ending;
        FileOperations::setOverride(&ending);
        w = new MainWindow;
        FileOperations::setOverride(nullptr);
        QVERIFY(w->startupFailed());
        delete w;
        w = nullptr;
        Dbfunc::removeAllConnections();
        QVERIFY(!QFileInfo::exists(m_dataDir));

        shown.clear();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        const QString all = shown.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("nicht abgeschlossen")) && all.contains(QStringLiteral("Die Wiederherstellung war erfolgreich")),
                 qPrintable(all));
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("bleibt"));
        QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), QString());
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items")), 3);
        QVERIFY(!QFileInfo::exists(RestoreSwap::journalPath(m_dataDir)));
        QVERIFY(!QFileInfo::exists(restoreFolder));
    }

    // An archive without an end record (an older version's) is restored
    // only after an explicit question; answered no, nothing happens.
    void archiveWithoutEndRecordAsks()
    {
        const QString archive = BackupTarget::dayFolder(m_home.filePath(QStringLiteral("Sicherungen")), QDate::currentDate())
                              + QStringLiteral("Kalvento.backup");
        const QString older = m_home.filePath(QStringLiteral("aelter.backup"));
        {
            // The same records without the last one.
            QFile in(archive);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QDataStream stream(&in);
            QByteArray kept;
            for (;;) {
                const qint64 at = in.pos();
                QString path;
                QByteArray content;
                stream >> path >> content;
                if (path == BackupArchiveReader::endRecordPath()) {
                    in.seek(0);
                    kept = in.read(at);
                    break;
                }
                QVERIFY(!in.atEnd());
            }
            QFile out(older);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(kept);
        }
        QStringList questions;
        setMessageBoxHandler([&](const MessageBoxRequest &r) {
            if (r.type == MessageBoxRequest::Question)
                questions << r.text;
            return false;
        });
        BackupTarget::setChooser([older](const QString &) { return older; });
        action("actionDatenbank_wiederherstellen")->trigger();
        setMessageBoxHandler([this](const MessageBoxRequest &r) {
            shown << r.text;
            return true;
        });
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(QStringLiteral("Abschlussvermerk")));
        QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), QString());
        QVERIFY(!QFileInfo::exists(QDir::cleanPath(m_dataDir) + QStringLiteral("_bk")));
    }

    // A backup whose database the program could not start on is refused
    // before anything is recorded, with the reason (a newer version: both
    // versions named); the session goes on with its data.
    void unusableDatabaseIsNotRestored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("newer version") << "newer"
                                       << QStringLiteral("Datenbank hat die Version 99, dieses Programm kennt bis Version %1")
                                              .arg(DbUpgrade::currentVersion);
        QTest::newRow("empty file") << "empty" << "ist leer (0 Byte)";
        // The engine's own words after the German ones.
        const QString damaged = QStringLiteral("lässt sich nicht verwenden: die Prüfung ihrer Seiten hat Fehler gefunden."
                                               "\n\nDie Datenbankdatei ist beschädigt.\nMeldung der Datenbank: ");
        QTest::newRow("no database") << "garbage" << damaged;
        QTest::newRow("no tables") << "tables" << "enthält keine Tabellen";
        QTest::newRow("another program's database") << "foreign" << "keine Datenbank von Kalvento, es fehlt: items, folders";
        QTest::newRow("items without price") << "noprice"
                                             << "ihr fehlen Spalten, die dieses Programm braucht und nicht ergänzen "
                                                "kann: items.price";
        QTest::newRow("a damaged page") << "damaged" << damaged;
    }
    void unusableDatabaseIsNotRestored()
    {
        recordMessages();
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QByteArray database;
        if (kind == QLatin1String("newer"))
            database = databaseCopy({ QStringLiteral("UPDATE options SET optionvalue = '99' WHERE optionname = 'DatabaseVersion'") });
        else if (kind == QLatin1String("garbage"))
            database = QByteArray("SQLite format 3") + QByteArray(4000, 'x');
        else if (kind == QLatin1String("noprice"))
            // The column goes with the index that holds it.
            database = databaseCopy({ QStringLiteral("DROP INDEX items_titlekeyidx"),
                                      QStringLiteral("ALTER TABLE items DROP COLUMN price") });
        else if (kind == QLatin1String("damaged"))
            database = damagedDatabaseCopy();
        if (kind == QLatin1String("tables") || kind == QLatin1String("foreign")) {
            // A database file with no table at all, or with the tables of
            // another program only.
            QTemporaryDir scratch;
            const QString file = scratch.filePath(QStringLiteral("leer.sqlite"));
            {
                QSqlDatabase empty = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("leer"));
                empty.setDatabaseName(file);
                QVERIFY(empty.open());
                QVERIFY(QSqlQuery(empty).exec(QStringLiteral("PRAGMA user_version = 7")));
                if (kind == QLatin1String("foreign"))
                    QVERIFY(QSqlQuery(empty).exec(QStringLiteral("CREATE TABLE accounts (id INTEGER, name TEXT)")));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("leer"));
            database = TestFiles::readAll(file);
            QVERIFY(!database.isEmpty());
        }
        QVERIFY(kind == QLatin1String("empty") || !database.isEmpty());
        const QString archive = m_home.filePath(QStringLiteral("unbrauchbar.backup"));
        writeArchive(archive, { { QStringLiteral("/kalventov2.sqlite"), database },
                                { QStringLiteral("/adimages/rad0.jpg"), QByteArray("anderes Bild") } });
        w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("vorher"));
        const QByteArray databaseBefore = TestFiles::readAll(m_dataDir + QStringLiteral("kalventov2.sqlite"));
        const QByteArray pictureBefore = TestFiles::readAll(w->db->adImagesPath() + QStringLiteral("rad0.jpg"));
        errors.clear();
        shown.clear();
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        g_pageCheckFindings = 0;
        g_pageCheckOnWindowThread = false;
        g_previousHandler = qInstallMessageHandler(notePageCheck);
        action("actionDatenbank_wiederherstellen")->trigger();
        qInstallMessageHandler(g_previousHandler);
        // Every page is read off the window's thread.
        if (kind == QLatin1String("garbage") || kind == QLatin1String("damaged")) {
            QVERIFY(g_pageCheckFindings > 0);
            QVERIFY(!g_pageCheckOnWindowThread);
        }
        QCOMPARE(TestFiles::readAll(m_dataDir + QStringLiteral("kalventov2.sqlite")), databaseBefore);
        QCOMPARE(TestFiles::readAll(w->db->adImagesPath() + QStringLiteral("rad0.jpg")), pictureBefore);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("Die Wiederherstellung ist fehlgeschlagen: ")) && errors.first().contains(reason),
                 qPrintable(errors.first()));
        QVERIFY(!shown.join(QLatin1Char('\n')).contains(QStringLiteral("bitte starte")));
        QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), QString());
        QVERIFY(!QFileInfo::exists(QDir::cleanPath(m_dataDir) + QStringLiteral("_bk")));
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("vorher"));
        QFile::remove(archive);
    }

    // A restore whose database the start refuses all the same (here: made
    // newer after the check) is undone at the swap: the old data come
    // back in place, the session runs on them, the restore is told.
    void refusedAtTheSwapIsUndone()
    {
        recordMessages();
        const QString archive = BackupTarget::dayFolder(m_home.filePath(QStringLiteral("Sicherungen")), QDate::currentDate())
                              + QStringLiteral("Kalvento.backup");
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action("actionDatenbank_wiederherstellen")->trigger();
        const QString restoreFolder = QDir::cleanPath(m_dataDir) + QStringLiteral("_bk");
        QVERIFY(QFileInfo(restoreFolder).isDir());
        w->db->setOption(QStringLiteral("Merkzettel"), QStringLiteral("heute"));
        delete w;
        w = nullptr;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();
        {
            QSqlDatabase newer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            newer.setDatabaseName(restoreFolder + QStringLiteral("/kalventov2.sqlite"));
            QVERIFY(newer.open());
            QVERIFY(QSqlQuery(newer).exec(
                QStringLiteral("UPDATE options SET optionvalue = '99' WHERE optionname = 'DatabaseVersion'")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));

        errors.clear();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("kann nicht verwendet werden")) && errors.first().contains(QStringLiteral("99"))
                     && errors.first().contains(restoreFolder),
                 qPrintable(errors.first()));
        QVERIFY(w->db->startRefusal == Dbfunc::StartRefusal::None);
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("heute"));
        QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), QString());
        QCOMPARE(w->db->countRows(QStringLiteral("SELECT id FROM items")), 3);
        QVERIFY(QFileInfo(restoreFolder + QStringLiteral("/kalventov2.sqlite")).isFile());
        QVERIFY(!QFileInfo::exists(RestoreSwap::journalPath(m_dataDir)));
        QDir(restoreFolder).removeRecursively();
    }

    // What killed jobs leave goes at the next start, and the seller reads
    // what was removed: a restore cut off in its unpacking (still marked),
    // one killed after the unpacking but before its record (the real job
    // ran, nothing recorded it), a backup's copy of the database and its
    // archive written under a temporary name. A restore folder the program
    // kept on purpose (one the seller declined) stays; so does a folder of
    // that name the program did not mark (the seller's own copy), named
    // once. Nothing goes that the program did not make: not a file of the
    // seller's beside the archive, nor what a note for another name would
    // match.
    void leftoversOfKilledJobsGoAtTheNextStart()
    {
        recordMessages();
        const QString cut = QDir::cleanPath(m_dataDir) + QStringLiteral("_bk");
        const QString unrecorded = cut + QStringLiteral("_bk");
        const QString unmarked = unrecorded + QStringLiteral("_bk");
        const QString declined = unmarked + QStringLiteral("_bk");
        QVERIFY(QDir().mkpath(cut + QStringLiteral("/adimages")));
        TestFiles::writeFile(cut + QLatin1Char('/') + JobLeftovers::unpackMarkerName(), QByteArray());
        TestFiles::writeFile(cut + QStringLiteral("/adimages/halb.jpg"), QByteArray(5000, 'x'));
        {
            const QString archive = m_home.filePath(QStringLiteral("ganz.backup"));
            writeArchive(archive, { { QStringLiteral("/kalventov2.sqlite"), databaseCopy({ QStringLiteral("SELECT 1") }) } });
            FolderCompressor job(archive, unrecorded);
            QSignalSpy done(&job, &FolderCompressor::jobDone);
            job.workdecomp();
            QVERIFY(done.first().first().toBool());
        }
        QVERIFY(QDir().mkpath(unmarked));
        TestFiles::writeFile(unmarked + QStringLiteral("/kalventov2.sqlite"), "alt");
        QVERIFY(QDir().mkpath(declined));
        TestFiles::writeFile(declined + QStringLiteral("/kalventov2.sqlite"), "bleibt");
        QVERIFY(JobLeftovers::markKept(declined));
        const QString snapshot = QFileInfo(JobLeftovers::snapshotTemplate(m_dataDir)).absolutePath()
                               + QStringLiteral("/backup-snapshot-Ab12Cd");
        QVERIFY(QDir().mkpath(snapshot));
        TestFiles::writeFile(snapshot + QStringLiteral("/kalventov2.sqlite"), QByteArray(5000, 'y'));
        const QString backupFolder = m_home.filePath(QStringLiteral("Sicherungen/2026-01-02/"));
        const QString archive = backupFolder + QStringLiteral("Kalvento.backup");
        QVERIFY(QDir().mkpath(backupFolder));
        QVERIFY(JobLeftovers::backupStarted(m_dataDir, archive));
        TestFiles::writeFile(archive + QStringLiteral(".Xy12Zq"), QByteArray(5000, 'z'));
        TestFiles::writeFile(backupFolder + QStringLiteral("Kalvento_1.backup"), "ein früheres Backup");
        const QString sellers = archive + QStringLiteral(".backup");
        TestFiles::writeFile(sellers, "eine Kopie des Sellers");
        {
            QFile dated(sellers);
            QVERIFY(dated.open(QIODevice::ReadWrite));
            QVERIFY(dated.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
        }
        // A note as one for any other file would read, named as the
        // program names its notes.
        const QString filed = m_home.filePath(QStringLiteral("Ablage/"));
        QVERIFY(QDir().mkpath(filed));
        QVERIFY(JobLeftovers::backupStarted(m_dataDir, filed + QStringLiteral("Rechnungen")));
        QVERIFY(JobLeftovers::backupStarted(m_dataDir, filed + QStringLiteral("Kalvento")));
        for (const char *name : { "Rechnungen.backup", "Rechnungen.tar.gz", "Kalvento.backup" })
            TestFiles::writeFile(filed + QLatin1String(name), name);
        delete w;
        w = nullptr;
        Dbfunc::removeAllConnections();

        shown.clear();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        const QString all = shown.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QStringLiteral("bevor sie für den nächsten Start vorgemerkt war")) && all.contains(cut)
                     && all.contains(unrecorded) && !all.contains(declined),
                 qPrintable(all));
        const QString named = QStringLiteral("Neben Deinem Datenordner liegt der Ordner %1. Er ist keine unterbrochene "
                                             "Wiederherstellung dieses Programms und bleibt deshalb unverändert liegen.")
                                  .arg(unmarked);
        QVERIFY2(all.contains(named), qPrintable(all));
        QCOMPARE(TestFiles::readAll(unmarked + QStringLiteral("/kalventov2.sqlite")), QByteArray("alt"));
        QVERIFY2(all.contains(QStringLiteral("Ein Backup wurde nicht zu Ende geschrieben"))
                     && all.contains(QDir::toNativeSeparators(archive)),
                 qPrintable(all));
        for (const QString &gone : { cut, unrecorded, snapshot, archive + QStringLiteral(".Xy12Zq") })
            QVERIFY2(!QFileInfo::exists(gone), qPrintable(gone));
        QCOMPARE(TestFiles::readAll(declined + QStringLiteral("/kalventov2.sqlite")), QByteArray("bleibt"));
        QCOMPARE(TestFiles::readAll(backupFolder + QStringLiteral("Kalvento_1.backup")), QByteArray("ein früheres Backup"));
        QCOMPARE(TestFiles::readAll(sellers), QByteArray("eine Kopie des Sellers"));
        for (const char *name : { "Rechnungen.backup", "Rechnungen.tar.gz", "Kalvento.backup" })
            QCOMPARE(TestFiles::readAll(filed + QLatin1String(name)), QByteArray(name));
        // The next restore takes the free name again.
        QCOMPARE(BackupTarget::restoreFolder(m_dataDir), cut);
        QDir(declined).removeRecursively();

        // Told once: the next start finds nothing more, the seller's folder
        // is still there.
        delete w;
        w = nullptr;
        Dbfunc::removeAllConnections();
        shown.clear();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(!shown.join(QLatin1Char('\n')).contains(QStringLiteral("wurde entfernt")));
        QVERIFY(!shown.join(QLatin1Char('\n')).contains(unmarked));
        QCOMPARE(TestFiles::readAll(unmarked + QStringLiteral("/kalventov2.sqlite")), QByteArray("alt"));
        QDir(unmarked).removeRecursively();
        QDir(filed).removeRecursively();
    }

    // A crafted archive whose records the backup never writes: notes of
    // running backups under tmpimages naming the seller's files elsewhere,
    // logs, a backup folder. None of them is unpacked, and after the swap
    // and another start every file they named is still there.
    void recordsNoBackupWritesAreNotRestored()
    {
        recordMessages();
        const QString filed = m_home.filePath(QStringLiteral("Ablage/"));
        QVERIFY(QDir().mkpath(filed));
        for (const char *name : { "Rechnungen.backup", "Rechnungen.tar.gz", "Kalvento.backup" })
            TestFiles::writeFile(filed + QLatin1String(name), name);
        const auto noteName = [](const QString &path) {
            return QString::fromLatin1(
                QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
        };
        const QString rechnungen = filed + QStringLiteral("Rechnungen");
        const QString kalvento = filed + QStringLiteral("Kalvento");
        const QString archive = m_home.filePath(QStringLiteral("praepariert.backup"));
        writeArchive(archive, { { QStringLiteral("/kalventov2.sqlite"), databaseCopy({ QStringLiteral("SELECT 1") }) },
                                { QStringLiteral("/tmpimages/backups-running/") + noteName(rechnungen), rechnungen.toUtf8() },
                                { QStringLiteral("/tmpimages/backups-running/") + noteName(kalvento), kalvento.toUtf8() },
                                { QStringLiteral("/Logs/alt.log"), QByteArray("fremd") },
                                { QStringLiteral("/adimages/backup/x.jpg"), QByteArray("fremd") },
                                { QStringLiteral("/kalventov2.sqlite-journal"), QByteArray("fremd") },
                                { QStringLiteral("/adimages/rad9.jpg"), QByteArray("Bild") } });
        BackupTarget::setChooser([archive](const QString &) { return archive; });
        action("actionDatenbank_wiederherstellen")->trigger();
        const QString restoreFolder = QDir::cleanPath(m_dataDir) + QStringLiteral("_bk");
        QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), restoreFolder);
        QCOMPARE(TestFiles::readAll(restoreFolder + QStringLiteral("/adimages/rad9.jpg")), QByteArray("Bild"));
        for (const char *never : { "/tmpimages", "/Logs", "/adimages/backup", "/kalventov2.sqlite-journal" })
            QVERIFY2(!QFileInfo::exists(restoreFolder + QLatin1String(never)), never);
        delete w;
        w = nullptr;
        Dbfunc::removeAllConnections();
        ProgramHome::endedProgramRestarts();
        for (int start = 0; start < 2; ++start) {
            w = new MainWindow;
            QVERIFY(!w->startupFailed());
            delete w;
            w = nullptr;
            Dbfunc::removeAllConnections();
        }
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(!QFileInfo::exists(restoreFolder));
        for (const char *name : { "Rechnungen.backup", "Rechnungen.tar.gz", "Kalvento.backup" })
            QCOMPARE(TestFiles::readAll(filed + QLatin1String(name)), QByteArray(name));
        QDir(filed).removeRecursively();
        QFile::remove(archive);
    }
};

QTEST_MAIN(TestMainWindowTools)
#include "tst_mainwindow_tools.moc"
