#pragma once

#include "widgets/PeerWait.h"

#include "db/ShopInterface.h"

#include <QDialog>
#include <QString>

#include <memory>

class Dbfunc;
class TargetAccountBoxes;

namespace Ui {
class SetupWooCommerce;
}

// Creates or edits one shop interface of the types "woocommerce" and
// "individual" (an extapis row): WooCommerce, whose REST interface is tested
// directly, the shops reached through the relay's bridge scripts
// (PrestaShop, Gambio, Shopify, tricoma, Shopware 6, EuroStocks), the
// relay's plug-ins ("APP_<code>") and the shop's own bridge script (empty
// kind). The form adapts its labels to the kind; OK tests the credentials,
// then stores the row through ShopInterface. A row opened and saved
// untouched keeps every stored value, also those the boxes do not know.
class SetupWooCommerce : public QDialog
{
    Q_OBJECT

public:
    SetupWooCommerce(int id, QWidget *parent, const QString &type, const QString &kind, bool showUrl);
    ~SetupWooCommerce() override;

public slots:
    void accept() override;
    // Also while the connection test runs: the test is cancelled.
    void reject() override;

private slots:
    void on_buttonBox_helpRequested();

private:
    // What the widgets showed right after the row was loaded, so a save
    // of an untouched widget writes the stored text back as it was.
    struct Loaded
    {
        bool present = false;
        ShopInterface row;
        int apiIndex = -1;
        int descIndex = -1;
        int stockIndex = -1;
        bool properties = false;
        bool readDeleted = false;
        bool overwrite = false;
        bool addNewAuto = false;
    };

    void load();
    void adaptToKind();
    bool runConnectionTest();
    ShopInterface record() const;
    QString relayBase() const;

    QString shopKind;
    QString interfaceType;
    bool propertiesAtLoad = false;
    int descIndexAtLoad = 0;
    bool overwriteAtLoad = false;
    Ui::SetupWooCommerce *ui;
    int interfaceId = 0;
    QString interfaceUid;
    std::unique_ptr<Dbfunc> db;
    std::unique_ptr<TargetAccountBoxes> m_accounts;
    Loaded m_loaded;
    PeerWait::Awaited m_test{ this };
};
