#pragma once

#include <QColor>
#include <QDialog>

#include <functional>

namespace Ui {
class MarkerEditEdit;
}

// Edits one marker's name and colour. It keeps no state of its own: the
// name is the line edit's text, the colour the colour field's background.
class MarkerEditEdit : public QDialog
{
    Q_OBJECT

public:
    MarkerEditEdit(QWidget *parent, const QString &name, const QColor &colour);
    ~MarkerEditEdit() override;

    QString markerName() const;
    QColor markerColor() const;

    // How the colour is chosen (the standard colour dialog by default); an
    // invalid result stands for a cancelled choice. Empty restores it.
    using ColourPicker = std::function<QColor(const QColor &current, QWidget *parent)>;
    static void setColourPicker(ColourPicker picker);

private slots:
    void on_SelectColor_clicked();
    void on_ColorName_textChanged(const QString &text);

private:
    void showColour(const QColor &colour);

    Ui::MarkerEditEdit *ui;
};
