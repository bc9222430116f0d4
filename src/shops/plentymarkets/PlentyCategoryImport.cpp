/*
 * Fetches the category list of one plentymarkets interface page by page and hands it over as one
 * folder tree. PlentyClient brings each reply with its headers, PlentyReplies turns the text into
 * records and ShopPaging counts the pages. Records only pile up in memory until the loop has ended
 * well; a failure on the way leaves its text in the worker's lastError and returns before the tree
 * is built.
 */
#include "PlentyCategoryImport.h"

#include "PlentyClient.h"
#include "PlentyReplies.h"

#include "shops/ShopPaging.h"
#include "shops/Shopware.h"

#include "db/Dbfunc.h"

PlentyCategoryImport::PlentyCategoryImport(Shopware &worker, Dbfunc &db, PlentyClient &client)
    : m_worker(worker)
    , m_db(db)
    , m_client(client)
{
}

bool PlentyCategoryImport::run()
{
    const CurrentShopInterface &c = m_worker.current;
    m_worker.lastError.clear();
    m_worker.ensureRootFolder(m_db, QStringLiteral("plentymarkets"));

    // Kept over all pages, so a child whose parent comes on a later page still meets it when the
    // tree is built.
    QList<ShopCategory> records;
    ShopPaging paging;
    while (paging.next()) {
        const int page = paging.page();
        emit m_worker.getStatus(tr("%1 Kategorien Seite %2").arg(c.interfaceName, QString::number(page)), 2, 1);
        QString path = QStringLiteral("/rest/categories?type=item&lang=de&itemsPerPage=50&page=") + QString::number(page);
        if (c.clientId > 0)
            path += QStringLiteral("&plentyId=") + QString::number(c.clientId);
        // Fresh for each page: get() merges into the map it is given, so an older page's call
        // counters would otherwise survive a reply that lacks them.
        PlentyClient::Headers headers;
        const QString reply = m_client.getPage(m_db, path, PlentyClient::requestTimeoutMs(), &headers,
                                               QStringLiteral("plenty_cats_%1.log").arg(page));
        if (reply.isEmpty()) {
            m_worker.lastError = tr("Kategorien konnte nicht abgerufen werden, Token gültig?");
            return false;
        }
        if (PlentyClient::hasErrorMember(reply)) {
            m_worker.lastError = tr("Die Zugangsdaten sind falsch oder der Token ist abgelaufen");
            return false;
        }
        const PlentyReplies::Page parsed = PlentyReplies::readPage(reply);
        if (!parsed.parsed) {
            m_worker.lastError = tr("JSON error: %1").arg(parsed.parseError);
            return false;
        }
        emit m_worker.getStatus(tr("%1 Kategorien verarbeiten Seite %2").arg(c.interfaceName, QString::number(page)), 2, 1);
        if (parsed.isException) {
            m_worker.lastError = tr("Fehler: %1").arg(parsed.exception);
            return false;
        }
        // A page without entries ends the list, whatever its last-page mark
        // says (a shop that never sets it would be asked for ever).
        if (!paging.accept(reply.toUtf8(), parsed.entries.isEmpty()))
            break;
        records << PlentyReplies::categoryRecords(parsed.entries);
        if (!m_client.checkCategoryCalls(headers))
            return false;
        if (parsed.hasLastPageMark && parsed.isLastPage)
            break;
    }
    // The loop also ends when next() or accept() returns false; only failed() tells an error from
    // a plain end.
    if (paging.failed()) {
        m_worker.lastError = paging.error();
        return false;
    }
    m_worker.buildPlentyFolderTree(records, 0, m_db);
    return true;
}
