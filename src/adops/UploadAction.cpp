#include "UploadAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "Outbox.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "folders/AdListState.h"
#include "folders/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QDebug>

namespace {

struct Interface
{
    QString uid;
    QString type;
    QString rule;
};

// Whether the interface's no-stock rule keeps ads without stock back.
bool followsStock(const Interface &api)
{
    const QString type = api.type.toLower();
    if (type == QLatin1String("jtl"))
        return api.rule == QLatin1String("-9") || api.rule == QLatin1String("-8");
    if (type == QLatin1String("shopware"))
        return api.rule == QLatin1String("1") || api.rule == QLatin1String("3");
    return false;
}

// The first interface whose uid and "_" occur in the ad's external id
// decides; without one there is no check.
bool lacksStock(const QList<Interface> &interfaces, const QVariantMap &ad)
{
    const QString external = ad.value(QStringLiteral("externalid")).toString();
    for (const Interface &api : interfaces) {
        if (api.uid.isEmpty() || !external.contains(api.uid + QLatin1Char('_')))
            continue;
        return followsStock(api) && ad.value(QStringLiteral("quantity")).toInt() < 1;
    }
    return false;
}

bool hasActivePlatform(Dbfunc *db, const QVariantMap &ad, qlonglong id)
{
    if (db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_active = 1 AND ip_parentid = ")
                      + QString::number(id))
        > 0)
        return true;
    for (const char *column : { "ebay_active", "marktde_active", "quoka_active" }) {
        if (ad.value(QLatin1String(column)).toInt() != 0)
            return true;
    }
    return false;
}

} // namespace

void UploadAction::run()
{
    if (!h.db || !h.list || !h.state)
        return;
    const int folder = h.state->currentFolder;
    const int kind = h.state->currentFolderKind;
    if (kind == -33 || kind == -10 || folder == -8 || folder == -3)
        newListings();
    else if (folder == -9 || folder == -7)
        updates();
    else if (folder == -2)
        retries();
    if (h.wakePublisher)
        h.wakePublisher();
}

int UploadAction::shownSourceFolder(const AdListState &state)
{
    const int active = state.currentActiveFolder;
    if (state.currentFolder == -9 && state.currentFolderKind == -9 && active > 0)
        return active;
    return state.currentFolder;
}

void UploadAction::newListings()
{
    Dbfunc *db = h.db;
    const bool shop = h.state->currentFolderKind == -33;
    QList<Interface> interfaces;
    if (shop) {
        for (const DbRow &row :
             db->selectRows(QStringLiteral("SELECT extapis_uid, extapis_nostockaction, extapis_type FROM extapis")))
            interfaces << Interface{ row.value(QStringLiteral("extapis_uid")).toString(),
                                     row.value(QStringLiteral("extapis_type")).toString(),
                                     row.value(QStringLiteral("extapis_nostockaction")).toString() };
    }
    int withoutPlatform = 0, withoutStock = 0;
    moveSelection([&](const QString &itemId) {
        const QList<qlonglong> ids = AdSql::numericIds({ itemId });
        const QVariantMap ad = ids.isEmpty() ? QVariantMap() : AdSql::itemRow(db, ids.first());
        if (ad.isEmpty()) {
            qWarning().noquote() << QStringLiteral("Ad with id ") + itemId + QStringLiteral(" not found");
            return false;
        }
        if (shop && lacksStock(interfaces, ad)) {
            ++withoutStock;
            return false;
        }
        if (!hasActivePlatform(db, ad, ids.first())) {
            ++withoutPlatform;
            return false;
        }
        const int folderOld = h.state->currentFolder == -3 ? ad.value(QStringLiteral("folderold")).toInt()
                                                           : ad.value(QStringLiteral("folder")).toInt();
        return Outbox::queue(db, itemId, Outbox::Kind::NewListing, folderOld);
    });

    if (withoutPlatform == 0) {
        if (h.trayMessage)
            h.trayMessage(tr("Anzeigen im Ausgang"),
                          tr("Die ausgewählen Anzeigen wurden in den Anzeigenausgang verschoben und werden demnächst "
                             "inseriert"));
    } else if (withoutPlatform == 1) {
        showMessage(h.window, tr("Die ausgewählte Anzeige hat keine aktive Plattform, bitte füge diese hinzu"), 1);
    } else {
        showMessage(h.window,
                    tr("Mehrere ausgewählte Anzeigen haben keine aktive Plattform, bitte füge diese hinzu"), 1);
    }
    if (withoutStock == 1)
        showMessage(h.window, tr("Eine Anzeige hat keinen Bestand und wurde ignoriert"), 1);
    else if (withoutStock > 1)
        showMessage(h.window, tr("%1 Anzeigen haben keinen Bestand und wurden ignoriert").arg(withoutStock), 1);
}

int UploadAction::moveSelection(const std::function<bool(const QString &)> &queue)
{
    AdActionFrame frame(h);
    const QList<AdActionFrame::SelectedAd> ads = frame.selection();
    frame.begin();
    int moved = 0;
    {
        FolderTransaction transaction(h.db);
        QStringList queued;
        for (const AdActionFrame::SelectedAd &ad : ads) {
            if (queue(ad.id))
                queued << ad.id;
        }
        if (transaction.commit()) {
            for (const QString &id : qAsConst(queued))
                frame.removeRow(id);
            moved = queued.size();
        }
    }
    if (moved > 0) {
        frame.folderCount(-2, moved);
        frame.folderCount(shownSourceFolder(*h.state), -moved);
    }
    frame.end();
    return moved;
}

void UploadAction::updates()
{
    moveSelection([this](const QString &itemId) {
        return Outbox::queue(h.db, itemId, Outbox::Kind::Update, h.state->currentFolder);
    });
    if (h.trayMessage)
        h.trayMessage(tr("Anzeigen im Ausgang"), tr("Die ausgewählen Anzeigen werden demnächst aktualisiert"));
}

void UploadAction::retries()
{
    AdActionFrame frame(h);
    const QList<AdActionFrame::SelectedAd> ads = frame.selection();
    frame.begin();
    int held = 0;
    const QString waiting = Outbox::waitingState(Outbox::Kind::Retry);
    for (const AdActionFrame::SelectedAd &ad : ads) {
        bool busy = false;
        if (Outbox::queue(h.db, ad.id, Outbox::Kind::Retry, 0, &busy)) {
            if (QTreeWidgetItem *row = h.list->findRowById(ad.id))
                row->setData(0, LastErrorRole, waiting);
        } else if (busy) {
            ++held;
        }
    }
    frame.end();
    if (h.trayMessage && held < ads.size())
        h.trayMessage(tr("Anzeigen im Ausgang"), tr("Die ausgewählen Anzeigen werden demnächst inseriert"));
    if (held == 1)
        showMessage(h.window, tr("Eine Anzeige wird gerade inseriert und kann erst danach erneut probiert werden"), 1);
    else if (held > 1)
        showMessage(h.window,
                    tr("%1 Anzeigen werden gerade inseriert und können erst danach erneut probiert werden").arg(held),
                    1);
}
