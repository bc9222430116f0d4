#pragma once

#include <QToolButton>

// A tool button that restyles itself when the application palette changes.
class OwnToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit OwnToolButton(QWidget *parent = nullptr);

    // Sets the rounded, palette-coloured style sheet on the button.
    static void applyStyleSheet(QWidget *button);

protected:
    bool event(QEvent *event) override;

private:
    bool m_restyling = false;
};
