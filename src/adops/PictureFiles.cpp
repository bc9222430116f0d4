/*
 * Collects picture names per kind and later deletes the files that no database row names any more.
 * add reduces each stored value to a bare name, and removeUnused finds the folder of each kind,
 * asks namesInUse which names must stay and deletes the rest. The rows have to be removed before
 * removeUnused runs, or their own pictures would still count as used.
 */
#include "PictureFiles.h"

#include "db/Dbfunc.h"
#include "db/ItemImages.h"

#include <QDebug>
#include <QFile>
#include <QSqlRecord>

PictureFiles::PictureFiles(Dbfunc *db)
    : m_db(db)
{
}

QString PictureFiles::bareName(const QString &stored)
{
    QString name = stored.trimmed();
    // Stored values may be Windows paths: "C:\pics\a.jpg" becomes "a.jpg". A value ending in a
    // slash gives an empty name.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

void PictureFiles::add(Kind kind, const QString &storedName)
{
    QString name = bareName(storedName);
    // Kept without the prefix so that it can be compared with the names in items; removeUnused
    // puts "thumb_" back when it builds the path.
    if (kind == Kind::Thumbnail && name.startsWith(QLatin1String("thumb_")))
        name = name.mid(6);
    if (!name.isEmpty())
        m_names[int(kind)].insert(name);
}

bool PictureFiles::isEmpty() const
{
    return m_names[0].isEmpty() && m_names[1].isEmpty() && m_names[2].isEmpty();
}

QSet<QString> PictureFiles::namesInUse(Kind kind) const
{
    // One pass over the table: the bare names of every picture still stored.
    // A failed look-up keeps every file.
    QStringList columns;
    QString table;
    if (kind == Kind::MessagePicture) {
        table = QStringLiteral("conversationsx");
        columns << QStringLiteral("adimage");
    } else {
        table = QStringLiteral("items");
        const QSqlRecord record = m_db->database.record(table);
        for (const QString &column : itemPictureColumns()) {
            // Selects only columns this database has, since one unknown column would make the
            // whole query fail.
            if (record.indexOf(column) >= 0)
                columns << column;
        }
    }
    QSet<QString> used;
    if (columns.isEmpty())
        return m_names[int(kind)];
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                                         + QStringLiteral(" FROM ") + table);
    // Returning all remembered names means "all in use". Without this check, missing rows after an
    // error would look like unused pictures.
    if (!m_db->lastError.isEmpty())
        return m_names[int(kind)];
    for (const DbRow &row : rows) {
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            // Compared here and not in SQL, because a row may store a full path where only the
            // last part counts.
            const QString name = bareName(it.value().toString());
            if (!name.isEmpty() && m_names[int(kind)].contains(name))
                used.insert(name);
        }
    }
    return used;
}

void PictureFiles::removeUnused()
{
    if (!m_db)
        return;
    // Relies on the enum values running from 0 to 2 in step with m_names.
    for (int k = 0; k < 3; ++k) {
        const Kind kind = Kind(k);
        if (m_names[k].isEmpty())
            continue;
        bool ok = false;
        QString folder;
        switch (kind) {
        case Kind::Thumbnail:
            folder = m_db->thumbnailsPath(&ok);
            break;
        case Kind::AgentPicture:
            folder = m_db->agentImagesPath(&ok);
            break;
        case Kind::MessagePicture:
            folder = m_db->messagesImagesPath(&ok);
            break;
        }
        // The names are not cleared here, so a later call can try again once the folder is
        // available.
        if (!ok || folder.isEmpty())
            continue;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const QSet<QString> used = namesInUse(kind);
        for (const QString &name : qAsConst(m_names[k])) {
            if (used.contains(name))
                continue;
            const QString path = folder + (kind == Kind::Thumbnail ? QStringLiteral("thumb_") : QString()) + name;
            if (!QFile::exists(path))
                continue;
            if (kind == Kind::Thumbnail)
                qInfo() << "delete thumb" << path;
            if (!QFile::remove(path) && kind == Kind::AgentPicture)
                qWarning().noquote() << QStringLiteral("Can't delete File from SearchAgent ") + path;
        }
        // Forgets the kept names and those whose removal failed as well; a second call does not
        // repeat them.
        m_names[k].clear();
    }
}
