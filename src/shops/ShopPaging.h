#pragma once

#include <QByteArray>
#include <QString>

// The end of a shop's paged list, the same for every importer. A list ends
// on the shop's end mark (an empty page), on a page that repeats the one
// before, after the shop's page total, or at a hard cap. A cap reached
// while pages are left is a failure: the caller takes nothing of the run
// as complete (nothing is removed because it seemed missing).
//
//   ShopPaging paging;
//   while (paging.next()) {
//       reply = fetch(paging.page());            // failure: return false
//       if (!paging.accept(reply, empty, total))
//           break;                              // the list is complete
//       take(reply);
//   }
//   if (paging.failed()) { lastError = paging.error(); return false; }
class ShopPaging
{
public:
    static constexpr int kMaxPages = 2000;

    explicit ShopPaging(int maxPages = kMaxPages);

    // True when page() is to be fetched now; false when the list is
    // complete or the cap is reached (then failed()).
    bool next();
    // The page to fetch, from 1.
    int page() const { return m_page; }
    // Judges the reply of page(): false when it ends the list (the shop's
    // end mark, or the same body as the page before) and is not to be
    // taken; true when it is taken, and the next page follows. totalPages
    // is the shop's page total when it names one (else 0 or less).
    bool accept(const QByteArray &body, bool endMark, int totalPages = 0);

    // The shop's page total as a probe before the first page named it
    // (0 or less: none); the list then ends after it, whatever the pages
    // that could be read say.
    void setTotal(int totalPages);

    // Passes over page() without taking it (a page that could not be read
    // while the caller reads on) when the total is known; the page before
    // stays the one a repeat is compared with. Without a total nothing
    // bounds the pages left to try: false, and the list is failed, so the
    // caller stops there.
    bool skip();

    bool complete() const { return m_complete; }
    bool failed() const { return m_failed; }
    // The German reason of a failure (context "Shopware").
    QString error() const;

private:
    int m_maxPages;
    int m_page = 1;
    int m_total = 0;
    int m_stoppedAt = 0;     // the page a skip without a total stopped at
    bool m_complete = false;
    bool m_failed = false;
    QByteArray m_previous;
};
