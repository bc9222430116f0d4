/*
 * Collects the secrets of the installation and blanks them in a text. fromDatabase gathers them
 * from the accounts, the shop interfaces, the options and a property of the application; addSecret
 * keeps the list free of duplicates and longest first. scrub replaces the listed values literally,
 * then lets two patterns catch what follows a telling name or an authentication scheme, which also
 * covers values missing from the list.
 */
#include "LogScrubber.h"

#include "common/CredentialCipher.h"
#include "common/TokenHelpers.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kMask = QStringLiteral("***");

// Short values (a "1", a port) would blank out half of the log.
const int kShortestSecret = 4;

} // namespace

LogScrubber::LogScrubber(const QStringList &secrets)
{
    for (const QString &secret : secrets)
        addSecret(secret);
}

// Drops a value that is under four characters after trimming or already listed, so callers may
// pass empty or repeated texts unchecked. With "abcd" and "abcdef" listed, replacing "abcd" first
// would leave "***ef" in the text; the sorting prevents that.
void LogScrubber::addSecret(const QString &secret)
{
    const QString value = secret.trimmed();
    if (value.size() < kShortestSecret || m_secrets.contains(value))
        return;
    m_secrets << value;
    // Longer secrets first, so one that contains another goes whole.
    std::sort(m_secrets.begin(), m_secrets.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

LogScrubber LogScrubber::fromDatabase(Dbfunc &db)
{
    LogScrubber scrubber;
    CredentialCipher accounts(CredentialCipher::Kind::Accounts);
    const auto rows = db.selectRows(QStringLiteral("SELECT password, token FROM accounts"));
    for (const auto &row : rows) {
        for (const QString column : { QStringLiteral("password"), QStringLiteral("token") }) {
            const QString stored = row.value(column).toString();
            // The stored form goes in as well, since a log line may quote the column as it was
            // read.
            scrubber.addSecret(stored);
            QString plain = accounts.decryptText(stored);
            if (accounts.lastError() != CredentialCipher::ErrorNone)
                plain = stored;
            scrubber.addSecret(plain);
            // The relay's user token inside the stored token text.
            scrubber.addSecret(tokenUserIdToken(plain));
        }
        // The hash of the password that the relay gets as PASSWORD.
        const QString stored = row.value(QStringLiteral("password")).toString();
        // Deciphered again because lastError() now speaks of the token, the loop's last column.
        const QString plain = accounts.decryptText(stored);
        if (accounts.lastError() == CredentialCipher::ErrorNone && !plain.trimmed().isEmpty())
            scrubber.addSecret(Api_Ebay_Kleinanzeigen::passwordHashOf(plain.trimmed()));
    }

    const auto interfaces = db.selectRows(QStringLiteral("SELECT * FROM extapis"));
    for (const auto &row : interfaces) {
        const ShopInterface shop = ShopInterface::fromRow(row);
        // Field numbers start at 1; which of them hold credentials depends on the kind of
        // interface.
        for (int n = 1; n <= ShopInterface::kFieldCount; ++n) {
            if (ShopInterface::isCredentialField(shop.kind(), n))
                scrubber.addSecret(shop.field(n));
        }
    }

    CredentialCipher settings(CredentialCipher::Kind::Settings);
    const QString community = db.getOption(QStringLiteral("CommunityPassword"), QString());
    scrubber.addSecret(community);
    const QString plainCommunity = settings.decryptText(community);
    if (settings.lastError() == CredentialCipher::ErrorNone)
        scrubber.addSecret(plainCommunity);
    scrubber.addSecret(qApp->property("communityToken").toString());
    scrubber.addSecret(db.getOption(QStringLiteral("setuppw"), QString()));
    return scrubber;
}

QString LogScrubber::scrub(QString text) const
{
    for (const QString &secret : m_secrets)
        text.replace(secret, kMask);
    // name=value, name: value, "name":"value" and a bearer credential.
    static const QRegularExpression named(
        QStringLiteral("((?:pass(?:word|wort)?\\d?|pwd|token|secret|api_?key|access_?key|"
                       "client_?secret|authorization|sessionkey|session_id|sid)[\"']?\\s*[=:]\\s*[\"']?)"
                       "(?:bearer\\s+|basic\\s+)?[^\\s\"'&,;<]+"),
        QRegularExpression::CaseInsensitiveOption);
    // password=abc&x=1 becomes password=***&x=1, as group 1 keeps the name, the sign and an
    // opening quote. "Authorization: Bearer abc" becomes "Authorization: ***": the scheme is
    // swallowed with the value, or only the word Bearer would be masked and the credential stay.
    text.replace(named, QStringLiteral("\\1") + kMask);
    static const QRegularExpression bearer(QStringLiteral("\\b(Bearer|Basic)\\s+[A-Za-z0-9._~+/=-]{8,}"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Catches a scheme without a name before it; the minimum of eight characters spares a phrase
    // such as "basic test".
    text.replace(bearer, QStringLiteral("\\1 ") + kMask);
    return text;
}
