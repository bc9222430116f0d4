#pragma once

class QFrame;
class QListWidget;
class QTreeWidget;

// A one-pixel separator line in a shade of the palette's window colour
// (lighter on a dark palette, darker otherwise). The colour is taken when
// called; call again after a palette change.
void styleSeparatorLine(QFrame *frame);
void styleVerticalSeparatorLine(QFrame *frame);

// Makes the row current and selects it; a row past the end selects the last
// row, an empty widget is left alone. The tree adds the row's columns to the
// selection without clearing it.
void selectTreeRow(QTreeWidget *tree, int row);
void selectListRow(QListWidget *list, int row);
