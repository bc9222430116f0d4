#pragma once

#include <QString>

// The number the markt.de and kalaydo web services expect as authTimestamp,
// asked from the maker's time script ("makerweb" + "/kalvento_v2/v2_gettime.php").
//
// It is asked once per run and kept for "marktde.timecache" milliseconds
// (default 10 minutes); a failed or non-numeric answer is not kept, so the
// next adapter asks again. The request itself always runs on a pool thread:
// on the GUI thread the caller waits in a local event loop, so a window
// keeps painting and answering. Several callers at once share one request.
class MarktDeServerTime
{
public:
    // The decimal number, "0" when the script gave none.
    static QString current();
    // The time script's address.
    static QString scriptUrl();
    // Tests: forget the kept number.
    static void reset();
    // Tests: how many requests went to the time script in this run.
    static int fetchCount();
};
