#pragma once

#include "common/AccountItem.h"
#include "common/NewsItem.h"
#include "platforms/IApi.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Dbfunc;

// Serves the pause (10), resume (11) and end (55) requests that a CSV import
// wrote into items.canextend, at once, on eBay Kleinanzeigen, markt.de and
// Quoka through their adapters. Each request is claimed with one
// compare-and-set update (canextend back to 0) before any marketplace call,
// so the publishing worker and other workstations, which serve the same
// codes, never serve it twice. Each platform's columns (account, active
// flag, ad id) are handled on their own, and only with an account of that
// platform. Outcomes: state column, history row and activity entry per
// platform, a work-action row per success, an import log of the failures;
// then the special folders are filed anew and their counts set.
//
// Each request goes out through sender, which the window runs off its
// thread. A request whose answer was lost (no answer in time, broken off,
// cancelled) may have been carried out: it is neither done nor failed but
// unknown, its state column stays until the next listing of the ads shows
// it, and it is named as such. A cancel ends the run: no request is claimed
// after it, so those wait for the publishing worker or the next run.
class StateCommands
{
    Q_DECLARE_TR_FUNCTIONS(CsvImport)

public:
    // One state change asked of a marketplace.
    struct Request
    {
        AccountItem account;
        ApiOperation operation = ApiOperation::Pause;
        QString adId;
    };
    enum class Outcome { Done, Failed, Unsupported, Unknown };
    struct Answer
    {
        Outcome outcome = Outcome::Unknown;
        QString error;   // German, for a failure
    };

    explicit StateCommands(Dbfunc *db);

    std::function<void(const NewsItem &)> newsItem;
    std::function<void(int folder, int count)> folderCountSet;
    std::function<void(int maximum, int value)> progress;
    // Carries a request out and gives its answer; nothing when the seller
    // cancelled it while it ran. Unset: send() on the calling thread.
    std::function<std::optional<Answer>(const Request &)> sender;

    // The request on the calling thread, with a connection of its own; for
    // any thread.
    static Answer send(const Request &request);

    void run(const QStringList &ids);

    int successes() const { return m_successes; }
    int failures() const { return m_failures; }
    int unknowns() const { return m_unknownLines.size(); }
    bool wasCancelled() const { return m_cancelled; }
    QStringList failureLines() const { return m_lines; }
    // "Title (id): what" of the requests whose outcome is unknown.
    QStringList unknownLines() const { return m_unknownLines; }
    // The import log written for the failures and unknown outcomes (empty
    // when none).
    QString logFile() const { return m_logFile; }
    // What the seller is told beside the import's figures: the unknown
    // outcomes, the requests a cancel left unsent; empty when neither.
    QString notice() const;

private:
    struct Column;
    void serve(const QVariantMap &item);
    static Answer sendWith(Dbfunc *db, const Request &request);
    void writeHistory(const QString &text, const QString &kind, const QString &title, const QString &itemId,
                      const QString &platform);
    void addLine(const QString &title, const QString &id, const QString &reason);
    void writeLog();

    Dbfunc *m_db;
    int m_successes = 0;
    int m_failures = 0;
    bool m_cancelled = false;
    int m_leftWaiting = 0;   // requests a cancel left unclaimed or unsent
    QStringList m_lines;
    QStringList m_unknownLines;
    QString m_logFile;
};
