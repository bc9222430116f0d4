/*
 * Shows a small modal form for one name and one colour and leaves storing them to the caller, who
 * reads both back through the getters. The constructor puts the starting values straight into the
 * widgets, and the slots then keep the OK button and the colour field in step with what the user
 * does. A picker set once applies to every later dialog, since it lives in one static slot.
 */
#include "MarkerEditEdit.h"
#include "ui_MarkerEditEdit.h"

#include "widgets/WidgetHelpers.h"

#include <QColorDialog>
#include <QPushButton>

namespace {

MarkerEditEdit::ColourPicker &colourPicker()
{
    static MarkerEditEdit::ColourPicker picker;
    return picker;
}

} // namespace

void MarkerEditEdit::setColourPicker(ColourPicker picker)
{
    colourPicker() = std::move(picker);
}

MarkerEditEdit::MarkerEditEdit(QWidget *parent, const QString &name, const QColor &colour)
    : QDialog(parent)
    , ui(new Ui::MarkerEditEdit)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    showColour(colour);
    adjustSize();
    setMinimumSize(size());
    setMaximumSize(size());
    ui->ColorName->setFocus();
    // Disabled before the name is set: a non-empty name fires textChanged, which enables OK, while
    // an empty one fires nothing and leaves it off.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    ui->ColorName->setText(name);
}

MarkerEditEdit::~MarkerEditEdit()
{
    delete ui;
}

QString MarkerEditEdit::markerName() const
{
    return ui->ColorName->text();
}

QColor MarkerEditEdit::markerColor() const
{
    return ui->ColorWidget->palette().color(QPalette::Window);
}

void MarkerEditEdit::showColour(const QColor &colour)
{
    QPalette palette = ui->ColorWidget->palette();
    // All three groups are set, so the field keeps its colour when the window loses focus and
    // markerColor() reads the same value in any state.
    palette.setColor(QPalette::Active, QPalette::Window, colour);
    palette.setColor(QPalette::Inactive, QPalette::Window, colour);
    palette.setColor(QPalette::Disabled, QPalette::Window, colour);
    ui->ColorWidget->setPalette(palette);
}

void MarkerEditEdit::on_SelectColor_clicked()
{
    const QColor current = markerColor();
    const QColor chosen = colourPicker() ? colourPicker()(current, this)
                                         : QColorDialog::getColor(current, this, QString());
    if (!chosen.isValid() || chosen == current)
        return;
    showColour(chosen);
}

void MarkerEditEdit::on_ColorName_textChanged(const QString &text)
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
}
