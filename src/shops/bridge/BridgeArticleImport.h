#pragma once

#include "BridgeRequest.h"

#include "db/ShopInterface.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class BridgeArticle;
class Dbfunc;
class Shopware;

// The articles of a bridge shop as items, page by page: an article without
// a known item (in a user folder, the planned folder, or the outbox without
// having come from active or paused) becomes a new item in its main
// category's folder; the items of a known article take the shop's stock,
// their ads the stock rule (1 pause and resume, 2 end), and with "overwrite
// all" a changed article rewrites them and queues its online ads. Last,
// the items of articles the complete list no longer holds are removed,
// sent back from the outbox, or ended and unlinked.
//
// Nothing is removed unless every page was read: a page that failed, came
// garbled or truncated, a Shopify cursor that does not move, a run stopped
// at shutdown, or an empty list keep every item.
class BridgeArticleImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    BridgeArticleImport(Shopware &worker, Dbfunc &db);

    // True when every page was read and the vanished articles were handled;
    // false with worker.lastError otherwise (a missing interface row leaves
    // it as it was).
    bool run();

    // Requests sent by the last run (benchmarks).
    int requests() const { return m_requests; }

private:
    void takeNew(const BridgeArticle &article);
    void takeKnown(const BridgeArticle &article);
    // The link rows of the further categories (their existing folders'
    // ids into *extraFolders) and the main folder's id: the main
    // category's folder, else the root folder.
    QString fileCategories(const BridgeArticle &article, QStringList *extraFolders);
    // Removes the article's link rows (counts of their folders down) and
    // files it anew (counts of the new ones up); returns the main folder.
    QString refile(const BridgeArticle &article);
    bool removeVanished(const QSet<QString> &seen);
    QString folderIdOf(const QString &externalId);
    void count(int folder, int change);

    Shopware &m_worker;
    Dbfunc &m_db;
    ShopInterface m_row;
    QString m_uid;
    QString m_root;
    bool m_catReset = false;
    int m_requests = 0;
};
