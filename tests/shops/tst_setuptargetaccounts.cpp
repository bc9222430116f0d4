/*
 * Opens the setup dialog of each of six shop interface kinds on a stored interface while the
 * accounts cannot be read, and checks that neither opening nor accepting it alters the stored row.
 * The order carries the test: the interface is saved and its row read first, then the accounts are
 * cut off, and only then is the dialog built. Both dialog steps must add one message each, which
 * the box count of the fixture shows.
 */
#include "AccountsOutOfReach.h"
#include "NamedChild.h"
#include "ShopSetupTestFixture.h"

#include "shops/setup/SetupAfterbuy.h"
#include "shops/setup/SetupJtl.h"
#include "shops/setup/SetupMagento.h"
#include "shops/setup/SetupPlentymarkets.h"
#include "shops/setup/SetupShopware.h"
#include "shops/setup/SetupWooCommerce.h"

#include <QComboBox>

#include <functional>

namespace {

const QString kUnread = QStringLiteral("Die Konten konnten nicht gelesen werden, darum lassen sich keine Zielkonten "
                                       "wählen und die Schnittstelle nicht speichern.");

using Opener = std::function<QDialog *(int id)>;

Opener opener(const QString &kind)
{
    if (kind == QLatin1String("shopware"))
        return [](int id) -> QDialog * { return new SetupShopware(id, nullptr); };
    if (kind == QLatin1String("magento"))
        return [](int id) -> QDialog * { return new SetupMagento(id, nullptr); };
    if (kind == QLatin1String("woocommerce"))
        return [](int id) -> QDialog * { return new SetupWooCommerce(id, nullptr, QStringLiteral("woocommerce"), QString(), true); };
    if (kind == QLatin1String("plentymarkets"))
        return [](int id) -> QDialog * { return new SetupPlentymarkets(id, nullptr); };
    if (kind == QLatin1String("jtl"))
        return [](int id) -> QDialog * { return new SetupJtl(id, nullptr); };
    // Afterbuy has no comparison of its own: a kind not named above ends here, so a new kind needs
    // its branch before this line.
    return [](int id) -> QDialog * { return new SetupAfterbuy(id, nullptr); };
}

} // namespace

// The target accounts of the shop interface dialogs when the accounts
// cannot be read: no box offers "none" as if there were no accounts, and a
// save would store the interface without its target accounts.
class TstSetupTargetAccounts : public QObject
{
    Q_OBJECT

private slots:
    void unreadAccountsKeepTheInterface_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("kind");
        for (const char *kind : { "shopware", "magento", "woocommerce", "plentymarkets", "jtl", "afterbuy" })
            QTest::newRow(kind) << "sqlite" << kind;
        QTest::newRow("shopware, mysql") << "mysql" << "shopware";
        QTest::newRow("woocommerce, mysql") << "mysql" << "woocommerce";
    }
    void unreadAccountsKeepTheInterface()
    {
        QFETCH(QString, engine);
        QFETCH(QString, kind);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        ShopSetupTestFixture f(engine);
        QVERIFY(f.isValid());
        ShopInterface s;
        s.type = kind;
        s.name = QStringLiteral("Laden");
        s.setField(1, QStringLiteral("http://127.0.0.1:9/"));
        s.accounts.ebay = f.kleinanzeigen;
        s.accounts.marktde = f.marktde;
        QVERIFY(s.save(*f.db));
        // Read while the accounts are still within reach, as the reference for the comparison at
        // the end. Two target accounts were set before the save, so a later save that drops them
        // would show.
        const DbRow before = f.row(s.id);
        AccountsOutOfReach reach(f.env);
        QVERIFY(reach.isReady());
        QVERIFY(reach.cutOff());

        std::unique_ptr<QDialog> d(opener(kind)(s.id));
        QCOMPARE(f.boxes.count(), 1);
        QVERIFY2(f.boxes.last().text.startsWith(kUnread), qPrintable(f.boxes.last().text));
        for (const char *box : { "accountEbayBox", "accountMarktBox" })
            QVERIFY(!child<QComboBox>(d.get(), box)->isEnabled());
        // The same text has to come a second time here, so the count goes from 1 to 2; a save
        // refused in silence would leave it at 1.
        d->accept();
        QVERIFY(d->result() != QDialog::Accepted);
        QCOMPARE(f.boxes.count(), 2);
        QVERIFY2(f.boxes.last().text.startsWith(kUnread), qPrintable(f.boxes.last().text));
        ShopSetupTestFixture::compareRows(before, f.row(s.id));
    }
};

QTEST_MAIN(TstSetupTargetAccounts)
#include "tst_setuptargetaccounts.moc"
