/*
 * Writes the one-line time of a backup's database copy and reads it back as local time.
 */
#include "BackupSnapshotTime.h"

#include <QFile>

QString BackupSnapshotTime::fileName()
{
    return QStringLiteral("snapshot-time");
}

QByteArray BackupSnapshotTime::content(const QDateTime &at)
{
    return at.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
}

QDateTime BackupSnapshotTime::read(const QString &folder)
{
    QFile file(folder + QLatin1Char('/') + fileName());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes)
        return QDateTime();
    const QDateTime at = QDateTime::fromString(QString::fromLatin1(file.read(kMaxBytes)).trimmed(), Qt::ISODate);
    // A text without "Z" or an offset parses as local time and is refused: it would mean another
    // moment in another time zone.
    return at.isValid() && at.timeSpec() != Qt::LocalTime ? at.toLocalTime() : QDateTime();
}
