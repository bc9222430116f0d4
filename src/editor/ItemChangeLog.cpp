/*
 * Compares an ad's row before and after a save and turns the differences into history texts and
 * update marks. describeItemUpdate() only computes, from fixed column lists that are built once
 * and shared; logItemUpdate() writes its result, first the texts through add(), then the marks.
 * The rows passed in should hold the columns that itemUpdateColumns() names, because a column
 * absent from both rows reads as unchanged.
 */
#include "ItemChangeLog.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"

#include <QCoreApplication>
#include <QHash>
#include <QDebug>
#include <QSqlError>

#include "EditorSql.h"

// A missing column also reads as "", so NULL, empty and missing are all the same to the
// comparisons. Numbers are compared by their text: 5 and "5" are equal.
QString columnText(const QVariantMap &row, const QString &column)
{
    return row.value(column).toString();
}

ItemChangeLog::ItemChangeLog(Dbfunc *db)
    : m_db(db)
{
}

ItemChangeLog::~ItemChangeLog() = default;

bool ItemChangeLog::add(qint64 itemId, const QString &text)
{
    if (!m_db)
        return false;
    if (!m_insert) {
        auto query = std::make_unique<QSqlQuery>(m_db->database);
        if (!query->prepare(QStringLiteral("INSERT INTO whatwedo (dbid, infotext, indate) VALUES (?, ?, ?)"))) {
            m_db->lastError = query->lastError().text();
            qWarning() << "SQL Error: " << m_db->lastError << " from query: history insert";
            return false;
        }
        // Kept only once prepare() succeeded, so after a failure the next call prepares again
        // instead of running a broken query.
        m_insert = std::move(query);
    }
    m_insert->bindValue(0, itemId);
    // A longer text is cut to its first 255 characters without an error.
    m_insert->bindValue(1, text.left(255));
    m_insert->bindValue(2, Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (m_insert->exec())
        return true;
    m_db->lastError = m_insert->lastError().text();
    qWarning() << "SQL Error: " << m_db->lastError << " from query: history insert";
    return false;
}

// Hands all entries over in one call, without the prepared query that add() keeps.
bool ItemChangeLog::addAll(const QList<QPair<qint64, QString>> &entries)
{
    if (!m_db)
        return false;
    return logItemActions(m_db, entries);
}

namespace {

using Column = ItemChangeLog::Column;

// The name of a column as the rows are keyed, made once for the columns of
// the lists below (columnNames()): a bulk edit compares some thirty columns
// of every ad.
const QHash<const char *, QString> &columnNames();

// The hash is keyed by the pointer, not by the characters, so a lookup hits only for the very
// literals held in the column lists. Any other pointer falls back to a fresh conversion, which
// gives the same name, just more slowly.
QString columnName(const char *name)
{
    const QHash<const char *, QString> &names = columnNames();
    const auto found = names.constFind(name);
    return found == names.constEnd() ? QString::fromLatin1(name) : found.value();
}

// The texts of the columns whose values, read as text, differ.
void addChanged(QStringList &texts, const QVariantMap &before, const QVariantMap &after, const QList<Column> &columns)
{
    // Texts are appended in list order, so the order of a column list is the order of the history
    // entries.
    for (const Column &c : columns) {
        const QString name = columnName(c.name);
        if (columnText(before, name) != columnText(after, name))
            texts << QCoreApplication::translate("AddItem", c.text);
    }
}

QString pictureColumn(int n)
{
    // Index n - 1 holds picture n: 1 is "image", 2 is "image2", up to "image64". Higher numbers
    // are put together on each call.
    static const QStringList names = [] {
        QStringList made{ QStringLiteral("image") };
        for (int k = 2; k <= 64; ++k)
            made << QStringLiteral("image%1").arg(k);
        return made;
    }();
    if (n >= 1 && n <= names.size())
        return names.at(n - 1);
    return n == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(n);
}

QList<Column> listGeneralColumns(bool bulk, bool descriptionEdited)
{
    static const Column title = { "title", QT_TRANSLATE_NOOP("AddItem", "Titel wurde geändert") };
    static const Column desc = { "desc", QT_TRANSLATE_NOOP("AddItem", "Beschreibung wurde geändert") };
    static const Column autoresponder = { "autoresponder",
                                          QT_TRANSLATE_NOOP("AddItem", "Autoresponder wurde geändert") };
    static const QList<Column> prices = {
        { "price", QT_TRANSLATE_NOOP("AddItem", "Preis wurde geändert") },
        { "sale_price", QT_TRANSLATE_NOOP("AddItem", "Verkaufspreis wurde geändert") },
    };
    static const Column country = { "sale_ship_country", QT_TRANSLATE_NOOP("AddItem", "Verkaufsland wurde geändert") };
    static const QList<Column> contact = {
        { "pricetype", QT_TRANSLATE_NOOP("AddItem", "Preistyp wurde geändert") },
        { "adtype", QT_TRANSLATE_NOOP("AddItem", "Angebotstyp wurde geändert") },
        { "myname", QT_TRANSLATE_NOOP("AddItem", "Kontaktname wurde geändert") },
        { "myphone", QT_TRANSLATE_NOOP("AddItem", "Kontakt - Telefon wurde geändert") },
        { "street", QT_TRANSLATE_NOOP("AddItem", "Strasse wurde geändert") },
        { "postalcode", QT_TRANSLATE_NOOP("AddItem", "Postleitzahl wurde geändert") },
    };

    QList<Column> general;
    if (bulk) {
        // The bulk list always has the description, whatever descriptionEdited says, and leaves
        // out sale_ship_country. The single save lists the description only when it was edited.
        general << title << desc << prices << contact << autoresponder;
    } else {
        general << title << autoresponder;
        if (descriptionEdited)
            general << desc;
        general << prices << country << contact;
    }
    return general;
}

// The platforms whose update mark an update of items sets.
struct Block
{
    const char *active;
    const char *mark;
    QList<Column> columns;
};

// Each block's active column is also among its compared columns. Since describeItemUpdate() skips
// blocks that are not active afterwards, a difference there can only mean that the platform was
// switched on, which is what the text says. Switching one off gives neither a text nor a mark.
QList<Block> listBlocks(bool bulk)
{
    return {
        { "ebay_active", "do_update_ebay",
          { { "ebay_active", QT_TRANSLATE_NOOP("AddItem", "Anzeige für eBay Kleinanzeigen aktiviert") },
            { "attribute", QT_TRANSLATE_NOOP("AddItem", "Attribute für eBay Kleinanzeigen wurden geändert") },
            { "categoryid", QT_TRANSLATE_NOOP("AddItem", "Kategorie für eBay Kleinanzeigen wurde geändert") } } },
        { "quoka_active", "do_update_quoka",
          { { "quoka_active", QT_TRANSLATE_NOOP("AddItem", "Anzeige für Quoka aktiviert") },
            { "quokacatattr", QT_TRANSLATE_NOOP("AddItem", "Attribute für Quoka wurden geändert") },
            { "quokacatid", QT_TRANSLATE_NOOP("AddItem", "Kategorie für Quoka wurde geändert") },
            { "shippingprovided", bulk ? QT_TRANSLATE_NOOP("AddItem", "Versandoption für Quoka geändert")
                                       : QT_TRANSLATE_NOOP("AddItem", "Versandoption für Quoka wurde geändert") } } },
        { "marktde_active", "do_update_marktde",
          { { "marktde_active", QT_TRANSLATE_NOOP("AddItem", "Anzeige für markt.de aktiviert") },
            { "marktdecatattr", QT_TRANSLATE_NOOP("AddItem", "Attribute für markt.de wurden geändert") },
            { "marktdecatid", QT_TRANSLATE_NOOP("AddItem", "Kategorie für markt.de wurde geändert") } } },
    };
}

// The lists above, made once each (they are read for every ad of a bulk
// edit).
const QList<Column> &generalColumns(bool bulk, bool descriptionEdited)
{
    static const QList<Column> lists[4] = { listGeneralColumns(false, false), listGeneralColumns(false, true),
                                            listGeneralColumns(true, false), listGeneralColumns(true, true) };
    // Bulk adds 2 and the description 1, so the index matches the order above: bulk without the
    // description is 2.
    return lists[(bulk ? 2 : 0) + (descriptionEdited ? 1 : 0)];
}

const QList<Block> &blocks(bool bulk)
{
    static const QList<Block> lists[2] = { listBlocks(false), listBlocks(true) };
    return lists[bulk ? 1 : 0];
}

// Filled from generalColumns() and blocks(), which must not call columnName() while they are
// built: that would enter the initialisation of this static again before it has finished.
const QHash<const char *, QString> &columnNames()
{
    static const QHash<const char *, QString> names = [] {
        QHash<const char *, QString> made;
        const auto add = [&made](const char *name) { made.insert(name, QString::fromLatin1(name)); };
        for (bool bulk : { false, true }) {
            // The lists with the description contain all columns of those without it, so passing
            // true covers both.
            for (const Column &c : generalColumns(bulk, true))
                add(c.name);
            for (const Block &b : blocks(bulk)) {
                add(b.active);
                for (const Column &c : b.columns)
                    add(c.name);
            }
        }
        return made;
    }();
    return names;
}

} // namespace

ItemChangeLog::ItemUpdate ItemChangeLog::describeItemUpdate(const QVariantMap &before, const QVariantMap &after,
                                                            bool bulk, int pictures, bool descriptionEdited)
{
    ItemUpdate update;
    // Without both rows there is nothing to compare; the empty result leads to no history and no
    // marks.
    if (before.isEmpty() || after.isEmpty())
        return update;
    addChanged(update.texts, before, after, generalColumns(bulk, descriptionEdited));
    for (int n = 1; n <= pictures; ++n) {
        const QString name = pictureColumn(n);
        if (columnText(before, name) != columnText(after, name))
            update.texts << QCoreApplication::translate("AddItem", "%1 wurde geändert").arg(name);
    }
    // Has to be read before the platform blocks add their texts, or a change on one platform would
    // count as general and mark the other active ones too.
    update.generalChanged = !update.texts.isEmpty();

    for (const Block &b : blocks(bulk)) {
        if (columnText(after, columnName(b.active)) != QLatin1String("1"))
            continue;
        const int written = update.texts.size();
        addChanged(update.texts, before, after, b.columns);
        // A platform is marked for a general change or when its own block added a text. Example:
        // only the title changed, ebay_active is "1" and the others "0". The result is one text,
        // generalChanged true and the single mark do_update_ebay. If only categoryid had changed,
        // the mark would be the same but generalChanged false.
        if (update.generalChanged || update.texts.size() > written)
            update.marks << QLatin1String(b.mark);
    }
    return update;
}

QStringList ItemChangeLog::itemUpdateColumns(int pictures)
{
    QStringList names;
    for (bool bulk : { false, true }) {
        QList<Column> columns = generalColumns(bulk, true);
        // The null text is harmless because only the names are read below. The active column is in
        // b.columns as well, and both variants share most names, so the duplicates are removed at
        // the end.
        for (const Block &b : blocks(bulk))
            columns << Column{ b.active, nullptr } << b.columns;
        for (const Column &c : qAsConst(columns))
            names << QLatin1String(c.name);
    }
    for (int n = 1; n <= pictures; ++n)
        names << pictureColumn(n);
    names.removeDuplicates();
    return names;
}

QStringList ItemChangeLog::markColumns()
{
    QStringList names;
    // Either variant would do, as both have the same active columns.
    for (const Block &b : blocks(true))
        names << QLatin1String(b.active);
    return names;
}

bool ItemChangeLog::logItemUpdate(qint64 itemId, const QVariantMap &before, const QVariantMap &after, bool bulk,
                                  int pictures, bool descriptionEdited, bool *generalChanged)
{
    // generalChanged is set before the first write, so the caller gets it even when a write fails.
    const ItemUpdate update = describeItemUpdate(before, after, bulk, pictures, descriptionEdited);
    *generalChanged = update.generalChanged;
    for (const QString &text : update.texts) {
        if (!add(itemId, text))
            return false;
    }
    // The update marks go with the contents they follow.
    AdValues marks;
    for (const QString &mark : update.marks)
        marks << qMakePair(mark, QVariant(1));
    // With no marks nothing is written and the call succeeds. No price column is passed, so the
    // marks go in as plain values.
    return marks.isEmpty() || EditorSql::writeTexts(m_db, { itemId }, marks).ok();
}
