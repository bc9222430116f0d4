// The settings' shop interfaces page.
#include "Setup.h"

#include "ui_Setup.h"

#include "InterfaceDialogs.h"

#include "common/HttpHelpers.h"
#include "common/ReplyBody.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"
#include "db/AdWriteResult.h"
#include "db/InterfaceRemoval.h"
#include "widgets/MessageBoxes.h"

#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVBoxLayout>

namespace {

// Data kept on column 0 of each row in the interface list. loadInterfaceList() writes all three;
// the on/off button and the selection slot read them, so a change of state must be written back to
// kActiveRole too.
const int kIdRole = Qt::UserRole + 100;
const int kActiveRole = Qt::UserRole + 101;
const int kUidRole = Qt::UserRole + 102;

// Afterbuy has no picture among the program's resources yet and shows none.
QString typeIcon(const QString &type)
{
    // The keys are lower case because the lookup lowers the type first: the stored "eBay" finds
    // "ebay". An unknown type gives an empty path, and the caller then sets no icon.
    static const QHash<QString, QString> icons {
        { QStringLiteral("shopware"), QStringLiteral(":/smallimages/images/sw-icon_blue32.png") },
        { QStringLiteral("ebay"), QStringLiteral(":/smallimages/images/ebaybag.png") },
        { QStringLiteral("jtl"), QStringLiteral(":/smallimages/images/jtl.png") },
        { QStringLiteral("plentymarkets"), QStringLiteral(":/smallimages/images/plentymarkets_logo_400x400.png") },
        { QStringLiteral("magento"), QStringLiteral(":/smallimages/images/magento-logo-png.png") },
        { QStringLiteral("woocommerce"), QStringLiteral(":/smallimages/images/woocommerce.png") },
        { QStringLiteral("individual"), QStringLiteral(":/image32/images32/box.png") },
    };
    return icons.value(type.toLower());
}

// Works in both directions: false takes the strike-out and the italics away again, which
// on_ExtStateButton_clicked() needs when it turns an interface back on.
void setStruck(QTreeWidgetItem *item, bool struck)
{
    for (int c = 0; c < 3; ++c) {
        QFont font = item->font(c);
        font.setStrikeOut(struck);
        font.setItalic(struck);
        item->setFont(c, font);
    }
}

// Anything but a JSON string counts as empty, also a missing key. A NEED_API_URL sent as the bare
// value true thus becomes "" and not "true".
QString jsonText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

} // namespace

// Fills the list from the extapis table, sorted by name, and finds the former selection again
// through the id in column 2.
void Setup::loadInterfaceList()
{
    QString selectedId;
    const QList<QTreeWidgetItem *> selected = ui->ApiExtList->selectedItems();
    if (!selected.isEmpty())
        selectedId = selected.first()->text(2);
    ui->ApiExtList->clear();
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT id, extapis_name, extapis_type, extapis_field1, "
                                                        "extapis_active, extapis_uid FROM extapis ORDER BY "
                                                        "extapis_name ASC"));
    for (const DbRow &row : rows) {
        const QString id = row.value(QStringLiteral("id")).toString();
        // Without a former selection the first row's id is taken, so the comparison further down
        // selects that row.
        if (selectedId.isEmpty())
            selectedId = id;
        const QString type = row.value(QStringLiteral("extapis_type")).toString();
        const QString field1 = row.value(QStringLiteral("extapis_field1")).toString();
        QString shown = type;
        const QString upper = field1.toUpper();
        // An "individual" interface carries its real kind in brackets at field 1: with "[Gambio]"
        // there the column shows Gambio instead of individual. on_EditExtApiButton_clicked() picks
        // the dialog by this shown text, so it is more than a label.
        if (type == QLatin1String("individual") && upper.contains(QLatin1Char('[')) && upper.contains(QLatin1Char(']')))
            shown = textBetween(field1, QStringLiteral("["), QStringLiteral("]"));
        auto *item = new QTreeWidgetItem(QStringList { row.value(QStringLiteral("extapis_name")).toString(), shown, id });
        const QString icon = typeIcon(type);
        if (!icon.isEmpty())
            item->setIcon(0, QIcon(icon));
        const int active = row.value(QStringLiteral("extapis_active")).toInt();
        // The roles have to be set before the row is selected below, since selecting it runs
        // on_ApiExtList_itemSelectionChanged(), which reads kActiveRole to label the on/off
        // button.
        item->setData(0, kIdRole, id);
        item->setData(0, kActiveRole, active);
        item->setData(0, kUidRole, row.value(QStringLiteral("extapis_uid")).toString());
        ui->ApiExtList->addTopLevelItem(item);
        if (id == selectedId)
            item->setSelected(true);
        if (active == 0)
            setStruck(item, true);
    }
    for (int c = 0; c < ui->ApiExtList->columnCount(); ++c)
        ui->ApiExtList->resizeColumnToContents(c);
    ui->ApiExtList->show();
}

// Asks the relay for further interface kinds without holding up the dialog. Each failure on the
// way ends quietly; the fixed buttons work without the list.
void Setup::requestInterfaceKinds()
{
    QString base = ServiceEndpoints::instance().url(QStringLiteral("kvapiurl"));
    // Removes all slashes at the end, so that a base ending in "//" does not lead to a path with
    // three slashes in a row.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + QStringLiteral("/interface/list.php"));
    if (!isWebUrl(url))
        return;
    // The list arrives while the dialog is already open; the manager and its
    // reply go with the dialog when it is closed first.
    auto *manager = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    // Redirects are not followed. A 302 arrives as the final answer and is dropped by the status
    // check below, which accepts 200 to 299 only.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(ServiceEndpoints::instance().timeoutMs(QStringLiteral("interfacelist"), 30000));
    QNetworkReply *reply = ReplyBody::send(*manager, request, "GET");
    ReplyBody body(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, body]() mutable {
        // Placed first so that the early returns below free the reply as well; deleteLater() waits
        // for the event loop, so the reply can still be read here.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Without any HTTP answer the status attribute is missing and toInt() gives 0, which this
        // check refuses too.
        if (body.tooLarge() || reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
            return;
        QByteArray list;
        if (body.read(list) == ReplyBody::Unpack::Done)
            interfaceKindsArrived(list);
    });
}

// Adds one button per entry of the relay's list. Text that is not valid JSON gives an empty
// document, which is no array either and ends here.
void Setup::interfaceKindsArrived(const QByteArray &reply)
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply);
    if (!doc.isArray())
        return;
    QVBoxLayout *first = ui->verticalLayout_4;
    QVBoxLayout *second = ui->verticalLayout_6;
    if (!first || !second)
        return;
    const QJsonArray entries = doc.array();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        auto *button = new QPushButton(jsonText(entry, "APP_NAME"), this);
        // The code gets the prefix "APP_", so an entry "X1" becomes "APP_X1". This string goes to
        // the dialog as the shop kind when the button is pressed, and editing later compares it
        // with the type shown in the list.
        button->setProperty("APP_CODE", QStringLiteral("APP_") + jsonText(entry, "APP_CODE"));
        button->setProperty("NEED_API_URL", jsonText(entry, "NEED_API_URL"));
        button->setProperty("HELP_URL", jsonText(entry, "HELP_URL"));
        connect(button, &QPushButton::clicked, this, &Setup::on_AddExApi_Dynamic_clicked);
        // The list is kept for editing: on_EditExtApiButton_clicked() gets the URL need and the
        // help page of such a kind from its button.
        m_dynamicButtons.append(button);
        // qMin keeps the position inside the layout: with 3 entries a WAWI button goes to position
        // 3, the end. Once 10 entries are there, each further one is put in at 10 and pushes the
        // earlier ones down, so the later entry stands above.
        if (jsonText(entry, "APP_TYPE") == QLatin1String("WAWI"))
            second->insertWidget(qMin(10, second->count()), button);
        else
            first->insertWidget(qMin(5, first->count()), button);
    }
}

// Runs an add or edit dialog and, only when it was accepted, reloads the list and marks the
// interfaces as changed. A null dialog is ignored.
void Setup::runInterfaceDialog(QDialog *dialog, bool deleteOnClose)
{
    if (!dialog)
        return;
    if (deleteOnClose)
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // When deleteOnClose is set, exec() destroys the dialog before it returns. From here on only
    // the result may be used; the pointer is still valid just in the other case, where
    // deleteLater() frees it.
    const int result = dialog->exec();
    if (!deleteOnClose)
        dialog->deleteLater();
    if (result == QDialog::Accepted) {
        loadInterfaceList();
        m_interfacesChanged = true;
    }
}

// Sets no id in the request, which is what separates adding from editing. The default needsUrl is
// true, so only the kinds from the relay can go without a URL.
void Setup::addInterface(const QString &kind, const QString &shopKind, bool needsUrl, const QString &helpUrl)
{
    InterfaceDialogRequest request;
    request.type = kind;
    request.shopKind = shopKind;
    request.needsUrl = needsUrl;
    request.helpUrl = helpUrl;
    runInterfaceDialog(InterfaceDialogs::create(request, this), true);
}

void Setup::on_AddExtApi_Jtl_clicked() { addInterface(QStringLiteral("jtl")); }
void Setup::on_AddExtApi_Plenty_clicked() { addInterface(QStringLiteral("plentymarkets")); }
void Setup::on_AddExtApi_Afterbuy_clicked() { addInterface(QStringLiteral("afterbuy")); }
// Kinds without a type of their own are "individual" plus a shop kind. The spelling of the shop
// kind, such as "Gambio" or "PrestaShop", is repeated in the table of
// on_EditExtApiButton_clicked(); both have to stay the same.
void Setup::on_AddExtApi_Tricoma_clicked() { addInterface(QStringLiteral("individual"), QStringLiteral("tricoma")); }
// Written with a capital B, the same spelling that SetupEbay::accept() stores as the type.
void Setup::on_AddExtApi_Ebay_clicked() { addInterface(QStringLiteral("eBay")); }
void Setup::on_AddExtApi_Magento_clicked() { addInterface(QStringLiteral("magento")); }
void Setup::on_AddExtApi_Shopware_clicked() { addInterface(QStringLiteral("shopware")); }
void Setup::on_AddExtApi_Shopware_6_clicked() { addInterface(QStringLiteral("individual"), QStringLiteral("shopware6")); }
void Setup::on_AddExtApi_Gambio_clicked() { addInterface(QStringLiteral("individual"), QStringLiteral("Gambio")); }
void Setup::on_AddExtApi_WooCommerce_clicked() { addInterface(QStringLiteral("woocommerce")); }
void Setup::on_AddExtApi_Prestashop_clicked() { addInterface(QStringLiteral("individual"), QStringLiteral("PrestaShop")); }
void Setup::on_AddExApi_Shopify_clicked() { addInterface(QStringLiteral("individual"), QStringLiteral("shopify")); }
void Setup::on_AddExApi_EuroStocks_clicked() { addInterface(QStringLiteral("individual"), QStringLiteral("eurostocks")); }
void Setup::on_AddExtApi_Own_clicked() { addInterface(QStringLiteral("individual")); }

void Setup::on_AddExApi_Dynamic_clicked()
{
    // sender() is the pressed button only while its signal is being handled; on a direct call it
    // is null and nothing happens.
    QObject *button = sender();
    if (!button)
        return;
    addInterface(QStringLiteral("individual"), button->property("APP_CODE").toString(),
                 button->property("NEED_API_URL").toString() == QLatin1String("true"),
                 button->property("HELP_URL").toString());
}

// Works out from the shown type which dialog fits, first by the table of fixed kinds, then by the
// relay's buttons. A row showing "PrestaShop" is looked up as "prestashop" and opens as
// "individual" with the shop kind "PrestaShop".
void Setup::on_EditExtApiButton_clicked()
{
    const QList<QTreeWidgetItem *> selected = ui->ApiExtList->selectedItems();
    if (selected.isEmpty())
        return;
    InterfaceDialogRequest request;
    request.id = selected.first()->text(2).toInt();
    const QString typeText = selected.first()->text(1);
    const QString type = typeText.toLower();
    // The keys are lower case for the lookup, the values carry the exact spelling the dialogs are
    // asked for. A new fixed kind needs an entry here, or its rows are searched among the relay's
    // buttons instead.
    static const QHash<QString, QPair<QString, QString>> kinds {
        { QStringLiteral("shopware"), { QStringLiteral("shopware"), QString() } },
        { QStringLiteral("ebay"), { QStringLiteral("eBay"), QString() } },
        { QStringLiteral("jtl"), { QStringLiteral("jtl"), QString() } },
        { QStringLiteral("plentymarkets"), { QStringLiteral("plentymarkets"), QString() } },
        { QStringLiteral("afterbuy"), { QStringLiteral("afterbuy"), QString() } },
        { QStringLiteral("woocommerce"), { QStringLiteral("woocommerce"), QString() } },
        { QStringLiteral("magento"), { QStringLiteral("magento"), QString() } },
        { QStringLiteral("individual"), { QStringLiteral("individual"), QString() } },
        { QStringLiteral("gambio"), { QStringLiteral("individual"), QStringLiteral("Gambio") } },
        { QStringLiteral("shopware6"), { QStringLiteral("individual"), QStringLiteral("shopware6") } },
        { QStringLiteral("eurostocks"), { QStringLiteral("individual"), QStringLiteral("eurostocks") } },
        { QStringLiteral("prestashop"), { QStringLiteral("individual"), QStringLiteral("PrestaShop") } },
        { QStringLiteral("shopify"), { QStringLiteral("individual"), QStringLiteral("shopify") } },
        { QStringLiteral("tricoma"), { QStringLiteral("individual"), QStringLiteral("tricoma") } },
    };
    if (kinds.contains(type)) {
        request.type = kinds.value(type).first;
        request.shopKind = kinds.value(type).second;
    } else {
        QPushButton *match = nullptr;
        for (QPushButton *button : qAsConst(m_dynamicButtons)) {
            // Compared with the text as shown, not the lowered one, because the property keeps the
            // case the relay sent after "APP_".
            if (button->property("APP_CODE").toString() == typeText) {
                match = button;
                break;
            }
        }
        // A kind that is in neither place, for instance while the relay's list has not arrived,
        // opens no dialog.
        if (!match)
            return;
        request.type = QStringLiteral("individual");
        request.shopKind = typeText;
        request.needsUrl = match->property("NEED_API_URL").toString() == QLatin1String("true");
        request.helpUrl = match->property("HELP_URL").toString();
    }
    runInterfaceDialog(InterfaceDialogs::create(request, this), false);
}

void Setup::on_ApiExtList_doubleClicked(const QModelIndex &)
{
    on_EditExtApiButton_clicked();
}

// Turns the selected interface on or off and updates the row in place, without reloading the list.
// Throughout the method active means the state before the click.
void Setup::on_ExtStateButton_clicked()
{
    const QList<QTreeWidgetItem *> selected = ui->ApiExtList->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *item = selected.first();
    const QString id = item->data(0, kIdRole).toString();
    const bool active = item->data(0, kActiveRole).toInt() != 0;
    const QString uid = item->data(0, kUidRole).toString();
    // The database comes first: when the write fails, the row, the folder name and the button all
    // keep showing the old state.
    if (!m_db->execSql(QStringLiteral("UPDATE extapis SET extapis_active=? WHERE id=?"), { active ? 0 : 1, id.toInt() })) {
        showMessage(this, tr("Die Schnittstelle konnte nicht umgeschaltet werden: %1").arg(m_db->lastError), 1);
        return;
    }
    item->setData(0, kActiveRole, active ? 0 : 1);
    // An interface that was active is now off, so the old state is just the value for struck.
    setStruck(item, active);
    const QString root = InterfaceRemoval::rootFolderExternalId(*m_db, uid);
    // Turned off, an interface named "Lager" gets the folder name "Lager (Inaktiv)"; turned on,
    // the plain name again. Without a root folder there is nothing to rename.
    if (!root.isEmpty())
        emit renameExtFolder(root, active ? item->text(0) + QLatin1Char(' ') + tr("(Inaktiv)") : item->text(0));
    // The selection did not change, so the selection slot does not run and the label has to be set
    // here. It names what the next click does.
    ui->ExtStateButton->setText(active ? tr("Aktivieren") : tr("Deaktivieren"));
}

void Setup::on_DeleteExtApiButton_clicked()
{
    const QList<QTreeWidgetItem *> selected = ui->ApiExtList->selectedItems();
    if (selected.isEmpty())
        return;
    const int id = selected.first()->text(2).toInt();
    // The uid is fetched before the removal, because it is needed for it and again for the signal
    // at the end. If the row no longer exists, the method ends without asking.
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT extapis_uid FROM extapis WHERE id=?"), { id });
    if (rows.isEmpty())
        return;
    if (!askQuestion(this, tr("Löschen bestätigen"),
                     tr("Ich lösche die Schnittstelle und alle eingelesenen Artikel (Nicht die aktiven). Die "
                        "Verbindungen der aktiven Anzeigen werden getrennt. Soll ich fortfahren?")))
        return;
    const QString uid = rows.first().value(QStringLiteral("extapis_uid")).toString();
    InterfaceRemoval::Step failed = InterfaceRemoval::Step::None;
    QString error;
    AdWriteResult removed;
    // remove() reports through failed which step went wrong, and the message names it. On failure
    // the list stays as it is and removeExtFolder is not emitted.
    if (!InterfaceRemoval::remove(*m_db, id, uid, &failed, &error, &removed)) {
        QString text;
        switch (failed) {
        case InterfaceRemoval::Step::Folders:
            text = tr("Konnte die Ordner nicht löschen, ich breche ab: %1");
            break;
        case InterfaceRemoval::Step::Links:
            text = tr("Konnte die Ordnermappings nicht löschen, ich breche ab: %1");
            break;
        case InterfaceRemoval::Step::Articles:
            text = tr("Konnte die Artikel nicht löschen, ich breche ab: %1");
            break;
        default:
            text = tr("Die Schnittstelle wurde nicht gelöscht: %1");
            break;
        }
        showMessage(this, text.arg(error), 0);
        return;
    }
    loadInterfaceList();
    m_interfacesChanged = true;
    const QString done = tr("Die Schnittstelle wurde gelöscht. Solltest Du diese neu einrichten, kannst Du über Hilfe, "
                            "Wartung, SKU Verbindungen herstellen die aktiven Artikel wieder mit den neu eingelesenen "
                            "verbinden");
    // One box for both messages: the note about ads left alone is added on a new line only when
    // there are some.
    showMessage(this, removed.leftAlone() > 0 ? done + QLatin1Char('\n') + removed.leftAloneText() : done, 0);
    emit removeExtFolder(uid);
}

// Also runs while loadInterfaceList() clears and refills the list, so the three buttons follow a
// reload as well. With nothing selected they are disabled and the on/off label keeps its last
// text.
void Setup::on_ApiExtList_itemSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = ui->ApiExtList->selectedItems();
    const bool any = !selected.isEmpty();
    ui->EditExtApiButton->setEnabled(any);
    ui->ExtStateButton->setEnabled(any);
    ui->DeleteExtApiButton->setEnabled(any);
    if (any)
        ui->ExtStateButton->setText(selected.first()->data(0, kActiveRole).toInt() != 0 ? tr("Deaktivieren")
                                                                                         : tr("Aktivieren"));
}
