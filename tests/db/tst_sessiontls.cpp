#include "DbTestEngine.h"
#include "PrivateMariaDb.h"
#include "TestDataDir.h"
#include "TestTls.h"

#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "db/MySqlTransfer.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// "tls=true" against a server that offers no TLS (the private server runs
// without any): the client library would go on in plain TCP; the program
// refuses the session wherever a connection opens, before it reads or
// writes anything.
class TestSessionTls : public QObject
{
    Q_OBJECT

private:
    static const QString &refusal()
    {
        static const QString text = QStringLiteral("verlangt ist eine verschlüsselte Verbindung");
        return text;
    }

    // The tables of the database, read on a connection without TLS.
    static int tables(const MySqlSettings &settings)
    {
        int count = -1;
        {
            QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("tls_probe"));
            MySqlSettings open = settings;
            open.tls = false;
            open.applyTo(plain);
            if (plain.open()) {
                QSqlQuery query(plain);
                if (query.exec(QStringLiteral("SHOW TABLES"))) {
                    count = 0;
                    while (query.next())
                        ++count;
                }
            }
            plain.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tls_probe"));
        return count;
    }

private slots:
    void cleanup()
    {
        Dbfunc::removeAllConnections();
        MySqlSettings::clearApplicationProperties();
    }

    void plainServerIsRefused_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("tls");
        for (const char *where : { "start", "connection of a window", "reopen after a drop", "connection test" }) {
            QTest::newRow(where) << QString::fromLatin1(where) << true;
            QTest::newRow((QByteArray(where) + ", tls=false").constData()) << QString::fromLatin1(where) << false;
        }
    }
    void plainServerIsRefused()
    {
        QFETCH(QString, where);
        QFETCH(bool, tls);
        KV_REQUIRE_PRIVATE_MARIADB(server);
        DbTestEngine::ensureCipherKeys();
        TestDataDir dir;
        MySqlSettings settings = server->newDatabase();
        MySqlSettings asked = settings;
        asked.tls = tls;

        bool usable = false;
        QString error;
        if (where == QLatin1String("start")) {
            QVERIFY(asked.write(dir.filePath(QStringLiteral("mysql.setup"))));
            Dbfunc db(dir.path(), nullptr);
            usable = db.database.isOpen() && db.selectValue(QStringLiteral("SELECT 1")) == QLatin1String("1");
            error = db.lastError;
            // The start built no schema on the plain session.
            QCOMPARE(tables(settings) > 0, !tls);
        } else if (where == QLatin1String("connection of a window")) {
            asked.publish();
            Dbfunc db(QStringLiteral("tlswindow"));
            usable = db.database.isOpen() && db.selectValue(QStringLiteral("SELECT 1")) == QLatin1String("1");
            error = db.lastError;
        } else if (where == QLatin1String("reopen after a drop")) {
            settings.publish();
            Dbfunc db(QStringLiteral("tlsreopen"));
            QVERIFY2(db.database.isOpen(), qPrintable(db.lastError));
            // The session drops; the next one is asked for with these options.
            db.database.close();
            db.database.setConnectOptions(asked.connectOptions());
            usable = db.selectValue(QStringLiteral("SELECT 1")) == QLatin1String("1");
            error = db.lastError;
        } else {
            usable = MySqlTransfer::testConnection(asked, error);
        }
        if (!tls) {
            QVERIFY2(usable, qPrintable(error));
            return;
        }
        QVERIFY(!usable);
        QVERIFY2(error.contains(refusal()), qPrintable(error));
    }

    // The same server with TLS: the encrypted session is used, at the
    // start, in a window's connection and in the connection test.
    void encryptedSessionIsUsed()
    {
        KV_REQUIRE_PRIVATE_MARIADB(server);
        DbTestEngine::ensureCipherKeys();
        QTemporaryDir certs;
        const auto write = [&](const QString &name, const QByteArray &pem) {
            QFile file(certs.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(pem) == pem.size();
        };
        QVERIFY(write(QStringLiteral("ca.pem"), TestTls::caCertificate().toPem())
                && write(QStringLiteral("server.pem"), TestTls::serverCertificate().toPem())
                && write(QStringLiteral("server.key"), TestTls::serverKey().toPem()));
        QVERIFY(server->stop());
        server->setServerOptions({ QStringLiteral("--ssl-ca=") + certs.filePath(QStringLiteral("ca.pem")),
                                   QStringLiteral("--ssl-cert=") + certs.filePath(QStringLiteral("server.pem")),
                                   QStringLiteral("--ssl-key=") + certs.filePath(QStringLiteral("server.key")) });
        const auto plainAgain = qScopeGuard([server] {
            server->stop();
            server->setServerOptions({});
            server->start();
        });
        QVERIFY(server->start());
        MySqlSettings settings = server->newDatabase();
        settings.tls = true;
        settings.tlsCaFile = certs.filePath(QStringLiteral("ca.pem"));

        QString error;
        QVERIFY2(MySqlTransfer::testConnection(settings, error), qPrintable(error));
        TestDataDir dir;
        QVERIFY(settings.write(dir.filePath(QStringLiteral("mysql.setup"))));
        {
            Dbfunc db(dir.path(), nullptr);
            QVERIFY2(db.lastError.isEmpty(), qPrintable(db.lastError));
            const DbRows rows = db.selectRows(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'"));
            QVERIFY(!rows.isEmpty() && !rows.first().value("Value").toString().isEmpty());
        }
        Dbfunc window(QStringLiteral("tlsencrypted"));
        QVERIFY2(window.isOpen() && window.selectValue(QStringLiteral("SELECT 1")) == QLatin1String("1"),
                 qPrintable(window.lastError));
    }
};

QTEST_MAIN(TestSessionTls)
#include "tst_sessiontls.moc"
