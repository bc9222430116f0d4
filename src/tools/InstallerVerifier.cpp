/*
 * Accepts an installer when its signature verifies and its signer's name equals that of the
 * running program. verify() first checks that the file exists, then asks the replacement if one is
 * set, otherwise verifySystem(). The replacement is a static shared by all threads, so it is read
 * and written under a mutex.
 */
#include "InstallerVerifier.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#ifdef Q_OS_WIN
#include <windows.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
#endif

namespace {

QMutex &verifierMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<bool(const QString &)> &verifierOverride()
{
    static std::function<bool(const QString &)> check;
    return check;
}

#ifdef Q_OS_WIN
// Verifies the file's signature and hands back the subject of its signer
// (empty when the verification failed).
QString verifiedSigner(const QString &path)
{
    // Must outlive both WinVerifyTrust calls, since fileInfo keeps only a pointer into this
    // string.
    const std::wstring file = QFileInfo(path).absoluteFilePath().replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString();
    WINTRUST_FILE_INFO fileInfo = {};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = file.c_str();

    WINTRUST_DATA data = {};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    // Keeps the verification's state in hWVTStateData after the call, which the signer lookup
    // below reads.
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_REVOCATION_CHECK_CHAIN_EXCLUDE_ROOT;

    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    QString signer;
    if (status == ERROR_SUCCESS) {
        CRYPT_PROVIDER_DATA *provider = WTHelperProvDataFromStateData(data.hWVTStateData);
        CRYPT_PROVIDER_SGNR *sgnr = provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
        CRYPT_PROVIDER_CERT *cert = sgnr ? WTHelperGetProvCertFromChain(sgnr, 0) : nullptr;
        if (cert && cert->pCert) {
            wchar_t name[512] = {};
            // The returned length counts the terminating null, so 1 means an empty name and leaves
            // signer empty.
            if (CertGetNameStringW(cert->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name, 512) > 1)
                signer = QString::fromWCharArray(name);
        }
    }
    // The state kept by the first call is released by this second one, after a failed verification
    // too. It has to come after the name is copied, because the certificate belongs to that state.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return signer;
}
#endif

} // namespace

bool InstallerVerifier::verifySystem(const QString &path, QString *reason)
{
#ifdef Q_OS_WIN
    const QString signer = verifiedSigner(path);
    if (signer.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("no valid signature");
        return false;
    }
    // The running program goes through the same verification, so a build without a valid signature
    // accepts no installer.
    const QString own = verifiedSigner(QCoreApplication::applicationFilePath());
    if (own.isEmpty() || own != signer) {
        if (reason)
            *reason = QStringLiteral("signed by another publisher");
        return false;
    }
    return true;
#else
    Q_UNUSED(path)
    if (reason)
        *reason = QStringLiteral("installers are started on Windows only");
    return false;
#endif
}

bool InstallerVerifier::verify(const QString &path, QString *reason)
{
    if (!QFileInfo(path).isFile()) {
        if (reason)
            *reason = QStringLiteral("no such file");
        return false;
    }
    // A local copy lets the check run without the lock, and a setOverride() meanwhile cannot
    // destroy it during the call.
    std::function<bool(const QString &)> check;
    {
        QMutexLocker lock(&verifierMutex());
        check = verifierOverride();
    }
    if (check) {
        const bool ok = check(path);
        if (!ok && reason)
            *reason = QStringLiteral("refused");
        return ok;
    }
    return verifySystem(path, reason);
}

void InstallerVerifier::setOverride(std::function<bool(const QString &)> check)
{
    QMutexLocker lock(&verifierMutex());
    verifierOverride() = std::move(check);
}
