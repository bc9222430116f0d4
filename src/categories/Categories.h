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

    // "NONE" in an edit of several ads: each ad keeps its own category.
    void setCategoryId(const QString &id);
    // Non-empty while a mandatory attribute of the chosen category is empty.
    QString missingRequiredAttributes() const;
    // Refills the category tree for the platform and selects the category.
    void loadCats();

    // Registers this picker as the one the folder preset dialog builds.
    static void registerAsFolderPicker();

signals:
    // A markt.de leaf category was chosen: whether ads in it carry a price.
    // The ad editor connects it to its price fields.
    void priceEnabled(bool enabled);

private:
    Dbfunc *db;
    QString platform;
    QString m_categoryId;
    QString m_categoryPath;
    QString m_attributes;
    QTreeWidget *categoryTree;
    QTreeWidget *suggestionTree;
};
