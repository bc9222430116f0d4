#pragma once

#include "SearchAgentResult.h"

#include <QString>

class Dbfunc;

// The worker state a result-page reader works with: the worker's wake flag
// (the readers' waits end early on it), the paging state, the worker's own
// connection (the willhaben reader's adapter) and whether the source could
// be reached.
struct ReaderContext
{
    bool *wake = nullptr;
    bool hasNextPage = false;
    QString nextPageUrl;
    Dbfunc *db = nullptr;
    // Set by a reader when the first page of its address gave nothing (no
    // answer, a time-out, an error status): the search could not be read.
    bool unreachable = false;
};

// One marketplace's reader of search result pages. A reader numbers its
// pages from 1 and fetches a page only while its number is below pageLimit;
// it returns the records gathered so far when the program goes down. Only
// the readers of sites that refuse searches set blocked.
class ResultPageReader
{
public:
    explicit ResultPageReader(ReaderContext &context)
        : m_context(context)
    {
    }
    virtual ~ResultPageReader() = default;

    virtual SearchAgentResults read(const QString &address, int pageLimit, bool &blocked) = 0;

protected:
    // A page as the readers fetch it: GET with the browser headers, 30 s,
    // no redirects; empty on any failure.
    static QString fetchPage(const QString &address);
    // The worker's wait with its wake flag; true when the program goes down.
    bool waitDown(int seconds);
    // Notes a page as read: an empty first page leaves the source unreachable.
    void notePage(int page, const QString &text);

    // A page parser of the sites that link their next page: the page's
    // records; next receives the next page's address, endOfResults is set on
    // the site's "nothing found" page.
    using NextLinkParser = SearchAgentResults (*)(const QString &page, QString *next, bool *endOfResults);
    // Reads pages from address on, a second apart, following each page's
    // next link while the page number stays below pageLimit.
    SearchAgentResults readLinkedPages(const QString &address, int pageLimit, NextLinkParser parse);

    ReaderContext &m_context;
};
