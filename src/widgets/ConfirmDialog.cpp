/*
 * Builds the whole dialog in the constructor: it fills in the texts, adapts the form's buttons,
 * lets kind choose heading and icon, and then freezes the size. The getters read the labels back,
 * so they return what is shown rather than the arguments.
 */
#include "ConfirmDialog.h"

#include "PlainText.h"
#include "ui_ConfirmDialog.h"

#include <QPushButton>

namespace {
const char kHelpIcon[] = ":/smallimages/images/help-file.ico";

// removeButton only hands the button back to us: delete it, or it leaks.
void dropButton(QDialogButtonBox *box, QDialogButtonBox::StandardButton which)
{
    // button() is null when the box lacks that button, so okOnly and retryAbort may both be set
    // although each drops Yes and No; the box then gets Ok, Retry and Abort.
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
    // Titles and texts often carry outside words (names, a peer's error
    // text): both are shown as plain text, never as markup or links.
    QFont heading = ui->HeaderLabel->font();
    heading.setBold(true);
    // A 10 pt form font gives an 11.7 pt heading.
    heading.setPointSizeF(heading.pointSizeF() * 1.17);
    ui->HeaderLabel->setFont(heading);
    setPlainText(ui->HeaderLabel, title);
    setPlainText(ui->ContentLabel, text);
    // Records a path only; for a kind outside 0 to 2 the icon label keeps what setupUi gave it.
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

    // Kinds 0 to 2 replace the title in the heading, which then stays only in the window title.
    // Any other value, such as the -1 passed by askQuestion, keeps it in both.
    switch (kind) {
    case 0:
        ui->HeaderLabel->setText(tr("Information"));
        setIcon(QStringLiteral(":/smallimages/images/Bulb32.png"));
        break;
    case 1:
        ui->HeaderLabel->setText(tr("Warnung"));
        setIcon(QStringLiteral(":/image32/images32/Warning.png"));
        break;
    case 2:
        ui->HeaderLabel->setText(tr("Fehlerhinweis"));
        setIcon(QStringLiteral(":/image32/images32/delete-file.png"));
        break;
    default:
        break;
    }

    // Must come after the texts, buttons and icon are set: equal minimum and maximum sizes stop
    // the dialog from growing for anything added later.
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
