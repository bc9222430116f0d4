#pragma once

#include <QDateTime>
#include <QString>

// What FetchToken brought: the token and its expiration time (null when eBay
// sent none), or the error flag with eBay's or the network's text.
struct EbayTokenResult
{
    QDateTime expiration;
    QString token;
    bool error = false;
    QString errorText;
};
