// The pane of the message centre: the shown conversation's bubbles, notes,
// pictures, offer buttons and hints, and the print document.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "ConversationListRole.h"
#include "common/AttachmentFiles.h"
#include "common/BrowserOpener.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/MessageText.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/ClickLabel.h"
#include "widgets/SaveAsMenu.h"
#include "AspectRatioPixmapLabel.h"
#include "PanePictures.h"
#include "PaneRenderer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSet>
#include <QTimer>
#include <QUrl>

using namespace ConversationListRole;

namespace {

// The leading dot limits the style to plain QLabel objects; classes derived from QLabel do not
// match it.
const char kSendingStyle[] = ".QLabel { background-color: gray; color: white; border-radius: 10px }";

// A bare file name of the picture folder, or empty.
QString insideFolder(const QString &folder, const QString &name)
{
    // Only a bare name passes: "a.jpg" goes on, while "sub/a.jpg", "..\\a.jpg" and ".." give an
    // empty result.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    // canonicalFilePath() resolves links and is empty for a path that does not exist, so an empty
    // base means the folder itself is missing.
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QDir(folder).filePath(name));
    if (base.isEmpty() || !file.isFile())
        return QString();
    const QString path = file.canonicalFilePath();
    // Compared after links are resolved, so a link in the folder that points elsewhere gives an
    // empty result. The added slash keeps "/pics2/a.jpg" from counting as inside "/pics".
    return path.startsWith(base + QLatin1Char('/')) ? path : QString();
}

} // namespace

// Finds the local file of an attachment, first under the name derived from url and title, then by
// taking url itself as a file name. The result is empty when neither leads to a file in the
// folder.
QString Conversations::attachmentFile(const QString &folder, const QString &url, const QString &title)
{
    const QString hashed = QDir(folder).filePath(AttachmentFiles::storedName(url, title));
    if (QFileInfo(hashed).isFile())
        return hashed;
    // A record written by a send names the file itself: its path inside the
    // folder, or its bare name there.
    const QFileInfo asPath(url);
    // An absolute path must be the very file found under its name in the folder. With the folder
    // "/pics", the url "/other/a.jpg" gives an empty result even if "/pics/a.jpg" exists, because
    // the two canonical paths differ.
    if (asPath.isAbsolute()) {
        const QString inside = insideFolder(folder, asPath.fileName());
        return !inside.isEmpty() && asPath.canonicalFilePath() == inside ? inside : QString();
    }
    // An ordinary web address ends up here as well and is turned down for its slashes.
    return insideFolder(folder, url);
}

// Other methods call this slot directly too, to redraw the pane after they changed a selected row
// or its record.
void Conversations::on_messagelist_itemSelectionChanged()
{
    render(BubbleView::pane());
}

void Conversations::rebuildMessages()
{
    render(BubbleView::rebuild());
}

void Conversations::appendArrivedMessages()
{
    render(BubbleView::rebuild(), true);
}

// Wraps renderPane, which returns early in several places. Updates are switched on again and
// queued pictures started here, so that both happen on each of those ways out.
void Conversations::render(const BubbleView &view, bool append)
{
    // One paint for the whole pane, not one per bubble.
    ui->scrollAreaWidgetContents->setUpdatesEnabled(false);
    // Pictures still pending belong to the drawing that renderPane is about to reset. When
    // appending, the old bubbles stay and so do their pictures.
    if (!append)
        pictures->cancelPending();
    renderPane(view, append);
    pictures->startQueued();
    ui->scrollAreaWidgetContents->setUpdatesEnabled(true);
}

// Draws the first selected conversation and, if view.touchesReply is set, loads the reply area
// from the row's roles. Without that flag the attachments and the state of the reply frame stay as
// the user left them.
void Conversations::renderPane(const BubbleView &view, bool append)
{
    // S1
    if (!append)
        renderer->reset();
    // Stays disabled on the early returns below; only the last step enables it again.
    if (view.touchesReply)
        ui->frame_2->setEnabled(false);

    // S2
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    if (selected.isEmpty()) {
        // With nothing selected, neither on_messageField_textChanged nor applyAttachments finds a
        // row to write to, so clearing the reply area costs no conversation its stored draft or
        // attachments.
        if (view.touchesReply) {
            ui->messageField->clear();
            replyAttachments.clear();
            applyAttachments();
            emit UpdateButtons();
        }
        return;
    }
    QListWidgetItem *item = selected.first();

    // S3
    const QString id = item->data(Id).toString();
    const QList<QVariantMap> rows = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx WHERE id = ?"), { id.toLongLong() });
    if (rows.isEmpty())
        return;
    const QVariantMap row = rows.first();
    auto col = [&row](const char *c) { return row.value(QLatin1String(c)).toString(); };

    // S4
    if (view.touchesReply) {
        const bool rating = row.value(QStringLiteral("ratingPossible")).toInt() == 1;
        ui->FeedbackFrame->setVisible(rating);
        ui->FeedbackLine->setVisible(rating);
    }

    // S5
    renderer->beginPrint(row, view);

    // S6
    if (item->data(Unread).toInt() == 1) {
        // The role is cleared before the count is reported, so drawing the same row again finds 0
        // and does not lower the folder's count a second time.
        item->setData(Unread, 0);
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET unread = 0 WHERE id = ?"), { id.toLongLong() });
        int folder = view.touchesReply ? row.value(QStringLiteral("folder")).toInt() : item->data(Folder).toInt();
        // Folder 0 is counted under -4; messageArrived treats the two values alike as well.
        if (folder == 0)
            folder = -4;
        if (view.touchesReply)
            qInfo() << "set to readed" << folder;
        emit folderCountChange(folder, -1);
    }

    // S7
    fillTemplateBox(col("account"));
    // Kept for refreshTemplates, which fills the template box again without reading the
    // conversation.
    currentAccountId = row.value(QStringLiteral("account")).toInt();

    // S8
    bool accountExists = false;
    const BubbleContext context = PaneRenderer::bubbleContext(db, row, ownBubbleColor, ownTextColor, accountNames,
                                                              ui->scrollArea->font().pointSize(), &accountExists);

    // S9 to S16; a new message of the shown conversation only adds its
    // bubbles when the drawing can simply grow.
    PaneRenderer::Outcome drawn;
    if (append)
        drawn = renderer->append(row, context, view, accountExists);
    if (!drawn.appended) {
        // Appending skipped the reset above and the cancelling in render. Both are made up for
        // here before the full drawing, and the print document is begun again with it.
        if (append) {
            pictures->cancelPending();
            renderer->reset();
            renderer->beginPrint(row, view);
        }
        drawn = renderer->draw(row, context, view, accountExists);
    }
    if (drawn.drawn) {
        // Tested for null, not for empty. Setting the text also writes the row's Draft through
        // on_messageField_textChanged, so the draft read further down is already this text and
        // does not replace it.
        if (!drawn.flaggingText.isNull())
            ui->messageField->setPlainText(drawn.flaggingText);
        ui->frame_2->setVisible(!drawn.hideReply);
        // S17, for a drawing that grew as it was drawn
        const BubbleView look = drawn.appended ? renderer->appendView(view) : view;
        if (look.trackingAndSending && !item->data(Sending).toString().isEmpty())
            renderer->label(tr("<b>Antwort wird gerade gesendet...</b>"), QLatin1String(kSendingStyle))->adjustSize();
    }

    // S18
    renderer->endPrint();
    ui->scrollArea->setEnabled(true);
    // A redraw without the reply area ends here, so it does not load the stored draft and
    // attachments over what is being written.
    if (!view.touchesReply) {
        QTimer::singleShot(view.focusDelayMs, this, &Conversations::focusDown);
        return;
    }
    const QString draft = item->data(Draft).toString();
    // Setting equal text again would still move the cursor to the start and drop the undo history.
    if (ui->messageField->toPlainText() != draft)
        ui->messageField->setPlainText(draft);
    // Must be replaced before applyAttachments runs, since that writes the list to the selected
    // rows; otherwise the files of the conversation shown before would land on this one.
    replyAttachments.clear();
    const QString files = item->data(Attachments).toString();
    // "a.jpg||b.jpg" becomes two entries. An empty string is left out because split() would turn
    // it into a list with one empty name.
    if (!files.isEmpty())
        replyAttachments = files.split(QStringLiteral("||"));

    // S19
    applyAttachments();
    QTimer::singleShot(view.focusDelayMs, this, &Conversations::focusDown);
    emit UpdateButtons();

    // S20
    ui->frame_2->setEnabled(item->data(Sending).toString().isEmpty());
}

