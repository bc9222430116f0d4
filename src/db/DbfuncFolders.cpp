/*
 * Works out the folders the program keeps its files in and creates them when they are absent. The
 * path methods pick a base, either dataPath or the shared picture folder, and pass it to
 * folderBelow, which appends one name. Each path they return ends in a slash, so a file name can
 * be added directly. The optional ok flag is set to true while the base is chosen and afterwards
 * only ever cleared, so an early failure survives the later steps.
 */
#include "Dbfunc.h"

#include "common/AppProperties.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// For example "C:\data" becomes "C:/data/".
QString withSlash(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

QString Dbfunc::databaseFileName()
{
    return QStringLiteral("kalventov2.sqlite");
}

QString Dbfunc::dataPath(bool *ok)
{
    setOk(ok, true);
    // A folder set in dataDir wins and is used without being checked or created here.
    if (!dataDir.isEmpty()) {
        dataDir = withSlash(dataDir);
        return dataDir;
    }
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty() || !QDir().mkpath(location)) {
        qWarning() << "Cannot create the application data folder" << location;
        setOk(ok, false);
    }
    return withSlash(QDir(location).absolutePath());
}

// The base must end in a slash and already exist, because mkdir creates a single level only. A
// path is returned even on failure; ok tells the difference.
QString Dbfunc::folderBelow(const QString &base, const QString &name, bool *ok)
{
    const QString folder = base + name;
    const QFileInfo info(folder);
    if (!info.isDir() && !QDir().mkdir(folder)) {
        qWarning() << "Cannot create folder" << folder;
        setOk(ok, false);
    }
    return folder + QLatin1Char('/');
}

QString Dbfunc::pictureFolder(const QString &name, bool *ok)
{
    const QVariant shared = AppProperties::value("mysqlimagepath");
    QString base;
    // The shared folder counts only if it exists at this moment; otherwise the pictures go below
    // the local data folder.
    if (shared.isValid() && !shared.toString().isEmpty() && QFileInfo(withSlash(shared.toString())).isDir()) {
        base = withSlash(shared.toString());
        setOk(ok, true);
    } else {
        base = dataPath(ok);
    }
    return folderBelow(base, name, ok);
}

QString Dbfunc::adImagesPath(bool *ok) { return pictureFolder(QStringLiteral("adimages"), ok); }
QString Dbfunc::agentImagesPath(bool *ok) { return pictureFolder(QStringLiteral("agentimages"), ok); }
QString Dbfunc::messagesImagesPath(bool *ok) { return pictureFolder(QStringLiteral("messagesimages"), ok); }
QString Dbfunc::thumbnailsPath(bool *ok) { return folderBelow(dataPath(ok), QStringLiteral("thumbnails"), ok); }
QString Dbfunc::logsPath(bool *ok) { return folderBelow(dataPath(ok), QStringLiteral("logs"), ok); }
QString Dbfunc::pdfPath(bool *ok) { return folderBelow(dataPath(ok), QStringLiteral("pdf"), ok); }
QString Dbfunc::profileImagesPath(bool *ok) { return folderBelow(dataPath(ok), QStringLiteral("profil_images"), ok); }
QString Dbfunc::tmpImagesPath(bool *ok) { return folderBelow(dataPath(ok), QStringLiteral("tmpimages"), ok); }
QString Dbfunc::droppedImagesPath(bool *ok)
{
    return folderBelow(dataPath(ok), QStringLiteral("droppedimages"), ok);
}
