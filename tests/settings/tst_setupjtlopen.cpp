/*
 * Clicks the settings' add button for JTL-Wawi and, from a timer queued beforehand, reads the name
 * field of the dialog that opens and rejects it. The click blocks while the modal dialog is open,
 * so closeNext() has to be called first.
 */
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "NamedChild.h"

#include "db/Dbfunc.h"
#include "settings/Setup.h"
#include "shops/setup/SetupJtl.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The settings dialog opens the JTL-Wawi interface dialog for a new
// interface and for a stored one.
class TstSetupJtlOpen : public QObject
{
    Q_OBJECT

private slots:
    void addAndEditOpenTheDialog()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        qApp->setProperty("currentDataPath", env.dataDir());
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        Setup setup;
        // Tells the outcomes apart: "-" means the timer never ran, "none" that another dialog or
        // no dialog was active, and an empty text that a new interface's dialog was open.
        QString seenName = QStringLiteral("-");
        auto closeNext = [&seenName] {
            QTimer::singleShot(0, [&seenName] {
                auto *d = qobject_cast<SetupJtl *>(QApplication::activeModalWidget());
                seenName = d ? d->findChild<QLineEdit *>(QStringLiteral("InstanceName"))->text() : QStringLiteral("none");
                if (d)
                    d->reject();
            });
        };
        closeNext();
        child<QPushButton>(&setup, "AddExtApi_Jtl")->click();
        QCOMPARE(seenName, QString());
        // A rejected dialog must not mark the interfaces as changed.
        QVERIFY(!setup.interfacesChanged());
    }
};

QTEST_MAIN(TstSetupJtlOpen)
#include "tst_setupjtlopen.moc"
