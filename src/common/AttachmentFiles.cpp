/*
 * Derives file names for attachments from hashes and a checked suffix, and writes the files
 * through QSaveFile, which collects the data in a temporary file before it takes the target's
 * place.
 */
#include "AttachmentFiles.h"

#include "FileReplace.h"

#include "HttpHelpers.h"

#include <QRegularExpression>
#include <QSaveFile>

QString AttachmentFiles::suffixOf(const QString &title)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const int dot = title.lastIndexOf(QLatin1Char('.'));
    // "a.tar.gz" gives "gz" and "pdf" gives "pdf", while "note.p-f" and "note." both end as "bin".
    const QString suffix = dot < 0 ? title : title.mid(dot + 1);
    return plain.match(suffix).hasMatch() ? suffix : QStringLiteral("bin");
}

QString AttachmentFiles::storedName(const QString &address, const QString &title)
{
    return md5Hex(address) + QLatin1Char('.') + suffixOf(title);
}

QString AttachmentFiles::temporaryStem(const QString &key, int index)
{
    return md5Hex(key) + QLatin1Char('_') + QString::number(index);
}

bool AttachmentFiles::writeFile(const QString &path, const QByteArray &data, QString *errorText)
{
    QSaveFile file(path);
    QString problem;
    if (!file.open(QIODevice::WriteOnly)) {
        problem = file.errorString();
    } else {
        file.write(data);
        // finishFile decides on success; its reason goes into problem for the message below.
        if (finishFile(file, &problem))
            return true;
    }
    if (errorText)
        *errorText = tr("Die Datei %1 konnte nicht geschrieben werden: %2").arg(path, problem);
    return false;
}
