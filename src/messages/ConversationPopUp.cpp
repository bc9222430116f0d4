/*
 * Shows one stored conversation in a floating dock of the main window and carries out what the
 * user does there: replying, notes, blocking, deleting, rating and Shpock offers.
 * openConversationPopUp() builds the window or brings back the one that exists for the id; each
 * draw reads the conversation's row anew, and a timer fills the side panel afterwards. Blocking,
 * deleting, rating and offers share the busy flag, so that one does not start inside another, and
 * report to the main window by signals. Several steps process events or wait in dialogs, during
 * which the window may be destroyed, hence the QPointer checks after them.
 */
#include "ConversationPopUp.h"
#include "ui_ConversationPopUp.h"

#include "ConversationAdActions.h"
#include "ConversationNotes.h"
#include "ConversationOffers.h"
#include "ConversationPlatform.h"
#include "ConversationRating.h"
#include "ConversationSidePanel.h"
#include "MessageTh.h"
#include "PanePictures.h"
#include "PaneRenderer.h"
#include "ReplyArea.h"
#include "common/BrowserOpener.h"
#include "common/PaletteHelpers.h"
#include "common/ProfileLinks.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerBatch.h"
#include "widgets/PeerWait.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <exception>

namespace {

// QSettings can be neither copied nor moved, so this has to stay a single return of a temporary.
QSettings popUpSettings()
{
    return QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
}

// One entry per conversation. The destructor writes it and openConversationPopUp() reads it, so
// both must build the key here.
QString geometryKey(const QString &id)
{
    return QStringLiteral("ConverPopUp_2/Geometry_") + id;
}

// One decoder and one picture store for all conversation windows of a main
// window, so that many windows never hold more than the store's bound.
PanePictures *sharedPictures(QWidget *mainWindow)
{
    const QString name = QStringLiteral("conversationWindowPictures");
    if (!mainWindow)
        return new PanePictures;
    if (auto *found = mainWindow->findChild<PanePictures *>(name, Qt::FindDirectChildrenOnly))
        return found;
    auto *pictures = new PanePictures(mainWindow);
    // The name is what the lookup above searches for; without it every window would create a store
    // of its own.
    pictures->setObjectName(name);
    return pictures;
}

// A property that was never set counts as no, just like a value other than 1.
bool propertyIsOne(const char *name)
{
    const QVariant v = qApp->property(name);
    return v.isValid() && v.toInt() == 1;
}

} // namespace

// The order matters: font, bubble colours, account names and the renderer have to be in place
// before loadConversation(), because the first draw uses them all.
ConversationPopUp::ConversationPopUp(Dbfunc *db, QWidget *parent, const QString &conversationId, QWidget *mainWindow)
    : QDialog(parent)
    , conversationId(conversationId)
    , ui(new Ui::ConversationPopUp)
    , db(db)
    , mainWindow(mainWindow)
    , pictures(sharedPictures(mainWindow))
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    accountNames = ReplyArea::accountNames(db);

    QFont font = ui->scrollArea->font();
    // An unset property counts as 0 steps. The lower bound keeps the size valid: 9 points with -10
    // steps would be -1 and becomes 1.
    font.setPointSize(qMax(1, font.pointSize() + qApp->property("TextSizeSteps").toInt()));
    ui->scrollArea->setFont(font);
    ui->messageField->setFont(font);

    ReplyArea::ownBubbleColours(&ownBubbleColor, &ownTextColor);

    // Links of the side panel open through the one opener.
    for (QLabel *label : { ui->TitleLabel, ui->InfoText, ui->WhoWrite, ui->AdsOnline }) {
        // A label that opens external links itself does not emit linkActivated, and the connection
        // below would never run.
        label->setOpenExternalLinks(false);
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(label->textInteractionFlags() | Qt::LinksAccessibleByMouse);
        connect(label, &QLabel::linkActivated, this, [](const QString &link) { openUrlInBrowser(link); });
    }

    // The renderer gets pointers to members of this window, so the two work on the same widget
    // lists, print text and offer amount. printHtml is later used by the print button,
    // lastOfferAmount by runOffer().
    PaneTarget target;
    target.db = db;
    target.scrollArea = ui->scrollArea;
    target.contents = ui->scrollAreaWidgetContents;
    target.layout = ui->messageLayout;
    target.dialogParent = this;
    target.pictures = pictures;
    target.printHtml = &printHtml;
    target.widgets = &paneWidgets;
    target.menus = &attachmentMenus;
    target.lastOfferAmount = &lastOfferAmount;
    renderer = new PaneRenderer(target, this);
    connect(renderer, &PaneRenderer::noteDoubleClicked, this, &ConversationPopUp::noteLabelDoubleClicked);
    connect(renderer, &PaneRenderer::acceptDealClicked, this, &ConversationPopUp::acceptDeal);
    connect(renderer, &PaneRenderer::acceptOfferClicked, this, &ConversationPopUp::acceptOffer);
    connect(renderer, &PaneRenderer::makeAnOfferClicked, this, &ConversationPopUp::makeAnOffer);

    // The opener assigns dock only after construction, so this first draw sets the title on the
    // dialog alone and openConversationPopUp() copies it to the dock.
    loadConversation(conversationId);

    ui->DelAttachButton->setEnabled(false);
    ui->DelAttachButton->hide();
    textShortcuts = ReplyArea::textShortcuts(db);
    ui->messageField->installEventFilter(this);
    if (isDarkPalette()) {
        QPalette palette = ui->scrollAreaWidgetContents->palette();
        palette.setBrush(QPalette::All, QPalette::Window, QColor(38, 38, 38));
        ui->scrollAreaWidgetContents->setPalette(palette);
    }
    // Return and the keypad's Enter are different keys to Qt, hence two shortcuts. The widget
    // context limits both to the reply field while it has the focus.
    returnShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), ui->messageField);
    returnShortcut->setContext(Qt::WidgetShortcut);
    enterShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), ui->messageField);
    enterShortcut->setContext(Qt::WidgetShortcut);
    connect(returnShortcut, &QShortcut::activated, this, &ConversationPopUp::on_pushButton_clicked);
    connect(enterShortcut, &QShortcut::activated, this, &ConversationPopUp::on_pushButton_clicked);
    connect(ui->scrollAreaWidgetContents, &ConWidget::hasADrop, this, &ConversationPopUp::hasADrop);
    connect(ui->frame_2, &ConFrame::hasADrop, this, &ConversationPopUp::hasADrop);
}

ConversationPopUp::~ConversationPopUp()
{
    // Otherwise a Hide or FocusOut event during the teardown would still reach eventFilter(),
    // which uses ui and db.
    ui->messageField->removeEventFilter(this);
    // Once setWidget() has run, the parent is the dock, so it is the dock's place on the screen
    // that is stored.
    if (parentWidget())
        popUpSettings().setValue(geometryKey(conversationId), parentWidget()->saveGeometry());
    // Deletion is left to the event loop, so a menu whose handler is still running is not pulled
    // away under it.
    for (QObject *menu : attachmentMenus)
        menu->deleteLater();
    delete returnShortcut;
    delete enterShortcut;
    delete ui;
}

// Loading ----------------------------------------------------------------------

void ConversationPopUp::loadConversation(const QString &id)
{
    // The window stays bound to the conversation it was built for; the drawing below uses the
    // member, whichever id was passed.
    Q_UNUSED(id)
    // A load asked for during one (events served by the drawing) runs once
    // afterwards.
    if (loading) {
        loadAgain = true;
        return;
    }
    loading = true;
    // The flag is cleared before the draw, so a request arriving during it is noticed. Three
    // requests during one draw still lead to a single extra pass.
    do {
        loadAgain = false;
        drawConversation(conversationId);
    } while (loadAgain);
    loading = false;
}

QString ConversationPopUp::title(const QVariantMap &row, const QJsonObject &message) const
{
    const QString direction = message.value(QStringLiteral("boundness")).toString();
    const QString role = row.value(QStringLiteral("role")).toString().toLower();
    QString link;
    // Direction and role together choose the profile link that supplies the name. Any other value
    // in either leaves the link empty, and the title then ends without a name.
    if (direction == QLatin1String("INBOUND")) {
        if (role == QLatin1String("seller"))
            link = buyerProfileLink(row);
        else if (role == QLatin1String("buyer"))
            link = sellerProfileLink(row);
    } else if (direction == QLatin1String("OUTBOUND")) {
        if (role == QLatin1String("seller"))
            link = sellerProfileLink(row);
        else if (role == QLatin1String("buyer"))
            link = buyerProfileLink(row);
    }
    // The link's text is escaped HTML: the title shows it as plain text.
    QString name = link.contains(QLatin1Char('<')) ? textBetween(link, QStringLiteral(">"), QStringLiteral("<")) : link;
    // The ampersand has to come last. A name written as "&amp;lt;" then becomes the literal
    // "&lt;"; replaced first, it would turn into "&lt;" and go on to "<".
    name.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return tr("Konversation mit %1").arg(name);
}

// Runs before each redraw and when the dock is hidden. Pending picture work is stopped before the
// renderer gives up what it has drawn.
void ConversationPopUp::releaseMessages()
{
    pictures->cancelPending();
    renderer->reset();
}

void ConversationPopUp::drawConversation(const QString &id)
{
    // A hidden window holds no bubbles or pictures: it is drawn when it is
    // shown again.
    if (dock && dock->isHidden()) {
        releaseMessages();
        return;
    }
    // Updates stay off while the bubbles are exchanged, to avoid flicker. Each way out below has
    // to switch them on again, or the area would stop painting.
    ui->scrollAreaWidgetContents->setUpdatesEnabled(false);
    releaseMessages();

    const QList<QVariantMap> rows = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx WHERE id = ?"), { id.toLongLong() });
    if (rows.isEmpty()) {
        ui->scrollAreaWidgetContents->setUpdatesEnabled(true);
        tellMissing();
        return;
    }
    const QVariantMap row = rows.first();
    const bool rating = row.value(QStringLiteral("ratingPossible")).toInt() == 1;
    ui->FeedbackFrame->setVisible(rating);
    ui->FeedbackLine->setVisible(rating);

    bool accountExists = false;
    // Also fills accountExists, which the draw call below needs, so the context must be built
    // first.
    const BubbleContext context = PaneRenderer::bubbleContext(db, row, ownBubbleColor, ownTextColor, accountNames,
                                                              ui->scrollArea->font().pointSize(), &accountExists);
    const BubbleView view = BubbleView::window();
    // beginPrint() and endPrint() enclose the drawing, so the print text is built in the same pass
    // as the bubbles.
    renderer->beginPrint(row, view);
    fillTemplateBox(row.value(QStringLiteral("account")).toString());
    // Remembered for refreshTemplates(), which runs without a row at hand.
    currentAccountId = row.value(QStringLiteral("account")).toInt();

    QString windowTitle;
    // The callback may run for more than one message; the title from the last call is the one that
    // stays.
    const PaneRenderer::Outcome drawn = renderer->draw(row, context, view, accountExists, [&](const QJsonObject &message) {
        windowTitle = title(row, message);
    });
    if (!drawn.readable) {
        ui->scrollAreaWidgetContents->setUpdatesEnabled(true);
        // The record is the other party's text: only its length is logged.
        qWarning() << "Reading GetConversations Json from popup failed, record of" << row.value(QStringLiteral("jsontextdata")).toString().size()
                   << "characters";
        return;
    }
    // Still null if the callback never ran, in which case the window keeps its former title.
    if (!windowTitle.isNull()) {
        setWindowTitle(windowTitle);
        if (dock)
            dock->setWindowTitle(windowTitle);
    }
    // Null means that there is nothing to set. Any other value replaces what stands in the reply
    // field, a half-typed text included.
    if (!drawn.flaggingText.isNull())
        ui->messageField->setPlainText(drawn.flaggingText);
    ui->frame_2->setVisible(!drawn.hideReply);
    renderer->endPrint();
    pictures->startQueued();
    ui->scrollAreaWidgetContents->setUpdatesEnabled(true);

    // The messages and the ad's buttons stand at once; the rest of the side
    // panel follows once the window is shown (its network reads in the background).
    ConversationSidePanel::fillAdButtons(this, row);
    // Marks the fill as owed. fillSidePanel() clears it when done, so a late timer or retry finds
    // nothing left to do.
    sidePanelPending = true;
    // A timer of its own (not a queued call): it fires after the posted
    // events, so the window shows and paints its messages first.
    if (!sidePanelTimer) {
        sidePanelTimer = new QTimer(this);
        sidePanelTimer->setSingleShot(true);
        sidePanelTimer->setInterval(0);
        connect(sidePanelTimer, &QTimer::timeout, this, &ConversationPopUp::fillSidePanel);
    }
    // Starting a timer that is already running restarts it, so several draws in quick succession
    // lead to one fill.
    sidePanelTimer->start();
    // The delay gives the layout time to reach its full height before the scroll. With this as
    // context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(400, this, &ConversationPopUp::focusDown);
}

void ConversationPopUp::fillSidePanel()
{
    // A fill asked for while one waits for the network runs once afterwards,
    // with the row as it is then.
    if (fillingSidePanel) {
        fillSidePanelAgain = true;
        return;
    }
    // A retry from below may arrive after another call has already done the work.
    if (!sidePanelPending)
        return;
    // Not in the middle of an action of the window (its event processing
    // must not start the network waits of the side panel).
    if (busy) {
        // Asks again every 100 ms until the action is over; sidePanelPending stays set meanwhile,
        // so the fill is not lost.
        QTimer::singleShot(100, this, &ConversationPopUp::fillSidePanel);
        return;
    }
    fillingSidePanel = true;
    // The fill waits for the network and serves events, so the window can be destroyed before
    // fill() returns.
    QPointer<ConversationPopUp> self(this);
    do {
        fillSidePanelAgain = false;
        const QList<QVariantMap> rows
            = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx WHERE id = ?"), { conversationId.toLongLong() });
        // Leaving here also clears the pending mark. For a hidden window nothing is lost, since
        // the draw after it is shown sets the mark again.
        if (rows.isEmpty() || (dock && dock->isHidden()))
            break;
        // If self is null afterwards, the members are gone too, so the function returns without
        // resetting its flags.
        ConversationSidePanel::fill(this, rows.first());
        if (!self)
            return;
    } while (fillSidePanelAgain);
    fillingSidePanel = false;
    sidePanelPending = false;
}

void ConversationPopUp::focusDown()
{
    // The scroll bar limits the value to its maximum, so a number larger than the content's height
    // simply means the end.
    ui->scrollArea->verticalScrollBar()->setValue(100000);
}

void ConversationPopUp::setControlsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ ui->addNote, ui->messageField, ui->pushButton, ui->toolButton, ui->templateBox,
                                                        ui->pushButton_2, ui->ButtonBlock, ui->PauseButton, ui->PrintButton,
                                                        ui->EndButton, ui->EditButton })
        w->setEnabled(enabled);
    // Lets the changed state be painted at once, but may also run other slots or destroy the
    // window. runDisabled() therefore sets busy before calling this and checks its pointer
    // afterwards.
    QCoreApplication::processEvents();
}

// The window is hidden, not closed: the object stays a child of the main window, findPopUp() still
// finds it, and only its bubbles are released.
void ConversationPopUp::hideDock()
{
    if (dock)
        dock->hide();
}

// Reply field ------------------------------------------------------------------

bool ConversationPopUp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->messageField)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Hide:
        // The conversation counts as read once the field goes out of view, which happens when the
        // dock is hidden but also when a draw hides the reply frame.
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET unread = 0 WHERE id = ?"), { conversationId.toLongLong() });
        qApp->setProperty("i_write_a_message", 0);
        return false;
    case QEvent::FocusIn:
        // Focus alone does not count as writing. The flag is set here only if text is already
        // present; in an empty field the first key press sets it.
        if (!propertyIsOne("i_write_a_message") && !ui->messageField->toPlainText().isEmpty())
            qApp->setProperty("i_write_a_message", 1);
        return false;
    case QEvent::FocusOut:
        qApp->setProperty("i_write_a_message", 0);
        return false;
    case QEvent::KeyPress: {
        qApp->setProperty("i_write_a_message", 1);
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The result decides who gets the key: true means the shortcut was handled and the field
        // sees no Return, false lets it insert the line break.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return ReplyArea::expandShortcut(ui->messageField, textShortcuts);
        return false;
    }
    default:
        return false;
    }
}

void ConversationPopUp::keyPressEvent(QKeyEvent *event)
{
    // QDialog would answer Escape with reject(), which hides the dialog itself and leaves an empty
    // dock on the screen.
    if (event->key() == Qt::Key_Escape) {
        hideDock();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ConversationPopUp::fillTemplateBox(const QString &accountId)
{
    ReplyArea::fillTemplateBox(ui->templateBox, db, accountId);
}

void ConversationPopUp::refreshTemplates()
{
    fillTemplateBox(QString::number(currentAccountId));
}

void ConversationPopUp::on_templateBox_currentIndexChanged(int index)
{
    // Entries without data, and index -1 while the box is cleared, give an empty string and are
    // ignored.
    const QString data = ui->templateBox->itemData(index, Qt::UserRole).toString();
    if (data.isEmpty())
        return;
    if (data == QLatin1String("edittemplates")) {
        {
            // Going back to the first entry would otherwise call this slot again. The inner scope
            // ends the block before the signal is emitted, so a refill of the box in answer to it
            // runs with signals on.
            const QSignalBlocker block(ui->templateBox);
            ui->templateBox->setCurrentIndex(0);
        }
        // Filled anew when the settings close (refreshTemplates).
        emit editTemplatesRequested();
        return;
    }
    ReplyArea::insertTemplate(ui->messageField, ReplyArea::expandTemplate(db, conversationId, data));
    // Back to the first entry without a signal. The box reports only changes, so the same template
    // could not be picked twice in a row if it stayed selected.
    const QSignalBlocker block(ui->templateBox);
    ui->templateBox->setCurrentIndex(0);
}

void ConversationPopUp::on_pushButton_clicked()
{
    const QString typed = ui->messageField->toPlainText();
    // Trimming serves the test only; the text is sent as typed, with its blanks and line breaks.
    if (typed.trimmed().isEmpty()) {
        showMessage(this, tr("Bitte eine Nachricht eingeben, so ganz ohne wird das nichts"), 1);
        return;
    }
    // One send per conversation at a time: a second one would race the
    // first for the conversation's record.
    if (!ui->frame_2->isEnabled())
        return;
    // The disabled frame is the lock tested above. messageSendDone() releases it on success and on
    // failure, so it has to be called for every send.
    ui->frame_2->setEnabled(false);
    const QVariant syncWorkstation = qApp->property("mysqlsyncworkstation");
    // True only if the property is set and false. An unset property gives false, the same as a
    // workstation that does sync.
    const bool notSyncWorkstation = syncWorkstation.isValid() && !syncWorkstation.toBool();
    MessageTh::start(new MessageTh(conversationId, typed, replyAttachments, notSyncWorkstation), this, mainWindow ? mainWindow : this);
    // The window goes out of the way while the reply is sent; messageSendDone() brings it back if
    // that fails.
    hideDock();
}

void ConversationPopUp::messageSendDone(bool wasSuccess, QString errorResult, QString id)
{
    Q_UNUSED(id)
    if (wasSuccess) {
        on_DelAttachButton_clicked();
        emit UpdateAMessage(conversationId);
        ui->frame_2->setEnabled(true);
        // The dock is normally still hidden from the send, and then this only releases the
        // bubbles; the new message is drawn when the window is shown again.
        loadConversation(conversationId);
        // Comes after the load, because a draw may itself put a text into the field.
        ui->messageField->clear();
        emit DoMessagesNow(true);
        db->notifyWorkstations(QStringLiteral("convmarker:") + conversationId + QStringLiteral(":0"));
        return;
    }
    // Text and attachments are left as they are, so the user can send again without entering them
    // anew.
    ui->frame_2->setEnabled(true);
    emit UpdateAMessage(conversationId);
    db->notifyWorkstations(QStringLiteral("convmarker:") + conversationId + QStringLiteral(":0"));
    if (dock)
        dock->show();
    showMessage(nullptr, tr("Die Antwort konnte nicht gesendet werden: %1")
                             .arg(errorResult.isEmpty() ? tr("Die Nachricht konnte nicht gesendet werden") : errorResult),
                0);
}

// Brings the buttons in line with the list and has to follow every change to replyAttachments; the
// delete button shows only while there is something to delete.
void ConversationPopUp::applyAttachments()
{
    const int n = replyAttachments.size();
    ui->toolButton->setText(ReplyArea::attachButtonText(n));
    ui->DelAttachButton->setEnabled(n > 0);
    ui->DelAttachButton->setVisible(n > 0);
}

void ConversationPopUp::on_toolButton_clicked()
{
    const QStringList files = ReplyArea::pickPictures(this);
    if (files.isEmpty())
        return;
    replyAttachments << files;
    applyAttachments();
}

void ConversationPopUp::hasADrop(QString f)
{
    // Drops of folders, missing files and files already attached are ignored without a word; only
    // a file of the wrong kind gets a message.
    if (f.isEmpty() || !QFileInfo(f).isFile() || replyAttachments.contains(f))
        return;
    if (!ReplyArea::isPictureName(f)) {
        showMessage(this, tr("%1 ist keine Bilddatei, andere Formate können nicht als Anhang gesendet werden").arg(f), 1);
        return;
    }
    replyAttachments << f;
    applyAttachments();
}

void ConversationPopUp::on_DelAttachButton_clicked()
{
    replyAttachments.clear();
    applyAttachments();
}

void ConversationPopUp::handleFileSaveAsBeforeCloseSelected(QStringList fileNames)
{
    if (fileNames.isEmpty())
        return;
    // Replaces the whole list, unlike the picker and the drop, which add to it.
    replyAttachments = fileNames;
    applyAttachments();
}

void ConversationPopUp::on_PrintButton_clicked()
{
    ReplyArea::printConversation(this, db, printHtml);
}

// Notes ------------------------------------------------------------------------

void ConversationPopUp::on_addNote_clicked()
{
    const QString text = ui->messageField->toPlainText();
    // Unlike a reply, a note of blanks alone passes this test, since the text is not trimmed.
    if (text.isEmpty()) {
        showMessage(this, tr("Da steht ja gar nichts drin :)"), 0);
        return;
    }
    // On failure the text stays in the field, so nothing typed is lost.
    if (!ConversationNotes::add(db, conversationId, text)) {
        showMessage(this, tr("Die Notiz konnte nicht gespeichert werden"), 2);
        return;
    }
    // The draw reads the row again, so the note has to be stored before it.
    loadConversation(conversationId);
    ui->messageField->clear();
    ui->messageField->setFocus();
    emit UpdateAMessage(conversationId);
}

void ConversationPopUp::noteLabelDoubleClicked(QString myid)
{
    ConversationNotes::edit(this, db, &paneWidgets, myid, ui->scrollArea->font().pointSize());
}

// Block, delete, rating --------------------------------------------------------

void ConversationPopUp::runDisabled(const std::function<void()> &work)
{
    // The controls' event processing may run other slots of this window:
    // one action at a time, and nothing after the window is gone.
    if (busy)
        return;
    QPointer<ConversationPopUp> self(this);
    // Set before the controls change, because the event processing in there could otherwise start
    // a second action.
    busy = true;
    setControlsEnabled(false);
    // With the window gone, busy must not be reset either: it would be a write to freed memory.
    if (!self)
        return;
    work();
    if (!self)
        return;
    // Events are processed once more here, so busy is released only after the controls are back.
    setControlsEnabled(true);
    busy = false;
}

void ConversationPopUp::tellMissing()
{
    showMessage(this, tr("Die Konversation ist nicht vorhanden"), 2);
    qWarning() << "Conversation not found?";
}

void ConversationPopUp::on_ButtonBlock_clicked()
{
    // Tested before asking, so that no question appears during another action. The questions serve
    // events themselves, which is why runDisabled() tests again.
    if (busy || !askQuestion(this, tr("Blockieren bestätigen"), tr("Diese Aktion kann nicht rückgängig gemacht werden, bist Du Dir sicher?")))
        return;
    // Answering no here does not cancel the block; it goes ahead without the report.
    const bool report = askQuestion(this, tr("Nutzer melden"), tr("Möchtest Du diesen Benutzer zusätzlich der jeweiligen Plattform melden?"));
    runDisabled([this, report] {
        const QList<QVariantMap> rows
            = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx WHERE id = ?"), { conversationId.toLongLong() });
        if (rows.isEmpty()) {
            tellMissing();
            return;
        }
        const QVariantMap row = rows.first();
        auto col = [&row](const char *c) { return row.value(QLatin1String(c)).toString(); };
        const QPointer<ConversationPopUp> self(this);
        PeerBatch calls(this);
        const ConversationPlatform::Outcome out
            = ConversationPlatform::run(calls, db, conversationId, col("account"), col("cid"), ConversationPlatform::Action::Block,
                                        report, ConversationPlatform::Caller::Window);
        // The pointer is tested first because tellIfOpen() uses the window. After a cut-off call
        // nothing is changed locally, so the conversation stays where it was.
        if (!self || tellIfOpen(out, col("adtitle")))
            return;
        // Without the account's row nothing is blocked, not even here.
        if (!out.accountFound)
            return;
        // ok is also true when no call was made, so platforms that are blocked locally only go on
        // without this question.
        if (!out.ok
            && !askQuestion(this, tr("Nachricht blockieren"),
                            tr("Die Nachricht kann nicht blockiert werden (%1), soll ich sie hier dennoch archivieren?").arg(out.error)))
            return;
        const bool seller = col("role").toLower() == QLatin1String("seller");
        // The blacklist needs the other side's id. On Quoka that is cidlong; elsewhere a
        // conversation held as seller gives useridbuyer, and any other role gives useridseller.
        const QString partnerId = col("platform") == QLatin1String("Quoka") ? col("cidlong") : seller ? col("useridbuyer") : col("useridseller");
        db->addBlacklistEntry(partnerId, col("platform"), seller ? col("buyername") : col("sellername"));
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET folder = -50 WHERE id = ?"), { conversationId.toLongLong() });
        // Other workstations apply the folder from this message, so its number has to match the
        // one written to the row above.
        db->notifyWorkstations(QStringLiteral("convmove:") + conversationId + QStringLiteral(":-50"));
        emit RemoveAMessage(conversationId);
        hideDock();
    });
}

// Returns true when the caller has to stop: the platform's answer is missing and the local state
// must stay as it is. The message round asked for here then brings the present state.
bool ConversationPopUp::tellIfOpen(const ConversationPlatform::Outcome &outcome, const QString &title)
{
    if (!outcome.unknown)
        return false;
    ConversationPlatform::tellCancelled(this, { title.isEmpty() ? tr("Konversation") : title }, {});
    emit DoMessagesNow(true);
    return true;
}

void ConversationPopUp::on_pushButton_2_clicked()
{
    if (busy
        || !askQuestion(this, tr("Bestätigung"),
                        tr("Dauerhaft löschen heißt, sowohl im Kalvento als auch auf der jeweiligen Plattform. Die Konversation ist "
                           "damit nicht wieder herstellbar, bist Du sicher?")))
        return;
    // Carries the result out of the lambda. It stays false on each early return, so the list entry
    // and the window go only after the row was deleted.
    bool deleted = false;
    runDisabled([this, &deleted] {
        const QList<QVariantMap> rows = FolderSql::selectBound(
            db, QStringLiteral("SELECT account, cid, adtitle FROM conversationsx WHERE id = ?"), { conversationId.toLongLong() });
        if (rows.isEmpty()) {
            tellMissing();
            return;
        }
        const QVariantMap row = rows.first();
        const QPointer<ConversationPopUp> self(this);
        PeerBatch calls(this);
        const ConversationPlatform::Outcome out = ConversationPlatform::run(
            calls, db, conversationId, row.value(QStringLiteral("account")).toString(), row.value(QStringLiteral("cid")).toString(),
            ConversationPlatform::Action::Archive, false, ConversationPlatform::Caller::Window);
        // With the outcome open, the row is kept; deleting it would take away the means to see
        // what the platform did.
        if (!self || tellIfOpen(out, row.value(QStringLiteral("adtitle")).toString()))
            return;
        // Written only if the platform really got the call and took it; a purely local delete
        // leaves no such line.
        if (out.called && out.ok)
            qInfo() << "Message" << conversationId << "deleted from popup";
        // The local delete goes on; the user learns that the platform kept it.
        if (!out.ok)
            showMessage(this, tr("Die Konversation konnte auf der Plattform nicht gelöscht werden, sie wird nur hier gelöscht: %1").arg(out.error), 1);
        // Reached after a refusal too, as the message above has told the user.
        FolderSql::execCounted(db, QStringLiteral("DELETE FROM conversationsx WHERE id = ?"), { conversationId.toLongLong() });
        db->notifyWorkstations(QStringLiteral("convremove:") + conversationId + QStringLiteral(":0"));
        deleted = true;
    });
    if (deleted) {
        emit RemoveAMessage(conversationId);
        hideDock();
    }
}

void ConversationPopUp::on_SendFeedback_clicked()
{
    if (busy)
        return;
    // The best rating is the default, used when neither of the two lower choices is checked.
    QString value = QStringLiteral("1.0");
    if (ui->FeedbackMittelmaessig->isChecked())
        value = QStringLiteral("0.5");
    else if (ui->FeedbackRichtigSchlecht->isChecked())
        value = QStringLiteral("0.0");
    // Set by hand instead of through runDisabled(), because the rating ends later, in one of the
    // two callbacks. Both have to release busy and the controls, or the window would stay locked.
    busy = true;
    setControlsEnabled(false);
    ConversationRating::start(
        this, db, conversationId, value,
        [this](bool sent) {
            busy = false;
            setControlsEnabled(true);
            // A rating that was not sent leaves the frame visible, so the user can try again.
            if (!sent)
                return;
            db->notifyWorkstations(QStringLiteral("convmarker:") + conversationId + QStringLiteral(":0"));
            ui->FeedbackFrame->hide();
            ui->FeedbackLine->hide();
        },
        [this] {
            // The wait was cancelled and the result is open, so the rating frame stays and a
            // message round is asked for.
            busy = false;
            setControlsEnabled(true);
            emit DoMessagesNow(true);
        });
}

// Shpock offers ----------------------------------------------------------------

void ConversationPopUp::runOffer(int step)
{
    if (busy)
        return;
    // Checked before the dialog, so nobody fills in an offer for a deleted conversation. prepare()
    // reads the row again, since it may vanish while the dialog is open.
    const QList<QVariantMap> rows = FolderSql::selectBound(db, QStringLiteral("SELECT id FROM conversationsx WHERE id = ?"), { conversationId.toLongLong() });
    if (rows.isEmpty()) {
        showMessage(this, tr("Die aktive Nachricht wurde gelöscht"), 2);
        return;
    }
    const auto which = static_cast<ConversationOffers::Step>(step);
    // Confirming and accepting use this amount as it is; for a counter-offer it is only the
    // preset, and the dialog writes the new amount over it.
    double amount = lastOfferAmount;
    QString comment;
    QPointer<ConversationPopUp> self(this);
    if (which == ConversationOffers::Step::CounterOffer) {
        const bool accepted = ConversationOffers::askCounterOffer(this, lastOfferAmount, &amount, &comment);
        if (!self || !accepted)
            return;
    }
    const ConversationOffers::Prepared prepared = ConversationOffers::prepare(db, conversationId);
    switch (prepared.result) {
    case ConversationOffers::Result::NoConversation:
        showMessage(this, tr("Die aktive Nachricht wurde gelöscht"), 2);
        return;
    case ConversationOffers::Result::NoAccount:
        showMessage(this, tr("Das Konto dieser Konversation ist nicht mehr vorhanden, das Angebot kann nicht gesendet werden"), 1);
        return;
    // Both end without a message: there is no Shpock call to make.
    case ConversationOffers::Result::NotShpock:
    case ConversationOffers::Result::Refused:
        return;
    case ConversationOffers::Result::Done:
        break;
    }
    // The request runs off the window's thread; the record is written here
    // once Shpock took the step.
    busy = true;
    // The request lambda holds copies only and passes no connection, so request() opens its own on
    // the other thread. The window's db is used only in the callback that writes the record.
    PeerWait::start<ConversationOffers::Outcome>(
        this, tr("Warte auf Shpock..."),
        [prepared, which, amount, comment] { return ConversationOffers::request(prepared, which, amount, comment); },
        [this, which, amount, comment](const ConversationOffers::Outcome &out) {
            busy = false;
            if (out.result != ConversationOffers::Result::Done) {
                showMessage(this, out.error, 1);
                return;
            }
            // The entry has to be in the record before loadConversation() below, or the redraw
            // would not show the offer just made.
            ConversationOffers::record(db, conversationId, which, amount, comment);
            on_DelAttachButton_clicked();
            emit DoMessagesNow(true);
            // The signal has a single string, so heading and text travel together with a separator
            // between them.
            emit sendNotification(tr("Angebot gesendet") + QStringLiteral("§§§") + tr("Dein Angebot wurde gesendet, abwarten..."));
            loadConversation(conversationId);
            ui->messageField->clear();
            ui->messageField->setFocus();
            setControlsEnabled(true);
            emit UpdateAMessage(conversationId);
            hideDock();
        },
        [this] {
            // Shpock may have taken the step before the cancel: the seller is
            // told so, and the next message round shows what happened.
            busy = false;
            ConversationOffers::tellCancelled(this);
            emit DoMessagesNow(true);
        });
}

void ConversationPopUp::acceptDeal()
{
    runOffer(int(ConversationOffers::Step::ConfirmDeal));
}

void ConversationPopUp::acceptOffer()
{
    runOffer(int(ConversationOffers::Step::AcceptOffer));
}

void ConversationPopUp::makeAnOffer()
{
    runOffer(int(ConversationOffers::Step::CounterOffer));
}

// Ad actions -------------------------------------------------------------------

void ConversationPopUp::changeAdState(int action)
{
    // Without an installed handler the ad buttons do nothing.
    if (ConversationAdActions *actions = ConversationAdActions::installed())
        actions->changeAdState(this, action);
}

void ConversationPopUp::on_PauseButton_clicked()
{
    // The action number is read from the button at the time of the click, so the same button can
    // stand for different actions; an unset property gives 0.
    runDisabled([this] { changeAdState(ui->PauseButton->property("action").toInt()); });
}

void ConversationPopUp::on_EndButton_clicked()
{
    // An end dialog that is still open blocks a second one. busy is only tested here, not set;
    // resumeEndAd() or cancelEndAd() carries on from the dialog.
    if (busy || endAdDialog)
        return;
    changeAdState(4);
}

void ConversationPopUp::resumeEndAd()
{
    qInfo() << "is resume";
    runDisabled([this] {
        changeAdState(3);
        // The dialog goes only after the action has run. deleteLater() lets a call that came from
        // the dialog return before it is destroyed.
        if (endAdDialog)
            endAdDialog->deleteLater();
    });
}

void ConversationPopUp::cancelEndAd()
{
    if (endAdDialog)
        endAdDialog->deleteLater();
    ui->EndButton->setEnabled(true);
    ui->EditButton->setEnabled(true);
}

void ConversationPopUp::on_EditButton_clicked()
{
    emit editAdRequested(ui->EditButton->property("id").toString());
}

// Opening ----------------------------------------------------------------------

QList<ConversationPopUp *> conversationPopUps(QWidget *mainWindow)
{
    QList<ConversationPopUp *> windows;
    if (!mainWindow)
        return windows;
    // A floating dock remains a child of the main window, so the direct children are enough. Docks
    // holding some other widget are passed over.
    for (QObject *child : mainWindow->children()) {
        if (auto *dock = qobject_cast<QDockWidget *>(child)) {
            if (auto *window = qobject_cast<ConversationPopUp *>(dock->widget()))
                windows << window;
        }
    }
    return windows;
}

// Finds hidden windows too, so reopening a conversation reuses its window. Without a main window
// the list is empty and the result null.
static ConversationPopUp *findPopUp(QWidget *mainWindow, const QString &id)
{
    for (ConversationPopUp *window : conversationPopUps(mainWindow)) {
        if (window->conversationId == id)
            return window;
    }
    return nullptr;
}

static void showAgain(ConversationPopUp *window, const QString &id)
{
    // The dock has to be shown before the load: drawConversation() draws nothing into a hidden
    // one.
    if (window->dock) {
        window->dock->show();
        window->dock->activateWindow();
        window->dock->raise();
    }
    window->loadConversation(id);
    window->ui->messageField->setFocus(Qt::OtherFocusReason);
}

void openConversationPopUp(Dbfunc *db, QWidget *mainWindow, const QString &id)
{
    // Nothing is opened while the application marks a dialog of its own as open, as the
    // counter-offer dialog does.
    if (propertyIsOne("windowIsOpen") || !mainWindow)
        return;
    // Keeps to one window per conversation; a second would share its geometry entry and could send
    // at the same time.
    if (ConversationPopUp *window = findPopUp(mainWindow, id)) {
        showAgain(window, id);
        return;
    }
    try {
        auto *dock = new QDockWidget(QCoreApplication::translate("ConversationPopUp", "Konversation"), mainWindow);
        auto *window = new ConversationPopUp(db, mainWindow, id, mainWindow);
        // The main window is known here only as a QWidget, so the connections go by name and are
        // resolved at run time. A renamed signal or slot still compiles and gives just a warning
        // when the window opens.
        QObject::connect(window, SIGNAL(DoMessagesNow(bool)), mainWindow, SLOT(SlotForDoMessageNow(bool)));
        QObject::connect(window, SIGNAL(sendNotification(QString)), mainWindow, SLOT(sendNotification(QString)));
        QObject::connect(window, SIGNAL(UpdateAMessage(QString)), mainWindow, SLOT(doUpdateAMessage(QString)));
        QObject::connect(window, SIGNAL(RemoveAMessage(QString)), mainWindow, SLOT(doRemoveAMessage(QString)));
        QObject::connect(window, SIGNAL(sendaddNewsItem(NewsItem)), mainWindow, SLOT(addNewsItem(NewsItem)));
        // This slot and the two below are optional for the main window, so their presence is
        // tested before connecting.
        if (mainWindow->metaObject()->indexOfSlot("editReplyTemplates()") >= 0)
            QObject::connect(window, SIGNAL(editTemplatesRequested()), mainWindow, SLOT(editReplyTemplates()));
        if (mainWindow->metaObject()->indexOfSignal("settingsClosed()") >= 0)
            QObject::connect(mainWindow, SIGNAL(settingsClosed()), window, SLOT(refreshTemplates()));
        if (mainWindow->metaObject()->indexOfSlot("editAd(QString)") >= 0)
            QObject::connect(window, SIGNAL(editAdRequested(QString)), mainWindow, SLOT(editAd(QString)));
        // Has to be set before the connection below, whose lambda reads it, and before the dock is
        // shown.
        window->dock = dock;
        dock->setWindowTitle(window->windowTitle());
        // The signal can also report false for a dock that is merely covered; isHidden() limits
        // the release to one that was really hidden.
        QObject::connect(dock, &QDockWidget::visibilityChanged, window, [window](bool visible) {
            if (!visible && window->dock && window->dock->isHidden())
                window->releaseMessages();
        });
        dock->setObjectName(QStringLiteral("conversationdock_") + id);
        dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
        // The dock can float and be closed, but no area of the main window accepts it.
        dock->setAllowedAreas(Qt::NoDockWidgetArea);
        dock->setFloating(true);
        // Makes the dock the window's parent, which is what the destructor relies on when it
        // stores the geometry.
        dock->setWidget(window);
        if (QScreen *screen = QGuiApplication::primaryScreen())
            dock->move(screen->geometry().topLeft());
        const QByteArray stored = popUpSettings().value(geometryKey(id)).toByteArray();
        const QRect main = mainWindow->geometry();
        // A restored geometry needs nothing more here. An empty or unusable one falls through to
        // the default place.
        if (!stored.isEmpty() && dock->restoreGeometry(stored)) {
        } else {
            const QSize size = window->size();
            // Near the main window's top right corner. With the main window at 0,0 and 1920 wide,
            // a window 400 wide starts at x = 1920 - 400 - 10 = 1510 and y = 50.
            dock->setGeometry(main.x() + main.width() - size.width() - 10, main.y() + 50, size.width(), size.height());
        }
        QRect g = dock->geometry();
        // Applies to restored geometries too. setBottom() keeps the top edge and shortens the
        // height: a bottom of 1200 above a main window ending at 1079 becomes 1079.
        if (g.bottom() > main.bottom())
            g.setBottom(main.bottom());
        // Width is capped by moving the right edge: 1300 becomes 1000, with the left edge
        // unchanged.
        if (g.width() > 1000)
            g.setWidth(1000);
        dock->setGeometry(g);
        dock->show();
        dock->raise();
        dock->activateWindow();
        window->ui->messageField->setFocus(Qt::OtherFocusReason);
    } catch (const std::exception &) {
        showMessage(nullptr, QCoreApplication::translate("ConversationPopUp", "Nachrichten PopUp konnte aufgrund eines Fehlers nicht geöffnet werden"), 2);
    }
}

// Acts only if a window for the id exists, and creates none. It also brings a hidden window back
// to the front, and it redraws through the window's own connection, not the one passed in.
void refreshConversationPopUp(Dbfunc *db, QWidget *mainWindow, const QString &id)
{
    Q_UNUSED(db)
    try {
        if (ConversationPopUp *window = findPopUp(mainWindow, id))
            showAgain(window, id);
    } catch (const std::exception &) {
        qWarning() << "error while refresh conversation";
    }
}
