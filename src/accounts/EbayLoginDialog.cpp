#include "EbayLoginDialog.h"

EbayLoginDialog::EbayLoginDialog(const QString &username, const QString &password, QWidget *parent)
    : QDialog(parent)
    , m_username(username)
    , m_password(password)
{
    setWindowTitle(tr("Anmeldung bei eBay Kleinanzeigen: %1").arg(username));
}

EbayLoginDialog::~EbayLoginDialog() = default;
