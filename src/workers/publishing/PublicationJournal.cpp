/*
 * Keeps a list of JSON objects in a text file, one compact object per line. New entries are
 * appended in place and synced. Every other change goes through rewrite(), which reads the whole
 * file, builds the new content in memory and writes it out as a new file. The object holds nothing
 * but the path, so each call works from what the file contains at that moment; no lock is taken
 * here.
 */
#include "PublicationJournal.h"

#include "common/FileReplace.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Serves both for writing and for comparing: QJsonObject keeps its keys sorted, so equal objects
// give the same bytes whatever order their members were set in.
QByteArray lineOf(const QJsonObject &entry)
{
    return QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
}

// Appends data to the file (created owner-only) and syncs it to disk. A
// last line cut short by an earlier crash is ended first, so the new line
// stands on a line of its own.
bool appendSynced(const QString &path, const QByteArray &data)
{
    // Stays false for a missing or empty file. With a file ending in {"kind":"cl the new data gets
    // a newline in front, so only that fragment is later read as damaged.
    bool endLine = false;
    {
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly) && probe.size() > 0 && probe.seek(probe.size() - 1))
            endLine = probe.read(1) != "\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning() << "publication journal: cannot open" << path << file.errorString();
        return false;
    }
    file.setPermissions(kOwnerOnly);
    const QByteArray bytes = endLine ? QByteArray("\n") + data : data;
    bool ok = file.write(bytes) == bytes.size() && file.flush();
#if defined(Q_OS_WIN)
    // flush() only hands Qt's buffer to the system; this call waits for the disk. It is skipped
    // once the write has failed.
    ok = ok && _commit(file.handle()) == 0;
#else
    ok = ok && ::fsync(file.handle()) == 0;
#endif
    if (!ok)
        qWarning() << "publication journal: cannot write" << path << file.errorString();
    return ok;
}

} // namespace

PublicationJournal::PublicationJournal(const QString &filePath)
    : m_path(filePath)
{
}

QString PublicationJournal::fileName()
{
    return QStringLiteral("publications.journal");
}

bool PublicationJournal::append(const QJsonObject &entry)
{
    return appendSynced(m_path, lineOf(entry));
}

bool PublicationJournal::replaceAll(const QList<QJsonObject> &gone, const QList<QJsonObject> &added)
{
    // Returns before rewrite(), so damaged lines stay where they are on such a call.
    if (gone.isEmpty() && added.isEmpty())
        return true;
    return rewrite(gone, nullptr, added);
}

PublicationJournal::Lines PublicationJournal::read(bool quiet) const
{
    Lines lines;
    QFile file(m_path);
    // A missing file is an empty journal, not a failure.
    if (!file.exists())
        return lines;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "publication journal: cannot read" << m_path << file.errorString();
        lines.failed = true;
        return lines;
    }
    int number = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // Blank lines count too, so the number in the log matches the line in the file.
        ++number;
        const QByteArray text = line.trimmed();
        if (text.isEmpty())
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        if (!doc.isObject() || !doc.object().value(QStringLiteral("kind")).isString()) {
            if (!quiet)
                qWarning() << "publication journal: damaged line" << number << "skipped";
            lines.damaged << text;
            continue;
        }
        lines.entries << doc.object();
    }
    // An error midway also ends the loop. The entries read so far are returned, but failed tells
    // callers the list may be incomplete, and rewrite() then refuses to work from it.
    if (file.error() != QFileDevice::NoError) {
        qWarning() << "publication journal: cannot read" << m_path << file.errorString();
        lines.failed = true;
    }
    return lines;
}

QList<QJsonObject> PublicationJournal::entries(const QString &kind, int *damaged, bool *unreadable) const
{
    const Lines lines = read();
    if (damaged)
        *damaged = lines.damaged.size();
    if (unreadable)
        *unreadable = lines.failed;
    QList<QJsonObject> found;
    for (const QJsonObject &entry : lines.entries)
        if (entry.value(QStringLiteral("kind")).toString() == kind)
            found << entry;
    return found;
}

bool PublicationJournal::remove(const QList<QJsonObject> &gone)
{
    return rewrite(gone, nullptr, {});
}

bool PublicationJournal::replace(const QJsonObject &before, const QJsonObject &after)
{
    return rewrite({ before }, &after, {});
}

bool PublicationJournal::rewrite(const QList<QJsonObject> &gone, const QJsonObject *after,
                                 const QList<QJsonObject> &added)
{
    // Quiet, since a rewrite would otherwise log the same damaged lines again.
    const Lines lines = read(true);
    if (lines.failed) {
        qWarning() << "publication journal: not rewritten, it cannot be read" << m_path;
        return false;
    }
    // Compared by their lines: a restore's thousands of claims against a
    // journal of as many.
    QSet<QByteArray> goneLines;
    for (const QJsonObject &entry : gone)
        goneLines.insert(lineOf(entry));
    QByteArray kept;
    // True from the start when there is nothing to put in. Replacing A by C in the lines A, B, A
    // gives C, B: the first A becomes C, the second is dropped.
    bool placed = after == nullptr;
    for (const QJsonObject &entry : lines.entries) {
        const QByteArray line = lineOf(entry);
        if (!goneLines.contains(line)) {
            kept += line;
        } else if (!placed) {
            kept += lineOf(*after);
            placed = true;
        }
    }
    if (!placed)
        kept += lineOf(*after);
    for (const QJsonObject &entry : added)
        kept += lineOf(entry);
    // The side file is synced before the journal is rewritten without these lines. An end in
    // between can leave them in both files, but not in neither.
    if (!lines.damaged.isEmpty()) {
        QByteArray damaged;
        for (const QByteArray &line : lines.damaged)
            damaged += line + '\n';
        // Kept in the journal when the side file cannot take them.
        if (!appendSynced(m_path + QStringLiteral(".damaged"), damaged))
            kept += damaged;
    }
    // An empty journal is removed rather than kept as an empty file; read() treats both alike.
    if (kept.isEmpty()) {
        if (!QFile::exists(m_path) || QFile::remove(m_path))
            return true;
        qWarning() << "publication journal: cannot remove" << m_path;
        return false;
    }
    // QSaveFile collects the content in a temporary file, so a failed write leaves the old journal
    // in place.
    QSaveFile file(m_path);
    QString why;
    if (!file.open(QIODevice::WriteOnly) || file.write(kept) != kept.size() || !finishFile(file, &why)) {
        qWarning() << "publication journal: cannot rewrite" << m_path << file.errorString() << why;
        file.cancelWriting();
        return false;
    }
    QFile::setPermissions(m_path, kOwnerOnly);
    return true;
}
