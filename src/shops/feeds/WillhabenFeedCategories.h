#pragma once

#include "db/DbRow.h"

#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QStringList>

class Dbfunc;

// An ad's willhaben category as the feed writes it.
struct WillhabenCategory
{
    QString id;         // willhaben tree id
    QString text;       // display text (CATEGORYTEXT1)
    QString attributes; // chosen values: "name=value|…"
};

// What the attribute text of an ad gives the feed.
struct WillhabenAttributeElements
{
    QString delivery;       // "Selbstabholung", "Versand", joined by ", "
    QStringList conditions; // one per "Zustand" entry
    QString lines;          // attribute lines, each ending in CR LF
};

// Categories and attributes of one willhaben feed (one account): the
// category of an ad (first linked shop-category folder with a willhaben
// preset, else the ad's own folder, else its platform row), the category
// texts of the category file and the category paths of the willhaben
// category tree ("willhabenweb", "/ajax/categorytree/pathfromroot/69/<id>"),
// each read once per feed.
class WillhabenFeedCategories
{
public:
    WillhabenFeedCategories(Dbfunc &db, const QString &categoryFile);

    // False (logged "cat not found :(") when the ad has no category.
    bool resolve(const DbRow &item, WillhabenCategory *category);
    // The path from the root to the category; empty when the service gave
    // no array. One request per category and feed, whatever it answered.
    QJsonArray path(const QString &categoryId);
    int pathRequests() const { return m_requests; }

    // The display text of a category in the category file's text (its
    // "id" entry, then the next "value"); empty when not found.
    static QString categoryText(const QString &file, const QString &categoryId);
    static WillhabenAttributeElements attributeElements(const QString &categoryId, const QString &attributes,
                                                        const QJsonArray &path);

private:
    QString text(const QString &categoryId);
    bool folderPreset(const QString &condition, const QVariant &value, WillhabenCategory *category);

    Dbfunc &m_db;
    QString m_file;
    QHash<QString, QString> m_texts;
    QHash<QString, QJsonArray> m_paths;
    int m_requests = 0;
};
