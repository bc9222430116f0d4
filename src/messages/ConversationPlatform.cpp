/*
 * Takes an archive or block action from a stored conversation to the marketplace of its account.
 * run() has prepare() read the account, the platform's id and the matching table row on the
 * calling thread, then passes request() to the PeerBatch if there is a call to make. request()
 * works from that prepared copy alone and opens a connection for its own thread. An answer that
 * never arrives becomes an outcome marked unknown, which callers have to tell apart from a
 * refusal.
 */
#include "ConversationPlatform.h"

#include "common/PlatformMatch.h"
#include "db/AccountDatabase.h"
#include "db/ConnectionName.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "platforms/kalaydo/Api_Kalaydo.h"
#include "platforms/marktde/Api_MarktDe.h"
#include "platforms/quoka/Api_Quoka.h"
#include "platforms/willhaben/Api_Willhaben.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerBatch.h"


namespace {

using Call = bool (*)(const AccountItem &account, Dbfunc *db, const QString &id, bool report, QString *error);

// One adapter of class A for this one call; its text on failure.
template <class A, class F> bool callOn(const AccountItem &account, Dbfunc *db, QString *error, F &&operation)
{
    // If no adapter comes back, error keeps whatever createAs() left in it; request() puts a
    // general text there when it is blank.
    std::unique_ptr<A> api = ApiFactory::createAs<A>(account, db, error);
    if (!api)
        return false;
    const bool ok = operation(*api);
    // The text is copied out here because the adapter, and its lastError() with it, is gone once
    // this function returns.
    if (!ok)
        *error = api->lastError();
    return ok;
}

bool ebayDelete(const AccountItem &a, Dbfunc *, const QString &id, bool, QString *e)
{
    // The eBay Kleinanzeigen adapter opens a connection of its own.
    return callOn<Api_Ebay_Kleinanzeigen>(a, nullptr, e, [&](Api_Ebay_Kleinanzeigen &api) { return api.deleteConversation(id); });
}
// The one block call that passes report on; the MarktDe and Kalaydo ones take the flag only to fit
// the Call signature.
bool ebayBlock(const AccountItem &a, Dbfunc *, const QString &id, bool report, QString *e)
{
    return callOn<Api_Ebay_Kleinanzeigen>(a, nullptr, e,
                                          [&](Api_Ebay_Kleinanzeigen &api) { return api.blockConversation(id, report); });
}
// Shared by the adapters that take the action as a word: the same call moves a thread to the trash
// or blocks it, depending on the string.
template <class A> bool threadAction(const AccountItem &a, Dbfunc *db, const QString &id, const QString &action, QString *e)
{
    return callOn<A>(a, db, e, [&](A &api) { return api.executeMailboxThreadAction(id, action); });
}
bool marktDeTrash(const AccountItem &a, Dbfunc *db, const QString &id, bool, QString *e)
{
    return threadAction<Api_MarktDe>(a, db, id, QStringLiteral("TRASH"), e);
}
bool marktDeBlock(const AccountItem &a, Dbfunc *db, const QString &id, bool, QString *e)
{
    return threadAction<Api_MarktDe>(a, db, id, QStringLiteral("BLOCK"), e);
}
bool kalaydoTrash(const AccountItem &a, Dbfunc *db, const QString &id, bool, QString *e)
{
    return threadAction<Api_Kalaydo>(a, db, id, QStringLiteral("TRASH"), e);
}
bool kalaydoBlock(const AccountItem &a, Dbfunc *db, const QString &id, bool, QString *e)
{
    return threadAction<Api_Kalaydo>(a, db, id, QStringLiteral("BLOCK"), e);
}
bool willhabenDelete(const AccountItem &a, Dbfunc *db, const QString &id, bool, QString *e)
{
    return callOn<Api_Willhaben>(a, db, e, [&](Api_Willhaben &api) { return api.deleteConversation(id); });
}
bool quokaDelete(const AccountItem &a, Dbfunc *db, const QString &id, bool, QString *e)
{
    return callOn<Api_Quoka>(a, db, e, [&](Api_Quoka &api) { return api.deleteConversation(id); });
}

// One platform's row: which id it is given and which functions carry out the two actions. A new
// platform needs a row here plus functions of the Call signature.
struct Route
{
    PlatformMatch::Platform platform;
    bool usesCidLong;   // the platform knows the conversation by cidlong
    Call archive;       // archive and permanent deletion
    Call block;         // null: blocked locally only
};

// The table of the conversation actions.
const Route kRoutes[] = {
    { PlatformMatch::Platform::EbayKleinanzeigen, false, ebayDelete, ebayBlock },
    { PlatformMatch::Platform::MarktDe, false, marktDeTrash, marktDeBlock },
    { PlatformMatch::Platform::Willhaben, true, willhabenDelete, nullptr },
    { PlatformMatch::Platform::Kalaydo, false, kalaydoTrash, kalaydoBlock },
    { PlatformMatch::Platform::Quoka, true, quokaDelete, nullptr },
};

// Compares by the enum value that PlatformMatch derives from the stored text, not by the text
// itself. Null means that the platform has no row, and callers then make no call.
const Route *routeOf(const QString &storedPlatform)
{
    const PlatformMatch::Platform p = PlatformMatch::ofConversation(storedPlatform);
    for (const Route &r : kRoutes) {
        if (r.platform == p)
            return &r;
    }
    return nullptr;
}

// A null route has two causes: accountFound false means the account row is missing, accountFound
// true means its platform is not in the table.
struct Resolved
{
    ConversationPlatform::Outcome outcome;
    AccountItem account;
    const Route *route = nullptr;
};

// Fills the result in stages and returns at the first gap. The outcome then keeps its defaults,
// called false and ok true, so "nothing to call" does not look like a failure.
Resolved resolveAll(Dbfunc *db, const QString &conversationId, const QString &accountId, const QString &cid)
{
    Resolved r;
    const QList<QVariantMap> rows =
        FolderSql::selectBound(db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { accountId.toLongLong() });
    if (rows.isEmpty())
        return r;
    r.outcome.accountFound = true;
    r.account = AccountDatabase::fromRow(rows.first());
    r.route = routeOf(r.account.platform);
    if (!r.route)
        return r;
    // The caller's cid serves most rows; only routes keyed by cidlong cost a second query on the
    // conversation.
    if (!r.route->usesCidLong) {
        r.outcome.platformId = cid;
    } else {
        const QList<QVariantMap> own = FolderSql::selectBound(
            db, QStringLiteral("SELECT cidlong FROM conversationsx WHERE id = ?"), { conversationId.toLongLong() });
        if (!own.isEmpty())
            r.outcome.platformId = own.first().value(QStringLiteral("cidlong")).toString();
    }
    return r;
}

} // namespace

// The action is left unnamed because it does not affect the result: a route uses the same id for
// archiving and blocking.
ConversationPlatform::Outcome ConversationPlatform::resolve(Dbfunc *db, const QString &conversationId,
                                                            const QString &accountId, const QString &cid, Action)
{
    return resolveAll(db, conversationId, accountId, cid).outcome;
}

ConversationPlatform::Prepared ConversationPlatform::prepare(Dbfunc *db, const QString &conversationId,
                                                            const QString &accountId, const QString &cid, Action action,
                                                            bool report, Caller caller)
{
    Prepared p;
    Resolved r = resolveAll(db, conversationId, accountId, cid);
    p.outcome = r.outcome;
    p.account = r.account;
    p.action = action;
    p.report = report;
    // needsCall is still false here, so run() returns this outcome at once and the caller goes on
    // with its local part.
    if (!r.route)
        return p;
    if (caller == Caller::Window && r.route->platform == PlatformMatch::Platform::Kalaydo)
        return p;
    // A null function pointer means a local action only. Willhaben with Block finds nullptr and
    // gives false; Willhaben with Archive finds willhabenDelete and gives true.
    p.needsCall = (action == Action::Archive ? r.route->archive : r.route->block) != nullptr;
    return p;
}

ConversationPlatform::Outcome ConversationPlatform::request(const Prepared &prepared)
{
    Outcome out = prepared.outcome;
    // Prepared carries no route, so it is looked up again from the account's platform; the result
    // is the row prepare() used.
    const Route *route = routeOf(prepared.account.platform);
    const Call call = !route || !prepared.needsCall ? nullptr
        : prepared.action == Action::Archive        ? route->archive
                                                    : route->block;
    if (!call)
        return out;
    out.called = true;
    // The adapters that read stored data read through a connection of
    // this thread.
    Dbfunc own(freeConnectionName(QStringLiteral("ConversationPlatform")));
    QString error;
    out.ok = call(prepared.account, &own, out.platformId, prepared.report, &error);
    // Keeps the rule that error is not empty when ok is false, even if the adapter gave no text or
    // only blanks.
    if (!out.ok)
        out.error = error.trimmed().isEmpty() ? tr("Die Plattform hat die Aktion nicht ausgeführt") : error;
    return out;
}

ConversationPlatform::Outcome ConversationPlatform::run(PeerBatch &calls, Dbfunc *db, const QString &conversationId,
                                                        const QString &accountId, const QString &cid, Action action,
                                                        bool report, Caller caller)
{
    const Prepared prepared = prepare(db, conversationId, accountId, cid, action, report, caller);
    if (!prepared.needsCall)
        return prepared.outcome;
    // The step holds its own copy of prepared, so it does not depend on this frame if the wait
    // ends before the call does.
    const std::optional<Outcome> answer
        = calls.run<Outcome>(waitText(action), [prepared] { return request(prepared); });
    if (answer)
        return *answer;
    // accountFound and platformId stay as resolved. Since ok is false here too, callers must test
    // unknown before ok, or an open result would be shown as a refusal.
    Outcome out = prepared.outcome;
    out.called = true;
    out.ok = false;
    out.unknown = true;
    out.error = tr("Ausgang unbekannt, das Warten wurde abgebrochen");
    return out;
}

QString ConversationPlatform::waitText(Action action)
{
    return action == Action::Archive ? tr("Die Konversation wird auf der Plattform entfernt...")
                                     : tr("Die Konversation wird auf der Plattform blockiert...");
}

// Both lists share one message box, and an empty list adds no paragraph. With two unknown titles
// and nothing untouched, the box holds the first text with the two titles on lines of their own.
void ConversationPlatform::tellCancelled(QWidget *parent, const QStringList &unknown, const QStringList &untouched)
{
    if (unknown.isEmpty() && untouched.isEmpty())
        return;
    QStringList parts;
    if (!unknown.isEmpty())
        parts << tr("Das Warten wurde abgebrochen. Ob die Plattform diese Konversationen schon geändert hat, ist "
                    "offen; hier blieben sie unverändert, der nächste Abruf der Nachrichten zeigt es. Bitte "
                    "wiederhole die Aktion nicht ungeprüft:\n%1")
                     .arg(unknown.join(QLatin1Char('\n')));
    if (!untouched.isEmpty())
        parts << tr("Nicht bearbeitet wurden:\n%1").arg(untouched.join(QLatin1Char('\n')));
    showMessage(parent, parts.join(QStringLiteral("\n\n")), 1);
}
