/*
 * Reads a shop's article list page by page and turns each active variation into stored items.
 * run() refreshes the token, lets the stock pass go first where stock matters, then has
 * readPages() hand every listed article to takeArticle(), which fetches the variations, has
 * PlentyVariationContent compose them and PlentyArticleRecords store them. The requests made for a
 * page's articles share its header object through m_headers, and name lookups are cached in
 * m_names for the whole run. Errors that end the run at once go to lastError; those that let it
 * read on or stop quietly go to m_failure, which run() checks before it moves the date and sweeps.
 */
#include "PlentyArticleImport.h"

#include "PlentyArticleRecords.h"
#include "PlentyReplies.h"
#include "PlentyStockPass.h"

#include "shops/ShopItems.h"
#include "shops/ShopNotice.h"
#include "shops/ShopPaging.h"
#include "shops/Shopware.h"

#include "common/Clock.h"
#include "common/HtmlPlainText.h"
#include "common/JsonNumbers.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QJsonArray>

// m_targets is the object's own copy, so clearing three targets here leaves the caller's settings
// as they were. The reduced copy is what takeArticle() passes on for new items.
PlentyArticleImport::PlentyArticleImport(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
    : m_worker(worker)
    , m_db(db)
    , m_targets(targets)
    , m_client(worker)
{
    // The import serves eBay Kleinanzeigen, markt.de, Quoka and kalaydo.
    m_targets.gebrauchtde = 0;
    m_targets.shpock = 0;
    m_targets.willhaben = 0;
}

bool PlentyArticleImport::run()
{
    const CurrentShopInterface &c = m_worker.current;
    // Taken before the first request, so a run from 23:50 on the 4th to 00:20 on the 5th stores
    // the 4th. The next run then asks from that day on and sees changes made while this one was
    // reading.
    const QString today = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    if (!m_client.refresh(m_db))
        return false;
    // A date of 1981-01-01 skips the stock pass, as does a stockAction other than -9 or -8. The
    // article pages below are read in either case.
    if (c.lastRefresh != QLatin1String("1981-01-01") && (c.stockAction == -9 || c.stockAction == -8)) {
        PlentyStockPass stock(m_worker, m_db, m_client);
        if (!stock.run())
            return false;
    }
    if (!readPages())
        return false;
    // readPages() also returns true after an interruption or an incomplete page, so its result
    // alone does not mean success. The message is put back into lastError here because a later
    // reply may have replaced it.
    if (!m_failure.isEmpty())
        m_worker.lastError = m_failure;
    // m_sawArticle is set for skipped articles too, so this branch means that the list held none
    // at all. Without an error that counts as success, but the date stays and no sweep runs.
    if (!m_sawArticle) {
        qInfo().noquote() << 0 << m_worker.lastError;
        return m_worker.lastError.isEmpty();
    }
    if (!m_worker.lastError.isEmpty()) {
        qInfo().noquote() << 1 << m_worker.lastError;
        return false;
    }
    // Changes a hold kept from their items are read again next time.
    if (!m_leftAlone)
        FolderSql::execCounted(&m_db, QStringLiteral("UPDATE extapis SET extapis_lastrefresh=? WHERE extapis_uid=?"),
                               { today, c.interfaceUid });
    // Not tied to m_leftAlone: a run that left items alone still sweeps and merely keeps its old
    // date.
    sweep();
    return true;
}

// False ends the run at once with lastError set. True means that the reading came to an orderly
// end, which can still be a shutdown or a page without its mark; m_failure then carries the
// message.
bool PlentyArticleImport::readPages()
{
    const CurrentShopInterface &c = m_worker.current;
    ShopPaging paging;
    while (paging.next()) {
        if (isAppDown()) {
            m_failure = tr("Der Abgleich wurde beim Beenden des Programms abgebrochen");
            return true;
        }
        const int page = paging.page();
        QString path = QStringLiteral("/rest/items?with=variations,itemImages,itemProperties&lang=de&itemsPerPage=100&page=")
            + QString::number(page);
        // A single flag goes to the shop as a query parameter, while a list is left out and sorted
        // by passesFlag() after the download. So "3" adds &flagTwo=3, and "3,5" adds nothing.
        // markers2 belongs to flagTwo and markers1 to flagOne.
        if (!c.markers2.isEmpty() && !c.markers2.contains(QLatin1Char(',')))
            path += QStringLiteral("&flagTwo=") + PlentyClient::queryValue(c.markers2);
        if (!c.markers1.isEmpty() && !c.markers1.contains(QLatin1Char(',')))
            path += QStringLiteral("&flagOne=") + PlentyClient::queryValue(c.markers1);
        // With an empty date the parameter is left out, so the list is not limited by the time of
        // change.
        if (!c.lastRefresh.isEmpty())
            path += QStringLiteral("&updatedBetween=") + PlentyClient::queryValue(c.lastRefresh);
        PlentyClient::Headers headers;
        const QString reply = m_client.getPage(m_db, path, PlentyClient::pageTimeoutMs(), &headers,
                                               QStringLiteral("plentymarkets_%1.json").arg(page));
        m_client.countRequest();
        if (PlentyClient::hasErrorMember(reply)) {
            m_worker.lastError = tr("Die Zugangsdaten sind falsch oder der Token ist abgelaufen");
            return false;
        }
        PlentyReplies::Page parsed;
        if (!m_client.checkCalls(headers) || !m_client.readPage(reply, parsed))
            return false;
        if (!parsed.hasLastPageMark) {
            qWarning().noquote() << "Page " << page << " is corrupt";
            // The list may go on: nothing of this run counts as complete.
            m_failure = tr("Die Artikelseite %1 von plentymarkets ist unvollständig").arg(page);
            return true;
        }
        if (!parsed.hasEntries) {
            qWarning().noquote() << "Page " << page << " is corrupt";
        } else {
            m_total = parsed.totalsCount;
            // Points at a local of this loop pass, so it must be reset on every way out before
            // headers goes out of scope. takeArticle() dereferences it without a test and may
            // therefore be called only between here and the reset.
            m_headers = &headers;
            for (const QJsonValue &entry : parsed.entries) {
                m_sawArticle = true;
                if (isAppDown()) {
                    m_failure = tr("Der Abgleich wurde beim Beenden des Programms abgebrochen");
                    m_headers = nullptr;
                    return true;
                }
                if (!takeArticle(entry.toObject())) {
                    m_headers = nullptr;
                    return false;
                }
            }
            m_headers = nullptr;
        }
        // The last-page mark is tested first, so paging.accept() sees only pages that should have
        // a successor. If it refuses one, the loop ends too, and failed() below tells whether that
        // was an error.
        if (parsed.isLastPage || !paging.accept(reply.toUtf8(), false))
            break;
    }
    if (paging.failed()) {
        m_worker.lastError = paging.error();
        return false;
    }
    return true;
}

// 403 and 404 give true; 401, 429, 503 and the start value 0 in takeArticle() give false, and the
// caller then goes on to its stricter checks of the reply.
bool PlentyArticleImport::refusedForGood(int httpStatus)
{
    return httpStatus >= 400 && httpStatus < 500 && httpStatus != 401 && httpStatus != 408 && httpStatus != 429;
}

// An empty filter lets every article through, but once a filter is set an article without the flag
// fails it. Parts are compared as exact text: with the filter "3,5" a flag of 5 becomes "5" and
// matches. The list must hold plain numbers without blanks around the commas.
bool PlentyArticleImport::passesFlag(const QJsonObject &article, const char *member, const QString &filter) const
{
    if (filter.isEmpty())
        return true;
    const QJsonValue flag = article.value(QLatin1String(member));
    if (flag.isNull() || flag.isUndefined())
        return false;
    const QString text = QString::number(JsonNumbers::toInt64OrText(flag, 0));
    for (const QString &part : filter.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (part == text)
            return true;
    return false;
}

// Works on the first entry of texts; takeArticle() has already passed over articles that have
// none. A nameSource of -9 picks name2 and -8 picks name3, and an empty choice falls back to
// name1.
void PlentyArticleImport::mainTexts(const QJsonObject &article, PlentyVariationContent::Article &out) const
{
    const CurrentShopInterface &c = m_worker.current;
    const QJsonObject texts = article.value(QStringLiteral("texts")).toArray().first().toObject();
    auto text = [&texts](const char *name) { return texts.value(QLatin1String(name)).toString(); };
    out.mainTitle = c.nameSource == -9 ? text("name2") : c.nameSource == -8 ? text("name3") : text("name1");
    if (out.mainTitle.isEmpty())
        out.mainTitle = text("name1");
    QString description;
    switch (c.descriptionSource) {
    case -10: description = text("shortDescription"); break;
    case -8: description = text("technicalData"); break;
    case -7: description = text("description") + QStringLiteral("\r\n\r\n") + text("technicalData"); break;
    default: description = text("description"); break;
    }
    // If the chosen source is empty, the short description stands in, and the full description if
    // that is empty too. With source -8 and no technicalData, for example, the buyer still gets
    // the short text.
    if (description.isEmpty())
        description = text("shortDescription").isEmpty() ? text("description") : text("shortDescription");
    // A closing tag is the sign for HTML; text without one keeps its characters and line breaks
    // untouched. The list dashes and the breaks before table rows have to go in before the
    // conversion, while the tags that mark those places still exist. "<tr" is left open so that
    // rows with attributes match as well.
    if (description.contains(QLatin1String("</"))) {
        description.replace(QStringLiteral("<li>"), QStringLiteral("<li> - "));
        description.replace(QStringLiteral("<tr"), QStringLiteral("<br/><tr"));
        description = HtmlPlainText::of(description);
        description.replace(QStringLiteral("\r \r "), QStringLiteral("\r\r"));
        description.replace(QStringLiteral("\n \n "), QStringLiteral("\n\n"));
        description.replace(QStringLiteral("\r\n \r\n "), QStringLiteral("\r\n\r\n"));
        // One pass is not enough for long runs, since replaced text is not scanned again: five
        // line breaks become four, then three, then two. The loop ends when at most one blank line
        // is left between paragraphs.
        while (description.contains(QLatin1String("\r\n\r\n\r\n")))
            description.replace(QStringLiteral("\r\n\r\n\r\n"), QStringLiteral("\r\n\r\n"));
    }
    out.mainDescription = description;
}

// Serves the name lookups of PlentyVariationContent. The cache looks at key alone, so a key has to
// stand for the same path throughout the run.
bool PlentyArticleImport::names(const QString &key, const QString &path, QString *reply)
{
    const auto cached = m_names.constFind(key);
    if (cached != m_names.constEnd()) {
        *reply = cached.value();
        return true;
    }
    PlentyClient::Headers own;
    // Inside a page the request uses that page's header object, so checkCalls() works on the same
    // one as in takeArticle(). The local one is the fallback when no page is being worked on.
    PlentyClient::Headers &headers = m_headers ? *m_headers : own;
    bool accepted = false;
    *reply = m_client.get(path, PlentyClient::requestTimeoutMs(), &headers, &accepted);
    m_client.countRequest();
    bool waited = false;
    if (!m_client.checkCalls(headers, &waited))
        return false;
    // After a wait the names are requested once more, and the second answer replaces both the
    // reply and accepted. Both requests are counted.
    if (waited) {
        *reply = m_client.get(path, PlentyClient::requestTimeoutMs(), &headers, &accepted);
        m_client.countRequest();
    }
    // A refusal (call limit, server error) would cut the names out of the
    // titles: the run fails and nothing of it is kept.
    if (!accepted) {
        m_worker.lastError = tr("Die Namen %1 konnten nicht von plentymarkets gelesen werden").arg(key);
        return false;
    }
    // Stored only after the accepted check, so a refused answer can never be served from the cache
    // later.
    m_names.insert(key, *reply);
    return true;
}

// True covers passed-over articles as well: no id, wrong flag, no texts, nothing active, refused
// for good or no main variation. False ends the whole run. m_headers must be set.
bool PlentyArticleImport::takeArticle(const QJsonObject &article)
{
    const CurrentShopInterface &c = m_worker.current;
    // Counted before any check, so passed-over articles also move the progress towards the total.
    ++m_count;
    emit m_worker.getStatus(tr("%1 Artikel (%2/%3)").arg(c.interfaceName, QString::number(m_count), QString::number(m_total)), m_total, m_count);
    const QString id = JsonNumbers::idText(article.value(QStringLiteral("id")));
    if (id.isEmpty())
        return true;
    if (!passesFlag(article, "flagOne", c.markers1) || !passesFlag(article, "flagTwo", c.markers2))
        return true;
    if (article.value(QStringLiteral("texts")).toArray().isEmpty())
        return true;
    bool active = false;
    for (const QJsonValue &v : article.value(QStringLiteral("variations")).toArray())
        active = active || v.toObject().value(QStringLiteral("isActive")).toBool(false);
    // With no active variation the quantity is set to 0 under the article's external id, for
    // example 7_120 for interface 7 and article 120, and the variations request is saved.
    if (!active) {
        ShopItems::writeQuantity(m_db, c.interfaceUid + QLatin1Char('_') + id, 0);
        return true;
    }

    PlentyClient::Headers &headers = *m_headers;
    bool accepted = false;
    int status = 0;
    const QString reply = m_client.get(
        QStringLiteral("/rest/items/variations?with=variationSalesPrices,variationCategories,variationAttributeValues,"
                       "variationSkus,images,stock,variationWarehouses&lang=de&itemId=")
            + PlentyClient::queryValue(id),
        PlentyClient::variationsTimeoutMs(), &headers, &accepted, &status);
    m_client.countRequest();
    bool waited = false;
    if (!m_client.checkCalls(headers, &waited))
        return false;
    if (waited)
        qInfo().noquote() << "sleep" << PlentyClient::kExtraWaitSeconds + 60 << "seconds... calls"
                          << m_client.requests() << "total";
    // One article the shop refuses for good (its status says so, whatever
    // the body) is passed over with an entry: the later articles and the
    // closing sweep still run. A refused token, the call limit, a time-out
    // or the server's own failure stop the run as before.
    if (refusedForGood(status)) {
        ShopNotice::held(m_worker, m_db,
                         tr("plentymarkets verweigert die Variationen des Artikels %1 (HTTP %2); der Artikel wurde "
                            "übersprungen")
                             .arg(id)
                             .arg(status));
        return true;
    }
    const QJsonObject variations = m_worker.parseJsonObject(reply);
    if (!m_worker.lastError.isEmpty())
        return false;
    // Only a 2xx answer with its entries is the article's variations; a
    // refusal read as "no main variation" would skip the article for good.
    if (!accepted || !variations.value(QStringLiteral("entries")).isArray()) {
        m_worker.lastError = tr("Die Variationen des Artikels %1 konnten nicht von plentymarkets gelesen werden").arg(id);
        return false;
    }

    PlentyVariationContent::Article a;
    a.id = id;
    a.object = article;
    a.variations = variations.value(QStringLiteral("entries")).toArray();
    a.roundUp = c.fixText.contains(QLatin1String("ROUNDUP[]"));
    bool hasMain = false;
    for (const QJsonValue &v : qAsConst(a.variations))
        hasMain = hasMain || v.toObject().value(QStringLiteral("isMain")).toBool(false);
    if (!hasMain)
        return true;
    mainTexts(article, a);
    // Counts inactive variations too: an article with three variations of which one is active
    // still has several set.
    a.several = a.variations.size() > 1;

    PlentyVariationContent content(c, [this](const QString &key, const QString &path, QString *text) {
        return names(key, path, text);
    });
    PlentyArticleRecords records(m_worker, m_db, m_targets);
    int price = 0;
    for (const QJsonValue &value : qAsConst(a.variations)) {
        const QJsonObject variation = value.toObject();
        if (!variation.value(QStringLiteral("isActive")).toBool(false))
            continue;
        PlentyVariationContent::Result result;
        // An empty content.error() leaves lastError alone, so a message that names() set during
        // composing is kept.
        if (!content.compose(a, variation, price, result)) {
            if (!content.error().isEmpty())
                m_worker.lastError = content.error();
            return false;
        }
        // A failed write does not stop the run: the remaining variations and articles are still
        // taken. Only the first message is kept, and through m_failure it prevents the new date
        // and the sweep.
        if (!records.write(result, variation, article) && m_failure.isEmpty())
            m_failure = m_worker.lastError;
    }
    // records lives for one article only, so its mark is gathered here for the whole run.
    m_leftAlone = m_leftAlone || records.leftAlone();
    return true;
}

// Uses the same rule that PlentyArticleRecords::followStock() applies item by item, this time for
// the stored stock of the interface.
void PlentyArticleImport::sweep()
{
    m_worker.followStoredStock(m_db, StockAction::ruleOf(m_worker.current.stockAction, -9, -8));
}
