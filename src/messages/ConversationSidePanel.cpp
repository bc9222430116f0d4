/*
 * Fills the side panel of a conversation window from one database row and, for eBay Kleinanzeigen,
 * from public pages read in the background. fill collects HTML lines step by step and shows what
 * the database knows at once; the background reads later replace the placeholder figures and, for
 * an ad whose details are not stored yet, the whole text. Descriptions are stored as plain text
 * and become HTML only on their way to a label. The window's profileCall holds the read under way,
 * and a new fill cancels it before starting another. fillAdButtons stands apart and needs nothing
 * that fill has set.
 */
#include "ConversationSidePanel.h"

#include "ConversationPopUp.h"
#include "ui_ConversationPopUp.h"

#include "Conversations.h"

#include "common/HttpHelpers.h"
#include "common/MessageText.h"
#include "common/PeerCall.h"
#include "common/PlatformMatch.h"
#include "common/PriceHelpers.h"
#include "common/ProfileLinks.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "platforms/ApiFactory.h"
#include "platforms/ApiRequest.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"

#include <QDate>
#include <QHash>
#include <QImageReader>
#include <QJsonObject>
#include <QPixmap>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The other party's public figures as one load read them; every load
// reads them anew, so the window shows them as they are now.
struct SellerFigures
{
    // There are no defaults here, unlike in Figures: a value that was not read is an empty string,
    // so its label stays blank.
    QString activeSince, ads, type, rating, replyTime, followers;
};

// Address and text are escaped here, so callers pass them raw; escaping them beforehand would show
// the entities as text. The colour goes in as it is and must therefore be a colour name, not a
// text from outside.
QString link(const QString &colour, const QString &address, const QString &text)
{
    return QStringLiteral("<a style=\"color: ") + colour + QStringLiteral("\" href=\"") + address.toHtmlEscaped() + QStringLiteral("\">")
           + text.toHtmlEscaped() + QStringLiteral("</a>");
}

// host is the key under which ServiceEndpoints keeps the base address, such as "shpockweb", and
// not a host name itself.
QString web(const char *host, const QString &path)
{
    return FolderSql::joinUrl(ServiceEndpoints::instance().url(QLatin1String(host)), path);
}

// Sets key=value as the whole query of the address; a query it already had is replaced.
QString withQuery(const QString &address, const QString &key, const QString &value)
{
    QUrl url(address);
    QUrlQuery query;
    // The value is percent-encoded before it is added, so that its own delimiters cannot split the
    // query: "a&b" travels as "a%26b" and stays one value.
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString usersAdsLink(const QString &colour, const QString &userId, const QString &text)
{
    return link(colour, withQuery(web("ebayklweb", QStringLiteral("/s-bestandsliste.html")), QStringLiteral("userId"), userId), text);
}

// Gives an empty string for a platform without a profile page known here. fill relies on that: it
// tests the result and leaves the line out.
QString profileLink(PlatformMatch::Platform p, const QString &colour, const QString &userId, const QString &text)
{
    switch (p) {
    case PlatformMatch::Platform::EbayKleinanzeigen:
        return usersAdsLink(colour, userId, text);
    case PlatformMatch::Platform::MarktDe:
        // The user id becomes part of a path here, not of a query, so it goes through pathSegment
        // instead of withQuery.
        return link(colour, web("marktdeweb", QStringLiteral("/x/userId,") + ApiRequest::pathSegment(userId) + QStringLiteral("/profile.htm")),
                    text);
    case PlatformMatch::Platform::Shpock:
        return link(colour, web("shpockweb", QStringLiteral("/u/") + ApiRequest::pathSegment(userId) + QLatin1Char('/')), text);
    default:
        return QString();
    }
}

// One entity of a page, decoded; an unknown one stays as it is.
QString decodedEntity(const QString &entity)
{
    // The keys are case-sensitive, as entity names are: "auml" and "Auml" are two different
    // letters. The table is built once, at the first call.
    static const QHash<QString, QString> named = {
        { QStringLiteral("amp"), QStringLiteral("&") },   { QStringLiteral("lt"), QStringLiteral("<") },
        { QStringLiteral("gt"), QStringLiteral(">") },    { QStringLiteral("quot"), QStringLiteral("\"") },
        { QStringLiteral("apos"), QStringLiteral("'") },  { QStringLiteral("nbsp"), QString(QChar(0xA0)) },
        { QStringLiteral("euro"), QString(QChar(0x20AC)) }, { QStringLiteral("szlig"), QString(QChar(0xDF)) },
        { QStringLiteral("auml"), QString(QChar(0xE4)) }, { QStringLiteral("ouml"), QString(QChar(0xF6)) },
        { QStringLiteral("uuml"), QString(QChar(0xFC)) }, { QStringLiteral("Auml"), QString(QChar(0xC4)) },
        { QStringLiteral("Ouml"), QString(QChar(0xD6)) }, { QStringLiteral("Uuml"), QString(QChar(0xDC)) },
    };
    // Drops the leading "&" and the trailing ";", so "&amp;" is looked up as "amp" and "&#228;" is
    // read on as "#228".
    const QString name = entity.mid(1, entity.size() - 2);
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // "#x" or "#X" marks a hexadecimal number, a bare "#" a decimal one: "#xE4" and "#228"
        // both give the code 228, the letter "ä".
        const uint code = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'))
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        // Zero, numbers above the last code point and the surrogate range are no characters of
        // their own; the entity then stays visible as it was written.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return entity;
        // fromUcs4 also handles codes above 0xFFFF, which take two QChars; a cast to QChar would
        // cut them off.
        return QString::fromUcs4(&code, 1);
    }
    return named.value(name, entity);
}

// The description of an ad page as plain text: line breaks stay line
// breaks, the entities are decoded once; any other tag stays as text.
QString plainDescription(const QString &page)
{
    QString t = page;
    // The tags go before the entities are decoded. In the other order an escaped "&lt;br&gt;",
    // which the writer meant as visible text, would turn into a line break.
    t.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption), QStringLiteral("\n"));
    // Seven decimal or six hexadecimal digits are enough for the highest code point, 1114111 or
    // 10FFFF. Longer runs do not match and stay as text.
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]{2,8});"));
    QString out;
    int from = 0;
    // One pass copies the text between the matches and decodes each match. The output is not
    // scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
    for (auto it = entity.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += t.midRef(from, m.capturedStart() - from);
        out += decodedEntity(m.captured());
        from = m.capturedEnd();
    }
    // The rest after the last entity; without any entity this is the whole text, as from is still
    // 0.
    out += t.midRef(from);
    return out;
}

// Earlier versions stored the description as the panel's HTML (escaped,
// "<br>" for line breaks, links as anchors); this gives its plain text.
QString storedDescription(const QString &stored)
{
    // That form has no line break of its own, every "&" starts an entity
    // and every "<" a "<br>" or a link; a plain text seldom looks so.
    static const QRegularExpression html(QStringLiteral("<br>|<a [^>]*>|&(lt|gt|amp|quot|#[0-9]+);"));
    // Finds a "&" or "<" that the stored HTML form could not contain. "Tom & Jerry<br>" has a bare
    // "&", so it counts as plain text and is returned unchanged.
    static const QRegularExpression loose(QStringLiteral("&(?!(lt|gt|amp|quot|#[0-9]+);)|<(?!br>|a |/a>)"));
    // All three tests must speak for HTML before anything is converted; in doubt the text stays as
    // it is. "A &amp; B<br>C" passes them and becomes "A & B", a line break and "C".
    if (stored.contains(QLatin1Char('\n')) || !stored.contains(html) || stored.contains(loose))
        return stored;
    QString t = stored;
    // Only the anchor tags go, the link text between them stays. descriptionHtml makes links of
    // the addresses again when the text is shown.
    t.remove(QRegularExpression(QStringLiteral("<a [^>]*>|</a>")));
    return plainDescription(t);
}

// A plain description as the panel shows it: escaped, addresses as links,
// line breaks as "<br>".
QString descriptionHtml(const QString &plain)
{
    QString t = plain;
    // RemoveLinks works on the plain text, and the "<br>" tags are added afterwards, so that it
    // never meets a tag made here.
    RemoveLinks(t, true);
    t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return t;
}

} // namespace

// The bounds belong to the better grade: 0.75 is already "TOP!" and 0.25 already "OK (0.25)",
// while 0.2 gives "NAJA (0.2)". Only a value that is not a number fails all three comparisons and
// ends at "?".
QString ConversationSidePanel::ratingText(double r)
{
    // Fifteen significant digits keep the binary rounding of a double out of the text, so 0.1 is
    // shown as "0.1".
    const QString number = QString::number(r, 'g', 15);
    if (r >= 0.75)
        return QStringLiteral("TOP!");
    if (r >= 0.25)
        return QStringLiteral("OK (%1)").arg(number);
    if (r < 0.25)
        return QStringLiteral("NAJA (%1)").arg(number);
    return QStringLiteral("? (%1)").arg(number);
}

// Each figure is overwritten only if its key is in the reply, so a partial profile keeps the
// defaults for the rest. An empty object gives the defaults throughout.
ConversationSidePanel::Figures ConversationSidePanel::fromProfile(const QString &reply)
{
    Figures f;
    QString error;
    const QJsonObject o = parseJsonReply(reply, &error);
    if (!error.isEmpty())
        return f;
    if (o.contains(QStringLiteral("userSince"))) {
        const QString day = o.value(QStringLiteral("userSince")).toString();
        // Only the part before the "T" is read as a date, so the time and its zone play no role:
        // year 2005, month 3, day 7 is shown as 07.03.2005. A key that is there but unreadable
        // leaves the field empty, not "-".
        const int t = day.indexOf(QLatin1Char('T'));
        const QDate date = t < 0 ? QDate() : QDate::fromString(day.left(t), QStringLiteral("yyyy-MM-dd"));
        f.activeSince = date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    const QJsonObject counters = o.value(QStringLiteral("counters")).toObject();
    if (counters.contains(QStringLiteral("onlineAds")))
        f.ads = QString::number(counters.value(QStringLiteral("onlineAds")).toInt());
    if (counters.contains(QStringLiteral("followers")))
        f.followers = QString::number(counters.value(QStringLiteral("followers")).toInt());
    const QJsonObject reply2 = o.value(QStringLiteral("replyIndicators")).toObject();
    if (reply2.contains(QStringLiteral("replySpeed")))
        f.replySpeed = reply2.value(QStringLiteral("replySpeed")).toString();
    const QJsonObject ratings = o.value(QStringLiteral("userRatings")).toObject();
    if (ratings.contains(QStringLiteral("averageRating"))) {
        const QJsonValue r = ratings.value(QStringLiteral("averageRating"));
        // A rating that is no JSON number is not graded but shown as it came, behind a question
        // mark.
        f.rating = r.isDouble() ? ratingText(r.toDouble()) : QStringLiteral("? (%1)").arg(r.toVariant().toString());
    }
    return f;
}

// The role in the row decides the branch: with "seller" the ad is the user's own and the buyer is
// described, otherwise the seller is. Both branches add to the same lines, which reach the label
// at the end. The callbacks of the background reads capture copies, because they can run after
// this method has returned.
void ConversationSidePanel::fill(ConversationPopUp *w, const QVariantMap &row)
{
    Ui::ConversationPopUp *ui = w->ui;
    Dbfunc *db = w->db;
    auto col = [&row](const char *c) { return row.value(QLatin1String(c)).toString(); };
    const QString platform = col("platform");
    const PlatformMatch::Platform p = PlatformMatch::ofConversation(platform);
    const bool ebay = platform == QLatin1String("eBay Kleinanzeigen");
    const QString lower = platform.toLower();
    // The links take the text colour of the palette, so they stay readable on a light and on a
    // dark background.
    const QString colour = ui->PauseButton->palette().color(QPalette::Text).name();
    const QString adId = col("adid");
    const QStringList parts = adId.split(QLatin1Char('|'));
    const bool split = adId.contains(QLatin1Char('|')) && parts.size() > 1;
    // An id of several parts is shown by its second one: "123|456" appears as 456. The queries
    // further down still need the whole adId, or its last part, as the database stores it.
    const QString shownId = split ? parts.at(1) : adId;

    // A newer fill of the window supersedes the other party's details
    // still asked for.
    if (w->profileCall)
        w->profileCall->cancel();
    // Only the branches that start a background read set it again; after any other fill it stays
    // null.
    w->profileCall = nullptr;

    // 1 Picture
    QString picture = col("adimage");
    resolveImagePath(picture, db, true, false);
    QImageReader reader(picture);
    // The format comes from the file's content, so a JPEG saved under the name of a PNG still
    // loads.
    reader.setDecideFormatFromContent(true);
    // No path and an unreadable file both end as a null image, and the label is then hidden
    // instead of keeping the picture of an earlier fill.
    const QImage image = picture.isEmpty() ? QImage() : reader.read();
    if (image.isNull()) {
        ui->AdImage->hide();
    } else {
        QPixmap pixmap = QPixmap::fromImage(image);
        // Pictures are only made smaller, never larger. With a frame of 200 by 200, one of 800 by
        // 600 becomes 200 by 150.
        if (pixmap.width() > ui->AdImage->width() || pixmap.height() > ui->AdImage->height())
            pixmap = pixmap.scaled(ui->AdImage->frameRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        ui->AdImage->setPixmap(pixmap);
        ui->AdImage->show();
    }

    // 2 Title
    QString page;
    // The title is a link only where a page address can be built; for willhaben.at that takes an
    // id of several parts. Without an address the label is emptied.
    if (ebay || lower == QLatin1String("markt.de") || lower == QLatin1String("shpock"))
        page = Conversations::adPageUrl(platform, adId);
    else if (lower == QLatin1String("willhaben.at") && split)
        page = Conversations::adPageUrl(platform, adId);
    ui->TitleLabel->setText(page.isEmpty() ? QString() : link(colour, page, col("adtitle")));

    // 3 First lines
    QStringList lines;
    // The lines are joined as HTML in the end, so each text from the row is escaped as it is
    // added.
    lines << tr("Nummer: %1").arg(shownId.toHtmlEscaped());
    lines << tr("Preis: %1").arg(priceTypeSuffix(col("pricetype"), col("price")).toHtmlEscaped());

    if (col("role").toLower() == QLatin1String("seller")) {
        // 4 The own ad
        QString who = buyerProfileLink(row);
        // The profile link comes with the placeholder TEXTCOLOR, which is filled here because only
        // the panel knows its palette.
        who.replace(QStringLiteral("TEXTCOLOR"), colour);
        ui->WhoWrite->setText(who);
        if (row.value(QStringLiteral("viewcount")).toInt() >= 1)
            lines << tr("Besucherstand: %1").arg(row.value(QStringLiteral("viewcount")).toInt());
        if (row.value(QStringLiteral("watchcount")).toInt() >= 1)
            lines << tr("Beobachterstand: %1").arg(row.value(QStringLiteral("watchcount")).toInt());
        // The count includes this conversation, so one is taken off: three rows mean two earlier
        // enquiries. A failed query gives 0, and qMax keeps that from showing as -1.
        const int enquiries = FolderSql::selectBound(db, QStringLiteral("SELECT count(*) AS n FROM conversationsx WHERE adid = ?"), { adId })
                                  .value(0)
                                  .value(QStringLiteral("n"))
                                  .toInt();
        lines << tr("Anfragen bisher: %1").arg(qMax(0, enquiries - 1));

        // A column name cannot be a bound value, so it is picked from fixed literals; the id
        // itself is bound.
        QString column = QStringLiteral("items.itemid");
        if (lower == QLatin1String("markt.de"))
            column = QStringLiteral("items.marktdeid");
        else if (lower == QLatin1String("quoka"))
            column = QStringLiteral("items.quokaid");
        else if (lower == QLatin1String("willhaben.at") || lower == QLatin1String("shpock"))
            column = QStringLiteral("ip_items_platforms.ip_itemid");
        // For willhaben.at the last part of the id is the key, for the others the whole id.
        const QString itemKey = lower == QLatin1String("willhaben.at") && split ? parts.last() : adId;
        // The LEFT JOIN keeps items without a row in ip_items_platforms, which the platforms with
        // a column in items itself depend on.
        const QList<QVariantMap> items = FolderSql::selectBound(
            db, QStringLiteral("SELECT items.externalid, items.quantity, items.desc, items.sku FROM items LEFT JOIN ip_items_platforms "
                               "ON items.id = ip_items_platforms.ip_parentid WHERE ") + column + QStringLiteral(" = ? LIMIT 1"),
            { itemKey });
        if (!items.isEmpty()) {
            const QVariantMap item = items.first();
            // A stock of 0 is shown only for an item with an externalid; without one, 0 is taken
            // as no stock being kept and the line is left out.
            if (!item.value(QStringLiteral("externalid")).toString().isEmpty() || item.value(QStringLiteral("quantity")).toInt() > 0)
                lines << tr("Letzter Bestand: %1").arg(item.value(QStringLiteral("quantity")).toInt());
            if (!item.value(QStringLiteral("sku")).toString().isEmpty())
                lines << tr("SKU: %1").arg(item.value(QStringLiteral("sku")).toString().toHtmlEscaped());
            lines << descriptionHtml(item.value(QStringLiteral("desc")).toString());
        }

        if (ebay) {
            ui->InfoWid->show();
            // Without the account's row there are no credentials to ask
            // with: the defaults stay.
            const QString buyer = col("useridbuyer");
            // Used twice, for the defaults now and for the reply later. It captures by value,
            // since the second use comes after the local variables are gone.
            auto show = [ui, colour, buyer](const Figures &f) {
                ui->ActiveSince->setText(f.activeSince.toHtmlEscaped());
                ui->AdsOnline->setText(usersAdsLink(colour, buyer, f.ads.trimmed()));
                ui->FeedBack->setText(f.rating.toHtmlEscaped());
                ui->AnswerRate->setText(f.replySpeed.toHtmlEscaped());
                ui->Follower->setText(f.followers.toHtmlEscaped());
            };
            {
                // The defaults go in first, so the figures of an earlier fill do not stand there
                // while the profile is read or if the read fails.
                show(Figures());
                const QList<QVariantMap> accounts
                    = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { col("account").toLongLong() });
                if (!accounts.isEmpty()) {
                    // The profile comes off the window's thread, with an
                    // adapter of its own there; the figures fill in once it
                    // is read.
                    const AccountItem account = AccountDatabase::fromRow(accounts.first());
                    w->profileCall = PeerCall::start<QString>(
                        w,
                        [account, buyer] {
                            std::unique_ptr<Api_Ebay_Kleinanzeigen> api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(account);
                            // Without an adapter the reply is an empty text, from which
                            // fromProfile gives the defaults.
                            return api ? api->getPublicProfile(buyer) : QString();
                        },
                        [show](const QString &reply) { show(fromProfile(reply)); });
                }
            }
        }
    } else {
        // 5 The other party's ad
        const QString seller = col("useridseller");
        if (ebay || lower == QLatin1String("markt.de") || lower == QLatin1String("shpock"))
            lines << tr("Verkäufer: %1").arg(profileLink(p, colour, seller, col("sellername")));
        // The ad page is read only while usersince is blank. The callback below stores what it
        // found, so later fills take these lines from the database; if the page gave no date, the
        // next fill tries again.
        const bool readAd = ebay && col("usersince").trimmed().isEmpty();
        if (ebay) {
            ui->InfoWid->show();
            QString who = sellerProfileLink(row);
            who.replace(QStringLiteral("TEXTCOLOR"), colour);
            ui->WhoWrite->setText(who);
            auto show = [ui, colour, seller](const SellerFigures &s) {
                ui->ActiveSince->setText(s.activeSince.trimmed().toHtmlEscaped());
                ui->AdsOnline->setText(usersAdsLink(colour, seller, s.ads.trimmed()));
                ui->FeedBack->setText(s.rating.toHtmlEscaped());
                ui->AnswerRate->setText(s.replyTime.toHtmlEscaped());
                ui->Follower->setText(s.followers.toHtmlEscaped());
            };
            show(SellerFigures());
            {
                // The seller's stock list and the ad page come off the
                // window's thread; what they bring fills in when they are read.
                struct Pages
                {
                    SellerFigures s;
                    QString since, ads, type, description, rating, replyTime;
                };
                // A copy of the lines collected so far. The callback rebuilds the full text from
                // it instead of adding to whatever the label holds by then.
                const QStringList shown = lines;
                // The id is taken now, so the update further down goes to the conversation this
                // read was started for.
                const qlonglong conversation = w->conversationId.toLongLong();
                w->profileCall = PeerCall::start<Pages>(
                    w,
                    [seller, adId, readAd] {
                        Pages pages;
                        SellerFigures &s = pages.s;
                        Api_Ebay_Kleinanzeigen::getSellerInfo(seller, s.activeSince, s.ads, s.type, s.rating, s.replyTime, s.followers);
                        // A cancel during the first request saves the second one.
                        if (readAd && !PeerCall::cancelledHere())
                            Api_Ebay_Kleinanzeigen::getSellerInfoFromAd(adId, pages.since, pages.ads, pages.type, pages.description,
                                                                        pages.rating, pages.replyTime);
                        return pages;
                    },
                    [ui, db, show, shown, colour, seller, readAd, conversation](const Pages &pages) {
                        show(pages.s);
                        if (!readAd)
                            return;
                        QStringList lines = shown;
                        lines << tr("Aktiv seit: %1").arg(pages.since.toHtmlEscaped());
                        lines << pages.type.trimmed().toHtmlEscaped();
                        if (!pages.ads.trimmed().isEmpty())
                            lines << usersAdsLink(colour, seller, pages.ads.trimmed());
                        // Stored as plain text, escaped only for showing.
                        const QString plain = plainDescription(pages.description);
                        // The empty entry doubles the gap before the description, as the entries
                        // are joined with two breaks each.
                        if (!plain.isEmpty())
                            lines << QString() << descriptionHtml(plain);
                        ui->InfoText->setText(lines.join(QStringLiteral("<br><br>")));
                        // The description is stored plain, so showing it again must go through
                        // descriptionHtml, as the branch for stored details does.
                        FolderSql::execCounted(db,
                                               QStringLiteral("UPDATE conversationsx SET addescription = ?, usersince = ?, adstotal = ?, "
                                                              "usertype = ? WHERE id = ?"),
                                               { plain, pages.since, pages.ads, pages.type, conversation });
                    });
            }
        }
        // With readAd, the ad page's lines follow when it is read.
        if (!readAd) {
            const QString since = col("usersince").trimmed();
            // A "-" in the row stands for no known date and is not shown, but it is not blank
            // either, so it does not cause the ad page to be read again.
            if (since != QLatin1String("-") && !since.isEmpty())
                lines << tr("Aktiv seit: %1").arg(since.toHtmlEscaped());
            lines << col("usertype").trimmed().toHtmlEscaped();
            const QString total = lower == QLatin1String("shpock") ? col("adstotal") : col("adstotal").trimmed();
            const QString profile = profileLink(p, colour, seller, total);
            if (!profile.isEmpty())
                lines << profile;
            const QVariant stored = row.value(QStringLiteral("addescription"));
            if (!stored.isNull() && !stored.toString().isEmpty()) {
                QString text = stored.toString();
                // Text from the first "</div>" on is cut off before the form is judged; left in,
                // that tag would make storedDescription take the whole for plain text.
                const int end = text.indexOf(QLatin1String("</div>"));
                if (end >= 0)
                    text = text.left(end);
                // Both stored forms meet here: HTML is turned back into plain text first, then
                // either is escaped once for the label.
                lines << descriptionHtml(storedDescription(text));
            }
        }
    }

    // 6, 7
    if (lower != QLatin1String("ebay kleinanzeigen"))
        ui->InfoWid->hide();
    // While an ad page is still being read this is the short text; the callback replaces it with
    // the longer one.
    ui->InfoText->setText(lines.join(QStringLiteral("<br><br>")));
}

// Shows the pause, end and edit buttons only if the ad is found among the user's items in folder
// -9 or -7. Each call starts from hidden buttons, so nothing remains from another ad.
void ConversationSidePanel::fillAdButtons(ConversationPopUp *w, const QVariantMap &row)
{
    Ui::ConversationPopUp *ui = w->ui;
    Dbfunc *db = w->db;
    const QString platform = row.value(QStringLiteral("platform")).toString();
    const QString lower = platform.toLower();
    const QString adId = row.value(QStringLiteral("adid")).toString();
    const QStringList parts = adId.split(QLatin1Char('|'));
    const QString shownId = adId.contains(QLatin1Char('|')) && parts.size() > 1 ? parts.at(1) : adId;

    // 8 Ad buttons
    ui->PauseButton->hide();
    ui->EndButton->hide();
    ui->EditButton->hide();
    QString column = QStringLiteral("ip_items_platforms.ip_itemid");
    if (lower == QLatin1String("markt.de"))
        column = QStringLiteral("items.marktdeid");
    else if (lower == QLatin1String("ebay kleinanzeigen"))
        column = QStringLiteral("items.itemid");
    else if (lower == QLatin1String("quoka"))
        column = QStringLiteral("items.quokaid");
    // The brackets around the two folders are needed: AND binds tighter than OR, and without them
    // each item in folder -9 would match, whatever its id.
    const QList<QVariantMap> ads = FolderSql::selectBound(
        db, QStringLiteral("SELECT items.folder AS itemfolder, items.id AS itemrowid FROM items LEFT JOIN ip_items_platforms "
                           "ON items.id = ip_items_platforms.ip_parentid WHERE (items.folder = -9 OR items.folder = -7) AND ")
                + column + QStringLiteral(" = ? LIMIT 1"),
        { shownId });
    if (!ads.isEmpty()) {
        const int id = ads.first().value(QStringLiteral("itemrowid")).toInt();
        // The casts give the braced list one element type. Each button carries the row id of the
        // item as a property, so a click needs no new search.
        for (QWidget *b : { static_cast<QWidget *>(ui->PauseButton), static_cast<QWidget *>(ui->EndButton), static_cast<QWidget *>(ui->EditButton) }) {
            b->show();
            b->setProperty("id", id);
        }
        // Folder -9 offers pausing with action 1, folder -7 resuming with action 2. Action, text
        // and icon have to change together, or the button would do something other than it says.
        if (ads.first().value(QStringLiteral("itemfolder")).toInt() == -9) {
            ui->PauseButton->setProperty("action", 1);
            ui->PauseButton->setText(tr("Pausieren"));
            ui->PauseButton->setIcon(QIcon(QStringLiteral(":/image32/images32/Pause.png")));
        } else {
            ui->PauseButton->setProperty("action", 2);
            ui->PauseButton->setText(tr("Fortsetzen"));
            ui->PauseButton->setIcon(QIcon(QStringLiteral(":/image32/images32/Continue.png")));
        }
    }
}
