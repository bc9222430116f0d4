#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// What the shop-interface tab asks of an interface setup dialog: the
// extapis row (0 for a new one), the interface type the dialog stores
// ("shopware", "eBay", "woocommerce", "individual", …), the shop kind of an
// "individual" interface (e.g. "Gambio", "APP_<code>"), whether it asks for
// the shop's address, and the relay's help address.
struct InterfaceDialogRequest
{
    int id = 0;
    QString type;
    QString shopKind;
    bool needsUrl = true;
    QString helpUrl;
};

// The one door to the interface setup dialogs: each kind opens its own
// dialog (null for a kind without one). The dialog it returns stores its row
// before exec() returns Accepted. Tests script it with setFactory; an empty
// function restores the kinds' own dialogs.
namespace InterfaceDialogs {

using Factory = std::function<QDialog *(const InterfaceDialogRequest &request, QWidget *parent)>;
QDialog *create(const InterfaceDialogRequest &request, QWidget *parent);
void setFactory(Factory factory);

} // namespace InterfaceDialogs
