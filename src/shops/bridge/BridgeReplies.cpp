/*
 * Turns the raw bytes of a bridge reply into records without network or database access.
 * parseArticlePage() hands the JSON objects on as they are, while parseCategories() converts each
 * record into a Category and tells a bridge error from an unreadable reply. treeOrder() then works
 * on those categories: it computes each one's depth from the parent ids and sorts by it, so that a
 * caller can create folders in one pass.
 */
#include "BridgeReplies.h"

#include "common/HtmlEntities.h"
#include "common/JsonNumbers.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

bool BridgeReplies::parseArticlePage(const QByteArray &reply, QJsonArray *articles, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &parseError);
    // Valid JSON that is no array fails too; the message then carries the parser's "no error"
    // text, and only the quoted start of the reply shows what arrived.
    if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
        if (error)
            *error = tr("Artikel können nicht eingelesen werden: %1 %2")
                         .arg(parseError.errorString(), QString::fromUtf8(reply.left(2000)));
        return false;
    }
    if (articles)
        *articles = document.array();
    return true;
}

BridgeReplies::CategoryList BridgeReplies::parseCategories(const QByteArray &reply)
{
    CategoryList list;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &parseError);
    // The error object has to be looked for before the array test, which would reject it as a
    // plain JSON error and lose the bridge's own text.
    if (parseError.error == QJsonParseError::NoError && document.isObject()
        && document.object().contains(QStringLiteral("error"))) {
        list.bridgeError = true;
        list.error = document.object().value(QStringLiteral("error")).toString();
        if (list.error.isEmpty())
            list.error = tr("Die Schnittstelle meldet einen Fehler ohne Text.");
        return list;
    }
    if (parseError.error != QJsonParseError::NoError || !document.isArray()) {
        list.error = tr("JSON error: %1 / %2").arg(parseError.errorString(), QString::fromUtf8(reply.left(2000)));
        return list;
    }
    const QJsonArray records = document.array();
    list.categories.reserve(records.size());
    for (const QJsonValue &value : records) {
        const QJsonObject record = value.toObject();
        Category category;
        category.id = JsonNumbers::toInt64(record.value(QStringLiteral("id")));
        category.parentId = JsonNumbers::toInt64(record.value(QStringLiteral("parent")));
        category.name = htmlUnescape(record.value(QStringLiteral("name")).toString());
        list.categories << category;
    }
    // Set for an empty array as well, so ok with no categories means a list that was read and
    // holds nothing.
    list.ok = true;
    return list;
}

QList<BridgeReplies::Category> BridgeReplies::treeOrder(const QList<Category> &categories, QStringList *skipped)
{
    // The parent of each id (its first record) and, once known, its depth
    // below the top (-1: its parents lead back to it).
    QHash<qint64, qint64> parentOf;
    for (const Category &c : categories)
        if (!parentOf.contains(c.id))
            parentOf.insert(c.id, c.parentId);
    QHash<qint64, int> depthOf;
    // Walks up from start until the depth is known, then fills in the whole path, so each id is
    // walked only once. With records 5 (parent 2) and 2 (parent 0), depth(2) stops at 0 with base
    // 0 and stores 1 for id 2; record 5 is then sorted with depth 2.
    auto depth = [&](qint64 start) {
        QList<qint64> path;
        QHash<qint64, int> onPath;
        qint64 id = start;
        int base = 0;
        while (true) {
            if (depthOf.contains(id)) {
                base = depthOf.value(id);
                break;
            }
            if (onPath.contains(id)) {
                // The -1 goes to every id on the path, so a category that merely hangs below a
                // loop is left out as well.
                base = -1;
                break;
            }
            // The top, or a parent the list does not hold: the chain ends.
            if (id == 0 || !parentOf.contains(id)) {
                base = 0;
                break;
            }
            onPath.insert(id, path.size());
            path << id;
            id = parentOf.value(id);
        }
        for (int i = path.size() - 1; i >= 0; --i) {
            if (base >= 0)
                ++base;
            depthOf.insert(path.at(i), base);
        }
        // An id of 0 or one the list does not hold is never stored in depthOf; the fallback then
        // returns base, which is 0.
        return depthOf.value(start, base);
    };

    QList<QPair<int, int>> order; // (depth, index in the list)
    for (int i = 0; i < categories.size(); ++i) {
        const Category &c = categories.at(i);
        QString why;
        if (c.id == 0)
            why = QStringLiteral("id 0");
        else if (c.id == c.parentId)
            why = QStringLiteral("its own parent");
        else if (depth(c.parentId) < 0)
            why = QStringLiteral("a loop of parents");
        if (!why.isEmpty()) {
            // The name goes in with the last arg() call, so a "%1" inside it is not taken for a
            // marker.
            if (skipped)
                *skipped << QStringLiteral("%1 (parent %2, %3): %4").arg(c.id).arg(c.parentId).arg(why, c.name);
            continue;
        }
        // Below its own record's parent (a second record of an id may name
        // another one).
        order << qMakePair(depth(c.parentId) + 1, i);
    }
    // The sort has to be stable: categories of equal depth keep the order of the list.
    std::stable_sort(order.begin(), order.end(),
                     [](const QPair<int, int> &a, const QPair<int, int> &b) { return a.first < b.first; });
    QList<Category> out;
    out.reserve(order.size());
    for (const auto &entry : order)
        out << categories.at(entry.second);
    return out;
}
