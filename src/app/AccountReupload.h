#pragma once

#include <QList>

class AdWriteResult;
class Dbfunc;

// The re-upload the account editor asked for (ReuploadRequest) when the
// footer or legal notice of an eBay Kleinanzeigen account changed: once the
// settings close, every active ad of the account that is online there
// (active or paused) moves to this workstation's outbox as an update, so
// the new text reaches the marketplace. Bound values only.
class AccountReupload
{
public:
    // One ad moved to the outbox; activeFolder is the folder it left: its
    // folder below "Aktiv", or -9.
    struct MovedAd
    {
        qlonglong id = 0;
        int activeFolder = -9;
    };

    // Moves the account's ads in one transaction; what moved, empty when
    // nothing did or the transaction failed (*ok false, nothing changed).
    // An ad a publishing run holds stays; written names it.
    static QList<MovedAd> queue(Dbfunc *db, int accountId, bool *ok = nullptr, AdWriteResult *written = nullptr);
};
