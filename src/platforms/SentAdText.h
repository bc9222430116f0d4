#pragma once

#include <QString>

// The title, description and price an adapter's postAd sends for an ad: the
// placeholders filled in, the account's footer appended where the platform
// takes it, cut to the platform's lengths. What the marketplace lists is
// compared with this, never with the ad's own longer texts.
struct SentAdText
{
    QString title;
    QString description;
    // The amount as sent; empty when the publication sends none (a price
    // type without an amount, a category without a price): the listing
    // then shows no price of the ad.
    QString price;
    // The id the marketplace gave the new ad before the last step of its
    // publication, when that step's answer was lost (willhaben's wizard);
    // the check asks for the ad by it. Empty otherwise.
    QString madeId;
};
