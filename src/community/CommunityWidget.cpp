/*
 * Shows one chat channel as a column of message bubbles with an input box below, fed from two
 * sides. refresh loads the history in a PeerCall and showHistory adds what is missing, while the
 * signals of Community add, edit and delete single bubbles; new messages from both sides end in
 * addBubble. The two paths share m_bubbles, where a bubble is found by its message id, and
 * m_lastSenderId, which decides whether a bubble gets a name line. m_lastReply lets an unchanged
 * history be skipped, so whoever empties the column must clear it before calling refresh. Sending
 * goes through sendMessageNow, which draws no bubble itself.
 */
#include "CommunityWidget.h"
#include "ui_CommunityWidget.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "Community.h"
#include "CommunityRequests.h"
#include "categories/ClearLayout.h"
#include "common/BrowserOpener.h"
#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "common/MessageText.h"
#include "common/PaletteHelpers.h"
#include "db/BrowserPath.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PlainText.h"

namespace {

// Stands in for a sender without a cached picture, and in portrait() also for a file that cannot
// be read as an image.
const char *const BuiltInPortrait = ":/smallimages/images/Portrait.png";

// A user id names a cache file only when it is plain letters and digits.
bool isSafeUserId(const QString &userId)
{
    // An empty id does not match, nor does one with a dot or a slash, so an id cannot lead out of
    // the picture folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]+$"));
    return plain.match(userId).hasMatch();
}

// The sender writes "<" and ">" as entities; RemoveLinks escapes the text
// again, so the bubble shows the characters.
QString withBracketsDecoded(QString text)
{
    // Undoes the replacement made in sendMessageNow. It has to run before RemoveLinks, because
    // afterwards the text is markup and a decoded "<" would start a tag.
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return text;
}

} // namespace

CommunityWidget::CommunityWidget(Dbfunc *db, QWidget *parent, const QString &channelId, Community *community)
    : QWidget(parent)
    , ui(new Ui::CommunityWidget)
    , m_db(db)
    , m_channelId(channelId)
    , m_community(community)
{
    ui->setupUi(this);
    // Read before applyTextSize changes the font, so that repeated calls start from the original
    // size: base 9 with 2 steps gives 11, and still 11 on the next call.
    m_basePointSize = ui->scrollArea->font().pointSize();
    applyTextSize();

    // The colours are picked once, here, and written into the style sheet of each bubble as it is
    // built.
    if (isDarkPalette()) {
        const QPalette palette = QApplication::palette();
        m_ownBackground = palette.color(QPalette::Highlight).darker(150).name();
        m_ownText = palette.color(QPalette::HighlightedText).name();
        m_otherBackground = palette.color(QPalette::AlternateBase).darker(200).name();
        m_otherText = QStringLiteral("#ffffff");
    } else {
        m_ownBackground = QStringLiteral("#3578e5");
        m_ownText = QStringLiteral("#ffffff");
        m_otherBackground = QStringLiteral("#ffffff");
        m_otherText = QStringLiteral("black");
    }

    // The scroll range grows only after the layout has placed a new bubble. Scrolling from
    // addBubble would still use the old maximum, so the range change is the trigger.
    connect(ui->scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &CommunityWidget::moveScrollBarToBottom);
    // The header shows the partner's nickname: plain text only.
    makePlainTextLabel(ui->PrivateWidgetLabel);
    // An empty channel id stands for the shared chat, which has no header. A private chat starts
    // with this prompt until showHistory finds a message from the partner and puts the name there.
    if (m_channelId.isEmpty())
        ui->PrivateWidget->hide();
    else
        ui->PrivateWidgetLabel->setText(tr("Privatchat, schreib was..."));
    // The stretch comes first, so a few bubbles sit at the bottom, next to the input box, and not
    // at the top.
    ui->messageLayout->addStretch(1);
    on_textEdit_textChanged();

    connect(ui->textEdit, &ResizeTextEdit::sendEnterPressed, this, &CommunityWidget::sendMessageNow);
    connect(ui->RetryButton, &QPushButton::clicked, this, &CommunityWidget::retryReload);
    // Without a Community object the widget gets no live events, and its requests go out with an
    // empty token.
    if (m_community) {
        connect(m_community, &Community::newMessage, this, &CommunityWidget::newMessageFromSocket);
        connect(m_community, &Community::deleteMessage, this, &CommunityWidget::deleteMessageFromSocket);
        connect(m_community, &Community::editMessage, this, &CommunityWidget::editMessageFromSocket);
        connect(m_community, &Community::userEdited, this, &CommunityWidget::userEditedFromSocket);
        // Loads what was written while the connection was down; showHistory skips the bubbles that
        // are already there.
        connect(m_community, &Community::weAreOnlineNow, this, &CommunityWidget::refresh);
        connect(m_community, &Community::weAreOnlineNow, this, [this] { showConnectionProblem(QString()); });
        connect(m_community, &Community::connectionLost, this, &CommunityWidget::showConnectionProblem);
        // The signals report changes only, so a widget built during an outage has to ask for the
        // present state once.
        showConnectionProblem(m_community->socketState() == QAbstractSocket::ConnectedState
                                  ? QString()
                                  : m_community->connectionProblem());
    }
    ui->textEdit->show();
}

CommunityWidget::~CommunityWidget()
{
    delete ui;
}

void CommunityWidget::applyTextSize()
{
    QFont font = ui->scrollArea->font();
    // QFont takes no size of zero or below, hence the lower limit: base 9 with -10 steps gives 1.
    // Bubbles already built keep their size, as it is written into their HTML; reloadMessages
    // builds them anew.
    font.setPointSize(qMax(1, m_basePointSize + qApp->property("TextSizeSteps").toInt()));
    ui->scrollArea->setFont(font);
    ui->textEdit->setFont(font);
}

void CommunityWidget::removeAllBubbles()
{
    // The leading stretch stays in the layout, so unlike reloadMessages a caller must not add
    // another.
    for (QWidget *bubble : qAsConst(m_bubbles)) {
        ui->messageLayout->removeWidget(bubble);
        delete bubble;
    }
    m_bubbles.clear();
}

void CommunityWidget::reloadMessages()
{
    // If the old reply were kept, an unchanged answer would count as already shown and the emptied
    // column would stay empty.
    m_lastReply.clear();
    m_lastSenderId.clear();
    clearLayout(ui->messageLayout);
    // The list still names the containers just cleared from the layout, so it has to be emptied
    // before anything searches it.
    m_bubbles.clear();
    ui->messageLayout->addStretch(1);
    refresh();
}

void CommunityWidget::setOwnerWindow(QWidget *window)
{
    m_owner = window;
}

void CommunityWidget::showConnectionProblem(const QString &text)
{
    setPlainText(ui->ConnectionLabel, text);
    // Empty text means there is no problem and hides the line.
    ui->ConnectionLabel->setVisible(!text.isEmpty());
}

bool CommunityWidget::reloadFailed() const
{
    // isHidden tells whether the line itself was hidden. isVisible would also be false while the
    // window around it is not shown.
    return !ui->ReloadProblem->isHidden();
}

QString CommunityWidget::connectionText() const
{
    return ui->ConnectionLabel->isHidden() ? QString() : ui->ConnectionLabel->text();
}

void CommunityWidget::setTitle(const QString &title)
{
    ui->PrivateWidgetLabel->setText(title);
}

QString CommunityWidget::ownUserId() const
{
    // Read at each call and not kept, so an id set after this widget was built counts as well.
    return qApp->property("socketUserid").toString();
}

QString CommunityWidget::relayUrl(const QString &path) const
{
    return relayScriptUrl(path);
}

void CommunityWidget::spaceBackslashes(QString &text)
{
    text.replace(QLatin1String("\\"), QLatin1String(" \\ "));
}

void CommunityWidget::refresh()
{
    // Pictures are on unless the option says otherwise; without a database they are off.
    const bool showPictures = m_db && m_db->getOption(QStringLiteral("CommunityPics"), QStringLiteral("1"))
                                          == QLatin1String("1");
    const QString url = relayUrl(QStringLiteral("/community/v2_getmessages.php"));
    // Everything the request needs is collected here and copied into the work function, which
    // therefore touches neither the widget nor the database.
    const CommunityFields fields{ { QStringLiteral("token"), m_community ? m_community->chatToken() : QString() },
                                  { QStringLiteral("cid"), m_channelId },
                                  { QStringLiteral("userId"), ownUserId() } };
    // An empty folder tells the work function below to fetch no pictures.
    const QString folder = showPictures ? profileFolder() : QString();
    const QString pictureToken = qApp->property("communityToken").toString();
    const QString pictureUrl = relayUrl(QStringLiteral("/community/v2_getimage.php"));
    // A reload started anew ends the one still running.
    if (m_reload)
        m_reload->cancel();
    m_reload = PeerCall::start<QString>(
        this,
        [url, fields, folder, pictureToken, pictureUrl] {
            const QString reply = postCommunityForm(url, fields);
            // The senders' pictures are fetched here too, once each.
            if (!folder.isEmpty()) {
                QSet<QString> senders;
                // A reply that cannot be parsed gives an empty object, so no pictures are fetched
                // and showHistory deals with the error.
                const QJsonObject object = QJsonDocument::fromJson(reply.toUtf8()).object();
                for (const QJsonValue &value : object.value(QStringLiteral("Messages")).toArray())
                    senders.insert(value.toObject().value(QStringLiteral("user_id")).toString());
                // Done before the reply is handed on, so the files are in the cache when
                // showHistory builds the bubbles.
                for (const QString &sender : qAsConst(senders))
                    fetchProfilePicture(folder, sender, pictureToken, pictureUrl);
            }
            return reply;
        },
        [this, showPictures](const QString &reply) {
            // Reset before showHistory, because a receiver of historyLoaded may call refresh;
            // resetting afterwards would lose the pointer to that new reload.
            m_reload = nullptr;
            showHistory(reply, showPictures);
        });
}

void CommunityWidget::retryReload()
{
    // The line says that the retry runs until its answer replaces it.
    setPlainText(ui->ReloadProblemLabel, tr("Nachrichten werden erneut geladen..."));
    // Blocks a second click while the retry runs. showHistory enables the button again whatever
    // the answer is.
    ui->RetryButton->setEnabled(false);
    refresh();
}

void CommunityWidget::showHistory(const QString &reply, bool showPictures)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &parseError);
    // A failed request arrives as an empty string and is unreadable, while an empty "Messages"
    // array is a valid, empty history.
    const bool readable = parseError.error == QJsonParseError::NoError && doc.isObject()
                          && doc.object().value(QStringLiteral("Messages")).isArray();
    // Set even when the line is about to be hidden, since retryReload may have left its progress
    // text there.
    setPlainText(ui->ReloadProblemLabel, tr("Nachrichten nicht erreichbar"));
    ui->RetryButton->setEnabled(true);
    ui->ReloadProblem->setVisible(!readable);
    if (!readable) {
        // Makes the next readable reply go through the whole list again, even if it equals the
        // last good one. The bubbles on screen stay meanwhile.
        m_lastReply.clear();
        qWarning() << "Reading Community Json failed" << parseError.errorString() << reply.left(500);
        emit historyLoaded(false);
        return;
    }
    // Nothing new to draw, but historyLoaded still follows so that a waiting receiver learns the
    // reload is over.
    if (reply == m_lastReply) {
        emit historyLoaded(true);
        return;
    }
    m_lastReply = reply;
    ui->messageLayout->setSizeConstraint(QLayout::SetMinimumSize);
    const QString own = ownUserId();
    const QJsonArray messages = doc.object().value(QStringLiteral("Messages")).toArray();
    // The work function of refresh has already tried these senders. Marking them keeps
    // loadProfilePicture from starting a second download for those whose picture could not be
    // fetched.
    if (showPictures) {
        for (const QJsonValue &value : messages)
            m_picturesTried.insert(value.toObject().value(QStringLiteral("user_id")).toString());
    }
    bool titled = false;
    for (const QJsonValue &value : messages) {
        const QJsonObject element = value.toObject();
        const QString id = element.value(QStringLiteral("id")).toString();
        bool shown = false;
        // A message may already be here from an earlier reload or a live event. The search starts
        // at the newest bubble and compares the id that addBubble stored as accessible name.
        for (int i = m_bubbles.size() - 1; i >= 0 && !shown; --i)
            shown = m_bubbles.at(i)->accessibleName() == id;
        if (shown)
            continue;
        Bubble bubble;
        bubble.messageId = id;
        bubble.userId = element.value(QStringLiteral("user_id")).toString();
        bubble.name = element.value(QStringLiteral("user")).toString();
        bubble.time = element.value(QStringLiteral("time")).toString();
        bubble.own = bubble.userId == own;
        // For messages from A, A, B the first and third get a name line and the second does not.
        bubble.continuation = bubble.userId == m_lastSenderId;
        bubble.fromHistory = true;
        // The text becomes markup in steps: brackets are decoded first, RemoveLinks then escapes
        // them, and the later steps work on its result. The marker "spancolor" is replaced by the
        // text colour of this bubble, which differs between own and other messages.
        QString text = withBracketsDecoded(element.value(QStringLiteral("message")).toString());
        RemoveLinks(text, false);
        emoticonsToEmoji(text);
        text.replace(QLatin1String("spancolor"), textColour(bubble.own));
        spaceBackslashes(text);
        bubble.html = text;
        addBubble(bubble, showPictures);
        // The first newly added message from someone else names the partner; own messages cannot,
        // as they carry the user's own name.
        if (!m_channelId.isEmpty() && !bubble.own && !titled) {
            ui->PrivateWidgetLabel->setText(tr("Chat mit %1").arg(bubble.name));
            titled = true;
        }
        // Also read by newMessageFromSocket, so a live message continues the last sender of the
        // history.
        m_lastSenderId = bubble.userId;
    }
    emit historyLoaded(true);
}

QString CommunityWidget::bubbleHtml(const Bubble &bubble) const
{
    // bubble.html goes in unchanged, so the caller must have escaped and prepared it.
    const QString colour = textColour(bubble.own);
    QString html = QStringLiteral("<div style=\"font-size: %1pt; padding: 6px 7px 8px 9px;\">")
                       .arg(ui->scrollArea->font().pointSize());
    // The three values are passed in one arg call, which fills all places at once. In chained
    // calls a name such as "%3" would itself be taken for a place to fill.
    if (!bubble.continuation) {
        // Names and times come from other users: text, never markup.
        html += QStringLiteral("<span style=\"color: %1; font-weight: bold\">%2</span> "
                               "<span style=\"color: %1; font-size: small\">%3</span>")
                    .arg(colour, bubble.name.toHtmlEscaped(), bubble.time.toHtmlEscaped());
    }
    html += QStringLiteral("<p>") + bubble.html + QStringLiteral("</p></div>");
    return html;
}

void CommunityWidget::addBubble(const Bubble &bubble, bool showPictures)
{
    auto *container = new QWidget(ui->scrollAreaWidgetContents);
    // The message id and user id stored here are the keys by which later events find the bubble:
    // the id for editing, deleting and spotting duplicates, the user id for a changed profile.
    container->setAccessibleName(bubble.messageId);
    container->setProperty("userid", bubble.userId);
    auto *layout = new QHBoxLayout(container);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(container);
    label->setWordWrap(true);
    label->setMargin(5);
    // Marks the text label, so that editMessageFromSocket can tell it from the spacer beside it.
    label->setProperty("isLabel", 1);
    label->setAccessibleName(bubble.messageId);
    // Fixed and not left to QLabel's guess: text taken as plain would show its tags and entities
    // as characters.
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    // Links open only through the browser helper, which takes http and https.
    label->setOpenExternalLinks(false);
    connect(label, &QLabel::linkActivated, this, [this](const QString &link) {
        openUrlInBrowser(link, ownBrowserPath(m_db));
    });
    if (bubble.fromHistory)
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    if (showPictures) {
        // The empty square is as wide as a portrait and keeps the text in line with the bubble
        // above.
        if (bubble.continuation) {
            auto *spacer = new QLabel(container);
            spacer->setFixedSize(32, 32);
            layout->addWidget(spacer);
        } else {
            // Called before the text label is added, so the portrait stands to its left. The
            // container must have its layout by now.
            loadProfilePicture(container, bubble.userId, false);
        }
    }
    const QString colour = textColour(bubble.own);
    const QString background = bubble.own ? m_ownBackground : m_otherBackground;
    QString style = QStringLiteral("color: %1; background-color: %2; border-radius: 7.5px;").arg(colour, background);
    if (!m_channelId.isEmpty() && !bubble.own)
        style += QStringLiteral(" margin-left:0px;");
    label->setStyleSheet(style);
    label->setText(bubbleHtml(bubble));
    layout->addWidget(label);
    ui->messageLayout->addWidget(container);
    // Appended in the same order as in the layout, so the end of the list is the newest bubble.
    m_bubbles.append(container);
}

void CommunityWidget::newMessageFromSocket(QString from, QString message, QString createdAt, QString channelId,
                                           QString messageId, QString userId)
{
    // An event delivered twice in a row is shown once.
    if (messageId == m_lastLiveId)
        return;
    m_lastLiveId = messageId;
    const bool showPictures = m_db && m_db->getOption(QStringLiteral("CommunityPics"), QStringLiteral("1"))
                                          == QLatin1String("1");
    Bubble bubble;
    bubble.messageId = messageId;
    bubble.userId = userId;
    bubble.name = from;
    bubble.time = createdAt;
    bubble.own = userId == ownUserId();
    bubble.continuation = userId == m_lastSenderId;
    QString text = withBracketsDecoded(message);
    RemoveLinks(text, false);
    spaceBackslashes(text);
    emoticonsToEmoji(text);
    text.replace(QLatin1String("spancolor"), textColour(bubble.own));
    bubble.html = text;
    // Returns before m_lastSenderId is set, so a message in another channel does not break up a
    // run of bubbles from one sender here.
    if (channelId != m_channelId)
        return;
    addBubble(bubble, showPictures);
    // A message in a private chat brings its window to the front, own messages included.
    if (!m_channelId.isEmpty() && hostWindow) {
        hostWindow->show();
        hostWindow->activateWindow();
        hostWindow->raise();
    }
    m_lastSenderId = userId;
}

void CommunityWidget::deleteMessageFromSocket(QString messageId)
{
    for (int i = 0; i < m_bubbles.size(); ++i) {
        if (m_bubbles.at(i)->accessibleName() == messageId) {
            // Taken out of the list before it is deleted, so that m_bubbles holds no dead pointer.
            // The loop ends here because the indexes have shifted.
            QWidget *bubble = m_bubbles.takeAt(i);
            ui->messageLayout->removeWidget(bubble);
            delete bubble;
            return;
        }
    }
}

void CommunityWidget::editMessageFromSocket(QString messageId, QString text)
{
    for (QWidget *bubble : qAsConst(m_bubbles)) {
        if (bubble->accessibleName() != messageId)
            continue;
        const bool own = bubble->property("userid").toString() == ownUserId();
        // Goes through the same preparation as a new message, since the event carries the raw
        // text.
        QString prepared = withBracketsDecoded(text);
        RemoveLinks(prepared, false);
        emoticonsToEmoji(prepared);
        prepared.replace(QLatin1String("spancolor"), textColour(own));
        // The edited label keeps the size and spacing of a bubble; the name
        // and time line are not kept (the event does not carry them).
        const QString html = QStringLiteral("<div style=\"font-size: %1pt; padding: 6px 7px 8px 9px;\"><p>%2</p></div>")
                                 .arg(ui->scrollArea->font().pointSize())
                                 .arg(prepared);
        QLayout *layout = bubble->layout();
        // The portrait sits in a nested layout, for which widget() returns null; the cast then
        // gives null too and the item is skipped.
        for (int i = 0; layout && i < layout->count(); ++i) {
            auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget());
            if (label && label->property("isLabel").isValid())
                label->setText(html);
        }
        return;
    }
}

void CommunityWidget::userEditedFromSocket(QString userId)
{
    bool concerned = false;
    // A change to someone without a bubble here needs no reload.
    for (QWidget *bubble : qAsConst(m_bubbles))
        concerned = concerned || bubble->property("userid").toString() == userId;
    if (!concerned)
        return;
    removeAllBubbles();
    if (m_db && isSafeUserId(userId)) {
        const QString folder = m_db->profileImagesPath();
        // fetchProfilePicture is content with any existing file, so the old picture has to go
        // before refresh can fetch the new one.
        if (!folder.isEmpty())
            QFile::remove(folder + QStringLiteral("profileimg_") + userId);
    }
    m_picturesTried.remove(userId);
    // The new reply may be identical to the old, and the first rebuilt bubble needs its name line;
    // both values belong to the column just removed.
    m_lastReply.clear();
    m_lastSenderId.clear();
    refresh();
}

void CommunityWidget::sendMessageNow()
{
    const QString typed = ui->textEdit->toPlainText();
    if (typed.isEmpty())
        return;
    const QString name = m_db ? m_db->getOption(QStringLiteral("CommunityName"), QString()) : QString();
    // Case does not matter: "ZDemo12" becomes "zdemo12" and matches. The return comes before the
    // box is cleared, so the typed text stays.
    if (name.toLower().contains(QLatin1String("zdemo"))) {
        showMessage(this, tr("Bevor Du Nachrichten schreibst, klicke auf Einstellungen und wechsle auf den Tab "
                             "Community. Gib Dir einen richtigen Nicknamen und wähle ggf. ein Profilbild aus"));
        return;
    }
    ui->textEdit->clear();
    QString message = typed;
    // withBracketsDecoded reverses this on display: "a<b" travels as "a&lt;b". The unchanged text
    // is kept in typed for the case that sending fails.
    message.replace(QLatin1String("<"), QLatin1String("&lt;"));
    message.replace(QLatin1String(">"), QLatin1String("&gt;"));
    const QString url = relayUrl(QStringLiteral("/community/v2_send.php"));
    const CommunityFields fields{ { QStringLiteral("token"), m_community ? m_community->chatToken() : QString() },
                                  { QStringLiteral("message"), message },
                                  { QStringLiteral("cid"), m_channelId } };
    PeerCall::start<QString>(
        this, [url, fields] { return postCommunityForm(url, fields); },
        [this, typed](const QString &reply) {
            const bool sent = sendAnswered(reply);
            if (!sent) {
                // The typed text comes back, before what was typed since.
                const QString since = ui->textEdit->toPlainText();
                // With "Hallo" sent in vain and "ok" typed since, the box then holds "Hallo", a
                // line break and "ok".
                ui->textEdit->setPlainText(since.isEmpty() ? typed : typed + QLatin1Char('\n') + since);
            }
            emit messageSent(sent);
        });
}

bool CommunityWidget::sendAnswered(const QString &reply)
{
    const QString failed = tr("Die Nachricht konnte nicht gesendet werden, probiere es später noch einmal");
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &parseError);
    // Covers a request that failed altogether, because its empty reply is no valid JSON either.
    if (parseError.error != QJsonParseError::NoError) {
        qWarning() << "Community send reply is no JSON:" << parseError.errorString() << reply.left(500);
        showMessage(this, failed);
        return false;
    }
    // Valid JSON that is no object, such as an array, counts as sent.
    if (!doc.isObject())
        return true;
    const QJsonObject object = doc.object();
    const QString ack = object.value(QStringLiteral("Ack")).toString();
    if (object.contains(QStringLiteral("Ack")) && ack == QLatin1String("Success"))
        return true;
    // A refusal with a reason shows the service's own text, anything else the general one.
    if (object.contains(QStringLiteral("Ack")) && object.contains(QStringLiteral("Message")))
        showMessage(this, object.value(QStringLiteral("Message")).toString());
    else
        showMessage(this, failed);
    return false;
}

QString CommunityWidget::profileFolder() const
{
    return m_db ? m_db->profileImagesPath() : QString();
}

bool CommunityWidget::fetchProfilePicture(const QString &folder, const QString &userId, const QString &token,
                                          const QString &scriptUrl)
{
    // Only plain ids name a cache file.
    if (folder.isEmpty() || !isSafeUserId(userId) || token.isEmpty())
        return false;
    const QString cacheFile = folder + QStringLiteral("profileimg_") + userId;
    // A cached file counts as success without a request, so a picture stays as it is until
    // userEditedFromSocket deletes it.
    if (QFile::exists(cacheFile))
        return true;
    // The token may hold characters with a meaning in a URL and is encoded; the id has passed
    // isSafeUserId and needs no encoding.
    const QString url = scriptUrl + QStringLiteral("?token=") + QString::fromLatin1(QUrl::toPercentEncoding(token))
                        + QStringLiteral("&id=") + userId;
    return downloadToFile(url, cacheFile, true, QString());
}

QPixmap CommunityWidget::portrait(const QString &source) const
{
    QImage image(source);
    if (image.isNull())
        image = QImage(QString::fromLatin1(BuiltInPortrait));
    // If even the built-in picture cannot be loaded, the null pixmap tells loadProfilePicture to
    // add nothing.
    if (image.isNull())
        return QPixmap();
    // Keeps the proportions: a picture of 64 by 32 becomes 32 by 16.
    QPixmap picture = QPixmap::fromImage(image.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    // Rounds the portrait by painting over its corners in the window colour. The ellipse is 52
    // wide (-10 to 41) around 16, so its line runs at radius 26; a pen of 20 covers radius 16 to
    // 36. A circle of 32 stays free, and the corners, about 22.6 from the centre, are covered.
    painter.setPen(QPen(palette().color(QPalette::Window), 20));
    painter.drawEllipse(QRect(QPoint(-10, -10), QPoint(41, 41)));
    return picture;
}

void CommunityWidget::loadProfilePicture(QWidget *container, const QString &userId, bool prefetch)
{
    const QString folder = profileFolder();
    const QString token = qApp->property("communityToken").toString();
    const QString scriptUrl = relayUrl(QStringLiteral("/community/v2_getimage.php"));
    // This branch downloads on the calling thread and adds no label.
    if (prefetch || !container) {
        fetchProfilePicture(folder, userId, token, scriptUrl);
        return;
    }
    const QString cacheFile = isSafeUserId(userId) && !folder.isEmpty()
                                  ? folder + QStringLiteral("profileimg_") + userId
                                  : QString();
    const bool cached = !cacheFile.isEmpty() && QFile::exists(cacheFile);
    const QPixmap picture = portrait(cached ? cacheFile : QString::fromLatin1(BuiltInPortrait));
    if (picture.isNull())
        return;
    auto *label = new QLabel(container);
    label->setFixedSize(32, 32);
    label->setProperty("isImage", 1);
    label->setScaledContents(false);
    label->setPixmap(picture);
    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop);
    column->addWidget(label);
    // The container must already have a box layout, as addBubble gives it; the cast does not check
    // that.
    static_cast<QBoxLayout *>(container->layout())->addLayout(column);
    // A sender not seen before: the picture is fetched off the window's
    // thread, once, and takes the portrait's place.
    if (cached || cacheFile.isEmpty() || token.isEmpty() || m_picturesTried.contains(userId))
        return;
    // Marked before the download starts, so further bubbles of this sender do not start their own
    // while it runs. A failed attempt is not repeated until userEditedFromSocket removes the mark.
    m_picturesTried.insert(userId);
    // The bubble may be deleted while the download runs; the pointer is then null and the result
    // is dropped.
    const QPointer<QLabel> target(label);
    PeerCall::start<bool>(
        this, [folder, userId, token, scriptUrl] { return fetchProfilePicture(folder, userId, token, scriptUrl); },
        [this, target, cacheFile](bool fetched) {
            if (fetched && target)
                target->setPixmap(portrait(cacheFile));
        });
}

void CommunityWidget::on_textEdit_textChanged()
{
    // The constructor and resizeEvent call this too, because the wrapping and the limit depend on
    // the widget's size as well as on the text.
    QTextEdit *box = ui->textEdit;
    int h;
    if (box->toPlainText().isEmpty()) {
        // As high as the placeholder needs where it wraps (a long
        // translation in a narrow dock), at least one line.
        const int margin = int(box->document()->documentMargin());
        // Kept at one or more, as the viewport can be narrower than the two margins before the
        // first layout.
        const int width = qMax(1, box->viewport()->width() - 2 * margin);
        const QRect text = box->fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                                           box->placeholderText());
        h = qMax(box->fontMetrics().lineSpacing(), text.height()) + 2 * margin;
    } else
        h = int(box->document()->size().height());
    const QMargins margins = box->contentsMargins();
    h += margins.top() + margins.bottom();
    // The box may take up half of the widget. At a height of 600 a text needing 340 gets 300 and a
    // scroll bar, while one needing 40 gets 40 and none.
    const int cap = height() / 2;
    if (h > cap) {
        box->setFixedHeight(cap);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        box->setFixedHeight(h);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void CommunityWidget::moveScrollBarToBottom(int min, int max)
{
    Q_UNUSED(min)
    ui->scrollArea->verticalScrollBar()->setValue(max);
}

void CommunityWidget::resizeEvent(QResizeEvent *event)
{
    // The text is measured again after a resize, since another width wraps it into a different
    // number of lines.
    QWidget::resizeEvent(event);
    on_textEdit_textChanged();
}

void CommunityWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The shared chat alone draws a thin line along its left edge; private chats go without.
    if (!m_channelId.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(isDarkPalette() ? QColor(66, 66, 66) : QColor(QStringLiteral("silver")), 1));
    painter.drawLine(0, 0, 0, height());
}
