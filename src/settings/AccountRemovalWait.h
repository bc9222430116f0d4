#pragma once

#include "db/AdWriteResult.h"

#include <QCoreApplication>
#include <QString>

class Dbfunc;
class QWidget;

// The removal of an account (AccountRemoval) on a connection of its own on
// a thread of its own, behind a busy dialog over the settings dialog, so
// that the window's thread stays free for the seconds tens of thousands of
// ads take. "Abbrechen" stops it between the writes' batches and rolls it
// back whole; once the commit went out, the wait goes on until the thread
// ended, and a failed commit is taken for one only when the account is
// looked up and still there.
class AccountRemovalWait
{
    Q_DECLARE_TR_FUNCTIONS(AccountRemovalWait)

public:
    enum class Ending {
        Removed,
        NotRemoved,   // error says why; nothing changed
        Stopped,      // the seller's "Abbrechen": nothing changed
        Unknown,      // a commit went out and the look-up failed: taken as removed
    };

    struct Outcome
    {
        Ending ending = Ending::NotRemoved;
        QString platform;
        QString userName;
        QString error;
        AdWriteResult detached;

        // The account may be gone: the window brings itself up to date.
        bool mayBeRemoved() const { return ending == Ending::Removed || ending == Ending::Unknown; }
    };

    // windowDb is the dialog's own connection, used for the look-up only.
    static Outcome run(QWidget *parent, Dbfunc &windowDb, int accountId);
};
