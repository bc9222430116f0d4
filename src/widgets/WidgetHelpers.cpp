/*
 * Styles frames as separator lines and selects rows in lists and trees by number.
 */
#include "WidgetHelpers.h"

#include "common/PaletteHelpers.h"

#include <QApplication>
#include <QFrame>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPalette>
#include <QTreeWidget>

namespace {

void styleLine(QFrame *frame)
{
    const QColor window = QApplication::palette().color(QPalette::Window);
    // For a light window colour #f0f0f0, darker(120) divides the brightness 240 by 1.2, which
    // gives #c8c8c8.
    const QColor line = isDarkPalette() ? window.lighter(150) : window.darker(120);
    frame->setFrameShadow(QFrame::Plain);
    frame->setStyleSheet(QStringLiteral("border: 0; background-color: ") + line.name(QColor::HexRgb));
}

} // namespace

void styleSeparatorLine(QFrame *frame)
{
    frame->setMaximumHeight(1);
    styleLine(frame);
}

void styleVerticalSeparatorLine(QFrame *frame)
{
    frame->setMaximumWidth(1);
    styleLine(frame);
}

void selectTreeRow(QTreeWidget *tree, int row)
{
    QAbstractItemModel *model = tree->model();
    // Clamps to the last top-level row: with 3 rows, 5 becomes 2. An empty tree gives -1 and
    // returns below, as does a negative row.
    row = qMin(row, model->rowCount() - 1);
    if (row < 0)
        return;
    tree->setCurrentIndex(model->index(row, 0));
    // setCurrentIndex selects nothing in a view set to NoSelection; selecting through the
    // selection model covers that case too, for each column.
    for (int column = 0; column < model->columnCount(); ++column)
        tree->selectionModel()->select(model->index(row, column), QItemSelectionModel::Select);
}

void selectListRow(QListWidget *list, int row)
{
    QAbstractItemModel *model = list->model();
    row = qMin(row, model->rowCount() - 1);
    if (row < 0)
        return;
    const QModelIndex index = model->index(row, 0);
    list->setCurrentIndex(index);
    list->selectionModel()->select(index, QItemSelectionModel::SelectCurrent);
}
