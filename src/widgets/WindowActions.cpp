/*
 * Looks up a window's actions by object name and creates the ones it lacks.
 */
#include "WindowActions.h"

#include <QAction>
#include <QWidget>

WindowActions::WindowActions(const QWidget *window)
{
    if (!window)
        return;
    for (QAction *a : window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!a->objectName().isEmpty())
            byName.insert(a->objectName(), a);
    }
}

QAction *WindowActions::take(const QString &objectName, const QString &text, QObject *owner, bool checkable)
{
    // For an action already known, text, owner and checkable are ignored, so its own settings
    // stay.
    if (QAction *existing = byName.value(objectName))
        return existing;
    auto *a = new QAction(text, owner);
    a->setObjectName(objectName);
    a->setCheckable(checkable);
    byName.insert(objectName, a);
    return a;
}
