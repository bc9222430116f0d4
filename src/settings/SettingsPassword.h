#pragma once

#include <QString>

// The digest that locks the settings dialog ("setuppw"): salted
// PBKDF2-SHA256 in the form "pbkdf2$iterations$salt$hex". A digest stored
// by older versions (32 hex digits, the unsalted MD5 of the password) still
// unlocks; the dialog then stores the new form at its next OK.
namespace SettingsPassword {

QString digest(const QString &password);
bool matches(const QString &password, const QString &stored);
// True for a stored digest in the older form.
bool isLegacy(const QString &stored);

} // namespace SettingsPassword
