#pragma once

#include "common/NewsItem.h"

#include <QAbstractItemModel>
#include <QList>

// The entries of the activity list, newest at row 0. Flat, one column. The
// model owns its entries. It keeps at most maxEntries() entries: when a new
// one would exceed that, the oldest entry at the bottom is dropped, so a
// program that runs for weeks does not grow without end.
class NewsListItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit NewsListItemModel(QObject *parent = nullptr);
    ~NewsListItemModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Takes ownership and inserts the entry at row 0.
    void prependItem(NewsItem *item);
    // Removes and frees every entry (announces nothing when empty).
    void clear();
    // The entry of a valid index inside the list, else null.
    NewsItem *itemAt(const QModelIndex &index) const;

    int maxEntries() const { return m_maxEntries; }
    void setMaxEntries(int count);

private:
    void trimTo(int count);

    QList<NewsItem *> m_items;
    int m_maxEntries = 2000;
};
