#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

#include "db/AdWrites.h"

class Dbfunc;
class ItemChangeLog;

// The row of one further platform of an ad (ip_items_platforms: one row per
// ad and platform code), as the editor's saves write it. Visible changes of
// an active row go into the ad's history and mark the row for a new upload
// (ip_do_update = 1). Every statement binds its values; every failure,
// history rows included, makes the call return false with the text in
// db->lastError, so the caller can roll its transaction back.
class PlatformRowStore
{
public:
    // Everything the tab of a platform holds.
    struct Values
    {
        QString categoryId;
        QString categoryText;
        QString attributes;
        int account = 0;
        bool active = false;
        QString title;
    };

    // What a bulk edit changes; an unset field (or a category "NONE", an
    // empty attribute text) keeps the row's value.
    struct Changes
    {
        QString categoryId = QStringLiteral("NONE");
        QString categoryText;
        QString attributes;
        std::optional<int> account;
        std::optional<bool> active;
    };

    PlatformRowStore(Dbfunc *db, ItemChangeLog &log);

    // Writes every value of the tab into the ad's row, inserting the row
    // when there is none (marked for upload when it is active).
    bool save(const QString &platform, qint64 itemId, const Values &values, bool contentChanged);

    // Writes only the changes; an ad without a row gets one (inactive,
    // marked for upload) first. The platform's own title is never touched.
    bool saveBulk(const QString &platform, qint64 itemId, const Changes &changes, bool contentChanged);
    // The same for many ads with few statements; the history texts are
    // added to history[itemId] for the caller to write. contentChanged
    // holds the ads whose own content changed.
    bool saveBulk(const QString &platform, const QList<qint64> &itemIds, const Changes &changes,
                  const QSet<qint64> &contentChanged, QHash<qint64, QStringList> *history);

private:
    bool readRow(qint64 rowId, QVariantMap *row);
    // A write of platform rows through AdWrites: false when it failed, or
    // (leftAloneFails) left an ad alone, with the text in lastError.
    bool stored(const AdWriteResult &result, bool leftAloneFails);
    bool writeRows(const QList<qlonglong> &ads, const QVariantList &rows, AdWrites::Gate gate, const AdValues &values,
                   bool leftAloneFails);
    qint64 findRow(const QString &platform, qint64 itemId, bool *ok);
    bool readBulkRows(const QString &platform, const QVariantList &itemIds, QHash<qint64, QVariantMap> *rows);
    static bool describe(const QString &platform, const QVariantMap &before, const QVariantMap &after, bool withTitle,
                         bool contentChanged, QStringList *texts);
    bool logAndMark(qint64 itemId, qint64 rowId, const QString &platform, const QVariantMap &before,
                    const QVariantMap &after, bool withTitle, bool contentChanged);

    Dbfunc *m_db;
    ItemChangeLog &m_log;
};
