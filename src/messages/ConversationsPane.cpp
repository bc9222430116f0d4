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

const char kHintStyle[] = ".QLabel { background-color: orange; color: black; border-radius: 10px }";
const char kTrackingStyle[] = ".QLabel { background-color: orange; color: black; border-radius: 10px; }";
const char kSendingStyle[] = ".QLabel { background-color: gray; color: white; border-radius: 10px }";
const char kNoteStyle[] = "background-color: rgb(255, 248, 190); color: black; border-radius: 10px; }";

void setUpLabel(QLabel *label, const QString &styleSheet)
{
    label->setWordWrap(true);
    label->setMargin(5);
    label->setGeometry(0, 0, 1, 1);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    label->setStyleSheet(styleSheet);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    // Links open through the one opener, which takes web addresses only.
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString &link) { openUrlInBrowser(link); });
}

// A bare file name of the picture folder, or empty.
QString insideFolder(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QDir(folder).filePath(name));
    if (base.isEmpty() || !file.isFile())
        return QString();
    const QString path = file.canonicalFilePath();
    return path.startsWith(base + QLatin1Char('/')) ? path : QString();
}

} // namespace

QString Conversations::attachmentFile(const QString &folder, const QString &url, const QString &title)
{
    const QString hashed = QDir(folder).filePath(AttachmentFiles::storedName(url, title));
    if (QFileInfo(hashed).isFile())
        return hashed;
    // A record written by a send names the file itself: its path inside the
    // folder, or its bare name there.
    const QFileInfo asPath(url);
    if (asPath.isAbsolute()) {
        const QString inside = insideFolder(folder, asPath.fileName());
        return !inside.isEmpty() && asPath.canonicalFilePath() == inside ? inside : QString();
    }
    return insideFolder(folder, url);
}

QString Conversations::rebuildRecord(Dbfunc *db, const QString &id, const QString &cid)
{
    if (cid.isEmpty())
        return QString();
    QJsonArray messages;
    for (const QVariantMap &row : FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx_text WHERE cid = ?"), { cid })) {
        auto v = [&row](const char *c) { return QJsonValue::fromVariant(row.value(QLatin1String(c))); };
        const QDateTime when
            = QDateTime::fromString(row.value(QStringLiteral("receiveddate")).toString(), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        QJsonObject m;
        m.insert(QStringLiteral("boundness"), v("boundness"));
        m.insert(QStringLiteral("type"), v("type"));
        m.insert(QStringLiteral("textShort"), v("textshort"));
        m.insert(QStringLiteral("textShortTrimmed"), v("textshorttrimmed"));
        m.insert(QStringLiteral("receivedDate"), when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString());
        m.insert(QStringLiteral("cid"), v("cid"));
        m.insert(QStringLiteral("unread"), v("unread"));
        messages.append(m);
    }
    if (messages.isEmpty())
        return QString();
    QJsonObject record;
    record.insert(QStringLiteral("messages"), messages);
    const QString json = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Indented));
    // Many conversations share a cid (every offer thread has "OFFER"):
    // only this one's blank record is filled.
    FolderSql::execCounted(db,
                           QStringLiteral("UPDATE conversationsx SET jsontextdata = ? WHERE id = ? AND "
                                          "(jsontextdata IS NULL OR TRIM(jsontextdata) = '')"),
                           { json, id.toLongLong() });
    return json;
}

void Conversations::clearPane()
{
    // Widgets are hidden and deleted later: a rendering may start from the
    // signal of one of them (an offer button, a note).
    QLayout *layout = ui->messageLayout;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

QLabel *Conversations::paneLabel(const QString &html, const QString &styleSheet)
{
    auto *label = new QLabel(ui->scrollAreaWidgetContents);
    setUpLabel(label, styleSheet);
    label->setText(html);
    ui->messageLayout->addWidget(label);
    paneWidgets << label;
    return label;
}

void Conversations::addPictures(const QJsonObject &message, const QString &styleSheet, bool logUnreadable)
{
    const QString folder = db->messagesImagesPath();
    const int width = qMax(200, ui->scrollArea->viewport()->width());
    for (const QJsonValue &entry : message.value(QStringLiteral("attachments")).toArray()) {
        const QJsonObject a = entry.toObject();
        const QString file = attachmentFile(folder, a.value(QStringLiteral("url")).toString(),
                                            a.value(QStringLiteral("title")).toString());
        if (file.isEmpty())
            continue;
        // A kept picture is shown at once; another one holds its place by
        // the size its header gives and comes when decoded.
        const QImage image = pictures->cached(file, width);
        QString error;
        const QSize size = image.isNull() ? PanePictures::scaledSize(file, width, &error) : image.size();
        if (!size.isValid()) {
            if (logUnreadable)
                qWarning() << "Can't read image" << file << ", qr stopped with error" << error;
            continue;
        }
        auto *label = new AspectRatioPixmapLabel(ui->scrollAreaWidgetContents);
        label->setScaledContents(true);
        label->setMargin(10);
        label->setGeometry(0, 0, 1, 1);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        if (!image.isNull()) {
            label->setPixmap(QPixmap::fromImage(image));
        } else {
            QPixmap room(size);
            room.fill(Qt::transparent);
            label->setPixmap(room);
            pictures->request(label, file, width, [label, file, logUnreadable](const QImage &decoded, const QString &why) {
                if (decoded.isNull()) {
                    if (logUnreadable)
                        qWarning() << "Can't read image" << file << "with error" << why;
                    label->hide();
                    return;
                }
                label->setPixmap(QPixmap::fromImage(decoded));
            });
        }
        label->setStyleSheet(styleSheet);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        ui->messageLayout->addWidget(label);
        paneWidgets << label;
        printHtml += QStringLiteral("<div><img alt=\"\" src=\"") + QUrl::fromLocalFile(file).toString().toHtmlEscaped()
                     + QStringLiteral("\" style=\"max-width: 80%; max-height: 800px\"></div>");
        auto *menu = new SaveAsMenu;
        menu->sourceFile = file;
        menu->owner = label;
        menu->dialogParent = this;
        connect(label, &QWidget::customContextMenuRequested, menu, &SaveAsMenu::showMenu);
        attachmentMenus << menu;
    }
}

void Conversations::addNote(const QVariantMap &note, const BubbleView &view, const BubbleContext &context)
{
    const QString stored = note.value(QStringLiteral("note")).toString();
    const QString date = QDateTime::fromString(note.value(QStringLiteral("created")).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                             .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    QString text;
    if (view.noteThroughLinks) {
        text = stored;
        RemoveLinks(text, false);
        text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    } else {
        // Kept as stored, line breaks and all; escaped all the same.
        text = stored.toHtmlEscaped();
    }
    const QString html = MessageBubbles::layout(context.textSize, tr("Deine Notiz"), text, date);
    QLabel *label;
    QString style;
    if (view.clickableNotes) {
        auto *click = new ClickLabel(ui->scrollAreaWidgetContents);
        style = QStringLiteral(".ClickLabel { ") + QLatin1String(kNoteStyle);
        setUpLabel(click, style);
        click->setText(html);
        click->setProperty("myid", note.value(QStringLiteral("id")).toString());
        click->setProperty("textonly", stored);
        click->setProperty("date", date);
        connect(click, &ClickLabel::doubleClicked, this, &Conversations::noteLabelDoubleClicked);
        ui->messageLayout->addWidget(click);
        paneWidgets << click;
        label = click;
    } else {
        style = QStringLiteral(".QLabel { ") + QLatin1String(kNoteStyle);
        label = paneLabel(html, style);
    }
    Q_UNUSED(label)
    const QString p = QStringLiteral("<p><b>") + tr("Deine Notiz") + QLatin1Char(' ') + date + QStringLiteral("</b><br/><br/>")
                      + MessageBubbles::plainToHtml(stored) + QStringLiteral("</p>");
    printHtml += MessageBubbles::printBlock(MessageBubbles::paperStyle(style), p);
}

void Conversations::addPaymentNotice(const QJsonObject &record, const BubbleContext &context)
{
    const double cents = record.value(QStringLiteral("paymentAnalyticsData")).toObject().value(QStringLiteral("itemPriceInEuroCent")).toDouble();
    QString text = tr("Der Nutzer hat keine Nachricht geschrieben, Du hast aber ein Angebot über %1 EUR erhalten, noch "
                      "unterstützen wir das nicht, schau daher auf eBay Kleinanzeigen direkt")
                       .arg(QString::number(cents / 100, 'g', 15));
    const QString plain = text;
    RemoveLinks(text, false);
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    const QString now = Clock::now().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const QString html = QStringLiteral("<div style=\"font-size: ") + QString::number(context.textSize) + QStringLiteral("pt\">")
                         + text + QStringLiteral("<p style=\"text-align: right\"><small>") + now + QStringLiteral("</small></p></div>");
    QLabel *label = paneLabel(html, QStringLiteral(".QLabel { background-color: rgb(255, 248, 190); color: black; border-radius: 10px; }"));
    label->setProperty("textonly", plain);
    label->setProperty("date", Clock::now());
}

void Conversations::on_messagelist_itemSelectionChanged()
{
    render(BubbleView::pane());
}

void Conversations::rebuildMessages()
{
    render(BubbleView::rebuild());
}

void Conversations::render(const BubbleView &view)
{
    // One paint for the whole pane, not one per bubble.
    ui->scrollAreaWidgetContents->setUpdatesEnabled(false);
    pictures->cancelPending();
    renderPane(view);
    pictures->startQueued();
    ui->scrollAreaWidgetContents->setUpdatesEnabled(true);
}

void Conversations::renderPane(const BubbleView &view)
{
    // S1
    ui->messageLayout->setSizeConstraint(QLayout::SetMinimumSize);
    clearPane();
    ui->messageLayout->addStretch(1);
    for (QObject *menu : attachmentMenus)
        menu->deleteLater();
    attachmentMenus.clear();
    paneWidgets.clear();
    lastOfferAmount = 0;
    if (view.touchesReply)
        ui->frame_2->setEnabled(false);

    // S2
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    if (selected.isEmpty()) {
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

    // S5: the print document. Remote text is escaped; the document runs no
    // script and loads only local pictures.
    printHtml = QStringLiteral("<html><head><meta charset=\"utf-8\">"
                               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src file: data:; "
                               "style-src 'unsafe-inline'\">")
                + (view.headClosed ? QStringLiteral("</head>") : QString())
                + QStringLiteral("<body><div style=\"margin: 20px\"><h2 align=center>")
                + tr("Nachrichtenverlauf zu<br/><small>%1 (Anzeigennummer: %2)</small>")
                      .arg(col("adtitle").toHtmlEscaped(), col("adid").toHtmlEscaped())
                + QStringLiteral("</h2>");

    // S6
    if (item->data(Unread).toInt() == 1) {
        item->setData(Unread, 0);
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET unread = 0 WHERE id = ?"), { id.toLongLong() });
        int folder = view.touchesReply ? row.value(QStringLiteral("folder")).toInt() : item->data(Folder).toInt();
        if (folder == 0)
            folder = -4;
        if (view.touchesReply)
            qInfo() << "set to readed" << folder;
        emit folderCountChange(folder, -1);
    }

    // S7
    fillTemplateBox(col("account"));
    currentAccountId = row.value(QStringLiteral("account")).toInt();

    // S8
    BubbleContext context;
    context.row = row;
    context.ownName = tr("Du hast geschrieben");
    const QList<QVariantMap> accounts = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { currentAccountId });
    if (!accounts.isEmpty() && !accounts.first().value(QStringLiteral("accountname")).toString().isEmpty())
        context.ownName = tr("Du über \"%1\"").arg(accounts.first().value(QStringLiteral("accountname")).toString());
    context.ownBubbleColor = ownBubbleColor;
    context.ownTextColor = ownTextColor;
    context.accountNames = accountNames;
    context.textSize = ui->scrollArea->font().pointSize();

    // S9
    QString json = col("jsontextdata");
    if (json.trimmed().isEmpty())
        json = rebuildRecord(db, id, col("cid"));

    // S10
    const QList<QVariantMap> notes = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx_notes WHERE parentid = ? ORDER BY created ASC"), { id.toLongLong() });
    QSet<int> shown;

    // S11
    RenderState state;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    const QJsonObject record = doc.object();
    const bool parsed = doc.isObject() && record.contains(QStringLiteral("messages"));
    if (parsed) {
        const QJsonArray messages = record.value(QStringLiteral("messages")).toArray();
        if (view.paymentNotice && messages.isEmpty() && record.contains(QStringLiteral("paymentAnalyticsData"))) {
            addPaymentNotice(record, context);
            if (record.contains(QStringLiteral("flaggingDisabledDisplayMessage")))
                ui->messageField->setPlainText(record.value(QStringLiteral("flaggingDisabledDisplayMessage")).toString());
            state.offerClosed = true;
        }

        // S12
        for (const QJsonValue &value : messages) {
            const QJsonObject message = value.toObject();
            const QDateTime when = QDateTime::fromString(Dbfunc::fixDateTime(message.value(QStringLiteral("receivedDate")).toString()),
                                                         QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            for (int i = 0; i < notes.size(); ++i) {
                if (shown.contains(i))
                    continue;
                const QDateTime created
                    = QDateTime::fromString(notes.at(i).value(QStringLiteral("created")).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                if (created.isValid() && when.isValid() && created < when) {
                    addNote(notes.at(i), view, context);
                    shown.insert(i);
                    break;
                }
            }
            const Bubble bubble = MessageBubbles::build(message, context, view, state);
            QLabel *label = paneLabel(bubble.labelHtml, bubble.styleSheet);
            label->setProperty("datetime", bubble.receivedDate);
            if (!accounts.isEmpty() && message.contains(QStringLiteral("attachments")))
                addPictures(message, bubble.styleSheet, view.logUnreadable);
            printHtml += bubble.printBlock;
        }

        // S13
        for (int i = 0; i < notes.size(); ++i) {
            if (!shown.contains(i))
                addNote(notes.at(i), view, context);
        }
        lastOfferAmount = state.lastOfferAmount;

        // S14
        bool buttons = false;
        if (col("cid").toLower() == QLatin1String("offer") && !state.offerClosed && !state.sold) {
            buttons = true;
            auto button = [this](const QString &text) {
                auto *b = new QPushButton(text, ui->scrollAreaWidgetContents);
                b->setMinimumHeight(40);
                ui->messageLayout->addWidget(b);
                return b;
            };
            if (state.lastType == QLatin1String("ao") && state.lastDirection == QLatin1String("INBOUND")) {
                connect(button(tr("Deal bestätigen!")), &QPushButton::clicked, this, &Conversations::acceptDealRequested);
            } else if (state.lastType == QLatin1String("ao") && state.lastDirection == QLatin1String("OUTBOUND")) {
                // Nothing can be done about an own accepted offer from here.
                button(tr("Deal abbrechen!"))->setEnabled(false);
            } else {
                connect(button(tr("Angebot von %1 annehmen").arg(QLocale().toCurrencyString(lastOfferAmount))),
                        &QPushButton::clicked, this, &Conversations::acceptOfferRequested);
                connect(button(tr("Gegenangebot machen")), &QPushButton::clicked, this, &Conversations::makeAnOfferRequested);
            }
        }
        ui->frame_2->setVisible(!buttons && !state.offerClosed);

        // S15
        if ((col("cid").contains(QLatin1String("comment")) || col("cidlong").contains(QLatin1String("comment")))
            && !json.contains(QLatin1String("\"offer\":"))) {
            paneLabel(tr("<b>Hinweis:</b> Deine Kommentare sind öffentlich sichtbar"), QLatin1String(kHintStyle))->adjustSize();
        }

        if (view.trackingAndSending) {
            // S16
            const QList<QVariantMap> sale = FolderSql::selectBound(db, QStringLiteral("SELECT keywords FROM items WHERE sale_convid = ?"), { id });
            if (!sale.isEmpty() && !sale.first().value(QStringLiteral("keywords")).toString().isEmpty())
                paneLabel(tr("<b>Trackingnummer:</b> %1").arg(sale.first().value(QStringLiteral("keywords")).toString().toHtmlEscaped()),
                          QLatin1String(kTrackingStyle));
            // S17
            if (!item->data(Sending).toString().isEmpty())
                paneLabel(tr("<b>Antwort wird gerade gesendet...</b>"), QLatin1String(kSendingStyle))->adjustSize();
        }
    }

    // S18
    printHtml += QStringLiteral("</div></body></html>");
    ui->scrollArea->setEnabled(true);
    if (!view.touchesReply) {
        QTimer::singleShot(view.focusDelayMs, this, &Conversations::focusDown);
        return;
    }
    const QString draft = item->data(Draft).toString();
    if (ui->messageField->toPlainText() != draft)
        ui->messageField->setPlainText(draft);
    replyAttachments.clear();
    const QString files = item->data(Attachments).toString();
    if (!files.isEmpty())
        replyAttachments = files.split(QStringLiteral("||"));

    // S19
    applyAttachments();
    QTimer::singleShot(view.focusDelayMs, this, &Conversations::focusDown);
    emit UpdateButtons();

    // S20
    ui->frame_2->setEnabled(item->data(Sending).toString().isEmpty());
}
