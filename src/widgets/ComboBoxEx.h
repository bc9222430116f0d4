#pragma once

#include <QComboBox>

// A combo box that leaves the mouse wheel to its parent (e.g. a scroll area).
class ComboBoxEx : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxEx(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
