#pragma once

#include <QSet>
#include <QString>

// An account's own ads read page by page at an offset (markt.de by 200,
// eBay Kleinanzeigen by the relay's pages): the distinct ids read and the
// count the marketplace reported with the pages. An ad that ends or starts
// between two page reads shifts the later pages, so that one listing is
// read twice and another skipped. The read is complete only when every page
// reported the same count and that many distinct ids were read; otherwise
// nothing may be taken as gone, and nothing as not online.
class PagedListing
{
public:
    // The count one page reported; a negative one is unknown.
    void addPage(int reportedCount);
    // An id of the list (an empty one counts for nothing).
    void addId(const QString &id);

    bool complete() const;
    int distinctIds() const { return m_ids.size(); }
    int reportedCount() const { return m_count; }

private:
    QSet<QString> m_ids;
    int m_count = -1;
    bool m_pages = false;
    bool m_steady = true;
};
