#pragma once

#include <QMap>
#include <QString>

class ShopInterface;

// The columns of a plentymarkets row the dialog's form writes, by a short
// key ("name", "field1" … "field15", "stock", "overwrite", "fixtext",
// "dovb"), as text. The dialog takes a snapshot of what it showed after
// loading; a column whose form value is still that snapshot keeps the
// stored text on save, so opening and saving a row untouched writes it
// back as it was (also values the form reads differently, such as a stored
// 0 read as -10 or a password holding "|||").
namespace PlentySetupRecord {

using Columns = QMap<QString, QString>;

QString column(const ShopInterface &record, const QString &key);
void setColumn(ShopInterface &record, const QString &key, const QString &value);

// Writes the form's columns into the record; those unchanged since the
// snapshot keep the value the record was loaded with.
void apply(ShopInterface &record, const Columns &form, const Columns &shown, const ShopInterface &loaded);

} // namespace PlentySetupRecord
