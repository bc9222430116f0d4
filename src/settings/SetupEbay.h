#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class TargetAccountBoxes;

namespace Ui {
class SetupEbay;
}

// Creates or edits one eBay import interface (an extapis row of type
// "eBay"): the seller's token in two steps (sign-in in the browser, then
// FetchToken, checked with GetUser against the typed eBay name, off the
// window's thread behind the busy dialog), the target
// accounts, the import options and the correction text. The token is stored
// through ShopInterface, enciphered.
class SetupEbay : public QDialog
{
    Q_OBJECT

public:
    SetupEbay(int rowId, QWidget *parent);
    ~SetupEbay() override;

public slots:
    void accept() override;

private slots:
    void on_GenerateNewToken_clicked();
    void on_GetNewToken_clicked();
    void on_buttonBox_helpRequested();
    void on_IgnoreHtml_stateChanged(int state);

private:
    // What step 2 brought from eBay: the token (FetchToken) and the account
    // it belongs to (GetUser), or why either failed.
    struct SignedToken;

    void load();
    // Both calls, on the call's thread, each with an adapter of its own.
    static SignedToken fetchSignedToken(const QString &secretId, const QString &userName);
    void takeToken(const SignedToken &answer, const QString &userName);

    int m_rowId = 0;
    QString secretId;
    // The eBay account step 2 signed in (trimmed); the name stays fixed to
    // it from then on, since the token belongs to that account.
    QString m_signedName;
    Ui::SetupEbay *ui;
    std::unique_ptr<TargetAccountBoxes> m_accounts;
};
