#pragma once

// Shared set-up of the picker tests: a database with accounts, the relay
// service on a fake server and scripted category sources. Header-only.

#include "DbTestEngine.h"
#include "FakeHttpServer.h"
#include "MessageBoxRecorder.h"
#include "ScriptedCategorySource.h"
#include "ShownText.h"

#include "categories/Categories.h"
#include "common/ServiceEndpoints.h"
#include "db/AccountDatabase.h"

#include "categories/AttributeForm.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace PickerFixture {

// Fahrzeuge > Autos > Reifen, Haus, Elektronik > Handy, Laptop
inline QByteArray treeJson()
{
    return R"({"category":{"value":{"category":[
      {"id":"3","localized-name":{"value":"Elektronik"},"category":[
         {"id":"32","localized-name":{"value":"Laptop"}},
         {"id":"31","localized-name":{"value":"Handy"}}]},
      {"id":"1","localized-name":{"value":"Fahrzeuge"},"category":[
         {"id":"11","localized-name":{"value":"Autos"},"category":[
            {"id":"111","localized-name":{"value":"Reifen"}}]}]},
      {"id":"2","localized-name":{"value":"Haus"}},
      {"id":7,"localized-name":{"value":"Zahl"}}]}}})";
}

inline int addAccount(const QString &platform, const QString &user, bool active = true, bool company = false)
{
    AccountDatabase accounts(QStringLiteral("fixture"));
    AccountItem a;
    a.platform = platform;
    a.username = user;
    a.active = active;
    a.iscompany = company;
    return accounts.saveAccount(a) ? a.id : 0;
}

inline QTreeWidgetItem *find(QTreeWidget *tree, const QString &id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Categories::IdRole).toString() == id)
            return *it;
    }
    return nullptr;
}

inline QString header(const Categories &picker)
{
    return picker.categoryTree()->headerItem()->text(0);
}

// Waits for the first tree load, which the picker starts itself, and the
// attributes of the category it selects.
inline bool waitLoaded(const Categories &picker)
{
    return QTest::qWaitFor([&]() { return header(picker) != QLatin1String("Lade...")
                                          && header(picker) != QLatin1String("Lade Kategorien...")
                                          && !picker.isLoading(); },
                           5000);
}

// Waits for the suggestions asked for.
inline bool waitSuggestions(const Categories &picker)
{
    return QTest::qWaitFor([&]() { return !picker.isLoadingSuggestions(); }, 5000);
}

// Chooses the entry in the tree and waits for its attributes.
inline bool choose(const Categories &picker, const QString &id)
{
    QTreeWidgetItem *entry = find(picker.categoryTree(), id);
    if (!entry)
        return false;
    picker.categoryTree()->setCurrentItem(entry);
    return QTest::qWaitFor([&]() { return !picker.isLoading(); }, 5000);
}

// The texts of the form's captions in layout order; check boxes placed
// directly on the form as "[text]".
inline QStringList captions(const Categories &picker)
{
    QStringList list;
    QVBoxLayout *layout = picker.attributeLayout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget()))
            list << label->text();
        else if (auto *box = qobject_cast<QCheckBox *>(layout->itemAt(i)->widget()))
            list << "[" + box->text() + "]";
    }
    return list;
}

// The characters every caption of the form shows, in layout order.
inline QStringList shownCaptions(const Categories &picker)
{
    QStringList list;
    QVBoxLayout *layout = picker.attributeLayout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget()))
            list << shownText(label);
    }
    return list;
}

inline QStringList names(const Categories &picker)
{
    QStringList list;
    for (QWidget *w : picker.attributeForm().widgets())
        list << w->accessibleName();
    return list;
}

template <typename T>
T *widget(const Categories &picker, const QString &name)
{
    for (QWidget *w : picker.attributeForm().widgets()) {
        if (w->accessibleName() == name)
            return qobject_cast<T *>(w);
    }
    return nullptr;
}

// A SQLite data directory with the schema, recorded message boxes and
// scripted sources.
struct Setup
{
    DbTestEngine env{QStringLiteral("sqlite")};
    std::unique_ptr<Dbfunc> db = env.openMain();
    MessageBoxRecorder boxes;
    ScriptedCategorySources sources;
};

} // namespace PickerFixture
