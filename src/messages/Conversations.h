#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include "ConversationFilter.h"
#include "ConversationPlatform.h"
#include "ConversationListItem.h"
#include "ConversationListWidget.h"
#include "MessageBubbles.h"
#include "common/NewsItem.h"

#include <QPointer>

struct ConversationListQuery;
class Dbfunc;
class QListWidgetItem;
class QMenu;
class QModelIndex;
class QScrollArea;
class QShortcut;
class QLabel;
class QJsonObject;
class condelegate;
class PanePictures;
class PeerBatch;

namespace Ui {
class Conversations;
}

// The message centre: the conversations of a message folder with the top
// bar's boxes and search, the markers and the context menu; it takes the
// place of the ad area while a message folder is shown. Its queries run on
// a connection of its own ("Conversations") on the GUI thread.
class Conversations : public QWidget
{
    Q_OBJECT

public:
    explicit Conversations(QWidget *parent = nullptr);
    ~Conversations() override;

    ConversationListWidget *messageList() const;
    QScrollArea *messageArea() const;
    bool isArchiveShown() const;
    // The id of the first selected row; "0" without a selection.
    QString selectedConversationId() const;
    void applyTextSize();
    void showBackToAd(int folder);
    void hideBackToAd();
    int backToAdFolder() const;

    // Rebuilds the list query; refills the list when it differs from the
    // last one that ran or when forced. The restriction is empty or one of
    // the two text forms ConversationFilter::parse reads.
    void reloadList(int folder, const QString &restriction, bool force);
    // Only the conversations of one ad (the folder, archive, boxes and search
    // do not count while the filter is set).
    void reloadList(int folder, const ConversationFilter &filter);
    const ConversationFilter &adFilter() const { return m_adFilter; }
    void fillRow(QListWidgetItem *item, const QVariantMap &row);
    // The same from the row's columns in the order the list reads them.
    void fillRow(QListWidgetItem *item, const QVariant *values, const QString &picturesFolder, const QDate &today);
    // A row's picture: the stored name's last part in the folder, or empty.
    static QString picturePath(const QString &stored, const QString &folder);
    void fillAccountBox();
    void refreshRow(const QString &id);
    void removeRow(const QString &id);
    void messageArrived(const QString &id, bool moveToTop);
    void setMarker(int marker);
    void loadMarkerMenu();

    // The date text of a row: "HH:mm Uhr" today, "Gestern, HH:mm Uhr"
    // yesterday, else "dd.MM.yy"; empty when the date cannot be read.
    static QString dateText(const QString &receivedDate);
    static QString dateText(const QString &receivedDate, const QDate &today);
    // "<account> - <ad number>", the ad number's second part when it holds "|".
    // The public page of an ad on its marketplace (hosts from the
    // endpoints, the id one path segment); empty for other platforms.
    static QString adPageUrl(const QString &platform, const QString &adId);
    static QString accountLabel(const QString &accountName, const QString &userName, const QString &adId);

    // The folder the list shows (0 the inbox), as last passed to reloadList.
    int currentFolder = -1;

    // The local file of a message's attachment inside the picture folder;
    // empty when there is none. Names from outside are taken only as bare
    // file names whose canonical path stays in the folder.
    static QString attachmentFile(const QString &folder, const QString &url, const QString &title);

    QString printHtml;
    QStringList replyAttachments;
    QList<QWidget *> paneWidgets;
    QList<QObject *> attachmentMenus;
    int currentAccountId = 0;
    double lastOfferAmount = 0;

public slots:
    void messageSendDone(bool success, QString errorText, QString conversationId);
    // The actions on the selected conversations (the main window's Delete
    // archives through archiveSelected).
    void archiveSelected();
    void on_pushButton_clicked();
    void on_convActionArchivieren_triggered();
    void on_convActionKonversation_dauerhaft_l_schen_triggered();
    void on_convActionBlockieren_triggered();
    void on_ButtonBlock_clicked();
    void on_BlockListButton_clicked();
    void on_addNote_clicked();
    void editNote(QString noteId);
    void on_convActionHinweis_zur_Nachricht_triggered();
    void acceptDeal();
    void acceptOffer();
    void makeAnOffer();
    void on_SendFeedback_clicked();
    void on_convActionAnzeige_im_Browser_aufrufen_triggered();
    void on_PrintButton_clicked();
    void on_convActionTexte_neu_einlesen_triggered();
    void rebuildMessages();
    // A new message of the shown conversation: its bubbles are added below
    // the others (drawn anew only when the drawing cannot simply grow).
    void appendArrivedMessages();
    void hasADrop(QString f);
    void handleFileSaveAsBeforeCloseSelected(QStringList fileNames);
    void fillTemplateBox(const QString &accountId);
    // The template box anew for the account shown (after the settings closed).
    void refreshTemplates();

signals:
    void DoMessagesNow(bool now);
    void sendaddNewsItem(NewsItem item);
    void UpdateButtons();
    // "Zurück zur Anzeige": show the ad list of that folder again.
    void backToAdRequested(int folder);
    // The unread count of a folder changes (the inbox is -4).
    void folderCountChange(int folder, int change);
    // The offer buttons of a negotiation and a note's double-click; the
    // operations behind them belong to the offer and note actions.
    void acceptDealRequested();
    void acceptOfferRequested();
    void makeAnOfferRequested();
    void noteLabelDoubleClicked(QString id);
    // "Vorlagen bearbeiten": the window opens the template settings and
    // calls refreshTemplates once they are closed.
    void editTemplatesRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void searchby_returnPressed();
    void searchby_textChanged(const QString &text);
    void focusDown();
    void on_messagelist_itemSelectionChanged();
    void on_accountBox_currentIndexChanged(int index);
    void on_filterbox_currentIndexChanged(int index);
    void on_Limitor_currentIndexChanged(int index);
    void on_messagelist_customContextMenuRequested(const QPoint &pos);
    void on_messagelist_doubleClicked(const QModelIndex &index);
    void on_ShowArchiv_clicked();
    void on_convActionRot_triggered();
    void on_convActionBlau_triggered();
    void on_convActionGr_n_triggered();
    void on_convActionLila_triggered();
    void on_convActionGelb_triggered();
    void on_convActionKeine_Markierung_triggered();
    void on_convActionMarker_bearbeiten_triggered();
    void ownMarkerTriggered();
    void on_BackToAd_clicked();
    void on_templateBox_currentIndexChanged(int index);
    void on_messageField_textChanged();
    void on_toolButton_clicked();
    void on_DelAttachButton_clicked();

private:
    struct SelectionWalk
    {
        QStringList ids;
        int firstRow = -1;
        int scroll = 0;
    };
    // What an action needs of a row, read before a call that may change the list.
    struct RowFacts
    {
        bool found = false;
        QString title, dateText, account, cid, cidLong;
        int unread = 0;
        int folder = 0;
    };
    // The ids of the selected rows, in the order the list reports them.
    QStringList selectedIds() const;
    SelectionWalk beginWalk();
    void endWalk(const SelectionWalk &walk);
    void takeOutRow(const QString &id);
    RowFacts factsOf(const QString &id) const;
    void reportFailedCalls(const QStringList &lines);
    static QString rowTitle(const RowFacts &facts);
    static QString failureLine(const RowFacts &facts, const QString &error);
    // What a walk over the selection leaves after its calls were cancelled:
    // the conversation whose call was cut off stays as it was here (its
    // platform may have taken the action), the later ones are not touched.
    struct CancelledWalk
    {
        QStringList unknown, untouched;
        // True (and noted) once the calls were cancelled: the row is passed over.
        bool passOver(const PeerBatch &calls, const RowFacts &facts);
        // True (and noted) when the row's call was cut off.
        bool leftOpen(const ConversationPlatform::Outcome &outcome, const RowFacts &facts);
        // Tells the seller and asks for the messages anew.
        void tell(Conversations *window) const;
    };
    // One of ConversationOffers::Step on the first selected conversation.
    void runOffer(int step);
    void reload();
    // Runs the query and fills the list with its rows, each read when it is
    // first asked for (readRows); false when it failed.
    bool fillList(const ConversationListQuery &query);
    bool readRows(const QList<ConversationListItem *> &items);
    void boxChanged();
    QListWidgetItem *rowById(const QString &id) const;
    // The list columns of one conversation with its account; false without.
    bool readRow(const QString &id, QVariantMap *row);
    bool expandShortcut();
    int comboData(const class QComboBox *box) const;
    void render(const BubbleView &view, bool append = false);
    void renderPane(const BubbleView &view, bool append = false);
    void applyAttachments();

    Ui::Conversations *ui;
    Dbfunc *db;
    condelegate *delegate = nullptr;
    QMenu *contextMenu = nullptr;
    QMenu *markerMenu = nullptr;
    QList<QAction *> ownMarkers;
    QShortcut *returnShortcut = nullptr;
    QShortcut *enterShortcut = nullptr;
    QMap<QString, QString> textShortcuts;
    QMap<QString, QString> accountNames;
    QString lastListQuery;
    QString ownBubbleColor;
    QString ownTextColor;
    int baseFontSize = 9;
    bool filling = true;
    bool listLoaded = false;
    ConversationFilter m_adFilter;
    QWidget *mainWindow;
    std::shared_ptr<ConversationListItem::Source> rowSource;
    PanePictures *pictures;
    class PaneRenderer *renderer = nullptr;
};
