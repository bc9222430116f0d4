#pragma once

#include <QString>

// Sound files of notifications, kept in the data directory under their own
// names. Only a ".wav" is taken. The copy goes to a temporary name beside
// the target and is then renamed, so a failed copy leaves the old sound; a
// chosen file that already is the target stays as it is. Nothing but a
// ".wav" is ever replaced.
namespace SoundFiles {

// Copies source into dataDir; the bare file name on success, a null text
// (and error set) otherwise.
QString importWav(const QString &source, const QString &dataDir, QString *error = nullptr);

} // namespace SoundFiles
