#pragma once

#include <QObject>

class QTreeWidget;
class QWidget;

// Whether the seller changed anything in a window since it was filled: a
// text typed, a box or choice set, a number or date turned, an entry of a
// tree of choices clicked. Only the seller's own actions count, never what
// the window fills in by itself.
class TypedChanges : public QObject
{
    Q_OBJECT

public:
    explicit TypedChanges(QObject *parent = nullptr);

    // Watches the input widgets below root as they are now; widgets made
    // later are watched by another call.
    void watch(QWidget *root);
    // A list whose entries are choices (a category tree): a click counts.
    void watchChoices(QTreeWidget *tree);
    bool any() const { return m_changed; }
    void note() { m_changed = true; }
    void forget() { m_changed = false; }

private:
    bool m_changed = false;
};
