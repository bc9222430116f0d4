#include "ClearPasswordServer.h"
#include "DbTestEngine.h"
#include "PrivateMariaDb.h"
#include "SessionRelay.h"
#include "TestDataDir.h"
#include "TestTls.h"

#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "db/MySqlTransfer.h"
#include "db/SessionTls.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// "tls=true" against a server that offers no TLS (the private server runs
// without any), through a relay that strips TLS and fakes the server's
// word on the cipher, and against a server that wants the password in the
// clear: the client library would go on in plain TCP; the program refuses
// the session wherever a connection opens, before it reads or writes
// anything, and never sends the password.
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

    // Opens a connection the way where names (start, a window's
    // connection, the connection test); usable when it may be used.
    static bool openAt(const QString &where, MySqlSettings settings, QString *error)
    {
        bool usable = false;
        if (where == QLatin1String("start")) {
            TestDataDir dir;
            if (!settings.write(dir.filePath(QStringLiteral("mysql.setup"))))
                return false;
            Dbfunc db(dir.path(), nullptr);
            usable = db.database.isOpen() && db.selectValue(QStringLiteral("SELECT 1")) == QLatin1String("1");
            *error = db.lastError;
        } else if (where == QLatin1String("connection of a window")) {
            settings.publish();
            Dbfunc db(QStringLiteral("tlswindow"));
            usable = db.database.isOpen() && db.selectValue(QStringLiteral("SELECT 1")) == QLatin1String("1");
            *error = db.lastError;
        } else {
            usable = MySqlTransfer::testConnection(settings, *error);
        }
        return usable;
    }

    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // The private server started again with the test CA's certificate for
    // 127.0.0.1, or the other CA's for another name.
    static bool startWithTls(PrivateMariaDb *server, const QTemporaryDir &certs, bool otherName = false)
    {
        const auto write = [&](const QString &name, const QByteArray &pem) {
            return writeFile(certs.filePath(name), pem);
        };
        const QSslCertificate ca = otherName ? TestTls::otherNameCaCertificate() : TestTls::caCertificate();
        const QSslCertificate certificate =
            otherName ? TestTls::otherNameServerCertificate() : TestTls::serverCertificate();
        const QSslKey key = otherName ? TestTls::otherNameServerKey() : TestTls::serverKey();
        if (!write(QStringLiteral("ca.pem"), ca.toPem()) || !write(QStringLiteral("server.pem"), certificate.toPem())
            || !write(QStringLiteral("server.key"), key.toPem()) || !server->stop())
            return false;
        server->setServerOptions({ QStringLiteral("--ssl-ca=") + certs.filePath(QStringLiteral("ca.pem")),
                                   QStringLiteral("--ssl-cert=") + certs.filePath(QStringLiteral("server.pem")),
                                   QStringLiteral("--ssl-key=") + certs.filePath(QStringLiteral("server.key")) });
        return server->start();
    }
    static void startPlain(PrivateMariaDb *server)
    {
        server->stop();
        server->setServerOptions({});
        server->start();
    }

    static const QByteArray &password()
    {
        static const QByteArray secret("Geheim-7391-Kennwort");
        return secret;
    }

    // The settings of a seller's log-in at a fake server on port.
    static MySqlSettings fakeServer(int port, bool tls)
    {
        MySqlSettings settings;
        settings.hostName = QStringLiteral("127.0.0.1");
        settings.port = port;
        settings.databaseName = QStringLiteral("kalvento");
        settings.userName = QStringLiteral("seller");
        settings.password = QString::fromLatin1(password());
        settings.active = true;
        settings.tls = tls;
        return settings;
    }

    // The payloads of the packets a client sent, in order.
    static QList<QByteArray> packets(const QByteArray &bytes)
    {
        QList<QByteArray> out;
        for (int at = 0; at + 4 <= bytes.size();) {
            const auto *h = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
            const int length = int(h[0]) | int(h[1]) << 8 | int(h[2]) << 16;
            out << bytes.mid(at + 4, length);
            at += 4 + length;
        }
        return out;
    }

    // The answer to the server's password challenge in a client's log-in
    // packet (protocol 4.1): flags, packet size, character set, 23 bytes
    // filler, the user name, then the answer with its length before it.
    static QByteArray answerIn(const QByteArray &logIn)
    {
        const auto *flags = reinterpret_cast<const unsigned char *>(logIn.constData());
        const quint32 capabilities = logIn.size() >= 4 ? quint32(flags[0]) | quint32(flags[1]) << 8
                                                           | quint32(flags[2]) << 16 | quint32(flags[3]) << 24
                                                       : 0;
        const int name = logIn.indexOf('\0', 32);
        if (name < 0 || name + 1 >= logIn.size())
            return QByteArray();
        const int length = static_cast<unsigned char>(logIn.at(name + 1));
        const bool lengthFirst = capabilities & (0x00200000 | 0x00008000);   // lenenc or secure connection
        return lengthFirst ? logIn.mid(name + 2, length) : logIn.mid(name + 1, logIn.indexOf('\0', name + 1) - name - 1);
    }

private slots:
    void cleanup()
    {
        SessionTls::setLogInGuardsBypassed(false);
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

    // A relay strips TLS from the server's greeting and answers a question
    // for "Ssl_cipher" with a cipher: the client library's own word
    // decides; the log-in gives no answer to the server's password
    // challenge, so whoever stripped TLS cannot log in with it. Without
    // tls=true the same log-in goes on as it always did.
    void strippedSessionIsRefused_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("serverTls");
        QTest::addColumn<bool>("tls");
        for (const char *where : { "start", "connection of a window", "connection test" })
            QTest::newRow(where) << QString::fromLatin1(where) << false << true;
        QTest::newRow("connection of a window, server with TLS") << "connection of a window" << true << true;
        QTest::newRow("connection of a window, tls=false") << "connection of a window" << false << false;
    }
    void strippedSessionIsRefused()
    {
        QFETCH(QString, where);
        QFETCH(bool, serverTls);
        QFETCH(bool, tls);
        KV_REQUIRE_PRIVATE_MARIADB(server);
        DbTestEngine::ensureCipherKeys();
        QTemporaryDir certs;
        const auto plainAgain = qScopeGuard([&] {
            if (serverTls)
                startPlain(server);
        });
        if (serverTls)
            QVERIFY(startWithTls(server, certs));
        MySqlSettings settings = server->newDatabase();
        {
            QSqlDatabase root = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("tls_root"));
            settings.applyTo(root);
            QVERIFY(root.open());
            QSqlQuery q(root);
            q.exec(QStringLiteral("DROP USER IF EXISTS 'tlsuser'@'%'"));
            QVERIFY(q.exec(QStringLiteral("CREATE USER 'tlsuser'@'%' IDENTIFIED VIA mysql_native_password USING "
                                          "PASSWORD('%1')")
                               .arg(QString::fromLatin1(password()))));
            QVERIFY(q.exec(QStringLiteral("GRANT ALL ON *.* TO 'tlsuser'@'%'")));
            root.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tls_root"));
        SessionRelay relay(server->port());
        relay.stripTls(true);
        settings.port = relay.port();
        settings.userName = QStringLiteral("tlsuser");
        settings.password = QString::fromLatin1(password());
        settings.tls = tls;
        if (serverTls)
            settings.tlsCaFile = certs.filePath(QStringLiteral("ca.pem"));

        QString error;
        const bool usable = openAt(where, settings, &error);
        const QList<QByteArray> sent = packets(relay.clientBytes());
        QVERIFY(!relay.clientBytes().contains(password()));
        if (!tls) {
            QVERIFY2(usable, qPrintable(error));
            QVERIFY(!sent.isEmpty());
            QCOMPARE(answerIn(sent.first()).size(), 20);   // the relay sees answers
            return;
        }
        QVERIFY(!usable);
        QVERIFY2(error.contains(refusal()), qPrintable(error));
        // No answer: the log-in ends before the client's first packet, or
        // that packet carries an empty one and nothing follows.
        QVERIFY2(sent.isEmpty() || (sent.size() == 1 && answerIn(sent.first()).isEmpty()),
                 relay.clientBytes().toHex().constData());
        QVERIFY(relay.statements().isEmpty());
    }

    // A server (here a fake one, without TLS) asks for the password as it
    // is, or switches to a log-in that enciphers it with the server's RSA
    // key and hands over a key of its own: the log-in is given up without
    // the password, whether TLS was asked or not (asked, it ends already at
    // the greeting without TLS). With the server's key file named in the
    // settings, that key is used and none is asked for.
    void clearPasswordIsNeverSent_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QByteArray>("plugin");
        QTest::addColumn<bool>("keyFile");
        QTest::addColumn<QString>("told");
        const QString clear = QStringLiteral("im Klartext");
        const QString key = QStringLiteral("öffentlichen Schlüssel des Servers");
        for (const char *where : { "start", "connection of a window" }) {
            QTest::newRow(where) << QString::fromLatin1(where) << true << QByteArray("mysql_clear_password") << false
                                 << clear;
            QTest::newRow((QByteArray(where) + ", tls=false").constData())
                << QString::fromLatin1(where) << false << QByteArray("mysql_clear_password") << false << clear;
        }
        QTest::newRow("dialog log-in") << "connection of a window" << true << QByteArray("dialog") << false << clear;
        QTest::newRow("dialog log-in, tls=false")
            << "connection of a window" << false << QByteArray("dialog") << false << clear;
        for (const char *plugin : { "sha256_password", "caching_sha2_password" }) {
            QTest::newRow(plugin) << "connection of a window" << true << QByteArray(plugin) << false << key;
            for (const char *where : { "start", "connection of a window", "connection test" })
                QTest::newRow((QByteArray(plugin) + ", tls=false, " + where).constData())
                    << QString::fromLatin1(where) << false << QByteArray(plugin) << false << key;
            QTest::newRow((QByteArray(plugin) + ", tls=false, the server's key file").constData())
                << "connection of a window" << false << QByteArray(plugin) << true << QStringLiteral("Access denied");
        }
    }
    void clearPasswordIsNeverSent()
    {
        QFETCH(QString, where);
        QFETCH(bool, tls);
        QFETCH(QByteArray, plugin);
        QFETCH(bool, keyFile);
        QFETCH(QString, told);
        DbTestEngine::ensureCipherKeys();
        ClearPasswordServer fake(plugin);
        MySqlSettings settings = fakeServer(fake.port(), tls);
        QTemporaryDir keys;
        if (keyFile) {
            settings.serverPublicKeyFile = keys.filePath(QStringLiteral("server-key.pem"));
            QVERIFY(writeFile(settings.serverPublicKeyFile, ClearPasswordServer::publicKeyPem()));
        }

        QString error;
        QVERIFY(!openAt(where, settings, &error));
        QVERIFY2(!fake.received().contains(password()), fake.received().constData());
        // The fake's key is never asked for; only the named file enciphers.
        QCOMPARE(fake.keysSent(), 0);
        QCOMPARE(fake.encipheredAnswers(), keyFile ? 1 : 0);
        if (tls) {
            // Asked for TLS, offered none: no log-in packet at all.
            QCOMPARE(fake.switchesAsked(), 0);
            QVERIFY2(error.contains(refusal()), qPrintable(error));
            return;
        }
        QVERIFY(fake.switchesAsked() > 0);
        QVERIFY2(error.contains(told), qPrintable(error));
        if (!keyFile)
            QVERIFY2(error.contains(QStringLiteral("tls=true")), qPrintable(error));
    }

    // A server without TLS whose greeting begins with a log-in that answers
    // the password challenge (a MySQL 8 server: caching_sha2_password):
    // asked for TLS, the client sends no log-in packet at all.
    void challengeAnswerIsWithheld_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        for (const char *plugin :
             { "mysql_native_password", "caching_sha2_password", "sha256_password", "client_ed25519" })
            QTest::newRow(plugin) << QByteArray(plugin);
    }
    void challengeAnswerIsWithheld()
    {
        QFETCH(QByteArray, greeting);
        DbTestEngine::ensureCipherKeys();
        ClearPasswordServer fake("mysql_native_password", greeting);
        const MySqlSettings settings = fakeServer(fake.port(), true);

        QString error;
        QVERIFY(!openAt(QStringLiteral("connection of a window"), settings, &error));
        QVERIFY2(fake.received().isEmpty(), fake.received().toHex().constData());
        QVERIFY2(error.contains(refusal()), qPrintable(error));
    }

    // The same server with TLS: the encrypted session is used, at the
    // start, in a window's connection and in the connection test.
    void encryptedSessionIsUsed()
    {
        KV_REQUIRE_PRIVATE_MARIADB(server);
        DbTestEngine::ensureCipherKeys();
        QTemporaryDir certs;
        const auto plainAgain = qScopeGuard([server] { startPlain(server); });
        QVERIFY(startWithTls(server, certs));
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

    // A server whose certificate a trusted authority signed for another
    // name (as a man in the middle may show): the TLS handshake ends
    // before the log-in packet, with the German reason, wherever a
    // connection opens. With the log-in guards out of the way, the check
    // after the open closes the session whose name went unchecked.
    void certificateForAnotherNameIsRefused_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("guarded");
        for (const char *where : { "start", "connection of a window", "connection test" })
            QTest::newRow(where) << QString::fromLatin1(where) << true;
        QTest::newRow("connection of a window, log-in unguarded") << "connection of a window" << false;
    }
    void certificateForAnotherNameIsRefused()
    {
        QFETCH(QString, where);
        QFETCH(bool, guarded);
        KV_REQUIRE_PRIVATE_MARIADB(server);
        DbTestEngine::ensureCipherKeys();
        QTemporaryDir certs;
        const auto plainAgain = qScopeGuard([server] { startPlain(server); });
        QVERIFY(startWithTls(server, certs, true));
        MySqlSettings settings = server->newDatabase();
        settings.tls = true;
        settings.tlsCaFile = certs.filePath(QStringLiteral("ca.pem"));
        SessionTls::setLogInGuardsBypassed(!guarded);

        QString error;
        QVERIFY(!openAt(where, settings, &error));
        const QString told = guarded ? QStringLiteral("ist nicht auf 127.0.0.1 ausgestellt")
                                     : QStringLiteral("ob sein Zertifikat auf diesen Namen ausgestellt ist");
        QVERIFY2(error.contains(told), qPrintable(error));
    }

    // The check after the open alone, with the log-in guards out of the
    // way (as when they could not be put in place): through the relay that
    // strips TLS and answers a question for "Ssl_cipher" with a cipher, the
    // log-in goes through, and the session is closed before any statement
    // of the program, on the client library's word.
    void cipherCheckStandsAlone_data()
    {
        QTest::addColumn<QString>("where");
        for (const char *where : { "start", "connection of a window", "connection test" })
            QTest::newRow(where) << QString::fromLatin1(where);
    }
    void cipherCheckStandsAlone()
    {
        QFETCH(QString, where);
        KV_REQUIRE_PRIVATE_MARIADB(server);
        DbTestEngine::ensureCipherKeys();
        MySqlSettings settings = server->newDatabase();
        SessionRelay relay(server->port());
        relay.stripTls(true);
        settings.port = relay.port();
        settings.tls = true;
        SessionTls::setLogInGuardsBypassed(true);

        QString error;
        QVERIFY(!openAt(where, settings, &error));
        QVERIFY2(error.contains(refusal()), qPrintable(error));
        // The log-in went through (the guards stood aside); nothing but
        // the driver's own character set followed it.
        QVERIFY(!packets(relay.clientBytes()).isEmpty());
        for (const QByteArray &statement : relay.statements())
            QVERIFY2(statement.startsWith("SET NAMES"), statement.constData());
    }
};

QTEST_MAIN(TestSessionTls)
#include "tst_sessiontls.moc"
