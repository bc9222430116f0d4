/*
 * Drives the settings window as a user would, clicking its buttons and answering the modal
 * Afterbuy dialog from a timer callback. Each test builds its own SQLite environment and points
 * the application's currentDataPath at it before creating Setup. The edit test also sends the
 * afterbuyapi endpoint to a local fake, then compares the list, the change flag and the stored
 * row.
 */
#include "DbTestEngine.h"
#include "FakeAfterbuy.h"
#include "MessageBoxRecorder.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "settings/Setup.h"
#include "shops/setup/SetupAfterbuy.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// The settings' interface tab opens the Afterbuy dialog for a new and for a
// stored Afterbuy interface, and takes what it saved.
class TstSetupAfterbuySettings : public QObject
{
    Q_OBJECT

    template <typename T>
    static T *child(QObject *d, const char *name)
    {
        T *w = d->findChild<T *>(QLatin1String(name));
        // Aborts the run at once with the widget's name, since callers dereference the result
        // without a check.
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }

private slots:
    // Qt Test runs this after every test function, even a failed one, so the fake's address set
    // through setUrl does not carry over.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void addButtonOpensTheDialog()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        qApp->setProperty("currentDataPath", env.dataDir());
        MessageBoxRecorder boxes;
        Setup setup;
        bool opened = false;
        // Must be queued before the click: the click returns only after the modal dialog closes,
        // so the callback has to run inside the dialog's own event loop.
        QTimer::singleShot(0, [&opened] {
            auto *d = qobject_cast<SetupAfterbuy *>(QApplication::activeModalWidget());
            opened = d != nullptr;
            if (d)
                d->reject();
        });
        child<QPushButton>(&setup, "AddExtApi_Afterbuy")->click();
        QVERIFY(opened);
        // A cancelled dialog must not count as a change.
        QVERIFY(!setup.interfacesChanged());
    }

    // A stored row (its kind in any case) opens loaded; a save reaches the
    // list and counts as a change of the interfaces.
    void editButtonOpensTheStoredRow()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        qApp->setProperty("currentDataPath", env.dataDir());
        FakeAfterbuy fake;
        ServiceEndpoints::instance().setUrl(QStringLiteral("afterbuyapi"), fake.address());
        const int account = db->insertRecord({ { "platform", "markt.de" }, { "accountname", "Markt" }, { "active", 1 } },
                                             QStringLiteral("accounts"));
        ShopInterface s;
        // Capitalised on purpose: the row must still open the Afterbuy dialog, and the last check
        // expects "afterbuy" in the table.
        s.type = QStringLiteral("Afterbuy");
        s.name = QStringLiteral("Laden");
        s.setField(1, fake.partnerId);
        s.setField(2, fake.partnerPassword);
        s.setField(3, fake.userId);
        s.setField(4, fake.userPassword);
        s.accounts.marktde = account;
        QVERIFY(s.save(*db));

        MessageBoxRecorder boxes;
        // Created after the save, so that the stored row is already there as item 0 of the list.
        Setup setup;
        auto *list = child<QTreeWidget>(&setup, "ApiExtList");
        list->topLevelItem(0)->setSelected(true);
        QString loadedName;
        QTimer::singleShot(0, [&loadedName] {
            auto *d = qobject_cast<SetupAfterbuy *>(QApplication::activeModalWidget());
            if (!d)
                return;
            loadedName = d->findChild<QLineEdit *>(QStringLiteral("InterfaceName"))->text();
            d->findChild<QLineEdit *>(QStringLiteral("InterfaceName"))->setText(QStringLiteral("Laden Nord"));
            d->accept();
            // If accept() leaves the dialog open, rejecting it ends the modal loop, so the checks
            // below fail instead of the test hanging.
            if (d->isVisible())
                d->reject();
        });
        child<QPushButton>(&setup, "EditExtApiButton")->click();
        QCOMPARE(loadedName, QStringLiteral("Laden"));
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Laden Nord"));
        QVERIFY(setup.interfacesChanged());
        QCOMPARE(db->selectValue(QStringLiteral("SELECT extapis_type FROM extapis")), QStringLiteral("afterbuy"));
    }
};

QTEST_MAIN(TstSetupAfterbuySettings)
#include "tst_setupafterbuy_settings.moc"
