#pragma once

#include <QMenu>
#include <QPointer>
#include <QString>

// Context menu of a message attachment with one entry that saves the file.
// The creator sets owner, dialogParent and sourceFile after construction
// and connects the owner's customContextMenuRequested(QPoint) to showMenu.
class SaveAsMenu : public QMenu
{
    Q_OBJECT

public:
    explicit SaveAsMenu(QWidget *parent = nullptr);

    QPointer<QWidget> owner;          // the widget whose context menu this is
    QPointer<QWidget> dialogParent;   // parent of the save dialog
    QString sourceFile;               // the attachment to save

public slots:
    void showMenu(QPoint pos);
    void actionSave();
    void handleFileSaveAsBeforeCloseSelected(QString targetFile);
};
