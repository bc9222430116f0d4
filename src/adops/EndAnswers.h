#pragma once

#include "Sale.h"

#include <QString>
#include <QStringList>

// What the end action hands the end dialog.
struct EndAdRequest
{
    bool ebay = false;
    bool markt = false;
    bool willhaben = false;
    bool shpock = false;
    bool quoka = false;
    int salePrice = 0;
    QStringList adIds;      // marketplace ad ids, for the buyer conversations
};

// What the seller answered in the end dialog.
struct EndAnswers
{
    bool endEbay = false;
    bool endMarkt = false;
    bool endQuoka = false;
    bool endShpock = false;
    bool endWillhaben = false;
    bool notEndPlease = false;
    bool isSale = false;
    Sale sale;
};
