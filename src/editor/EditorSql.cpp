/*
 * Runs the editor's statements on the connection of the given Dbfunc. Single statements go through
 * select() and exec(). Those over many rows go through forEachChunk(), which splits the rows into
 * several statements and hands each to a callback that calls exec() or select(). writeTexts()
 * leaves the writing to AdWrites and decides how a price is worked out and which stored price must
 * still be there when it is written.
 */
#include "EditorSql.h"

#include "PriceFormula.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace EditorSql {

QList<QVariantMap> select(Dbfunc *db, const QString &statement, const QVariantList &values)
{
    return select(db, statement, values, nullptr);
}

QList<QVariantMap> select(Dbfunc *db, const QString &statement, const QVariantList &values, bool *ok)
{
    return FolderSql::selectBound(db, statement, values, ok);
}

bool exec(Dbfunc *db, const QString &statement, const QVariantList &values)
{
    if (!db)
        return false;
    QSqlQuery query(db->database);
    // Null texts are replaced here, so callers of exec() need not do it; select() passes its
    // values on unchanged.
    return FolderSql::execBound(db, query, statement, notNull(values));
}

QVariantList notNull(const QVariantList &values)
{
    QVariantList out;
    out.reserve(values.size());
    for (const QVariant &v : values)
        out << ((v.isNull() && v.type() == QVariant::String) ? QVariant(QStringLiteral("")) : v);
    return out;
}

// Texts that are not whole numbers are skipped, so the result can be shorter than the input and
// positions need not match: " 12 ", "x", "7" gives 12, 7. Duplicates stay.
QVariantList numericIds(const QStringList &ids)
{
    QVariantList out;
    for (const QString &id : ids) {
        bool ok = false;
        const qlonglong value = id.trimmed().toLongLong(&ok);
        if (ok)
            out << value;
    }
    return out;
}

QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

namespace {

// The text of one row's marks: a whole number goes in as its digits (an
// id, a flag: the program's own integers), anything else is bound.
QString rowText(const QString &rowMarks, const QVariantList &rowValues, int first, int perRow, QVariantList *bound)
{
    QString text;
    text.reserve(rowMarks.size() + perRow * 8);
    int k = first;
    for (const QChar c : rowMarks) {
        if (c != QLatin1Char('?')) {
            text += c;
            continue;
        }
        // Each "?" takes the next value, so k runs from first over perRow values. The marks left
        // in the text match the values appended to bound in number and order.
        text += FolderSql::valueMark(rowValues.at(k++), bound);
    }
    return text;
}

// Calls run with each statement's text and bound values.
bool forEachChunk(const Dbfunc *db, const QString &statement, const QVariantList &values, const QString &rowMarks,
                  const QVariantList &rowValues, const std::function<bool(const QString &, const QVariantList &)> &run)
{
    const int perRow = qMax(1, int(rowMarks.count(QLatin1Char('?'))));
    // Qt gives every value of a SQLite statement a name, and SQLite finds
    // each name by walking the names before it: the work of one statement
    // grows with the square of its values, so SQLite's carry a hundred.
    const int limit = db->isMySql ? kMaxBoundIds : 100;
    constexpr int kRowsPerStatement = 500;
    // Integer division: values that do not fill a whole last row are left out, so rowValues should
    // hold a multiple of perRow.
    const int rows = int(rowValues.size()) / perRow;
    int row = 0;
    while (row < rows) {
        QStringList marks;
        // Each statement starts again with the shared values, since they stand before the rows in
        // every one of them.
        QVariantList bound = values;
        while (row < rows && marks.size() < kRowsPerStatement) {
            QVariantList mine;
            const QString text = rowText(rowMarks, rowValues, row * perRow, perRow, &mine);
            // The first row is taken even if it exceeds the limit, otherwise the loop would never
            // advance. Example with limit 100, two shared values and three bound texts per row: 32
            // rows give 98 values, the 33rd would make 101 and opens the next statement. With 1200
            // whole-number ids nothing is bound per row, so the row limit decides: 500, 500 and
            // 200.
            if (!marks.isEmpty() && bound.size() + mine.size() > limit)
                break;
            marks << text;
            bound += mine;
            ++row;
        }
        if (!run(statement.arg(marks.join(QStringLiteral(", "))), bound))
            return false;
    }
    return true;
}

} // namespace

// Statements that ran before a failing one are not undone here; a caller that needs all or nothing
// has to wrap the call in a transaction.
bool execRows(Dbfunc *db, const QString &statement, const QVariantList &values, const QString &rowMarks,
              const QVariantList &rowValues)
{
    return forEachChunk(db, statement, values, rowMarks, rowValues,
                        [db](const QString &text, const QVariantList &bound) { return exec(db, text, bound); });
}

QList<QVariantMap> selectRows(Dbfunc *db, const QString &statement, const QVariantList &values,
                              const QString &rowMarks, const QVariantList &rowValues, bool *ok)
{
    QList<QVariantMap> rows;
    *ok = forEachChunk(db, statement, values, rowMarks, rowValues,
                       [db, &rows](const QString &text, const QVariantList &bound) {
                           bool done = false;
                           rows << select(db, text, bound, &done);
                           return done;
                       });
    // Rows of the statements that succeeded are dropped, so a caller never takes a partial result
    // for the whole.
    if (!*ok)
        rows.clear();
    return rows;
}

AdWriteResult writeTexts(Dbfunc *db, const QList<qlonglong> &ids, AdValues values, const QString &priceColumn,
                         const PriceFormula *formula, const QHash<qlonglong, qint64> &storedPrices)
{
    AdWrites writes(db);
    AdWriteResult all;
    const bool priced = !priceColumn.isEmpty() && formula;
    if (!priced || !formula->isRelative()) {
        qint64 price = 0;
        if (priced) {
            // A formula that is not relative gives the same price for any start value, hence the
            // 0.
            formula->applyTo(0, &price);
            values << qMakePair(priceColumn, QVariant(price));
        }
        return values.isEmpty() || ids.isEmpty() ? all : writes.writeTexts(AdSelection::of(ids), values);
    }
    if (ids.size() > 1) {
        // Each ad its own new price, in one statement per batch, written
        // only while its price is still the one it was worked out from.
        QStringList columns;
        QVariantList shared;
        for (const auto &value : qAsConst(values)) {
            columns << value.first;
            shared << value.second;
        }
        columns << priceColumn;
        QList<QVariantList> rows;
        QVariantList read;
        for (qlonglong id : ids) {
            qint64 price = 0;
            // All prices are worked out before anything is written, so one that is too large stops
            // the edit with no ad changed. An id missing in storedPrices counts as price 0.
            if (!formula->applyTo(storedPrices.value(id), &price)) {
                all.error = QCoreApplication::translate("AddItem", "Der neue Preis ist zu groß");
                return all;
            }
            // The price comes last, as in columns; rows and read follow the order of ids.
            rows << (shared + QVariantList{ price });
            read << storedPrices.value(id);
        }
        return writes.writeEach(AdWrites::Gate::Texts, ids, columns, rows, priceColumn, read);
    }
    // At most one id gets here. Without ids the map is empty and an empty result is returned.
    QMap<qint64, QList<qlonglong>> byPrice;
    for (qlonglong id : ids)
        byPrice[storedPrices.value(id)] << id;
    for (auto it = byPrice.constBegin(); it != byPrice.constEnd() && all.ok(); ++it) {
        qint64 price = 0;
        if (!formula->applyTo(it.key(), &price)) {
            all.error = QCoreApplication::translate("AddItem", "Der neue Preis ist zu groß");
            break;
        }
        AdValues priceValues = values;
        priceValues << qMakePair(priceColumn, QVariant(price));
        // The condition compares with the price as read: if 100 was read and the formula makes it
        // 110, the row is written only while it still holds 100. COALESCE lets a NULL price match
        // the 0 that a missing entry gives.
        all.add(writes.writeTexts(
            AdSelection::of(it.value()).where(QStringLiteral("COALESCE(%1, 0) = ?").arg(priceColumn), { it.key() }),
            priceValues));
    }
    return all;
}

} // namespace EditorSql
