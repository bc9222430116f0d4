#pragma once

#include "ConversationPlatform.h"
#include "common/NewsItem.h"
#include "common/PeerCall.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class Dbfunc;
class PanePictures;
class PaneRenderer;
class QDockWidget;
class QJsonObject;
class QTimer;
class QKeyEvent;
class QShortcut;

namespace Ui {
class ConversationPopUp;
}

// One conversation in a floating dock window of the main window: its
// messages drawn by the pane's renderer, the reply with templates and
// attachments, notes, block, delete, rating, Shpock offers, and a side
// panel about the ad and the other party with the actions on the own ad.
// The window lives until the main window ends; hiding its dock keeps it.
class ConversationPopUp : public QDialog
{
    Q_OBJECT

public:
    ConversationPopUp(Dbfunc *db, QWidget *parent, const QString &conversationId, QWidget *mainWindow);
    ~ConversationPopUp() override;

    // Draws the conversation anew. A load asked for while another one waits
    // for the network runs once afterwards.
    void loadConversation(const QString &id);
    void setControlsEnabled(bool enabled);
    // Drops the bubbles and pictures (a hidden window keeps none).
    void releaseMessages();
    void fillTemplateBox(const QString &accountId);
    // The ad action of the side panel's buttons: 1 pause, 2 resume, 3 end
    // after the end dialog, 4 open the end dialog (the installed
    // ConversationAdActions carry them out).
    void changeAdState(int action);
    // True from a drawing until its side panel (profile, pages, figures)
    // is filled, the profile read in the background included.
    bool sidePanelIsPending() const { return sidePanelPending || profileCall; }

    const QString conversationId;
    QPointer<QDockWidget> dock;
    QPointer<QDialog> endAdDialog;
    QString printHtml;
    double lastOfferAmount = 0;
    QString ownBubbleColor;
    QString ownTextColor;
    QMap<QString, QString> textShortcuts;
    QMap<QString, QString> accountNames;
    QShortcut *returnShortcut = nullptr;
    QShortcut *enterShortcut = nullptr;
    Ui::ConversationPopUp *ui;
    Dbfunc *db;
    int currentAccountId = 0;
    QList<QWidget *> paneWidgets;
    QList<QObject *> attachmentMenus;
    QWidget *mainWindow;
    QStringList replyAttachments;
    // The other party's public profile, read in the background for the side
    // panel (null when none is asked for).
    QPointer<PeerCall> profileCall;

signals:
    void sendNotification(QString what);
    void DoMessagesNow(bool doit);
    void UpdateAMessage(QString id);
    void RemoveAMessage(QString id);
    void sendaddNewsItem(NewsItem data);
    // "Vorlagen bearbeiten" (the main window runs the template settings)
    // and "Anzeige bearbeiten" (the ad's items.id).
    void editTemplatesRequested();
    void editAdRequested(QString itemId);

public slots:
    // The template box anew for the account shown (after the settings closed).
    void refreshTemplates();
    void focusDown();
    void on_addNote_clicked();
    void on_templateBox_currentIndexChanged(int index);
    void on_pushButton_clicked();
    void messageSendDone(bool wasSuccess, QString errorResult, QString conversationId);
    void handleFileSaveAsBeforeCloseSelected(QStringList fileNames);
    void on_DelAttachButton_clicked();
    void on_toolButton_clicked();
    void on_pushButton_2_clicked();
    void on_ButtonBlock_clicked();
    void makeAnOffer();
    void acceptOffer();
    void acceptDeal();
    void on_PauseButton_clicked();
    void on_EndButton_clicked();
    void resumeEndAd();
    void cancelEndAd();
    void on_PrintButton_clicked();
    void on_SendFeedback_clicked();
    void hasADrop(QString f);
    void noteLabelDoubleClicked(QString myid);
    void on_EditButton_clicked();
    // The side panel's details, after the window is on screen.
    void fillSidePanel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawConversation(const QString &id);
    void applyAttachments();
    void runOffer(int step);
    void hideDock();
    // Runs work with the controls disabled, once at a time.
    void runDisabled(const std::function<void()> &work);
    void tellMissing();
    // After a block or delete whose call was cut off: tells the seller that
    // the platform may have taken it, asks for the messages anew; true then.
    bool tellIfOpen(const ConversationPlatform::Outcome &outcome, const QString &title);
    QString title(const QVariantMap &row, const QJsonObject &message) const;

    PanePictures *pictures;
    PaneRenderer *renderer;
    bool loading = false;
    bool loadAgain = false;
    bool busy = false;
    QTimer *sidePanelTimer = nullptr;
    bool sidePanelPending = false;
    bool fillingSidePanel = false;
    bool fillSidePanelAgain = false;
};

// The windows of the conversations opened in mainWindow, in opening order.
QList<ConversationPopUp *> conversationPopUps(QWidget *mainWindow);
// Shows the window of a conversation, reusing one that exists, else opens it
// in a floating dock window of mainWindow; nothing while "windowIsOpen" is 1.
// mainWindow receives its signals (SlotForDoMessageNow, sendNotification,
// doUpdateAMessage, doRemoveAMessage, addNewsItem, editReplyTemplates,
// editAd).
void openConversationPopUp(Dbfunc *db, QWidget *mainWindow, const QString &id);
// When a window of that conversation exists: shows, raises and reloads it.
void refreshConversationPopUp(Dbfunc *db, QWidget *mainWindow, const QString &id);
