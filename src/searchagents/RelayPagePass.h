#pragma once

#include <QString>
#include <QUrl>

// The pages the relay service asks this workstation to fetch
// ("/agents_get.php?lm=1") and posts back ("/agents_get.php"). Only https
// pages on the marketplaces' own web hosts are fetched, without cookies and
// redirects, each at most maxPageBytes, at most maxPages per pass; every
// other address is skipped and logged by scheme, host and path only.
class RelayPagePass
{
public:
    static constexpr int kMaxPages = 20;
    static constexpr int kMaxPageBytes = 4 * 1024 * 1024;

    // Runs one pass; the number of pages posted back.
    static int run();

    // The address as it may appear in the log: scheme, host and path.
    static QString forLog(const QUrl &url);

private:
    // False when the page is refused (too large); a page that failed is
    // read as empty.
    static bool fetch(const QUrl &url, QString &page);
};
