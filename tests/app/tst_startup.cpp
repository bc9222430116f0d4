#include "MainWindow.h"
#include "PrivacyDialog.h"
#include "StoreQuickCheck.h"
#include "WorkerThreads.h"
#include "UrlRecorder.h"

#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/DbUpgrade.h"
#include "tools/BackupTarget.h"
#include "widgets/ConfirmDialog.h"
#include "widgets/MessageBoxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// Builds the real main window on a fresh data directory (a private
// XDG_DATA_HOME and settings folder) and looks at what the start-up left.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QString m_dataDir;
    QStringList m_messages;
    bool m_answer = true;

    // The data file of the earlier starts, put aside for one case and back
    // afterwards.
    struct KeptDataFile
    {
        explicit KeptDataFile(const QString &dataDir)
            : file(dataDir + Dbfunc::databaseFileName())
            , kept(file + QStringLiteral(".kept"))
        {
            Dbfunc::removeAllConnections();
            QFile::remove(kept);
            QFile::copy(file, kept);
        }
        ~KeptDataFile()
        {
            Dbfunc::removeAllConnections();
            QFile::remove(file);
            QFile::rename(kept, file);
        }
        QString file;
        QString kept;
    };

    // Answers the terms dialog when it comes up.
    void answerTerms(bool accept)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, accept] {
            auto *terms = qobject_cast<PrivacyDialog *>(QApplication::activeModalWidget());
            if (!terms)
                return;
            if (accept) {
                terms->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
                terms->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            } else {
                terms->reject();
            }
            timer->deleteLater();
        });
        timer->start(20);
    }

    QString option(const QString &name)
    {
        Dbfunc db(m_dataDir, nullptr);
        return db.getOption(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("share"))));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.filePath(QStringLiteral("config")));
        m_dataDir = m_home.filePath(QStringLiteral("share/Kalvento/"));
        setMessageBoxHandler([this](const MessageBoxRequest &r) {
            m_messages.append(r.text);
            return m_answer;
        });
    }

    void init()
    {
        m_messages.clear();
        m_answer = true;
        setAppDown(false);
    }

    void declinedTermsEndTheStart()
    {
        answerTerms(false);
        MainWindow w;
        QVERIFY(w.startupFailed());
        QVERIFY(!w.workersStarted);
    }

    void freshDataDirectoryWithoutAccounts()
    {
        answerTerms(true);
        {
            MainWindow w;
            QVERIFY2(!w.startupFailed(), qPrintable(m_messages.join('\n')));
            QVERIFY(!w.workersStarted);
            QCOMPARE(qApp->property("AppDown").toInt(), 0);
            const QString appUid = qApp->property("appUID").toString();
            QCOMPARE(appUid.size(), 36);
            QCOMPARE(appUid, appUid.toUpper());
            QCOMPARE(qApp->property("currentDataPath").toString(), m_dataDir);
            QCOMPARE(qApp->property("ebaymaxlegth").toInt(), 65);
        }
        QCOMPARE(option(QStringLiteral("acceptpriv")), QStringLiteral("1"));
        const QString uid = option(QStringLiteral("appuid"));
        QCOMPARE(uid, uid.toLower());
        QVERIFY(!uid.contains('{'));
        QCOMPARE(QDir(m_dataDir + QStringLiteral("logs")).entryList({QStringLiteral("Kalvento_*.log")}, QDir::Files).size(), 1);

        // A second start keeps the installation id and asks no more.
        {
            MainWindow again;
            QVERIFY(!again.startupFailed());
            QCOMPARE(qApp->property("appUID").toString(), uid.toUpper());
        }
    }

    // The ad list's first rows follow the window at once, without a fixed
    // wait before the first fill.
    void firstRowsWithoutWaiting()
    {
        answerTerms(true);
        {
            // A start that makes the data directory (and takes the terms).
            MainWindow first;
            QVERIFY(!first.startupFailed());
        }
        Dbfunc::removeAllConnections();
        {
            Dbfunc db(m_dataDir, nullptr);
            QVERIFY(db.insertRecord({ { "title", "Sofa" }, { "folder", -9 }, { "folderactive", 0 },
                                      { "starttime", "2024-03-01 10:00:00" } },
                                    QStringLiteral("items"))
                    > 0);
        }
        Dbfunc::removeAllConnections();
        MainWindow w;
        QVERIFY(!w.startupFailed());
        w.show();
        auto *list = w.findChild<QTreeWidget *>(QStringLiteral("itemlist"));
        QVERIFY(list);
        // Before the fixed 400 ms the earlier start waited for.
        QTRY_VERIFY_WITH_TIMEOUT(list->topLevelItemCount() == 1, 300);
        // Nothing of the web engine is loaded for them: it comes with the
        // first log-in window.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("libQt5WebEngine"));
        Dbfunc db(m_dataDir, nullptr);
        db.execSql(QStringLiteral("DELETE FROM items"));
    }

    void temporaryPicturesAreRemovedAtMost1001PerStart()
    {
        Dbfunc db(m_dataDir, nullptr);
        const QString tmp = db.tmpImagesPath();
        for (int i = 0; i < 1500; ++i) {
            QFile f(tmp + QStringLiteral("pic%1.jpg").arg(i));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString profiles = db.profileImagesPath();
        QFile(profiles + QStringLiteral("profileimg_1.jpg")).open(QIODevice::WriteOnly);
        QFile(profiles + QStringLiteral("keep.jpg")).open(QIODevice::WriteOnly);
        // An editor's dropped pictures left over from a run that ended hard.
        const QString dropped = db.droppedImagesPath() + QStringLiteral("editor1/");
        QVERIFY(QDir().mkpath(dropped));
        QVERIFY(QFile(dropped + QStringLiteral("drop_1.png")).open(QIODevice::WriteOnly));
        {
            MainWindow w;
            QVERIFY(!w.startupFailed());
        }
        QVERIFY(!QFileInfo::exists(dropped));
        QCOMPARE(QDir(tmp).entryList(QDir::Files).size(), 499);
        QVERIFY(!QFile::exists(profiles + QStringLiteral("profileimg_1.jpg")));
        QVERIFY(QFile::exists(profiles + QStringLiteral("keep.jpg")));
    }

    void withAccountSixWorkersRunAndCloseEndsThem()
    {
        {
            Dbfunc db(m_dataDir, nullptr);
            QVERIFY(db.execSql(QStringLiteral("INSERT INTO accounts DEFAULT VALUES")));
        }
        MainWindow w;
        QVERIFY(!w.startupFailed());
        QVERIFY(w.workersStarted);
        QVERIFY(!w.reloadSuppressed);
        // Six marketplace and shop workers and the community user list.
        QTRY_COMPARE(w.workerThreads()->runningCount(), 7);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(w.close());
        QVERIFY(clock.elapsed() < WorkerThreads::defaultTimeoutMs());
        QCOMPARE(qApp->property("AppDown").toInt(), 1);
        QCOMPARE(w.workerThreads()->runningCount(), 0);
        QSettings settings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
        QVERIFY(settings.contains(QStringLiteral("MainWindow/geometry")));
        QVERIFY(settings.contains(QStringLiteral("splitter/geometry")));
        QVERIFY(!settings.contains(QStringLiteral("itemlist/columns"))); // compact view
    }

    // A store the start cannot use is refused with a German text that says
    // what is wrong, the driver's words after it, never the bare "keine
    // Verbindung": a full disk and a read-only file as the test write meets
    // them, a file that is no database, a database of a newer version (left
    // at its version).
    void storeFailuresSayWhatIsWrong_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("driverText");
        QTest::newRow("full disk") << "trigger:database or disk is full" << "Der Datenträger mit der Datenbank "
                                   << "Die Datenbank oder der Datenträger ist voll.\nMeldung der Datenbank: database or disk is full";
        QTest::newRow("read-only") << "trigger:attempt to write a readonly database" << "Kalvento darf die Datenbank "
                                   << "Die Datenbank ist schreibgeschützt; es kann nichts gespeichert werden.\n"
                                      "Meldung der Datenbank: attempt to write a readonly database";
        QTest::newRow("not a database") << "file" << "Die Datei "
                                        << "Die Datenbankdatei ist beschädigt.\nMeldung der Datenbank: file is not a database";
        QTest::newRow("newer version")
            << "version"
            << QStringLiteral("Die Datenbank wurde von einer neueren Kalvento-Version geschrieben (Datenbankversion 99, "
                              "dieses Programm kennt bis Version %1).").arg(DbUpgrade::currentVersion)
            << "";
    }
    void storeFailuresSayWhatIsWrong()
    {
        QFETCH(QString, setup);
        QFETCH(QString, lead);
        QFETCH(QString, driverText);
        UrlRecorder opened;
        KeptDataFile kept(m_dataDir);
        if (setup.startsWith(QLatin1String("trigger:"))) {
            Dbfunc db(m_dataDir, nullptr);
            QVERIFY(db.execSql(QStringLiteral("CREATE TRIGGER refuse_write BEFORE INSERT ON options WHEN "
                                              "NEW.optionname = 'TestTest' BEGIN SELECT RAISE(ABORT, '%1'); END")
                                   .arg(setup.mid(8))));
        } else if (setup == QLatin1String("version")) {
            Dbfunc db(m_dataDir, nullptr);
            QVERIFY(db.setOption(QStringLiteral("DatabaseVersion"), QStringLiteral("99")));
        } else {
            QFile file(kept.file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
        }
        Dbfunc::removeAllConnections();
        {
            MainWindow w;
            QVERIFY(w.startupFailed());
        }
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(lead), qPrintable(m_messages.first()));
        QVERIFY2(m_messages.first().contains(driverText), qPrintable(m_messages.first()));
        QVERIFY(!m_messages.first().contains(QLatin1String("keine Verbindung")));
        if (setup == QLatin1String("version"))
            QCOMPARE(option(QStringLiteral("DatabaseVersion")), QStringLiteral("99"));
        // A file that is no database: the data folder opens for a look.
        QCOMPARE(opened.launches.size(), setup == QLatin1String("file") ? 1 : 0);
    }

    // A data file of 0 bytes is not taken for a first start: the seller is
    // asked, "Nein" ends the start with the file as it was, "Ja" starts
    // with a new database.
    void emptyDataFileIsAsked()
    {
        UrlRecorder opened;
        KeptDataFile kept(m_dataDir);
        QVERIFY(QFile::resize(kept.file, 0));
        m_answer = false;
        {
            MainWindow w;
            QVERIFY(w.startupFailed());
        }
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().contains(QLatin1String("ist leer (0 Byte)")), qPrintable(m_messages.first()));
        QCOMPARE(QFileInfo(kept.file).size(), 0);
        QCOMPARE(opened.launches.size(), 1);

        m_answer = true;
        answerTerms(true);
        {
            MainWindow w;
            QVERIFY2(!w.startupFailed(), qPrintable(m_messages.join('\n')));
        }
        QVERIFY(QFileInfo(kept.file).size() > 0);
        QCOMPARE(option(QStringLiteral("DatabaseVersion")), QString::number(DbUpgrade::currentVersion));
    }

    // The questions of the start come before the seller's language is read
    // from the database: they and their buttons are German all the same
    // (Qt's German texts lie beside the test as beside the program). The
    // real dialogs run here, answered "Nein".
    void startupQuestionsAreGerman_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("question");
        QTest::newRow("pending restore") << "restore" << "Ich stelle nun die Daten wieder her, kann ich beginnen?";
        QTest::newRow("empty data file") << "empty" << "ist leer (0 Byte)";
    }
    void startupQuestionsAreGerman()
    {
        QFETCH(QString, setup);
        QFETCH(QString, question);
        UrlRecorder opened;
        KeptDataFile kept(m_dataDir);
        if (setup == QLatin1String("restore")) {
            Dbfunc db(m_dataDir, nullptr);
            QVERIFY(db.setOption(QStringLiteral("RESTOREMODE"), m_home.filePath(QStringLiteral("share/Kalvento_bk"))));
        } else {
            QVERIFY(QFile::resize(kept.file, 0));
        }
        Dbfunc::removeAllConnections();
        QStringList asked;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<ConfirmDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QStringList texts;
            for (QAbstractButton *button : buttons->buttons())
                texts << button->text();
            asked << dialog->messageText() + QStringLiteral(" | ") + texts.join(QLatin1Char(','));
            if (QAbstractButton *no = buttons->button(QDialogButtonBox::No))
                no->click();
            else
                dialog->accept();
        });
        answer.start(20);
        setMessageBoxHandler({});
        {
            MainWindow w;
            Q_UNUSED(w)
        }
        setMessageBoxHandler([this](const MessageBoxRequest &r) {
            m_messages.append(r.text);
            return m_answer;
        });
        answer.stop();
        QVERIFY2(!asked.isEmpty(), "no question was asked");
        QVERIFY2(asked.first().contains(question), qPrintable(asked.first()));
        QVERIFY2(asked.first().endsWith(QStringLiteral(" | &Ja,&Nein")) || asked.first().endsWith(QStringLiteral(" | &Nein,&Ja")),
                 qPrintable(asked.first()));
    }

    // After the first paint a quick check reads every page: a sound file
    // says nothing, a damaged page is told with the offer of the restore.
    void damagedPageOffersTheRestore()
    {
        KeptDataFile kept(m_dataDir);
        int chosen = 0;
        BackupTarget::setChooser([&chosen](const QString &) {
            ++chosen;
            return QString();
        });
        {
            MainWindow w;
            QVERIFY(!w.startupFailed());
            w.show();
            auto *check = w.findChild<StoreQuickCheck *>();
            QVERIFY(check);
            QTRY_VERIFY(check->finished());
            QTest::qWait(50);
            QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
        }

        int rootPage = 0;
        int pageSize = 0;
        {
            Dbfunc db(m_dataDir, nullptr);
            QVERIFY(db.execSql(QStringLiteral("CREATE TABLE filler (x TEXT)")));
            QVERIFY(db.database.transaction());
            for (int i = 0; i < 2000; ++i)
                QVERIFY(db.execSql(QStringLiteral("INSERT INTO filler (x) VALUES (?)"), { QString(100, QChar('a' + i % 26)) }));
            QVERIFY(db.database.commit());
            rootPage = db.selectValue(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'filler'")).toInt();
            pageSize = db.selectValue(QStringLiteral("PRAGMA page_size")).toInt();
        }
        Dbfunc::removeAllConnections();
        QVERIFY(rootPage > 1 && pageSize > 0);
        {
            // The page's type byte: no b-tree page has 0.
            QFile file(kept.file);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(qint64(rootPage - 1) * pageSize));
            QCOMPARE(file.write(QByteArray(1, '\0')), qint64(1));
        }
        {
            MainWindow w;
            QVERIFY2(!w.startupFailed(), qPrintable(m_messages.join('\n')));
            w.show();
            QTRY_COMPARE(chosen, 1);
        }
        BackupTarget::setChooser({});
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QStringLiteral("Die Prüfung der Datenbank hat beschädigte Seiten gefunden:")),
                 qPrintable(m_messages.first()));
        QVERIFY(m_messages.first().endsWith(QStringLiteral("Möchtest Du jetzt eine Datensicherung einspielen?")));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
