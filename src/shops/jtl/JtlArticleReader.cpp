/*
 * Pages through the articles of JTL-Wawi with one cursor per category part and builds a JtlArticle
 * from each row that is new or changed. page() loads the language and shipping classes, then
 * readPart() fetches the next rows of a part, works out the stock, drops unchanged articles and
 * hands the rest to convert(), which gathers texts, prices and features with further statements.
 * One JtlReadState has to be passed to all pages of a run. Its moreRows, not an empty result,
 * tells whether rows were still found. Failures within one article are noticed by comparing the
 * database's failedCount().
 */
#include "JtlArticleReader.h"

#include "JtlDatabase.h"
#include "JtlLookups.h"
#include "JtlPrices.h"

#include "common/TextBetween.h"

#include <QDateTime>
#include <QDebug>

namespace {

QString text(const DbRow &row, const char *column)
{
    return row.value(QLatin1String(column)).toString();
}

// Dates get a fixed format without milliseconds because the change stamp is compared as text;
// QVariant's own conversion would give the ISO form with a "T" between day and time.
QString valueText(const QVariant &v)
{
    if (v.type() == QVariant::DateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

} // namespace

JtlArticleReader::JtlArticleReader(JtlDatabase &db, JtlReaderSettings settings)
    : m_db(db)
    , m_settings(std::move(settings))
{
}

QList<QList<int>> JtlArticleReader::parts(const QList<int> &categories)
{
    QList<QList<int>> out;
    QList<int> part;
    for (const int c : categories) {
        part << c;
        // A part is closed when it holds 31 entries, so 40 categories give parts of 31 and 9.
        if (part.size() > 30) {
            out << part;
            part.clear();
        }
    }
    // Without this check a multiple of 31 would end in an empty part, and with it an empty IN ()
    // in the statement.
    if (!part.isEmpty())
        out << part;
    return out;
}

// The key depends on the order of the ids: "5,7" and "7,5" have separate cursors. The category
// list must therefore keep its order during a run, or reading starts again at 0.
QString JtlArticleReader::partKey(const QList<int> &part)
{
    QStringList numbers;
    for (const int c : part)
        numbers << QString::number(c);
    return numbers.join(QLatin1Char(','));
}

QList<JtlArticle> JtlArticleReader::page(const QList<int> &categories, JtlReadState &state,
                                         const QMap<QString, QString> &stamps, const QMap<int, int> &stock)
{
    // Only moreRows is reset for each page; the cursors, seen, failed and failedArticles carry
    // over from page to page.
    state.moreRows = false;
    QList<JtlArticle> out;
    const QList<QList<int>> all = parts(categories);
    if (all.isEmpty())
        return out;
    // Language and shipping classes go into every article: without them
    // no article of the page is read.
    const int failedBefore = m_db.failedCount();
    m_language = JtlLookups(m_db).defaultLanguage();
    m_shipping = m_db.select(QStringLiteral("SELECT * FROM tVersandklasse")).rows;
    // The language comes back as a bare number and the shipping rows are taken without their ok
    // flag, so only the failure count shows that one of the two reads went wrong.
    if (m_db.failedCount() != failedBefore) {
        state.failed = true;
        state.error = m_db.lastErrorText();
        return out;
    }
    for (const QList<int> &part : all)
        readPart(part, state, stamps, stock, out);
    return out;
}

// Reads the rows of one part that lie above its cursor and appends the articles to deliver to out.
// A part whose cursor is -1 is finished and costs no further statement.
void JtlArticleReader::readPart(const QList<int> &part, JtlReadState &state, const QMap<QString, QString> &stamps,
                                const QMap<int, int> &stock, QList<JtlArticle> &out)
{
    const QString key = partKey(part);
    if (!state.cursors.contains(key))
        state.cursors.insert(key, 0);
    if (state.cursors.value(key) == -1)
        return;
    const int shop = JtlLookups::shopFilter(m_settings.options);
    // With -2 nothing is read and the part counts as done; a value from 0 up restricts the
    // articles to that shop, and other negative values add no restriction.
    if (shop == -2) {
        state.cursors.insert(key, -1);
        return;
    }
    QString statement = QStringLiteral("SELECT TOP 50 tArtikel.* FROM tArtikel, tkategorieartikel");
    if (shop >= 0)
        statement += QStringLiteral(", tArtikelShop");
    QStringList marks;
    // The values must follow the order of the "?" marks in the statement: cursor, categories,
    // date, then the shop if there is one.
    QVariantList values{ state.cursors.value(key) };
    for (const int c : part) {
        marks << QStringLiteral("?");
        values << c;
    }
    statement += QStringLiteral(" WHERE tArtikel.kArtikel = tkategorieartikel.kArtikel AND tArtikel.kArtikel > ? AND "
                                "tkategorieartikel.kKategorie IN (")
        + marks.join(QLatin1Char(',')) + QStringLiteral(") AND tArtikel.dMod >= CAST(? AS DATE) AND tArtikel.cAktiv = 'Y'");
    values << m_settings.modifiedSince;
    if (m_settings.parentsOnly)
        statement += QStringLiteral(" AND tArtikel.kVaterArtikel = 0");
    if (shop >= 0) {
        statement += QStringLiteral(" AND tArtikelShop.kArtikel = tArtikel.kArtikel AND tArtikelShop.kShop = ?");
        values << shop;
    }
    // The cursor relies on this order. Without it TOP 50 could return a high kArtikel first, and
    // the lower ones not yet read would be passed over on the next page.
    statement += QStringLiteral(" ORDER BY tArtikel.kArtikel ASC");
    const JtlResult rows = m_db.select(statement, values);
    // A failed statement that brings no rows also closes the part below, so state.failed is what
    // tells it apart from a part read to its end.
    if (!rows.ok) {
        state.failed = true;
        state.error = rows.error;
    }
    if (rows.rows.isEmpty()) {
        state.cursors.insert(key, -1);
        return;
    }
    for (const DbRow &row : rows.rows) {
        // Set for any row, even if the article turns out unchanged or is skipped, so that a page
        // without results does not end the run early.
        state.moreRows = true;
        // Going through double also accepts a number delivered as text such as "12.0", for which
        // toInt() would give 0.
        const int article = qRound(row.value(QStringLiteral("kArtikel")).toDouble());
        const QString id = QString::number(article);
        state.seen << m_settings.uid + QLatin1Char('_') + id;
        // The cursor moves before any check, so an article that is skipped or fails is not fetched
        // again on the next page of this run.
        if (article > state.cursors.value(key))
            state.cursors.insert(key, article);

        const int failedBefore = m_db.failedCount();
        // Tells whether a statement has failed since this article was begun, and notes the article
        // once in failedArticles even if it is asked again.
        const auto failedNow = [&] {
            if (m_db.failedCount() == failedBefore)
                return false;
            qWarning().noquote() << "JTL article" << id << "skipped, a statement failed:" << m_db.lastErrorText();
            if (!state.failedArticles.contains(id))
                state.failedArticles << id;
            return true;
        };
        int quantity = 0;
        // The given stock map wins and is taken as it stands. Otherwise the available amounts are
        // summed and the article's buffer is taken off: 4.5 and 3.1 with nPuffer 2 give 8 - 2 = 6.
        // Without stock rows the quantity stays 0 and no buffer is applied.
        if (stock.contains(article)) {
            quantity = stock.value(article);
        } else {
            const JtlResult s =
                m_db.select(QStringLiteral("SELECT fVerfuegbar FROM tlagerbestand WHERE kArtikel = ?"), { article });
            if (!s.rows.isEmpty()) {
                double sum = 0;
                for (const DbRow &r : s.rows)
                    sum += r.value(QStringLiteral("fVerfuegbar")).toDouble();
                quantity = qRound(sum) - qRound(row.value(QStringLiteral("nPuffer")).toDouble());
            }
        }
        if (failedNow())
            continue;
        const QString stamp = valueText(row.value(QStringLiteral("dMod")));
        // A stamp "2024-01-02 10:00:00" with quantity 5 is compared as "2024-01-02 10:00:005". One
        // differing piece is enough to read the article again, so all its items must be up to date
        // before it is skipped. The check comes before convert() to save that method's statements.
        if (stamps.contains(id)) {
            bool unchanged = true;
            for (const QString &piece : stamps.value(id).split(QLatin1Char(',')))
                if (piece != stamp + QString::number(quantity))
                    unchanged = false;
            if (unchanged)
                continue;
        }
        bool known = false;
        // The join returns an article once for each of its categories in the part, and another
        // part can return it too; the first one on the page is kept.
        for (const JtlArticle &a : out)
            known = known || a.articleId == id;
        if (known)
            continue;
        JtlArticle a;
        a.quantity = quantity;
        a.articleId = id;
        a.sku = text(row, "cArtNr");
        a.changeStamp = stamp;
        // convert() also returns false when its link statement fails. That is why failedNow() is
        // evaluated first below: the article is then noted as failed instead of being dropped
        // silently.
        const bool converted = convert(row, part, stock, a);
        // Nothing of an article goes out when one of its reads failed.
        if (!failedNow() && converted)
            out << a;
    }
}

// A failed statement looks like a missing row here; readPart() finds the difference afterwards
// through the failure count.
DbRow JtlArticleReader::descriptionRow(int platform, const QVariant &article, bool &found)
{
    const JtlResult r = m_db.select(QStringLiteral("SELECT cName, cBeschreibung, cKurzBeschreibung FROM "
                                                   "tArtikelBeschreibung WHERE kPlattform = ? AND kSprache = ? AND kArtikel = ?"),
                                    { platform, m_language, article });
    found = !r.rows.isEmpty();
    return found ? r.rows.first() : DbRow();
}

// Accepts values stored for the standard language or for language 0. An empty result makes
// convert() keep the text it already has.
QString JtlArticleReader::freeFieldText(int field, const QVariant &article)
{
    const JtlResult r = m_db.select(
        QStringLiteral("SELECT tArtikelAttributSprache.cWertVarchar AS cWertVarchar FROM tArtikelAttribut, "
                       "tArtikelAttributSprache WHERE tArtikelAttribut.kArtikelAttribut = "
                       "tArtikelAttributSprache.kArtikelAttribut AND tArtikelAttribut.kAttribut = ? AND "
                       "(tArtikelAttributSprache.kSprache = 0 OR tArtikelAttributSprache.kSprache = ?) AND "
                       "tArtikelAttribut.kArtikel = ?"),
        { field, m_language, article });
    return r.rows.isEmpty() ? QString() : text(r.rows.first(), "cWertVarchar");
}

QString JtlArticleReader::featureLines(const QVariant &article)
{
    const JtlResult r = m_db.select(
        QStringLiteral("SELECT tMerkmalSprache.cName AS cName, tMerkmalWertSprache.cWert AS cWert FROM "
                       "tMerkmalWertSprache, tArtikelMerkmal, tmerkmal, tMerkmalSprache WHERE "
                       "tMerkmalWertSprache.kMerkmalWert = tArtikelMerkmal.kMerkmalWert AND tmerkmal.kMerkmal = "
                       "tArtikelMerkmal.kMerkmal AND tMerkmalSprache.kMerkmal = tArtikelMerkmal.kMerkmal AND "
                       "tArtikelMerkmal.kArtikel = ?"),
        { article });
    if (r.rows.isEmpty())
        return QString();
    // The option is tested separately from its list, so that without it each feature with a name
    // passes. "PROPERTIESONLY[Farbe|Material]" lets through just these two names, compared
    // exactly.
    const bool restricted = m_settings.options.contains(QLatin1String("PROPERTIESONLY["));
    const QStringList allowed =
        textBetween(m_settings.options, QStringLiteral("PROPERTIESONLY["), QStringLiteral("]")).split(QLatin1Char('|'));
    QStringList lines;
    for (const DbRow &row : r.rows) {
        const QString name = text(row, "cName");
        if (name.isEmpty() || (restricted && !allowed.contains(name)))
            continue;
        lines << QStringLiteral("• ") + name + QStringLiteral(": ") + text(row, "cWert");
    }
    return lines.join(QLatin1Char('\n'));
}

QString JtlArticleReader::tidyDescription(QString d)
{
    d.replace(QStringLiteral("<br />"), QStringLiteral("<br>"));
    d.replace(QStringLiteral("<br/>"), QStringLiteral("<br>"));
    // The single characters at the end also clear a Windows line end: "</p>\r\n" first loses the
    // "\r" and then the "\n".
    for (const char *tail : { "\r\r", "\n\n", "\r\n\r\n", "\r", "\n", "\r\n" })
        d.replace(QStringLiteral("</p>") + QLatin1String(tail), QStringLiteral("</p>"));
    for (const char *tail : { "\r", "\n", "\r\n" })
        d.replace(QStringLiteral("<br>") + QLatin1String(tail), QStringLiteral("<br>"));
    return d;
}

bool JtlArticleReader::hasIgnoreTag(const QString &text)
{
    return text.contains(QLatin1String("{#}")) || text.contains(QLatin1String("EbKl{#"));
}

// Fills a from the article row and further reads. False means the article is not delivered: none
// of its categories belongs to the part, or its description carries an ignore tag.
bool JtlArticleReader::convert(const DbRow &row, const QList<int> &part, const QMap<int, int> &stock, JtlArticle &a)
{
    const QVariant id = row.value(QStringLiteral("kArtikel"));
    const JtlResult links = m_db.select(
        QStringLiteral("SELECT kKategorie FROM tkategorieartikel WHERE kArtikel = ? ORDER BY kKategorieArtikel ASC"), { id });
    QList<int> kept;
    for (const DbRow &l : links.rows) {
        const int c = qRound(l.value(QStringLiteral("kKategorie")).toDouble());
        if (part.contains(c))
            kept << c;
    }
    if (kept.isEmpty())
        return false;
    // The first link in kKategorieArtikel order that lies in this part becomes the main category.
    // Links to 7, 12 and 9 with a part holding 9 and 12 give main category 12 and extra category
    // 9.
    a.categoryId = kept.takeFirst();
    a.extraCategoryIds = kept;

    const DbRows taxRows = m_db.select(QStringLiteral("SELECT fSteuersatz FROM tSteuersatz WHERE kSteuerklasse = ? "
                                                      "ORDER BY fSteuersatz DESC"),
                                       { row.value(QStringLiteral("kSteuerklasse")) })
                               .rows;
    if (taxRows.isEmpty())
        qWarning() << "Keine Steuersätze gefunden!";

    bool standardFound = false;
    // The row of platform 1 is the base: the short text, or the long one if the short is empty.
    // The sources below replace it only with text that is not empty.
    const DbRow standard = descriptionRow(1, id, standardFound);
    if (standardFound) {
        a.description = text(standard, "cKurzBeschreibung");
        if (a.description.isEmpty())
            a.description = text(standard, "cBeschreibung");
        a.title = text(standard, "cName");
    }
    if (m_settings.titleField > 0) {
        const QString t = freeFieldText(m_settings.titleField, id);
        if (!t.isEmpty())
            a.title = t;
    }
    // An unset source (0) counts as -10, which keeps the base description.
    const int source = m_settings.descriptionSource == 0 ? -10 : m_settings.descriptionSource;
    int platform = 0;
    bool longText = false;
    // Negative sources and 2 choose a platform row and its short or long text. Other positive
    // numbers are free field ids, so free field 2 cannot be reached this way. Unlisted negative
    // numbers leave the base text.
    switch (source) {
    case -10:
        break;
    case -9:
        if (standardFound && !text(standard, "cBeschreibung").isEmpty())
            a.description = text(standard, "cBeschreibung");
        break;
    case -30: platform = 30; break;
    case -31: platform = 30; longText = true; break;
    case -50: platform = 50; break;
    case -51: platform = 50; longText = true; break;
    case -10000: platform = 10001; break;
    case -10001: platform = 10001; longText = true; break;
    case 2: platform = 2; longText = true; break;
    default:
        if (source > 0) {
            const QString t = freeFieldText(source, id);
            if (!t.isEmpty())
                a.description = t;
            else
                qWarning().noquote() << QStringLiteral("Achtung: Das JTL Attributfeld %1 konnte nicht gefunden werden.(%2)")
                                            .arg(source)
                                            .arg(m_db.lastErrorText());
        }
        break;
    }
    if (platform > 0) {
        bool found = false;
        const DbRow other = descriptionRow(platform, id, found);
        if (found) {
            const QString d = text(other, longText ? "cBeschreibung" : "cKurzBeschreibung");
            if (!d.isEmpty())
                a.description = d;
            // This comes after the title free field, so a name in the platform row has the last
            // word on the title.
            if (!text(other, "cName").isEmpty())
                a.title = text(other, "cName");
        }
    }
    // Replaces whatever source was chosen above, but only if the platform 1 row exists.
    if (m_settings.options.contains(QLatin1String("COMBINEDESC[]")) && standardFound)
        a.description = text(standard, "cKurzBeschreibung") + QStringLiteral("\n\n") + text(standard, "cBeschreibung");
    a.description.replace(QStringLiteral("<br />"), QStringLiteral("<br>"));
    a.description.replace(QStringLiteral("<br/>"), QStringLiteral("<br>"));
    if (hasIgnoreTag(a.description)) {
        qInfo().noquote() << "ignore TAG found for " + a.articleId;
        return false;
    }
    a.description = tidyDescription(a.description);

    JtlPrices prices(m_db, m_language);
    if (row.value(QStringLiteral("nIstVater")).toInt() == 1) {
        const QString lines = prices.variantLines(row, taxRows, m_shipping, stock);
        // A null result leaves variantsText untouched, while an empty but non-null one overwrites
        // it.
        if (!lines.isNull())
            a.variantsText = lines;
    }
    prices.apply(row, taxRows, m_settings.priceSource == 0 ? -10 : m_settings.priceSource, m_settings.roundDown, a);
    // Each "$column$" in the description becomes that column's value, for example "$cArtNr$" the
    // article number. This runs after the tidying, so the inserted values keep their line breaks.
    for (const QString &column : row.keys())
        a.description.replace(QLatin1Char('$') + column + QLatin1Char('$'), valueText(row.value(column)));
    a.propertiesText = featureLines(id);
    return true;
}
