/*
 * Turns the picture references of an imported record into files in the ad picture folder and
 * stores their names with the ad. import walks the slots, and fetch gives it a local file for each
 * reference, by download or by lookup on disk. A reference that fails costs its own slot only.
 * fetch reads the download counters that import resets and fills beforehand, while m_notFetched
 * adds up over several imports. The ad is written last, once the copies exist.
 */
#include "ImportPictures.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/Thumbnails.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

const QRegularExpression &plainSuffix()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    return re;
}

// The content decides the format, not the suffix. canRead alone is not enough: read() decodes the
// image and so turns down data that merely starts like a picture.
bool isPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.canRead() && !reader.read().isNull();
}

} // namespace

// Without a CSV path the folder stays empty, which switches off the lookup beside the CSV file in
// fetch.
ImportPictures::ImportPictures(Dbfunc *db, const QString &csvPath, bool localFiles, Download download)
    : m_db(db)
    , m_csvFolder(csvPath.isEmpty() ? QString() : QFileInfo(csvPath).absolutePath())
    , m_localFiles(localFiles)
    , m_download(std::move(download))
{
}

// Slot 1 has no number in its column name: "image", "image2", "image3".
QString ImportPictures::slotColumn(int slot)
{
    return slot == 1 ? QStringLiteral("image") : QStringLiteral("image%1").arg(slot);
}

// The suffix ends at a question mark, so "photo.jpg?w=200" gives "jpg". The stamp goes into the
// hash, so the same address fetched in another second gets another name. Empty when no plain
// suffix is found.
QString ImportPictures::downloadName(const QString &url, const QString &stamp)
{
    QString suffix = url.mid(url.lastIndexOf(QLatin1Char('.')) + 1);
    const int query = suffix.indexOf(QLatin1Char('?'));
    if (query >= 0)
        suffix = suffix.left(query);
    // Without a dot, lastIndexOf gives -1 and the suffix is the whole address, which could still
    // match; hence the separate test for the dot.
    if (!url.contains(QLatin1Char('.')) || !plainSuffix().match(suffix).hasMatch())
        return QString();
    return md5Hex(stamp + url) + QLatin1Char('.') + suffix;
}

// Finds the scheme anywhere in the text and in either letter case. This only separates web from
// disk; isWebUrl in fetch then decides whether the address is usable.
bool ImportPictures::isWebReference(const QString &reference)
{
    const QString lower = reference.toLower();
    return lower.contains(QLatin1String("http:")) || lower.contains(QLatin1String("https:"));
}

// The local file a reference stands for, or empty.
QString ImportPictures::fetch(const QString &reference)
{
    if (isWebReference(reference)) {
        const QUrl url(reference.trimmed());
        if (!isWebUrl(url)) {
            qWarning() << "Picture reference is no web address, skipped:" << urlForLog(reference);
            return QString();
        }
        const QString shown = tr("Download . ") + urlForLog(reference);
        if (progressText)
            progressText(shown);
        const QString name = downloadName(reference, Clock::now().toString(QStringLiteral("yyyyMMddHHmmss")));
        const QString target = m_db->tmpImagesPath() + name;
        // Counts from 0 and moves on before the name is checked, so a reference without a usable
        // name takes a number too.
        const int done = m_webDone++;
        if (name.isEmpty()) {
            qWarning() << "Download " << urlForLog(reference) << " to " << target << " fails";
            return QString();
        }
        // The step reads nothing of this object: it may run on a thread of its own.
        auto work = [source = reference.trimmed(), target] { return downloadToFile(source, target, true, QString()); };
        // Without a download function the step runs right here. A result without a value is
        // counted in m_notFetched, apart from a download that ran and failed.
        const std::optional<bool> fetched = m_download ? m_download(shown, done, m_webTotal, work) : work();
        if (!fetched) {
            ++m_notFetched;
            return QString();
        }
        if (!*fetched) {
            qWarning() << "Download " << urlForLog(reference) << " to " << target << " fails";
            return QString();
        }
        return target;
    }
    if (!m_localFiles)
        return QString();
    QString path = reference;
    // A bare file name is looked for beside the CSV file first. If it is not there, or the
    // reference holds a path, the reference is used as written.
    if (!reference.contains(QLatin1Char('/')) && !reference.contains(QLatin1Char('\\')) && !m_csvFolder.isEmpty()) {
        const QString beside = m_csvFolder + QLatin1Char('/') + reference;
        if (QFileInfo(beside).isFile())
            path = beside;
    }
    return QFileInfo(path).isFile() ? path : QString();
}

void ImportPictures::import(int itemId, const QVariantMap &record)
{
    if (progressText)
        progressText(QString());
    const QString stamp = Clock::now().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString folder = m_db->adImagesPath();
    const QString folderPath = QDir(folder).absolutePath();
    QStringList columns;
    QStringList names;
    QString firstPicture;
    m_webDone = 0;
    m_webTotal = 0;
    // Counted ahead of the loop below, so that the first download can already be shown against the
    // total.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (isWebReference(record.value(slotColumn(slot)).toString()))
            ++m_webTotal;
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString value = record.value(slotColumn(slot)).toString();
        if (value.isEmpty())
            continue;
        const QString source = fetch(value);
        if (source.isEmpty())
            continue;
        if (!isPicture(source)) {
            qWarning() << "Not a picture, skipped:" << QFileInfo(source).fileName();
            continue;
        }
        QString suffix = QFileInfo(source).fileName();
        // Cut at the first dot, so "photo.v2.jpg" keeps "v2.jpg". For ad 17 in slot 2 the name
        // becomes the stamp followed by "_17_2.v2.jpg".
        suffix = suffix.contains(QLatin1Char('.')) ? suffix.mid(suffix.indexOf(QLatin1Char('.')) + 1) : QString();
        suffix.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]")));
        const QString name = QStringLiteral("%1_%2_%3.%4").arg(stamp).arg(itemId).arg(slot).arg(suffix);
        const QString target = folder + name;
        // folder and name are joined without a slash. Were the folder's closing slash missing, the
        // target would land in its parent, and the slot is skipped here instead.
        if (QFileInfo(target).absolutePath() != folderPath)
            continue;
        // QFile::copy does not overwrite, so an existing target has to go first.
        if (QFile::exists(target))
            QFile::remove(target);
        if (!QFile::copy(source, target)) {
            qWarning() << "Copy " << source << " to " << target << " fails";
            continue;
        }
        // columns and names grow together and are paired by index below. firstPicture is the first
        // one copied, which need not be slot 1.
        columns << slotColumn(slot);
        names << name;
        if (firstPicture.isEmpty())
            firstPicture = name;
    }
    if (progressText)
        progressText(QString());
    if (columns.isEmpty())
        return;
    AdValues pictures;
    for (int i = 0; i < columns.size(); ++i)
        pictures << qMakePair(columns.at(i), QVariant(names.at(i)));
    AdWrites door(m_db);
    // One write for all slots. Slots that yielded no picture are not named in it, so their columns
    // are left alone.
    const AdWriteResult written = door.writeTexts(AdSelection::one(itemId), pictures);
    if (!written.ok() || written.changed.isEmpty()) {
        // Held meanwhile or gone: its own pictures stay as they were.
        qWarning() << "Pictures of ad" << itemId << "not stored:" << written.error << written.leftAloneText();
        return;
    }
    // Made only after the names are stored, so an ad that was not changed keeps its thumbnail as
    // well.
    const QString thumb = loadImageWithThumbnail(folder + firstPicture, m_db->thumbnailsPath());
    door.writeTexts(AdSelection::one(itemId), { { QStringLiteral("image_thumb"), thumb } });
}
