#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QString>

class Dbfunc;
class PlentyClient;
class Shopware;

// The stock pass before the article pages: the stock entries changed since
// the last import name the variations whose stock moved; each of them is
// then counted over all its stock entries (the variations of its article
// with their stock; the main variation's item under the article id), so a
// warehouse that did not change is not dropped. Quantities are written only
// after every page and every article was read; a failed, corrupt or
// interrupted pass writes nothing and fails the import.
class PlentyStockPass
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    PlentyStockPass(Shopware &worker, Dbfunc &db, PlentyClient &client);

    bool run();

private:
    bool readChanges(QMap<QString, QSet<QString>> &changed);
    bool countStock(const QMap<QString, QSet<QString>> &changed, QMap<QString, int> &sums);

    Shopware &m_worker;
    Dbfunc &m_db;
    PlentyClient &m_client;
};
