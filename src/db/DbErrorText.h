#pragma once

#include <QCoreApplication>
#include <QString>

// The German texts of database failures the seller reads, and how a
// failure is told apart: our own words first, the driver's text after them.
class DbErrorText
{
    Q_DECLARE_TR_FUNCTIONS(DbErrorText)

public:
    // The MySQL client's or server's report of a connection that is gone
    // or could not be made (gone away, lost, killed, refused, no route).
    static bool isConnectionLoss(int code, const QString &text);
    // The connection broke while the statement was on its way or being
    // answered (2013, 2055, "Lost connection to ..."): the server may have
    // run it.
    static bool isAnswerLost(int code, const QString &text);
    // german, then on a line of its own the driver's text (when there is one).
    static QString withDriverText(const QString &german, const QString &driverText);
    // The line "Meldung der Datenbank: ..." of a driver's text, after a
    // German line that says what the driver's fixed words mean (a full disk,
    // a damaged file, a lost connection, ...) where they are known.
    static QString driverLine(const QString &driverText);
    // That German line alone; empty for words it does not know.
    static QString meaningOf(const QString &driverText);
    // "Der Datenbankserver <host> ist nicht erreichbar."
    static QString serverUnreachable(const QString &host);
    // A transaction whose session was lost on the way: nothing of it stands.
    static QString lostInTransaction();
    // A change whose answer was lost: not sent again, its outcome unknown.
    static QString answerLost();
    // The text (a failure's lastError) says the outcome is unknown.
    static bool saysAnswerLost(const QString &text);
};
