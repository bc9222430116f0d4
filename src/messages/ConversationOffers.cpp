/*
 * Carries out a deal step on Shpock and notes it in the stored conversation. run() chains
 * prepare(), which reads conversation and account, request(), which calls the adapter, and
 * record(), which appends the entry, all on the caller's connection. request() also works without
 * that connection by opening one of its own. askCounterOffer() asks the user for amount and
 * comment, and tellCancelled() explains a wait that ended without an answer.
 */
#include "ConversationOffers.h"

#include "ConversationRecord.h"
#include "MakeAnOffer.h"
#include "common/PlatformMatch.h"
#include "db/AccountDatabase.h"
#include "db/ConnectionName.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ApiFactory.h"
#include "platforms/shpock/Api_Shpock.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QJsonObject>
#include <QLocale>

// A detail of blanks alone gives just the lead sentence, with no empty lines trailing after it.
QString ConversationOffers::refusalText(const QString &detail)
{
    const QString lead = tr("Shpock hat die Aktion nicht angenommen");
    return detail.trimmed().isEmpty() ? lead : lead + QStringLiteral("\n\n") + detail.trimmed();
}

ConversationOffers::Outcome ConversationOffers::run(Dbfunc *db, const QString &conversationId, Step step, double amount,
                                                    const QString &comment)
{
    const Prepared prepared = prepare(db, conversationId);
    // Any result but Done ends the step here: nothing is sent and nothing recorded.
    if (prepared.result != Result::Done) {
        Outcome out;
        out.result = prepared.result;
        return out;
    }
    const Outcome out = request(prepared, step, amount, comment, db);
    // Recorded only after the request succeeded, so a refused step leaves the stored conversation
    // as it was.
    if (out.result == Result::Done)
        record(db, conversationId, step, amount, comment);
    return out;
}

// The result keeps its initial value when the conversation is not found and becomes Done only at
// the end, after account and platform were checked. account and cidLong are complete only with
// Done.
ConversationOffers::Prepared ConversationOffers::prepare(Dbfunc *db, const QString &conversationId)
{
    Prepared out;
    const QList<QVariantMap> rows
        = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx WHERE id = ?"), { conversationId.toLongLong() });
    if (rows.isEmpty())
        return out;
    const QVariantMap row = rows.first();
    const QList<QVariantMap> accounts = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"),
                                                               { row.value(QStringLiteral("account")).toLongLong() });
    if (accounts.isEmpty()) {
        out.result = Result::NoAccount;
        return out;
    }
    out.account = AccountDatabase::fromRow(accounts.first());
    // Only a Shpock account has offers: any other gets no call at all.
    if (PlatformMatch::ofConversation(out.account.platform) != PlatformMatch::Platform::Shpock) {
        out.result = Result::NotShpock;
        return out;
    }
    out.cidLong = row.value(QStringLiteral("cidlong")).toString();
    out.result = Result::Done;
    return out;
}

// Expects a prepared value whose result is Done, since it does not check that itself. amount and
// comment are sent for a counter offer alone; the other two steps need only cidLong.
ConversationOffers::Outcome ConversationOffers::request(const Prepared &prepared, Step step, double amount, const QString &comment,
                                                        Dbfunc *db)
{
    Outcome out;
    QString error;
    // The adapter reads the stored conversation: off the window's thread
    // through a connection of its own.
    std::unique_ptr<Dbfunc> own;
    if (!db) {
        own = std::make_unique<Dbfunc>(freeConnectionName(QStringLiteral("ConversationOffers")));
        db = own.get();
    }
    // Without an adapter ok stays false and error holds whatever createAs put there. own is
    // declared before api and therefore destroyed after it, so the connection outlives the adapter
    // that uses it.
    std::unique_ptr<Api_Shpock> api = ApiFactory::createAs<Api_Shpock>(prepared.account, db, &error);
    bool ok = false;
    if (api) {
        switch (step) {
        case Step::ConfirmDeal:
            ok = api->confirmDeal(prepared.cidLong);
            break;
        case Step::AcceptOffer:
            ok = api->acceptOffer(prepared.cidLong);
            break;
        case Step::CounterOffer:
            ok = api->makeOffer(prepared.cidLong, amount, comment);
            break;
        }
        if (!ok)
            error = api->lastError();
    }
    // A missing adapter and a refused call both end as Refused; only the detail in the error text
    // can tell them apart.
    if (!ok) {
        out.result = Result::Refused;
        out.error = refusalText(error);
        return out;
    }
    out.result = Result::Done;
    return out;
}

// Writes the step as an outgoing entry dated now. The amount is stored as offer for all three
// steps, so it must be the right price even for confirming and accepting, where request() does not
// send it.
void ConversationOffers::record(Dbfunc *db, const QString &conversationId, Step step, double amount, const QString &comment)
{
    QJsonObject entry{ { QStringLiteral("boundness"), QStringLiteral("OUTBOUND") },
                       { QStringLiteral("receivedDate"), FolderSql::nowText() },
                       { QStringLiteral("offer"), amount } };
    switch (step) {
    case Step::ConfirmDeal:
        entry.insert(QStringLiteral("textShort"), tr("Verkauft! Du hast den Deal bestätigt"));
        entry.insert(QStringLiteral("type"), QStringLiteral("cdc"));
        entry.insert(QStringLiteral("accepted"), 1);
        break;
    case Step::AcceptOffer:
        // The amount is formatted with the program's default locale, so the stored text keeps the
        // format of the moment it was written.
        entry.insert(QStringLiteral("textShort"), tr("Du hast das Angebot über %1 akzeptiert, Dein Partner muss den Deal noch bestätigen")
                                                      .arg(QLocale().toCurrencyString(amount)));
        // "ao": the buttons then offer no second acceptance of the same offer.
        entry.insert(QStringLiteral("type"), QStringLiteral("ao"));
        entry.insert(QStringLiteral("accepted"), 1);
        break;
    // Unlike the other two steps this one sets no accepted mark. Its text is the comment as given,
    // even an empty one; the price stands in offer alone.
    case Step::CounterOffer:
        entry.insert(QStringLiteral("textShort"), comment);
        entry.insert(QStringLiteral("type"), QStringLiteral("mo"));
        break;
    }
    ConversationRecord::append(db, conversationId, entry);
}

// Nothing is known about the outcome here: the request may have got through before the wait ended,
// and sending it again could carry out the step twice.
void ConversationOffers::tellCancelled(QWidget *parent)
{
    showMessage(parent,
                tr("Das Warten wurde abgebrochen. Shpock hat den Schritt vielleicht trotzdem angenommen; "
                   "der nächste Abruf der Nachrichten zeigt es. Bitte sende ihn nicht ungeprüft noch einmal."),
                1);
}

// Both outputs are written even when the dialog is cancelled, so the return value must be looked
// at before they are used. Neither pointer may be null.
bool ConversationOffers::askCounterOffer(QWidget *parent, double preset, double *amount, QString *comment)
{
    qApp->setProperty("windowIsOpen", 1);
    auto *dialog = new MakeAnOffer(parent, preset);
    dialog->setWindowModality(Qt::WindowModal);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    qApp->setProperty("windowIsOpen", 0);
    *amount = dialog->amount();
    *comment = dialog->comment();
    // Released only after amount and comment were read from it.
    dialog->deleteLater();
    return accepted;
}
