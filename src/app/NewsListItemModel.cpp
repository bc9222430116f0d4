/*
 * Keeps the activity entries in a flat list that owns them and tells attached views about each
 * change. Entries come in at the top, and trimTo() is the one way to drop them from the bottom,
 * shared by inserting, clearing and lowering the limit. A pointer from itemAt() is good only until
 * its entry is trimmed.
 */
#include "NewsListItemModel.h"

#include "widgets/PlainText.h"

NewsListItemModel::NewsListItemModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

NewsListItemModel::~NewsListItemModel()
{
    qDeleteAll(m_items);
}

QModelIndex NewsListItemModel::index(int row, int column, const QModelIndex &parent) const
{
    // The row is not checked here; itemAt() does that when the index is used.
    Q_UNUSED(parent)
    return createIndex(row, column);
}

QModelIndex NewsListItemModel::parent(const QModelIndex &index) const
{
    Q_UNUSED(index)
    return QModelIndex();
}

int NewsListItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0; // flat list: entries have no children
    return m_items.size();
}

int NewsListItemModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QVariant NewsListItemModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::ToolTipRole)
        return QVariant();
    // The title is outside text (an ad's, a buyer's, a peer's error).
    const NewsItem *item = itemAt(index);
    return item ? QVariant(plainToolTip(item->title)) : QVariant();
}

Qt::ItemFlags NewsListItemModel::flags(const QModelIndex &index) const
{
    Q_UNUSED(index)
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void NewsListItemModel::prependItem(NewsItem *item)
{
    if (!item)
        return;
    // Trimming comes first, so the limit is never exceeded: 2000 entries become 1999, then 2000
    // again.
    trimTo(m_maxEntries - 1);
    beginInsertRows(QModelIndex(), 0, 0);
    m_items.prepend(item);
    endInsertRows();
}

void NewsListItemModel::clear()
{
    trimTo(0);
}

NewsItem *NewsListItemModel::itemAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return nullptr;
    return m_items.at(index.row());
}

void NewsListItemModel::setMaxEntries(int count)
{
    m_maxEntries = qMax(1, count);
    trimTo(m_maxEntries);
}

void NewsListItemModel::trimTo(int count)
{
    count = qMax(0, count);
    if (m_items.size() <= count)
        return;
    // Going from 2000 to 1999 announces just row 1999. The early return above keeps an empty range
    // from being announced.
    beginRemoveRows(QModelIndex(), count, m_items.size() - 1);
    while (m_items.size() > count)
        delete m_items.takeLast();
    endRemoveRows();
}
