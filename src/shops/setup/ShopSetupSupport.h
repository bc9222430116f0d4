#pragma once

#include <QString>
#include <QVariant>

class Dbfunc;
class QComboBox;
class QLineEdit;
class QWidget;
class ShopInterface;

// What every shop interface dialog does the same way.
namespace ShopSetup {

// Saves the record; on failure shows "Schnittstelle konnte nicht angelegt
// werden: %1" (new row) or "… aktualisiert werden: %1" with the database's
// text and returns false, so the dialog stays open with the input.
bool saveInterface(QWidget *dialog, Dbfunc &db, ShopInterface &record, int messageKind = 2);

// False (with "Bitte gebe Deiner Schnittstelle eine Bezeichnung" and the
// focus on the field) when the interface has no name.
bool requireName(QWidget *dialog, QLineEdit *name);

// Opens a page of the online help (address from ServiceEndpoints "helpurl",
// or the application's "helpurl" property when set) in the browser.
void openHelp(const QString &path);

// Before a connection test that sends credentials: a plain http:// address
// to another machine gets a warning that they travel unencrypted. True when
// the warning was shown; the test goes on either way.
bool warnPlainHttp(QWidget *dialog, const QString &address);

// Makes the entry whose item data equals the stored value current; returns
// false (and leaves the box as it is) when no entry carries it.
bool selectStored(QComboBox *box, const QVariant &stored);

// The bound of every connection test, in seconds.
constexpr int kTestSeconds = 30;

} // namespace ShopSetup
