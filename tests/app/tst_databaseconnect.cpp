/*
 * Provokes a real connection failure and feeds its driver text to the connect dialog, then takes
 * the dialog's way back to the local database. The settings file links the steps: the test writes
 * it, Dbfunc reads it on opening, the dialog changes it, and a second Dbfunc on the same folder
 * shows the effect.
 */
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "TestDataDir.h"

#include "app/DatabaseConnectDialog.h"
#include "db/Dbfunc.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// A start while the MySQL server cannot be reached: our words naming the
// server, the driver's text below them, "Erneut versuchen", and the way
// back to the local database.
class TestDatabaseConnect : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test slot, even a failed one. Connections and application
    // properties belong to the process and would otherwise reach the next test.
    void cleanup()
    {
        Dbfunc::removeAllConnections();
        MySqlSettings::clearApplicationProperties();
    }

    void unreachableServerOffersAWayOn()
    {
        DbTestEngine::ensureCipherKeys();
        TestDataDir dir;
        const QString file = dir.filePath(QStringLiteral("mysql.setup"));
        MySqlSettings settings;
        settings.hostName = QStringLiteral("127.0.0.1");
        // Nothing is expected to listen on port 1 of this machine, so the attempt fails without
        // any outside network.
        settings.port = 1;
        settings.databaseName = QStringLiteral("none");
        settings.userName = QStringLiteral("verkauf");
        settings.active = true;
        QVERIFY(settings.write(file));
        QString driver;
        {
            Dbfunc db(dir.path(), nullptr);
            QVERIFY(db.isMySql);
            QVERIFY(!db.lastError.isEmpty());
            // The text is copied out because db ends with this block; its handle has to be gone
            // before removeAllConnections() below.
            driver = db.database.lastError().text();
        }
        QVERIFY(!driver.isEmpty());
        Dbfunc::removeAllConnections();

        DatabaseConnectDialog dialog(file, driver);
        QVERIFY2(dialog.messageText().contains(QStringLiteral("Der Datenbankserver 127.0.0.1 (Port 1)")),
                 qPrintable(dialog.messageText()));
        QVERIFY(!dialog.messageText().contains(driver));   // German first, the driver's words apart
        QCOMPARE(dialog.driverText(), driver.trimmed());
        auto *driverLabel = dialog.findChild<QLabel *>(QStringLiteral("driverText"));
        QVERIFY(driverLabel);
        // As plain text, any markup characters in the driver's message are shown as they are, not
        // interpreted.
        QCOMPARE(driverLabel->textFormat(), Qt::PlainText);
        auto *retry = dialog.findChild<QPushButton *>(QStringLiteral("retry"));
        QVERIFY(retry);
        QCOMPARE(retry->text(), QStringLiteral("Erneut versuchen"));

        // Switched back to the local database, the next start opens it.
        QCheckBox *mysql = dialog.findChildren<QCheckBox *>().value(0);
        // value(0) gives null if the dialog has no check box, so the pointer is tested before it
        // is used.
        QVERIFY(mysql && mysql->isChecked());
        mysql->setChecked(false);
        retry->click();
        // The dialog is never run with exec(); click() calls its handler directly and result()
        // holds the outcome.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const MySqlSettings stored = MySqlSettings::read(file);
        QVERIFY(!stored.active);
        QCOMPARE(stored.hostName, settings.hostName);   // the rest is kept
        QCOMPARE(stored.userName, settings.userName);
        Dbfunc local(dir.path(), nullptr);
        QVERIFY(!local.isMySql);
        QVERIFY2(local.lastError.isEmpty(), qPrintable(local.lastError));
    }
};

QTEST_MAIN(TestDatabaseConnect)
#include "tst_databaseconnect.moc"
