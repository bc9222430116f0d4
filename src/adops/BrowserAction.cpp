/*
 * Finds the public pages of the selected ads and opens them or copies their addresses. Both
 * methods walk the frame's selection, read each ad's row anew through itemRow() and skip ads that
 * have none. AdLinks then builds the addresses; opening treats shop and search-agent folders
 * specially before it turns to the marketplace pages.
 */
#include "BrowserAction.h"

#include "AdActionFrame.h"
#include "AdLinks.h"

#include "common/BrowserOpener.h"
#include "db/BrowserPath.h"
#include "folders/AdListState.h"
#include "widgets/MessageBoxes.h"

#include <QClipboard>
#include <QGuiApplication>

DbRow BrowserAction::itemRow(const QString &id) const
{
    bool ok = false;
    const qint64 n = id.trimmed().toLongLong(&ok);
    // Without a database or a numeric id the row is empty. The callers skip empty rows, which is
    // why they can use h.db later without checking it again.
    if (!h.db || !ok)
        return {};
    const DbRows rows = h.db->selectRows(QStringLiteral("SELECT * FROM items WHERE id = ?"), { n });
    return rows.isEmpty() ? DbRow() : rows.first();
}

void BrowserAction::open(const QString &address) const
{
    // The browser setting is read for every page.
    openUrlInBrowser(address, ownBrowserPath(h.db));
}

void BrowserAction::openPages()
{
    AdActionFrame frame(h);
    const bool shop = h.state && h.state->currentFolderKind == -33;
    const bool agent = h.state && h.state->isSearchAgentFolder();
    for (const AdActionFrame::SelectedAd &ad : frame.selection()) {
        const DbRow item = itemRow(ad.id);
        if (item.isEmpty())
            continue;
        if (shop) {
            const QString seo = item.value(QStringLiteral("seourl")).toString();
            // A full address in seourl is opened alone; the continue passes over the marketplace
            // pages of this ad.
            if (seo.contains(QLatin1String("http"))) {
                open(seo);
                continue;
            }
            // The parts are the interface's extapis_uid and the item number: "7_123456" looks up
            // interface 7 and, if its type is eBay, opens item 123456. With fewer than two parts
            // the ad goes on to the marketplace pages.
            const QStringList parts = item.value(QStringLiteral("externalid")).toString().split(QLatin1Char('_'));
            if (parts.size() >= 2) {
                const DbRows types = h.db->selectRows(
                    QStringLiteral("SELECT extapis_type FROM extapis WHERE extapis_uid = ?"), { parts.at(0) });
                const QString type =
                    types.isEmpty() ? QString() : types.first().value(QStringLiteral("extapis_type")).toString();
                // An interface without a row has an empty type and ends here too. The return stops
                // the whole run, so later ads in the selection are not opened, while pages opened
                // before stay open.
                if (type != QLatin1String("eBay")) {
                    showMessage(h.window, tr("Kann ich leider nicht im Browser öffnen"), 1);
                    return;
                }
                open(AdLinks::ebayItemPage(parts.at(1)));
            }
        } else if (agent) {
            const QString address = AdLinks::searchAgentAddress(item);
            // An empty address is no failure: the ad falls through to its marketplace pages below.
            if (!address.isEmpty()) {
                open(address);
                continue;
            }
        }
        const DbRows platformRows = h.db->selectRows(
            QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_parentid = ?"),
            { item.value(QStringLiteral("id")).toLongLong() });
        for (const QString &page : AdLinks::marketplacePages(item, platformRows))
            open(page);
    }
}

bool BrowserAction::copyLinks()
{
    AdActionFrame frame(h);
    QStringList addresses;
    for (const AdActionFrame::SelectedAd &ad : frame.selection()) {
        const DbRow item = itemRow(ad.id);
        if (item.isEmpty())
            continue;
        const QString address = AdLinks::searchAgentAddress(item);
        if (!address.isEmpty()) {
            addresses << address;
            continue;
        }
        // Reached when the search-agent rules gave no address. They already cover an active eBay
        // Kleinanzeigen ad, so markt.de and Quoka are asked here.
        for (const QString &page : { AdLinks::marktDePage(item), AdLinks::quokaPage(item) }) {
            if (!page.isEmpty())
                addresses << page;
        }
    }
    if (addresses.isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(addresses.join(QLatin1Char('\n')));
    if (h.trayMessage)
        h.trayMessage(tr("Zwischenablage"),
                      addresses.size() == 1 ? tr("Der Links zur markierten Anzeige wurde in die Zwischenablage kopiert")
                                            : tr("Die Links der markierten Anzeigen wurden in die Zwischenablage "
                                                 "kopiert"));
    return true;
}
