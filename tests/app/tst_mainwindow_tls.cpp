#include "DatabaseConnectDialog.h"
#include "MainWindow.h"
#include "ProgramHome.h"

#include "DbTestEngine.h"
#include "PrivateMariaDb.h"

#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

// The start with "tls=true" against a server that offers no TLS (the
// private server runs without): the real main window does not go on in
// plain TCP; the connect dialog says why, and nothing is built on the
// server.
class TestMainWindowTls : public QObject
{
    Q_OBJECT

    ProgramHome m_home;

private slots:
    void cleanupTestCase() { setMessageBoxHandler({}); }

    void plainServerStopsTheStart()
    {
        KV_REQUIRE_PRIVATE_MARIADB(server);
        QVERIFY(m_home.use());
        DbTestEngine::ensureCipherKeys();
        MySqlSettings settings = server->newDatabase();
        settings.tls = true;
        QVERIFY(settings.write(m_home.dataDir() + QStringLiteral("mysql.setup")));
        QStringList shown;
        setMessageBoxHandler([&](const MessageBoxRequest &r) {
            shown << r.text;
            return true;
        });
        ProgramHome::rejectSettingsDialogs(this);
        QString driverText;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<DatabaseConnectDialog *>(QApplication::activeModalWidget())) {
                driverText = dialog->driverText();
                dialog->reject();   // "Beenden"
            }
        });
        poll.start(20);
        auto *w = new MainWindow;
        poll.stop();
        QVERIFY(w->startupFailed());
        delete w;
        Dbfunc::removeAllConnections();
        QVERIFY2(driverText.contains(QStringLiteral("verlangt ist eine verschlüsselte Verbindung")),
                 qPrintable(driverText + QLatin1Char('\n') + shown.join(QLatin1Char('\n'))));

        // Nothing was built on the server over the plain session.
        settings.tls = false;
        {
            QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("tls_probe"));
            settings.applyTo(plain);
            QVERIFY(plain.open());
            QSqlQuery tables(plain);
            QVERIFY(tables.exec(QStringLiteral("SHOW TABLES")));
            QVERIFY(!tables.next());
            plain.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tls_probe"));
    }
};

QTEST_MAIN(TestMainWindowTls)
#include "tst_mainwindow_tls.moc"
