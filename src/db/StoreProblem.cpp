/*
 * Turns the SQLite driver's error text into a German explanation and runs SQLite's quick check on
 * a database. classify() reduces the text to a kind by searching for fixed phrases; describe()
 * picks the message for that kind and sees that the driver's text goes with it. Both quickCheck()
 * overloads end in the one that takes a connection, which returns its findings and also logs them.
 */
#include "StoreProblem.h"

#include "DbErrorText.h"
#include "Dbfunc.h"
#include "common/ServiceEndpoints.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int kQuickCheckFindings = 5;

} // namespace

// The first phrase found decides, and the search is case-sensitive. "attempt to write a readonly
// database" gives ReadOnly; a text with none of the phrases gives Other, so None stands for an
// empty text alone.
StoreProblem::Kind StoreProblem::classify(const QString &driverText)
{
    if (driverText.isEmpty())
        return Kind::None;
    if (driverText.contains(QLatin1String("database or disk is full")))
        return Kind::DiskFull;
    if (driverText.contains(QLatin1String("readonly database")))
        return Kind::ReadOnly;
    if (driverText.contains(QLatin1String("is not a database")))
        return Kind::NotADatabase;
    if (driverText.contains(QLatin1String("malformed")))
        return Kind::Damaged;
    if (driverText.contains(QLatin1String("unable to open database file")))
        return Kind::CannotOpen;
    return Kind::Other;
}

QString StoreProblem::describe(const QString &databaseFile, const QString &driverText)
{
    QString text;
    switch (classify(driverText)) {
    case Kind::DiskFull:
        text = tr("Der Datenträger mit der Datenbank %1 ist voll, Kalvento kann nichts speichern. Bitte schaffe "
                  "Platz auf dem Datenträger und starte Kalvento erneut.")
                   .arg(databaseFile);
        break;
    case Kind::ReadOnly:
        text = tr("Kalvento darf die Datenbank %1 nicht ändern: die Datei oder ihr Ordner ist schreibgeschützt. "
                  "Bitte gib Dir Schreibrechte auf den Ordner und die Datei und starte Kalvento erneut.")
                   .arg(databaseFile);
        break;
    case Kind::NotADatabase:
        text = tr("Die Datei %1 ist keine Kalvento-Datenbank (sie wurde ersetzt oder ist zerstört). Bitte lege die "
                  "richtige Datei in das Datenverzeichnis oder spiele eine Datensicherung ein.")
                   .arg(databaseFile);
        break;
    case Kind::Damaged:
        text = damagedText();
        break;
    case Kind::CannotOpen:
        text = tr("Die Datenbank %1 kann nicht geöffnet werden. Bitte prüfe, ob das Datenverzeichnis vorhanden ist "
                  "und Du darin schreiben darfst.")
                   .arg(databaseFile);
        break;
    // Returns from inside the switch because this message already carries the driver's text in its
    // %1; the line after the switch would add it a second time.
    case Kind::None:
    case Kind::Other:
        return tr("Es konnte keine Verbindung zur Datenbank hergestellt werden %1").arg(driverText);
    }
    return text + QStringLiteral("\n\n") + DbErrorText::driverLine(driverText);
}

QString StoreProblem::damagedText()
{
    return tr("Die Datenbank ist defekt. Ich öffne den Explorer, klicke die kalventov2.sqlite mit rechts an und wähle "
              "Senden an -> ZIP. Schicke diese als Anhang an")
        + QLatin1Char(' ') + ServiceEndpoints::instance().url(QStringLiteral("supportmail"))
        + tr(", wir versuchen sie zu reparieren.");
}

QStringList StoreProblem::quickCheck(Dbfunc &db)
{
    // A closed connection gives an empty list as well, so the result speaks for the file only if
    // the database was open.
    if (db.isMySql || !db.isOpen())
        return {};
    return quickCheck(db.database);
}

QStringList StoreProblem::quickCheck(QSqlDatabase &database)
{
    QStringList findings;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA quick_check(%1)").arg(kQuickCheckFindings))) {
        findings << query.lastError().text();
    } else {
        while (query.next()) {
            const QString line = query.value(0).toString();
            // A sound file answers with the single row "ok"; any other row describes a problem.
            if (line != QLatin1String("ok"))
                findings << line;
        }
        // next() returns false at the end of the rows and on an error alike, so only the error
        // shows that the check broke off before it was through.
        if (query.lastError().isValid())
            findings << query.lastError().text();
    }
    if (!findings.isEmpty())
        qWarning() << "Quick check of the database found:" << findings;
    return findings;
}
