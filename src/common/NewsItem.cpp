/*
 * Derives what a news entry shows from its stored fields: a one-line text, an icon path and a
 * price. The methods are const and compute their result afresh on each call, leaving the fields as
 * they are. The text field does double duty, as it can also hold a marker word: isWatchNeg looks
 * for it, iconPath chooses the watchers icon by it, and displayText takes it out before the text
 * is shown.
 */
#include "NewsItem.h"

#include "PriceHelpers.h"

#include <QHash>

namespace {

// Part of the stored text, not a separate field; whoever writes the text must use exactly this
// spelling, as the search is case-sensitive.
const QString kWatchNeg = QStringLiteral("WATCHNEG");

// Maps an entry's kind to its icon resource. The table is built once, on the first call, and
// handed out by reference. The kind "watchers" is missing here because its icon also depends on
// the text.
const QHash<QString, QString> &iconTable()
{
    static const QHash<QString, QString> table = {
        { QStringLiteral("visitors"), QStringLiteral(":/image32/images32/Eye.png") },
        { QStringLiteral("backup"), QStringLiteral(":/image32/images32/Maintenance.png") },
        { QStringLiteral("backupfail"), QStringLiteral(":/image32/images32/Prohibit.png") },
        { QStringLiteral("update"), QStringLiteral(":/image32/images32/Order.png") },
        { QStringLiteral("sync"), QStringLiteral(":/image32/images32/Order.png") },
        { QStringLiteral("extend"), QStringLiteral(":/image32/images32/Go-into.png") },
        { QStringLiteral("isendmessage"), QStringLiteral(":/image32/images32/paper-plane.png") },
        { QStringLiteral("newad"), QStringLiteral(":/image32/images32/Wizard.png") },
        { QStringLiteral("newindividual"), QStringLiteral(":/image32/images32/box.png") },
        { QStringLiteral("isokfolder"), QStringLiteral(":/smallimages/images/folder_green.png") },
        { QStringLiteral("editad"), QStringLiteral(":/image32/images32/Open-folder-accept.png") },
        { QStringLiteral("warning"), QStringLiteral(":/image32/images32/Warning.png") },
        { QStringLiteral("newaderror"), QStringLiteral(":/image32/images32/delete-file.png") },
        { QStringLiteral("removeitem"), QStringLiteral(":/image32/images32/delete-file.png") },
        { QStringLiteral("end"), QStringLiteral(":/image32/images32/Open-folder-delete.png") },
        { QStringLiteral("extendfail"), QStringLiteral(":/image32/images32/delete-file.png") },
        { QStringLiteral("xfail"), QStringLiteral(":/image32/images32/delete-file.png") },
        { QStringLiteral("endfail"), QStringLiteral(":/image32/images32/delete-file.png") },
        { QStringLiteral("pause"), QStringLiteral(":/image32/images32/Pause.png") },
        { QStringLiteral("pausefail"), QStringLiteral(":/image32/images32/delete-file.png") },
        { QStringLiteral("resume"), QStringLiteral(":/image32/images32/Continue.png") },
        { QStringLiteral("resumefail"), QStringLiteral(":/image32/images32/delete-file.png") },
        { QStringLiteral("newmessage"), QStringLiteral(":/image32/images32/Mailbox.png") },
        { QStringLiteral("newsearch"), QStringLiteral(":/image32/images32/Analysis.png") },
        { QStringLiteral("newshopware"), QStringLiteral(":/smallimages/images/sw-icon_blue32.png") },
        { QStringLiteral("newjtl"), QStringLiteral(":/smallimages/images/jtl.png") },
        { QStringLiteral("newebay"), QStringLiteral(":/smallimages/images/ebaybag.png") },
        { QStringLiteral("newplentymarkets"), QStringLiteral(":/smallimages/images/plentymarkets_logo_400x400.png") },
        { QStringLiteral("newafterbuy"), QStringLiteral(":/smallimages/images/AB_okay.png") },
        { QStringLiteral("newmagento"), QStringLiteral(":/smallimages/images/magento-logo-png.png") },
        { QStringLiteral("gebraucht"), QStringLiteral(":/smallimages/images/gebraucht_logo.png") },
        { QStringLiteral("shpock"), QStringLiteral(":/smallimages/images/shpock.png") },
        { QStringLiteral("sale"), QStringLiteral(":/smallimages/images/budget.png") },
        { QStringLiteral("answer"), QStringLiteral(":/svg/images512/paper-plane_512.png") },
        { QStringLiteral("progress"), QStringLiteral(":/smallimages/images/Clock.png") },
        { QStringLiteral("info"), QStringLiteral(":/smallimages/images/Bulb32.png") },
        { QStringLiteral("newwoocommerce"), QStringLiteral(":/smallimages/images/woocommerce.png") },
        { QStringLiteral("refreshad"), QStringLiteral(":/image32/images32/Order.png") },
    };
    return table;
}

} // namespace

QString NewsItem::displayText() const
{
    // Works on a copy: the stored text must keep the marker, or isWatchNeg would answer
    // differently after the first display.
    QString text = textinfo;
    text.remove(kWatchNeg);
    // The blanks on both sides limit this to a 1 standing alone: "noch 1 Tag" becomes "noch einen
    // Tag", while "noch 10 Tage" stays.
    text.replace(QStringLiteral(" 1 "), QStringLiteral(" einen "));
    // The pair goes before the single characters, so that one Windows line end gives one comma
    // instead of two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    text.replace(QLatin1Char('\r'), QStringLiteral(", "));
    text.replace(QLatin1Char('\n'), QStringLiteral(", "));
    // One round is not enough for several empty lines: four separators in a row become two, and
    // only the next round leaves one. Each round shortens the text, so the loop ends.
    while (text.contains(QStringLiteral(", , ")))
        text.replace(QStringLiteral(", , "), QStringLiteral(", "));
    // Everything from the first paragraph tag with attributes on is dropped; a bare "<p>" does not
    // match.
    const int paragraph = text.indexOf(QStringLiteral("<p "));
    if (paragraph >= 0)
        text.truncate(paragraph);
    return text;
}

QString NewsItem::iconPath() const
{
    // Decided before the table lookup, which would find nothing for this kind.
    if (infotype == QLatin1String("watchers")) {
        return isWatchNeg() ? QStringLiteral(":/image32/images32/Prohibit.png")
                            : QStringLiteral(":/smallimages/images32/Star.png");
    }
    // A kind that is not listed gives an empty path.
    return iconTable().value(infotype);
}

QString NewsItem::priceText() const
{
    // Only both zeros together mean that there is no price to show; a price of 0 with another
    // price type still gets its text.
    if (price == 0 && pricetype == 0)
        return QString();
    // Both arguments are texts, type first and price second, so swapping them would compile
    // unnoticed.
    QString text = priceTypeSuffix(QString::number(pricetype), QString::number(price));
    // The euro sign is exchanged afterwards in the finished text; an empty currency leaves it as
    // it is.
    if (!currency.isEmpty() && currency != QStringLiteral("€"))
        text.replace(QStringLiteral("€"), currency);
    return text;
}

bool NewsItem::isWatchNeg() const
{
    return textinfo.contains(kWatchNeg);
}
