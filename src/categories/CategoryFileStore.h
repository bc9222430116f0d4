#pragma once

#include <QString>

// The category files of the data directory ("marktdecats.json", ...). A
// file is renewed from the relay service on its first use of a day; the
// download goes into a temporary file and replaces the old file only when
// it parses as a category tree with entries, so a failed or broken download
// keeps the last good file.
class CategoryFileStore
{
public:
    explicit CategoryFileStore(const QString &dataDir);

    // Whether the file was written today (load() then reads it as it is).
    bool isFresh(const QString &fileName) const;
    // The file's text; empty when it cannot be read.
    QString read(const QString &fileName) const;

    // The text of the file, renewed first when it was not written today.
    // Any thread: the download blocks it.
    // False, with a German reason, when there is no usable file at all.
    bool load(const QString &fileName, const QString &logLabel, QString *text, QString *error);

    // Downloads the relay service's copy and replaces the file with it;
    // false (the file left as it was) on any failure.
    bool renew(const QString &fileName, QString *error);

    // Replaces the file with text when it is a category tree with entries.
    bool replace(const QString &fileName, const QString &text, QString *error);

    static QString downloadUrl(const QString &fileName);
    QString path(const QString &fileName) const;

private:
    QString m_dir;
};
