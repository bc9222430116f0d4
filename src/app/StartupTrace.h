#pragma once

#include <QObject>
#include <QPointer>

class QTreeWidget;
class QWidget;

// The start as seen from outside, for the start-up benchmark: with the
// environment variable KALVENTO_STARTUP_TRACE naming a file, the program
// appends one line "<moment><TAB><wall-clock ns>" per moment (main entered,
// application object made, window mapped, first rows painted) and, after
// the rows, one line "phase<TAB><name><TAB><ms>" per phase of the main
// window's construction (StartupPhases). Without the variable nothing is
// watched or written.
class StartupTrace : public QObject
{
public:
    static bool enabled();
    // Writes a moment now.
    static void mark(const char *moment);
    // Watches the shown window for its first exposure and the list for its
    // first paint with rows.
    static void watch(QWidget *window, QTreeWidget *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StartupTrace(QWidget *window, QTreeWidget *list);
    QPointer<QTreeWidget> m_list;
    bool m_mapped = false;
    bool m_rows = false;
};
