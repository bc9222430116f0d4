/*
 * Asks the seller where an ad is to end and whether it was sold, and keeps the answers in its
 * widgets until the caller reads them. The constructor fills the widgets and, if no conversation
 * is given, loads the buyer conversations; meanwhile the loading flag stops the slots from
 * resizing the dialog or taking over a selection. Later on_IsSale_toggled() is the central step:
 * it sets what is visible and enabled, then refreshes OK and the size. The getters and answers()
 * read the widgets live, so they need the dialog to be still there.
 */
#include "EndAd.h"

#include "ui_EndAd.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/WidgetHelpers.h"

#include <QEvent>
#include <QPushButton>

EndAd::EndAd(QWidget *parent, bool ebay, bool markt, bool kalaydo, bool willhaben, bool shpock, bool quoka,
             int salePrice, int conversationId, QStringList adIds, int targetFolder)
    : QDialog(parent)
    , ui(new Ui::EndAd)
    , m_conversationId(conversationId)
    , m_targetFolder(targetFolder)
{
    Q_UNUSED(kalaydo)
    ui->setupUi(this);
    styleSeparatorLine(ui->line_2);
    ui->Country->setText(tr("Deutschland"));
    for (QLineEdit *edit : { ui->Empf, ui->Street, ui->Zip, ui->City, ui->Country, ui->TrackingEdit })
        edit->setEnabled(false);

    const struct {
        bool online;
        const char *name;
        QCheckBox *box;
    } platforms[] = {
        { ebay, "eBay Kleinanzeigen", ui->EndEbay },
        { markt, "markt.de", ui->EndMarkt },
        { quoka, "Quoka", ui->EndQuoka },
        { shpock, "shpock", ui->EndShpock },
        { willhaben, "willhaben", ui->EndWillhaben },
    };
    const bool fromConversation = parent && parent->inherits("ConversationPopUp");
    bool anyOnline = false;
    for (const auto &p : platforms) {
        {
            // setupUi() has already connected the on_..._toggled slots by name; without the
            // blocker each tick would run updateOk() on a half-prepared dialog.
            const QSignalBlocker quiet(p.box);
            p.box->setChecked(true);
        }
        if (p.online)
            ui->SaleOn->addItem(tr("auf %1").arg(QLatin1String(p.name)), QLatin1String(p.name));
        if (!p.online || fromConversation)
            p.box->hide();
        anyOnline = anyOnline || p.online;
    }
    ui->SaleOn->addItem(tr("Anderweitig verkauft"), QString());
    ui->SaleOn->setCurrentIndex(0);
    // With no box left to tick, updateOk() has to let OK through, or the dialog could only be
    // cancelled unless a sale is ticked.
    if (!anyOnline || fromConversation) {
        ui->label->hide();
        platformChoiceHidden = true;
    }

    // A price outside the range is clamped: -5 becomes 0 and 1500000 becomes 999999.
    ui->IsSalePrice->setValue(qBound(0, salePrice, 999999));
    ui->SaleOn->setEnabled(ui->IsSale->isChecked());
    ui->NotEndPlease->setEnabled(ui->IsSale->isChecked());

    if (m_conversationId == 0) {
        // This row stands for no conversation: its id column holds "0", which the selection slot
        // turns back into conversation id 0.
        ui->treeWidget->addTopLevelItem(new QTreeWidgetItem(QStringList{ QStringLiteral("-"), QStringLiteral("-"),
                                                                          QStringLiteral("-"), QStringLiteral("0") }));
        if (!adIds.isEmpty())
            loadConversations(adIds);
    }
    // Called by hand, since setting up the box need not have emitted toggled(). It sets the first
    // visibility; the size follows once, below.
    on_IsSale_toggled(ui->IsSale->isChecked());
    for (int c = 0; c < ui->treeWidget->columnCount(); ++c)
        ui->treeWidget->resizeColumnToContents(c);
    if (ui->treeWidget->topLevelItemCount() > 0)
        ui->treeWidget->topLevelItem(0)->setSelected(true);
    fixSize();
    updateOk();
    loading = false;
}

EndAd::~EndAd()
{
    delete ui;
}

void EndAd::done(int result)
{
    m_inDone = true;
    QDialog::done(result);
    m_inDone = false;
    // event() swallowed the first deferred delete, so it is posted again here, or the dialog would
    // never be deleted.
    if (m_deleteAsked)
        deleteLater();
}

bool EndAd::event(QEvent *event)
{
    // Returning true without passing the event on keeps QObject from deleting the dialog. A delete
    // that arrives outside done() takes the normal path.
    if (event->type() == QEvent::DeferredDelete && m_inDone) {
        m_deleteAsked = true;
        return true;
    }
    return QDialog::event(event);
}

void EndAd::loadConversations(const QStringList &adIds)
{
    // Empty and repeated ids are dropped, so "12", "", "12" binds one value for one mark. With
    // nothing left the query is skipped rather than built with an empty IN list.
    QVariantList bound;
    for (const QString &id : adIds) {
        if (!id.isEmpty() && !bound.contains(id))
            bound << id;
    }
    if (bound.isEmpty())
        return;
    // A connection of the dialog's own, closed again before the constructor returns.
    Dbfunc db(QStringLiteral("enditem"));
    const DbRows rows = db.selectRows(QStringLiteral("SELECT id, platform, buyername, receiveddate FROM conversationsx "
                                                     "WHERE adid IN (%1) ORDER BY receiveddate DESC")
                                          .arg(FolderSql::bindMarks(int(bound.size()))),
                                      bound);
    const QDate today = Clock::now().date();
    for (const DbRow &row : rows) {
        ui->treeWidget->addTopLevelItem(new QTreeWidgetItem(
            QStringList{ conversationDateText(row.value(QStringLiteral("receiveddate")).toString(), today),
                         row.value(QStringLiteral("buyername")).toString(),
                         row.value(QStringLiteral("platform")).toString(),
                         row.value(QStringLiteral("id")).toString() }));
    }
}

QString EndAd::conversationDateText(const QString &receivedDate, const QDate &today)
{
    const QDateTime when = QDateTime::fromString(receivedDate, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid())
        return QString();
    const QString time = when.toString(QStringLiteral("HH:mm"));
    // Calendar days count, not hours: a message from 23:50 last evening gives 1 at 00:10 and reads
    // "Gestern, 23:50". A date in the future gives a negative number and falls through to the full
    // form.
    const qint64 daysAgo = when.date().daysTo(today);
    if (daysAgo == 0)
        return tr("Heute, %1").arg(time);
    if (daysAgo == 1)
        return tr("Gestern, %1").arg(time);
    if (daysAgo == 2)
        return tr("Vorgestern, %1").arg(time);
    return when.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

void EndAd::fixSize()
{
    // The earlier fixed size has to be lifted first, or adjustSize() could not grow or shrink the
    // dialog after parts were shown or hidden.
    setMinimumSize(0, 0);
    setMaximumSize(9999, 9999);
    adjustSize();
    setFixedSize(size());
}

void EndAd::updateOk()
{
    bool ok = platformChoiceHidden || ui->IsSale->isChecked();
    for (QCheckBox *box : { ui->EndEbay, ui->EndMarkt, ui->EndQuoka, ui->EndShpock, ui->EndWillhaben }) {
        // isHidden() tells what was hidden on purpose; isVisible() would be false for each box
        // while the constructor runs, before the dialog is shown.
        if (!box->isHidden() && box->isChecked() && box->isEnabled())
            ok = true;
    }
    if (QPushButton *button = ui->buttonBox->button(QDialogButtonBox::Ok))
        button->setEnabled(ok);
}

void EndAd::on_EndEbay_toggled(bool)
{
    updateOk();
}

void EndAd::on_EndMarkt_toggled(bool)
{
    updateOk();
}

void EndAd::on_EndQuoka_toggled(bool)
{
    updateOk();
}

void EndAd::on_EndShpock_toggled(bool)
{
    updateOk();
}

void EndAd::on_EndWillhaben_toggled(bool)
{
    updateOk();
}

void EndAd::on_IsSale_toggled(bool checked)
{
    const int count = ui->treeWidget->topLevelItemCount();
    // A count of 1 is the "-" row alone, which leaves nothing to choose.
    const bool tree = checked && m_conversationId == 0 && count != 1;
    ui->treeWidget->setVisible(tree);
    ui->treeWidgetLabe->setVisible(tree);
    ui->treeWidget->setEnabled(checked && count > 1);
    ui->SaleOn->setVisible(checked);
    ui->SaleOn->setEnabled(checked);
    ui->NotEndPlease->setVisible(checked);
    ui->NotEndPlease->setEnabled(checked);
    ui->Verschicken->setVisible(checked);
    ui->ShippingWidget->setVisible(checked && ui->Verschicken->isChecked());
    for (QLineEdit *edit : { ui->Empf, ui->Street, ui->Zip, ui->City, ui->Country, ui->TrackingEdit })
        edit->setEnabled(checked);
    ui->IsSalePrice->setEnabled(checked);
    updateOk();
    if (!loading)
        fixSize();
}

void EndAd::on_NotEndPlease_toggled(bool checked)
{
    // Disabled boxes keep their ticks but the end getters report false for them, so unticking
    // brings the earlier choice back. OK needs no update: this box can be used only while a sale
    // is ticked, and a sale alone enables OK.
    for (QCheckBox *box : { ui->EndEbay, ui->EndMarkt, ui->EndQuoka, ui->EndShpock, ui->EndWillhaben })
        box->setEnabled(!checked);
}

void EndAd::on_treeWidget_itemSelectionChanged()
{
    if (loading)
        return;
    const QList<QTreeWidgetItem *> rows = ui->treeWidget->selectedItems();
    if (rows.isEmpty())
        return;
    m_conversationId = rows.first()->text(3).toInt();
}

void EndAd::on_Verschicken_toggled(bool)
{
    on_IsSale_toggled(ui->IsSale->isChecked());
}

// A box hidden in the constructor still counts as ticked, so true here does not mean that the ad
// is online on that platform.
bool EndAd::endEbay() const { return ui->EndEbay->isChecked() && ui->EndEbay->isEnabled(); }
bool EndAd::endMarkt() const { return ui->EndMarkt->isChecked() && ui->EndMarkt->isEnabled(); }
bool EndAd::endQuoka() const { return ui->EndQuoka->isChecked() && ui->EndQuoka->isEnabled(); }
bool EndAd::endShpock() const { return ui->EndShpock->isChecked() && ui->EndShpock->isEnabled(); }
bool EndAd::endWillhaben() const { return ui->EndWillhaben->isChecked() && ui->EndWillhaben->isEnabled(); }
bool EndAd::notEndPlease() const { return ui->NotEndPlease->isChecked(); }
bool EndAd::isSale() const { return ui->IsSale->isChecked(); }
bool EndAd::notShipped() const { return !ui->Verschicken->isChecked(); }
int EndAd::salePrice() const { return ui->IsSale->isChecked() ? ui->IsSalePrice->value() : 0; }
QString EndAd::saleOn() const { return ui->SaleOn->currentData().toString(); }
int EndAd::conversationId() const { return m_conversationId; }
QString EndAd::recipient() const { return ui->Empf->text(); }
QString EndAd::street() const { return ui->Street->text(); }
QString EndAd::zip() const { return ui->Zip->text(); }
QString EndAd::city() const { return ui->City->text(); }
QString EndAd::country() const { return ui->Country->text(); }
QString EndAd::trackingNumber() const { return ui->TrackingEdit->text(); }

// The sale is filled even when isSale is false: the price is then 0, but platform, conversation
// and address still come from the widgets, so a reader must test isSale first.
EndAnswers EndAd::answers() const
{
    EndAnswers a;
    a.endEbay = endEbay();
    a.endMarkt = endMarkt();
    a.endQuoka = endQuoka();
    a.endShpock = endShpock();
    a.endWillhaben = endWillhaben();
    a.notEndPlease = notEndPlease();
    a.isSale = isSale();
    a.sale.price = salePrice();
    a.sale.platform = saleOn();
    a.sale.conversationId = conversationId();
    a.sale.shipped = !notShipped();
    a.sale.recipient = recipient();
    a.sale.street = street();
    a.sale.zip = zip();
    a.sale.city = city();
    a.sale.country = country();
    a.sale.trackingNumber = trackingNumber();
    return a;
}
