/*
 * Prepares a received message for an HTML view, changing the string in place. RemoveLinks escapes
 * the text first, repairs and normalises it, and then lets linkScheme wrap the addresses of one
 * scheme after another in anchors. While linkScheme works, finished addresses carry a placeholder
 * scheme, so its search does not find them again. emoticonsToEmoji is an independent step that
 * works on plain text patterns.
 */
#include "MessageText.h"

#include "ServiceEndpoints.h"

#include <QUrl>
#include <QtDebug>

namespace {

QString codePoint(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// Most links converted per scheme and message; more stay plain text.
constexpr int kMaxLinkPasses = 49;

const QString kPlaceholderScheme = QStringLiteral("fufu://");

// The contact page of the eBay Kleinanzeigen web site, as it arrives with a
// line feed after each of its first three dots, and joined again.
void joinBrokenContactAddress(QString &message)
{
    QString host = QUrl(ServiceEndpoints::instance().url(QStringLiteral("ebayklweb"))).host();
    if (host.isEmpty())
        host = QStringLiteral("www.kleinanzeigen.de");
    const QString joined = QStringLiteral("https://") + host + QStringLiteral("/kontakt.html?utm_source");
    QString broken;
    int dots = 0;
    for (const QChar c : joined) {
        broken.append(c);
        if (c == QLatin1Char('.') && dots < 3) {
            broken.append(QLatin1Char('\n'));
            ++dots;
        }
    }
    if (dots == 3)
        message.replace(broken, joined);
}

void linkScheme(QString &message, const QString &scheme, bool narrow)
{
    if (!message.contains(scheme))
        return;

    int passes = 0;
    // Each pass takes the first address left and replaces its scheme by the placeholder, which is
    // what moves the loop on.
    while (message.contains(scheme)) {
        if (passes == kMaxLinkPasses) {
            qWarning() << "RemoveLinks timed out";
            break;
        }
        ++passes;

        QString rest = message.mid(message.indexOf(scheme) + scheme.size());
        int cut = -1;
        const int blank = rest.indexOf(QLatin1Char(' '));
        const int lineFeed = rest.indexOf(QLatin1Char('\n'));
        // The nearer of blank and line feed ends the address; with neither, cut stays -1 and it
        // runs to the end of the message.
        if (blank >= 0 && (lineFeed < 0 || blank < lineFeed))
            cut = blank;
        else
            cut = lineFeed;
        if (cut >= 0)
            rest.truncate(cut);
        const int comma = rest.indexOf(QLatin1Char(','));
        if (comma >= 0)
            rest.truncate(comma);

        const QString linkText = scheme + rest;
        const QString address = kPlaceholderScheme + rest;
        // Only the visible text is altered for narrow views; the href keeps its underscores, or
        // the link would lead elsewhere.
        QString shown = address;
        if (narrow && shown.size() > 50)
            shown.replace(QLatin1Char('_'), QLatin1Char('-'));

        const QString anchor = QStringLiteral("<a href=\"") + address
                               + QStringLiteral("\"><span style=\"color: spancolor\">") + shown
                               + QStringLiteral("</span></a>");
        // Replaces each occurrence of this address at once, so a repeated link costs one pass.
        message.replace(linkText, anchor);
    }
    // Also needed after the loop gave up, since the anchors made so far still hold the
    // placeholder.
    message.replace(kPlaceholderScheme, scheme);
}

} // namespace

void emoticonsToEmoji(QString &message)
{
    static const std::pair<QString, QString> table[] = {
        { QStringLiteral("(o)"), codePoint(0x1F637) },
        { QStringLiteral(":D"), codePoint(0x1F604) },
        { QStringLiteral("-.-"), codePoint(0x1F60C) },
        { QStringLiteral("oO"), codePoint(0x1F633) },
        { QStringLiteral(":)"), codePoint(0x1F603) },
        { QStringLiteral(":-)"), codePoint(0x1F603) },
        { QStringLiteral(";)"), codePoint(0x1F609) },
        { QStringLiteral(";-)"), codePoint(0x1F609) },
        { QStringLiteral(";D"), codePoint(0x1F61C) },
        { QStringLiteral(":/"), codePoint(0x1F616) },
        { QStringLiteral(":'-)"), codePoint(0x1F605) },
        { QStringLiteral(":')"), codePoint(0x1F605) },
        { QStringLiteral(":("), codePoint(0x1F614) },
        { QStringLiteral(":-("), codePoint(0x1F614) },
    };
    message.prepend(QLatin1Char(' '));
    const QString blank = QStringLiteral(" ");
    for (const auto &row : table)
        message.replace(blank + row.first, blank + row.second);
    message = message.trimmed();
}

void RemoveLinks(QString &message, bool narrow)
{
    // The text is the partner's: it is shown as HTML, so it never carries
    // markup of its own, and the addresses taken from it are escaped too.
    message = message.toHtmlEscaped();
    // Tested after escaping, so such a message still leaves here escaped, only without the changes
    // below.
    if (message.contains(QStringLiteral("href=")))
        return;

    message.replace(QStringLiteral("----------------"), QStringLiteral("---------- ------"));
    message.replace(QStringLiteral("________________"), QStringLiteral("__________ ______"));
    // Must come before the anchors are made, because linkScheme ends an address at a line feed.
    joinBrokenContactAddress(message);
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    for (const QString &scheme : { QStringLiteral("http://"), QStringLiteral("https://"),
                                   QStringLiteral("ftp://"), QStringLiteral("ftps://") })
        linkScheme(message, scheme, narrow);
}
