/*
 * Asks a JTL-Wawi database for choice lists, stock and category data through m_db.select(). The
 * plain number and name lists share numberedNames(). Stock is read page by page, with the caller
 * handing the same `last` variable back until no rows come. An article count takes the shop from
 * shopFilter(), splits the categories into batches and adds up what countBatch() returns.
 * lastError is not cleared by a later success, so it tells nothing about the latest call on its
 * own.
 */
#include "JtlLookups.h"

#include "JtlDatabase.h"

#include "common/TextBetween.h"

namespace {

// Accepts a null flag and never writes false, so one flag can collect failures over several calls.
void markFailed(bool *failed, bool isFailure)
{
    if (failed && isFailure)
        *failed = true;
}

} // namespace

JtlLookups::JtlLookups(JtlDatabase &db)
    : m_db(db)
{
}

QMap<int, QString> JtlLookups::numberedNames(const QString &statement, const QString &key, const QString &name)
{
    QMap<int, QString> out;
    const JtlResult r = m_db.select(statement);
    if (!r.ok)
        lastError = r.error;
    // A number that occurs twice keeps the name of its later row. The map sorts by number, so the
    // statement's name order is not kept.
    for (const DbRow &row : r.rows)
        out.insert(row.value(key).toInt(), row.value(name).toString());
    return out;
}

QMap<int, QString> JtlLookups::imagePlatforms()
{
    return numberedNames(QStringLiteral("SELECT tPlattform.cName, tPlattform.nPlattform FROM tArtikelbildPlattform, "
                                        "tPlattform WHERE tArtikelbildPlattform.kPlattform = tPlattform.nPlattform "
                                        "GROUP BY tPlattform.nPlattform, tPlattform.cName ORDER BY tPlattform.cName"),
                         QStringLiteral("nPlattform"), QStringLiteral("cName"));
}

QMap<int, QString> JtlLookups::shops()
{
    return numberedNames(QStringLiteral("SELECT kShop, cName FROM tShop ORDER BY cName ASC"), QStringLiteral("kShop"),
                         QStringLiteral("cName"));
}

QMap<int, QString> JtlLookups::ebayUsers()
{
    return numberedNames(QStringLiteral("SELECT kEbayuser, [Name] FROM ebay_user ORDER BY [Name] ASC"),
                         QStringLiteral("kEbayuser"), QStringLiteral("Name"));
}

int JtlLookups::defaultLanguage()
{
    const JtlResult r = m_db.select(QStringLiteral("SELECT kSprache FROM tSpracheUsed WHERE nStandard=1"));
    if (!r.ok)
        lastError = r.error;
    return r.firstInt(QStringLiteral("kSprache"));
}

int JtlLookups::stockCount(bool *failed)
{
    // DISTINCT because the join gives one row per stock record: an article held in two warehouses
    // must count once, to agree with the grouped pages of stockPage().
    const JtlResult r = m_db.select(QStringLiteral(
        "SELECT count(DISTINCT tlagerbestand.kArtikel) AS M FROM tlagerbestand, tArtikel WHERE "
        "tlagerbestand.kArtikel=tArtikel.kArtikel AND tlagerbestand.nLagerAktiv = 1 AND tArtikel.cAktiv = 'Y'"));
    if (!r.ok)
        lastError = r.error;
    markFailed(failed, !r.ok);
    return r.firstInt(QStringLiteral("M"));
}

// Pages by key, not by offset, so each call resumes behind the highest number read. With last = 0
// and articles 3, 8 and 9 the first call returns 3 and leaves last at 9; the next one returns 0.
int JtlLookups::stockPage(int &last, QMap<int, int> &stock)
{
    // The join repeats the article's buffer on each of its stock rows, so MAX takes it once where
    // SUM would multiply it: stocks of 5 and 7 with a buffer of 2 give 12 - 2 = 10.
    const JtlResult r = m_db.select(
        QStringLiteral("SELECT TOP 50 tlagerbestand.kArtikel AS kArtikel, SUM(tlagerbestand.fVerfuegbar) AS fVerfuegbar, "
                       "MAX(tArtikel.nPuffer) AS nPuffer FROM tlagerbestand, tArtikel WHERE "
                       "tlagerbestand.kArtikel=tArtikel.kArtikel AND tlagerbestand.nLagerAktiv = 1 AND "
                       "tArtikel.cAktiv = 'Y' AND tlagerbestand.kArtikel > ? GROUP BY tlagerbestand.kArtikel "
                       "ORDER BY tlagerbestand.kArtikel ASC"),
        { last });
    if (!r.ok) {
        // last and stock are still unchanged here, so the same page can be asked for again.
        lastError = r.error;
        return -1;
    }
    for (const DbRow &row : r.rows) {
        const int article = qRound(row.value(QStringLiteral("kArtikel")).toDouble());
        // May go below zero: 3 available with a buffer of 5 is stored as -2.
        stock.insert(article, qRound(row.value(QStringLiteral("fVerfuegbar")).toDouble())
                                  - qRound(row.value(QStringLiteral("nPuffer")).toDouble()));
        last = article;
    }
    return r.rows.size();
}

QStringList JtlLookups::articleCategories(const QString &article, bool *failed)
{
    QStringList out;
    const JtlResult r = m_db.select(QStringLiteral("SELECT kKategorie FROM tkategorieartikel WHERE kArtikel = ? "
                                                   "ORDER BY kKategorieArtikel ASC"),
                                    { article.toLongLong() });
    if (!r.ok)
        lastError = r.error;
    markFailed(failed, !r.ok);
    // Goes through double so that a key delivered as a decimal still prints as a whole number.
    for (const DbRow &row : r.rows)
        out << QString::number(qRound64(row.value(QStringLiteral("kKategorie")).toDouble()));
    return out;
}

int JtlLookups::shopFilter(const QString &options)
{
    if (!options.contains(QLatin1String("JTLSHOP[")))
        return -1;
    bool ok = false;
    const int shop = textBetween(options, QStringLiteral("JTLSHOP["), QStringLiteral("]")).trimmed().toInt(&ok);
    // "JTLSHOP[3]" gives 3, while "JTLSHOP[abc]" and "JTLSHOP[-1]" both give -2, so a negative
    // number is not mistaken for the missing tag.
    return ok && shop >= 0 ? shop : -2;
}

int JtlLookups::countBatch(const QStringList &batch, int shop, bool *failed)
{
    // Nothing can match, so no statement runs and failed stays as it was.
    if (shop == -2)
        return 0;
    QString statement = QStringLiteral("SELECT count(tArtikel.kArtikel) AS M FROM tArtikel, tkategorieartikel");
    if (shop >= 0)
        statement += QStringLiteral(", tArtikelShop");
    // The category numbers go into the text unbound; articleCount() makes them from int values.
    // The batch must not be empty, because SQL Server rejects "IN ()".
    statement += QStringLiteral(" WHERE tArtikel.kArtikel = tkategorieartikel.kArtikel AND tkategorieartikel.kKategorie IN (")
        + batch.join(QLatin1Char(',')) + QStringLiteral(") AND tArtikel.cAktiv = 'Y'");
    QVariantList values;
    if (shop >= 0) {
        statement += QStringLiteral(" AND tArtikelShop.kArtikel = tArtikel.kArtikel AND tArtikelShop.kShop = ?");
        values << shop;
    }
    const JtlResult r = m_db.select(statement, values);
    if (!r.ok)
        lastError = r.error;
    markFailed(failed, !r.ok);
    return r.firstInt(QStringLiteral("M"));
}

int JtlLookups::articleCount(const QList<int> &categories, const QString &options, bool *failed)
{
    const int shop = shopFilter(options);
    int total = 0;
    QStringList batch;
    for (const int category : categories) {
        batch << QString::number(category);
        // Tested after the append, so a full batch holds 31 numbers: 70 categories run as 31, 31
        // and 8. A failing batch does not stop the loop, so the total counts only while failed is
        // unset.
        if (batch.size() > 30) {
            total += countBatch(batch, shop, failed);
            batch.clear();
        }
    }
    if (!batch.isEmpty())
        total += countBatch(batch, shop, failed);
    return total;
}

QStringList JtlLookups::freeFields(int language, bool priceFields)
{
    QStringList out;
    QString statement = QStringLiteral("SELECT kAttribut,nIstMehrsprachig,cBeschreibung,kFeldTyp,cGruppeName FROM "
                                       "tAttribut WHERE nIstFreifeld=1 AND nReadOnly=0");
    statement += priceFields ? QStringLiteral(" AND kFeldTyp=10 ") : QStringLiteral(" AND (kFeldTyp=12 OR kFeldTyp=3) ");
    statement += QStringLiteral(" ORDER BY cGruppeName, nSortierung ASC");
    const JtlResult attributes = m_db.select(statement);
    for (const DbRow &row : attributes.rows) {
        const int number = row.value(QStringLiteral("kAttribut")).toInt();
        // Names of fields that are not multilingual are looked up under language 0.
        const int nameLanguage = row.value(QStringLiteral("nIstMehrsprachig")).toInt() != 0 ? language : 0;
        const JtlResult name =
            m_db.select(QStringLiteral("SELECT cName FROM tAttributSprache WHERE kAttribut = ? AND kSprache = ?"),
                        { number, nameLanguage });
        if (!name.rows.isEmpty())
            out << QString::number(number) + QStringLiteral("!!!") + name.rows.first().value(QStringLiteral("cName")).toString();
        else
            out << QString::number(number) + QStringLiteral("!!!") + QString::number(number) + tr(" - Feldname nicht erkannt");
    }
    if (priceFields) {
        const JtlResult groups = m_db.select(QStringLiteral("SELECT * FROM tKundenGruppe"));
        for (const DbRow &row : groups.rows) {
            const QString name = row.value(QStringLiteral("cName")).toString();
            if (name == QLatin1String("Endkunden"))
                continue;
            // The offset keeps group numbers apart from free field numbers in one list: group 3
            // becomes 500003, which JtlPrices::sourcePrice() turns back into 3.
            out << QString::number(row.value(QStringLiteral("kKundenGruppe")).toInt() + 500000) + QStringLiteral("!!!")
                    + tr("Gruppe") + QStringLiteral(": ") + name;
        }
    }
    return out;
}
