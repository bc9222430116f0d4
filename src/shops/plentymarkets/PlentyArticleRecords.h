#pragma once

#include "PlentyVariationContent.h"

#include "db/ShopInterface.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

class Dbfunc;
class Shopware;

// Brings the items of one composed plentymarkets variation in step: items
// with its external id take over changed prices and texts (online ones are
// queued for their update) once the stock action their quantity owes them
// is done, follow their first category's folder while they lie in an
// interface folder; a variation without an
// item becomes a new item in its first category's folder, with pictures,
// the target accounts, the folder's presets and an activity entry. A
// variation whose price cannot be read changes no stored price or text and
// makes no new item (held with an entry).
class PlentyArticleRecords
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    PlentyArticleRecords(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets);

    // False when a new item could not be stored (lastError set).
    bool write(const PlentyVariationContent::Result &v, const QJsonObject &variation, const QJsonObject &article);
    // Whether a changed item was left as it was (held, or its update could
    // not be queued): the run may not count the change as taken.
    bool leftAlone() const { return m_leftAlone; }

private:
    void refresh(const PlentyVariationContent::Result &v, const QList<QVariantMap> &rows);
    // The variation's quantity and the stock action it owes each item, with
    // the folder each is left in; the items whose action is not finished.
    QSet<qint64> followStock(const PlentyVariationContent::Result &v, const QList<QVariantMap> &rows,
                             QHash<qint64, int> &folders);
    bool create(const PlentyVariationContent::Result &v, const QJsonObject &variation, const QJsonObject &article);
    QStringList pictures(const QString &key, const QJsonObject &variation, const QJsonObject &article);
    QString folderIdOf(const QString &externalId);
    QString categoryExternalId(const QString &category) const;
    void count(int folder, int change);

    Shopware &m_worker;
    Dbfunc &m_db;
    ShopTargetAccounts m_targets;
    QString m_firstPicture;
    bool m_leftAlone = false;
};
