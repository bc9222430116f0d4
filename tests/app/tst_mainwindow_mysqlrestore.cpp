#include "MainWindow.h"
#include "ProgramHome.h"

#include "DbTestEngine.h"
#include "TestFiles.h"

#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "tools/BackupTarget.h"
#include "tools/JobThread.h"
#include "tools/PendingRestore.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

        shown.clear();
        w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(w->db->isMySql);
        QVERIFY2(shown.join(QLatin1Char('\n')).contains(QStringLiteral("Die Wiederherstellung war erfolgreich")),
                 qPrintable(shown.join(QLatin1Char('\n'))));
        QCOMPARE(titles(*w->db), before);
        QCOMPARE(w->db->getOption(QStringLiteral("Merkzettel")), QStringLiteral("bleibt"));
        QCOMPARE(TestFiles::readAll(picturePath), QByteArray("Bild vom Backup"));
        QVERIFY(!QFileInfo::exists(m_home.dataDir() + QStringLiteral("mysqldump")));
        QVERIFY(!QFileInfo::exists(m_home.dataDir() + QStringLiteral("sharedimages")));
        delete w;
        Dbfunc::removeAllConnections();
    }
};

QTEST_MAIN(TestMainWindowMySqlRestore)
#include "tst_mainwindow_mysqlrestore.moc"
