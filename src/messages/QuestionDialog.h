#pragma once

#include <QDialog>
#include <QMap>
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
    // True while a send waits for the marketplace.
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
    // Sends through the account's adapter; false with the text to show.
    bool send(const QVariantMap &account, const QString &message, QString &error, bool &known);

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
};
