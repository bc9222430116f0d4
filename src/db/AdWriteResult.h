#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// What one write through AdWrites did: the ads it changed, and those it left
// alone with the reason. A failed statement changes nothing (ok() false,
// error() the German text).
class AdWriteResult
{
    Q_DECLARE_TR_FUNCTIONS(AdWriteResult)

public:
    // Written (or, on MySQL, already holding the values written).
    QList<qlonglong> changed;
    // Kept by a hold (being published, being checked, id not stored).
    QList<qlonglong> held;
    // No longer in the folder the caller saw them in.
    QList<qlonglong> moved;
    // Not stored any more.
    QList<qlonglong> gone;
    // Free and where the caller saw them, but not meeting the caller's own
    // condition (nothing to do for them; not told).
    QList<qlonglong> unmatched;
    // The German text of a failed statement; empty when every statement ran.
    QString error;
    // The connection broke after the statement was sent: it may have been
    // written (DbErrorText::answerLost()). error holds the German text.
    bool answerLost = false;

    bool ok() const { return error.isEmpty(); }
    int leftAlone() const { return int(held.size() + moved.size() + gone.size()); }
    bool complete() const { return ok() && leftAlone() == 0; }

    // Adds another batch's outcome (a failed batch keeps the first error).
    void add(const AdWriteResult &other);

    // The one text telling the seller which ads were left alone and why
    // (held, moved meanwhile, gone); empty when none was.
    QString leftAloneText() const;
    // The text for a move of moved ads ("moved meanwhile") alone.
    static QString movedMessage(int count);
    static QString goneMessage(int count);
};
