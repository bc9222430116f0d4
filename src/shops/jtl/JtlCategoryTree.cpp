/*
 * Flattens the category table into a list in which each parent stands before its children. read()
 * first collects the ids of all categories, chooses the start and then lets descend() call itself
 * level by level, one statement per category. Both share m_listed, which keeps a category from
 * being listed twice.
 */
#include "JtlCategoryTree.h"

#include "JtlDatabase.h"
#include "JtlLookups.h"

#include <QDebug>

namespace {

// Ends in AND, so a condition must be appended; the first "?" is the language. The join leaves out
// categories without a name in that language for shop 0, and descend() then does not reach their
// children through them.
const char *const kNamedCategories =
    "SELECT tkategorie.kKategorie AS kKategorie, tKategorieSprache.cName AS cName, tkategorie.kOberKategorie AS "
    "kOberKategorie FROM tkategorie, tKategorieSprache WHERE tkategorie.kKategorie = tKategorieSprache.kKategorie AND "
    "tKategorieSprache.kSprache = ? AND tKategorieSprache.kShop = 0 AND ";

qint64 number(const DbRow &row, const char *column)
{
    return qRound64(row.value(QLatin1String(column)).toDouble());
}

} // namespace

JtlCategoryTree::JtlCategoryTree(JtlDatabase &db)
    : m_db(db)
{
}

QList<ShopCategory> JtlCategoryTree::read(int start, QStringList &allIds, bool *failed)
{
    m_listed.clear();
    QList<ShopCategory> out;
    const JtlResult all = m_db.select(QStringLiteral("SELECT kKategorie,kOberKategorie FROM tkategorie"));
    if (!all.ok) {
        // The flag is only ever set, and allIds is appended to, so the caller passes false and an
        // empty list.
        if (failed)
            *failed = true;
        return out;
    }
    // Finds the level above the top categories: parents 0, 0 and 3 give 0, from which the descent
    // starts.
    qint64 smallest = -1;
    for (const DbRow &row : all.rows) {
        allIds << QString::number(number(row, "kKategorie"));
        const qint64 parent = number(row, "kOberKategorie");
        if (smallest == -1 || parent < smallest)
            smallest = parent;
    }
    const qint64 from = start == 0 ? smallest : start;
    qInfo() << "min. categoryId" << from;
    const int language = JtlLookups(m_db).defaultLanguage();
    if (from > 0 && start > 0) {
        const JtlResult self = m_db.select(QLatin1String(kNamedCategories)
                                               + QStringLiteral("tkategorie.kKategorie = ? ORDER BY tkategorie.kOberKategorie, "
                                                                "tKategorieSprache.cName ASC"),
                                           { language, from });
        for (const DbRow &row : self.rows) {
            // The chosen start category gets parent 0 whatever its real parent is, which places it
            // directly below the interface's root folder.
            out << ShopCategory{ number(row, "kKategorie"), row.value(QStringLiteral("cName")).toString(), 0 };
            m_listed.insert(number(row, "kKategorie"));
        }
    }
    m_listed.insert(from);
    descend(out, from, language);
    return out;
}

void JtlCategoryTree::descend(QList<ShopCategory> &out, qint64 parent, int language)
{
    const JtlResult children = m_db.select(
        QLatin1String(kNamedCategories)
            + QStringLiteral("tkategorie.kOberKategorie = ? ORDER BY tkategorie.kOberKategorie, tKategorieSprache.cName ASC"),
        { language, parent });
    for (const DbRow &row : children.rows) {
        const qint64 id = number(row, "kKategorie");
        if (m_listed.contains(id))
            continue;
        // Marked before the descent: if 4 lies below 7 and 7 below 4, the second meeting with 4 is
        // skipped and the recursion ends.
        m_listed.insert(id);
        out << ShopCategory{ id, row.value(QStringLiteral("cName")).toString(), number(row, "kOberKategorie") };
        descend(out, id, language);
    }
}
