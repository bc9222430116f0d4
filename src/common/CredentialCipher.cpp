/*
 * Scrambles byte strings with an eight-byte key and reverses it. Encryption compresses if that
 * pays, adds an integrity value, puts a random byte in front and chains the bytes by XOR;
 * decryption undoes these steps in reverse order, guided by the flags byte. The key must be split
 * into m_keyParts first, since an empty m_keyParts is what both directions take as "no key".
 */
#include "CredentialCipher.h"

#include "Clock.h"
#include "HttpHelpers.h"
#include "ServiceEndpoints.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QtEndian>

namespace {

enum Flag : char { FlagCompressed = 0x01, FlagChecksum = 0x02, FlagHash = 0x04 };
constexpr char kVersion = 3;

} // namespace

CredentialCipher::CredentialCipher(quint64 key)
    : m_key(key)
{
    seedRandom();
    splitKey();
}

CredentialCipher::CredentialCipher(Kind kind)
{
    seedRandom();
    const QString text = ServiceEndpoints::instance().secret(secretName(kind)).trimmed();
    bool ok = false;
    // Base 0 lets the text choose its notation: "0x10" is 16, "010" is octal 8 and "10" is ten.
    const quint64 key = text.toULongLong(&ok, 0);
    if (ok) {
        m_key = key;
        splitKey();
    } else {
        // splitKey() is not called here, so m_keyParts stays empty and later calls report
        // ErrorNoKeySet.
        qWarning() << "Cipher key" << secretName(kind) << "is not configured.";
    }
}

QString CredentialCipher::secretName(Kind kind)
{
    switch (kind) {
    case Kind::Accounts: return QStringLiteral("cipherkey.accounts");
    case Kind::Shops: return QStringLiteral("cipherkey.shops");
    case Kind::Settings: return QStringLiteral("cipherkey.settings");
    }
    return QString();
}

// The time comes from Clock, so under a fixed clock the next qrand() on this thread repeats.
void CredentialCipher::seedRandom()
{
    // The thread's generator, shared with other users on the same thread.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    qsrand(static_cast<uint>(Clock::currentUtc().toMSecsSinceEpoch() & 0xFFFF));
QT_WARNING_POP
}

void CredentialCipher::splitKey()
{
    m_keyParts.clear();
    m_keyParts.resize(8);
    // Lowest byte first: the key 0x0102 gives part 0 = 0x02, part 1 = 0x01 and zeros for the rest.
    // Changing this order would make stored values unreadable.
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = static_cast<char>((m_key >> (8 * i)) & 0xFF);
}

QByteArray CredentialCipher::encryptBytes(const QByteArray &plain)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    QByteArray payload = plain;
    char flags = 0;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(payload, 9);
        flags |= FlagCompressed;
    } else if (m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(payload, 9);
        // Short texts usually grow when compressed, so the smaller form is kept; on a tie the
        // plain one stays and the flag remains unset.
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= FlagCompressed;
        }
    }

    QByteArray integrity;
    // The integrity value is taken from the payload after compression, so decryptBytes() has to
    // check it before unpacking.
    if (m_protectionMode == ProtectionChecksum) {
        flags |= FlagChecksum;
        const quint16 sum = qChecksum(payload.constData(), static_cast<uint>(payload.size()));
        integrity.resize(2);
        qToBigEndian(sum, integrity.data());
    } else if (m_protectionMode == ProtectionHash) {
        flags |= FlagHash;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    const char randomByte = static_cast<char>(qrand() & 0xFF);
QT_WARNING_POP
    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    body.append(randomByte).append(integrity).append(payload);

    char last = 0;
    // Each byte is mixed with its key part and the previous output byte. With parts 0x02, 0x01 and
    // plain bytes 0x41, 0x41 the output is 0x43, then 0x41 ^ 0x01 ^ 0x43 = 0x03. The leading
    // random byte thereby alters all bytes after it.
    for (int i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>(body.at(i) ^ m_keyParts.at(i % 8) ^ last);
        last = body.at(i);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(kVersion).append(flags).append(body);
    m_lastError = ErrorNone;
    return result;
}

QByteArray CredentialCipher::decryptBytes(const QByteArray &cipher)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cipher.size() <= 2)
        return QByteArray();
    if (cipher.at(0) != kVersion) {
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }

    const char flags = cipher.at(1);
    QByteArray body = cipher.mid(2);
    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        // The scrambled byte is kept before it is overwritten, because the next step chains on it:
        // 0x03 ^ 0x01 ^ 0x43 gives back 0x41.
        const char current = body.at(i);
        body[i] = static_cast<char>(current ^ m_keyParts.at(i % 8) ^ last);
        last = current;
    }
    body.remove(0, 1); // the random byte

    if (flags & FlagChecksum) {
        if (body.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const quint16 stored = qFromBigEndian<quint16>(body.constData());
        body.remove(0, 2);
        if (qChecksum(body.constData(), static_cast<uint>(body.size())) != stored) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & FlagHash) {
        // 20 bytes is the length of a SHA-1 value.
        if (body.size() < 20) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = body.left(20);
        body.remove(0, 20);
        if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != stored) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }

    // The first four bytes are the length that qCompress writes; the zlib stream follows. A body
    // of four bytes or fewer has no stream and yields an empty result.
    if (flags & FlagCompressed) {
        // qCompress' length prefix is not trusted: the stream is inflated
        // with a cap of its own.
        body = body.size() > 4 ? gunzip(body.mid(4), kMaxUnpackedBytes) : QByteArray();
        if (body.size() > kMaxUnpackedBytes) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    }

    m_lastError = ErrorNone;
    return body;
}

QString CredentialCipher::encryptText(const QString &plain)
{
    // Even an empty text gives output: with the default modes it is version, flags, random byte
    // and two checksum bytes, thus 8 base64 characters. An empty result therefore means failure.
    return QString::fromLatin1(encryptBytes(plain.toUtf8()).toBase64());
}

QString CredentialCipher::decryptText(const QString &cipher)
{
    const QByteArray bytes = QByteArray::fromBase64(cipher.toLatin1());
    return QString::fromUtf8(decryptBytes(bytes));
}
