#pragma once

#include "widgets/PeerWait.h"

#include "PlentySetupRecord.h"

#include "db/ShopInterface.h"

#include <QDialog>
#include <QString>

#include <memory>

class Dbfunc;
class PlentySetupSession;
class QComboBox;
class QTreeWidgetItem;
class TargetAccountBoxes;

namespace Ui {
class SetupPlentymarkets;
}

// Creates or edits one plentymarkets interface (an extapis row of type
// "plentymarkets"): the account and its token (log-in through the
// importer's client, the shop reached over https only), the client
// ("Mandant"), the target accounts and source fields with the shop's sales
// prices, the category restriction from the shop's category tree, and the
// correction rules. Only OK writes the row, through ShopInterface (which
// enciphers the credentials); the token is never renewed here, and the
// tokens are written only after a log-in in this dialog.
class SetupPlentymarkets : public QDialog
{
    Q_OBJECT

public:
    SetupPlentymarkets(int rowId, QWidget *parent);
    ~SetupPlentymarkets() override;

    // The key of the last category load (tests).
    QString lastCategoryKey() const { return m_lastCategoryKey; }

private slots:
    void on_GetTokenButton_clicked();
    void on_Username_textChanged(const QString &text);
    void on_Password_textChanged(const QString &text);
    void on_DomainName_textChanged(const QString &text);

public slots:
    void accept() override;
    void reject() override;

private slots:
    void on_buttonBox_helpRequested();
    void on_tabWidget_currentChanged(int index);
    void on_CatTree_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

private:
    void fillOptions();
    void load();
    void loadStoredChoice(QComboBox *box, int stored, bool makeCurrent);
    void loadWebstores();
    void loadCategories();
    void loadSalesPrices();
    void updateTokenButton();
    void setOkEnabled(bool on);
    PlentySetupSession &session();
    PlentySetupRecord::Columns formColumns() const;
    void resetChangeDates(const ShopInterface &before);

    QString m_selectedCategoryId;
    int m_priceTypeId = -10;
    bool m_categoriesLoaded = false;
    bool m_priceTypesLoaded = false;
    Dbfunc *m_db = nullptr;
    Ui::SetupPlentymarkets *ui;
    int m_rowId = 0;
    QString m_refreshToken;

    std::unique_ptr<TargetAccountBoxes> m_accounts;
    std::unique_ptr<PlentySetupSession> m_session;
    ShopInterface m_loaded;
    PlentySetupRecord::Columns m_shown;
    bool m_loading = false;
    bool m_cancelled = false;
    // The tokens come from a log-in in this dialog; without one a save
    // keeps the tokens the row holds then (the import renews them).
    bool m_loggedIn = false;
    QString m_lastCategoryKey;
    // The log-in, the client list and the sales prices, off the window's
    // thread.
    PeerWait::Awaited m_test{ this };
};
