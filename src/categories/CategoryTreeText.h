#pragma once

#include <QJsonArray>
#include <QString>

// The category file format shared by the category files, the eBay
// Kleinanzeigen relay reply and the crawlers: root."category"."value".
// "category" is the array of top-level categories; each category object has
// "id" (string), "localized-name"."value" (the name) and optionally
// "category" (its sub-categories).
class CategoryTreeText
{
public:
    // The top-level categories of text. False, with a German reason, when
    // the text is not JSON (a truncated file too) or not of that shape;
    // with requireEntries an empty top level counts as a failure as well.
    static bool parse(const QString &text, QJsonArray *topLevel, QString *error = nullptr,
                      bool requireEntries = false);

    // The indented text of a tree built from top-level objects.
    static QString compose(const QJsonArray &topLevel);

    // One category object ("id", "localized-name"."value").
    static QJsonObject category(const QString &id, const QString &name);
};
