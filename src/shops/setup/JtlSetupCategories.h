#pragma once

#include "shops/InterfaceFolders.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The category tab of the JTL-Wawi dialog: reads the JTL-Wawi category tree
// on a thread of its own (a large tree takes thousands of statements; the
// window keeps repainting meanwhile) and puts it into the tree widget.
class JtlSetupCategories
{
    Q_DECLARE_TR_FUNCTIONS(SetupJtl)

public:
    struct Result
    {
        bool opened = false;
        QList<ShopCategory> categories;
    };

    // Waits for the read in a local event loop; the caller keeps its inputs
    // blocked meanwhile.
    static Result read(const QString &connectionText);

    // Empties the tree, adds "Alle Kategorien synchronisieren" (id 0) and
    // every category below its parent, each once; the item of selectId
    // becomes the selected one, an item with children is expanded.
    static void fill(QTreeWidget *tree, const QList<ShopCategory> &categories, qint64 selectId);
};
