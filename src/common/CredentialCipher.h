#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The symmetric scrambler for stored credentials (account passwords and
// tokens, shop credentials, protected settings). It keeps them unreadable at
// a glance; it is not cryptographic protection.
//
// Byte format: version 3, flags (1 compressed, 2 CRC-16, 4 SHA-1), then the
// scrambled body (random byte, integrity value, payload). The text form is
// base64.
class CredentialCipher
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum ProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error { ErrorNone = 0, ErrorNoKeySet = 1, ErrorUnknownVersion = 2, ErrorIntegrityFailed = 3 };

    // The kinds of credential; each has its own key, a deployment secret
    // read through ServiceEndpoints.
    enum class Kind { Accounts, Shops, Settings };

    explicit CredentialCipher(quint64 key);
    // A cipher with the configured key of the kind; without a configured
    // (parsable) key every call fails with ErrorNoKeySet.
    explicit CredentialCipher(Kind kind);

    // Name of the ServiceEndpoints secret that holds the kind's key.
    static QString secretName(Kind kind);

    // The most a compressed secret may unpack to; a larger one is damaged.
    static constexpr qsizetype kMaxUnpackedBytes = 1024 * 1024;

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    void setProtectionMode(ProtectionMode mode) { m_protectionMode = mode; }

    QByteArray encryptBytes(const QByteArray &plain);
    QByteArray decryptBytes(const QByteArray &cipher);
    QString encryptText(const QString &plain);
    QString decryptText(const QString &cipher);

    Error lastError() const { return m_lastError; }

private:
    void splitKey();
    void seedRandom();

    quint64 m_key = 0;
    QByteArray m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    ProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNone;
};
