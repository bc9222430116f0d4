#pragma once

#include "common/AccountItem.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class AccountDatabase;
class Dbfunc;
class IApi;
class PeerCall;
class QProgressDialog;
class QWidget;

namespace Ui {
class SetupAccount;
}

// The account editor: creates or edits one marketplace account. One form
// serves every platform; the constructor shows, hides and relabels its
// widgets by the platform name. OK checks the form, logs in (a login test
// through the platform's adapter, or the browser log-in where the platform
// needs it) and stores the row; Cancel writes nothing.
//
// No request waits on the window's thread: the place look-ups while typing
// run in the background (a newer keystroke cancels the older look-up, the
// place list fills when the answer comes, OK waits for it), the log-in
// check and the contact data run in a busy dialog whose "Abbrechen" ends
// them with nothing stored or filled in.
class SetupAccount : public QDialog
{
    Q_OBJECT

public:
    // platform: as the settings pass it ("eBay Kleinanzeigen", "markt.de",
    // "Quoka", "shpock", "willhaben.at", "gebraucht.de", "Kijiji.it",
    // "Locanto.de"), or the stored platform of the account; id: the account's
    // row id, empty for a new account.
    SetupAccount(const QString &platform, const QString &id, QWidget *parent = nullptr);
    ~SetupAccount() override;

    // Copies a stored account into the form (the constructor calls it).
    void fillForm(const AccountItem &item);
    // Fills the record from the form and stores it; true when the row was
    // written (a new record then carries its id).
    bool saveAccount(AccountItem &record, const QString &token);
    // Fills the contact fields from the platform once user name and password
    // are known and the postal code is still empty (in the busy dialog).
    void fetchContactData(const QString &platform);

    // The record being edited (its id is set once a new account was stored).
    const AccountItem &account() const { return *m_item; }
    // True while OK, a place look-up or the contact data still wait for an
    // answer.
    bool isWaiting() const;

public slots:
    void accept() override;
    // Refused while OK waits for a log-in; the editor closes once it ends,
    // and nothing is stored.
    void reject() override;

private slots:
    void on_PartnerId_textChanged(const QString &text);
    void on_TokenButton_clicked();
    void on__impress_textChanged();
    void on__myname_textChanged(const QString &text);
    void on__password_editingFinished();
    void on__postalcode_textChanged(const QString &text);
    void on__street_textChanged(const QString &text);
    void on__username_editingFinished();
    void on_buttonBox_helpRequested();

private:
    bool is(const char *platform) const;          // exact name
    bool isLike(const char *platform) const;      // without regard to case
    void takeOutOfLayout(QWidget *widget);
    QString unreadText() const;
    void setFormEnabled(bool enabled);
    bool checkForm();
    bool runBrowserLogins();
    void logInAndStore();
    // Asks the platform whether it accepts the credentials, then stores;
    // shows its own message on failure.
    void testLoginThenStore();
    void store(const QString &token);
    void endStoring(bool stored);
    // A place look-up that supersedes the running one; fill takes its answer.
    template <typename Result, typename Work, typename Fill>
    void lookUpPlaces(Work work, Fill fill);
    void placesSettled();
    bool isDuplicate() const;
    AccountItem loginAccount() const;
    void fetchContact(const QString &platform);
    void fillEbayPreferences(const QString &reply);
    void fillWillhabenProfile(const QString &page);
    QString scrubbed(const QString &message) const;
    void showLoginFailure(const QString &message);

    std::unique_ptr<Ui::SetupAccount> ui;
    std::unique_ptr<AccountDatabase> m_db;
    QString m_platform;
    std::unique_ptr<AccountItem> m_item;
    bool m_loading = false;
    QString m_lastTestedUser;
    QString m_lastTestedPassword;
    int m_loginTests = 0;
    bool m_storing = false;
    // The driver's text when the account to edit could not be read: OK
    // stores nothing then.
    std::optional<QString> m_unreadError;
    bool m_closeRequested = false;
    QString m_tokenHint;
    QPointer<PeerCall> m_placesCall;
    QPointer<PeerCall> m_loginCall;
    QPointer<PeerCall> m_contactCall;
    QPointer<QProgressDialog> m_placesWait;   // OK waits for the places
    QString m_wantedPlace;   // the stored place id, chosen once the places come
};
