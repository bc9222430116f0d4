#include "DbErrorText.h"

#include <QStringList>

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

QString DbErrorText::meaningOf(const QString &driverText)
{
    // The drivers' own fixed words (SQLite's, MySQL's and MariaDB's), said in
    // German; the words themselves follow as the detail.
    struct Kind
    {
        QStringList words;
        const char *meaning;
    };
    static const Kind kinds[] = {
        { { QStringLiteral("database or disk is full"), QStringLiteral("disk full"), QStringLiteral("No space left"),
            QStringLiteral("errno: 28") },
          QT_TR_NOOP("Die Datenbank oder der Datenträger ist voll.") },
        { { QStringLiteral("malformed"), QStringLiteral("file is not a database"), QStringLiteral("marked as crashed"),
            QStringLiteral("Incorrect file format"), QStringLiteral("corrupt") },
          QT_TR_NOOP("Die Datenbankdatei ist beschädigt.") },
        { { QStringLiteral("readonly database"), QStringLiteral("read-only"), QStringLiteral("read only") },
          QT_TR_NOOP("Die Datenbank ist schreibgeschützt; es kann nichts gespeichert werden.") },
        { { QStringLiteral("disk I/O error") },
          QT_TR_NOOP("Beim Lesen oder Schreiben der Datenbankdatei meldete der Datenträger einen Fehler.") },
        { { QStringLiteral("database is locked"), QStringLiteral("Lock wait timeout"), QStringLiteral("Deadlock") },
          QT_TR_NOOP("Die Daten waren von einer anderen Änderung gesperrt.") },
        { { QStringLiteral("Lost connection to"), QStringLiteral("server has gone away"),
            QStringLiteral("Can't connect to") },
          QT_TR_NOOP("Die Verbindung zum Datenbankserver ist abgebrochen oder kam nicht zustande.") },
        { { QStringLiteral("Access denied") }, QT_TR_NOOP("Der Datenbankserver hat die Anmeldung abgelehnt.") },
        { { QStringLiteral("no such table"), QStringLiteral("no such column"), QStringLiteral("Unknown column"),
            QStringLiteral("doesn't exist") },
          QT_TR_NOOP("Der Datenbank fehlt eine Tabelle oder Spalte, die Kalvento braucht.") },
    };
    for (const Kind &kind : kinds)
        for (const QString &words : kind.words)
            if (driverText.contains(words, Qt::CaseInsensitive))
                return tr(kind.meaning);
    return QString();
}

QString DbErrorText::driverLine(const QString &driverText)
{
    const QString driver = driverText.trimmed();
    // A reason told in these words already (a failure passed on) stays
    // as it is.
    if (driver.contains(tr("Meldung der Datenbank: %1").arg(QString())))
        return driver;
    const QString line = tr("Meldung der Datenbank: %1").arg(driver);
    const QString meaning = meaningOf(driver);
    return meaning.isEmpty() ? line : meaning + QLatin1Char('\n') + line;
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
