/*
 * Merges the batches' outcomes into one result and words the ads left alone for the seller, a line
 * for each reason.
 */
#include "AdWriteResult.h"

#include "AdHold.h"

void AdWriteResult::add(const AdWriteResult &other)
{
    // Appended unchecked: an id in two batches would count twice.
    changed += other.changed;
    held += other.held;
    moved += other.moved;
    gone += other.gone;
    unmatched += other.unmatched;
    if (error.isEmpty())
        error = other.error;
    // Stays set once true, so endOwnTransaction keeps the changed ids after a rollback.
    answerLost = answerLost || other.answerLost;
}

QString AdWriteResult::leftAloneText() const
{
    QStringList parts;
    if (!held.isEmpty())
        parts << AdHold::leftAloneMessage(int(held.size()));
    if (!moved.isEmpty())
        parts << movedMessage(int(moved.size()));
    if (!gone.isEmpty())
        parts << goneMessage(int(gone.size()));
    return parts.join(QLatin1Char('\n'));
}

QString AdWriteResult::movedMessage(int count)
{
    // tr() puts count in place of %n.
    return tr("%n Anzeige(n) wurden inzwischen in einen anderen Ordner verschoben und nicht geändert. "
              "Sieh sie dir in ihrem neuen Ordner an.",
              nullptr, count);
}

QString AdWriteResult::goneMessage(int count)
{
    return tr("%n Anzeige(n) gibt es nicht mehr; sie wurden inzwischen gelöscht.", nullptr, count);
}
