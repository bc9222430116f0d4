#pragma once

#include "AdWrites.h"

#include <QCoreApplication>
#include <QString>

class Dbfunc;

// The one way to copy a stored ad: the copy is a new ad of its own, free
// whatever holds the source (a run publishing it, a check, an id not
// stored), and it carries none of the source's marketplace ids, states and
// counters, on items and on its platform rows. Only the door writes it.
class AdCopy
{
    Q_DECLARE_TR_FUNCTIONS(AdCopy)

public:
    // The values of an ad that is to be listed anew: its marketplace ids,
    // states and counters start afresh, on items and on its platform rows.
    static AdValues freshListing();
    static AdValues freshPlatformRows();

    // Copies the ad's items row and its platform rows into a new ad as
    // above, with the further values (they win over the fresh ones of the
    // same column). All or nothing, in the caller's transaction or one of
    // its own: the id of the copy, or 0 when the source is gone or a
    // statement failed (*error the German text; no half-reset copy stays).
    static qlonglong make(Dbfunc *db, qlonglong sourceId, const AdValues &more = {}, QString *error = nullptr);

    // The values with those of more put in (a column of more replaces the
    // same column of values).
    static AdValues merged(const AdValues &values, const AdValues &more);
};
