#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QList>
#include <QString>

// The replies of a shop bridge, read without touching anything: an article
// page (an array of article objects) and the category list (an array of
// {"id","parent","name"} or the bridge's {"error": text}).
class BridgeReplies
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    struct Category
    {
        qint64 id = 0;
        qint64 parentId = 0;
        QString name;   // HTML entities decoded
    };

    struct CategoryList
    {
        bool ok = false;
        bool bridgeError = false;   // the bridge answered {"error": ...}
        QString error;              // the bridge's text or "JSON error: %1 / %2"
        QList<Category> categories;
    };

    // An article page: true with the records in *articles; false with
    // "Artikel können nicht eingelesen werden: %1 %2" in *error when the
    // reply is no JSON array.
    static bool parseArticlePage(const QByteArray &reply, QJsonArray *articles, QString *error);

    static CategoryList parseCategories(const QByteArray &reply);

    // The categories that can be folders, parents before their children
    // (otherwise in list order): a record with id 0 (it would be the root
    // folder), one that is its own parent and one whose parents lead back
    // to it are left out, each with a line in *skipped.
    static QList<Category> treeOrder(const QList<Category> &categories, QStringList *skipped = nullptr);
};
