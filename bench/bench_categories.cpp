/*
 * Writes a large category file, then times how long the category picker takes to load it with one
 * category preselected and how long a search through its whole tree takes. The file has to be in
 * the data folder before the picker loads.
 */
#include "BenchRegistry.h"

#include "DbTestEngine.h"
#include "categories/Categories.h"
#include "categories/CategoryTreeText.h"
#include "common/TextFiles.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTreeWidget>

namespace {

// 20 top-level categories, 20 below each and 24 below those: 10 020 nodes.
QString categoryFile(int top, int middle, int leaves)
{
    const QStringList words{"Reifen", "Felgen", "Sofa", "Lampe", "Fahrrad", "Handy", "Jacke", "Buch"};
    QJsonArray list;
    for (int t = 0; t < top; ++t) {
        QJsonObject a = CategoryTreeText::category(QString::number(t), QString("Rubrik %1").arg(t));
        QJsonArray mids;
        for (int m = 0; m < middle; ++m) {
            QJsonObject b = CategoryTreeText::category(QString("%1_%2").arg(t).arg(m), QString("Gruppe %1.%2").arg(t).arg(m));
            QJsonArray leafList;
            // The eight words repeat, so "Reifen" falls on leaves 0, 8 and 16 of each group. With
            // 20 times 20 groups that makes 1200 matching names.
            for (int l = 0; l < leaves; ++l)
                leafList.append(CategoryTreeText::category(QString("%1_%2_%3").arg(t).arg(m).arg(l),
                                                           QString("%1 %2").arg(words.at(l % words.size())).arg(l)));
            // JSON objects and arrays are copied when appended, so the children must be in place
            // before the parent is added to its list.
            b.insert("category", leafList);
            mids.append(b);
        }
        a.insert("category", mids);
        list.append(a);
    }
    return CategoryTreeText::compose(list);
}

} // namespace

KV_BENCH("categories: picker on 10 000 categories, filter by a word")
{
    // KV_BENCH_FULL: five times the nodes.
    const bool full = qEnvironmentVariableIsSet("KV_BENCH_FULL");
    DbTestEngine env(QStringLiteral("sqlite"));
    auto db = env.openMain();
    // The file name is joined without a separator, so dataPath() has to end with one.
    writeTextFile(db->dataPath() + "quokacats.json", categoryFile(full ? 100 : 20, 20, 24));

    QElapsedTimer t;
    t.start();
    // The id names an existing leaf: top 7, group 13, leaf 21, called "Handy 21". The reported
    // selection count shows whether the picker found it.
    Categories picker(db.get(), "7_13_21", "", "Quoka", nullptr);
    picker.loadCats();
    const double open = t.elapsed();
    const int selected = picker.categoryTree()->selectedItems().size();

    t.restart();
    const QList<QTreeWidgetItem *> found
        = picker.categoryTree()->findItems("Reifen", Qt::MatchContains | Qt::MatchRecursive);
    for (QTreeWidgetItem *item : found)
        item->setHidden(false);
    const double filter = t.elapsed();
    BenchRegistry::report(QString("picker open and select (%1 selected)").arg(selected), open, "ms");
    BenchRegistry::report(QString("filter by a word (%1 found)").arg(found.size()), filter, "ms");
}
