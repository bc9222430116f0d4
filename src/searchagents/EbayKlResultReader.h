#pragma once

#include "ResultPageReader.h"

// eBay Kleinanzeigen result pages: the first run of an agent reads the web
// site, every later run asks the relay service for the page.
class EbayKlResultReader : public ResultPageReader
{
public:
    EbayKlResultReader(ReaderContext &context, int syncSteps, bool firstRun)
        : ResultPageReader(context), m_syncSteps(syncSteps), m_firstRun(firstRun)
    {
    }

    SearchAgentResults read(const QString &address, int pageLimit, bool &blocked) override;

    // The listed ads of one page (top ads and ads after the markers of
    // looser searches left out).
    static SearchAgentResults parsePage(const QString &page);
    // The next page's address on the page, or empty.
    static QString nextPage(const QString &page);
    // The form posted to the relay service's "/agents.php".
    static QByteArray relayForm(const QString &address, int syncSteps);

private:
    QString fetch(const QString &address) const;

    int m_syncSteps;
    bool m_firstRun;
};
