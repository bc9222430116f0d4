#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "db/AdWrites.h"

class Dbfunc;
class PriceFormula;

// Reading helpers of the ad editor on the editor's Dbfunc connection, with
// every outside value bound.
namespace EditorSql {

// Rows of a SELECT with positional bound values, in the order the database
// delivers them; empty on failure (logged, text in db->lastError).
QList<QVariantMap> select(Dbfunc *db, const QString &statement, const QVariantList &values = {});
// The same; ok tells an empty result from a failed statement.
QList<QVariantMap> select(Dbfunc *db, const QString &statement, const QVariantList &values, bool *ok);

// Runs one statement with positional bound values; false on failure
// (logged, text in db->lastError). No reconnect: a statement inside a
// transaction never silently lands outside it.
bool exec(Dbfunc *db, const QString &statement, const QVariantList &values = {});

// The values with every null text made empty: the editor's columns are
// NOT NULL, and an empty field gives a null QString.
QVariantList notNull(const QVariantList &values);

// The ids that are whole numbers, as numbers.
QVariantList numericIds(const QStringList &ids);

// Most bound values one statement carries: well below SQLite's 999 and
// MySQL's 65535.
constexpr int kMaxBoundIds = 500;

// "?, ?, ?" for n values.
QString placeholders(int n);

// A statement over many rows: "%1" in statement stands for the rows, each
// rowMarks ("?" for an id list, "(?, ?)" for the rows of an INSERT) joined
// by ", ", with its share of rowValues; values are bound before the rows.
// A whole number among the rows' values goes in as its digits, any other
// value is bound. Runs as many statements as the limit of bound values
// asks (and at most 500 rows each), rows in order; none without rows. False on the first failure (logged, text in
// db->lastError).
bool execRows(Dbfunc *db, const QString &statement, const QVariantList &values, const QString &rowMarks,
              const QVariantList &rowValues);
// The same for a SELECT: the rows of all its statements; ok tells an
// empty result from a failed statement.
QList<QVariantMap> selectRows(Dbfunc *db, const QString &statement, const QVariantList &values,
                              const QString &rowMarks, const QVariantList &rowValues, bool *ok);

// Writes an edit's values into the ads' contents through AdWrites
// (Gate::Texts). With a price column the price goes
// too: a whole amount alike for all; a change of the stored price (an
// amount, a percentage) worked out from each ad's price as read
// (storedPrices), one write per stored price, each only while the ad
// still has it (an ad whose price changed meanwhile is in unmatched).
AdWriteResult writeTexts(Dbfunc *db, const QList<qlonglong> &ids, AdValues values,
                         const QString &priceColumn = QString(), const PriceFormula *formula = nullptr,
                         const QHash<qlonglong, qint64> &storedPrices = {});

} // namespace EditorSql
