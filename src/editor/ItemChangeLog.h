#pragma once

#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class Dbfunc;

// The ad's own history (table whatwedo) as the editor's saves write it:
// one row per change, dated by Clock. Every write reports whether it
// succeeded, so that a save in a transaction can roll back instead of
// leaving an ad without its history.
class ItemChangeLog
{
public:
    // A column compared between the row before and after a save, and the
    // history text written when they differ.
    struct Column
    {
        const char *name;
        const char *text; // translated in the context "AddItem"
    };

    explicit ItemChangeLog(Dbfunc *db);
    ~ItemChangeLog();
    ItemChangeLog(const ItemChangeLog &) = delete;
    ItemChangeLog &operator=(const ItemChangeLog &) = delete;

    // One history row for the ad; false when it could not be written.
    bool add(qint64 itemId, const QString &text);

    // The history rows of ads that exist, each ad's in their order
    // (logItemActions); false when one could not be written.
    bool addAll(const QList<QPair<qint64, QString>> &entries);

    // What an update of an ad's items row brings: the history texts in
    // order, the update marks (do_update_ebay, do_update_quoka,
    // do_update_marktde) of the platforms that are active after it (a
    // platform is marked when a general column changed or its own columns
    // did), and whether a general column changed. The single save and the
    // bulk edit word and order their entries a little differently (bulk).
    // pictures is the number of picture columns compared; descriptionEdited
    // tells whether the single save counts the description.
    struct ItemUpdate
    {
        QStringList texts;
        QStringList marks;
        bool generalChanged = false;
    };
    static ItemUpdate describeItemUpdate(const QVariantMap &before, const QVariantMap &after, bool bulk,
                                         int pictures, bool descriptionEdited);
    // Every column of items that describeItemUpdate reads.
    static QStringList itemUpdateColumns(int pictures);
    // The columns that decide which update marks a change sets.
    static QStringList markColumns();

    // Writes what describeItemUpdate finds for one ad. False when a write
    // failed; generalChanged tells whether a general column changed.
    bool logItemUpdate(qint64 itemId, const QVariantMap &before, const QVariantMap &after, bool bulk, int pictures,
                       bool descriptionEdited, bool *generalChanged);

private:
    Dbfunc *m_db;
    std::unique_ptr<QSqlQuery> m_insert; // prepared on first use
};

// The text of a value as the comparisons read it ("" for NULL).
QString columnText(const QVariantMap &row, const QString &column);
