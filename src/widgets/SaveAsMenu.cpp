/*
 * Saves a message attachment through a menu entry: showMenu runs the menu, the entry opens a save
 * dialog, and the chosen path ends in a file copy.
 */
#include "SaveAsMenu.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

SaveAsMenu::SaveAsMenu(QWidget *parent)
    : QMenu(parent)
{
    QAction *save = addAction(tr("Anhang speichern..."));
    connect(save, &QAction::triggered, this, &SaveAsMenu::actionSave);
}

void SaveAsMenu::showMenu(QPoint pos)
{
    // pos arrives in the owner's coordinates while exec wants screen ones; without an owner it is
    // taken as a screen position.
    const QPoint global = owner ? owner->mapToGlobal(pos) : pos;
    exec(global);
}

void SaveAsMenu::actionSave()
{
    const QFileInfo source(sourceFile);
    auto *dialog = new QFileDialog(dialogParent, tr("Wo soll ich den Anhang speichern?"),
                                   QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(source.suffix());
    dialog->selectFile(source.fileName());
    // The open() call below returns at once, so the copy starts from this signal, and sourceFile
    // is read again only then.
    connect(dialog, &QFileDialog::fileSelected, this,
            &SaveAsMenu::handleFileSaveAsBeforeCloseSelected);
    dialog->open();
}

void SaveAsMenu::handleFileSaveAsBeforeCloseSelected(QString targetFile)
{
    qInfo() << sourceFile << "to" << targetFile;
    // QFile::copy never overwrites an existing target.
    QFile::copy(sourceFile, targetFile);
}
