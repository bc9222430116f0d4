#pragma once

#include <QString>
#include <QVariantList>

// One statement of the ad list with its bound values (positional "?"
// placeholders, in order). Two queries are the same only when the text and
// every bound value agree.
struct ItemListQuery
{
    QString sql;
    QVariantList values;

    bool isEmpty() const { return sql.isEmpty(); }
    bool operator==(const ItemListQuery &other) const
    {
        return sql == other.sql && values == other.values;
    }
    bool operator!=(const ItemListQuery &other) const { return !(*this == other); }
};
