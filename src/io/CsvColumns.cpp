/*
 * Decides which columns of the items table the CSV import offers for mapping, as update key and
 * for writing, and converts a mapping to and from its saved text. The column rules are separate
 * lists, so a column may be barred from one use and open for another. Everything here is
 * stateless: the tables are constant, and the functions depend on their arguments and, for
 * descriptions, on the installed translation. formatFieldMaps and parseFieldMaps share the
 * separators "==" and "!!!" and have to change together.
 */
#include "CsvColumns.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

// A list of exclusions: a column added to the items table is offered for mapping until it is named
// here. The names are compared case-sensitively.
const QSet<QString> &unmappable()
{
    static const QSet<QString> names = {
        "quokawatchcount", "quokaviewcount", "kalaydoviewcount", "marktdeviewcount", "watchcount", "viewcount",
        "starttime", "enddate", "marktdestarttime", "marktdeenddate", "quokastarttime", "quokaenddate",
        "kalaydostarttime", "kalaydoenddate", "folder", "folderactive", "paypal", "itemid", "marktdeid", "quokaid",
        "marktdecattext", "kalaydocattext", "quokacattext", "category", "state", "marktdestate", "quokastate",
        "quokaidmod", "is_edit", "parentad", "kalaydoid", "kalaydostate", "hasonline", "company", "hasonlinesince",
        "totalwatchcount", "totalviewcount", "do_update", "folderold", "seourl", "messagecount", "messageunread",
        "shippingprovided", "features", "external_hash", "external_change", "image_thumb", "questionsend",
        "galleryImageIndex", "questionsenddate", "keywords", "readin", "questionsfromac", "lasterror",
        "do_update_ebay", "do_update_marktde", "do_update_kalaydo", "do_update_quoka", "sale_on", "sale_datetime",
        "sale_price",
    };
    return names;
}

// Plain literals, because QT_TRANSLATE_NOOP only marks a text. The translation happens in
// description, so a language installed after start-up still takes effect.
struct Description
{
    const char *column;
    const char *text;
};

// QT_TRANSLATE_NOOP so that lupdate sees every entry in the dialog's context.
const Description kDescriptions[] = {
    { "id", QT_TRANSLATE_NOOP("CsvImport", "id - Interne Datenbank ID (nur aktualisierend)") },
    { "canextend", QT_TRANSLATE_NOOP("CsvImport", "canextend - Internes Verlängerungsfeld") },
    { "account", QT_TRANSLATE_NOOP("CsvImport", "account - Konto ID eBay Kleinanzeigen") },
    { "account_marktde", QT_TRANSLATE_NOOP("CsvImport", "account_marktde - Konto ID markt.de") },
    { "account_kalaydo", QT_TRANSLATE_NOOP("CsvImport", "account_kalaydo - Konto ID kalaydo") },
    { "account_quoka", QT_TRANSLATE_NOOP("CsvImport", "account_quoka - Konto ID Quoka") },
    { "marktdecatid", QT_TRANSLATE_NOOP("CsvImport", "marktdecatid - Kategoriennummer markt.de") },
    { "kalaydocatid", QT_TRANSLATE_NOOP("CsvImport", "kalaydocatid - Kategoriennummer kalaydo") },
    { "quokacatid", QT_TRANSLATE_NOOP("CsvImport", "quokacatid - Kategoriennummer Quoka") },
    { "categoryid", QT_TRANSLATE_NOOP("CsvImport", "categoryid - Kategoriennummer eBay Kleinanzeigen") },
    { "marktdecatattr", QT_TRANSLATE_NOOP("CsvImport", "marktdecatattr - Attribute markt.de") },
    { "kalaydocatattr", QT_TRANSLATE_NOOP("CsvImport", "kalaydocatattr - Attribute kalaydo") },
    { "quokacatattr", QT_TRANSLATE_NOOP("CsvImport", "quokacatattr - Attribute Quoka") },
    { "attribute", QT_TRANSLATE_NOOP("CsvImport", "attribute - Attribute eBay Kleinanzeigen") },
    { "marktde_active", QT_TRANSLATE_NOOP("CsvImport", "marktde_active - Plattform markt.de aktiv") },
    { "kalaydo_active", QT_TRANSLATE_NOOP("CsvImport", "kalaydo_active - Plattform kalaydo aktiv") },
    { "quoka_active", QT_TRANSLATE_NOOP("CsvImport", "quoka_active - Plattform Quoka aktiv") },
    { "ebay_active", QT_TRANSLATE_NOOP("CsvImport", "ebay_active - Plattform eBay Kleinanzeigen aktiv") },
    { "title", QT_TRANSLATE_NOOP("CsvImport", "title - Anzeigentitel") },
    { "price", QT_TRANSLATE_NOOP("CsvImport", "price - Preis (Ganzzahl)") },
    { "sku", QT_TRANSLATE_NOOP("CsvImport", "sku - Eigene Artikelnummer (wird nicht übertragen)") },
    { "adtype", QT_TRANSLATE_NOOP("CsvImport", "adtype - Anzeigentyp (0=Angebot, 1=Gesuch)") },
    { "pricetype", QT_TRANSLATE_NOOP("CsvImport", "pricetype - Preistyp (0=Fest, 1=VB, 2=Verschenken)") },
    { "postalcode", QT_TRANSLATE_NOOP("CsvImport", "postalcode - Standort/Postleitzahl") },
    { "street", QT_TRANSLATE_NOOP("CsvImport", "street - Standort/Strasse") },
    { "myname", QT_TRANSLATE_NOOP("CsvImport", "myname - Kontakt-Name") },
    { "myphone", QT_TRANSLATE_NOOP("CsvImport", "myphone - Kontakt-Telefon") },
    { "desc", QT_TRANSLATE_NOOP("CsvImport", "desc - Beschreibung") },
    { "marker", QT_TRANSLATE_NOOP("CsvImport", "marker - Farbliche Markierung") },
    { "planning", QT_TRANSLATE_NOOP("CsvImport", "planning - Startzeitplanung (yyyy-MM-dd HH:mm:ss)") },
    { "notes", QT_TRANSLATE_NOOP("CsvImport", "notes - Interne Notizen") },
    { "externalid", QT_TRANSLATE_NOOP("CsvImport", "Externe ID - In Verbindung mit Schnittstellen") },
    { "disableextend", QT_TRANSLATE_NOOP("CsvImport", "disableextend - Anzeige nicht autom. verlängern = 1") },
    { "quantity", QT_TRANSLATE_NOOP("CsvImport", "quantity - Verfügbare Menge") },
    { "currency", QT_TRANSLATE_NOOP("CsvImport", "currency - Währung (shpock)") },
    { "facebookcategory", QT_TRANSLATE_NOOP("CsvImport", "facebookcategory - Kategorienbezeichnung Facebook") },
    { "autoresponder", QT_TRANSLATE_NOOP("CsvImport", "autoresponder - Text für automatische Antwort") },
    { "shopurl", QT_TRANSLATE_NOOP("CsvImport", "shopurl - Vollständige URL zum Angebot") },
};

} // namespace

namespace CsvColumns {

// "id" passes, as it can be mapped to find the row to update; isNeverUpdated is what keeps it from
// being written.
bool isMappable(const QString &column)
{
    return !column.isEmpty() && !unmappable().contains(column);
}

// Has its own, shorter list: "itemid" is refused by isMappable but accepted here, while "folder"
// and "state" are refused by both.
bool isUpdateKey(const QString &column)
{
    static const QSet<QString> excluded = { "folder", "state", "marktdestate", "quokastate", "is_edit", "parentad",
                                            "hasonline", "hasonlinesince" };
    return !column.isEmpty() && !excluded.contains(column);
}

// Scans the table in order and compares the exact name. "sku" gives its German text; a column
// without an entry comes back unchanged, so a new column still gets a readable line in the box.
QString description(const QString &column)
{
    for (const Description &d : kDescriptions) {
        if (column == QLatin1String(d.column))
            return QCoreApplication::translate("CsvImport", d.text);
    }
    return column;
}

// Nothing is escaped, so a column name must contain neither "==" nor "!!!". No assignments give an
// empty text, which parseFieldMaps turns back into an empty list.
QString formatFieldMaps(const Assignments &assignments)
{
    QStringList pieces;
    for (const auto &a : assignments)
        pieces << QString::number(a.first) + QStringLiteral("==") + a.second;
    return pieces.join(QStringLiteral("!!!"));
}

// "0==title!!!2==price" gives ("0", "title") and ("2", "price"). Neither the index nor the column
// is checked against a file or the table here; the caller matches them with its boxes.
QList<QPair<QString, QString>> parseFieldMaps(const QString &text)
{
    QList<QPair<QString, QString>> pieces;
    for (const QString &piece : text.split(QStringLiteral("!!!"))) {
        // A piece that does not split into two is dropped silently: an empty text splits into one
        // part, "3==a==b" into three. Empty parts count, so "3==" is kept with an empty column.
        const QStringList parts = piece.split(QStringLiteral("=="));
        if (parts.size() == 2)
            pieces << qMakePair(parts.at(0), parts.at(1));
    }
    return pieces;
}

// Ignores case, unlike the sets above, so "ID" and "ItemId" are caught as well. Anything that
// builds an update from mapped columns needs this test, since isMappable lets "id" through.
bool isNeverUpdated(const QString &column)
{
    return column.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0
        || column.compare(QLatin1String("itemid"), Qt::CaseInsensitive) == 0;
}

} // namespace CsvColumns
