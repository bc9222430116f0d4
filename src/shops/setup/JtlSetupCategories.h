#pragma once

#include "shops/InterfaceFolders.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The category tab of the JTL-Wawi dialog: reads the JTL-Wawi category tree
// (a large tree takes thousands of statements: the dialog runs the read off
// the window's thread) and puts it into the tree widget.
class JtlSetupCategories
{
    Q_DECLARE_TR_FUNCTIONS(SetupJtl)

public:
    struct Result
    {
        bool opened = false;
        QString error;   // the driver's text when the connection did not open
        QList<ShopCategory> categories;
    };

    // Reads the tree over a connection of the calling thread's own, closed
    // at the end.
    static Result read(const QString &connectionText);

    // Empties the tree, adds "Alle Kategorien synchronisieren" (id 0) and
    // every category below its parent, each once; the item of selectId
    // becomes the selected one, an item with children is expanded.
    static void fill(QTreeWidget *tree, const QList<ShopCategory> &categories, qint64 selectId);
};
