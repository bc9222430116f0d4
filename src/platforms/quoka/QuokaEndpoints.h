#pragma once

#include <QString>

// Where the Quoka adapter's peer lives and what it presents itself with,
// read through ServiceEndpoints: the API's base address ("quokaapi"), its
// time-out ("quoka.api", 30 s), and the partner values the API expects:
// "quoka.partneruserid" (the partner user id sent as userid),
// "quoka.categoryuserid" (the user id of the category search) and
// "quoka.enquirysalt" (the first part of an enquiry's digest).
class QuokaEndpoints
{
public:
    static QString apiBase();
    static int timeoutMs();
    static QString partnerUserId();
    static QString categoryUserId();
    static QString enquirySalt();
};
