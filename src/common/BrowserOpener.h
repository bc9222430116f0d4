#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// Opening web links in the user's browser.

// One launch: with an empty program the desktop's default handler opens the
// URL, otherwise the program is started detached with the arguments.
struct BrowserLaunch
{
    QUrl url;
    QString program;
    QStringList arguments;
};

// Opens an absolute http or https URL with a host in the browser at
// browserPath (empty: the system's default browser). Anything else is refused
// (the refusal handler is told) and false returned.
bool openUrlInBrowser(const QString &url, const QString &browserPath = QString());

// Opens a local file with the desktop's default program for its type
// (through the same launcher, so tests record it instead).
bool openLocalFile(const QString &path);

// The German refusal text for a link that is not opened.
QString urlRefusedText(const QString &url);

// Seams. The launcher does the actual start (tests record instead); the
// refusal handler tells the user (the widgets layer shows a message box,
// installUrlRefusalMessage()). Empty functions restore the defaults.
using BrowserLauncher = std::function<bool(const BrowserLaunch &)>;
void setBrowserLauncher(BrowserLauncher launcher);
void setUrlRefusalHandler(std::function<void(const QString &url)> handler);
