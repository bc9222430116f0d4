#pragma once

#include <QListWidget>

// The conversation list of the message centre. Rows carry the conversation
// id (role 262, text) and its folder (role 271, number); dragging them onto
// the folder tree moves them into a message folder.
class ConversationListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ConversationListWidget(QWidget *parent = nullptr);

    // "application/x-conversationlist": "<id>|<folder>" per selected row,
    // joined by ",".
    static QByteArray dragPayload(const QList<QListWidgetItem *> &rows);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};
