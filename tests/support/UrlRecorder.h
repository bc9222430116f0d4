#pragma once

// Records the links the program would open in a browser, and the ones it
// refused, instead of opening anything. Restores the defaults on destruction.
// Header-only: the test executables link kv_common before kv_testsupport.

#include "common/BrowserOpener.h"

#include <QList>
#include <QStringList>

class UrlRecorder
{
public:
    UrlRecorder()
    {
        setBrowserLauncher([this](const BrowserLaunch &launch) {
            launches.append(launch);
            return true;
        });
        setUrlRefusalHandler([this](const QString &url) { refused.append(url); });
    }
    ~UrlRecorder()
    {
        setBrowserLauncher({});
        setUrlRefusalHandler({});
    }
    UrlRecorder(const UrlRecorder &) = delete;
    UrlRecorder &operator=(const UrlRecorder &) = delete;

    QStringList openedUrls() const
    {
        QStringList urls;
        for (const BrowserLaunch &launch : launches)
            urls << launch.url.toString();
        return urls;
    }

    QList<BrowserLaunch> launches;
    QStringList refused;
};
