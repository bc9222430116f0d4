#pragma once

#include <QComboBox>

// A mapping box of the CSV import: the mouse wheel changes it only while it
// has the keyboard focus, so scrolling the list of mappings over it never
// remaps a column; without focus the wheel scrolls the list.
class MappingBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MappingBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
