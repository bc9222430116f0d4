#include "DbErrorText.h"

bool DbErrorText::isConnectionLoss(int code, const QString &text)
{
    // 2002/2003 no connection, 2006 gone away, 2013/2055 lost on the way,
    // 1927 killed by the server, 4031 dropped by the server as idle.
    switch (code) {
    case 1927:
    case 2002:
    case 2003:
    case 2006:
    case 2013:
    case 2055:
    case 4031:
        return true;
    default:
        break;
    }
    // The words only where the driver gave no number (a failure's text may
    // quote the statement). MariaDB's client says "Lost connection to
    // server" where MySQL's says "Lost connection to MySQL server".
    return code == 0
        && (text.contains(QLatin1String("Lost connection to")) || text.contains(QLatin1String("server has gone away")));
}

bool DbErrorText::isAnswerLost(int code, const QString &text)
{
    if (code == 2013 || code == 2055)
        return true;
    return code == 0 && text.contains(QLatin1String("Lost connection to"));
}

QString DbErrorText::withDriverText(const QString &german, const QString &driverText)
{
    const QString driver = driverText.trimmed();
    if (driver.isEmpty())
        return german;
    return german + QStringLiteral("\n\n") + driverLine(driver);
}

QString DbErrorText::driverLine(const QString &driverText)
{
    QString driver = driverText.trimmed();
    const QLatin1String full("database or disk is full");
    if (driver.contains(full))
        driver = tr("Die Datenbank oder der Datenträger ist voll (%1)").arg(driver);
    return tr("Meldung der Datenbank: %1").arg(driver);
}

QString DbErrorText::serverUnreachable(const QString &host)
{
    return tr("Der Datenbankserver %1 ist nicht erreichbar.").arg(host);
}

QString DbErrorText::lostInTransaction()
{
    return tr("Die Verbindung zum Datenbankserver ist während der Änderung abgebrochen. Nichts davon wurde "
              "gespeichert; der Stand in der Datenbank ist der vor der Änderung.");
}

QString DbErrorText::answerLost()
{
    return tr("Die Verbindung zum Datenbankserver ist abgebrochen, bevor er die Änderung bestätigt hat. Sie wurde "
              "nicht noch einmal gesendet, damit nichts doppelt gespeichert wird; ob sie gespeichert wurde, ist "
              "unbekannt.");
}

bool DbErrorText::saysAnswerLost(const QString &text)
{
    return text.contains(answerLost());
}
