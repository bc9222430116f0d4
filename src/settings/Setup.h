#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

class Community;
class Dbfunc;
class FolderModel;
class QAbstractButton;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class Setup;
}

// The settings dialog: accounts, options, notifications, reply templates,
// shop interfaces, text shortcuts, the community profile and the shared
// MySQL database. Accounts, templates, shortcuts and interfaces are stored
// by their own editors the moment they are confirmed; accept() writes the
// rest. The dialog works on a database connection of its own ("Setup").
class Setup : public QDialog
{
    Q_OBJECT

public:
    // community may be null (opened from a template box): its tab is then
    // disabled and none of its settings are read.
    explicit Setup(QWidget *parent = nullptr, Community *community = nullptr);
    ~Setup() override;

    bool accountsChanged() const { return m_accountsChanged; }
    bool interfacesChanged() const { return m_interfacesChanged; }
    bool inTrayChecked() const;
    // True while a MySQL transfer runs; the dialog cannot be closed then.
    bool transferRunning() const { return m_transferRunning; }

    void showMessageTab();

    // The main window's folder tree: deleting an account sets its live
    // folder counts there (none when opened from elsewhere).
    void setFolderModel(FolderModel *model) { m_folderModel = model; }

    // (Re)fill the lists; the selected row stays selected, else the first.
    void loadAccountList();
    void loadTemplateList();
    void loadInterfaceList();
    void loadShortcutList();

    // The relay's further interface kinds, as far as they arrived.
    QList<QPushButton *> dynamicExtApiButtons() const { return m_dynamicButtons; }

    // Connection test with the values of the MySQL tab; error holds the
    // German text on failure.
    bool testMySqlConnection(QString &error);

signals:
    void sendNotification(const QString &text);
    void removeExtFolder(const QString &externalId);
    void renameExtFolder(const QString &externalId, const QString &name);
    // An account was deleted and its ads detached: the ad list reloads.
    void adsDetached();

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    // Accounts
    void on_pushButton_2_clicked();
    void on_NewMarktdeAccount_clicked();
    void on_NewQuokaAccount_clicked();
    void on_NewShpockAccount_clicked();
    void on_NewWillhabenAccount_clicked();
    void on_NewGebrauchtAccount_clicked();
    void on_NewKijijiItAccount_clicked();
    void on_NewLocantoAccount_clicked();
    void on_pushButton_clicked();
    void on_treeWidget_doubleClicked(const QModelIndex &index);
    void on_deleteButton_clicked();
    void on_treeWidget_itemSelectionChanged();
    void on_tabWidget_currentChanged(int index);

    // Option controls
    void on_SelectSoundOption_clicked();
    void on_SelectMessageSound_clicked();
    void handleFileSaveAsBeforeCloseSelected(const QString &fileName);
    void handleFileSaveAsBeforeCloseSelectedMessage(const QString &fileName);
    void on_PlayAgentSound_clicked();
    void on_PlayMessageSound_clicked();
    void on_DeleteSound_clicked();
    void on_DeleteMessageSound_clicked();
    void on_EmailNotify_toggled(bool checked);
    void on_PopUpConversations_toggled(bool checked);
    void on_OwnBrowserSelect_clicked();
    void handleBrowserSelect(const QString &fileName);
    void on_OwnBrowserPath_textChanged(const QString &text);
    void on_UseDefaultBrowser_clicked();
    void on_OwnBrowserTest_clicked();
    void on_BackupPathButton_clicked();
    void on_ModDataFolderButton_clicked();
    void on_ProtectWithPassword_stateChanged(int state);
    void on_UnlockButton_clicked();
    void on_UnlockPassword_returnPressed();
    void on_UnlockCancelButton_clicked();
    void on_ProfilBild_clicked();
    void handleFileSaveAsBeforeCloseSelectedProfile(const QString &fileName);
    void on_ConnectCommunityUser_clicked();
    void on_privateChat_toggled(bool checked);
    void on_CommunityPics_toggled(bool checked);
    void on_BookMySql_clicked();

    // Reply templates and text shortcuts
    void on_messageButtonNew_clicked();
    void on_messageButtonEdit_clicked();
    void on_messageList_doubleClicked(const QModelIndex &index);
    void on_messageButtonDelete_clicked();
    void on_messageList_itemSelectionChanged();
    void on_MakroNewButton_clicked();
    void on_MakroEditButton_clicked();
    void on_MakroList_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_MakroDeleteButton_clicked();
    void on_MakroList_itemSelectionChanged();
    void on_HelpButton_clicked();

    // Shop interfaces
    void on_AddExtApi_Jtl_clicked();
    void on_AddExtApi_Plenty_clicked();
    void on_AddExtApi_Afterbuy_clicked();
    void on_AddExtApi_Tricoma_clicked();
    void on_AddExtApi_Ebay_clicked();
    void on_AddExtApi_Magento_clicked();
    void on_AddExtApi_Shopware_clicked();
    void on_AddExtApi_Shopware_6_clicked();
    void on_AddExtApi_Gambio_clicked();
    void on_AddExtApi_WooCommerce_clicked();
    void on_AddExtApi_Prestashop_clicked();
    void on_AddExApi_Shopify_clicked();
    void on_AddExApi_EuroStocks_clicked();
    void on_AddExtApi_Own_clicked();
    void on_EditExtApiButton_clicked();
    void on_ApiExtList_doubleClicked(const QModelIndex &index);
    void on_ExtStateButton_clicked();
    void on_DeleteExtApiButton_clicked();
    void on_ApiExtList_itemSelectionChanged();

    // MySQL
    void on_MySQLActive_stateChanged(int state);
    void on_MySQLImagePathSelect_clicked();
    void on_MySQLTest_clicked();
    void on_MySQLUploadLocalData_clicked();
    void on_MySQLDownloadToLocal_clicked();

private:
    // A wait for a peer the seller asked for: a busy dialog over the
    // settings with "Abbrechen".
    class QProgressDialog *showPeerWait(const QString &text);
    // After the check of the community account: stores it, uploads the
    // profile picture, closes the dialog.
    void finishCommunityConnect(bool ok, const QString &name, const QString &password);
    void showPictureRefusal(const QString &reply);
    void loadOptions();
    void loadMySqlTab();
    void loadCommunity();
    void requestInterfaceKinds();
    void interfaceKindsArrived(const QByteArray &reply);
    void applyMySqlEnabling();
    void addAccount(const QString &platform);
    void chooseSound(const char *resultSlot);
    void takeSound(const QString &fileName, QLineEdit *field, QAbstractButton *play, QAbstractButton *remove);
    void playSound(QLineEdit *field);
    // The button of a kind the relay listed was pressed.
    void on_AddExApi_Dynamic_clicked();
    void addInterface(const QString &kind, const QString &shopKind = QString(), bool needsUrl = true,
                      const QString &helpUrl = QString());
    void runInterfaceDialog(QDialog *dialog, bool deleteOnClose);
    void runTransfer(bool upload, QPushButton *button);
    void fitSecondColumn(QTreeWidget *list);
    QString rootFolderOf(const QString &uid);
    // Runs one write; false (and the message naming it shown) when it failed.
    bool written(bool ok, const QString &what);
    // "PopUpConversations", or on a shared database the one of this workstation.
    QString popUpOptionName() const;

    Community *m_community = nullptr;
    int m_initialLanguageIndex = 0;
    // The language as stored: kept when the choice is not changed, also
    // one the list does not offer.
    QString m_storedLanguage;
    Ui::Setup *ui;
    Dbfunc *m_db = nullptr;
    FolderModel *m_folderModel = nullptr;
    bool m_accountsChanged = false;
    bool m_loaded = false;
    bool m_interfacesChanged = false;
    bool m_transferRunning = false;
    QList<QPushButton *> m_dynamicButtons;
};
