#include "Categories.h"

#include <QTreeWidget>
#include <QVBoxLayout>

Categories::Categories(Dbfunc *db_, const QString &categoryId, const QString &attributes,
                       const QString &platform_, QWidget *parent)
    : QWidget(parent)
    , db(db_)
    , platform(platform_)
    , m_categoryId(categoryId)
    , m_attributes(attributes)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    categoryTree = new QTreeWidget(this);
    categoryTree->setHeaderLabel(tr("Kategorien"));
    suggestionTree = new QTreeWidget(this);
    suggestionTree->setHeaderLabel(tr("Vorschläge"));
    layout->addWidget(categoryTree);
    layout->addWidget(suggestionTree);
}

void Categories::setTreesEnabled(bool enabled)
{
    categoryTree->setEnabled(enabled);
    suggestionTree->setEnabled(enabled);
}

void Categories::loadSuggestions(const QString &)
{
    suggestionTree->clear();
}

QString Categories::categoryId() const
{
    return m_categoryId;
}

QString Categories::categoryPath() const
{
    return m_categoryPath;
}

QString Categories::attributesText() const
{
    return m_attributes;
}

void Categories::setCategoryId(const QString &id)
{
    m_categoryId = id;
}

QString Categories::missingRequiredAttributes() const
{
    return QString();
}

void Categories::loadCats()
{
    categoryTree->clear();
}

void Categories::registerAsFolderPicker()
{
    CategoryPicker::setFactory([](Dbfunc *db, const QString &id, const QString &attributes, const QString &platform,
                                  QWidget *parent) -> CategoryPicker * {
        return new Categories(db, id, attributes, platform, parent);
    });
}
