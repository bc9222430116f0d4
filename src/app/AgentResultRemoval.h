#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class Dbfunc;

// Removes search-agent results: each gets a row in items_trash (so the
// worker never files it again) and leaves items, in transactions of a few
// hundred rows with the window's events served between them. Pictures are
// deleted (deleteItemImages, inside the agent-picture and thumbnail
// folders) only after the transaction that removed their rows committed.
class AgentResultRemoval
{
    Q_DECLARE_TR_FUNCTIONS(AgentResultRemoval)

public:
    explicit AgentResultRemoval(Dbfunc *db);

    // The columns a row handed to remove() must carry.
    static QString columns();

    // Removes the rows; progress(index) runs for each one. Returns how many
    // were removed; on a failed transaction the run stops there (what was
    // committed before stays) and error says why.
    int remove(const QList<QVariantMap> &rows, const std::function<void(int index)> &progress = {});

    // The results of the agents filed more than seven days before now,
    // without marker and without a sent enquiry (both engines: one cutoff
    // bound as text).
    QList<QVariantMap> oldResults();

    QString error() const { return m_error; }

private:
    Dbfunc *m_db;
    QString m_error;
};
