#pragma once

#include <QObject>
#include <QStringList>

#include <atomic>
#include <thread>

class QWidget;

// SQLite's quick check of every page of the database, run on a thread and
// connection of its own once the window has painted for the first time, so
// that a large database does not hold up the start. Reports only a finding.
// Closing the connections (Dbfunc::removeAllConnections) and the destructor
// wait for a check that still runs.
class StoreQuickCheck : public QObject
{
    Q_OBJECT

public:
    // Starts the check after the first paint of window (its parent too).
    explicit StoreQuickCheck(QWidget *window);
    ~StoreQuickCheck() override;

    bool finished() const { return m_finished; }

signals:
    // The check found damaged pages (or could not read the file).
    void damaged(const QStringList &findings);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void join();

    QWidget *m_window;
    std::thread m_thread;
    int m_connectionUser = -1;
    std::atomic_bool m_finished{false};
};
