/*
 * Maps short text keys to the members of an interface record, in both directions, and merges a
 * form into such a record. column and setColumn have to know the same keys, because apply reads
 * the loaded value through one and writes it through the other. An unknown key reads as empty text
 * and writes nothing.
 */
#include "PlentySetupRecord.h"

#include "db/ShopInterface.h"

namespace PlentySetupRecord {

QString column(const ShopInterface &record, const QString &key)
{
    if (key == QLatin1String("name"))
        return record.name;
    if (key == QLatin1String("stock"))
        return QString::number(record.stockCode);
    if (key == QLatin1String("overwrite"))
        return QString::number(record.overwriteAll);
    if (key == QLatin1String("fixtext"))
        return record.fixText;
    if (key == QLatin1String("dovb"))
        return QString::number(record.negotiable);
    // What follows the five letters is the field number: "field12" gives 12.
    if (key.startsWith(QLatin1String("field")))
        return record.field(key.midRef(5).toInt());
    return QString();
}

void setColumn(ShopInterface &record, const QString &key, const QString &value)
{
    if (key == QLatin1String("name"))
        record.name = value;
    else if (key == QLatin1String("stock"))
        record.stockCode = value.toInt();
    else if (key == QLatin1String("overwrite"))
        record.overwriteAll = value.toInt();
    else if (key == QLatin1String("fixtext"))
        record.fixText = value;
    else if (key == QLatin1String("dovb"))
        record.negotiable = value.toInt();
    else if (key.startsWith(QLatin1String("field")))
        record.setField(key.midRef(5).toInt(), value);
}

void apply(ShopInterface &record, const Columns &form, const Columns &shown, const ShopInterface &loaded)
{
    for (auto it = form.cbegin(); it != form.cend(); ++it) {
        // A key the snapshot lacks counts as changed. With a stored stock of 0 that was shown as
        // "-10" and still reads "-10", the record gets "0" back.
        const bool untouched = shown.contains(it.key()) && shown.value(it.key()) == it.value();
        setColumn(record, it.key(), untouched ? column(loaded, it.key()) : it.value());
    }
}

} // namespace PlentySetupRecord
