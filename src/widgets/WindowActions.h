#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QObject;
class QWidget;

// The actions of a window's form by object name. Controllers that work on
// the window's menus (ad list controls, folder tree) take the window's own
// actions from here and connect to them, so every action exists once: its
// check mark, enabled state and text are the same in every menu, tool bar
// and shortcut. A controller used without a window (tests, previews) gets
// its own action from take() instead.
class WindowActions
{
public:
    WindowActions() = default;
    // The window's direct QAction children that have an object name.
    explicit WindowActions(const QWidget *window);

    QAction *find(const QString &objectName) const { return byName.value(objectName); }
    bool isEmpty() const { return byName.isEmpty(); }
    QList<QAction *> all() const { return byName.values(); }

    // The window's action of that name, or a new one (text, checkable)
    // owned by owner when the window has none; the new one is remembered.
    QAction *take(const QString &objectName, const QString &text, QObject *owner, bool checkable = false);

private:
    QHash<QString, QAction *> byName;
};
