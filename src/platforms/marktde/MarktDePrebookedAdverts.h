#pragma once

#include <QString>

// Ads created ("prebooked") by a publication that did not get through to
// the activation, by service address, user and item id: a retry takes the
// ad over instead of creating a second one, in the same run or after a
// restart. The entries are kept in fileName() in the data folder (written
// through writeTextFile, owner only); an entry goes once its ad is activated or
// no longer known to the service. Without a data folder they last only for
// this run. Safe to use from several threads.
class MarktDePrebookedAdverts
{
public:
    explicit MarktDePrebookedAdverts(const QString &dataFolder);

    static QString key(const QString &serviceUrl, const QString &userName, const QString &itemId);

    QString find(const QString &key) const;
    void keep(const QString &key, const QString &advertId);
    void forget(const QString &key);

    static QString fileName();

private:
    QString m_path;   // empty: in memory only
};
