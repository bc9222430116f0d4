#pragma once

#include <QString>
#include <QWidget>

#include "ConversationFilter.h"
#include "common/NewsItem.h"

class QListWidget;
class QPushButton;
class QTextBrowser;
class QTextEdit;

// The message centre: conversation list and reading pane. It takes the place
// of the ad area while a message folder is shown.
class Conversations : public QWidget
{
    Q_OBJECT

public:
    explicit Conversations(QWidget *parent = nullptr);
    ~Conversations() override;

    void hideBackToAd();
    QListWidget *messageList() const { return m_list; }
    QWidget *messageArea() const;
    void applyTextSize();
    bool isArchiveShown() const;
    QString selectedConversationId() const;
    void reloadList(int folder, const QString &filter, bool force);
    // Only the conversations of one ad (folder, archive and search do not
    // count while the filter is set).
    void reloadList(int folder, const ConversationFilter &filter);
    const ConversationFilter &adFilter() const { return m_adFilter; }
    // Shows "Zurück zur Anzeige", which returns to folder.
    void showBackToAd(int folder);
    int backToAdFolder() const { return m_backToAdFolder; }
    void refreshRow(const QString &id);
    void removeRow(const QString &id);
    void messageArrived(const QString &id, bool moveToTop);
    void setMarker(int marker);

    // The folder the list shows (0 covers the inbox).
    int currentFolder = 0;

public slots:
    void messageSendDone(bool success, QString errorText, QString conversationId);

signals:
    void DoMessagesNow(bool now);
    void sendaddNewsItem(NewsItem item);
    void UpdateButtons();

private:
    QListWidget *m_list;
    QTextBrowser *m_area;
    QTextEdit *m_reply;
    QPushButton *m_backToAd;
    QPushButton *m_showArchive;
    int m_basePointSize;
    ConversationFilter m_adFilter;
    int m_backToAdFolder = 0;
};
