/*
 * Finds and stores the path of a browser program in an INI file under db->dataPath(). Both
 * functions use the same file and key, so a stored path is what the next ownBrowserPath() reads.
 * The path is checked when read, not when stored, since the program can vanish in between.
 */
#include "BrowserPath.h"

#include "Dbfunc.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("ownbrowserpath");

QString localSetupFile(Dbfunc *db)
{
    return db->dataPath() + QStringLiteral("local.setup");
}

} // namespace

QString ownBrowserPath(Dbfunc *db)
{
    if (!db)
        return QString();
    QString path = QSettings(localSetupFile(db), QSettings::IniFormat).value(kKey).toString().trimmed();
    // Spaces alone count as unset, because the value is trimmed before this test.
    if (path.isEmpty() && !db->isMySql)
        path = db->getOption(kKey, QString()).trimmed();
    if (path.isEmpty())
        return QString();
    const QFileInfo program(path);
    // A directory can carry the executable bit too, hence isFile().
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable()) {
        qWarning() << "The browser program of this workstation is no executable file, the default browser is used:"
                   << path;
        return QString();
    }
    return program.absoluteFilePath();
}

bool setOwnBrowserPath(Dbfunc *db, const QString &path)
{
    if (!db)
        return false;
    QSettings local(localSetupFile(db), QSettings::IniFormat);
    if (path.trimmed().isEmpty())
        local.remove(kKey);
    else
        local.setValue(kKey, path.trimmed());
    // QSettings writes lazily; without sync() the status below would not yet tell of a failed
    // write.
    local.sync();
    bool ok = local.status() == QSettings::NoError;
    // An older single-user database may still hold the option; it would
    // come back as soon as this workstation's setting is cleared.
    if (!db->isMySql && !db->getOption(kKey, QString()).isEmpty())
        ok = db->setOption(kKey, QString()) && ok;
    return ok;
}
