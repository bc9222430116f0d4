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
        const DbRows rows = m_db->selectRows(QStringLiteral("SELECT shortcut, mtext FROM textshortcuts WHERE id=")
                                             + QString::number(m_id));
        if (!rows.isEmpty()) {
            ui->ShortCutName->setText(rows.first().value(QStringLiteral("shortcut")).toString());
            ui->ShortCutText->setPlainText(rows.first().value(QStringLiteral("mtext")).toString());
        }
    }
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
    const QString key = Dbfunc::escapeSql(ui->ShortCutName->text());
    const QString text = Dbfunc::escapeSql(ui->ShortCutText->toPlainText());
    const bool ok = m_id != 0
        ? m_db->execSql(QStringLiteral("UPDATE textshortcuts SET shortcut='%1', mtext='%2' WHERE id=%3")
                            .arg(key, text)
                            .arg(m_id))
        : m_db->execSql(QStringLiteral("INSERT INTO textshortcuts (shortcut, mtext) VALUES ('%1', '%2')").arg(key, text));
    if (!ok) {
        showMessage(this, tr("Das Makro konnte nicht gespeichert werden: %1").arg(m_db->lastError), 1);
        return;
    }
    done(QDialog::Accepted);
}
