/*
 * Writes a feed to a temporary QSaveFile through a text stream and puts it in place of the old
 * file only on commit. open creates the stream, out lends it to the writers, and commit or cancel
 * destroys it, so text can be written only between those calls. content reads the stored file by
 * its path and so sees only what was committed.
 */
#include "FeedFile.h"

#include "common/FileReplace.h"
#include "common/WriteFailure.h"

#include "shops/Shopware.h"

#include <QFile>
#include <QFileInfo>

FeedFile::FeedFile(const QString &path)
    : m_path(path)
    , m_file(path)
{
}

FeedFile::~FeedFile()
{
    cancel();
}

bool FeedFile::open(QString *error)
{
    if (!m_file.open(QIODevice::WriteOnly)) {
        *error = Shopware::tr("Die Feed-Datei %1 konnte nicht angelegt werden: %2")
                     .arg(QFileInfo(m_path).fileName(), m_file.errorString());
        return false;
    }
    m_stream = std::make_unique<QTextStream>(&m_file);
    m_stream->setCodec("UTF-8");
    m_stream->setGenerateByteOrderMark(true);
    return true;
}

bool FeedFile::commit(QString *error)
{
    // There is no stream before a successful open or after a commit or cancel, so a second commit
    // ends here.
    if (!m_stream) {
        *error = Shopware::tr("Die Feed-Datei %1 konnte nicht angelegt werden: %2")
                     .arg(QFileInfo(m_path).fileName(), m_file.errorString());
        return false;
    }
    // The stream buffers its text, so a write failure may show in the status only after this
    // flush.
    m_stream->flush();
    const bool written = m_stream->status() == QTextStream::Ok;
    m_stream.reset();
    QString why;
    if (!written) {
        why = WriteFailure::describe(&m_file, m_path);
        m_file.cancelWriting();
        m_file.commit(); // after cancelWriting this only closes; the old file stays
    }
    if (!written || !finishFile(m_file, &why)) {
        *error = Shopware::tr("Die Feed-Datei %1 konnte nicht geschrieben werden: %2").arg(QFileInfo(m_path).fileName(), why);
        return false;
    }
    return true;
}

void FeedFile::cancel()
{
    m_stream.reset();
    // The destructor's call ends here when the file was closed before.
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    m_file.commit(); // after cancelWriting this only closes; the old file stays
}

QByteArray FeedFile::content(QString *error) const
{
    // On success error stays untouched; publishFeed reads an empty error as success.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Shopware::tr("Die Feed-Datei %1 konnte nicht gelesen werden: %2")
                     .arg(QFileInfo(m_path).fileName(), file.errorString());
        return QByteArray();
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes;
}
