#pragma once

#include "common/AccountItem.h"

#include <QDialog>
#include <QMap>
#include <QSet>
#include <QString>

class Dbfunc;
class QShortcut;

namespace Ui {
class QuestionDialog;
}

// The enquiry to the seller of another user's ad (as a rule a search
// result), sent through one of the user's own accounts of the ad's
// platform: eBay Kleinanzeigen (relay), Quoka (mobile API) or willhaben
// (the ad page's contact form). Not modal; several may be open, each for
// its own ad. While open it stands in the main window's list of open
// windows and leaves it through RemoveMeFromList when it closes.
class QuestionDialog : public QDialog
{
    Q_OBJECT

public:
    // platform as accounts.platform holds it ("eBay Kleinanzeigen", "Quoka",
    // "willhaben.at"); itemRowId is items.id, adId the item's itemid.
    QuestionDialog(const QString &adId, const QString &platform, const QString &itemRowId,
                   const QString &title, QWidget *parent = nullptr);
    ~QuestionDialog() override;

    // The ad page's address (willhaben only); set by the opener.
    QString adUrl;

    QString adId() const { return m_adId; }
    QString platform() const { return m_platform; }
    // True while a send waits for the marketplace (off the window's thread,
    // in a busy dialog whose "Abbrechen" ends the wait; a cancelled text may
    // have gone out and is not sent again as it is).
    bool isSending() const { return m_sending; }

signals:
    void neueanfrage(int id, QString title, QString itemid);
    void RemoveMeFromList(QWidget *window);
    // "Vorlagen bearbeiten" was picked: the settings on their template tab.
    void editTemplatesRequested();

public slots:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void accept() override;
    void reject() override;
    void on_AccountBox_currentIndexChanged(int index);
    void on_Templates_currentIndexChanged(int index);
    // Fills the template box from the stored templates (after the settings
    // closed).
    void loadTemplates();

private:
    void loadAccounts();
    void loadShortcuts();
    // What a send takes, read on the window's thread.
    struct Question
    {
        AccountItem account;
        QString platform;   // lower-cased
        QString message, name, phone, adId, adUrl;
    };
    struct Outcome
    {
        bool sent = false;
        bool known = true;   // false: a platform without enquiries
        QString error;       // the text to show when not sent
        bool maybeSent = false;   // not sent as far as known, but its answer was lost
    };
    // Sends through the account's adapter, on the call's thread.
    static Outcome send(const Question &question);

    Ui::QuestionDialog *ui;
    QShortcut *m_sendReturn = nullptr;
    QShortcut *m_sendEnter = nullptr;
    QString m_adId;
    QString m_platform;
    QString m_itemRowId;
    QString m_title;
    Dbfunc *m_db = nullptr;
    QMap<QString, QString> m_shortcuts;
    bool m_sending = false;
    bool m_loadingTemplates = false;
    // Texts whose send was cancelled: they may have gone out.
    QSet<QString> m_maybeSent;
};
