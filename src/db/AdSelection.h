#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// Which stored ads a write through AdWrites is meant for: their ids, the
// folders the caller saw them in (empty: wherever they are now), and a
// further condition on items' own columns with its bound values (never
// outside text in the condition itself).
struct AdSelection
{
    QList<qlonglong> ids;
    QList<int> seenFolders;
    QString condition;
    QVariantList conditionValues;
    // Which of the ads' platform rows an update of platform rows writes
    // (a condition on ip_items_platforms' columns; empty: all of them).
    QString platformCondition;
    QVariantList platformConditionValues;

    static AdSelection of(const QList<qlonglong> &ids) { return AdSelection{ ids, {}, {}, {}, {}, {} }; }
    static AdSelection one(qlonglong id) { return of({ id }); }
    // Ads the caller acted on as shown in one folder (a list, a drop).
    static AdSelection seenIn(const QList<qlonglong> &ids, int folder)
    {
        return AdSelection{ ids, { folder }, {}, {}, {}, {} };
    }
    static AdSelection seenIn(const QList<qlonglong> &ids, const QList<int> &folders)
    {
        return AdSelection{ ids, folders, {}, {}, {}, {} };
    }

    AdSelection &where(const QString &itemsCondition, const QVariantList &values = {})
    {
        condition = itemsCondition;
        conditionValues = values;
        return *this;
    }
    // Only the platform rows meeting the condition (e.g. one account's).
    AdSelection &wherePlatformRows(const QString &rowsCondition, const QVariantList &values = {})
    {
        platformCondition = rowsCondition;
        platformConditionValues = values;
        return *this;
    }
};
