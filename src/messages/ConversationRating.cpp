#include "ConversationRating.h"

#include "common/TokenHelpers.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "widgets/MessageBoxes.h"

ConversationRating::Outcome ConversationRating::send(Dbfunc *db, const QString &conversationId, const QString &value)
{
    Outcome out;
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
    const AccountItem account = AccountDatabase::fromRow(accounts.first());
    Api_Ebay_Kleinanzeigen api(account.username, account.password, tokenUserIdToken(account.token), nullptr);
    const bool seller = column("role").toLower() == QLatin1String("seller");
    const QString other = seller ? column("useridbuyer") : column("useridseller");
    const QString own = seller ? column("useridseller") : column("useridbuyer");
    if (!api.sendFeedback(value, column("adid"), other, own)) {
        out.result = Result::Refused;
        out.error = api.lastError();
        out.httpStatus = api.httpStatus;
        return out;
    }
    FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET ratingPossible = 0 WHERE id = ?"),
                           { conversationId.toLongLong() });
    out.result = Result::Sent;
    return out;
}

QString ConversationRating::refusalText(const Outcome &outcome)
{
    // Without any HTTP reply there is no status to name.
    const QString status = outcome.httpStatus > 0 ? QString::number(outcome.httpStatus) : QString();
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
