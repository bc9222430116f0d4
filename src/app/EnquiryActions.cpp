/*
 * Opens enquiry dialogs from two places, the selected row of the ad list and an activity entry,
 * and updates the window after an enquiry was sent. Both ways derive the platform from the ad's
 * link, check that an account exists, and let open() create and wire the dialog; they set the
 * address and show it themselves. The ad list way reads its data from the row's roles, the
 * activity way from the database, because its ad need not be listed.
 */
#include "EnquiryActions.h"

#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "messages/EnquiryPlatform.h"
#include "messages/QuestionDialog.h"
#include "widgets/MessageBoxes.h"

EnquiryActions::EnquiryActions(MainWindow *window)
    : QObject(window)
    , w(window)
{
    // of() finds the object by this name, so the two strings must stay equal.
    setObjectName(QStringLiteral("enquiryActions"));
}

// Gives each window one shared object: the first call creates it as a child of the window, later
// calls find it there, and it is destroyed with the window.
EnquiryActions *EnquiryActions::of(MainWindow *window)
{
    if (auto *actions = window->findChild<EnquiryActions *>(QStringLiteral("enquiryActions"), Qt::FindDirectChildrenOnly))
        return actions;
    return new EnquiryActions(window);
}

bool EnquiryActions::hasAccountFor(const QString &platform, const QString &shownName)
{
    // The platform is bound as a LIKE pattern without added wildcards, so it has to match the
    // whole column value.
    if (!FolderSql::selectBound(w->db, QStringLiteral("SELECT id FROM accounts WHERE platform LIKE ?"), { platform })
             .isEmpty())
        return true;
    showMessage(w, tr("Du benötigst ein %1 Konto, um Anfragen zu stellen. Klicke auf Einstellungen und füges eins hinzu")
                       .arg(shownName), 2);
    return false;
}

QuestionDialog *EnquiryActions::open(const QString &adId, const QString &platform, const QString &rowId,
                                     const QString &title)
{
    // Without a parent the dialog is a window of its own. Nothing else here owns it, so it deletes
    // itself on closing. It is returned unshown, because the callers still have to set its address
    // and, from the ad list, its position.
    auto *dialog = new QuestionDialog(adId, platform, rowId, title, nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QuestionDialog::neueanfrage, w, &MainWindow::neueanfrage);
    connect(dialog, &QuestionDialog::RemoveMeFromList, w, &MainWindow::RemoveMeFromList);
    connect(dialog, &QuestionDialog::editTemplatesRequested, w, &MainWindow::editReplyTemplates);
    // Templates edited in the settings reach a dialog that is already open; Qt drops the
    // connection when the dialog is destroyed.
    connect(w, &MainWindow::settingsClosed, dialog, &QuestionDialog::loadTemplates);
    w->openWindows.append(dialog);
    return dialog;
}

void EnquiryActions::fromAdList()
{
    if (!w->db)
        return;
    const QList<QTreeWidgetItem *> selected = w->ui->itemlist->selectedItems();
    if (selected.size() >= 2) {
        showMessage(w, tr("Aus Spamschutzgründen kann nur eine Anfrage gleichzeitig gestellt werden."), 0);
        return;
    }
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *row = selected.first();
    const QString seo = row->data(0, SeoUrlRole).toString();
    // Every result is filed as an eBay Kleinanzeigen ad: the site code of its
    // link says where it really stands.
    const QString platform = EnquiryPlatform::fromSeoUrl(seo);
    // Two things must hold: the row's flag is "1", and the link leads to a platform known to
    // EnquiryPlatform. Either one failing gives the same message.
    if (row->data(0, EbayActiveRole).toString() != QLatin1String("1") || platform.isEmpty()) {
        showMessage(w, tr("Anfragen für diese Plattform werden derzeit noch nicht unterstüzt"), 0);
        return;
    }
    if (!hasAccountFor(platform, platform))
        return;
    QuestionDialog *dialog = open(row->data(0, ItemIdRole).toString(), platform, row->data(0, IdRole).toString(),
                                  row->text(0).isEmpty() ? row->data(0, Qt::DisplayRole).toString() : row->text(0));
    // Centres the dialog on the main window: with the window at left 100 and 1000 wide, a dialog
    // 400 wide starts at 100 + 500 - 200 = 400.
    const QRect frame = w->geometry();
    dialog->setGeometry(frame.left() + frame.width() / 2 - dialog->width() / 2,
                        frame.top() + frame.height() / 2 - dialog->height() / 2, dialog->width(), dialog->height());
    dialog->adUrl = EnquiryPlatform::adAddress(seo);
    dialog->show();
}

void EnquiryActions::fromActivity(const QString &itemRowId)
{
    if (!w->db)
        return;
    // The id comes as text from the activity entry; text that is no number becomes 0 and normally
    // ends in the message about the deleted ad.
    const QList<QVariantMap> rows = FolderSql::selectBound(
        w->db, QStringLiteral("SELECT id, itemid, title, seourl FROM items WHERE id = ?"), { itemRowId.toLongLong() });
    if (rows.isEmpty()) {
        showMessage(w, tr("Diese Anzeige wurde bereits gelöscht (ID: %1)").arg(itemRowId), 1);
        return;
    }
    const QVariantMap item = rows.first();
    const QString seo = item.value(QStringLiteral("seourl")).toString();
    const QString platform = EnquiryPlatform::fromSeoUrl(seo);
    if (platform.isEmpty()) {
        showMessage(w, tr("Anfragen für diese Plattform werden derzeit noch nicht unterstüzt"), 0);
        return;
    }
    // The account look-up uses the full platform name in both cases; only the name shown in the
    // message is shortened.
    const bool ebay = platform == QLatin1String("eBay Kleinanzeigen");
    if (!hasAccountFor(platform, ebay ? QStringLiteral("kleinanzeigen") : platform))
        return;
    QuestionDialog *dialog = open(item.value(QStringLiteral("itemid")).toString(), platform,
                                  item.value(QStringLiteral("id")).toString(), item.value(QStringLiteral("title")).toString());
    if (!ebay)
        dialog->adUrl = EnquiryPlatform::adAddress(seo);
    dialog->show();
}

// Reads the ad afresh, so that its row shows the state after sending. Without a database, or when
// the ad is gone, the rows stay empty and the notification and activity entry are left out as
// well.
void EnquiryActions::enquirySent(int id, QString title, QString itemid)
{
    DbRows rows;
    if (w->db)
        rows = w->db->selectRows(QStringLiteral("SELECT *, ") + itemStatColumns() + QStringLiteral(" FROM items WHERE id = ?"), { id });
    if (!rows.isEmpty()) {
        ItemListWidget *list = w->ui->itemlist;
        const QString key = QString::number(id);
        // The loop goes on after a hit, so every top-level row with this id is refilled. Ids are
        // compared as text, the form in which the role is read.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = list->topLevelItem(i);
            if (row->data(0, IdRole).toString() == key)
                list->fillItemRow(row, rows.first());
        }
        const QString text = tr("Anfrage zu %1 wurde versendet").arg(title);
        w->sendNotification(text);
        w->AddFullNews(QStringLiteral("isendmessage"), tr("Anfrage gesendet"), text, itemid);
    }
    // Stands outside the condition on purpose of order: the enquiry was sent even if its ad can no
    // longer be read, so the signal goes out in both cases.
    emit w->DoMessagesNow(true);
}
