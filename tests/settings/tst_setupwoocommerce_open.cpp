/*
 * Opens SetupWooCommerce for eight add buttons and once through InterfaceDialogs::create(), and
 * tells the kinds apart by window title. addButtons() runs once per row of addButtons_data(), with
 * a new database and a new Setup each time. plugIn() fills the request itself, as a plug-in's
 * kind, help page and lack of an address come from outside.
 */
#include "DbTestEngine.h"

#include "settings/InterfaceDialogs.h"
#include "settings/Setup.h"
#include "shops/setup/SetupWooCommerce.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// The settings' add buttons and the interface door open the WooCommerce
// and bridge shop dialog with the type and kind of their button.
class TstSetupWooCommerceOpen : public QObject
{
    Q_OBJECT

private slots:
    void addButtons_data()
    {
        // The column names must match the QFETCH names in addButtons(). The buttons are found by
        // exact object name, and two of them, Shopify and EuroStocks, are spelled "AddExApi_"
        // without the t.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("woocommerce") << "AddExtApi_WooCommerce" << "WooCommerce Schnittstelle einrichten";
        QTest::newRow("own script") << "AddExtApi_Own" << "Eigene Schnittstelle einrichten";
        QTest::newRow("gambio") << "AddExtApi_Gambio" << "Gambio Schnittstelle einrichten";
        QTest::newRow("prestashop") << "AddExtApi_Prestashop" << "PrestaShop Schnittstelle einrichten";
        QTest::newRow("shopify") << "AddExApi_Shopify" << "shopify Schnittstelle einrichten";
        QTest::newRow("tricoma") << "AddExtApi_Tricoma" << "tricoma Schnittstelle einrichten";
        QTest::newRow("shopware 6") << "AddExtApi_Shopware_6" << "shopware6 Schnittstelle einrichten";
        QTest::newRow("eurostocks") << "AddExApi_EuroStocks" << "EuroStocks Schnittstelle einrichten";
    }

    void addButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        qApp->setProperty("currentDataPath", env.dataDir());
        auto db = env.openMain();
        Setup setup;
        // Stays empty when a dialog of another class or none at all is active, so the comparison
        // of the titles also checks the class.
        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto *d = qobject_cast<SetupWooCommerce *>(QApplication::activeModalWidget());
            if (d) {
                shown = d->windowTitle();
                d->reject();
            }
        });
        setup.findChild<QPushButton *>(button)->click();
        QCOMPARE(shown, title);
    }

    // A plug-in without an address row, with the relay's help page.
    void plugIn()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        InterfaceDialogRequest request;
        request.type = QStringLiteral("individual");
        request.shopKind = QStringLiteral("APP_moebel");
        // Without a need for an address the dialog hides the ShopUrl field.
        request.needsUrl = false;
        request.helpUrl = QStringLiteral("https://plugin.example/hilfe");
        std::unique_ptr<QDialog> d(InterfaceDialogs::create(request, nullptr));
        QVERIFY(qobject_cast<SetupWooCommerce *>(d.get()));
        QCOMPARE(d->property("HELP_URL").toString(), request.helpUrl);
        // Children of a dialog that is not shown are never visible, so the next check would pass
        // for any dialog without this call.
        d->show();
        QVERIFY(!d->findChild<QLineEdit *>(QStringLiteral("ShopUrl"))->isVisible());
        // The kind is put in front of the fixed text, here "APP_moebel" from shopKind.
        QCOMPARE(d->windowTitle(), QStringLiteral("APP_moebel Schnittstelle einrichten"));
    }
};

QTEST_MAIN(TstSetupWooCommerceOpen)
#include "tst_setupwoocommerce_open.moc"
