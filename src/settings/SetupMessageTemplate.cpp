/*
 * Loads one reply template into a form, checks the input and writes it back as a single database
 * record. The constructor fills the account choice first, because the stored account is then
 * selected by comparing ids with the entries' data. m_id carries the state between loading and
 * saving: 0 leads to an insert, another value to an update if the row still exists. The dialog
 * closes as accepted only after a successful write, so its caller can take that result as the
 * signal to reload.
 */
#include "SetupMessageTemplate.h"

#include "ui_SetupMessageTemplate.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

SetupMessageTemplate::SetupMessageTemplate(QWidget *parent, int id)
    : QDialog(parent)
    , m_id(id)
    , m_db(new Dbfunc(QStringLiteral("SetupMessageTemplate")))
    , ui(new Ui::SetupMessageTemplate)
{
    ui->setupUi(this);
    // The data value 0 stands for all accounts. This entry comes first and is therefore the
    // preselected choice for a new template.
    ui->accountComboBox->addItem(QStringLiteral("Für alle Konten"), 0);
    const DbRows accounts = m_db->selectRows(
        QStringLiteral("SELECT id, username, accountname, platform FROM accounts ORDER BY username ASC"));
    for (const DbRow &account : accounts) {
        const QString name = account.value(QStringLiteral("accountname")).toString();
        // The account name is shown if there is one, otherwise the user name. The id travels as
        // item data, so equal names cannot be mixed up on saving.
        ui->accountComboBox->addItem(name.isEmpty() ? account.value(QStringLiteral("username")).toString() : name,
                                     account.value(QStringLiteral("id")).toInt());
    }
    if (m_id == 0)
        return;
    // If the row is gone, the form stays empty but m_id is kept; accept() checks for the row again
    // before it writes.
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT * FROM messagetemplates WHERE id=?"), { m_id });
    if (rows.isEmpty())
        return;
    const DbRow &row = rows.first();
    ui->messagename->setText(row.value(QStringLiteral("messagename")).toString());
    ui->messagetext->setPlainText(row.value(QStringLiteral("messagetext")).toString());
    ui->separator->setChecked(row.value(QStringLiteral("separator")).toInt() == 1);
    // Both sides are compared as text, so an item id of 7 matches a stored 7 whether the column
    // delivers a number or a string. An account no longer in the list matches nothing and leaves
    // the first entry selected.
    const QString account = row.value(QStringLiteral("account")).toString();
    for (int i = 0; i < ui->accountComboBox->count(); ++i) {
        if (ui->accountComboBox->itemData(i).toString() == account)
            ui->accountComboBox->setCurrentIndex(i);
    }
}

SetupMessageTemplate::~SetupMessageTemplate()
{
    // Neither object has a Qt parent, so both are released here.
    delete ui;
    delete m_db;
}

// Replaces the default handling of OK. Each early return leaves the dialog open with the input
// intact, so the user can correct it and try again.
void SetupMessageTemplate::accept()
{
    const QString name = ui->messagename->text().trimmed();
    if (name.isEmpty()) {
        showMessage(this, tr("Bitte eine Bezeichnung für die Vorlage angeben"), 0);
        return;
    }
    // Only the emptiness check uses a trimmed copy; the text itself is stored with its leading and
    // trailing blanks, while the name is stored trimmed.
    const QString text = ui->messagetext->toPlainText();
    if (text.trimmed().isEmpty()) {
        showMessage(this, tr("Bitte einen Text für die Vorlage angeben"), 0);
        return;
    }
    const int account = ui->accountComboBox->currentData().toInt();
    const int separator = ui->separator->isChecked() ? 1 : 0;

    // A template another window deleted meanwhile is stored as a new one.
    bool exists = false;
    if (m_id != 0) {
        const QString count = m_db->selectValue(QStringLiteral("SELECT COUNT(*) FROM messagetemplates WHERE id=?"), { m_id });
        // A null count together with an error text means that the query failed, not that the row
        // is missing. Going on would insert a second copy of the template.
        if (count.isNull() && !m_db->lastError.isEmpty()) {
            showMessage(this, tr("Die Vorlage konnte nicht gespeichert werden, Fehler:") + QLatin1Char(' ')
                                  + m_db->lastError,
                        0);
            return;
        }
        exists = count.toInt() > 0;
    }
    // The typed texts are bound, never spliced into the statement: a "%" or
    // quote in them is stored as typed.
    QVariantMap record;
    record.insert(QStringLiteral("separator"), separator);
    record.insert(QStringLiteral("account"), account);
    record.insert(QStringLiteral("messagename"), name);
    record.insert(QStringLiteral("messagetext"), text);
    bool ok;
    if (exists) {
        ok = m_db->updateRecord(record, QStringLiteral("messagetemplates"),
                                QStringLiteral("id=?"), { m_id });
    } else {
        // The insert counts as successful only with an id above 0, which then becomes this
        // dialog's m_id.
        const int id = m_db->insertRecord(record, QStringLiteral("messagetemplates"));
        ok = id > 0;
        if (ok)
            m_id = id;
    }
    if (!ok) {
        showMessage(this, tr("Die Vorlage konnte nicht gespeichert werden, Fehler:") + QLatin1Char(' ') + m_db->lastError,
                    0);
        return;
    }
    // Closes through done(), since accept() would enter this method again.
    done(QDialog::Accepted);
}

void SetupMessageTemplate::on_buttonBox_helpRequested()
{
    QString base = qApp->property("helpurl").toString();
    if (base.isEmpty())
        base = ServiceEndpoints::instance().url(QStringLiteral("helpurl"));
    const QUrl url(FolderSql::joinUrl(base, QStringLiteral("/help-messages")));
    if (isWebUrl(url))
        QDesktopServices::openUrl(url);
}
