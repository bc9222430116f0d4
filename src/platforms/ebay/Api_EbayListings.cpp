/*
 * Reads a seller's eBay listings through the Trading API and sorts them into new items, stock
 * updates and skipped ids. getMyeBaySellingPageCount tells how many pages a time window has;
 * getMyeBaySelling then reads one page and calls getItem for each listing that may be imported.
 * The calls share m_lastError: a request is sent by exchange, its reply is judged by refusalOf,
 * and only then are the fields parsed by EbayTradingReplies. getSoldItemIds and checkListing
 * answer separate questions with the same steps. Results of a page leave as signals, while the
 * other calls return a value and leave the reason for a failure in m_lastError.
 */
#include "Api_Ebay.h"

#include "EbayTradingReplies.h"

#include "common/Clock.h"
#include "common/MyNetworkAccessManager.h"
#include "common/PriceHelpers.h"
#include "common/TextBetween.h"
#include "common/TimeHelpers.h"
#include "common/WorkerWait.h"
#include "platforms/XmlText.h"

#include <QDebug>

#include <cmath>
#include <memory>

namespace {

// Escapes the value but not the name, so name must be a literal that is already a valid tag.
QString element(const char *name, const QString &value)
{
    return QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>') + XmlText::escaped(value) + QStringLiteral("</")
        + QLatin1String(name) + QLatin1Char('>');
}

// Restricts the reply to the named fields. A field that the reply parser reads must be listed here
// too, or eBay leaves it out.
QString selectors(std::initializer_list<const char *> names)
{
    QString out;
    for (const char *n : names)
        out += element("OutputSelector", QLatin1String(n));
    return out;
}

// Text that is not a plain integer becomes 0, which passesPriceMarkers takes as no limit.
// "MINPRICE[10]" gives 10, while "MINPRICE[9.5]" gives 0 and so sets no limit.
int markerNumber(const QString &fixText, const char *marker)
{
    return textBetween(fixText, QLatin1String(marker), QStringLiteral("]")).trimmed().toInt();
}

} // namespace

bool Api_Ebay::passesPriceMarkers(const QString &fixText, double startPrice)
{
    const int minPrice = markerNumber(fixText, "MINPRICE[");
    if (minPrice != 0 && startPrice > 0 && startPrice < minPrice)
        return false;
    // A cap, as the shop imports read it: listings above n stay out.
    const int maxPrice = markerNumber(fixText, "MAXPRICE[");
    return maxPrice == 0 || startPrice <= maxPrice;
}

// Applies markers of the form DISCOUNT[amount|lowest|highest]. The amount is a percentage if it
// contains "%", otherwise it is subtracted. With a start price of 50, DISCOUNT[10%|0|100] gives 50
// / 100 * 90 = 45 and DISCOUNT[5|0|100] also gives 45. If no range fits, the price passed in is
// returned unchanged.
int Api_Ebay::discountedPrice(const QString &fixText, double startPrice, int price)
{
    QString rest = fixText;
    while (rest.contains(QLatin1String("DISCOUNT["))) {
        const QStringList parts = textBetween(rest, QStringLiteral("DISCOUNT["), QStringLiteral("]")).split(QLatin1Char('|'));
        // A marker without exactly three parts is passed over, and the scan goes on with the next
        // one.
        if (parts.size() == 3) {
            QString value = parts.at(0);
            const bool percent = value.contains(QLatin1Char('%'));
            value.remove(QLatin1Char('%'));
            const double amount = priceToNumber(value);
            const double lowest = priceToNumber(parts.at(1));
            const double highest = priceToNumber(parts.at(2));
            if (lowest <= startPrice && startPrice <= highest) {
                // Each marker starts again from startPrice, not from the result of the one before.
                // Discounts therefore do not add up: where ranges overlap, the last matching
                // marker decides.
                const double next = percent ? startPrice / 100 * (100 - amount) : startPrice - amount;
                // The rounding reads digits only: the sign is put back.
                const int whole = parsePriceText(QString::number(std::fabs(next), 'g', 6), true, false).toInt();
                price = next < 0 ? -whole : whole;
            }
        }
        // Cuts just behind the marker's nine characters, so each pass consumes one "DISCOUNT[" and
        // the loop ends even when the closing bracket is absent.
        rest = rest.mid(rest.indexOf(QLatin1String("DISCOUNT[")) + 9);
    }
    return price;
}

// Returns 0 both for a window without pages and for a failure; m_lastError is empty only in the
// first case. The page size of 50 must equal the one in readSellerPage, because the count is used
// to number those pages: 120 listings make 3 pages.
int Api_Ebay::getMyeBaySellingPageCount(const QString &siteId, const QString &time1, const QString &time2)
{
    const QString reply = exchange(
        *m_manager, QStringLiteral("GetSellerList"), QStringLiteral("967"), siteId,
        QStringLiteral("<ErrorLanguage>de_DE</ErrorLanguage><IncludeWatchCount>false</IncludeWatchCount>")
            + element("EndTimeFrom", time1) + element("EndTimeTo", time2)
            + QStringLiteral("<Pagination><EntriesPerPage>50</EntriesPerPage><PageNumber>1</PageNumber></Pagination>")
            + selectors({ "PaginationResult.TotalNumberOfPages", "PaginationResult.TotalNumberOfEntries",
                          "ItemArray.Item.ItemID" }));
    // Reset before the reply is judged, so that after a failure the count reads -1 and not the
    // figure of an earlier call. It also stays -1 when eBay names the pages but no usable number
    // of entries.
    m_listingCount = -1;
    m_lastError = refusalOf(reply);
    if (m_lastError.isEmpty()) {
        const EbayTradingReplies::PageCountReply count = EbayTradingReplies::readPageCount(reply);
        if (!count.readerError.isEmpty()) {
            m_lastError = tr("die Antwort ist unvollständig (%1)").arg(count.readerError);
        } else if (!count.found) {
            m_lastError = tr("eBay hat die Anzahl der Seiten nicht gemeldet");
        } else {
            m_listingCount = count.entries;
            return count.pages;
        }
    }
    qWarning() << "eBay page count:" << m_lastError;
    return 0;
}

// Returns an empty text when the reply may be parsed, otherwise the reason to show. It must run
// right after exchange, since an error already held in m_lastError takes precedence over the
// reply's content.
QString Api_Ebay::refusalOf(const QString &reply) const
{
    if (!m_lastError.isEmpty())
        return m_lastError; // the transfer failed
    if (EbayTradingReplies::ackSuccessOrWarning(reply))
        return QString();
    // From here on the reply is not acknowledged. eBay's own words are preferred; without them, a
    // Failure ack still shows that eBay answered, and anything else is treated as a page from some
    // other source.
    const QString message = EbayTradingReplies::errorText(reply);
    if (!message.isEmpty())
        return message;
    if (EbayTradingReplies::ackFailure(reply))
        return tr("eBay hat die Anfrage ohne Begründung abgelehnt");
    return tr("die Antwort kam nicht von der eBay-Schnittstelle");
}

// Reads the one page set in pageNumber. The closing signals follow a failed page as well, so they
// mean that the work has ended, not that it succeeded; pageComplete is the sign of success.
void Api_Ebay::getMyeBaySelling()
{
    // The manager belongs to this page's thread.
    std::unique_ptr<MyNetworkAccessManager> manager(new MyNetworkAccessManager);
    readSellerPage(*manager);
    // Destroyed before the signals go out, so that the manager is gone by the time a receiver
    // reacts to the end of the work.
    manager.reset();
    emit rdone();
    emit finished();
}

// Each listing takes one of three ways: a known one yields only its stock, a new one is fetched in
// full by getItem, and one that cannot be judged or used goes to skipped. Listings shut out by the
// site or price rules appear in none of the lists.
void Api_Ebay::readSellerPage(QNetworkAccessManager &manager)
{
    const QString reply = exchange(
        manager, QStringLiteral("GetSellerList"), QStringLiteral("967"), siteId,
        QStringLiteral("<ErrorLanguage>de_DE</ErrorLanguage><WarningLevel>High</WarningLevel>"
                       "<DetailLevel>ReturnAll</DetailLevel><IncludeWatchCount>true</IncludeWatchCount>")
            + element("EndTimeFrom", time1) + element("EndTimeTo", time2)
            + QStringLiteral("<Pagination><EntriesPerPage>50</EntriesPerPage>")
            + element("PageNumber", QString::number(pageNumber)) + QStringLiteral("</Pagination>")
            + selectors({ "PaginationResult.TotalNumberOfEntries", "PaginationResult.TotalNumberOfPages",
                          "ItemArray.Item.ItemID", "ItemArray.Item.StartPrice",
                          "ItemArray.Item.ListingDetails.StartTime", "ItemArray.Item.ListingDuration",
                          "ItemArray.Item.SellingStatus.QuantitySold", "ItemArray.Item.Quantity",
                          "ItemArray.Item.Site", "ItemArray.Item.PrimaryCategory.CategoryID" }));
    m_lastError = refusalOf(reply);
    if (!m_lastError.isEmpty()) {
        // A failed page is always reported: the run must not take the
        // listings it would have held as gone.
        emit sendAnError(tr("eBay-Seite %1 konnte nicht gelesen werden: %2").arg(pageNumber).arg(m_lastError));
        return;
    }

    QString readerError;
    EbayTradingReplies::PageTotals totals;
    const QList<EbayTradingReplies::SellerListing> listings =
        EbayTradingReplies::readSellerPage(reply, &readerError, &totals);
    QList<AdItem> newItems, known;
    QStringList skipped;
    // A missing currency does not count as foreign, so such a listing goes on and is checked again
    // on the currency that getItem reads.
    const auto foreignCurrency = [](const QString &currency) {
        return !currency.isEmpty() && currency != QLatin1String("EUR");
    };
    for (const EbayTradingReplies::SellerListing &listing : listings) {
        // knownIds holds ids in this combined form, while AdItem::adid carries eBay's bare item
        // id.
        const QString externalId = interfaceUid + QLatin1Char('_') + listing.itemId;
        // Checked before knownIds, so a known listing in a skipped category gets no stock update
        // either.
        if (skipCategories.contains(listing.categoryId)) {
            skipped << externalId;
        } else if (knownIds.contains(externalId)) {
            if (listing.hasQuantity) {
                AdItem entry;
                entry.adid = listing.itemId;
                // Quantity includes the pieces already sold: 10 offered and 3 sold leave 7.
                entry.quantity = listing.quantity - listing.quantitySold;
                known << entry;
            } else {
                // Still on eBay, its stock unknown: nothing is written.
                skipped << externalId;
            }
        } else if (!onlyGermany || listing.site == QLatin1String("Germany")) {
            AdItem entry;
            entry.adid = listing.itemId;
            entry.starttime = isoToSqlTime(listing.startTime, Clock::now());
            entry.endtime = entry.starttime.addDays(listing.durationDays);
            entry.quantity = listing.quantity - listing.quantitySold;
            // The tests that need only the page's data come first, because getItem costs one more
            // request for each listing.
            if (!listing.hasQuantity) {
                skipped << externalId;
            } else if (foreignCurrency(listing.currency)) {
                skipped << externalId;
                emit sendNotice(tr("Der eBay-Artikel %1 wurde nicht eingelesen: sein Preis ist in %2, nicht in Euro.")
                                    .arg(listing.itemId, listing.currency.left(8)));
            } else if (listing.hasStartPrice && !passesPriceMarkers(fixText, listing.startPrice)) {
                // left out by the price markers
            } else if (getItem(entry, &manager)) {
                // m_itemPrice was set by the getItem call just above and belongs to this listing
                // only. It stands in when the page named no readable start price.
                const double startPrice = listing.hasStartPrice ? listing.startPrice : m_itemPrice;
                if (foreignCurrency(entry.currency)) {
                    skipped << externalId;
                    emit sendNotice(tr("Der eBay-Artikel %1 wurde nicht eingelesen: sein Preis ist in %2, nicht in Euro.")
                                        .arg(listing.itemId, entry.currency.left(8)));
                } else if (!entry.priceKnown) {
                    // Never imported at 0 €: it waits until eBay names a price.
                    skipped << externalId;
                    emit sendNotice(tr("Der eBay-Artikel %1 wurde nicht eingelesen: eBay nennt keinen lesbaren Preis.")
                                        .arg(listing.itemId));
                } else if (!listing.hasStartPrice && !passesPriceMarkers(fixText, startPrice)) {
                    // left out by the price markers, read on eBay's current price
                } else {
                    // Without a marker the price from getItem stays. With one, the discount is
                    // reckoned from the start price, which may differ from the current price.
                    if (fixText.contains(QLatin1String("DISCOUNT[")))
                        entry.price = discountedPrice(fixText, startPrice, entry.price);
                    // Such a price can come from a fixed amount: a start price of 3 with
                    // DISCOUNT[5|0|10] gives -2. The item is skipped with a notice.
                    if (entry.price < 1 && fixText.contains(QLatin1String("DISCOUNT["))) {
                        skipped << externalId;
                        emit sendNotice(tr("Der eBay-Artikel %1 wurde nicht eingelesen: der Rabatt ergibt keinen "
                                           "Preis über 0 € (%2 €).")
                                            .arg(listing.itemId, QString::number(entry.price)));
                    } else {
                        newItems << entry;
                    }
                }
            }
        }
        // On shutdown nothing collected so far is sent and pageComplete is not emitted, so the
        // page does not pass for a finished one.
        if (isAppDown())
            return;
    }
    if (!readerError.isEmpty()) {
        // A page cut short: what it held is sent, but the run learns that
        // its listing is incomplete.
        m_lastError = readerError;
        emit sendAnError(tr("eBay-Seite %1 ist unvollständig: %2").arg(pageNumber).arg(readerError));
    }
    // The lists go out before pageComplete, and the first two are sent even when empty.
    emit sendAdItems(newItems, interfaceUid);
    emit sendQuantityOnly(known, interfaceUid);
    if (!skipped.isEmpty())
        emit sendSkipped(skipped, interfaceUid);
    // The totals go out only with a page that was read to its end.
    if (readerError.isEmpty())
        emit pageComplete(pageNumber, totals.pages, totals.entries);
}

// Fills item from a GetItem reply; item.adid must be set beforehand. Fields may already be written
// when it returns false, so the caller must then drop the item.
bool Api_Ebay::getItem(AdItem &item, QNetworkAccessManager *manager)
{
    const QString reply = exchange(
        *manager, QStringLiteral("GetItem"), QStringLiteral("967"), QStringLiteral("77"),
        QStringLiteral("<ErrorLanguage>de_DE</ErrorLanguage><WarningLevel>High</WarningLevel>")
            + element("ItemID", item.adid) + QStringLiteral("<IncludeCrossPromotion>false</IncludeCrossPromotion>")
            + selectors({ "Item.Description", "Item.SKU", "Item.PictureDetails", "Item.Title",
                          "Item.SellingStatus.CurrentPrice", "Item.PrimaryCategory", "Item.ItemSpecifics",
                          "Item.ConditionDisplayName", "Item.ProductListingDetails.EAN" })
            + QStringLiteral("<DetailLevel>ReturnAll</DetailLevel><IncludeItemSpecifics>true</IncludeItemSpecifics>"));
    // Cleared before the first return, so that a failed call cannot leave the price of the listing
    // before it.
    m_itemPrice = 0;
    m_lastError = refusalOf(reply);
    if (!m_lastError.isEmpty()) {
        emit sendAnError(tr("Der eBay-Artikel %1 konnte nicht gelesen werden: %2").arg(item.adid, m_lastError));
        return false;
    }
    const EbayTradingReplies::ItemReply read = EbayTradingReplies::readItem(reply, item);
    m_itemPrice = read.currentPrice;
    // An unreadable price is no failure here: the method can still return true, and the caller has
    // to look at priceKnown.
    item.priceKnown = read.hasCurrentPrice;
    if (!read.readerError.isEmpty()) {
        qWarning().noquote() << "eBay GetItem" << item.adid << read.readerDetails;
        m_lastError = read.readerError;
        emit sendAnError(tr("Der eBay-Artikel %1 konnte nicht gelesen werden: die Antwort ist unvollständig (%2)")
                             .arg(item.adid, read.readerError));
        return false;
    }
    // refusalOf only searches the text for an ack, while this is the value the XML reader found. A
    // Failure there still rejects the item.
    if (read.ack == QLatin1String("Failure"))
        m_lastError = read.longMessage.isEmpty() ? tr("eBay hat die Anfrage abgelehnt") : read.longMessage;
    return m_lastError.isEmpty();
}

// Collects the sold-out item ids page by page, and in unknownIds, if given, those whose stock
// could not be worked out. The returned list may be partial, so check m_lastError before reading a
// missing id as "not sold out". An id may occur more than once.
QStringList Api_Ebay::getSoldItemIds(int days, QStringList *unknownIds)
{
    QStringList ids;
    for (int page = 1;; ++page) {
        const QString reply = exchange(
            *m_manager, QStringLiteral("GetMyeBaySelling"), QStringLiteral("1119"), QStringLiteral("77"),
            QStringLiteral("<ErrorLanguage>de_DE</ErrorLanguage><DetailLevel>ReturnAll</DetailLevel>"
                           "<SoldList><Include>true</Include><IncludeNotes>false</IncludeNotes>")
                + element("DurationInDays", QString::number(days))
                + QStringLiteral("<Pagination><EntriesPerPage>200</EntriesPerPage>")
                + element("PageNumber", QString::number(page))
                + QStringLiteral("</Pagination></SoldList>"
                                 "<ActiveList><Include>false</Include></ActiveList>"
                                 "<UnsoldList><Include>false</Include></UnsoldList>"
                                 "<ScheduledList><Include>false</Include></ScheduledList>"
                                 "<DeletedFromSoldList><Include>false</Include></DeletedFromSoldList>"
                                 "<BidList><Include>false</Include></BidList><HideVariations>1</HideVariations>")
                + selectors({ "SoldList.PaginationResult.TotalNumberOfEntries",
                              "SoldList.PaginationResult.TotalNumberOfPages",
                              "SoldList.OrderTransactionArray.OrderTransaction.Transaction.Item.ItemID",
                              "SoldList.OrderTransactionArray.OrderTransaction.Transaction.Item.SellingStatus."
                              "QuantitySold",
                              "SoldList.OrderTransactionArray.OrderTransaction.Transaction.Item.Quantity" }));
        // Only a page eBay acknowledged is a sold list: a maintenance page
        // or a refusal is no "nothing sold".
        m_lastError = refusalOf(reply);
        if (!m_lastError.isEmpty())
            return ids;
        const EbayTradingReplies::SoldReply sold = EbayTradingReplies::readSoldPage(reply);
        // Taken over before the reader error is checked, so the complete items of a garbled page
        // are kept.
        ids << sold.soldOutIds;
        if (unknownIds)
            *unknownIds << sold.unknownIds;
        if (isAppDown())
            return ids;
        if (!sold.readerError.isEmpty()) {
            // A garbled page: the sold list is incomplete, the caller sees it.
            m_lastError = tr("die Antwort ist unvollständig (%1)").arg(sold.readerError);
            return ids;
        }
        emit getStatus(tr("Lese verkaufte eBay Artikel %1/%2").arg(page).arg(sold.pages), sold.pages, page);
        // The page total is read afresh from each reply, so the loop follows a list that grows or
        // shrinks in the meantime.
        if (page >= sold.pages)
            return ids;
    }
}

// Says whether a listing still runs. Gone needs a clear statement from eBay; whatever is doubtful
// becomes Unknown, with the reason in m_lastError.
Api_Ebay::ListingState Api_Ebay::checkListing(const QString &itemId)
{
    const QString reply = exchange(
        *m_manager, QStringLiteral("GetItem"), QStringLiteral("967"), QStringLiteral("77"),
        QStringLiteral("<ErrorLanguage>de_DE</ErrorLanguage><WarningLevel>High</WarningLevel>")
            + element("ItemID", itemId) + QStringLiteral("<IncludeCrossPromotion>false</IncludeCrossPromotion>")
            + selectors({ "Item.ItemID", "Item.SellingStatus.ListingStatus" }));
    // Parsed before the refusal check, because the error codes of a refused request decide between
    // Gone and Unknown. In the Gone case for error 17, m_lastError stays set, so callers must go
    // by the returned state.
    const EbayTradingReplies::ListingStatusReply read = EbayTradingReplies::readListingStatus(reply);
    m_lastError = refusalOf(reply);
    if (!m_lastError.isEmpty()) {
        // Error 17: the item id is no longer in eBay's database.
        if (EbayTradingReplies::ackFailure(reply) && read.readerError.isEmpty()
            && read.errorCodes.contains(QLatin1String("17")))
            return ListingState::Gone;
        return ListingState::Unknown;
    }
    if (!read.readerError.isEmpty()) {
        m_lastError = tr("die Antwort ist unvollständig (%1)").arg(read.readerError);
        return ListingState::Unknown;
    }
    if (read.listingStatus == QLatin1String("Active"))
        return ListingState::Active;
    if (read.listingStatus == QLatin1String("Ended") || read.listingStatus == QLatin1String("Completed"))
        return ListingState::Gone;
    m_lastError = read.listingStatus.isEmpty()
        ? tr("eBay hat den Zustand des Angebots nicht gemeldet")
        : tr("eBay meldet den unbekannten Zustand %1").arg(read.listingStatus.left(40));
    return ListingState::Unknown;
}
