/*
 * Asks for the settings password and compares it with the stored digest before a caller may go on.
 * Without a database the answer is no; with an empty stored digest it is yes, and no prompt
 * appears.
 */
#include "SettingsLock.h"

#include "SettingsPassword.h"

#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QInputDialog>
#include <QLineEdit>

namespace {

std::function<QString(QWidget *)> &promptSlot()
{
    static std::function<QString(QWidget *)> prompt;
    return prompt;
}

QString askPassword(QWidget *parent)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, SettingsLock::tr("Passworteingabe"),
                                                SettingsLock::tr("Bitte Passwort eingeben"), QLineEdit::Password,
                                                QString(), &ok);
    // Cancel has to become a null text, because unlock() tells it from a typed password by
    // isNull() and then skips the error message.
    return ok ? typed : QString();
}

} // namespace

bool SettingsLock::unlock(QWidget *parent, Dbfunc *db)
{
    if (!db)
        return false;
    const QString stored = db->getOption(QStringLiteral("setuppw"), QString());
    if (stored.isEmpty())
        return true;
    // The replacement prompt, when set, takes the place of the input dialog only; the comparison
    // below stays the same.
    const QString typed = promptSlot() ? promptSlot()(parent) : askPassword(parent);
    if (typed.isNull())
        return false;
    if (SettingsPassword::matches(typed, stored))
        return true;
    showMessage(parent, tr("Das eingegegebene Passwort war leider nicht richtig"), 1);
    return false;
}

void SettingsLock::setPrompt(std::function<QString(QWidget *)> prompt)
{
    promptSlot() = std::move(prompt);
}
