#include "SearchAgentSetup.h"
#include "ui_SearchAgentSetup.h"

#include "IgnoreWordsText.h"

#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

SearchAgentSetup::SearchAgentSetup(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SearchAgentSetup)
{
    ui->setupUi(this);
    Dbfunc db(QStringLiteral("searchagentsetup"));
    ui->plainTextEdit->setPlainText(IgnoreWordsText::forDisplay(db.getOption(QStringLiteral("globalignore"))));
    ui->NoDuplicate->setChecked(db.getOption(QStringLiteral("a_noduplicate")) == QLatin1String("1"));
    ui->plainTextEdit->setFocus();
}

SearchAgentSetup::~SearchAgentSetup()
{
    delete ui;
}

void SearchAgentSetup::accept()
{
    Dbfunc db(QStringLiteral("searchagentsetup"));
    const bool stored
        = db.setOption(QStringLiteral("globalignore"), IgnoreWordsText::forStorage(ui->plainTextEdit->toPlainText()))
          && db.setOption(QStringLiteral("a_noduplicate"), ui->NoDuplicate->isChecked() ? QStringLiteral("1") : QString());
    if (!stored) {
        // Nothing is lost: the dialog stays open with what was typed.
        showMessage(this, tr("Die Einstellungen konnten nicht gespeichert werden: %1").arg(db.lastError), 2);
        return;
    }
    QDialog::accept();
}
