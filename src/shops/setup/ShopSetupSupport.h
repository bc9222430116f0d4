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

// Why a connection test failed, as every dialog tells the seller: a host
// that cannot be found or refuses the connection, a 404 (or 410) and an
// answer that is no shop's (shopContent false on a 2xx status that came
// whole) mean a wrong address; a 401 or 403 wrong credentials; anything
// else (a time-out, also after the status came; a server fault) is neither.
enum class TestFault { Address, Credentials, Other };
TestFault testFault(int networkError, int httpStatus, bool shopContent);
// The message of a wrong address or wrong credentials; empty for Other
// (the dialog's own text).
QString testFaultText(TestFault fault);

// What a connection test read on its thread: whether it passed, the
// client's words on a failure, the HTTP status and the network error (0
// when none came) and whether the answer was the shop's own (shopAnswer,
// as testFault reads it). A test that reads more derives its answer.
struct TestAnswer
{
    bool passed = false;
    QString error;
    int status = 0;
    int networkError = 0;
    bool shopAnswer = false;
};
// Tells the seller why a test that did not pass failed: a wrong address or
// wrong credentials (testFault, once a status or a network error came: a
// refusal before anything was sent keeps its reason) with the client's
// words below; else "Das Konto scheint nicht gültig zu sein: %1".
void tellTestFailure(QWidget *dialog, const TestAnswer &answer);
// The message of a test that got no answer of the shop to judge: a
// time-out, a server fault (5xx) or, when the test goes through the relay
// scripts (viaRelay), a relay that could not be reached. Empty when the
// shop or the relay did answer (the answer tells the fault).
QString unansweredText(int networkError, int httpStatus, bool viaRelay);

} // namespace ShopSetup
