#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class Dbfunc;

// The pictures of one imported CSV row: the slots image, image2 … image20
// name web addresses (downloaded into "tmpimages/") or local files (a path,
// or a bare name beside the CSV file). A file is kept only when it decodes
// as a picture; it is copied into the ad picture folder as
// "<stamp>_<item id>_<slot>.<suffix>" and the slot column set to that name,
// the first picture also gets a thumbnail (image_thumb).
//
// Only http and https addresses with a host are downloaded. Local files are
// read only for a CSV file the user chose on this machine: a file fetched
// from the web must not name files of this machine to be published.
//
// Each download is one step of download(): the dialog runs it off the
// window's thread. Once a step comes back with nothing (the seller stopped
// the pictures), the references not fetched keep their text in the slot, so
// a later import fetches them.
class ImportPictures
{
    Q_DECLARE_TR_FUNCTIONS(CsvImport)

public:
    static constexpr int kSlots = 20;

    // Runs work (one download) and returns what it returned, or nothing when
    // it was not run or cut off; shown names it, done of total web pictures
    // of the row come before it. Without one, work runs on the caller's thread.
    using Download = std::function<std::optional<bool>(const QString &shown, int done, int total,
                                                        std::function<bool()> work)>;

    // csvPath: the CSV file; localFiles: whether it may name local files.
    ImportPictures(Dbfunc *db, const QString &csvPath, bool localFiles, Download download = {});

    void import(int itemId, const QVariantMap &record);
    // Web pictures of the rows imported so far that were not fetched
    // because a download step came back with nothing.
    int notFetched() const { return m_notFetched; }

    // Shown while a picture downloads ("Download . <address>"), empty after.
    std::function<void(const QString &)> progressText;

    static QString slotColumn(int slot);
    // md5 of the time and the address, "." and the address's last "." part
    // (cut at "?"); empty when that part is no plain file suffix.
    static QString downloadName(const QString &url, const QString &stamp);

private:
    static bool isWebReference(const QString &reference);
    QString fetch(const QString &reference);

    Dbfunc *m_db;
    QString m_csvFolder;
    bool m_localFiles;
    Download m_download;
    int m_webDone = 0;    // of the row's web pictures
    int m_webTotal = 0;
    int m_notFetched = 0;
};
