#include "MainWindow.h"
#include "PrivacyDialog.h"
#include "WorkerThreads.h"

#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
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
            return true;
        });
    }

    void init()
    {
        m_messages.clear();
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
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
