#include "DatabaseConnectDialog.h"
#include "MainWindow.h"
#include "ProgramHome.h"

#include "ClearPasswordServer.h"
#include "DbTestEngine.h"
#include "PrivateMariaDb.h"
#include "TestTls.h"

#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

// The start with "tls=true" against a server that offers no TLS (the
// private server runs without), one whose certificate is not trusted or
// made out to another name, and a fake one that wants the password in the
// clear or enciphered with a key it hands over: the real main window
// does not go on; the connect dialog says why, and nothing is built on
// the server.
class TestMainWindowTls : public QObject
{
    Q_OBJECT

    ProgramHome m_home;

private slots:
    void cleanupTestCase() { setMessageBoxHandler({}); }

    // What the connect dialog says at the start: a session refused for
    // TLS, a certificate not trusted, a password the server wants in the
    // clear; each in German, never as a server that is away, the driver's
    // words below.
    void refusalsAreSaidInTheConnectDialog_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("driverWords");
        QTest::newRow("tls refused") << "plain server" << "verlangt ist eine verschlüsselte Verbindung" << "";
        QTest::newRow("certificate not trusted")
            << "untrusted certificate" << "Zertifikat, dem dieser Rechner nicht vertraut" << "TLS/SSL error";
        QTest::newRow("password in the clear")
            << "clear password" << "verlangt das Passwort im Klartext" << "mysql_clear_password";
        QTest::newRow("certificate for another name")
            << "another name" << "ist nicht auf 127.0.0.1 ausgestellt" << "Validation of SSL server certificate failed";
        QTest::newRow("server's key over a plain session")
            << "server key" << "öffentlichen Schlüssel des Servers" << "sha256_password";
    }
    void refusalsAreSaidInTheConnectDialog()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, message);
        QFETCH(QString, driverWords);
        KV_REQUIRE_PRIVATE_MARIADB(server);
        QVERIFY(m_home.use());
        DbTestEngine::ensureCipherKeys();
        QTemporaryDir certs;
        bool withTls = false;
        const auto plainAgain = qScopeGuard([&] {
            if (!withTls)
                return;
            server->stop();
            server->setServerOptions({});
            server->start();
        });
        ClearPasswordServer fake(refusal == QLatin1String("server key") ? "sha256_password" : "mysql_clear_password");
        MySqlSettings settings = server->newDatabase();
        settings.tls = true;
        const bool otherName = refusal == QLatin1String("another name");
        if (refusal == QLatin1String("untrusted certificate") || otherName) {
            const auto write = [&](const QString &name, const QByteArray &pem) {
                QFile file(certs.filePath(name));
                return file.open(QIODevice::WriteOnly) && file.write(pem) == pem.size();
            };
            QVERIFY(write(QStringLiteral("ca.pem"),
                          (otherName ? TestTls::otherNameCaCertificate() : TestTls::caCertificate()).toPem())
                    && write(QStringLiteral("server.pem"),
                             (otherName ? TestTls::otherNameServerCertificate() : TestTls::serverCertificate()).toPem())
                    && write(QStringLiteral("server.key"),
                             (otherName ? TestTls::otherNameServerKey() : TestTls::serverKey()).toPem()));
            QVERIFY(server->stop());
            withTls = true;
            server->setServerOptions({ QStringLiteral("--ssl-ca=") + certs.filePath(QStringLiteral("ca.pem")),
                                       QStringLiteral("--ssl-cert=") + certs.filePath(QStringLiteral("server.pem")),
                                       QStringLiteral("--ssl-key=") + certs.filePath(QStringLiteral("server.key")) });
            QVERIFY(server->start());
            // Trusted here: the server's own certificate, which signed
            // nothing; or the authority that signed one for another name.
            settings.tlsCaFile = certs.filePath(otherName ? QStringLiteral("ca.pem") : QStringLiteral("server.pem"));
        } else if (refusal == QLatin1String("clear password") || refusal == QLatin1String("server key")) {
            settings.port = fake.port();
            settings.password = QStringLiteral("Geheim-4711");
            // Without TLS asked: asked, the log-in ends at the greeting.
            settings.tls = false;
        }
        QVERIFY(settings.write(m_home.dataDir() + QStringLiteral("mysql.setup")));
        QStringList shown;
        setMessageBoxHandler([&](const MessageBoxRequest &r) {
            shown << r.text;
            return true;
        });
        ProgramHome::rejectSettingsDialogs(this);
        QString messageText;
        QString driverText;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *dialog = qobject_cast<DatabaseConnectDialog *>(QApplication::activeModalWidget())) {
                messageText = dialog->messageText();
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
        const QString seen = messageText + QLatin1Char('\n') + driverText + QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
        QVERIFY2(messageText.contains(message), qPrintable(seen));
        QVERIFY2(!messageText.contains(QStringLiteral("nicht erreichbar")), qPrintable(seen));
        QVERIFY2(messageText.contains(QStringLiteral("MySQL ausschalten")), qPrintable(seen));
        QVERIFY2(!driverText.contains(message), qPrintable(seen));
        QVERIFY2(driverText.contains(driverWords), qPrintable(seen));
        QVERIFY(!fake.received().contains("Geheim-4711"));
        if (refusal != QLatin1String("plain server"))
            return;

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
