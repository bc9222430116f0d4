/*
 * Draws one conversation into the pane's layout and builds the HTML of its print document in the
 * same pass. draw() parses the stored record, merges messages and notes into a plan, lets
 * drawItems() turn the plan into labels and print blocks, and ends with the tail from drawTail().
 * For a long plan the earlier widgets come later through drawDeferred(), and the generation
 * counter that reset() raises stops outdated timer calls. append() adds just the new items when
 * the drawn plan is still the start of the new one. draw() removes no widgets, so reset() comes
 * before it; beginPrint() goes before either and endPrint() after.
 */
#include "PaneRenderer.h"

#include "AspectRatioPixmapLabel.h"
#include "Conversations.h"
#include "PanePictures.h"
#include "common/BrowserOpener.h"
#include "common/Clock.h"
#include "common/MessageText.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/ClickLabel.h"
#include "widgets/SaveAsMenu.h"
#include "adlist/StoredDateTime.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QSet>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char kHintStyle[] = ".QLabel { background-color: orange; color: black; border-radius: 10px }";
const char kTrackingStyle[] = ".QLabel { background-color: orange; color: black; border-radius: 10px; }";
// Holds no selector and no opening brace: addNote() puts ".ClickLabel { " or ".QLabel { " in
// front, and the brace at the end closes that.
const char kNoteStyle[] = "background-color: rgb(255, 248, 190); color: black; border-radius: 10px; }";

// The text format is fixed to rich text, so Qt does not guess: whatever a caller puts into the
// label is read as HTML, and plain text has to be escaped before it gets here.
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
    // With external links switched off, QLabel emits linkActivated instead of opening the link
    // itself. The label is also the context object, so the connection ends with it.
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString &link) { openUrlInBrowser(link); });
}

// The message record rebuilt from the older text table (rows of its cid),
// written into this row only while its record is still blank. Empty when
// there is nothing to rebuild from.
QString rebuildRecord(Dbfunc *db, const QString &id, const QString &cid)
{
    // Without a cid there is nothing to look the old rows up by.
    if (cid.isEmpty())
        return QString();
    QJsonArray messages;
    for (const QVariantMap &row : FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx_text WHERE cid = ?"), { cid })) {
        auto v = [&row](const char *c) { return QJsonValue::fromVariant(row.value(QLatin1String(c))); };
        // The old table writes "05.03.2021 14:07:00" and the record gets "2021-03-05 14:07:00". A
        // date that does not fit the pattern becomes an empty string, and the message is kept.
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
    // Returned whether or not the update changed a row, so the pane can be drawn from the rebuilt
    // record either way.
    return json;
}

} // namespace

// The scroll bar is connected once for the renderer's whole life. The distance from the end is
// noted at each scroll, but it is enforced only while m_anchorBottom is set, which drawItems()
// does when it defers widgets and reset() undoes.
PaneRenderer::PaneRenderer(const PaneTarget &target, QObject *parent)
    : QObject(parent)
    , t(target)
{
    // While the earlier part of a conversation is added above, what is on
    // screen stays where it is (the distance from the end is kept).
    QScrollBar *bar = t.scrollArea->verticalScrollBar();
    // Changes made by the range handler below are skipped through m_adjusting; otherwise a value
    // cut off at the new range would overwrite the distance that is being kept.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (!m_adjusting)
            m_keepFromBottom = bar->maximum() - value;
    });
    // With a maximum of 1000 and a value of 900 the kept distance is 100; when widgets added above
    // raise the maximum to 1500, the value is set to 1400 and the same bubbles stay in view.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        if (!m_anchorBottom)
            return;
        m_adjusting = true;
        bar->setValue(max - m_keepFromBottom);
        m_adjusting = false;
    });
}

// Empties the pane and puts the drawing state back to its start. The print document is not touched
// here; beginPrint() replaces it.
void PaneRenderer::reset()
{
    t.layout->setSizeConstraint(QLayout::SetMinimumSize);
    while (QLayoutItem *item = t.layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // deleteLater() frees the widget only once control is back in the event loop, so it is
            // hidden now to keep it from showing among the new bubbles.
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands the layout item over to the caller, and deleting the item does not delete
        // its widget.
        delete item;
    }
    // The stretch takes index 0 of the layout, which is why the deferred widgets are inserted from
    // index 1 on.
    t.layout->addStretch(1);
    // The menus are created without a parent, so nothing else in this class would free them.
    for (QObject *menu : *t.menus)
        menu->deleteLater();
    t.menus->clear();
    t.widgets->clear();
    *t.lastOfferAmount = 0;
    m_appendable = false;
    m_printBody.clear();
    // A drawDeferred() call still waiting in the event loop carries the old number and returns
    // without drawing.
    ++m_generation;
    m_deferred.clear();
    m_deferredNext = 0;
    m_deferredAt = 1;
    // A negative index tells place() to add at the end.
    m_insertAt = -1;
    m_insertWidgetAt = 0;
    m_anchorBottom = false;
}

// Assigns the print string and so discards the document before it. Both values go into one arg()
// call, which fills the two places at once: a "%2" inside an ad title is not taken for a
// placeholder.
void PaneRenderer::beginPrint(const QVariantMap &row, const BubbleView &view)
{
    // Remote text is escaped; the document runs no script and loads only
    // local pictures.
    *t.printHtml = QStringLiteral("<html><head><meta charset=\"utf-8\">"
                                  "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src file: data:; "
                                  "style-src 'unsafe-inline'\">")
                   + (view.headClosed ? QStringLiteral("</head>") : QString())
                   + QStringLiteral("<body><div style=\"margin: 20px\"><h2 align=center>")
                   + Conversations::tr("Nachrichtenverlauf zu<br/><small>%1 (Anzeigennummer: %2)</small>")
                         .arg(row.value(QStringLiteral("adtitle")).toString().toHtmlEscaped(),
                              row.value(QStringLiteral("adid")).toString().toHtmlEscaped())
                   + QStringLiteral("</h2>");
}

// Closes what beginPrint() opened, so the blocks of draw() or append() must have been added by
// then.
void PaneRenderer::endPrint()
{
    *t.printHtml += QStringLiteral("</div></body></html>");
}

// Takes finished HTML. Where the label lands depends on place(): at the end, or above the drawn
// part during a deferred batch.
QLabel *PaneRenderer::label(const QString &html, const QString &styleSheet)
{
    auto *l = new QLabel(t.contents);
    setUpLabel(l, styleSheet);
    l->setText(html);
    place(l);
    return l;
}

// Keeps the layout and the widget list in step. Every widget that drawDeferred() puts above the
// drawn part also moves the tail down by one, and the two tail counters follow so that append()
// still cuts at the right place.
void PaneRenderer::place(QWidget *w)
{
    if (m_insertAt < 0) {
        t.layout->addWidget(w);
        *t.widgets << w;
        return;
    }
    // Above what is drawn already (the earlier part of a long conversation).
    t.layout->insertWidget(m_insertAt++, w);
    // The list has an index of its own because the layout also holds the stretch: the first
    // deferred widget goes to layout index 1 but to list index 0.
    t.widgets->insert(m_insertWidgetAt++, w);
    ++m_tailStart;
    ++m_tailWidgets;
}

// Part selects the output: PrintOnly writes the print document, WidgetOnly creates labels for
// items already printed, and WidgetAndPrint does both. Files that cannot be read as pictures are
// left out of both.
void PaneRenderer::addPictures(const QJsonObject &message, const QString &styleSheet, bool logUnreadable, Part part)
{
    const QString folder = t.db->messagesImagesPath();
    // The lower bound of 200 keeps pictures usable when the viewport is still very narrow, for
    // instance before it is laid out. The width is also part of what a kept picture is found by.
    const int width = qMax(200, t.scrollArea->viewport()->width());
    for (const QJsonValue &entry : message.value(QStringLiteral("attachments")).toArray()) {
        const QJsonObject a = entry.toObject();
        const QString file = Conversations::attachmentFile(folder, a.value(QStringLiteral("url")).toString(),
                                                           a.value(QStringLiteral("title")).toString());
        if (file.isEmpty())
            continue;
        // A kept picture is shown at once; another one holds its place by
        // the size its header gives and comes when decoded.
        const QImage image = t.pictures->cached(file, width);
        QString error;
        const QSize size = image.isNull() ? PanePictures::scaledSize(file, width, &error) : image.size();
        if (!size.isValid()) {
            // A deferred picture passes here twice, first for print and later for its widget;
            // leaving out WidgetOnly logs it once.
            if (logUnreadable && part != Part::WidgetOnly)
                qWarning() << "Can't read image" << file << ", qr stopped with error" << error;
            continue;
        }
        if (part != Part::WidgetOnly)
            *t.printHtml += QStringLiteral("<div><img alt=\"\" src=\"") + QUrl::fromLocalFile(file).toString().toHtmlEscaped()
                            + QStringLiteral("\" style=\"max-width: 80%; max-height: 800px\"></div>");
        if (part == Part::PrintOnly)
            continue;
        auto *picture = new AspectRatioPixmapLabel(t.contents);
        picture->setScaledContents(true);
        picture->setMargin(10);
        picture->setGeometry(0, 0, 1, 1);
        picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        if (!image.isNull()) {
            picture->setPixmap(QPixmap::fromImage(image));
        } else {
            // A transparent pixmap of the final size takes the picture's place, so the bubbles
            // around it do not jump when the decoded image arrives.
            QPixmap room(size);
            room.fill(Qt::transparent);
            picture->setPixmap(room);
            // The label is the request's target, so the callback, which uses its bare pointer,
            // runs only while it exists. This only queues the decode; startQueued() begins it, and
            // drawDeferred() calls that after each batch.
            t.pictures->request(picture, file, width, [picture, file, logUnreadable](const QImage &decoded, const QString &why) {
                if (decoded.isNull()) {
                    if (logUnreadable)
                        qWarning() << "Can't read image" << file << "with error" << why;
                    // The header was readable but the picture data was not: the label is hidden
                    // rather than left as an empty gap.
                    picture->hide();
                    return;
                }
                picture->setPixmap(QPixmap::fromImage(decoded));
            });
        }
        picture->setStyleSheet(styleSheet);
        picture->setContextMenuPolicy(Qt::CustomContextMenu);
        place(picture);
        // Has no parent; the entry in t.menus is what lets reset() delete it.
        auto *menu = new SaveAsMenu;
        menu->sourceFile = file;
        menu->owner = picture;
        menu->dialogParent = t.dialogParent;
        connect(picture, &QWidget::customContextMenuRequested, menu, &SaveAsMenu::showMenu);
        *t.menus << menu;
    }
}

// Part works as in addPictures(): PrintOnly creates no label, and WidgetOnly returns before the
// print block because that was written in the first pass.
void PaneRenderer::addNote(const QVariantMap &note, const BubbleView &view, const BubbleContext &context, Part part)
{
    const QString stored = note.value(QStringLiteral("note")).toString();
    // "2024-03-05 14:07:00" is shown as "05.03.2024 14:07"; a date that cannot be read gives an
    // empty string.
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
    const QString html = MessageBubbles::layout(context.textSize, Conversations::tr("Deine Notiz"), text, date);
    // A Qt selector with a leading dot matches the exact class and not its subclasses, so a
    // ClickLabel would not take a ".QLabel" rule and needs its own.
    const QString style = (view.clickableNotes ? QStringLiteral(".ClickLabel { ") : QStringLiteral(".QLabel { "))
                          + QLatin1String(kNoteStyle);
    if (part == Part::PrintOnly) {
    } else if (view.clickableNotes) {
        auto *click = new ClickLabel(t.contents);
        setUpLabel(click, style);
        click->setText(html);
        // The id, the note as stored and the shown date travel on the label as properties, so they
        // can be read back without taking the HTML apart.
        click->setProperty("myid", note.value(QStringLiteral("id")).toString());
        click->setProperty("textonly", stored);
        click->setProperty("date", date);
        connect(click, &ClickLabel::doubleClicked, this, &PaneRenderer::noteDoubleClicked);
        place(click);
    } else {
        label(html, style);
    }
    if (part == Part::WidgetOnly)
        return;
    const QString p = QStringLiteral("<p><b>") + Conversations::tr("Deine Notiz") + QLatin1Char(' ') + date
                      + QStringLiteral("</b><br/><br/>") + MessageBubbles::plainToHtml(stored) + QStringLiteral("</p>");
    *t.printHtml += MessageBubbles::printBlock(MessageBubbles::paperStyle(style), p);
}

// Stands in for the bubbles when a record has payment data but an empty message list. It creates a
// label only and adds nothing to the print document.
void PaneRenderer::addPaymentNotice(const QJsonObject &record, const BubbleContext &context)
{
    // 1250 cents become "12.5": the 'g' format drops trailing zeros and uses a point in every
    // locale. A missing price reads as 0.
    const double cents = record.value(QStringLiteral("paymentAnalyticsData")).toObject().value(QStringLiteral("itemPriceInEuroCent")).toDouble();
    QString text = Conversations::tr("Der Nutzer hat keine Nachricht geschrieben, Du hast aber ein Angebot über %1 EUR erhalten, noch "
                                     "unterstützen wir das nicht, schau daher auf eBay Kleinanzeigen direkt")
                       .arg(QString::number(cents / 100, 'g', 15));
    // Copied before links and line breaks are turned into markup, because the "textonly" property
    // below holds the plain text.
    const QString plain = text;
    RemoveLinks(text, false);
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    const QString now = Clock::now().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const QString html = QStringLiteral("<div style=\"font-size: ") + QString::number(context.textSize) + QStringLiteral("pt\">")
                         + text + QStringLiteral("<p style=\"text-align: right\"><small>") + now + QStringLiteral("</small></p></div>");
    QLabel *notice = label(html, QStringLiteral(".QLabel { background-color: rgb(255, 248, 190); color: black; border-radius: 10px; }"));
    notice->setProperty("textonly", plain);
    notice->setProperty("date", Clock::now());
}

// Returns true when buttons were added, which makes drawTail() hide the reply. The cid is compared
// regardless of case; closed and sold offers get no buttons.
bool PaneRenderer::addOfferButtons(const QVariantMap &row, const RenderState &state)
{
    if (row.value(QStringLiteral("cid")).toString().toLower() != QLatin1String("offer") || state.offerClosed || state.sold)
        return false;
    // Buttons go to the end of the layout and not into t.widgets, so append() removes them by
    // layout position.
    auto button = [this](const QString &text) {
        auto *b = new QPushButton(text, t.contents);
        b->setMinimumHeight(40);
        t.layout->addWidget(b);
        return b;
    };
    // The last message's type and direction decide: "ao" INBOUND can be confirmed, "ao" OUTBOUND
    // gets a disabled button, and anything else offers to accept the last amount or to make a
    // counter-offer.
    if (state.lastType == QLatin1String("ao") && state.lastDirection == QLatin1String("INBOUND")) {
        connect(button(Conversations::tr("Deal bestätigen!")), &QPushButton::clicked, this, &PaneRenderer::acceptDealClicked);
    } else if (state.lastType == QLatin1String("ao") && state.lastDirection == QLatin1String("OUTBOUND")) {
        // Nothing can be done about an own accepted offer from here.
        button(Conversations::tr("Deal abbrechen!"))->setEnabled(false);
    } else {
        connect(button(Conversations::tr("Angebot von %1 annehmen").arg(QLocale().toCurrencyString(*t.lastOfferAmount))),
                &QPushButton::clicked, this, &PaneRenderer::acceptOfferClicked);
        connect(button(Conversations::tr("Gegenangebot machen")), &QPushButton::clicked, this, &PaneRenderer::makeAnOfferClicked);
    }
    return true;
}

// Looks for the "offer" key in the raw JSON text, so it counts at any depth of the record. The
// search for "comment" is case-sensitive.
void PaneRenderer::addHint(const QVariantMap &row, const QString &json)
{
    if ((row.value(QStringLiteral("cid")).toString().contains(QLatin1String("comment"))
         || row.value(QStringLiteral("cidlong")).toString().contains(QLatin1String("comment")))
        && !json.contains(QLatin1String("\"offer\":")))
        label(Conversations::tr("<b>Hinweis:</b> Deine Kommentare sind öffentlich sichtbar"), QLatin1String(kHintStyle))->adjustSize();
}

// Uses the first sale linked to this conversation and adds nothing when there is none or its
// keywords are empty. The value is escaped because the label reads rich text.
void PaneRenderer::addTracking(const QString &id)
{
    const QList<QVariantMap> sale = FolderSql::selectBound(t.db, QStringLiteral("SELECT keywords FROM items WHERE sale_convid = ?"), { id });
    if (!sale.isEmpty() && !sale.first().value(QStringLiteral("keywords")).toString().isEmpty())
        label(Conversations::tr("<b>Trackingnummer:</b> %1").arg(sale.first().value(QStringLiteral("keywords")).toString().toHtmlEscaped()),
              QLatin1String(kTrackingStyle));
}

namespace {

// A stored date-time as written, compared without a time zone; invalid
// when it cannot be read.
QDateTime asWritten(const QString &text)
{
    QDate date;
    QTime time;
    // Both sides of a comparison get the same UTC mark, so a local clock change can neither shift
    // a written time nor make it invalid.
    return StoredDateTime::read(text, &date, &time) ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

// Where each note and message of a record goes: a note older than a message
// comes before it (at most one before each), the rest after the last one.
QList<PaneRenderer::PlanItem> planOf(const QJsonArray &messages, const QList<QVariantMap> &notes)
{
    // Notes from 10:00 and 11:00 with messages from 12:00 and 13:00 give note, message, note,
    // message: the second note waits for the second message although it is older than the first.
    QList<PaneRenderer::PlanItem> plan;
    QVector<QDateTime> created;
    created.reserve(notes.size());
    for (const QVariantMap &note : notes)
        created << asWritten(note.value(QStringLiteral("created")).toString());
    QVector<bool> shown(notes.size(), false);
    int waiting = notes.size();
    for (int m = 0; m < messages.size(); ++m) {
        // A message's time only matters while a note waits.
        if (waiting > 0) {
            const QDateTime when
                = asWritten(Dbfunc::fixDateTime(messages.at(m).toObject().value(QStringLiteral("receivedDate")).toString()));
            for (int i = 0; i < notes.size(); ++i) {
                if (shown.at(i))
                    continue;
                // Equal times leave the note after the message. A note without a readable date
                // never passes this test and ends up after the last message.
                if (created.at(i).isValid() && when.isValid() && created.at(i) < when) {
                    plan.append({ true, i });
                    shown[i] = true;
                    --waiting;
                    break;
                }
            }
        }
        plan.append({ false, m });
    }
    for (int i = 0; i < notes.size(); ++i) {
        if (!shown.at(i))
            plan.append({ true, i });
    }
    // Each message and each note is in the plan exactly once, so its size is the sum of both
    // lists.
    return plan;
}

// planOf() takes the first waiting note that fits, so it relies on this order. append() compares
// the full rows, so any changed column of a note leads to a full drawing.
QList<QVariantMap> notesOf(Dbfunc *db, const QString &id)
{
    return FolderSql::selectBound(db, QStringLiteral("SELECT * FROM conversationsx_notes WHERE parentid = ? ORDER BY created ASC"),
                                  { id.toLongLong() });
}

} // namespace

// Handles the plan from index from on: 0 for a full drawing, the size of the drawn plan for
// append(). Items must run in order, because state is carried from one message to the next.
void PaneRenderer::drawItems(const QList<PlanItem> &plan, int from, const QJsonArray &messages, const QList<QVariantMap> &notes,
                             const BubbleContext &context, const BubbleView &view, bool accountExists, RenderState &state,
                             const std::function<void(const QJsonObject &)> &beforeBubble)
{
    const int printStart = t.printHtml->size();
    // A long conversation shows its end at once; the widgets of the earlier
    // part follow from the event loop, a few at a time, above it (the print
    // document and the offer state take every message at once).
    const int eager = from == 0 && plan.size() > kEagerItems ? plan.size() - kEagerItems : from;
    // With a plan 10 items longer than kEagerItems, items 0 to 9 get only their print block now.
    // Their inputs are copied because the arguments are references that may be gone when the timer
    // fires.
    if (eager > from) {
        m_deferred.clear();
        m_deferredNext = 0;
        m_deferView = view;
        m_deferContext = context;
        m_deferAccount = accountExists;
        m_deferMessages = messages;
        m_deferNotes = notes;
    }
    for (int k = from; k < plan.size(); ++k) {
        const PlanItem &item = plan.at(k);
        const Part part = k < eager ? Part::PrintOnly : Part::WidgetAndPrint;
        // Added before the item is handled, so positions in m_deferred match those in the plan. A
        // message's bubble is filled in below; a note keeps the empty one and is drawn from
        // m_deferNotes.
        if (part == Part::PrintOnly)
            m_deferred.append({ item, Bubble() });
        if (item.note) {
            addNote(notes.at(item.index), view, context, part);
            continue;
        }
        const QJsonObject message = messages.at(item.index).toObject();
        if (beforeBubble)
            beforeBubble(message);
        // Built even when the widget comes later, since the offer state has to take in every
        // message before drawTail() reads it. drawDeferred() reuses the stored bubble, so no
        // message counts twice.
        const Bubble bubble = MessageBubbles::build(message, context, view, state);
        const bool pictures = (accountExists || view.picturesWithoutAccount) && message.contains(QStringLiteral("attachments"));
        if (part == Part::PrintOnly) {
            m_deferred.last().bubble = bubble;
            if (pictures)
                addPictures(message, bubble.styleSheet, view.logUnreadable, Part::PrintOnly);
            *t.printHtml += bubble.printBlock;
            continue;
        }
        // On screen the pictures follow their bubble; in print they precede its text, because
        // addPictures() writes its blocks before the bubble's block is added.
        addBubble(bubble, view);
        if (pictures)
            addPictures(message, bubble.styleSheet, view.logUnreadable, Part::WidgetAndPrint);
        *t.printHtml += bubble.printBlock;
    }
    // Collects only what this call added, without the document head. append() puts this body into
    // a freshly begun print document ahead of the new blocks.
    m_printBody += t.printHtml->midRef(printStart);
    if (eager > from) {
        m_deferredAt = 1;   // below the stretch
        m_insertWidgetAt = 0;
        // From here on the range handler holds the view, and a distance of 0 means it stays at the
        // very end until the user scrolls.
        m_anchorBottom = true;
        m_keepFromBottom = 0;
        const quint64 generation = m_generation;
        // Runs from the event loop, after drawTail() has set the tail counters that place() raises
        // for each deferred widget. With this as context, the timer call is dropped if the
        // renderer is destroyed.
        QTimer::singleShot(0, this, [this, generation] { drawDeferred(generation); });
    }
}

void PaneRenderer::addBubble(const Bubble &bubble, const BubbleView &view)
{
    QLabel *bubbleLabel = label(bubble.labelHtml, bubble.styleSheet);
    if (view.bubbleDate)
        bubbleLabel->setProperty("datetime", bubble.receivedDate);
}

// Draws the next kDeferredChunk plan items above what is on screen, in plan order, and queues
// itself again while some are left.
void PaneRenderer::drawDeferred(quint64 generation)
{
    if (generation != m_generation || m_deferredNext >= m_deferred.size())
        return;
    // Painting is held back so that a whole batch appears in one repaint.
    t.contents->setUpdatesEnabled(false);
    const int placeAt = m_insertAt;
    m_insertAt = m_deferredAt;
    const int end = qMin(m_deferred.size(), m_deferredNext + kDeferredChunk);
    for (; m_deferredNext < end; ++m_deferredNext) {
        const Deferred &d = m_deferred.at(m_deferredNext);
        if (d.item.note) {
            addNote(m_deferNotes.at(d.item.index), m_deferView, m_deferContext, Part::WidgetOnly);
            continue;
        }
        addBubble(d.bubble, m_deferView);
        const QJsonObject message = m_deferMessages.at(d.item.index).toObject();
        if ((m_deferAccount || m_deferView.picturesWithoutAccount) && message.contains(QStringLiteral("attachments")))
            addPictures(message, d.bubble.styleSheet, m_deferView.logUnreadable, Part::WidgetOnly);
    }
    // place() moved the index past the batch: starting at 1, eight bubbles and one picture leave
    // it at 10, where the next batch goes on. Restoring m_insertAt lets an append() between two
    // batches add at the end again.
    m_deferredAt = m_insertAt;
    m_insertAt = placeAt;
    t.contents->setUpdatesEnabled(true);
    if (t.pictures)
        t.pictures->startQueued();
    // Queued rather than looped, so input and painting get their turn between batches.
    if (m_deferredNext < m_deferred.size())
        QTimer::singleShot(0, this, [this, generation] { drawDeferred(generation); });
}

// Also true when nothing was deferred, as both numbers are 0 then.
bool PaneRenderer::isComplete() const
{
    return m_deferredNext >= m_deferred.size();
}

// Notes where the tail begins before adding any of it, so append() can cut it off again. The offer
// amount is handed to the target first because addOfferButtons() puts it on a button.
void PaneRenderer::drawTail(const QVariantMap &row, const QString &json, const BubbleView &view, Outcome &out)
{
    m_tailStart = t.layout->count();
    m_tailWidgets = t.widgets->size();
    const RenderState &state = out.state;
    *t.lastOfferAmount = state.lastOfferAmount;
    const QString id = row.value(QStringLiteral("id")).toString();
    if (!view.buttonsAfterHints)
        out.offerButtons = addOfferButtons(row, state);
    addHint(row, json);
    if (view.trackingAndSending)
        addTracking(id);
    if (view.buttonsAfterHints)
        out.offerButtons = addOfferButtons(row, state);
    // A sold offer that is not closed gets no buttons and so keeps its reply.
    out.hideReply = out.offerButtons || state.offerClosed;
}

PaneRenderer::Outcome PaneRenderer::draw(const QVariantMap &row, const BubbleContext &context, const BubbleView &view,
                                         bool accountExists, const std::function<void(const QJsonObject &)> &beforeBubble)
{
    Outcome out;
    // Stays false on the early return below, so append() refuses to build on a record that was not
    // drawn.
    m_appendable = false;
    const QString id = row.value(QStringLiteral("id")).toString();

    // The record, rebuilt from the older text table when blank.
    QString json = row.value(QStringLiteral("jsontextdata")).toString();
    if (json.trimmed().isEmpty())
        json = rebuildRecord(t.db, id, row.value(QStringLiteral("cid")).toString());

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    out.readable = error.error == QJsonParseError::NoError;
    const QJsonObject record = doc.object();
    out.messages = doc.isObject() && record.contains(QStringLiteral("messages"));
    // Stops for JSON that cannot be parsed, which includes a blank record with nothing to rebuild
    // from. Readable JSON without messages goes on only when the view wants notes alone.
    if (!out.messages && !(view.notesWithoutMessages && out.readable))
        return out;
    out.drawn = true;

    const QList<QVariantMap> notes = notesOf(t.db, id);
    RenderState &state = out.state;
    QJsonArray messages;
    if (out.messages) {
        messages = record.value(QStringLiteral("messages")).toArray();
        if (view.paymentNotice && messages.isEmpty() && record.contains(QStringLiteral("paymentAnalyticsData"))) {
            addPaymentNotice(record, context);
            if (record.contains(QStringLiteral("flaggingDisabledDisplayMessage")))
                out.flaggingText = record.value(QStringLiteral("flaggingDisabledDisplayMessage")).toString();
            // Treating the offer as closed hides the reply, prevents the offer buttons and rules
            // out append() for this drawing.
            state.offerClosed = true;
        }
    }
    const QList<PlanItem> plan = planOf(messages, notes);
    m_printBody.clear();
    drawItems(plan, 0, messages, notes, context, view, accountExists, state, beforeBubble);
    drawTail(row, json, view, out);

    // What a later arrival needs to add only what is new.
    m_appendable = out.messages && !messages.isEmpty() && !state.offerClosed;
    // Kept for append() to compare with. A drawing without messages or with a closed offer does
    // not count as appendable.
    m_id = id;
    m_view = view;
    m_plan = plan;
    m_messages = messages;
    m_notes = notes;
    m_state = state;
    m_accountExists = accountExists;
    return out;
}

// Every check comes before the first change to the pane, so a refusal leaves it as it was and
// returns an outcome without appended set.
PaneRenderer::Outcome PaneRenderer::append(const QVariantMap &row, const BubbleContext &context, const BubbleView &view,
                                           bool accountExists)
{
    Outcome out;
    const QString id = row.value(QStringLiteral("id")).toString();
    const QString json = row.value(QStringLiteral("jsontextdata")).toString();
    if (!m_appendable || id != m_id || accountExists != m_accountExists)
        return out;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    const QJsonObject record = doc.object();
    if (error.error != QJsonParseError::NoError || !record.contains(QStringLiteral("messages")))
        return out;
    const QJsonArray messages = record.value(QStringLiteral("messages")).toArray();
    if (messages.size() < m_messages.size())
        return out;
    // The drawn messages must be equal field by field, since their bubbles are not built again.
    for (int i = 0; i < m_messages.size(); ++i) {
        if (messages.at(i) != m_messages.at(i))
            return out;
    }
    const QList<QVariantMap> notes = notesOf(t.db, id);
    if (notes != m_notes)
        return out;
    // What is drawn must be the start of what a full drawing would show.
    const QList<PlanItem> plan = planOf(messages, notes);
    if (plan.size() < m_plan.size())
        return out;
    // Equal messages and notes are not enough. With two notes after message 0 the drawn plan is
    // m0, n0, n1; a newer message 1 makes it m0, n0, m1, n1, which differs at the third place and
    // needs a full drawing.
    for (int k = 0; k < m_plan.size(); ++k) {
        if (plan.at(k).note != m_plan.at(k).note || plan.at(k).index != m_plan.at(k).index)
            return out;
    }

    // The tail (offer buttons, hint, tracking number, sending notice) is
    // drawn anew below the new bubbles.
    while (t.layout->count() > m_tailStart) {
        QLayoutItem *item = t.layout->takeAt(t.layout->count() - 1);
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // The labels taken out above are about to be deleted, so their pointers must leave the list
    // too. It is counted apart from the layout because the stretch and the offer buttons are not
    // in it.
    while (t.widgets->size() > m_tailWidgets)
        t.widgets->removeLast();

    out.readable = true;
    out.messages = true;
    out.drawn = true;
    out.appended = true;
    // Goes on from the state after the last drawn message, as only the new ones are built.
    out.state = m_state;
    *t.printHtml += m_printBody;
    const BubbleView look = appendView(view);
    // An appendable drawing has at least one message, so from is above 0 and nothing is deferred
    // here. Batches still waiting from draw() keep their entries and go on afterwards.
    drawItems(plan, m_plan.size(), messages, notes, context, look, accountExists, out.state, {});
    drawTail(row, json, look, out);
    m_appendable = !out.state.offerClosed;
    // The id, the notes and the account flag were found equal above and need no update.
    m_plan = plan;
    m_messages = messages;
    m_state = out.state;
    return out;
}

// New bubbles keep the look of those already drawn; only the reply, head and focus settings come
// from the current call.
BubbleView PaneRenderer::appendView(const BubbleView &view) const
{
    BubbleView look = m_view;
    look.touchesReply = view.touchesReply;
    look.headClosed = view.headClosed;
    look.focusDelayMs = view.focusDelayMs;
    return look;
}

// Writes accountExists in every case, so the pointer must not be null. The result decides whether
// attachments are shown when the view does not allow pictures without an account.
BubbleContext PaneRenderer::bubbleContext(Dbfunc *db, const QVariantMap &row, const QString &ownBubbleColor,
                                          const QString &ownTextColor, const QMap<QString, QString> &accountNames, int textSize,
                                          bool *accountExists)
{
    BubbleContext context;
    context.row = row;
    context.ownName = Conversations::tr("Du hast geschrieben");
    const QList<QVariantMap> accounts = FolderSql::selectBound(db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"),
                                                               { row.value(QStringLiteral("account")).toInt() });
    *accountExists = !accounts.isEmpty();
    // An account without a name still counts as existing, but the general wording set above stays.
    if (!accounts.isEmpty() && !accounts.first().value(QStringLiteral("accountname")).toString().isEmpty())
        context.ownName = Conversations::tr("Du über \"%1\"").arg(accounts.first().value(QStringLiteral("accountname")).toString());
    context.ownBubbleColor = ownBubbleColor;
    context.ownTextColor = ownTextColor;
    context.accountNames = accountNames;
    context.textSize = textSize;
    context.today = Clock::today();
    return context;
}
