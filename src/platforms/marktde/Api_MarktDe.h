#pragma once

#include <QString>

class Dbfunc;

// The markt.de adapter. So far it only answers whether a markt.de category
// takes a price, from a fixed list and without any network request, so the
// editors may ask it on the GUI thread.
class Api_MarktDe
{
public:
    Api_MarktDe(const QString &userName, const QString &password, Dbfunc *db);

    // False for the categories whose ads carry no price (contacts, jobs and
    // the like), true for every other id. The whole ten-digit id counts.
    static bool categoryHasPrice(const QString &categoryId);

private:
    QString m_userName;
    QString m_password;
    Dbfunc *m_db;
};
