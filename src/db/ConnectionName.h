#pragma once

#include <QString>

// The base name for the connection of a window that can be open more than
// once on one thread: each window needs a connection of its own, since a
// Dbfunc closes whatever connection already has its name. The name is base
// + "#" + the lowest number whose connection is not open at this moment
// (one a closed window left behind is taken over).
QString freeConnectionName(const QString &base);
