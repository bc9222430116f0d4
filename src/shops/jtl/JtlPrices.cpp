/*
 * Works out what an article costs and how that is written in the ad. apply() takes the standard
 * gross price from the net price and the tax rate, lets sourcePrice() swap in another source, and
 * then lets an active special price override both. The whole-unit price, the texts and the base
 * price note come from the result. variantLines() is a separate path that prices each variant from
 * its own net price and leaves out those that cannot be sold. An optional without a value stands
 * for an unknown price, which is kept apart from 0.
 */
#include "JtlPrices.h"

#include "JtlDatabase.h"

#include "common/PriceHelpers.h"

#include <cmath>

namespace {

// NULL or text that is no number reads as 0 here; use amount() where that difference matters.
double real(const DbRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toDouble();
}

// A price column as the database holds it: unknown when NULL or no number.
std::optional<double> amount(const DbRow &row, const char *column)
{
    const QVariant value = row.value(QLatin1String(column));
    bool ok = false;
    const double number = value.isNull() ? 0.0 : value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

int whole(const DbRow &row, const char *column)
{
    return qRound(row.value(QLatin1String(column)).toDouble());
}

} // namespace

JtlPrices::JtlPrices(JtlDatabase &db, int language)
    : m_db(db)
    , m_language(language)
{
}

// The order of the rows matters, since the first one sets the rate before the cap. A single row of
// 20 gives 19; rows of 19 and 7 give 7.
double JtlPrices::taxRate(const DbRows &taxRows, bool roundFirst)
{
    if (taxRows.isEmpty())
        return 0;
    double rate = real(taxRows.first(), "fSteuersatz");
    if (roundFirst)
        rate = qRound(rate);
    if (qRound(rate) > 19)
        rate = 19;
    // Runs after the cap and looks at all rows, so a 7 wins wherever it stands.
    for (const DbRow &row : taxRows)
        if (whole(row, "fSteuersatz") == 7)
            rate = 7;
    return rate;
}

QString JtlPrices::priceText(double amount)
{
    return normalizePriceText(QString::number(amount, 'f', 2));
}

QString JtlPrices::shortNumber(double amount)
{
    // With six significant digits 1234567 would turn into "1.23457e+06". The replacement turns the
    // decimal comma of the price text back into a point, as in the short form.
    if (std::fabs(amount) >= 1000000.0)
        return normalizePriceText(QString::number(amount, 'f', 2)).replace(QLatin1Char(','), QLatin1Char('.'));
    return QString::number(amount, 'g', 6);
}

int JtlPrices::wholePrice(double amount, bool roundDown)
{
    // Six significant digits as the shop shows the price; from one million
    // on in fixed notation, which keeps every whole unit.
    const QString text = std::fabs(amount) >= 1000000.0 ? QString::number(amount, 'f', 2) : QString::number(amount, 'g', 6);
    const int point = text.indexOf(QLatin1Char('.'));
    const QString wholePart = point < 0 ? text : text.left(point);
    int value = qRound(wholePart.toDouble());
    if (roundDown || point < 0)
        return value;
    const QChar first = text.size() > point + 1 ? text.at(point + 1) : QLatin1Char('0');
    // Steps away from zero for both signs, so -11.9 gives -12.
    if (first >= QLatin1Char('1') && first <= QLatin1Char('9'))
        value += amount < 0 ? -1 : 1;
    return value;
}

QString JtlPrices::unit(int unitId)
{
    const JtlResult r = m_db.select(QStringLiteral("SELECT cDisplayCode FROM tMassEinheit WHERE kMassEinheit = ?"), { unitId });
    return r.rows.isEmpty() ? QString() : r.rows.first().value(QStringLiteral("cDisplayCode")).toString();
}

// The group's own price comes first, then its percentage discount, then the standard price. With
// net 100, a discount of 10 and a rate of 19 the result is 90 * 1.19 = 107.1.
double JtlPrices::groupPrice(const DbRow &article, int group, double standard, double rate)
{
    const QVariant id = article.value(QStringLiteral("kArtikel"));
    const JtlResult price =
        m_db.select(QStringLiteral("SELECT kPreis FROM tPreis WHERE kKundenGruppe = ? AND kArtikel = ?"), { group, id });
    if (!price.rows.isEmpty()) {
        const JtlResult detail = m_db.select(
            QStringLiteral("SELECT fNettoPreis FROM tPreisDetail WHERE kPreis = ? AND nAnzahlAb = 0"),
            { price.rows.first().value(QStringLiteral("kPreis")) });
        // A price entry without a row for quantity 0 falls back to the standard price; the group
        // discount is not tried.
        if (detail.rows.isEmpty())
            return standard;
        return gross(real(detail.rows.first(), "fNettoPreis"), rate);
    }
    const JtlResult discount = m_db.select(
        QStringLiteral("SELECT fRabatt FROM tKundenGruppe WHERE kKundenGruppe = ? AND fRabatt > 0"), { group });
    if (discount.rows.isEmpty())
        return standard;
    const double net = real(article, "fVKNetto");
    return gross(net - net * real(discount.rows.first(), "fRabatt") / 100.0, rate);
}

// Zero and the negative numbers choose article columns, 1 to 499999 a free field, and numbers
// above 500000 a customer group. Other numbers give the standard price.
std::optional<double> JtlPrices::sourcePrice(const DbRow &article, int priceSource, std::optional<double> standard,
                                             double rate)
{
    switch (priceSource) {
    case -10:
    case 0:
        return standard;
    // These three columns are taken as they stand, without adding tax. An empty one makes the
    // price unknown; it does not fall back to the standard price.
    case -9:
        return amount(article, "fUVP");
    case -8:
        return amount(article, "fEbayPreis");
    case -7:
        return amount(article, "fAmazonVK");
    default:
        break;
    }
    if (priceSource > 0 && priceSource < 500000) {
        const JtlResult r = m_db.select(
            QStringLiteral("SELECT tArtikelAttributSprache.fWertDecimal AS fWertDecimal FROM tArtikelAttribut, "
                           "tArtikelAttributSprache WHERE tArtikelAttribut.kArtikelAttribut = "
                           "tArtikelAttributSprache.kArtikelAttribut AND tArtikelAttribut.kAttribut = ? AND "
                           "(tArtikelAttributSprache.kSprache = 0 OR tArtikelAttributSprache.kSprache = ?) AND "
                           "tArtikelAttribut.kArtikel = ?"),
            { priceSource, m_language, article.value(QStringLiteral("kArtikel")) });
        // No row means the article does not use the field, so the standard price holds; a row with
        // an empty value makes the price unknown.
        return r.rows.isEmpty() ? standard : amount(r.rows.first(), "fWertDecimal");
    }
    // A group price builds on the standard price: known with it.
    if (priceSource > 500000 && standard)
        return groupPrice(article, priceSource - 500000, *standard, rate);
    return standard;
}

QString JtlPrices::basePriceNote(const DbRow &row, double price)
{
    const double reference = real(row, "fGrundpreisMenge");
    const double content = real(row, "fMassMenge");
    // Both amounts come from the database and may be empty, which reads as 0; content is the
    // divisor below.
    if (reference <= 0 || content <= 0)
        return QString();
    // Scales the price from the content to the reference amount: content 0.5, reference 1 and
    // price 12 give "24.00€/1" followed by the unit.
    return QString::number(reference / content * price, 'f', 2) + QStringLiteral("€/") + shortNumber(reference)
        + unit(whole(row, "kGrundPreisEinheit"));
}

// out.title must be set before the call, because the base price note is put in front of it. A
// second call on the same article would add the note again.
void JtlPrices::apply(const DbRow &article, const DbRows &taxRows, int priceSource, bool roundDown, JtlArticle &out)
{
    const double rate = taxRate(taxRows);
    const double net = real(article, "fVKNetto");
    const std::optional<double> standard =
        amount(article, "fVKNetto") ? std::optional<double>(gross(net, rate)) : std::nullopt;
    // A price the database does not hold (NULL) is unknown, never 0.
    const std::optional<double> source = sourcePrice(article, priceSource, standard, rate);
    out.priceKnown = source.has_value();
    // An unknown price continues as 0, so the texts below are filled all the same; callers have to
    // look at priceKnown.
    double final = source.value_or(0.0);
    out.netPriceText = priceText(net);
    out.vatText = priceText(final - net);

    // The special price must have started. Beyond that one condition is enough: an end still to
    // come, no end date, or nAnzahl above the article's stock.
    const JtlResult special = m_db.select(
        QStringLiteral("SELECT kArtikelSonderpreis, nAnzahl FROM tartikelsonderpreis WHERE kArtikel = ? AND nAktiv = 1 "
                       "AND dStart < getdate() AND (dEnde > getdate() OR dEnde IS NULL OR nAnzahl > ?)"),
        { article.value(QStringLiteral("kArtikel")), whole(article, "fLagerbestand") });
    if (!special.rows.isEmpty()) {
        const JtlResult specialNet = m_db.select(
            QStringLiteral("SELECT fNettoPreis FROM tSonderpreise WHERE kArtikelSonderpreis = ? AND kShop = 0"),
            { special.rows.first().value(QStringLiteral("kArtikelSonderpreis")) });
        const std::optional<double> specialNetPrice =
            specialNet.rows.isEmpty() ? std::nullopt : amount(specialNet.rows.first(), "fNettoPreis");
        // Without a usable net amount the price found above stays in force.
        if (specialNetPrice) {
            const double specialPrice = *specialNetPrice;
            // Uses the first tax rate as a whole number, unlike the standard price: 18.6 counts as
            // 19 here.
            final = gross(specialPrice, taxRate(taxRows, true));
            // A special price makes the price known even when the chosen source had none.
            out.priceKnown = true;
            out.netPriceText = priceText(specialPrice);
            out.vatText = priceText(final - specialPrice);
        }
    }
    out.price = wholePrice(final, roundDown);
    out.priceText = priceText(final);
    // Built on the whole-unit price, so the note agrees with out.price and not with the exact
    // amount in priceText.
    const QString note = basePriceNote(article, out.price);
    if (!note.isEmpty())
        out.title = QLatin1Char('(') + note + QStringLiteral(") ") + out.title;
}

QString JtlPrices::variantLines(const DbRow &parent, const DbRows &taxRows, const DbRows &shippingClasses,
                                const QMap<int, int> &stock)
{
    const JtlResult variants = m_db.select(QStringLiteral("SELECT * FROM tArtikel WHERE kVaterArtikel = ?"),
                                           { parent.value(QStringLiteral("kArtikel")) });
    if (variants.rows.isEmpty())
        return QString();
    const double rate = taxRate(taxRows);
    // Empty but not null, so a caller can tell variants that were all left out from an article
    // that has none.
    QString lines = QLatin1String("");
    for (const DbRow &v : variants.rows) {
        const QVariant id = v.value(QStringLiteral("kArtikel"));
        const JtlResult description = m_db.select(
            QStringLiteral("SELECT cName FROM tArtikelBeschreibung WHERE kPlattform = 1 AND kSprache = ? AND kArtikel = ?"),
            { m_language, id });
        // A variant without a description in this language has no name to show and is left out.
        if (description.rows.isEmpty())
            continue;
        const double price = gross(real(v, "fVKNetto"), rate);
        QString note;
        const QString base = basePriceNote(v, price);
        if (!base.isEmpty())
            note = QStringLiteral(" (") + base + QLatin1Char(')');
        int onHand = 0;
        const int article = qRound(id.toDouble());
        // Values in the map count as final, with the buffer already taken off as
        // JtlLookups::stockPage() does. The fallback query reads the raw stock and subtracts the
        // buffer itself.
        if (stock.contains(article)) {
            onHand = stock.value(article);
        } else {
            const JtlResult row = m_db.select(QStringLiteral("SELECT fVerfuegbar FROM tlagerbestand WHERE kArtikel = ?"), { id });
            if (!row.rows.isEmpty())
                onHand = whole(row.rows.first(), "fVerfuegbar") - whole(v, "nPuffer");
        }
        const bool unmanaged = v.value(QStringLiteral("cLagerAktiv")).toString() == QLatin1String("N");
        // Variants without stock keeping ("N") pass with no stock on hand, but an inactive variant
        // is left out either way.
        if ((onHand < 1 && !unmanaged) || v.value(QStringLiteral("cAktiv")).toString() != QLatin1String("Y"))
            continue;
        if (rate > 0)
            note += QStringLiteral(" inkl. MwSt.");
        const int shippingClass = whole(v, "kVersandklasse");
        if (shippingClass > 0)
            for (const DbRow &c : shippingClasses)
                if (whole(c, "kVersandklasse") == shippingClass)
                    note += QStringLiteral(" Frachtkosten: ") + c.value(QStringLiteral("cName")).toString();
        // Net 10 at a rate of 19 reads "A1 / Shirt: 11.9 EUR inkl. MwSt.". The line break leads,
        // so the block can follow other text directly.
        lines += QLatin1Char('\n') + v.value(QStringLiteral("cArtNr")).toString() + QStringLiteral(" / ")
            + description.rows.first().value(QStringLiteral("cName")).toString() + QStringLiteral(": ")
            + shortNumber(price) + QStringLiteral(" EUR") + note;
    }
    return lines;
}
