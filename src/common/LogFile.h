#pragma once

#include <QString>
#include <QtGlobal>

class QDate;

// The daily log file. Every qDebug/qInfo/qWarning/... of every thread ends up
// there as one line once installLogFile() has run.

// "Kalvento_yyyy_MM_dd.log" for the given day (the main window passes the day
// of the start, Clock::today()).
QString logFileName(const QDate &day);

// Opens the file for appending and installs logMessageHandler. On failure the
// messages stay on Qt's default output; returns whether the file is in use.
bool installLogFile(const QString &path);

// The installed handler: "yyyy.MM.dd hh:mm:ss[Tag] message", one line each,
// written under a process-wide lock and flushed at once.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Switches to the system proxy configuration and reports whether SSL works
// (logging the library versions when it does).
bool logSslSupport();

// A URL as it may appear in the log: scheme, host, port and path only. The
// query, fragment and user info (tokens, passwords, keys) are cut off.
QString urlForLog(const QString &url);
