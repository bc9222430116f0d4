#pragma once

#include "AdWriteResult.h"

#include <QList>
#include <QString>

class Dbfunc;

// Gives one ad the category preset of one marketplace from the folder it
// was placed in (the folder itself, another shop category of the same
// article, then the nearest ancestor). Runs on the caller's thread through
// the caller's connection.
void applyFolderCategories(const QString &categoryColumn, const QString &attributeColumn,
                           const QString &folderId, Dbfunc *db, const QString &itemId);

// The same for many ads placed in one folder, for the presets of every
// marketplace (gebraucht.de only withGebraucht): the folders of the chain
// and the ads' shop categories are read once, a few hundred ads a
// statement, and each preset found is written to its ads together; where
// the chain has none nothing is written. The result names the ads written
// (changed), those a hold kept also from the own run's retry (held) and a
// failed statement (ok() false).
AdWriteResult applyFolderPresets(Dbfunc *db, int folderId, const QList<qlonglong> &ids, bool withGebraucht);
