/*
 * Runs the conversation list with its search field, boxes, markers and menus, and wires up the
 * message pane beside it. A change in a box or the search field leads through reload to
 * reloadList, which builds one query from all the controls; fillList then adds rows that know only
 * their id. The rows fetch their columns in batches through rowSource, which calls readRows and
 * fillRow. A single changed conversation goes through refreshRow instead. The flags filling and
 * listLoaded keep the boxes from reloading the list while they are being filled or before a first
 * list was asked for.
 */
#include "Conversations.h"
#include "ui_Conversations.h"

#include "ConversationListQuery.h"
#include "ConversationListRole.h"
#include "ConFrame.h"
#include "ConWidget.h"
#include "ConversationPopUp.h"
#include "PanePictures.h"
#include "PaneRenderer.h"
#include "ReplyArea.h"
#include "adlist/StoredDateTime.h"
#include "condelegate.h"
#include "common/Clock.h"
#include "common/LogFile.h"
#include "common/MarkerColourText.h"
#include "common/PaletteHelpers.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "settings/MarkerEdit.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextBlock>
#include <QTimer>

using namespace ConversationListRole;

namespace {

// QSettings cannot be copied; returning it like this works because C++17 builds the object
// directly at the caller.
QSettings conversationSettings()
{
    return QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
}

// The columns a list row is filled from, in the order of rowColumns.
enum RowColumn {
    // The order must match rowColumns below, as both are used with the same index. A new column
    // needs an entry in both, and RowColumnCount has to stay last.
    ColAdTitle, ColAdImage, ColTextShort, ColPlatform, ColBuyerName, ColSellerName, ColRole, ColReceivedDate,
    ColId, ColUnread, ColBoundness, ColAdId, ColViewCount, ColWatchCount, ColPrice, ColPriceType, ColFolder,
    ColMarker, ColAccount, ColCid, ColAccountName, ColUserName, ColCidLong, ColFixedNote, ColLastError,
    RowColumnCount
};

// With too few names the array would still compile and end in null pointers, so a column added to
// the enum must be added here too.
const char *const rowColumns[RowColumnCount] = {
    "adtitle", "adimage", "textshort", "platform", "buyername", "sellername", "role", "receiveddate",
    "id", "unread", "boundness", "adid", "viewcount", "watchcount", "price", "pricetype", "folder",
    "marker", "account", "cid", "accountname", "username", "cidlong", "fixednote", "lasterror",
};

// Where each row column stands in the query's result, -1 when it has none;
// read once per query, not per row.
QVector<int> rowColumnPositions(const QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    QVector<int> positions(RowColumnCount);
    // indexOf gives -1 for a column the query lacks; readRows turns that into an empty value
    // instead of reading a wrong column.
    for (int i = 0; i < RowColumnCount; ++i)
        positions[i] = record.indexOf(QLatin1String(rowColumns[i]));
    return positions;
}

// One row as a map from column name to value, for the paths that read a single conversation. The
// batch path uses positions instead, which spares building a map for each row.
QVariantMap recordOf(const QSqlQuery &query)
{
    QVariantMap row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), query.value(i));
    return row;
}

} // namespace

Conversations::Conversations(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Conversations)
    , db(new Dbfunc(QStringLiteral("Conversations")))
    , mainWindow(parent)
    , rowSource(std::make_shared<ConversationListItem::Source>())
    , pictures(new PanePictures(this))
{
    // The rows reach the database only through this function, which holds this window's pointer;
    // the destructor therefore has to take it away again.
    rowSource->read = [this](const QList<ConversationListItem *> &items) { return readRows(items); };
    // setupUi also connects the slots named on_..., so from here on changes to the boxes call
    // them, even while the constructor is still filling the boxes.
    ui->setupUi(this);
    ui->frame_2->setEnabled(false);
    if (isDarkPalette()) {
        QPalette palette = ui->scrollAreaWidgetContents->palette();
        palette.setBrush(QPalette::All, QPalette::Window, QColor(38, 38, 38));
        ui->scrollAreaWidgetContents->setPalette(palette);
    }

    ui->Limitor->addItem(tr("150 Nachrichten"), 150);
    ui->Limitor->addItem(tr("300 Nachrichten"), 300);
    ui->Limitor->addItem(tr("500 Nachrichten"), 500);
    // The data of an entry is the limit itself, and 0 means none; reloadList passes it on as it
    // is.
    ui->Limitor->addItem(tr("Alle anzeigen"), 0);
    ui->Limitor->setCurrentIndex(0);
    ui->Limitor->show();

    connect(ui->SearchByConv, &QLineEdit::returnPressed, this, &Conversations::searchby_returnPressed);
    connect(ui->SearchByConv, &QLineEdit::textChanged, this, &Conversations::searchby_textChanged);
    connect(ui->SearchByConvInText, &QCheckBox::clicked, this, &Conversations::searchby_returnPressed);

    // Taken once, before applyTextSize changes the font. Reading it later would add the size steps
    // on top of steps already applied.
    baseFontSize = ui->scrollArea->font().pointSize();
    applyTextSize();

    ReplyArea::ownBubbleColours(&ownBubbleColor, &ownTextColor);
    textShortcuts = ReplyArea::textShortcuts(db);

    // The filter sees the key presses of the reply field first, so that Return can expand a text
    // shortcut before it makes a new line.
    ui->messageField->installEventFilter(this);
    ui->DelAttachButton->setEnabled(false);
    ui->DelAttachButton->hide();
    ui->messagelist->setAttribute(Qt::WA_MacShowFocusRect, false);
    delegate = new condelegate(ui->messagelist);
    ui->messagelist->setItemDelegate(delegate);
    // Every row has the delegate's one height: the list lays out many
    // thousand rows without asking each for its size.
    ui->messagelist->setUniformItemSizes(true);
    ui->gridLayout->setSpacing(0);

    fillTemplateBox(QStringLiteral("0"));

    fillAccountBox();
    // Set only now because fillAccountBox ends by clearing the flag; set before that call, it
    // would not cover the filter box.
    filling = true;

    ui->filterbox->addItem(tr("Alle Nachrichten"), 0);
    // The separator takes index 1, so index and data differ from here on: "Alle unbeantworteten"
    // stands at index 2 with the data 1. The code therefore goes by the data, and refreshRow
    // depends on that 1.
    ui->filterbox->insertSeparator(1);
    ui->filterbox->addItem(tr("Alle unbeantworteten"), 1);
    ui->filterbox->addItem(tr("Alle beantworteten"), 2);
    ui->filterbox->addItem(tr("Alle ungelesenen"), 3);
    ui->filterbox->addItem(tr("Alle markierten"), 4);
    ui->filterbox->addItem(tr("Bewertung offen"), 5);

    contextMenu = new QMenu(this);
    contextMenu->addAction(ui->convActionBlockieren);
    contextMenu->addAction(ui->convActionArchivieren);
    contextMenu->addAction(ui->convActionAnzeige_im_Browser_aufrufen);
    contextMenu->addAction(ui->convActionTexte_neu_einlesen);
    contextMenu->addSeparator();
    markerMenu = contextMenu->addMenu(tr("Markierung"));
    markerMenu->addAction(ui->convActionRot);
    markerMenu->addAction(ui->convActionBlau);
    markerMenu->addAction(ui->convActionGr_n);
    markerMenu->addAction(ui->convActionLila);
    markerMenu->addAction(ui->convActionGelb);
    markerMenu->addSeparator();
    markerMenu->addAction(ui->convActionKeine_Markierung);
    markerMenu->addSeparator();
    markerMenu->addAction(ui->convActionMarker_bearbeiten);
    contextMenu->addSeparator();
    contextMenu->addAction(ui->convActionKonversation_dauerhaft_l_schen);
    contextMenu->addSeparator();
    contextMenu->addAction(ui->convActionHinweis_zur_Nachricht);

    // The keys work while the list has the focus, and only then: the ad
    // list has marker keys of its own.
    ui->messagelist->setAlternatingRowColors(true);
    // An action's shortcut works only in a widget that has the action, so the entries of both
    // menus are added to the list as well.
    ui->messagelist->addActions(contextMenu->actions());
    ui->messagelist->addActions(markerMenu->actions());
    for (QAction *a : ui->messagelist->actions()) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->setShortcutVisibleInContextMenu(true);
    }
    filling = false;

    // Qt tells the main Return key from the Enter key of the number pad, so sending takes two
    // shortcuts. Both work only while the reply field itself has the focus.
    returnShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), ui->messageField);
    returnShortcut->setContext(Qt::WidgetShortcut);
    enterShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), ui->messageField);
    enterShortcut->setContext(Qt::WidgetShortcut);
    connect(returnShortcut, &QShortcut::activated, this, &Conversations::on_pushButton_clicked);
    connect(enterShortcut, &QShortcut::activated, this, &Conversations::on_pushButton_clicked);
    // The pane's offer buttons and note bubbles.
    connect(this, &Conversations::acceptDealRequested, this, &Conversations::acceptDeal);
    connect(this, &Conversations::acceptOfferRequested, this, &Conversations::acceptOffer);
    connect(this, &Conversations::makeAnOfferRequested, this, &Conversations::makeAnOffer);
    connect(this, &Conversations::noteLabelDoubleClicked, this, &Conversations::editNote);
    PaneTarget target;
    target.db = db;
    target.scrollArea = ui->scrollArea;
    target.contents = ui->scrollAreaWidgetContents;
    target.layout = ui->messageLayout;
    target.dialogParent = this;
    target.pictures = pictures;
    // The renderer gets pointers to members of this window, so both work on the same printed text,
    // widgets, menus and last offer; nothing has to be handed back.
    target.printHtml = &printHtml;
    target.widgets = &paneWidgets;
    target.menus = &attachmentMenus;
    target.lastOfferAmount = &lastOfferAmount;
    renderer = new PaneRenderer(target, this);
    connect(renderer, &PaneRenderer::acceptDealClicked, this, &Conversations::acceptDealRequested);
    connect(renderer, &PaneRenderer::acceptOfferClicked, this, &Conversations::acceptOfferRequested);
    connect(renderer, &PaneRenderer::makeAnOfferClicked, this, &Conversations::makeAnOfferRequested);
    connect(renderer, &PaneRenderer::noteDoubleClicked, this, &Conversations::noteLabelDoubleClicked);

    ui->splitter->setCollapsible(0, false);
    ui->splitter->setCollapsible(1, false);
    // The pane's floor moves to its message area: a width set on the pane
    // itself would let the splitter squeeze the reply buttons below theirs.
    ui->scrollArea->setMinimumWidth(ui->splitter_2->minimumWidth());
    ui->splitter_2->setMinimumWidth(0);
    // On a first start the setting is empty; restoreState then refuses it and the splitter keeps
    // its layout.
    ui->splitter->restoreState(conversationSettings().value(QStringLiteral("conv_splitter/geometry")).toByteArray());
    // The parent's height serves as measure because this widget has not been laid out yet. The
    // messages get two thirds and the reply area one: 900 gives 600 and 300.
    const int h = parent ? parent->height() : height();
    ui->splitter_2->setSizes({ 2 * (h / 3), h / 3 });
    connect(ui->scrollAreaWidgetContents, &ConWidget::hasADrop, this, &Conversations::hasADrop);
    connect(ui->frame_2, &ConFrame::hasADrop, this, &Conversations::hasADrop);

    // Comes last, as it needs the finished marker menu to find its place behind the fixed colours.
    loadMarkerMenu();
}

// The order matters: the rows lose their source before the connection goes, and the splitter state
// is saved while the widgets are still reachable. Deleting ui frees only the struct of pointers;
// the widgets, the list and its rows among them, follow later with the base class.
Conversations::~Conversations()
{
    // Rows still in the list read nothing once the connection is gone.
    rowSource->read = nullptr;
    QSettings settings = conversationSettings();
    settings.setValue(QStringLiteral("conv_splitter/geometry"), ui->splitter->saveState());
    // Without this, events during the teardown could still reach eventFilter, which uses ui.
    ui->messageField->removeEventFilter(this);
    delete returnShortcut;
    delete enterShortcut;
    qDeleteAll(attachmentMenus);
    qDeleteAll(ownMarkers);
    // A view does not own its delegate, so it is detached first and then deleted here.
    ui->messagelist->setItemDelegate(nullptr);
    delete delegate;
    delete db;
    delete ui;
}

ConversationListWidget *Conversations::messageList() const
{
    return ui->messagelist;
}

QScrollArea *Conversations::messageArea() const
{
    return ui->scrollArea;
}

bool Conversations::isArchiveShown() const
{
    return ui->ShowArchiv->isChecked();
}

// Gives "0" when nothing is selected, so callers compare with "0" and not with an empty text. With
// several rows selected, the first of the list counts.
QString Conversations::selectedConversationId() const
{
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    if (selected.isEmpty())
        return QStringLiteral("0");
    return selected.first()->data(Id).toString();
}

// Can be called as often as needed, since it starts from baseFontSize each time: a base of 9 and 2
// steps give 11, also on the second call. The lower bound of 1 is there because Qt rejects sizes
// of zero and below.
void Conversations::applyTextSize()
{
    QFont font = ui->scrollArea->font();
    font.setPointSize(qMax(1, baseFontSize + qApp->property("TextSizeSteps").toInt()));
    ui->scrollArea->setFont(font);
    ui->messageField->setFont(font);
}

// The folder to return to is kept on the button itself; backToAdFolder reads it from there and
// gives 0 if none was ever set.
void Conversations::showBackToAd(int folder)
{
    ui->BackToAd->setProperty("folder", folder);
    ui->BackToAd->show();
}

void Conversations::hideBackToAd()
{
    ui->BackToAd->hide();
}

int Conversations::backToAdFolder() const
{
    return ui->BackToAd->property("folder").toInt();
}

void Conversations::on_BackToAd_clicked()
{
    emit backToAdRequested(backToAdFolder());
}

void Conversations::focusDown()
{
    // The scroll bar limits the value to its maximum, so a large number means the end of the pane.
    ui->scrollArea->verticalScrollBar()->setValue(100000);
}

// Without a current entry the result is 0, which is also the data of the first entry of the
// account and filter boxes and of the unlimited entry of the limit box.
int Conversations::comboData(const QComboBox *box) const
{
    return box->currentData().toInt();
}

// The list ------------------------------------------------------------------

void Conversations::reloadList(int folder, const QString &restriction, bool force)
{
    // The text form is parsed into the same filter type that the other overload takes. It replaces
    // the filter of the last load, so the ad restriction ends as soon as a reload comes without
    // one.
    m_adFilter = ConversationFilter::parse(restriction);
    listLoaded = true;
    currentFolder = folder;

    ConversationListQuery::Conditions c;
    c.folder = folder;
    c.search = ui->SearchByConv->text();
    c.inText = ui->SearchByConvInText->isChecked();
    c.archive = ui->ShowArchiv->isChecked();
    // One action serves both directions; its text has to follow the view, as an archived
    // conversation can only be restored.
    ui->convActionArchivieren->setText(c.archive ? tr("Wiederherstellen") : tr("Archivieren"));
    c.account = comboData(ui->accountBox);
    c.filter = comboData(ui->filterbox);
    c.limit = comboData(ui->Limitor);
    c.restriction = m_adFilter;
    c.mySql = db->isMySql;
    const ConversationListQuery query = ConversationListQuery::build(c);
    // The same query is not run again, which keeps the selection and the rows already read. With
    // force it runs anyway, for when the data may have changed but not the conditions. The buttons
    // are updated in both cases.
    if (query.key() == lastListQuery && !force) {
        emit UpdateButtons();
        return;
    }

    const bool ok = fillList(query);

    int total = 0;
    // Without a limit the list holds every row the count would find.
    if (ok && c.limit <= 0) {
        // Saves a second query.
        total = ui->messagelist->count();
    } else if (ok) {
        QSqlQuery count(db->database);
        if (FolderSql::execBound(db, count, query.countSql, query.countValues) && count.next())
            total = count.value(0).toInt();
    }
    // The smallest limit is 150, so with up to 150 hits the choice would make no difference. A
    // failed list or count leaves total at 0 and hides the box as well.
    ui->Limitor->setVisible(total >= 151);
    emit UpdateButtons();
}

// Loads the list for a ready filter, such as one ad. Search text, archive, account and filter box
// are left out on purpose of this query; only the limit still applies, although its box is hidden.
// It does not compare with the last query and so always reads anew.
void Conversations::reloadList(int folder, const ConversationFilter &filter)
{
    // The filter's values enter as bound values; it outlives the reload so
    // that the window can tell what the list shows.
    listLoaded = true;
    currentFolder = folder;
    ConversationListQuery::Conditions c;
    c.folder = folder;
    c.restriction = filter;
    c.mySql = db->isMySql;
    c.limit = comboData(ui->Limitor);
    fillList(ConversationListQuery::build(c));
    m_adFilter = filter;
    ui->Limitor->setVisible(false);
    emit UpdateButtons();
}

bool Conversations::fillList(const ConversationListQuery &query)
{
    // The ids alone, in the list's order: a row's columns are read when it
    // is first shown or asked for, a batch of rows at a time.
    QSqlQuery rows(db->database);
    // The ids are read once from front to back, so the driver need not keep earlier rows.
    rows.setForwardOnly(true);
    const bool ok = FolderSql::execBound(db, rows, query.idSql, query.values);
    // A failed query is not remembered, so the next reload tries again.
    lastListQuery = ok ? query.key() : QString();
    // Painting is off while the rows change, or each added row could cause a repaint. There must
    // be no return before it is switched on again.
    ui->messagelist->setUpdatesEnabled(false);
    ui->messagelist->clear();
    // Each item gets its id and the shared source only. After a failed query the loop does not run
    // and the list stays empty.
    while (ok && rows.next())
        ui->messagelist->addItem(new ConversationListItem(rows.value(0).toLongLong(), rowSource));
    ui->messagelist->setUpdatesEnabled(true);
    if (ui->messagelist->count() > 0) {
        // Selecting the first row raises the selection signal, and the list takes the focus. That
        // is why the search slots put the focus back into their field afterwards.
        ui->messagelist->setCurrentRow(0);
        ui->messagelist->setFocus(Qt::OtherFocusReason);
    }
    return ok;
}

// Fills a batch of rows with one query. The result is false only if the query failed; an id that
// is gone, or whose account is gone, just does not come back, and its row stays unread.
bool Conversations::readRows(const QList<ConversationListItem *> &items)
{
    if (items.isEmpty())
        return true;
    QVariantList ids;
    QStringList marks;
    QHash<qlonglong, ConversationListItem *> byId;
    for (ConversationListItem *item : items) {
        ids << item->id();
        // One placeholder for each id, so three rows give "?,?,?" and the ids themselves stay
        // bound values.
        marks << QStringLiteral("?");
        // The database returns the rows in no fixed order, so each is matched to its item by id.
        byId.insert(item->id(), item);
    }
    QSqlQuery query(db->database);
    query.setForwardOnly(true);
    if (!FolderSql::execBound(db, query,
                              QStringLiteral("SELECT ") + ConversationListQuery::columns()
                                  + QStringLiteral(" FROM conversationsx c, accounts a WHERE c.id IN (")
                                  + marks.join(QLatin1Char(',')) + QStringLiteral(") AND a.id = c.account"),
                              ids))
        return false;
    const QVector<int> positions = rowColumnPositions(query);
    // Folder and day are fetched once for the batch and handed to fillRow, not asked for again
    // with each row.
    const QString folder = db->messagesImagesPath();
    const QDate today = Clock::today();
    QVariant values[RowColumnCount];
    while (query.next()) {
        for (int i = 0; i < RowColumnCount; ++i)
            values[i] = positions.at(i) >= 0 ? query.value(positions.at(i)) : QVariant();
        ConversationListItem *item = byId.value(values[ColId].toLongLong());
        // A row that was read before keeps its values, including a marker set since then.
        if (!item || item->isRead())
            continue;
        // fillRow writes many roles, and the item must know that they come from a read; the two
        // calls have to stay paired around it.
        item->beginRead();
        fillRow(item, values, folder, today);
        item->endRead();
    }
    return true;
}

// Repeats the load for the current folder without an ad restriction. As it does not force, it does
// nothing but update the buttons if no control has changed.
void Conversations::reload()
{
    reloadList(currentFolder, QString(), false);
}

QString Conversations::dateText(const QString &receivedDate)
{
    return dateText(receivedDate, Clock::today());
}

// Takes today as a parameter so that a batch of rows is dated by one and the same day, even around
// midnight. An unreadable date gives an empty text.
QString Conversations::dateText(const QString &receivedDate, const QDate &today)
{
    QDate date;
    QTime clock;
    // Read by hand: the general parser costs more than the rest of a row.
    if (!StoredDateTime::read(receivedDate, &date, &clock))
        return QString();
    if (date == today || date == today.addDays(-1)) {
        const QString time = StoredDateTime::hourMinute(clock);
        return date == today ? tr("%1 Uhr").arg(time) : tr("Gestern, %1 Uhr").arg(time);
    }
    // Older dates have two digits for each part: day 7, month 3 of the year 2005 give "07.03.05".
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

// The user name stands in for a missing account name, and an id of several parts is shown by its
// second one: "Shop" and "123|456" give "Shop - 456".
QString Conversations::accountLabel(const QString &accountName, const QString &userName, const QString &adId)
{
    QString number = adId;
    if (adId.contains(QLatin1Char('|'))) {
        const QStringList parts = adId.split(QLatin1Char('|'));
        if (parts.size() > 1)
            number = parts.at(1);
    }
    return (accountName.isEmpty() ? userName : accountName) + QStringLiteral(" - ") + number;
}

// Only the file name of the stored path is used, as the folder differs between machines:
// "C:\pics\a.jpg" becomes the folder plus "a.jpg". The folder must end with a slash, since the
// name is simply appended.
QString Conversations::picturePath(const QString &stored, const QString &folder)
{
    if (stored.trimmed().isEmpty())
        return QString();
    QString name = stored;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The last section is empty if the path ends with a slash; the next test catches that.
    name = name.section(QLatin1Char('/'), -1);
    // Only a name inside the folder counts: "." and ".." name folders.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return folder + name;
}

// The way in for a single row held as a map, used by refreshRow. It brings the values into the
// order of rowColumns, and a missing key becomes an empty value, as in readRows.
void Conversations::fillRow(QListWidgetItem *item, const QVariantMap &row)
{
    QVariant values[RowColumnCount];
    for (int i = 0; i < RowColumnCount; ++i)
        values[i] = row.value(QLatin1String(rowColumns[i]));
    fillRow(item, values, db->messagesImagesPath(), Clock::today());
}

void Conversations::fillRow(QListWidgetItem *item, const QVariant *values, const QString &picturesFolder, const QDate &today)
{
    auto text = [values](RowColumn column) { return values[column].toString(); };
    item->setData(Title, text(ColAdTitle));
    // The picture's path in the folder, without asking the disk: a list of
    // many thousand rows is filled at once, and the delegate finds out
    // whether a painted row's file is there.
    item->setData(PicturePath, picturePath(text(ColAdImage), picturesFolder));
    item->setData(TextShort, text(ColTextShort));
    const QString platform = text(ColPlatform);
    const QString sellerName = text(ColSellerName);
    // For willhaben.at the other party is taken from the seller name, whichever role the row has.
    item->setData(BuyerName, platform == QLatin1String("willhaben.at") ? sellerName : text(ColBuyerName));
    item->setData(SellerName, sellerName);
    item->setData(OwnRole, text(ColRole));
    item->setData(DateText, dateText(text(ColReceivedDate), today));
    item->setData(Id, text(ColId));
    item->setData(Platform, platform);
    // Unread, folder and marker are stored as numbers and the rest as text; readers of these roles
    // depend on the type.
    item->setData(Unread, values[ColUnread].toInt());
    item->setData(Boundness, text(ColBoundness));
    const QString adId = text(ColAdId);
    item->setData(AdId, adId);
    item->setData(ViewCount, text(ColViewCount));
    item->setData(WatchCount, text(ColWatchCount));
    item->setData(Price, text(ColPrice));
    item->setData(PriceType, text(ColPriceType));
    item->setData(Folder, values[ColFolder].toInt());
    item->setData(Marker, values[ColMarker].toInt());
    item->setData(Account, text(ColAccount));
    item->setData(Cid, text(ColCid));
    // Role Draft (the reply being typed) stays as it is: a refresh of the
    // row must not lose it.
    item->setData(AccountLabel, accountLabel(text(ColAccountName), text(ColUserName), adId));
    item->setData(CidLong, text(ColCidLong));
    item->setData(FixedNote, text(ColFixedNote));
    item->setData(LastError, text(ColLastError));
}

void Conversations::fillAccountBox()
{
    filling = true;
    // The chosen account is noted before clear drops it. If that account is gone, the box falls
    // back to "Alle Konten anzeigen", which becomes current when it is added to the empty box.
    const int remembered = comboData(ui->accountBox);
    ui->accountBox->clear();
    ui->accountBox->addItem(tr("Alle Konten anzeigen"), 0);
    ui->accountBox->insertSeparator(1);
    accountNames.clear();
    for (const DbRow &row :
         db->selectRows(QStringLiteral("SELECT id,username,platform,accountname FROM accounts ORDER BY accountname ASC"))) {
        QString platform = row.value(QStringLiteral("platform")).toString();
        if (platform == QLatin1String("eBay Kleinanzeigen"))
            platform = QStringLiteral("eBay Kl.");
        QString name = row.value(QStringLiteral("accountname")).toString();
        if (name.isEmpty())
            name = row.value(QStringLiteral("username")).toString();
        const int id = row.value(QStringLiteral("id")).toInt();
        // The names are kept under the id as text, without the platform that the box adds in
        // brackets.
        accountNames.insert(QString::number(id), name);
        ui->accountBox->addItem(name + QStringLiteral(" (") + platform + QLatin1Char(')'), id);
        if (remembered > 0 && id == remembered)
            ui->accountBox->setCurrentIndex(ui->accountBox->count() - 1);
    }
    // The flag is cleared whatever it was before, so a caller that still has boxes to fill must
    // set it again, as the constructor does.
    filling = false;
}

// Searches from the top, so its cost grows with the list. The pointer is good only until the list
// changes, and nullptr means the conversation is not shown.
QListWidgetItem *Conversations::rowById(const QString &id) const
{
    for (int i = 0; i < ui->messagelist->count(); ++i) {
        if (ui->messagelist->item(i)->data(Id).toString() == id)
            return ui->messagelist->item(i);
    }
    return nullptr;
}

// False also when the account of the conversation no longer exists, as the join then finds
// nothing. In that case *row is left untouched.
bool Conversations::readRow(const QString &id, QVariantMap *row)
{
    QSqlQuery query(db->database);
    if (!FolderSql::execBound(db, query,
                              QStringLiteral("SELECT ") + ConversationListQuery::columns()
                                  + QStringLiteral(" FROM conversationsx c, accounts a WHERE c.id = ? AND a.id = c.account"),
                              { id.toLongLong() })
        || !query.next())
        return false;
    *row = recordOf(query);
    return true;
}

// Brings one shown row up to date after its conversation changed. An id that is not in the list is
// ignored, and a failed read leaves the old row standing.
void Conversations::refreshRow(const QString &id)
{
    QListWidgetItem *item = rowById(id);
    if (!item)
        return;
    QVariantMap row;
    if (!readRow(id, &row))
        return;
    // With the filter on unanswered conversations, one whose last message went out no longer
    // belongs in the list and is removed instead of refreshed.
    if (comboData(ui->filterbox) == 1 && row.value(QStringLiteral("boundness")).toString() == QLatin1String("OUTBOUND")) {
        removeRow(id);
        return;
    }
    fillRow(item, row);
    // The selection itself did not change, so the list sends no signal; the slot is called by hand
    // to bring the pane up to date too.
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    if (!selected.isEmpty() && selected.first()->data(Id).toString() == id)
        on_messagelist_itemSelectionChanged();
}

void Conversations::removeRow(const QString &id)
{
    // takeItem hands the item over to the caller, so it must be deleted here.
    if (QListWidgetItem *item = rowById(id))
        delete ui->messagelist->takeItem(ui->messagelist->row(item));
}




// Search field and boxes ----------------------------------------------------

void Conversations::searchby_returnPressed()
{
    reload();
    ui->SearchByConv->setFocus();
}

void Conversations::searchby_textChanged(const QString &text)
{
    // Typing alone starts no search, that waits for Return; only emptying the field brings the
    // full list back at once.
    if (!text.isEmpty())
        return;
    reload();
    ui->SearchByConv->setFocus();
}

void Conversations::on_ShowArchiv_clicked()
{
    reload();
}

// Common end of the three box slots. They ignore the index they are given, because reloadList
// reads the data of all boxes anew.
void Conversations::boxChanged()
{
    if (!filling && listLoaded)
        reload();
}

void Conversations::on_accountBox_currentIndexChanged(int)
{
    boxChanged();
}

void Conversations::on_filterbox_currentIndexChanged(int)
{
    boxChanged();
}

void Conversations::on_Limitor_currentIndexChanged(int)
{
    boxChanged();
}

void Conversations::on_messagelist_customContextMenuRequested(const QPoint &pos)
{
    // There is no menu over the empty area below the rows.
    if (!ui->messagelist->itemAt(pos))
        return;
    const bool any = !ui->messagelist->selectedItems().isEmpty();
    for (QAction *a : { ui->convActionGelb, ui->convActionBlau, ui->convActionGr_n, ui->convActionKeine_Markierung, ui->convActionLila,
                        ui->convActionRot, ui->convActionBlockieren, ui->convActionArchivieren })
        a->setEnabled(any);
    // The position counts from the viewport, not from the list widget, so the viewport has to
    // translate it; the frame would shift the menu otherwise.
    contextMenu->exec(ui->messagelist->viewport()->mapToGlobal(pos));
}

void Conversations::on_messagelist_doubleClicked(const QModelIndex &)
{
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected row is opened. Without a main window, this widget serves as the
    // parent.
    openConversationPopUp(db, mainWindow ? mainWindow : this, selected.first()->data(Id).toString());
}

// Markers -------------------------------------------------------------------

void Conversations::setMarker(int marker)
{
    // The ids are taken first: nothing below keeps an item across a call
    // that may change the list.
    QStringList ids;
    for (QListWidgetItem *item : ui->messagelist->selectedItems())
        ids << item->data(Id).toString();
    for (const QString &id : ids) {
        // The item is looked up again for each id and may be gone by then; the database and the
        // other workstations get the marker all the same.
        if (QListWidgetItem *item = rowById(id))
            item->setData(Marker, marker);
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET marker = ? WHERE id = ?"),
                               { marker, id.toLongLong() });
        // The message has the form "convmarker:id:marker", so marker 3 on conversation 42 sends
        // "convmarker:42:3".
        db->notifyWorkstations(QStringLiteral("convmarker:") + id + QLatin1Char(':') + QString::number(marker));
    }
    ui->messagelist->viewport()->update();
}

// The fixed colours have the values 1 to 5, and 0 clears the marker. The user's own markers start
// above 100, so the two ranges do not meet.
void Conversations::on_convActionRot_triggered() { setMarker(1); }
void Conversations::on_convActionBlau_triggered() { setMarker(2); }
void Conversations::on_convActionGr_n_triggered() { setMarker(3); }
void Conversations::on_convActionLila_triggered() { setMarker(4); }
void Conversations::on_convActionGelb_triggered() { setMarker(5); }
void Conversations::on_convActionKeine_Markierung_triggered() { setMarker(0); }

void Conversations::ownMarkerTriggered()
{
    // sender is null when the slot is called directly. Only a plain QAction is accepted, since its
    // "id" property, set in loadMarkerMenu, carries the marker.
    QObject *from = sender();
    if (!from || qstrcmp(from->metaObject()->className(), "QAction") != 0)
        return;
    setMarker(from->property("id").toInt());
}

// Rebuilds the user's own markers in the menu and the colour list that goes with them. It can be
// called again at any time, as it first removes what the last call made.
void Conversations::loadMarkerMenu()
{
    for (QAction *a : ownMarkers)
        ui->messagelist->removeAction(a);
    // A deleted action leaves the menus it is in by itself, so markerMenu needs no clearing of its
    // own.
    qDeleteAll(ownMarkers);
    ownMarkers.clear();
    QStringList colours;
    for (const DbRow &row :
         db->selectRows(QStringLiteral("SELECT * FROM marker WHERE markermodul = 1 ORDER BY markersort ASC"))) {
        // The offset keeps own markers apart from the fixed 1 to 5: the marker with the row id 3
        // is stored in conversations as 103.
        const int value = row.value(QStringLiteral("id")).toInt() + 100;
        const QString colour = row.value(QStringLiteral("markercolor")).toString();
        // Created without a parent, so this class has to delete it, here at the next call or in
        // the destructor.
        auto *a = new QAction(row.value(QStringLiteral("markername")).toString());
        a->setProperty("own", 1);
        a->setProperty("color", colour);
        a->setProperty("id", value);
        connect(a, &QAction::triggered, this, &Conversations::ownMarkerTriggered);
        ownMarkers << a;
        colours << MarkerColourText::entry(value, colour);
    }
    // After "Gelb", before the separator that precedes "Keine Markierung".
    const QList<QAction *> entries = markerMenu->actions();
    const int gelb = entries.indexOf(ui->convActionGelb);
    // If "Gelb" is missing or stands last, before is null, and insertActions then appends the
    // markers at the end.
    QAction *before = gelb >= 0 && gelb + 1 < entries.size() ? entries.at(gelb + 1) : nullptr;
    markerMenu->insertActions(before, ownMarkers);
    // The colours are shared through the application object, joined with commas, so each entry
    // must be free of commas itself.
    qApp->setProperty("markerColors_1", colours.join(QLatin1Char(',')));
    ui->messagelist->viewport()->update();
}

void Conversations::on_convActionMarker_bearbeiten_triggered()
{
    // The flag marks the time the dialog is open for the whole application. exec runs its own
    // event loop meanwhile, so timers and signals still fire; a return in between would leave the
    // flag set.
    qApp->setProperty("windowIsOpen", 1);
    auto *editor = new MarkerEdit(this, db, 1);
    editor->setWindowModality(Qt::WindowModal);
    editor->exec();
    editor->deleteLater();
    // The menu is loaded again whatever the dialog returned.
    loadMarkerMenu();
    qApp->setProperty("windowIsOpen", 0);
}

// Text shortcuts --------------------------------------------------------------

bool Conversations::eventFilter(QObject *watched, QEvent *event)
{
    // False lets the event go on to its widget, so all other widgets and events behave as usual.
    if (watched != ui->messageField || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // True swallows the key: after a shortcut was expanded, Return must not also add a line break.
    // If there was nothing to expand, the key works as normal.
    return expandShortcut();
}

// Works with the shortcuts read in the constructor, so one added to the database later is not
// known to this window.
bool Conversations::expandShortcut()
{
    return ReplyArea::expandShortcut(ui->messageField, textShortcuts);
}
