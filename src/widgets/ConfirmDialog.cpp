#include "ConfirmDialog.h"

#include "ui_ConfirmDialog.h"

#include <QPushButton>

namespace {
const char kHelpIcon[] = ":/smallimages/images/help-file.ico";

// removeButton only hands the button back to us: delete it, or it leaks.
void dropButton(QDialogButtonBox *box, QDialogButtonBox::StandardButton which)
{
    if (QAbstractButton *button = box->button(which)) {
        box->removeButton(button);
        delete button;
    }
}
} // namespace

ConfirmDialog::ConfirmDialog(QWidget *parent, const QString &title, const QString &text, bool okOnly,
                             int kind, bool retryAbort)
    : QDialog(parent)
    , ui(new Ui::ConfirmDialog)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->HeaderLabel->setText(QStringLiteral("<h3>") + title + QStringLiteral("</h3>"));
    ui->ContentLabel->setTextFormat(Qt::AutoText);
    ui->ContentLabel->setText(text);
    m_iconPath = QString::fromLatin1(kHelpIcon);

    if (okOnly) {
        dropButton(ui->buttonBox, QDialogButtonBox::Yes);
        dropButton(ui->buttonBox, QDialogButtonBox::No);
        ui->buttonBox->addButton(QDialogButtonBox::Ok);
    }
    if (retryAbort) {
        ui->buttonBox->addButton(QDialogButtonBox::Retry);
        ui->buttonBox->addButton(QDialogButtonBox::Abort);
        dropButton(ui->buttonBox, QDialogButtonBox::Yes);
        dropButton(ui->buttonBox, QDialogButtonBox::No);
    }

    switch (kind) {
    case 0:
        ui->HeaderLabel->setText(QStringLiteral("<h3>") + tr("Information") + QStringLiteral("</h3>"));
        setIcon(QStringLiteral(":/smallimages/images/Bulb32.png"));
        break;
    case 1:
        ui->HeaderLabel->setText(QStringLiteral("<h3>") + tr("Warnung") + QStringLiteral("</h3>"));
        setIcon(QStringLiteral(":/image32/images32/Warning.png"));
        break;
    case 2:
        ui->HeaderLabel->setText(QStringLiteral("<h3>") + tr("Fehlerhinweis") + QStringLiteral("</h3>"));
        setIcon(QStringLiteral(":/image32/images32/delete-file.png"));
        break;
    default:
        break;
    }

    adjustSize();
    setMinimumSize(size());
    setMaximumSize(size());
}

ConfirmDialog::~ConfirmDialog()
{
    delete ui;
}

QString ConfirmDialog::headingText() const
{
    return ui->HeaderLabel->text();
}

QString ConfirmDialog::messageText() const
{
    return ui->ContentLabel->text();
}

void ConfirmDialog::setIcon(const QString &path)
{
    m_iconPath = path;
    ui->label->setPixmap(QPixmap(path));
}
