#pragma once

#include <QString>

class Dbfunc;

// Gives one ad the category preset of one marketplace from the folder it
// was placed in (the folder itself, another shop category of the same
// article, then the nearest ancestor). Runs on the caller's thread through
// the caller's connection.
void applyFolderCategories(const QString &categoryColumn, const QString &attributeColumn,
                           const QString &folderId, Dbfunc *db, const QString &itemId);
