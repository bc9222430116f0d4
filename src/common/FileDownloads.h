#pragma once

#include "FileReplace.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One file to download: its addresses, tried in turn until one gives the
// file, and where it goes.
struct FileDownload
{
    QStringList urls;
    QString target;
    DiskSync sync = DiskSync::Wait;
};

// Downloads the files, up to `parallel` at a time, each as downloadToFile()
// does it (a target is replaced only after a good reply). Each lane has a
// thread and a connection of its own; the calling thread keeps handling its
// events while it waits. Once the application goes down (setAppDown) the
// lanes' running requests are aborted and no new download starts. True at
// a job's index when its file was written.
QVector<bool> downloadFiles(const QList<FileDownload> &jobs, int parallel = 4);
