/*
 * Loads one extapis row into the dialog's fields and writes it back when the dialog is accepted.
 * The shop kind travels inside the address field as a suffix in brackets: the constructor splits
 * it off and accept() puts it on again, so the user does not see it and it is not doubled.
 */
#include "InterfaceSetupDialog.h"

#include "ui_InterfaceSetupDialog.h"

#include "common/BrowserOpener.h"
#include "common/TextBetween.h"
#include "db/BrowserPath.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QUuid>

InterfaceSetupDialog::InterfaceSetupDialog(const InterfaceDialogRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_request(request)
    , m_db(new Dbfunc(QStringLiteral("InterfaceSetup")))
    , ui(new Ui::InterfaceSetupDialog)
{
    ui->setupUi(this);
    if (!request.shopKind.isEmpty())
        setWindowTitle(tr("%1 Schnittstelle einrichten").arg(request.shopKind));
    // A hidden address field still takes part: it holds the loaded address, and accept() writes it
    // back.
    ui->addressLabel->setVisible(request.needsUrl);
    ui->address->setVisible(request.needsUrl);
    ui->buttonBox->button(QDialogButtonBox::Help)->setVisible(!request.helpUrl.isEmpty());
    if (request.id == 0)
        return;
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT extapis_name, extapis_field1 FROM extapis WHERE id=")
                                         + QString::number(request.id));
    if (rows.isEmpty())
        return;
    ui->name->setText(rows.first().value(QStringLiteral("extapis_name")).toString());
    QString address = rows.first().value(QStringLiteral("extapis_field1")).toString();
    // For "meinshop[Gambio]" the bracket is at 8 and the size is 16, so mid(9, 6) gives "Gambio"
    // and truncating leaves "meinshop".
    const int bracket = address.lastIndexOf(QLatin1Char('['));
    if (bracket >= 0 && address.endsWith(QLatin1Char(']'))) {
        // A kind named by the request wins over the stored one.
        if (m_request.shopKind.isEmpty())
            m_request.shopKind = address.mid(bracket + 1, address.size() - bracket - 2);
        address.truncate(bracket);
    }
    ui->address->setText(address);
}

InterfaceSetupDialog::~InterfaceSetupDialog()
{
    delete ui;
    delete m_db;
}

void InterfaceSetupDialog::accept()
{
    const QString name = ui->name->text().trimmed();
    if (name.isEmpty()) {
        showMessage(this, tr("Bitte eine Bezeichnung für die Schnittstelle angeben"), 1);
        return;
    }
    QString field1 = ui->address->text().trimmed();
    if (!m_request.shopKind.isEmpty())
        field1 += QLatin1Char('[') + m_request.shopKind + QLatin1Char(']');
    QVariantMap record;
    record.insert(QStringLiteral("extapis_name"), name);
    record.insert(QStringLiteral("extapis_type"), m_request.type);
    record.insert(QStringLiteral("extapis_field1"), field1);
    bool ok;
    // Only a new row gets a uid and is set active; saving an existing one leaves both as they are.
    if (m_request.id == 0) {
        // "i" and the first 12 of the 32 hex digits make a uid of 13 characters.
        record.insert(QStringLiteral("extapis_uid"),
                      QStringLiteral("i") + QUuid::createUuid().toString(QUuid::Id128).left(12));
        record.insert(QStringLiteral("extapis_active"), 1);
        ok = m_db->insertRecord(record, QStringLiteral("extapis")) > 0;
    } else {
        ok = m_db->updateRecord(record, QStringLiteral("extapis"), QStringLiteral("id=") + QString::number(m_request.id));
    }
    // The dialog stays open after a failed write, so the input is kept for another try.
    if (!ok) {
        showMessage(this, tr("Die Schnittstelle konnte nicht gespeichert werden: %1").arg(m_db->lastError), 1);
        return;
    }
    done(QDialog::Accepted);
}

void InterfaceSetupDialog::on_buttonBox_helpRequested()
{
    openUrlInBrowser(m_request.helpUrl, ownBrowserPath(m_db));
}
