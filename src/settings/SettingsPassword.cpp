/*
 * Creates and checks the digest that is stored in place of the settings password. The salt and the
 * iteration count travel inside the stored text, so matches() can repeat the derivation without
 * any other state.
 */
#include "SettingsPassword.h"

#include "common/HttpHelpers.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Applies to new digests only; matches() uses the count found in the stored text, so changing this
// keeps existing ones valid.
const int kIterations = 120000;
const int kDigestBytes = 32;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kDigestBytes);
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

namespace SettingsPassword {

QString digest(const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    // Fills 16 bytes as four 32-bit words; a salt size that is no multiple of 4 would leave its
    // last bytes uninitialised.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return QStringLiteral("pbkdf2$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(derive(password, salt, kIterations).toHex()));
}

bool isLegacy(const QString &stored)
{
    static const QRegularExpression md5(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return md5.match(stored).hasMatch();
}

bool matches(const QString &password, const QString &stored)
{
    // The stored digits are lowered because the pattern in isLegacy() also accepts upper case.
    if (isLegacy(stored))
        return sameBytes(md5Hex(password).toLatin1(), stored.toLower().toLatin1());
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != QLatin1String("pbkdf2"))
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    // The upper bound keeps a damaged count from blocking the window for a very long derivation.
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts.at(3).toLatin1());
    // fromHex() skips characters that are not hex digits, so damaged text shows up here as a wrong
    // length: 64 digits must give 32 bytes.
    if (salt.isEmpty() || expected.size() != kDigestBytes)
        return false;
    return sameBytes(derive(password, salt, iterations), expected);
}

} // namespace SettingsPassword
