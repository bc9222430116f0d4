#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One result of a search agent as a result page lists it; filled by the
// page readers and filed by SearchResultFiler.
struct SearchAgentResult
{
    QString adId;        // the marketplace's number of the ad
    QString title;
    QString description;
    // The listing address (relative for eBay Kleinanzeigen), then for the
    // other sites "||" + platform code + "||" + a colour name.
    QString link;
    QDateTime date;
    QDateTime endDate;
    QString imageUrl;
    QString location;
    int price = 0;       // whole currency units
    QString currency;    // empty: euro
    int priceType = 1;   // 0 fixed, 1 negotiable, 2 give-away, 3 swap, 4 best price
};

using SearchAgentResults = QList<SearchAgentResult>;
