#pragma once

#include "db/AdHold.h"

#include <QtTest>

// The rows of a data table over the holds of an ad: "isEdit" the stored
// state, "held" whether it keeps the ad from a change of its texts. The
// ad online with an id not stored takes texts (it is not sent until the
// seller settles it); its row comes only when asked for.
inline void addTextHoldRows(bool withUnstoredId = false)
{
    QTest::addColumn<int>("isEdit");
    QTest::addColumn<bool>("held");
    QTest::newRow("being checked") << int(AdHold::kBeingChecked) << true;
    QTest::newRow("being published") << int(AdHold::kPublishing) << true;
    QTest::newRow("check refused") << int(AdHold::kCheckRefused) << true;
    if (withUnstoredId)
        QTest::newRow("id not stored") << int(AdHold::kIdNotStored) << false;
}
