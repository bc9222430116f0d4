#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSharedData>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class QSqlQuery;

// The column names of one result, shared by all its rows: each distinct name
// once, in ascending order (the order a QVariantMap keeps), with the result
// column it is read from (a later column of the same name wins).
class DbColumns : public QSharedData
{
public:
    QStringList names;
    QVector<int> sourceColumn;
    QHash<QString, int> position;
};

// One result row: column name -> value, read like a QVariantMap (value,
// contains, keys, iteration in name order, conversion to QVariantMap).
//
// A row read from the database keeps its values packed in one block next to
// the shared column names, instead of one map node and one text per cell,
// which keeps a result of tens of thousands of wide rows small. Each value
// comes back as the driver delivered it (type, null state and content).
// Changing a row (insert, remove, non-const operator[]) turns it into a
// plain map first.
class DbRow
{
public:
    DbRow() = default;
    DbRow(const QVariantMap &map); // NOLINT: rows are built from maps
    // The current row of query, with the columns of that result.
    DbRow(const QSqlQuery &query, const QExplicitlySharedDataPointer<const DbColumns> &columns,
          QVector<QVariant> &scratch);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool contains(const QString &key) const;
    const QVariant operator[](const QString &key) const { return value(key); }
    QVariant &operator[](const QString &key);
    QStringList keys() const;
    QVariantList values() const;
    int size() const;
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    bool empty() const { return isEmpty(); }

    void insert(const QString &key, const QVariant &value);
    int remove(const QString &key);
    QVariant take(const QString &key);
    void clear() { *this = DbRow(); }

    QVariantMap toMap() const;
    operator QVariantMap() const { return toMap(); } // NOLINT: reads as the map it stands for

    bool operator==(const DbRow &other) const { return toMap() == other.toMap(); }
    bool operator!=(const DbRow &other) const { return !(*this == other); }

    class const_iterator
    {
    public:
        const_iterator() = default;
        const_iterator(const DbRow *row, int at) : m_row(row), m_at(at) {}
        QString key() const;
        QVariant value() const;
        QVariant operator*() const { return value(); }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const const_iterator &o) const { return m_row == o.m_row && m_at == o.m_at; }
        bool operator!=(const const_iterator &o) const { return !(*this == o); }

    private:
        const DbRow *m_row = nullptr;
        int m_at = 0;
        mutable QVariantMap::const_iterator m_mapIt;
        mutable int m_mapAt = -1;
        friend class DbRow;
    };
    using iterator = const_iterator;
    const_iterator constBegin() const { return const_iterator(this, 0); }
    const_iterator constEnd() const { return const_iterator(this, size()); }
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    const_iterator cbegin() const { return constBegin(); }
    const_iterator cend() const { return constEnd(); }

private:
    bool packed() const { return m_columns; }
    QVariant cell(int position) const;
    void toPlainMap();

    QExplicitlySharedDataPointer<const DbColumns> m_columns;
    QByteArray m_cells;          // offsets of each cell, then the cells
    QVector<QVariant> m_others;  // values of types without a packed form
    QVariantMap m_map;           // rows built from a map or changed
};

// A result: rows in the order the driver returned them. Converts to the
// QList<QVariantMap> that older callers hold (one way only, so that
// "cond ? db.selectRows(...) : QList<QVariantMap>()" still has one type).
class DbRows : public QList<DbRow>
{
public:
    DbRows() = default;
    DbRows(const QList<DbRow> &rows) : QList<DbRow>(rows) {} // NOLINT
    DbRows(std::initializer_list<DbRow> rows) : QList<DbRow>(rows) {}
    operator QList<QVariantMap>() const; // NOLINT

    // Reads every remaining row of query.
    static DbRows read(QSqlQuery &query);
};
