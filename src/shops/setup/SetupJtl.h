#pragma once

#include "widgets/PeerWait.h"

#include <QDialog>
#include <QMap>
#include <QModelIndex>
#include <QString>

#include <memory>
#include <optional>

class Dbfunc;
class JtlSetupLists;
class ShopInterface;
class TargetAccountBoxes;

namespace Ui {
class SetupJtl;
}

// Creates or edits one JTL-Wawi interface (an extapis row of type "jtl"):
// the ODBC connection to the JTL-Wawi SQL Server database (built from host,
// port, database and access, or typed by hand), its test, the target
// accounts, the JTL-Wawi fields prices, pictures, titles and descriptions
// come from, the stock handling, one category to restrict the import to and
// the correction rules. The row is read and written through ShopInterface.
class SetupJtl : public QDialog
{
    Q_OBJECT

public:
    SetupJtl(int rowId, QWidget *parent);
    ~SetupJtl() override;

    // The ODBC connection text the connection tab describes, as the import
    // builds it from the saved row.
    QString buildConnectionString() const;
    // Tests the connection; on success fills the lists read from the
    // database. With announce a success is also reported in a message.
    void testConnection(bool announce);
    void loadCategoryTree(int selectId);

public slots:
    void accept() override;
    void reject() override;

private slots:
    void on_ConnectionType_1_toggled(bool checked);
    void on_ConnectionType_2_toggled(bool checked);
    void on_AuthType_currentIndexChanged(int index);
    void on_ConnectionTestButton_clicked();
    void on_buttonBox_helpRequested();
    void on_tabWidget_currentChanged(int index);
    void on_CatTree_clicked(QModelIndex index);
    void on_ImagesFrom_currentIndexChanged(int index);
    void on_ImagesFromAccount_currentIndexChanged(int index);

private:
    void load();
    void setConnectionFieldsEnabled(bool fields);
    // Host, port, database, user name, password and access (fields 1 to 6).
    void readConnectionFields(ShopInterface &s) const;
    // The record as the form describes it, on top of the stored row.
    void readForm(ShopInterface &s) const;
    void resetChangeDatesIfRelevant(const ShopInterface &before, bool hadBefore);
    void setDatabaseTabsEnabled(bool enabled);
    int pictureAccount() const;
    // The shops (platform 2) or eBay users (30) of a picture set, read off
    // the window's thread behind the busy dialog; nothing when the seller
    // cancelled. A connection that did not open is said with the reason.
    struct PictureAccounts
    {
        bool opened = false;
        QString error;
        QMap<int, QString> entries;
    };
    std::optional<PictureAccounts> readPictureAccounts(int platform);

    int categoryId = 0;
    int interfaceId = 0;
    bool connectionOk = false;
    bool loading = false;
    Ui::SetupJtl *ui;
    Dbfunc *db = nullptr;
    std::unique_ptr<TargetAccountBoxes> m_accounts;
    std::unique_ptr<JtlSetupLists> m_lists;
    // The connection test and the reads of accounts and categories, off
    // the window's thread.
    PeerWait::Awaited m_test{ this };
};
