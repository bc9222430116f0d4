/*
 * Turns one stored message at a time into the HTML and style sheet of a screen label and a block
 * for the print document. The caller runs build() over the messages in their order with one
 * RenderState, which gathers what later steps need: the last special type, the partner's last
 * offer, and whether the deal was sold or broken off. The message type picks style, sender line
 * and text; the same text then goes through layout() for the screen and through paperStyle() and
 * printBlock() for paper. The view flags switch parts on or off without a second renderer.
 */
#include "MessageBubbles.h"

#include "common/Clock.h"
#include "common/MessageText.h"
#include "common/ProfileLinks.h"
#include "adlist/StoredDateTime.h"
#include "db/Dbfunc.h"

#include <QDateTime>
#include <QJsonValue>
#include <QLocale>
#include <QStringList>


namespace {

// paperStyle() and build() edit these sheets by exact text, for instance "margin-left:25px;"
// without a space, so a changed spelling here must be followed there.
const QString kW1 = QStringLiteral(".QLabel { background-color: white; color: black; border-radius: 10px;}");
const QString kW2 = QStringLiteral(".QLabel { background-color: white; color: black; border-radius: 10px; }");
const QString kG1 = QStringLiteral(".QLabel { background-color: #e3f4e8; color: black; border-radius: 10px; }");
const QString kY1 = QStringLiteral(".QLabel { background-color: rgb(255, 248, 190); color: black; border-radius: 10px; }");
const QString kG2 = QStringLiteral(".QLabel { margin-left:25px; background-color: #e3f4e8; color: black; border-radius: 10px; }");
const QString kY2
    = QStringLiteral(".QLabel { margin-left:25px; background-color: rgb(255, 248, 190); color: black; border-radius: 10px; }");

QString ownStyle(const BubbleContext &c, bool withSemicolon)
{
    return QStringLiteral(".QLabel { margin-left:25px; background-color: ") + c.ownBubbleColor + QStringLiteral("; color: ")
           + c.ownTextColor + (withSemicolon ? QStringLiteral("; border-radius: 10px; }") : QStringLiteral("; border-radius: 10px }"));
}

QString text(const QVariantMap &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

// The message text as the bubble shows it. RemoveLinks escapes it and
// turns carriage returns into line feeds, so no other escaping follows.
QString cleanedText(const QString &stored, bool own, const BubbleContext &c)
{
    QString t = stored;
    RemoveLinks(t, false);
    const QString sold = QStringLiteral("Artikel bereits verkauft? Löschen Sie ");
    const int soldAt = t.indexOf(sold);
    // Everything from the platform's sold hint to the end goes, the hint included.
    if (soldAt >= 0)
        t = t.left(soldAt);
    const QString from = QStringLiteral("Nachricht von:");
    const int fromAt = t.indexOf(from);
    // Only the text behind the first marker stays: "A Nachricht von: B" becomes "B".
    if (fromAt >= 0)
        t = t.mid(fromAt + from.size()).trimmed();
    // Runs before the line feeds become tags, so that a message ending in line breaks leaves no
    // empty lines at the foot of its bubble.
    while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r'))) {
        t.chop(1);
        t = t.trimmed();
    }
    t.replace(QStringLiteral("\n"), QStringLiteral(" <br>"));
    // The placeholder takes the bubble's own text colour, because the fixed blue is meant for the
    // light bubbles of the other side.
    t.replace(QStringLiteral("spancolor"), own ? c.ownTextColor : QStringLiteral("blue"));
    return t;
}

} // namespace

BubbleView BubbleView::pane()
{
    // The member defaults are the pane's values, so changing a default also changes the other two
    // views wherever they do not set that member.
    return BubbleView();
}

BubbleView BubbleView::rebuild()
{
    BubbleView v;
    v.accountInSender = false;
    v.adNumberOnFirst = false;
    v.paperColours = false;
    v.clickableNotes = false;
    v.noteThroughLinks = false;
    v.paymentNotice = false;
    v.trackingAndSending = false;
    v.logUnreadable = false;
    v.headClosed = true;
    v.touchesReply = false;
    v.focusDelayMs = 100;
    return v;
}

BubbleView BubbleView::window()
{
    BubbleView v;
    v.headClosed = true;
    v.touchesReply = false;
    v.bubbleDate = false;
    v.picturesWithoutAccount = true;
    v.notesWithoutMessages = true;
    v.buttonsAfterHints = true;
    return v;
}

QString MessageBubbles::plainToHtml(const QString &text)
{
    // Escaping comes first; done after the replacements it would turn the inserted tags into
    // visible text.
    QString t = text.toHtmlEscaped();
    // A carriage return with line feed counts as two breaks, a single one of either as one:
    // "a\r\nb" gets an empty line between a and b, "a\nb" does not.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("<br><br>"));
    t.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return t;
}

QString MessageBubbles::layout(int textSize, const QString &senderLine, const QString &text, const QString &dateText)
{
    // Sender line, text and date are inserted as HTML without escaping, so callers must pass them
    // already escaped.
    return QStringLiteral("<div style=\"font-size: ") + QString::number(textSize) + QStringLiteral("pt\"><b>") + senderLine
           + QStringLiteral("</b><br/><br/>") + text + QStringLiteral("<p style=\"text-align: right\"><small>") + dateText
           + QStringLiteral("</small></p></div>");
}

QString MessageBubbles::paperStyle(QString s)
{
    // Reduces a sheet to bare declarations for a style attribute: selector, closing brace and the
    // indent of own bubbles go, and white becomes a light grey. The first white sheet ends up as
    // "background-color: rgb(245, 244, 247); color: black; border-radius: 10px;".
    s.remove(QStringLiteral(".QLabel {"));
    s.remove(QStringLiteral(".ClickLabel {"));
    s.remove(QLatin1Char('}'));
    s.replace(QStringLiteral("background-color: white"), QStringLiteral("background-color: rgb(245, 244, 247)"));
    s.remove(QStringLiteral("margin-left:25px;"));
    return s;
}

QString MessageBubbles::printBlock(const QString &styleSheet, const QString &paragraph)
{
    // The sheet lands inside a double-quoted attribute, so it must be free of selectors, braces
    // and double quotes; paperStyle() takes out the first two.
    return QStringLiteral("<hr style=\"margin-top: 15px; margin-bottom: 15px\"/>") + QStringLiteral("<div style=\"padding: 16px; ")
           + styleSheet + QStringLiteral("\">") + paragraph + QStringLiteral("</div>");
}

void MessageBubbles::dateTexts(const QString &receivedDate, QString *fullDate, QString *shownDate)
{
    dateTexts(receivedDate, Clock::today(), fullDate, shownDate);
}

void MessageBubbles::dateTexts(const QString &receivedDate, const QDate &today, QString *fullDate, QString *shownDate)
{
    // Read and written by hand: a long conversation has hundreds of dates,
    // and the general parser and the local time would cost more than the
    // bubbles.
    QDate date;
    QTime time;
    // An unreadable date is no error: both texts become "Uhr" without date or time, and the
    // message is still drawn.
    if (!StoredDateTime::read(Dbfunc::fixDateTime(receivedDate), &date, &time)) {
        *fullDate = QLatin1Char(' ') + tr("%1 Uhr").arg(QString());
        *shownDate = *fullDate;
        return;
    }
    const QString clock = StoredDateTime::hourMinute(time);
    *fullDate = StoredDateTime::dayMonthYear(date) + QLatin1Char(' ') + tr("%1 Uhr").arg(clock);
    *shownDate = *fullDate;
    // Only the shown text gets shorter. A message from yesterday at 14:30 shows "Gestern, 14:30
    // Uhr" while fullDate keeps the date; older or future days show the full form.
    if (date == today)
        *shownDate = tr("%1 Uhr").arg(clock);
    else if (date == today.addDays(-1))
        *shownDate = tr("Gestern, %1 Uhr").arg(clock);
}

Bubble MessageBubbles::build(const QJsonObject &message, const BubbleContext &c, const BubbleView &view, RenderState &state)
{
    Bubble b;
    const QString direction = message.value(QStringLiteral("boundness")).toString();
    const bool own = direction == QLatin1String("OUTBOUND");
    const QJsonValue typeValue = message.value(QStringLiteral("type"));
    const QString type = typeValue.toString();
    const QString stored = message.value(QStringLiteral("textShort")).toString();
    b.receivedDate = message.value(QStringLiteral("receivedDate")).toString();

    // B1: the last special type.
    if (type.toLower() != QLatin1String("message") && type.toLower() != QLatin1String("info")) {
        // The comparison ignores case, so ordinary messages and infos leave the last special type
        // and its direction standing.
        state.lastType = type;
        state.lastDirection = direction;
    }

    // B2: the partner link.
    QString partner;
    if (direction == QLatin1String("INBOUND")) {
        // The role is that of our own account, so the partner is the opposite one: a seller's
        // partner is the buyer. With another role, or in an outgoing message, the partner stays
        // empty.
        const QString role = text(c.row, "role").toLower();
        if (role == QLatin1String("seller"))
            partner = buyerProfileLink(c.row);
        else if (role == QLatin1String("buyer"))
            partner = sellerProfileLink(c.row);
        partner.replace(QStringLiteral("TEXTCOLOR"), QStringLiteral("black"));
    }

    QString fullDate;
    QString shownDate;
    // A day fixed in the context keeps all bubbles of one drawing on the same "today", even when
    // it runs past midnight.
    dateTexts(b.receivedDate, c.today.isValid() ? c.today : Clock::today(), &fullDate, &shownDate);

    const QString cleaned = cleanedText(stored, own, c);
    const QString ownName = c.ownName.toHtmlEscaped();
    // Made from the stored text, not from the cleaned one, which is already escaped and would be
    // escaped twice.
    const QString plus = stored.isEmpty() ? QString() : QStringLiteral("<br/><br/>") + plainToHtml(stored);
    // A missing offer also reads as 0, so its presence is asked separately; offer types without an
    // amount fall through to the last branch.
    const bool hasOffer = message.contains(QStringLiteral("offer"));
    const double offer = message.value(QStringLiteral("offer")).toDouble();
    const QString amount = QLocale().toCurrencyString(offer);
    const QString offerSender = own ? ownName : partner;

    // A type that is missing, empty or not a string counts as an ordinary message.
    const bool plain = !typeValue.isString() || type.isEmpty() || type == QLatin1String("MESSAGE");
    if (plain) {
        b.styleSheet = own ? ownStyle(c, false) : kW1;
        if (own) {
            b.senderLine = ownName;
        } else {
            const QString account = text(c.row, "account");
            // The account is named only when there are several to tell apart and this one is
            // known.
            const QString bracket = view.accountInSender && c.accountNames.size() > 1 && c.accountNames.contains(account)
                                        ? QStringLiteral(" (") + c.accountNames.value(account).toHtmlEscaped() + QLatin1Char(')')
                                        : QString();
            // One arg() call with three texts fills all places in a single pass, so a "%2" inside
            // a partner's name is not taken for a place.
            b.senderLine = tr("%1 über %2%3").arg(partner, text(c.row, "platform").toHtmlEscaped(), bracket);
        }
        b.text = cleaned;
    } else if (type == QLatin1String("li")) {
        b.styleSheet = own ? ownStyle(c, true) : kW2;
        b.senderLine = tr("Info");
        // The price column is text and gets its cents from the pattern: "25" is shown as "25,00€".
        b.text = tr("Du verkaufst %1 für %2,00&euro;")
                     .arg(text(c.row, "adtitle").toHtmlEscaped(), text(c.row, "price").toHtmlEscaped())
                 + plus;
    } else if (type == QLatin1String("info")) {
        b.styleSheet = own ? kG2 : kG1;
        b.senderLine = tr("shpock");
        b.text = cleaned;
    } else if ((type == QLatin1String("mo") || type == QLatin1String("ao") || type == QLatin1String("co_dc")) && hasOffer) {
        b.styleSheet = own ? ownStyle(c, true) : kW2;
        b.senderLine = offerSender;
        if (type == QLatin1String("mo")) {
            b.text = own ? tr("hast ein Angebot über %1 gemacht").arg(amount) : tr("hat Dir ein Angebot über %1 gemacht").arg(amount);
            // Later offers overwrite earlier ones, so after the last message this holds the
            // partner's most recent offer; own offers do not touch it.
            if (!own)
                state.lastOfferAmount = offer;
        } else if (type == QLatin1String("ao")) {
            b.text = own ? tr("hast das Angebot über %1 akzeptiert").arg(amount) : tr("hat das Angebot über %1; akzeptiert").arg(amount);
        } else {
            b.text = own ? tr("hast das Angebot über %1 akzeptiert").arg(amount) : tr("hat Dein Angebot über %1 akzeptiert").arg(amount);
        }
        b.text += plus;
    } else if (type == QLatin1String("cdc")) {
        b.styleSheet = own ? ownStyle(c, true) : kW2;
        b.senderLine = offerSender;
        b.text = tr("Verkauft!") + plus;
        // Set by either side's message and not cleared in build(), so each rendering needs a fresh
        // RenderState.
        state.sold = true;
    } else if (type == QLatin1String("ca_dc")) {
        b.styleSheet = own ? ownStyle(c, true) : kW2;
        b.senderLine = offerSender;
        b.text = (own ? tr("hast die Verhandlung abgebrochen") : tr("hat die Verhandlung abgebrochen")) + plus;
        state.offerClosed = true;
    } else {
        // Reached by every type not handled above, so an unknown type is drawn as a note instead
        // of being dropped.
        b.styleSheet = own ? kY2 : kY1;
        b.senderLine = tr("Deine Notiz");
        b.text = cleaned;
    }

    // B6: the ad number on the first bubble.
    if (view.adNumberOnFirst && state.firstBubble) {
        // An ad id with bars carries the number in its second part: "12|345|6" gives "345". An id
        // without bars is shown whole.
        QString number = text(c.row, "adid");
        const QStringList parts = number.split(QLatin1Char('|'));
        if (number.contains(QLatin1Char('|')) && parts.size() > 1)
            number = parts.at(1);
        // Appended before the label and the print block are built, so both carry the number.
        b.text += QStringLiteral(" <br/><br/>") + tr("Anzeigennummer") + QStringLiteral(": ") + number.toHtmlEscaped();
        state.firstBubble = false;
    }

    // The label takes the short date, the print block the full one, since "Gestern" on paper would
    // be wrong a day later.
    b.labelHtml = layout(c.textSize, b.senderLine, b.text, shownDate);

    // B8: the print block.
    QString p = QStringLiteral("<p><b>") + b.senderLine + QLatin1Char(' ') + fullDate + QStringLiteral("</b><br/><br/>") + b.text
                + QStringLiteral("</p>");
    // The colours are changed on copies, so the label's own style sheet stays as it is on screen.
    QString s = b.styleSheet;
    if (view.paperColours && (b.senderLine.contains(tr("Du über")) || b.senderLine.contains(tr("Du hast")))
        && s.contains(c.ownBubbleColor)) {
        s.replace(c.ownBubbleColor, QStringLiteral("#fff"));
        s.replace(QStringLiteral("color: #ffffff"), QStringLiteral("color: #000000"));
        p.replace(QStringLiteral("color: #ffffff"), QStringLiteral("color: #000000"));
    }
    b.printBlock = printBlock(paperStyle(s), p);
    return b;
}
