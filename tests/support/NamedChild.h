#pragma once

#include <QObject>
#include <QString>

// The child widget (or object) of that name and type; a test that asks for
// one the form lacks stops at once.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}
