#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class Community;
class Dbfunc;
class QTextBrowser;
class ResizeTextEdit;

// The chat view in the main window's community dock.
class CommunityWidget : public QWidget
{
    Q_OBJECT

public:
    CommunityWidget(Dbfunc *db, QWidget *parent, const QString &channelId, Community *community);
    ~CommunityWidget() override;

    // Message view and input box take the base size plus "TextSizeSteps".
    void applyTextSize();
    // Drops the shown messages and loads them again.
    void reloadMessages();
    void setOwnerWindow(QWidget *window);
    QWidget *ownerWindow() const { return m_owner; }

    bool dockVisible = false;

private slots:
    void sendTypedMessage();

private:
    Dbfunc *m_db;
    QString m_channelId;
    Community *m_community;
    QPointer<QWidget> m_owner;
    QTextBrowser *m_view;
    ResizeTextEdit *m_input;
    int m_basePointSize;
};
