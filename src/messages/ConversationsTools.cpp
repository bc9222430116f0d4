// Rating the other party, opening the ads, printing and re-reading.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "ConversationListRole.h"
#include "ConversationRating.h"
#include "ReplyArea.h"
#include "common/BrowserOpener.h"
#include "common/PlatformMatch.h"
#include "common/ServiceEndpoints.h"
#include "db/BrowserPath.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "platforms/ApiRequest.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDir>
#include <QUrl>
#include <QUrlQuery>

using namespace ConversationListRole;

// Rates the first selected conversation and leaves the result to the two callbacks.
void Conversations::on_SendFeedback_clicked()
{
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    if (selected.isEmpty())
        return;
    const QString id = selected.first()->data(Id).toString();
    // "1.0" holds unless one of the two other choices is checked, so no choice at all counts as
    // the best rating.
    QString value = QStringLiteral("1.0");
    if (ui->FeedbackMittelmaessig->isChecked())
        value = QStringLiteral("0.5");
    else if (ui->FeedbackRichtigSchlecht->isChecked())
        value = QStringLiteral("0.0");
    // Disabled so that no second rating or reply starts from the frame meanwhile. Both callbacks
    // enable it again.
    ui->frame_2->setEnabled(false);
    ConversationRating::start(
        this, db, id, value,
        [this](bool sent) {
            ui->frame_2->setEnabled(true);
            // The rating controls go only after a sent rating; otherwise they stay for another
            // try. renderPane decides anew from ratingPossible when it next loads the reply area.
            if (sent) {
                ui->FeedbackFrame->hide();
                ui->FeedbackLine->hide();
            }
        },
        [this] {
            ui->frame_2->setEnabled(true);
            emit DoMessagesNow(true);
        });
}

// Builds the web address of an ad from the platform and its ad id. The result is empty for a
// platform without a case here and for a Willhaben id without its second part, and callers have to
// skip that.
QString Conversations::adPageUrl(const QString &platform, const QString &adId)
{
    const ServiceEndpoints &endpoints = ServiceEndpoints::instance();
    auto page = [&endpoints](const char *host, const QString &path) {
        return FolderSql::joinUrl(endpoints.url(QLatin1String(host)), path);
    };
    // Prepared for use inside a path. The Willhaben case works on the raw adId instead, because it
    // splits the id and puts a part into the query.
    const QString id = ApiRequest::pathSegment(adId);
    switch (PlatformMatch::ofConversation(platform)) {
    case PlatformMatch::Platform::EbayKleinanzeigen:
        return page("ebayklweb", QStringLiteral("/s-anzeige/x/") + id);
    case PlatformMatch::Platform::MarktDe:
        return page("marktdeweb", QStringLiteral("/x/x/a/") + id + QLatin1Char('/'));
    case PlatformMatch::Platform::Kalaydo:
        return page("kalaydoweb", QStringLiteral("/kleinanzeigen/x/x/a/") + id + QLatin1Char('/'));
    case PlatformMatch::Platform::Quoka:
        return page("quokaweb", QStringLiteral("/a/a/c0a") + id + QStringLiteral("/seite.html"));
    case PlatformMatch::Platform::Shpock:
        return page("shpockweb", QStringLiteral("/i/") + id + QLatin1Char('/'));
    case PlatformMatch::Platform::Willhaben: {
        // The id has to hold at least two parts: "11|22" leads to adId=22, while "11" alone gives
        // an empty address.
        const QStringList parts = adId.split(QLatin1Char('|'));
        if (parts.size() < 2)
            return QString();
        QUrl url(page("willhabenweb", QStringLiteral("/iad/object")));
        QUrlQuery query;
        // QUrlQuery takes its values as already percent-encoded, so a literal "+" or "%" must be
        // encoded first; "+" goes in as "%2B".
        query.addQueryItem(QStringLiteral("adId"), QString::fromLatin1(QUrl::toPercentEncoding(parts.at(1))));
        url.setQuery(query);
        return url.toString(QUrl::FullyEncoded);
    }
    default:
        return QString();
    }
}

// Opens one page per selected row. Rows without an ad id or without an address are passed over and
// do not stop the others.
void Conversations::on_convActionAnzeige_im_Browser_aufrufen_triggered()
{
    const QString browser = ownBrowserPath(db);
    for (QListWidgetItem *item : ui->messagelist->selectedItems()) {
        const QString adId = item->data(AdId).toString();
        if (adId.trimmed().isEmpty())
            continue;
        // The platform comes from the row itself, so a selection may mix platforms.
        const QString url = adPageUrl(item->data(Platform).toString(), adId);
        if (!url.isEmpty())
            openUrlInBrowser(url, browser);
    }
}

void Conversations::on_PrintButton_clicked()
{
    ReplyArea::printConversation(this, db, printHtml);
}

// Reads no texts itself: it sets receiveddate far back for the selected conversations, leaving the
// reading to the next sync, and then emits DoMessagesNow.
void Conversations::on_convActionTexte_neu_einlesen_triggered()
{
    const QStringList ids = selectedIds();
    QAbstractItemModel *model = ui->messagelist->model();
    // The two layout signals enclose the whole loop and must stay a pair, because views prepare on
    // the first and recover on the second.
    emit model->layoutAboutToBeChanged();
    for (const QString &id : ids)
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET receiveddate = ? WHERE id = ?"),
                               { QStringLiteral("2001-01-01 00:00:00"), id.toLongLong() });
    emit model->layoutChanged();
    showMessage(this, tr("Die Nachrichtentexte werden mit dem nächsten Sync neu eingelesen"), 0);
    emit DoMessagesNow(true);
    // Comes after the updates because the pane reads its conversation from the database again.
    on_messagelist_itemSelectionChanged();
}
