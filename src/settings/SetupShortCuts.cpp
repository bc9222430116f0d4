/*
 * Fills the dialog from the textshortcuts row when an id is given, and on OK writes name and text
 * back, as an update for that id or as an insert for id 0. Each edit of either field checks again
 * whether OK may be pressed.
 */
#include "SetupShortCuts.h"

#include "ui_SetupShortCuts.h"

#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QPushButton>

SetupShortCuts::SetupShortCuts(QWidget *parent, Dbfunc *db, int id)
    : QDialog(parent)
    , m_id(id)
    , m_db(db)
    , ui(new Ui::SetupShortCuts)
{
    ui->setupUi(this);
    if (m_id != 0) {
        const DbRows rows = m_db->selectRows(QStringLiteral("SELECT shortcut, mtext FROM textshortcuts WHERE id=?"), { m_id });
        if (!rows.isEmpty()) {
            ui->ShortCutName->setText(rows.first().value(QStringLiteral("shortcut")).toString());
            ui->ShortCutText->setPlainText(rows.first().value(QStringLiteral("mtext")).toString());
        }
    }
    // With id 0, or a row that is gone, no text was set above, so no change signal has disabled OK
    // yet.
    updateOkButton();
}

SetupShortCuts::~SetupShortCuts()
{
    delete ui;
}

void SetupShortCuts::updateOkButton()
{
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(!ui->ShortCutName->text().isEmpty() && !ui->ShortCutText->toPlainText().isEmpty());
}

void SetupShortCuts::on_ShortCutName_textChanged(const QString &)
{
    updateOkButton();
}

void SetupShortCuts::on_ShortCutText_textChanged()
{
    updateOkButton();
}

void SetupShortCuts::accept()
{
    // Bound values: the typed texts are stored exactly, "%" and quotes included.
    QVariantMap record;
    record.insert(QStringLiteral("shortcut"), ui->ShortCutName->text());
    record.insert(QStringLiteral("mtext"), ui->ShortCutText->toPlainText());
    // insertRecord() reports a number here, and only one above 0 counts as stored.
    const bool ok = m_id != 0
        ? m_db->updateRecord(record, QStringLiteral("textshortcuts"), QStringLiteral("id=?"), { m_id })
        : m_db->insertRecord(record, QStringLiteral("textshortcuts")) > 0;
    if (!ok) {
        showMessage(this, tr("Das Makro konnte nicht gespeichert werden: %1").arg(m_db->lastError), 1);
        // Without done() the dialog stays open and keeps the typed texts for another try.
        return;
    }
    done(QDialog::Accepted);
}
