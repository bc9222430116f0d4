#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Names and writing of the files that conversations bring along (the
// attachments kept in the messages-images folder, the pictures of a reply
// in the temporary pictures folder). Every name is made of a hash and a
// checked suffix, so text from a peer never becomes part of a path; the
// message centre finds an attachment under the same name.
class AttachmentFiles
{
    Q_DECLARE_TR_FUNCTIONS(AttachmentFiles)

public:
    // The file suffix of a title: the part behind its last "." (the whole
    // title when it holds none) when that is 1 to 8 ASCII letters or
    // digits, else "bin".
    static QString suffixOf(const QString &title);
    // The stored name of an attachment: md5 hex of its address, ".", suffix.
    static QString storedName(const QString &address, const QString &title);
    // A hashed name stem for the temporary files of one item of a
    // conversation: md5 hex of key, "_", index (no suffix).
    static QString temporaryStem(const QString &key, int index);
    // Writes data to path through a temporary file in the same folder that
    // replaces the target only once everything was written. False with a
    // German text in errorText (if given) when that fails; an existing file
    // is then left as it was.
    static bool writeFile(const QString &path, const QByteArray &data, QString *errorText = nullptr);
};
