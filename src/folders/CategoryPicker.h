#pragma once

#include <QString>

#include <functional>

class Dbfunc;
class QWidget;

// What the folder preset dialog needs of a platform's category picker. The
// category editor implements it; the main window registers the factory.
class CategoryPicker
{
public:
    virtual ~CategoryPicker() = default;
    virtual QWidget *widget() = 0;
    virtual void setTreesEnabled(bool enabled) = 0;
    virtual void loadSuggestions(const QString &text) = 0;
    virtual QString categoryId() const = 0;
    virtual QString categoryPath() const = 0;
    virtual QString attributesText() const = 0;
    // True once the picker shows a tree the seller could choose from; false
    // while its tree still downloads and when none could be had. The three
    // values above are the seller's choice only then.
    virtual bool showsTree() const = 0;

    // Makes a picker for (database, category id, attribute text, platform
    // name, parent widget); the picker's widget is a child of parent.
    using Factory = std::function<CategoryPicker *(Dbfunc *, const QString &, const QString &,
                                                   const QString &, QWidget *)>;
    static void setFactory(Factory factory);
    static CategoryPicker *create(Dbfunc *db, const QString &categoryId, const QString &attributes,
                                  const QString &platform, QWidget *parent);
};
