#pragma once

class QLayout;

// Empties the layout: nested layouts are emptied the same way and deleted,
// widgets are deleted at once, every item is deleted.
void clearLayout(QLayout *layout);
