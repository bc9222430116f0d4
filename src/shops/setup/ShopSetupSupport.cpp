/*
 * Backs the shop interface dialogs with saving, a name check, help pages and the messages around a
 * connection test. A failed test passes through two steps: testFault() sorts the network error,
 * HTTP status and kind of answer into a fault, then testFaultText() gives the wording, and
 * tellTestFailure() joins both for a dialog. unansweredText() covers the other case, a test that
 * brought no shop's answer to judge. The functions keep no state of their own between calls.
 */
#include "ShopSetupSupport.h"

#include "common/BrowserOpener.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ShopInterface.h"
#include "widgets/MessageBoxes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QNetworkReply>
#include <QUrl>

namespace ShopSetup {

bool saveInterface(QWidget *dialog, Dbfunc &db, ShopInterface &record, int messageKind)
{
    // Read before save(), which works on the record itself: the fallback text below must tell a
    // new row (id 0 or less) from an existing one as it stood beforehand.
    const bool isNew = record.id < 1;
    QString error;
    if (record.save(db, &error))
        return true;
    // The record's text is already the whole message ("Schnittstelle konnte
    // nicht … werden: <reason>"); it is not prefixed a second time.
    if (error.isEmpty())
        error = (isNew ? QCoreApplication::translate("ShopSetup", "Schnittstelle konnte nicht angelegt werden: %1")
                       : QCoreApplication::translate("ShopSetup", "Schnittstelle konnte nicht aktualisiert werden: %1"))
                    .arg(db.lastError);
    showMessage(dialog, error, messageKind);
    return false;
}

bool requireName(QWidget *dialog, QLineEdit *name)
{
    if (!name->text().isEmpty())
        return true;
    showMessage(dialog, QCoreApplication::translate("ShopSetup", "Bitte gebe Deiner Schnittstelle eine Bezeichnung"), 0);
    name->setFocus();
    return false;
}

void openHelp(const QString &path)
{
    // An unset property converts to an empty string, so the configured endpoint is the fallback
    // and a set property wins over it.
    QString base = qApp->property("helpurl").toString();
    if (base.isEmpty())
        base = ServiceEndpoints::instance().url(QStringLiteral("helpurl"));
    openUrlInBrowser(FolderSql::joinUrl(base, path));
}

bool warnPlainHttp(QWidget *dialog, const QString &address)
{
    // fromUserInput() supplies http when the scheme is missing, so a bare "shop.example" is warned
    // about too. An https address or one on this machine is not.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 || isLoopbackUrl(url))
        return false;
    showMessage(dialog,
                QCoreApplication::translate("ShopSetup",
                                            "Die Adresse beginnt mit http://. Die Zugangsdaten werden damit "
                                            "unverschlüsselt übertragen; verwende nach Möglichkeit https://."),
                1);
    return true;
}

bool selectStored(QComboBox *box, const QVariant &stored)
{
    // Values are compared as text, so a stored number 3 finds an entry whose data is the string
    // "3". With duplicates the first entry wins.
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toString() == stored.toString()) {
            box->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// The order of the checks is the rule here: apart from a cancelled request, an HTTP status
// outranks the network error. Qt reports an error along with a 4xx status, so a 404 must be judged
// by its status before the error is looked at.
TestFault testFault(int networkError, int httpStatus, bool shopContent)
{
    // A shop too slow to answer whole, whatever its status said.
    if (networkError == QNetworkReply::OperationCanceledError)
        return TestFault::Other;
    if (httpStatus == 401 || httpStatus == 403)
        return TestFault::Credentials;
    if (httpStatus == 404 || httpStatus == 410)
        return TestFault::Address;
    // A foreign answer proves a wrong address only when it arrived whole. Status 200 without an
    // error and with shopContent false gives Address; the same with a broken connection gives
    // Other, because a cut-off body may still have been the shop's.
    if (httpStatus >= 200 && httpStatus < 300)
        return shopContent || networkError != QNetworkReply::NoError ? TestFault::Other : TestFault::Address;
    // Status 0 means no HTTP answer came, so the error alone decides. An unknown protocol belongs
    // here because the scheme is part of the address; failures such as a TLS error fall through to
    // Other.
    if (httpStatus == 0
        && (networkError == QNetworkReply::HostNotFoundError || networkError == QNetworkReply::ConnectionRefusedError
            || networkError == QNetworkReply::ProtocolUnknownError))
        return TestFault::Address;
    return TestFault::Other;
}

QString testFaultText(TestFault fault)
{
    switch (fault) {
    case TestFault::Address:
        return QCoreApplication::translate("ShopSetup", "Unter dieser Adresse wurde kein Shop gefunden, bitte die "
                                                        "Adresse überprüfen und erneut probieren");
    case TestFault::Credentials:
        return QCoreApplication::translate("ShopSetup", "Die Zugangsdaten scheinen nicht richtig zu sein, bitte "
                                                        "überprüfen und erneut probieren");
    case TestFault::Other:
        break;
    }
    return QString();
}

void tellTestFailure(QWidget *dialog, const TestAnswer &answer)
{
    const QString &error = answer.error;
    TestFault fault = TestFault::Other;
    if (answer.status != 0 || answer.networkError != 0)
        fault = testFault(answer.networkError, answer.status, answer.shopAnswer);
    if (fault != TestFault::Other) {
        // What the shop or the network said, below the seller's reading of it.
        showMessage(dialog, testFaultText(fault) + (error.isEmpty() ? QString() : QLatin1Char('\n') + error), 2);
        return;
    }
    // Also reached when testFault() found neither cause: a status 500, for example, shows the
    // client's words after this general sentence.
    showMessage(dialog, QCoreApplication::translate("ShopSetup", "Das Konto scheint nicht gültig zu sein: %1").arg(error),
                2);
}

QString unansweredText(int networkError, int httpStatus, bool viaRelay)
{
    // Asked before the status, so a request cancelled after a 503 header is still told as a
    // time-out. Qt uses the cancel code for an aborted request, which includes one ended by its
    // transfer timeout.
    if (networkError == QNetworkReply::OperationCanceledError || networkError == QNetworkReply::TimeoutError)
        return QCoreApplication::translate("ShopSetup", "Es kam keine Antwort in der vorgesehenen Zeit, bitte später "
                                                        "erneut probieren");
    if (httpStatus >= 500 && httpStatus < 600)
        return QCoreApplication::translate("ShopSetup", "Der Server meldet einen Fehler (HTTP %1), bitte später erneut "
                                                        "probieren")
            .arg(httpStatus);
    // With no status at all, the relay itself did not answer. A direct test in the same state gets
    // the empty text, and its caller has to name the fault from the network error.
    if (viaRelay && httpStatus == 0 && networkError != QNetworkReply::NoError)
        return QCoreApplication::translate("ShopSetup", "Der Kalvento-Server, über den der Shop erreicht wird, ist "
                                                        "nicht erreichbar, bitte später erneut probieren");
    return QString();
}

} // namespace ShopSetup
