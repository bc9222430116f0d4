/*
 * Builds the paths and names for backups and restores, and asks for the archive to load. dayFolder
 * and freeArchiveName only compute: neither creates a folder nor reserves a name. The replaceable
 * chooser is the one piece of state that can be set.
 */
#include "BackupTarget.h"

#include "FileOperations.h"
#include "RestoreSwap.h"

#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

BackupTarget::Chooser &chooser()
{
    // Function-local, so it exists from the first call on, whatever the order of static
    // initialisation.
    static BackupTarget::Chooser c;
    return c;
}

} // namespace

QString BackupTarget::chooseArchive(QWidget *parent, const QString &startFolder)
{
    if (chooser())
        return chooser()(startFolder);
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("MainWindow", "Datensicherung laden"),
                                        startFolder,
                                        QCoreApplication::translate("MainWindow", "Kalvento Sicherung") + QStringLiteral(" (*.backup)"));
}

void BackupTarget::setChooser(Chooser c)
{
    chooser() = std::move(c);
}

QString BackupTarget::backupPath(Dbfunc &db)
{
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           + QStringLiteral("/Kalvento_Backups");
    return db.getOption(QStringLiteral("backuppath"), fallback).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString BackupTarget::dayFolder(const QString &base, const QDate &day)
{
    // "C:\Backups" and 5 March 2024 give "C:/Backups/2024-03-05/"; a base that already ends in a
    // slash gets no second one.
    QString folder = QString(base).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/');
}

QString BackupTarget::freeArchiveName(const QString &folder)
{
    QString name = folder + QStringLiteral("Kalvento.backup");
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = folder + QStringLiteral("Kalvento_%1.backup").arg(n);
    return name;
}

bool BackupTarget::isArchiveName(const QString &fileName)
{
    // No leading zero in the number: "Kalvento_1.backup" matches, "Kalvento_0.backup" and
    // "Kalvento_01.backup" do not.
    static const QRegularExpression own(QStringLiteral("^Kalvento(_[1-9][0-9]*)?\\.backup$"));
    return own.match(fileName).hasMatch();
}

QString BackupTarget::restoreFolder(const QString &dataDir)
{
    return RestoreSwap::freeSibling(dataDir, QStringLiteral("_bk"), FileOperations::instance());
}
