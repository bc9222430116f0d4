#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

struct AdListState;
class QSqlQuery;
class QTreeWidgetItem;
class ThumbnailQueue;

// Turns ad records into ad list rows: the roles of ItemListRole in column 0
// and the display texts of the detailed view's columns 1 to 15, then the
// states and account tags of the platforms kept in ip_items_platforms.
// Reads the current folder, the account names and the view style from the
// shared state at every call. GUI thread only.
class ItemRowFiller
{
public:
    explicit ItemRowFiller(const AdListState *state);

    // Picture folders (each ending in "/"). Missing thumbnails are made by
    // the queue off the GUI thread; without one they are made at once.
    void setPictureFolders(const QString &thumbnails, const QString &adImages, const QString &agentImages);
    void setThumbnailQueue(ThumbnailQueue *queue) { thumbs = queue; }
    // Between these, after the first few rows, the picture folders are read
    // once (a reload of many rows) instead of one lookup per file.
    void beginBulk();
    void endBulk();

    // Fills roles 0, 1 and 257 to 316 and the texts of columns 1 to 15 from
    // one record (column name -> value); leaves role 406 as it was.
    void fillItemRow(QTreeWidgetItem *row, const QVariantMap &record) const;
    // Adds the platform rows of the same ad, from index start on, to the row:
    // states of Shpock and willhaben in role 406, account tags in 302/307.
    void fillItemRowPlatforms(QTreeWidgetItem *row, const QList<QVariantMap> &rows, int start) const;

    // Streaming form used by the reload: the column positions of a result are
    // taken once, then each result row is read by position.
    class Columns
    {
    public:
        explicit Columns(const QSqlRecord &record);
        QVector<int> index;
    };
    struct Record
    {
        QVector<QVariant> values;
        QString text(int column) const;
        int integer(int column) const;
    };
    static Record readRecord(const QSqlQuery &query, const Columns &columns);
    static Record fromMap(const QVariantMap &map);
    void fill(QTreeWidgetItem *row, const Record &record) const;
    // One platform record; returns false when the record holds no platform.
    void fillPlatform(QTreeWidgetItem *row, const Record &record) const;

private:
    QString picturePath(const Record &r) const;
    bool pictureExists(const QString &folder, const QString &name) const;
    static constexpr int kListAfter = 256;

    const AdListState *state;
    QString thumbnailsFolder;
    QString adImagesFolder;
    QString agentImagesFolder;
    ThumbnailQueue *thumbs = nullptr;
    bool bulk = false;
    mutable int bulkLookups = 0;
    mutable QHash<QString, QSet<QString>> listed;
};
