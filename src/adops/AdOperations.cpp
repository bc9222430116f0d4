#include "AdOperations.h"

#include "AdActionFrame.h"
#include "BrowserAction.h"
#include "EndAction.h"
#include "EndAd.h"
#include "ExtendAction.h"
#include "PauseAction.h"

AdOperations::AdOperations(const AdActionHost &host, QObject *parent)
    : QObject(parent)
    , h(host)
{
    if (!h.running)
        h.running = &m_running;
}

void AdOperations::pauseOrResume()
{
    PauseAction(h).run();
}

void AdOperations::extend()
{
    ExtendAction(h).run();
}

void AdOperations::end()
{
    EndAction(h).run();
}

void AdOperations::openInBrowser()
{
    BrowserAction(h).openPages();
}

void AdOperations::copyLinks()
{
    BrowserAction(h).copyLinks();
}

void AdOperations::showEndWindowForDeleted(QString internalId, int targetFolder)
{
    if (adActionRunning() || m_endWindow)
        return;
    AdActionFrame frame(h);
    const DbRows rows = frame.joinedRows(internalId);
    if (rows.isEmpty())
        return;
    bool ebay = false, markt = false, quoka = false, shpock = false, willhaben = false;
    QStringList adIds;
    for (const DbRow &row : rows) {
        QStringList handled;
        for (const PlatformEntry &entry : AdActionFrame::collectPlatformEntries(row, handled)) {
            adIds << entry.adId;
            switch (entry.source) {
            case EntrySource::EbayKleinanzeigen:
                ebay = true;
                break;
            case EntrySource::MarktDe:
                markt = true;
                break;
            case EntrySource::Quoka:
                quoka = true;
                break;
            case EntrySource::PlatformRow: {
                const QString type = row.value(QStringLiteral("ip_platformtype")).toString().toLower();
                shpock = shpock || type == QLatin1String("shpock");
                willhaben = willhaben || type == QLatin1String("willhaben.at");
                break;
            }
            }
        }
    }
    auto *dialog = new EndAd(h.window, ebay, markt, false, willhaben, shpock, quoka,
                             rows.first().value(QStringLiteral("price")).toInt(), 0, adIds, targetFolder);
    dialog->setProperty("internalId", internalId);
    dialog->setProperty("targetFolder", targetFolder);
    connect(dialog, &QDialog::accepted, this, &AdOperations::showEndWindowForDeletedAccepted);
    connect(dialog, &QDialog::rejected, this, &AdOperations::showEndWindowForDeletedCanceled);
    m_endWindow = dialog;
    dialog->show();
}

void AdOperations::showEndWindowForDeletedAccepted()
{
    EndAd *dialog = m_endWindow;
    if (!dialog)
        return;
    m_endWindow = nullptr;
    const EndAnswers answers = dialog->answers();
    const QString id = dialog->property("internalId").toString();
    const int targetFolder = dialog->property("targetFolder").toInt();
    dialog->deleteLater();
    EndAction(h).runWith({ id }, answers, targetFolder);
}

void AdOperations::showEndWindowForDeletedCanceled()
{
    if (m_endWindow)
        m_endWindow->deleteLater();
    m_endWindow = nullptr;
}
