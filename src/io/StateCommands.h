#pragma once

#include "common/NewsItem.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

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
class StateCommands
{
    Q_DECLARE_TR_FUNCTIONS(CsvImport)

public:
    explicit StateCommands(Dbfunc *db);

    std::function<void(const NewsItem &)> newsItem;
    std::function<void(int folder, int count)> folderCountSet;
    std::function<void(int maximum, int value)> progress;

    void run(const QStringList &ids);

    int successes() const { return m_successes; }
    int failures() const { return m_failures; }
    QStringList failureLines() const { return m_lines; }
    // The import log written for the failures (empty when none).
    QString logFile() const { return m_logFile; }

private:
    struct Column;
    void serve(const QVariantMap &item);
    void writeHistory(const QString &text, const QString &kind, const QString &title, const QString &itemId,
                      const QString &platform);
    void addLine(const QString &title, const QString &id, const QString &reason);
    void writeLog();

    Dbfunc *m_db;
    int m_successes = 0;
    int m_failures = 0;
    QStringList m_lines;
    QString m_logFile;
};
