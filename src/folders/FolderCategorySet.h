#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

class CategoryPicker;
class Dbfunc;
class QAbstractButton;
class QDialogButtonBox;
class QTabWidget;

namespace Ui {
class FolderCategorySet;
}

// The dialog that gives one folder a category and attribute preset per
// marketplace and pushes it to the folder's ads. Results: 1 stored, 3 reset
// (category ids cleared), 0 cancelled.
class FolderCategorySet : public QDialog
{
    Q_OBJECT

public:
    FolderCategorySet(QWidget *parent, int folderId, const QString &externalId,
                      const QString &folderName);
    ~FolderCategorySet() override;

    struct Preset
    {
        QString categoryId;
        QString categoryPath;
        QString attributes;
    };
    // The five marketplaces in tab order: eBay Kleinanzeigen, markt.de,
    // Quoka, Shpock, willhaben.
    Preset preset(int tab) const { return presets.value(tab); }
    CategoryPicker *picker(int tab) const { return pickers.value(tab); }
    QTabWidget *tabs() const;
    QDialogButtonBox *buttons() const;

    // Stores the presets in the folder row and pushes them to the ads, as OK does.
    void storePresets();
    // Empties the five category ids of the folder row, as Reset does.
    void resetPresets();

public slots:
    void accept() override;
    void reject() override;
    void on_tabWidget_currentChanged(int index);
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_buttonBox_helpRequested();

private:
    void saveGeometry();

    Ui::FolderCategorySet *ui;
    int folderId;
    QString externalId;
    QString folderName;
    Dbfunc *db;
    QVector<CategoryPicker *> pickers;
    QVector<Preset> presets;
};
