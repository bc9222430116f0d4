/*
 * Runs the same course for Shopware and Magento: a row is saved first, then Setup is built, and
 * its add and edit buttons are clicked in turn. Before each click whenOpen() queues a look at the
 * dialog, which records class and name and closes it again. Adding must show an empty name,
 * editing the stored one.
 */
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "NamedChild.h"

#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "settings/InterfaceDialogs.h"
#include "settings/Setup.h"
#include "shops/setup/SetupMagento.h"
#include "shops/setup/SetupShopware.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// The settings' interface tab opens the Shopware and Magento dialogs: from
// their add buttons and, for a stored row, from the edit action.
class TstShopInterfaceDialogs : public QObject
{
    Q_OBJECT

    // The name the open dialog shows, then closes it.
    static void whenOpen(QString *className, QString *name)
    {
        // Runs within the modal dialog's event loop, so it has to be queued before the click that
        // opens the dialog. The two targets must live until then; they stay untouched when no
        // dialog is active.
        QTimer::singleShot(0, [className, name] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d)
                return;
            *className = QString::fromLatin1(d->metaObject()->className());
            *name = child<QLineEdit>(d, "ExtApiShopName")->text();
            d->reject();
        });
    }

private slots:
    void opened_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("shopware") << "shopware" << "AddExtApi_Shopware" << "SetupShopware";
        QTest::newRow("magento") << "magento" << "AddExtApi_Magento" << "SetupMagento";
    }

    void opened()
    {
        QFETCH(QString, type);
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        DbTestEngine env(QStringLiteral("sqlite"));
        qApp->setProperty("currentDataPath", env.dataDir());
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        ShopInterface s;
        s.type = type;
        s.name = QStringLiteral("Gespeichert");
        s.setField(1, QStringLiteral("https://127.0.0.1:9"));
        // Saved before Setup is built, so that its list already holds the row: the count below
        // expects exactly one.
        QVERIFY(s.save(*db));

        Setup setup;
        QString className;
        QString name;
        whenOpen(&className, &name);
        // The temporary byte array lives until the end of the whole statement, so the pointer
        // stays valid during the lookup.
        child<QPushButton>(&setup, button.toLatin1().constData())->click();
        QCOMPARE(className, dialog);
        QCOMPARE(name, QString());

        auto *list = child<QTreeWidget>(&setup, "ApiExtList");
        QCOMPARE(list->topLevelItemCount(), 1);
        // The edit button works on the current item, so one has to be chosen first.
        list->setCurrentItem(list->topLevelItem(0));
        // Both clicks expect the same class, so a leftover value would hide an edit button that
        // opens nothing. The name needs no reset, as it has to change from empty to "Gespeichert".
        className.clear();
        whenOpen(&className, &name);
        child<QPushButton>(&setup, "EditExtApiButton")->click();
        QCOMPARE(className, dialog);
        QCOMPARE(name, QStringLiteral("Gespeichert"));
    }
};

QTEST_MAIN(TstShopInterfaceDialogs)
#include "tst_shopinterfacedialogs.moc"
