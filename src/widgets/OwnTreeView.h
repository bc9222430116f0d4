#pragma once

#include <QTreeView>

// Gives a widget the light-blue tree background, or its own window colour
// with a dark palette.
void applyTreeBackground(QWidget *widget);

// A tree view that recolours its background when the application palette
// changes between light and dark.
class OwnTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit OwnTreeView(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    bool m_recolouring = false;
};
