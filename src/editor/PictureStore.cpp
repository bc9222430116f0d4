/*
 * Copies pictures into one folder under names that start with the time given at construction, and
 * can take the copies back. store() records each copy, and the destructor deletes those still
 * recorded. A caller whose save succeeded therefore has to call keepCopies() before the object
 * goes away.
 */
#include "PictureStore.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

// Enough for any number of copies made within one second.
constexpr int kMaxNumber = 10000;

} // namespace

PictureStore::PictureStore(const QString &folder, const QDateTime &now)
    : m_folder(folder)
    , m_stamp(now.toString(QStringLiteral("yyyyMMddHHmmss")))
{
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

PictureStore::~PictureStore()
{
    discardCopies();
}

// Keeps only ASCII letters, digits and dots: "Mein Foto.jpg" becomes "MeinFoto.jpg". If nothing is
// left before the last dot, "Bild" is used, so "ä.png" becomes "Bild.png".
QString PictureStore::cleanName(const QString &fileName)
{
    QString clean;
    clean.reserve(fileName.size());
    for (const QChar c : fileName) {
        const ushort u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.')
            clean += c;
    }
    const int dot = clean.lastIndexOf(QLatin1Char('.'));
    QString stem = dot >= 0 ? clean.left(dot) : clean;
    const QString suffix = dot >= 0 ? clean.mid(dot) : QString();
    while (stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    if (stem.isEmpty())
        stem = QStringLiteral("Bild");
    return stem + suffix;
}

bool PictureStore::isInFolder(const QString &path) const
{
    // A plain text comparison that is true only for files directly in the folder; m_folder has to
    // be an absolute path for it to match.
    return QFileInfo(path).absolutePath() + QLatin1Char('/') == m_folder;
}

bool PictureStore::store(const QString &path, QString *storedName)
{
    if (isInFolder(path)) {
        *storedName = QFileInfo(path).fileName();
        return true;
    }
    // A source stored before gives its earlier copy again instead of a second file.
    const auto done = m_done.constFind(path);
    if (done != m_done.constEnd()) {
        *storedName = done.value();
        return true;
    }
    const QString clean = cleanName(QFileInfo(path).fileName());
    const int dot = clean.lastIndexOf(QLatin1Char('.'));
    const QString stem = m_stamp + QLatin1Char('_') + (dot >= 0 ? clean.left(dot) : clean);
    const QString suffix = dot >= 0 ? clean.mid(dot) : QString();
    if (!QFileInfo(path).isFile())
        return false;
    for (int n = 0; n < kMaxNumber; ++n) {
        // The plain name comes first, then "_1", "_2" and so on before the suffix.
        const QString name = n == 0 ? stem + suffix : stem + QLatin1Char('_') + QString::number(n) + suffix;
        const QString target = m_folder + name;
        if (QFileInfo::exists(target))
            continue;
        // QFile::copy never replaces a file: when another save took the
        // name meanwhile it fails, and the next number is tried.
        if (QFile::copy(path, target)) {
            qInfo() << "Picture copied to" << target;
            m_copies << target;
            m_done.insert(path, name);
            *storedName = name;
            return true;
        }
        if (!QFileInfo::exists(target))
            return false; // the copy itself failed
    }
    return false;
}

void PictureStore::keepCopies()
{
    // m_done stays, so storing the same source later still finds the kept copy.
    m_copies.clear();
}

void PictureStore::discardCopies()
{
    for (const QString &file : qAsConst(m_copies))
        QFile::remove(file);
    m_copies.clear();
    // The remembered names point to deleted files now, so a later store() must copy again.
    m_done.clear();
}
