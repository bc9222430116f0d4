// What the start-up tells the seller about a database it cannot use, and the
// quick check of the SQLite file after the first paint.
#include "MainWindow.h"

#include "StoreQuickCheck.h"
#include "db/Dbfunc.h"
#include "db/StoreProblem.h"
#include "widgets/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QSplashScreen>

// Returns true only when an empty data file was removed and a new store opened without an error;
// db then points to a new object. On false the start cannot go on, and the seller has either seen
// a message or declined the new start.
bool MainWindow::settleStoreFailure(QSplashScreen &splash)
{
    splash.hide();
    // Built before the switch, because the branch for an empty file deletes db while the last
    // message still needs the path.
    const QString databaseFile = QDir::toNativeSeparators(db->dataDir + Dbfunc::databaseFileName());
    switch (db->startRefusal) {
    case Dbfunc::StartRefusal::NewerVersion:
        showMessage(nullptr, db->lastError, 2);
        return false;
    case Dbfunc::StartRefusal::EmptyDataFile: {
        const bool startEmpty = askQuestion(
            nullptr, tr("Datenbank leer"),
            db->lastError + QStringLiteral("\n\n")
                + tr("Mit einer leeren Datenbank neu beginnen? Eine Datensicherung kannst Du danach über das Menü "
                     "einspielen. Bei „Nein“ beendet sich Kalvento und öffnet das Datenverzeichnis."));
        if (!startEmpty) {
            on_actionDatenverzeichnis_ffnen_triggered();
            return false;
        }
        // The file holds nothing: it goes, and the store is built anew.
        const QString dataDir = db->dataDir;
        // Connections first, then the object, then the file: Windows does not delete a file that
        // is still open.
        Dbfunc::removeAllConnections();
        delete db;
        QFile::remove(dataDir + Dbfunc::databaseFileName());
        db = new Dbfunc(dataDir, nullptr);
        // If the new store fails too, the general message below describes its error, not the one
        // of the deleted object.
        if (db->lastError.isEmpty()) {
            splash.show();
            return true;
        }
        break;
    }
    case Dbfunc::StartRefusal::None:
        break;
    }
    showMessage(nullptr, StoreProblem::describe(databaseFile, db->lastError), 2);
    const StoreProblem::Kind kind = StoreProblem::classify(db->lastError);
    if (kind == StoreProblem::Kind::Damaged || kind == StoreProblem::Kind::NotADatabase)
        on_actionDatenverzeichnis_ffnen_triggered();
    return false;
}

void MainWindow::checkStoreAfterFirstPaint()
{
    if (db->isMySql)
        return;
    auto *check = new StoreQuickCheck(this);
    // Findings appear one per line in the question. A yes runs the same restore as the menu entry;
    // a no changes nothing here.
    connect(check, &StoreQuickCheck::damaged, this, [this](const QStringList &findings) {
        const QString text =
            tr("Die Prüfung der Datenbank hat beschädigte Seiten gefunden:\n%1\n\nAnzeigen oder Nachrichten auf diesen "
               "Seiten können fehlen, und was dort gespeichert wird, kann verloren gehen. Möchtest Du jetzt eine "
               "Datensicherung einspielen?")
                .arg(findings.join(QLatin1Char('\n')));
        if (askQuestion(this, tr("Datenbank beschädigt"), text))
            on_actionDatenbank_wiederherstellen_triggered();
    });
}
