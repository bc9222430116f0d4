#pragma once

#include "folders/CategoryPicker.h"

#include <QWidget>

class Dbfunc;
class QLabel;
class QTreeWidget;

// The category picker and attribute editor of one platform. This is the
// smallest form the folder presets need: it keeps the category and the
// attribute text it was given and offers an empty category tree until the
// category files are read here.
class Categories : public QWidget, public CategoryPicker
{
    Q_OBJECT

public:
    Categories(Dbfunc *db, const QString &categoryId, const QString &attributes, const QString &platform,
               QWidget *parent);

    QWidget *widget() override { return this; }
    void setTreesEnabled(bool enabled) override;
    void loadSuggestions(const QString &text) override;
    QString categoryId() const override;
    QString categoryPath() const override;
    QString attributesText() const override;

    // Registers this picker as the one the folder preset dialog builds.
    static void registerAsFolderPicker();

private:
    Dbfunc *db;
    QString platform;
    QString m_categoryId;
    QString m_categoryPath;
    QString m_attributes;
    QTreeWidget *categoryTree;
    QTreeWidget *suggestionTree;
};
