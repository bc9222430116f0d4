/*
 * Packs the current row of a query into one byte block and decodes single cells from it on demand.
 * DbRows::read works out the column layout once, and each row it builds shares that layout by
 * reference count. A row is in one of two states, told apart by whether it holds shared columns:
 * packed, or a plain QVariantMap. Readers handle both and give the same name order. Mutators first
 * unpack the row for good, so the packed bytes are never edited in place.
 */
#include "DbRow.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cstring>

namespace {

// Cell layout: one tag byte, then the payload.
enum Tag : char {
    CellInvalid = 0, // QVariant()
    CellNull,        // a null value of a type: qint32 type id
    CellText,        // QString: quint32 length, UTF-16 units
    CellBytes,       // QByteArray: quint32 length, bytes
    CellNumber,      // qint32 type id, 8 bytes
    CellOther,       // quint32 index into the row's other values
};

// Each type listed must fit in 8 bytes and be copyable byte by byte, because writeCell copies its
// raw storage into an 8-byte buffer.
bool isNumberType(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Must mirror writeCell branch for branch: the block is sized from these sums and writeCell does
// no bounds check. The text "ab" takes 1 + 4 + 4 = 9 bytes, an int 13.
int cellSize(const QVariant &v)
{
    if (!v.isValid())
        return 1;
    const int type = v.userType();
    if (v.isNull())
        return 1 + 4;
    if (type == QMetaType::QString)
        return 1 + 4 + 2 * static_cast<const QString *>(v.constData())->size();
    if (type == QMetaType::QByteArray)
        return 1 + 4 + static_cast<const QByteArray *>(v.constData())->size();
    if (isNumberType(type))
        return 1 + 4 + 8;
    return 1 + 4;
}

// Copies through memcpy because cells have odd lengths, so a value can start at an unaligned
// address. The cursor is passed by reference and moves past the value.
template <typename T>
void put(char *&at, const T &value)
{
    std::memcpy(at, &value, sizeof(T));
    at += sizeof(T);
}

template <typename T>
T get(const char *&at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    at += sizeof(T);
    return value;
}

void writeCell(char *&at, const QVariant &v, QVector<QVariant> &others)
{
    if (!v.isValid()) {
        *at++ = CellInvalid;
        return;
    }
    const int type = v.userType();
    // Tested before the type branches, so a null string keeps its null state and type instead of
    // becoming an empty text.
    if (v.isNull()) {
        *at++ = CellNull;
        put<qint32>(at, type);
        return;
    }
    if (type == QMetaType::QString) {
        const QString &s = *static_cast<const QString *>(v.constData());
        *at++ = CellText;
        put<quint32>(at, quint32(s.size()));
        std::memcpy(at, s.constData(), 2 * size_t(s.size()));
        at += 2 * s.size();
        return;
    }
    if (type == QMetaType::QByteArray) {
        const QByteArray &b = *static_cast<const QByteArray *>(v.constData());
        *at++ = CellBytes;
        put<quint32>(at, quint32(b.size()));
        std::memcpy(at, b.constData(), size_t(b.size()));
        at += b.size();
        return;
    }
    if (isNumberType(type)) {
        *at++ = CellNumber;
        put<qint32>(at, type);
        // Types shorter than 8 bytes, such as int or bool, fill the front and leave the rest zero,
        // which gives number cells one fixed size.
        char number[8] = {};
        std::memcpy(number, v.constData(), size_t(QMetaType::sizeOf(type)));
        std::memcpy(at, number, 8);
        at += 8;
        return;
    }
    *at++ = CellOther;
    put<quint32>(at, quint32(others.size()));
    others.append(v);
}

} // namespace

// --- DbRow -------------------------------------------------------------------

DbRow::DbRow(const QVariantMap &map) : m_map(map) {}

// Needs query to stand on a row. scratch holds the values between the sizing and the writing loop,
// so each is fetched once, and the caller passes the same vector again for the next row.
DbRow::DbRow(const QSqlQuery &query, const QExplicitlySharedDataPointer<const DbColumns> &columns,
             QVector<QVariant> &scratch)
    : m_columns(columns)
{
    const int count = columns->names.size();
    scratch.resize(count);
    // The block starts with one 4-byte offset per column. For "ab" and an int the total is 8 + 9 +
    // 13 = 30, with the cells at offsets 8 and 17.
    int total = 4 * count;
    for (int c = 0; c < count; ++c) {
        scratch[c] = query.value(columns->sourceColumn.at(c));
        total += cellSize(scratch.at(c));
    }
    m_cells.resize(total);
    char *base = m_cells.data();
    char *at = base + 4 * count;
    for (int c = 0; c < count; ++c) {
        const quint32 offset = quint32(at - base);
        std::memcpy(base + 4 * c, &offset, 4);
        writeCell(at, scratch.at(c), m_others);
    }
}

QVariant DbRow::cell(int position) const
{
    const char *base = m_cells.constData();
    quint32 offset;
    std::memcpy(&offset, base + 4 * position, 4);
    const char *at = base + offset;
    switch (*at++) {
    case CellNull:
        return QVariant(QVariant::Type(get<qint32>(at)));
    case CellText: {
        const quint32 length = get<quint32>(at);
        // Null texts were stored as CellNull, so length zero means empty but not null, and it has
        // to come back that way.
        if (length == 0)
            return QVariant(QString(QLatin1String("")));
        QString s(int(length), Qt::Uninitialized);
        std::memcpy(s.data(), at, 2 * size_t(length));
        return QVariant(s);
    }
    case CellBytes: {
        const quint32 length = get<quint32>(at);
        return QVariant(QByteArray(at, int(length)));
    }
    case CellNumber: {
        const int type = get<qint32>(at);
        // The payload may be unaligned in the block, while QVariant reads it through a typed
        // pointer, hence the aligned copy.
        alignas(8) char number[8];
        std::memcpy(number, at, 8);
        return QVariant(type, number);
    }
    case CellOther:
        return m_others.value(int(get<quint32>(at)));
    default:
        return QVariant();
    }
}

// The default is for a missing key only; a column that is present but null returns its null value.
QVariant DbRow::value(const QString &key, const QVariant &defaultValue) const
{
    if (!packed())
        return m_map.value(key, defaultValue);
    const auto it = m_columns->position.constFind(key);
    return it == m_columns->position.constEnd() ? defaultValue : cell(it.value());
}

bool DbRow::contains(const QString &key) const
{
    return packed() ? m_columns->position.contains(key) : m_map.contains(key);
}

QStringList DbRow::keys() const
{
    if (packed())
        return m_columns->names;
    return m_map.keys();
}

QVariantList DbRow::values() const
{
    if (!packed())
        return m_map.values();
    QVariantList list;
    list.reserve(size());
    for (int c = 0; c < size(); ++c)
        list << cell(c);
    return list;
}

int DbRow::size() const
{
    return packed() ? m_columns->names.size() : m_map.size();
}

QVariantMap DbRow::toMap() const
{
    if (!packed())
        return m_map;
    QVariantMap map;
    for (int c = 0; c < m_columns->names.size(); ++c)
        map.insert(m_columns->names.at(c), cell(c));
    return map;
}

void DbRow::toPlainMap()
{
    if (!packed())
        return;
    // Must run before the columns are reset, since toMap needs them to find and decode the cells.
    m_map = toMap();
    m_columns.reset();
    m_cells.clear();
    m_others.clear();
}

// Unpacks the row even when the caller only reads through it, and adds an invalid value for a
// missing key, as QMap does.
QVariant &DbRow::operator[](const QString &key)
{
    toPlainMap();
    return m_map[key];
}

void DbRow::insert(const QString &key, const QVariant &value)
{
    toPlainMap();
    m_map.insert(key, value);
}

int DbRow::remove(const QString &key)
{
    toPlainMap();
    return m_map.remove(key);
}

QVariant DbRow::take(const QString &key)
{
    toPlainMap();
    return m_map.take(key);
}

QString DbRow::const_iterator::key() const
{
    if (m_row->packed())
        return m_row->m_columns->names.at(m_at);
    // The map iterator is cached so that a forward walk takes one step per entry instead of
    // restarting. It rewinds only when unset or already past the wanted position: from 2 to 5 it
    // takes three steps. The position must be below size().
    if (m_mapAt < 0 || m_mapAt > m_at) {
        m_mapIt = m_row->m_map.constBegin();
        m_mapAt = 0;
    }
    while (m_mapAt < m_at) {
        ++m_mapIt;
        ++m_mapAt;
    }
    return m_mapIt.key();
}

QVariant DbRow::const_iterator::value() const
{
    if (m_row->packed())
        return m_row->cell(m_at);
    key(); // positions the map iterator
    return m_mapIt.value();
}

// --- DbRows ------------------------------------------------------------------

DbRows::operator QList<QVariantMap>() const
{
    QList<QVariantMap> maps;
    maps.reserve(size());
    for (const DbRow &row : *this)
        maps.append(row.toMap());
    return maps;
}

DbRows DbRows::read(QSqlQuery &query)
{
    DbRows rows;
    const QSqlRecord record = query.record();
    auto *columns = new DbColumns;
    // Each name once; a later column of the same name wins.
    QMap<QString, int> byName;
    // Result columns id, name, id give id -> 2 and name -> 1, hence names [id, name] and
    // sourceColumn [2, 1].
    for (int i = 0; i < record.count(); ++i) {
        if (!record.fieldName(i).isNull())
            byName.insert(record.fieldName(i), i);
    }
    for (auto it = byName.constBegin(); it != byName.constEnd(); ++it) {
        // The current length of names is the index this name is about to get, so this has to come
        // before the append.
        columns->position.insert(it.key(), columns->names.size());
        columns->names << it.key();
        columns->sourceColumn << it.value();
    }
    // Takes ownership of columns; they are freed with the last row that refers to them, or on
    // return when there are no rows.
    const QExplicitlySharedDataPointer<const DbColumns> shared(columns);
    QVector<QVariant> scratch;
    while (query.next())
        rows.append(DbRow(query, shared, scratch));
    return rows;
}
