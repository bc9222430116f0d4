#pragma once

#include <QDialog>
#include <QString>

// The embedded-browser log-in to eBay Kleinanzeigen for one account; the
// session cookies it collects go into the account's own cookie file.
class EbayLoginDialog : public QDialog
{
    Q_OBJECT

public:
    EbayLoginDialog(const QString &username, const QString &password, QWidget *parent = nullptr);
    ~EbayLoginDialog() override;

    QString username() const { return m_username; }

private:
    QString m_username;
    QString m_password;
};
