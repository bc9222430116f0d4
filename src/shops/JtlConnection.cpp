/*
 * Builds the ODBC text for a JTL database from the numbered fields of the interface record, and a
 * variant for messages. Both go through build(), so they differ only in the password part.
 */
#include "JtlConnection.h"

#include <QRegularExpression>

namespace {

QString build(const ShopInterface &shop, const QString &password)
{
    // A connection text of the user's own wins whole; the other fields and the password are then
    // ignored.
    const QString own = shop.field(7).trimmed();
    if (!own.isEmpty())
        return own;
    using JtlConnection::quoted;
    // An empty or non-numeric port becomes 0.
    const QString port = QString::number(shop.field(2).trimmed().toInt());
    // The multi-argument arg() fills all places in one pass, so a "%1" inside a value stays as it
    // is.
    if (shop.field(6).trimmed().toInt() == 1)
        return QStringLiteral("DRIVER={SQL Server};SERVER=%1;DATABASE=%2;Uid=%3;Pwd=%4;Port=%5")
            .arg(quoted(shop.field(1)), quoted(shop.field(3)), quoted(shop.field(4)), password, port);
    return QStringLiteral("DRIVER={SQL Server};SERVER=%1;DATABASE=%2;Trusted_Connection=True;Port=%3")
        .arg(quoted(shop.field(1)), quoted(shop.field(3)), port);
}

} // namespace

QString JtlConnection::quoted(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) && !value.contains(QLatin1Char('}')))
        return value;
    QString inner = value;
    // For example, a;b} becomes {a;b}}}.
    inner.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return QLatin1Char('{') + inner + QLatin1Char('}');
}

QString JtlConnection::text(const ShopInterface &shop)
{
    return build(shop, quoted(shop.field(5)));
}

QString JtlConnection::forLog(const ShopInterface &shop)
{
    if (!shop.field(7).trimmed().isEmpty())
        return QStringLiteral("(own connection text)");
    return build(shop, QStringLiteral("***"));
}

QString JtlConnection::masked(const QString &text)
{
    // The braced form is tried first: for Pwd={a;b} the plain form would stop at the semicolon and
    // leave b} readable. An unclosed brace hides everything to the end.
    static const QRegularExpression pwd(QStringLiteral("((?:^|;)\\s*(?:pwd|password)\\s*=\\s*)(\\{(?:[^}]|\\}\\})*\\}?|[^;]*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(pwd, QStringLiteral("\\1***"));
    return out;
}

QString JtlConnection::normalised(const QString &text)
{
    QString out = text.trimmed();
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    return out;
}
