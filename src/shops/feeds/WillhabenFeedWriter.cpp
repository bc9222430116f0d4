/*
 * Writes one ad as an ITEM element to the caller's text stream, in a fixed order of elements. The
 * values come from the ad's row, the account's row and the category passed in, whose attributes
 * are resolved with the path from the shared category object. The writer keeps references to the
 * account, the categories, the upload and the shortcuts, so these must outlive it, while the
 * picture path and the stamp are copied. Nothing is stored here: the result of writeItem tells the
 * caller that the ad had no change stamp yet.
 */
#include "WillhabenFeedWriter.h"

#include "FeedText.h"
#include "FeedUpload.h"
#include "WillhabenFeedCategories.h"

#include <QTextStream>

namespace {

// Only the value goes through feedCdata; name and indent come out raw and must be valid XML as
// they stand. Two tabs fit the direct children of ITEM, and the children of ADMIN pass three.
void willhabenCdata(QTextStream &out, const char *name, const QString &value, const char *indent = "\t\t")
{
    out << indent << '<' << name << '>' << feedCdata(value) << "</" << name << ">\n";
}

void willhabenPlain(QTextStream &out, const char *name, const QString &value)
{
    out << "\t\t<" << name << '>' << feedXmlText(value) << "</" << name << ">\n";
}

} // namespace

WillhabenFeedWriter::WillhabenFeedWriter(const DbRow &account, WillhabenFeedCategories &categories,
                                         FeedUpload &upload, const DbRows &shortcuts, const QString &imagesPath,
                                         const QString &stamp)
    : m_account(account)
    , m_categories(categories)
    , m_upload(upload)
    , m_shortcuts(shortcuts)
    , m_imagesPath(imagesPath)
    , m_stamp(stamp)
{
}

QString WillhabenFeedWriter::countryName(const QString &code)
{
    // Built on the first call and kept for later ones. Codes are compared as text, so "-141" gives
    // Österreich, while "141" or an empty code falls through to the default.
    static const QHash<QString, QString> names = {
        { QStringLiteral("-141"), QStringLiteral("Österreich") },  { QStringLiteral("-137"), QStringLiteral("Deutschland") },
        { QStringLiteral("-139"), QStringLiteral("Ungarn") },      { QStringLiteral("-169"), QStringLiteral("Slowenien") },
        { QStringLiteral("-127"), QStringLiteral("Italien") },     { QStringLiteral("-128"), QStringLiteral("Kroatien") },
        { QStringLiteral("-136"), QStringLiteral("Tschechien") },  { QStringLiteral("-168"), QStringLiteral("Slowakei") },
        { QStringLiteral("-166"), QStringLiteral("Frankreich") },  { QStringLiteral("-57"), QStringLiteral("Niederlande") },
        { QStringLiteral("-134"), QStringLiteral("Spanien") },     { QStringLiteral("-44"), QStringLiteral("Polen") },
        { QStringLiteral("-53"), QStringLiteral("Türkei") },       { QStringLiteral("-13"), QStringLiteral("Schweiz") },
        { QStringLiteral("20784"), QStringLiteral("Serbien") },    { QStringLiteral("22100"), QStringLiteral("Sonstige") },
    };
    return names.value(code, QStringLiteral("Deutschland"));
}

bool WillhabenFeedWriter::writeItem(QTextStream &out, const DbRow &item, const WillhabenCategory &category)
{
    auto column = [&item](const char *name) { return item.value(QLatin1String(name)).toString(); };
    auto account = [this](const char *name) { return m_account.value(QLatin1String(name)).toString(); };
    const QString sku = column("sku");
    const QString stored = column("external_change");
    // The ad's own stamp wins over the one given to the constructor. The same test decides the
    // return value, so true means that m_stamp is what the feed carries for this ad.
    const QString stamp = stored.isEmpty() ? m_stamp : stored;

    out << "\t<ITEM>\n";
    // An ad without a sku is identified by its row id, while its REFERENCE below stays empty.
    willhabenPlain(out, "ID", sku.isEmpty() ? column("id") : sku);
    willhabenCdata(out, "TITLE", column("title"));
    willhabenCdata(out, "CATEGORYTEXT1", category.text);
    willhabenCdata(out, "DESCRIPTION", feedDescription(item.toMap(), m_shortcuts, account("footer")));
    willhabenCdata(out, "PRICE", column("price"));
    willhabenCdata(out, "SHOPLINK", column("shopurl"));
    willhabenCdata(out, "SHOPLINKCAPTION", QStringLiteral("Hier geht es zur Anzeige im Shop"));
    willhabenCdata(out, "REFERENCE", sku);
    // The picture elements arrive as finished markup, so they are streamed without escaping, which
    // would destroy their tags.
    out << "\t\t<PICTURES>\n" << m_upload.pictureElements(item, m_imagesPath) << "\t\t</PICTURES>\n";

    // One call yields the delivery, the conditions and the attribute lines. CONDITION is repeated
    // for each entry and is absent when there is none.
    const WillhabenAttributeElements attributes = WillhabenFeedCategories::attributeElements(
        category.id, category.attributes, m_categories.path(category.id));
    willhabenPlain(out, "DELIVERY", attributes.delivery);
    for (const QString &condition : attributes.conditions)
        willhabenPlain(out, "CONDITION", condition);
    out << "\t\t<ATTRIBUTES>\r\n" << attributes.lines << "\t\t</ATTRIBUTES>\n";

    willhabenCdata(out, "CONTACTNAME", account("myname"));
    willhabenCdata(out, "CONTACTEMAIL", account("username"));
    willhabenCdata(out, "CONTACTPHONE1", account("myphone"));
    willhabenCdata(out, "CONTACTSTREET", account("street"));
    willhabenCdata(out, "CONTACTZIP", feedPostalCode(account("postalcode")));
    willhabenCdata(out, "CONTACTCOUNTRY", countryName(account("country")));
    out << "\t\t<ADMIN>\n\t\t\t<PUBLISHALSOONMARKETPLACE>YES</PUBLISHALSOONMARKETPLACE>\n";
    willhabenCdata(out, "CHANGETIMESTAMPDATE", stamp, "\t\t\t");
    willhabenCdata(out, "CHANGETIMESTAMPPICTURES", stamp, "\t\t\t");
    out << "\t\t</ADMIN>\n";
    const QString notes = column("notes");
    // Without notes the element is still written, as an empty tag, so XYZFELD is present in every
    // ITEM.
    if (notes.isEmpty())
        out << "\t\t<XYZFELD/>\n";
    else
        willhabenCdata(out, "XYZFELD", notes);
    out << "\t</ITEM>\n";
    return stored.isEmpty();
}
