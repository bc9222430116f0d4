/*
 * Gathers who could still be working with the shared tables and words the refusal of a data
 * transfer from it. read() asks first for the other running workstations, then counts this
 * workstation's own publishing claims, and stops at the first question that fails.
 * transferRefusal() looks only at the state it is given, so its answer is as old as that read().
 */
#include "TableReplaceGuard.h"

#include "ActiveWorkstations.h"
#include "AdHold.h"
#include "DbErrorText.h"
#include "Dbfunc.h"

TableReplaceGuard::State TableReplaceGuard::read(Dbfunc &db)
{
    State state;
    if (!db.isMySql)
        return state;
    state.others = ActiveWorkstations::others(db, &state.known);
    if (!state.known) {
        state.error = db.lastError;
        return state;
    }
    // Cleared so that an error stored below belongs to the claims query and not to an earlier
    // statement.
    db.lastError.clear();
    const DbRows claims = db.selectRows(QStringLiteral("SELECT COUNT(*) AS n FROM items WHERE ")
                                            + AdHold::kindCondition(AdHold::Kind::Publishing)
                                            + QStringLiteral(" AND pcname = ?"),
                                        { db.workstationName() });
    // COUNT(*) without grouping yields one row even when nothing matches, so no row at all means
    // the query failed.
    if (claims.isEmpty()) {
        state.known = false;
        state.error = db.lastError;
        return state;
    }
    state.ownClaims = claims.first().value(QStringLiteral("n")).toInt();
    return state;
}

QString TableReplaceGuard::transferRefusal(const State &state)
{
    // Tested first: after a failed read the other fields may still hold their defaults, and no
    // others with 0 claims would look like permission.
    if (!state.known)
        return DbErrorText::withDriverText(
            tr("Die Datenübertragung wurde nicht gestartet: ob an anderen Arbeitsplätzen das Programm läuft, ließ sich "
               "nicht lesen. Es wurde nichts verändert."),
            state.error);
    if (!state.others.isEmpty())
        return tr("Die Datenübertragung wurde nicht gestartet: an %1 läuft das Programm gerade und kann Anzeigen "
                  "inserieren, die Übertragung würde ihm alle Tabellen unter den Händen ersetzen. Es wurde nichts "
                  "verändert. Bitte beende das Programm dort und starte die Übertragung dann erneut.")
            .arg(state.others.join(QStringLiteral(", ")));
    if (state.ownClaims > 0)
        return tr("Die Datenübertragung wurde nicht gestartet: an diesem Arbeitsplatz werden gerade %n Anzeige(n) "
                  "veröffentlicht. Es wurde nichts verändert. Bitte warte, bis der Postausgang fertig ist, und starte "
                  "die Übertragung dann erneut.",
                  nullptr, state.ownClaims);
    return QString();
}
