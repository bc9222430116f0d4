/*
 * Copies a chosen WAV file into the data folder under its own name and returns that name, or an
 * empty string with a German error text. The new file is first completed under a temporary name,
 * so a failed copy leaves an existing sound of that name untouched.
 */
#include "SoundFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace SoundFiles {

QString importWav(const QString &source, const QString &dataDir, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QString();
    };
    const QFileInfo chosen(source);
    if (source.isEmpty() || !chosen.isFile())
        return fail(QCoreApplication::translate("SoundFiles", "Die Datei ist nicht vorhanden"));
    if (chosen.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) != 0)
        return fail(QCoreApplication::translate("SoundFiles", "Nur WAV-Dateien können als Ton gewählt werden"));
    const QString name = chosen.fileName();
    const QDir dir(dataDir);
    const QString target = dir.filePath(name);
    const QFileInfo existing(target);
    // Canonical paths also recognise the same file through a link; nothing is copied then.
    if (existing.exists() && existing.canonicalFilePath() == chosen.canonicalFilePath())
        return name;
    if (existing.exists() && !existing.isFile())
        return fail(QCoreApplication::translate("SoundFiles", "Die Datei kann nicht ersetzt werden"));

    // Lies in the target's folder so that the final step is a plain rename there.
    const QString temporary = dir.filePath(QStringLiteral(".sound-") + QUuid::createUuid().toString(QUuid::Id128)
                                           + QStringLiteral(".tmp"));
    if (!QFile::copy(source, temporary))
        return fail(QCoreApplication::translate("SoundFiles", "Die Datei konnte nicht kopiert werden"));
    // QFile::rename does not overwrite, so the old file has to go first.
    if (existing.exists() && !QFile::remove(target)) {
        QFile::remove(temporary);
        return fail(QCoreApplication::translate("SoundFiles", "Die Datei kann nicht ersetzt werden"));
    }
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return fail(QCoreApplication::translate("SoundFiles", "Die Datei konnte nicht kopiert werden"));
    }
    return name;
}

} // namespace SoundFiles
