#pragma once

#include <QString>

// The title and description an adapter's postAd sends for an ad: the
// placeholders filled in, the account's footer appended where the platform
// takes it, cut to the platform's lengths. What the marketplace lists is
// compared with this, never with the ad's own longer texts.
struct SentAdText
{
    QString title;
    QString description;
};
