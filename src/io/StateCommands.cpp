/*
 * Turns the request code carried by an item row into calls on marketplace adapters and books what
 * came of them. run() walks the item ids, claims each row and hands it to serve(), which sends one
 * request per platform the ad is active on, through sender or else send(). Answers end up in the
 * counters or report lines and in the history table. Both loops share m_cancelled: a request that
 * comes back without an answer sets it, the ad's remaining requests are then booked as not sent,
 * and run() claims no further row.
 */
#include "StateCommands.h"

#include "common/BrowserOpener.h"
#include "common/Clock.h"
#include "common/ReplyWait.h"
#include "common/TextFiles.h"
#include "db/AccountDatabase.h"
#include "db/AdWrites.h"
#include "db/ConnectionName.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ApiFactory.h"
#include "platforms/IApi.h"
#include "workers/adsync/ReconcileItemStates.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

// One platform's columns of an item.
struct StateCommands::Column
{
    const char *platformKey;   // as ApiFactory::platformKey gives it
    // This and the fields below are column names of items; serve() looks them up in the row map,
    // so they must match the table's spelling exactly.
    const char *account;
    const char *active;
    const char *adId;
    const char *state;
};

namespace {


enum class Command { Pause, Resume, End, WrongStatus };

// A code counts only together with the folder the ad lies in: pausing and ending need folder -9,
// resuming needs -7. Code 55 on an ad in folder -7 therefore gives WrongStatus, and so does a code
// such as 12 in whatever folder.
Command commandOf(const QString &folder, int code)
{
    if (folder == QLatin1String("-9") && code == 10)
        return Command::Pause;
    if (folder == QLatin1String("-7") && code == 11)
        return Command::Resume;
    if (folder == QLatin1String("-9") && code == 55)
        return Command::End;
    return Command::WrongStatus;
}

// Gives the first row as a map from column name to value. A failed statement and a missing row
// both give an empty map, which run() takes as nothing to serve.
QVariantMap readRow(Dbfunc *db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db->database);
    QVariantMap row;
    if (!FolderSql::execBound(db, query, statement, values) || !query.next())
        return row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), record.value(i));
    return row;
}

} // namespace

StateCommands::StateCommands(Dbfunc *db)
    : m_db(db)
{
}

void StateCommands::addLine(const QString &title, const QString &id, const QString &reason)
{
    // Joined with + instead of arg(), so a title that happens to contain "%1" is kept as it is.
    m_lines << title + QStringLiteral(" (") + id + QStringLiteral("): ") + reason;
}

// text still carries its "%1"; the platform name is put in here, so callers pass the translated
// text unfilled.
void StateCommands::writeHistory(const QString &text, const QString &kind, const QString &title, const QString &itemId,
                                 const QString &platform)
{
    QString info = text;
    info.replace(QStringLiteral("%1"), platform);
    QVariantMap row;
    row.insert(QStringLiteral("price"), 0);
    row.insert(QStringLiteral("pricetype"), 0);
    row.insert(QStringLiteral("indate"), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    row.insert(QStringLiteral("textinfo"), info);
    row.insert(QStringLiteral("title"), title);
    row.insert(QStringLiteral("platform"), QString());
    row.insert(QStringLiteral("infotype"), kind);
    row.insert(QStringLiteral("itemid"), itemId);
    const int id = m_db->insertRecord(row, QStringLiteral("itemshistory"));
    // Without a stored row there is nothing to show, so newsItem is not called; the request's
    // outcome stands regardless.
    if (id <= 0)
        return;
    // The entry is read back by its new id, so the listener gets it as the table holds it.
    const QList<NewsItem> back = m_db->loadItemHistory(QStringLiteral("id=?"), { id });
    if (!back.isEmpty() && newsItem)
        newsItem(back.first());
}

void StateCommands::serve(const QVariantMap &item)
{
    static const Column columns[] = {
        { "ebay kleinanzeigen", "account", "ebay_active", "itemid", "state" },
        { "markt.de", "account_marktde", "marktde_active", "marktdeid", "marktdestate" },
        { "quoka", "account_quoka", "quoka_active", "quokaid", "quokastate" },
    };
    const QString id = item.value(QStringLiteral("id")).toString();
    const QString title = item.value(QStringLiteral("title")).toString();
    const QString folder = item.value(QStringLiteral("folder")).toString();
    const int code = item.value(QStringLiteral("canextend")).toInt();

    struct Entry
    {
        int account;
        QString adId;
        const Column *column;
    };
    // Entries point into the static columns table, so the pointers stay valid after the loop.
    QList<Entry> entries;
    for (const Column &c : columns) {
        const int account = item.value(QLatin1String(c.account)).toInt();
        QString adId = item.value(QLatin1String(c.adId)).toString();
        // A platform takes part only with an account, its active flag at exactly 1 and a known ad
        // id; the others are passed over without a report line.
        if (account <= 0 || item.value(QLatin1String(c.active)).toInt() != 1 || adId.isEmpty())
            continue;
        // Quoka needs two values to name an ad, and they travel in one string: itemid 123 with
        // quokaidmod 45 becomes "123|||45".
        if (QLatin1String(c.platformKey) == QLatin1String("quoka"))
            adId += QStringLiteral("|||") + item.value(QStringLiteral("quokaidmod")).toString();
        entries << Entry{ account, adId, &c };
    }
    // Requests go out by ascending account id, and the stable sort keeps the table's order for
    // equal ids. Accounts 7, 3 and 7 for the three platforms give markt.de first, then eBay
    // Kleinanzeigen, then Quoka.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.account < b.account; });

    for (const Entry &entry : entries) {
        const DbRows accounts = m_db->selectRows(QStringLiteral("SELECT * FROM accounts WHERE id=?"), { entry.account });
        if (accounts.isEmpty()) {
            ++m_failures;
            addLine(title, id, tr("Das Konto zur Anzeige ist nicht mehr vorhanden"));
            continue;
        }
        const AccountItem account = AccountDatabase::fromRow(accounts.first());
        // The key is what gets compared; account.platform, as stored with the account, is what the
        // texts show.
        const QString key = ApiFactory::platformKey(account.platform);
        const bool known = key == QLatin1String("ebay kleinanzeigen") || key == QLatin1String("markt.de")
            || key == QLatin1String("quoka");
        if (!known) {
            ++m_failures;
            addLine(title, id, tr("Fehlende Plattform") + QStringLiteral("-")
                                   + tr("Die Plattform %1 wird derzeit nicht unterstützt").arg(account.platform));
            writeHistory(tr("Die Anzeige konnte nicht auf %1 pausiert werden"), QStringLiteral("pausefail"), title, id,
                         account.platform);
            continue;
        }
        if (key != QLatin1String(entry.column->platformKey)) {
            // An id of one marketplace never travels to another one.
            ++m_failures;
            addLine(title, id, tr("Das Konto der Anzeige gehört nicht zur Plattform %1").arg(account.platform));
            continue;
        }
        // Judged by the row as run() read it before the claim, so the code is still the requested
        // one although the table already holds 0.
        const Command command = commandOf(folder, code);
        if (command == Command::WrongStatus) {
            addLine(title, id, tr("Die Anzeige hat nicht den richtigen Status"));
            writeHistory(tr("Der Status der Anzeige konnte nicht auf %1 geändert werden"), QStringLiteral("pausefail"),
                         title, id, account.platform);
            continue;
        }
        // All that differs between the three commands, gathered once so the outcome handling below
        // is the same for each. state goes into the platform's state column, action into the
        // work-action row, and the kinds into the history.
        struct Texts
        {
            ApiOperation operation;
            QString state, action, okKind, failKind, okText, failText, failLine, unknownText;
        };
        const Texts texts = command == Command::Pause
            ? Texts{ ApiOperation::Pause, QStringLiteral("PAUSED"), QStringLiteral("pause"), QStringLiteral("pause"),
                     QStringLiteral("pausefail"), tr("Die Anzeige wurde auf %1 pausiert"),
                     tr("Die Anzeige konnte nicht auf %1 pausiert werden"),
                     tr("Die Anzeige konnte auf %1 nicht pausiert werden"),
                     tr("Ob die Anzeige auf %1 pausiert wurde, ist unbekannt") }
            : command == Command::Resume
            ? Texts{ ApiOperation::Resume, QStringLiteral("ACTIVE"), QStringLiteral("resume"), QStringLiteral("resume"),
                     QStringLiteral("resumefail"), tr("Die Anzeige wurde auf %1 fortgesetzt"),
                     tr("Die Anzeige konnte nicht auf %1 fortgesetzt werden"),
                     tr("Die Anzeige konnte auf %1 nicht fortgesetzt werden"),
                     tr("Ob die Anzeige auf %1 fortgesetzt wurde, ist unbekannt") }
            : Texts{ ApiOperation::End, QStringLiteral("DELETED"), QStringLiteral("stop"), QStringLiteral("end"),
                     QStringLiteral("endfail"), tr("Die Anzeige wurde auf %1 beendet"),
                     tr("Die Anzeige konnte nicht auf %1 beendet werden"),
                     tr("Die Anzeige konnte auf %1 nicht beendet werden"),
                     tr("Ob die Anzeige auf %1 beendet wurde, ist unbekannt") };

        // Reached when an earlier platform of this same ad was cancelled. The claim covers the
        // whole row, so these requests would otherwise vanish without a word.
        if (m_cancelled) {
            // Claimed with the ad, never sent: said so, not kept back.
            ++m_failures;
            addLine(title, id, texts.failLine.arg(account.platform) + QStringLiteral(": ")
                                   + tr("nicht gesendet, der Import wurde abgebrochen"));
            writeHistory(texts.failText, texts.failKind, title, id, account.platform);
            continue;
        }
        const Request request{ account, texts.operation, entry.adId };
        const std::optional<Answer> asked = sender ? sender(request) : send(request);
        // Cancelled while it ran: it may have been carried out.
        m_cancelled = !asked;
        // A cancelled request has no answer; the default Answer has the outcome Unknown, so it
        // takes that branch below and is not counted as a failure.
        const Answer answer = asked.value_or(Answer());
        switch (answer.outcome) {
        case Outcome::Done: {
            ++m_successes;
            m_db->logWorkAction(QString::number(entry.account), entry.adId, texts.action,
                                Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            // Only this platform's state column is written. The marketplace has already carried
            // the request out, so a failure to store it is logged and the success still counts.
            const AdWriteResult stored = AdWrites(m_db).setStates(
                AdSelection::one(id.toLongLong()), { { QLatin1String(entry.column->state), texts.state } });
            if (!stored.complete())
                qWarning() << "State of ad" << id << "not stored:" << stored.error << stored.leftAloneText();
            writeHistory(texts.okText, texts.okKind, title, id, account.platform);
            break;
        }
        case Outcome::Unknown: {
            // The state stays as it was until the next listing of the
            // account's ads shows it.
            QString line = texts.unknownText;
            line.replace(QStringLiteral("%1"), account.platform);
            m_unknownLines << title + QStringLiteral(" (") + id + QStringLiteral("): ") + line;
            writeHistory(texts.unknownText, QStringLiteral("warning"), title, id, account.platform);
            break;
        }
        case Outcome::Unsupported:
            // Nothing was asked of the marketplace: not reported as done.
            ++m_failures;
            addLine(title, id, answer.error);
            writeHistory(texts.failText, texts.failKind, title, id, account.platform);
            break;
        case Outcome::Failed:
            ++m_failures;
            addLine(title, id, texts.failLine.arg(account.platform) + QStringLiteral(": ") + answer.error);
            writeHistory(texts.failText, texts.failKind, title, id, account.platform);
            break;
        }
    }
}

// Opens and drops its own connection because a Qt SQL connection may only be used in the thread
// that created it, and sender may run this off the window's thread.
StateCommands::Answer StateCommands::send(const Request &request)
{
    QString connection;
    Answer answer;
    {
        Dbfunc db(freeConnectionName(QStringLiteral("StateCommands")));
        // The name is copied out because it is still needed once db is gone. The block ends db
        // first: removeDatabase() must not run while the connection is in use.
        connection = db.connectionName;
        answer = sendWith(&db, request);
    }
    // The thread ends after the request: its connection goes with it.
    QSqlDatabase::removeDatabase(connection);
    return answer;
}

StateCommands::Answer StateCommands::sendWith(Dbfunc *db, const Request &request)
{
    Answer answer;
    // On failure create() gets answer.error to fill with the reason, which serve() puts into the
    // report line.
    std::unique_ptr<IApi> api = ApiFactory::create(request.account, db, &answer.error);
    if (!api) {
        answer.outcome = Outcome::Failed;
        return answer;
    }
    // Asked before the call, so an operation the adapter lacks is told apart from one the
    // marketplace refused.
    if (!api->supports(request.operation)) {
        answer.outcome = Outcome::Unsupported;
        answer.error = IApi::notSupportedText(request.operation);
        return answer;
    }
    // Taken before the call: a count that differs afterwards means a reply was left open during
    // it, and a false result then no longer proves that nothing happened.
    const int leftOpen = ReplyWait::outcomesLeftOpen();
    bool done = false;
    switch (request.operation) {
    case ApiOperation::Pause:
        done = api->pauseAd(request.adId);
        break;
    case ApiOperation::Resume:
        done = api->resumeAd(request.adId);
        break;
    // Stands for End; serve() builds requests with Pause, Resume and End only.
    default:
        done = api->endAd(request.adId);
        break;
    }
    answer.error = api->lastError();
    // The order matters: a confirmed success wins even if the count moved, and only an unconfirmed
    // call with an unchanged count is a plain failure.
    if (done)
        answer.outcome = Outcome::Done;
    else if (ReplyWait::outcomesLeftOpen() != leftOpen)
        answer.outcome = Outcome::Unknown;
    else
        answer.outcome = Outcome::Failed;
    // The failure line ends in ": " and the reason, so an empty reason gets a stand-by text.
    if (answer.outcome == Outcome::Failed && answer.error.isEmpty())
        answer.error = tr("Die Plattform hat keinen Grund genannt");
    return answer;
}

// Reads what the last run() left behind. The two parts are independent: a cancel can leave an
// unknown outcome, waiting requests, or both.
QString StateCommands::notice() const
{
    QStringList parts;
    if (!m_unknownLines.isEmpty())
        parts << tr("Bei %n Statusänderung(en) ist unbekannt, ob die Plattform sie ausgeführt hat; der nächste Abgleich "
                    "der Anzeigen zeigt es:",
                    nullptr, m_unknownLines.size())
                + QLatin1Char('\n') + m_unknownLines.join(QLatin1Char('\n'));
    if (m_leftWaiting > 0)
        parts << tr("Abgebrochen: %n weitere Statusänderung(en) wurden nicht gesendet und bleiben vorgemerkt.", nullptr,
                    m_leftWaiting);
    return parts.join(QLatin1Char('\n'));
}

void StateCommands::run(const QStringList &ids)
{
    // Everything the accessors report is reset, so one object can run several times and its
    // figures cover the latest run only.
    m_successes = m_failures = m_leftWaiting = 0;
    m_cancelled = false;
    m_lines.clear();
    m_unknownLines.clear();
    m_logFile.clear();
    int done = 0;
    if (progress)
        progress(ids.size(), 0);
    for (const QString &text : ids) {
        if (m_cancelled) {
            // Not claimed: the request waits in its row for the next run.
            m_leftWaiting = ids.size() - done;
            break;
        }
        bool numeric = false;
        const qint64 id = text.toLongLong(&numeric);
        if (progress)
            progress(ids.size(), ++done);
        if (!numeric)
            continue;
        const QVariantMap item = readRow(m_db, QStringLiteral("SELECT * FROM items WHERE id = ?"), { id });
        if (item.isEmpty())
            continue;
        // Codes below 10 are no state requests and stay in the row untouched. From 10 on the row
        // is claimed, even if serve() then finds the code does not fit the folder.
        const int code = item.value(QStringLiteral("canextend")).toInt();
        if (code < 10)
            continue;
        // Claim the request; whoever changed the row serves it (an ad held
        // for publishing keeps its request for later).
        const AdWriteResult claimed = AdWrites(m_db).setStates(
            AdSelection::one(id).where(QStringLiteral("canextend = ?"), { code }), { { QStringLiteral("canextend"), 0 } });
        // Exactly one changed row means the claim was won. Anything else means the code changed
        // since it was read or the row was held back, and serving it could send the request twice.
        if (claimed.changed.size() != 1)
            continue;
        // Passes the copy read before the claim; a fresh read would show canextend as 0 and fit no
        // command.
        serve(item);
    }

    // Runs after the loop, and after a cancel too, so the counts below are taken from the newly
    // filed folders.
    reconcileItemStates(m_db, false, false, false, false);
    QHash<int, int> counts;
    for (const DbRow &row : m_db->selectRows(QStringLiteral(
             "SELECT folder,count(id) AS M FROM items WHERE (folder=-9 AND folderactive=0) OR folder=-8 OR folder=-7 "
             "GROUP BY folder")))
        counts.insert(row.value(QStringLiteral("folder")).toInt(), row.value(QStringLiteral("M")).toInt());
    if (folderCountSet) {
        // A folder without ads has no row in the grouped result; value() then gives 0, so its old
        // count is cleared.
        for (int folder : { -9, -8, -7 })
            folderCountSet(folder, counts.value(folder));
    }
    // Brings the bar to its end even when a cancel left the loop early.
    if (progress)
        progress(ids.size(), ids.size());
    if (m_failures > 0 || !m_unknownLines.isEmpty())
        writeLog();
}

// Failures and unknown outcomes go into separate sections; the second is written only when there
// are any. The finished log is opened for the user at once.
void StateCommands::writeLog()
{
    QStringList lines;
    lines << QStringLiteral("Success: ") + QString::number(m_successes)
          << QStringLiteral("Fails: ") + QString::number(m_failures) << QString() << QStringLiteral("List of fails")
          << QString(55, QLatin1Char('='));
    lines += m_lines;
    if (!m_unknownLines.isEmpty())
        lines << QString() << QStringLiteral("Unknown: ") + QString::number(m_unknownLines.size()) << m_unknownLines;
    m_logFile = m_db->logsPath() + QStringLiteral("importlog_")
        + Clock::now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".log");
    writeTextFile(m_logFile, lines.join(QStringLiteral("\r\n")));
    openLocalFile(m_logFile);
}
