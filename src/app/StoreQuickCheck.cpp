/*
 * Waits as an application-wide event filter for the first paint in one window, then runs the
 * database check on its own thread and posts findings back as a queued signal. The filter leads to
 * start(), and start() registers join() with Dbfunc, so that closing the connections and the
 * destructor both wait for the same thread.
 */
#include "StoreQuickCheck.h"

#include "db/Dbfunc.h"
#include "db/StoreProblem.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

StoreQuickCheck::StoreQuickCheck(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    qApp->installEventFilter(this);
}

StoreQuickCheck::~StoreQuickCheck()
{
    qApp->removeEventFilter(this);
    // The thread writes m_finished, so it has to end before the members go.
    join();
    if (m_connectionUser >= 0)
        Dbfunc::removeConnectionUser(m_connectionUser);
}

bool StoreQuickCheck::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_window) {
        qApp->removeEventFilter(this);
        // After this paint has run.
        QMetaObject::invokeMethod(this, &StoreQuickCheck::start, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void StoreQuickCheck::start()
{
    // Assigning to a std::thread that is still joinable would end the program through
    // std::terminate.
    if (m_thread.joinable())
        return;
    m_connectionUser = Dbfunc::addConnectionUser([this] { join(); });
    const QPointer<StoreQuickCheck> self(this);
    m_thread = std::thread([this, self] {
        QStringList findings;
        QString connection;
        {
            // The scope ends check before removeDatabase(), which Qt wants called with no handle
            // left on the connection.
            Dbfunc check(QStringLiteral("quickcheck"));
            connection = check.connectionName;
            findings = StoreProblem::quickCheck(check);
        }
        // Each check runs on a new thread: its connection name goes here.
        if (!connection.isEmpty())
            QSqlDatabase::removeDatabase(connection);
        m_finished = true;
        if (!findings.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [self, findings] {
                    if (self)
                        emit self->damaged(findings);
                },
                Qt::QueuedConnection);
    });
}

void StoreQuickCheck::join()
{
    // A thread cannot join itself, so a call from the check's own thread returns at once.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}
