#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QWidget;

class Dbfunc;

// Where backups go and where a restore unpacks to.
class BackupTarget
{
public:
    // The option "backuppath" (default: the documents folder and
    // "/Kalvento_Backups"), backslashes read as "/".
    static QString backupPath(Dbfunc &db);
    // base + "/" + day as "yyyy-MM-dd" + "/".
    static QString dayFolder(const QString &base, const QDate &day);
    // "Kalvento.backup" in folder, else "Kalvento_<n>.backup" for the first
    // n from 1 that is free.
    static QString freeArchiveName(const QString &folder);
    // True for a name freeArchiveName gives.
    static bool isArchiveName(const QString &fileName);
    // The data directory without its final "/" and "_bk" (more "_bk" while
    // taken).
    static QString restoreFolder(const QString &dataDir);

    // Asks for the archive to restore ("Datensicherung laden", filter
    // "Kalvento Sicherung (*.backup)"); empty when cancelled.
    static QString chooseArchive(QWidget *parent, const QString &startFolder);
    // Tests: answers chooseArchive instead of the file dialog (empty
    // function: the dialog again).
    using Chooser = std::function<QString(const QString &startFolder)>;
    static void setChooser(Chooser chooser);
};
