#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Which columns of the items table the CSV import offers, and the saved form
// of a field mapping ("0==title!!!2==price").
namespace CsvColumns {

// A column a mapping box may fill.
bool isMappable(const QString &column);
// A column that may serve as the key of an update.
bool isUpdateKey(const QString &column);
// The German entry text of a mapping box for the column (translated in the
// context "CsvImport"); the bare name for columns without a description.
QString description(const QString &column);

// Pairs of CSV column index and items column, in the given order.
using Assignments = QList<QPair<int, QString>>;
QString formatFieldMaps(const Assignments &assignments);
// The pieces of a saved mapping that have exactly two parts around "==";
// the first part stays text, as it is compared with the box's index.
QList<QPair<QString, QString>> parseFieldMaps(const QString &text);

// Columns written into an updated item whatever the file says: never, since
// a new id or marketplace id would cut the item off from its rows.
bool isNeverUpdated(const QString &column);

} // namespace CsvColumns
