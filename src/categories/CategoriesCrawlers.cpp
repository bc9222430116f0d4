// Crawlers that rebuild a category file from the marketplace itself.
#include "Categories.h"
#include "ui_Categories.h"

#include "CategoryFileStore.h"
#include "CategoryTreeText.h"

#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "db/Dbfunc.h"
#include "common/ServiceEndpoints.h"
#include "db/FolderSql.h"
#include "widgets/PeerWait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

namespace {

// Takes only the name of an endpoint; its address comes from the settings, so no host is fixed in
// the crawlers.
QString siteUrl(const char *endpoint, const QString &pathAndQuery)
{
    return FolderSql::joinUrl(ServiceEndpoints::instance().url(QLatin1String(endpoint)), pathAndQuery);
}

// Ids come from a site's reply and go into a query string. An id such as "a&b" becomes "a%26b" and
// cannot start a parameter of its own.
QString encoded(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// The categories of one markt.de level; failed is set for a reply that is
// not the expected object.
QJsonArray marktDeLevel(const QString &level, bool &failed)
{
    const QString reply = httpRequest(
        siteUrl("marktdeweb", QStringLiteral("/inserieren.htm?ajaxCall=categories&categoryLevel=")) + encoded(level), 30,
        false);
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
    // Unreadable text or a missing step on this path ends in an undefined value, which is not an
    // array. One test thus covers all these cases, while an empty array is a valid level without
    // entries.
    const QJsonValue list = doc.object().value(QStringLiteral("data")).toObject().value(
        QStringLiteral("categoryPickerLevel")).toObject().value(QStringLiteral("categories"));
    if (!list.isArray()) {
        // The flag is only ever set, not cleared, so a failure at one level survives the
        // successful replies that follow it.
        failed = true;
        return {};
    }
    return list.toArray();
}

QJsonDocument quokaLevel(const QString &id, int timeoutSeconds, bool &failed)
{
    const QString reply = httpRequest(
        siteUrl("quokaweb", QStringLiteral("/index.php?controller=ajax&action=getcategoryinfo&catid=")) + encoded(id)
            + QStringLiteral("&testidentifier=114"),
        timeoutSeconds, false);
    // A level without sub-categories may answer with anything but a list;
    // only a missing reply (or an unreadable top level) fails the crawl.
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
    // "0" is the top level here. For other ids a text that is no list passes, and doc.array() is
    // then empty, which the crawler takes as no children.
    if (reply.isEmpty() || (id == QLatin1String("0") && !doc.isArray()))
        failed = true;
    return doc;
}

} // namespace

// Receives the finished walk and replaces the file as a whole or not at all.
void Categories::writeCrawledFile(const QString &fileName, const QJsonArray &topLevel, bool failed)
{
    QString reason;
    CategoryFileStore store(db->dataPath());
    // A failed walk skips the store entirely, so the reason stays empty in the log. It is filled
    // in only when replacing the file itself went wrong.
    if (failed || !store.replace(fileName, CategoryTreeText::compose(topLevel), &reason)) {
        // The old file stays: a partial tree would hide categories.
        qWarning().noquote() << "Category crawl for" << fileName << "failed, file kept." << reason;
        ui->treeWidget->setHeaderLabel(tr("Kategorien konnten nicht vollständig gelesen werden"));
        return;
    }
    ui->treeWidget->setHeaderLabel(tr("Done"));
    qInfo() << "DONE";
}

// Runs the walk through PeerWait and writes its result once it is complete. The walks capture
// nothing of the dialog and return tree and failure flag together in one Crawl.
void Categories::startCrawl(const QString &platformName, const QString &fileName, std::function<Crawl()> walk)
{
    PeerWait::start<Crawl>(this, tr("Die Kategorien von %1 werden gelesen...").arg(platformName), std::move(walk),
                           [this, fileName](const Crawl &crawl) { writeCrawledFile(fileName, crawl.top, crawl.failed); });
}

void Categories::loadCatsMarktDe()
{
    startCrawl(QStringLiteral("markt.de"), QStringLiteral("marktdecats.json"), [] {
        Crawl crawl;
        // The starting level counts as visited, so a deeper entry pointing back to it is not
        // walked again.
        QSet<QString> visited{ QStringLiteral("root") };
        crawl.top = crawlMarktDeLevel(QStringLiteral("root"), visited, crawl.failed);
        return crawl;
    });
}

// Walks the tree depth first with one request per level. visited and failed are shared by the
// whole recursion. A failed level does not stop its siblings, but it makes writeCrawledFile drop
// the whole result.
QJsonArray Categories::crawlMarktDeLevel(const QString &id, QSet<QString> &visited, bool &failed)
{
    QJsonArray children;
    // Cancelled: no further level is asked for, and the walk fails.
    if (PeerCall::cancelledHere()) {
        failed = true;
        return children;
    }
    for (const QJsonValue &v : marktDeLevel(id, failed)) {
        const QJsonObject c = v.toObject();
        const QString childId = c.value(QStringLiteral("categoryId")).toString();
        // A level may list itself among its entries; taking it as a child would put the category
        // inside itself.
        if (childId == id)
            continue;
        const QString label = c.value(QStringLiteral("categoryLabel")).toString();
        qInfo().noquote() << "mache" << label;
        QJsonObject category = CategoryTreeText::category(childId, label);
        // An id met before would make the walk go round in circles.
        if (!c.value(QStringLiteral("isLeaf")).toBool() && !visited.contains(childId)) {
            // Marked before descending, so a loop further down already finds it. With root, A, B
            // and A again, the second A is still listed under B but without children.
            visited.insert(childId);
            category.insert(QStringLiteral("category"), crawlMarktDeLevel(childId, visited, failed));
        }
        children.append(category);
    }
    return children;
}

void Categories::loadCatsQuoka()
{
    startCrawl(QStringLiteral("Quoka"), QStringLiteral("quokacats.json"), [] {
        Crawl crawl;
        QSet<QString> visited{ QStringLiteral("0") };
        crawl.top = crawlQuokaLevel(QStringLiteral("0"), visited, crawl.failed);
        return crawl;
    });
}

// Works like the markt.de walk, but the reply has no leaf flag. Each new id is therefore asked for
// once, and a category without children ends up with an empty "category" array.
QJsonArray Categories::crawlQuokaLevel(const QString &id, QSet<QString> &visited, bool &failed)
{
    if (PeerCall::cancelledHere()) {
        failed = true;
        return {};
    }
    const bool top = id == QLatin1String("0");
    // The top level gets the longer time limit of 180 seconds, deeper ones 120. If it is missing,
    // there is no tree at all.
    const QJsonDocument doc = quokaLevel(id, top ? 180 : 120, failed);
    if (top)
        qInfo() << "reload ca";
    else
        qInfo().noquote() << "reload childs for" << id;
    QJsonArray children;
    for (const QJsonValue &v : doc.array()) {
        const QJsonObject c = v.toObject();
        const QString childId = c.value(QStringLiteral("strAdPlacePathNo")).toString();
        if (childId == id)
            continue;
        QJsonObject category = CategoryTreeText::category(childId, c.value(QStringLiteral("strAdPlacePrintName")).toString());
        if (!visited.contains(childId)) {
            visited.insert(childId);
            category.insert(QStringLiteral("category"), crawlQuokaLevel(childId, visited, failed));
        }
        children.append(category);
    }
    return children;
}

void Categories::loadCatsShpock()
{
    startCrawl(QStringLiteral("shpock"), QStringLiteral("shpock.json"), &Categories::crawlShpock);
}

// Needs a single request, since the reply is a flat list of all categories. The tree is rebuilt
// from the ids, in which "_" separates the levels.
Categories::Crawl Categories::crawlShpock()
{
    const QString reply = httpRequest(siteUrl("cloudfiles", QStringLiteral("/shpock_plain.json")), 180, false);
    const QJsonValue list = QJsonDocument::fromJson(reply.toUtf8()).object().value(QStringLiteral("data")).toObject().value(
        QStringLiteral("categories"));
    const QJsonArray all = list.toArray();
    Crawl crawl;
    for (const QJsonValue &v : all) {
        const QJsonObject c = v.toObject();
        const QString id = c.value(QStringLiteral("id")).toString();
        // An id without "_" is a top category. The others are picked up below their parent by
        // crawlShpockChildren.
        if (id.isEmpty() || id.contains(QLatin1Char('_')))
            continue;
        QJsonObject category = CategoryTreeText::category(id, c.value(QStringLiteral("label")).toString());
        crawlShpockChildren(category, id, all);
        crawl.top.append(category);
    }
    // An empty list is not a failure, but a reply that lacks the list is; the file is then kept.
    crawl.failed = !list.isArray();
    return crawl;
}

void Categories::crawlShpockChildren(QJsonObject &category, const QString &parentId, const QJsonArray &list)
{
    // Each level adds one "_" part to the id, so the walk always ends.
    const QString prefix = parentId + QLatin1Char('_');
    QJsonArray children;
    for (const QJsonValue &v : list) {
        const QJsonObject c = v.toObject();
        const QString id = c.value(QStringLiteral("id")).toString();
        // Keeps direct children only. For the parent "a", "a_b" is taken, "a_b_c" is left to the
        // call for "a_b", "a_" has nothing after the prefix, and "ab" fails because the prefix
        // includes the "_".
        if (!id.startsWith(prefix) || id.size() == prefix.size() || id.midRef(prefix.size()).contains(QLatin1Char('_')))
            continue;
        QJsonObject child = CategoryTreeText::category(id, c.value(QStringLiteral("label")).toString());
        // The child is completed before it is appended, as QJsonArray stores a copy and later
        // changes to child would not reach it.
        crawlShpockChildren(child, id, list);
        children.append(child);
    }
    // Written even when no child was found, so a leaf carries an empty array here.
    category.insert(QStringLiteral("category"), children);
}
