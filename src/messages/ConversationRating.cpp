/*
 * Sends a rating for a conversation's other party in three steps and reports the result. The
 * database is touched only in prepare and record; request works from the copied Prepared values
 * alone, which lets start run it in the background while the window waits. A Result travels
 * through all steps: prepare sets it, request passes a failure on or turns it into Refused, and
 * tell maps it to a message and a bool.
 */
#include "ConversationRating.h"

#include "common/TokenHelpers.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"

ConversationRating::Prepared ConversationRating::prepare(Dbfunc *db, const QString &conversationId)
{
    // Starts as NoConversation, so the early return for a missing row needs no assignment.
    Prepared out;
    const QList<QVariantMap> rows
        = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx WHERE id = ?"), { conversationId.toLongLong() });
    if (rows.isEmpty())
        return out;
    const QVariantMap row = rows.first();
    auto column = [&row](const char *name) { return row.value(QLatin1String(name)).toString(); };
    const QList<QVariantMap> accounts
        = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { column("account").toLongLong() });
    if (accounts.isEmpty()) {
        // Without the account's credentials nothing can be sent.
        out.result = Result::NoAccount;
        return out;
    }
    out.account = AccountDatabase::fromRow(accounts.first());
    // Any role other than "seller", an empty one included, counts as buyer. For a seller the rated
    // party is useridbuyer and the own id useridseller; for a buyer the two swap.
    const bool seller = column("role").toLower() == QLatin1String("seller");
    out.adId = column("adid");
    out.other = seller ? column("useridbuyer") : column("useridseller");
    out.own = seller ? column("useridseller") : column("useridbuyer");
    // Here Sent only means ready to send; request keeps it unless the platform refuses.
    out.result = Result::Sent;
    return out;
}

ConversationRating::Outcome ConversationRating::request(const Prepared &prepared, const QString &value)
{
    Outcome out;
    out.result = prepared.result;
    if (prepared.result != Result::Sent)
        return out;
    const AccountItem &account = prepared.account;
    // The adapter is created and used inside this call, so no connection state is shared with the
    // window's thread.
    Api_Ebay_Kleinanzeigen api(account.username, account.password, tokenUserIdToken(account.token), nullptr);
    if (!api.sendFeedback(value, prepared.adId, prepared.other, prepared.own)) {
        out.result = Result::Refused;
        out.error = api.lastError();
        out.httpStatus = api.httpStatus;
    }
    return out;
}

void ConversationRating::record(Dbfunc *db, const QString &conversationId)
{
    FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET ratingPossible = 0 WHERE id = ?"),
                           { conversationId.toLongLong() });
}

void ConversationRating::start(QWidget *parent, Dbfunc *db, const QString &conversationId, const QString &value,
                               std::function<void(bool)> told, std::function<void()> cancelled)
{
    const Prepared prepared = prepare(db, conversationId);
    // Nothing goes over the network in this case: told runs with false before start returns.
    if (prepared.result != Result::Sent) {
        Outcome out;
        out.result = prepared.result;
        told(tell(parent, out));
        return;
    }
    // The lambdas hold their own copies of prepared, value and the callbacks, because they can run
    // after start has returned.
    PeerWait::start<Outcome>(
        parent, tr("Die Bewertung wird gesendet..."), [prepared, value] { return request(prepared, value); },
        [parent, db, conversationId, told](const Outcome &out) {
            // The flag is cleared before told runs, so a callback that reads the row again finds
            // ratingPossible at 0.
            if (out.result == Result::Sent)
                record(db, conversationId);
            told(tell(parent, out));
        },
        [parent, cancelled] {
            showMessage(parent,
                        tr("Das Warten wurde abgebrochen. Die Bewertung ist vielleicht trotzdem angekommen; bitte "
                           "sende sie nicht ungeprüft noch einmal."),
                        1);
            // An empty cancelled is allowed, whereas told is called unchecked and must be set.
            if (cancelled)
                cancelled();
        });
}

QString ConversationRating::refusalText(const Outcome &outcome)
{
    // Without any HTTP reply there is no status to name.
    const QString status = outcome.httpStatus > 0 ? QString::number(outcome.httpStatus) : QString();
    // Both texts go in with one arg call, so a "%2" inside the error text is not taken for a
    // placeholder. With status 403 the bracket ends in "403)"; with status 0 that place stays
    // empty.
    return tr("Deine Bewertung konnte nicht gesendet werden, wurde ggf. schon bewertet? (Fehler: %1 %2)").arg(outcome.error, status);
}

bool ConversationRating::tell(QWidget *parent, const Outcome &outcome)
{
    switch (outcome.result) {
    case Result::NoConversation:
        showMessage(parent, tr("Die Konversation ist nicht vorhanden"), 2);
        qWarning() << "Conversation not found?";
        return false;
    case Result::NoAccount:
        showMessage(parent, tr("Das Konto dieser Konversation ist nicht mehr vorhanden, die Bewertung kann nicht gesendet werden"), 1);
        return false;
    case Result::Sent:
        showMessage(parent, tr("Deine Bewertung wurde erfolgreich gesendet"), 0);
        return true;
    case Result::Refused:
        showMessage(parent, refusalText(outcome), 1);
        return false;
    }
    return false;
}
