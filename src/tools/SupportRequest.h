#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

// The pieces of a support request: the facts about the installation, the
// log file to attach, the ticket's JSON text and its address.
class SupportRequest
{
    Q_DECLARE_TR_FUNCTIONS(SupportRequest)

public:
    // The block of facts below the user's description, lines joined by
    // "\r\n".
    static QString facts(bool mySql);
    // The newest "Kalvento_yyyy_MM_dd.log" of today and the three days
    // before in logsPath; empty when there is none.
    static QString findLogFile(const QString &logsPath, const QDate &today);
    // The description with the log appended, both with "<br/>" line breaks.
    static QString withLog(const QString &description, const QString &log);
    // The ticket as indented JSON.
    static QByteArray ticketJson(const QString &email, const QString &description);
    static QString ticketUrl();
    // The answer that says the ticket was taken.
    static bool isReceived(const QString &answer);
};
