#include "ClipboardAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "BrowserAction.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "folders/AdListState.h"
#include "folders/FolderSql.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

QStringList ClipboardAction::selectedIds() const
{
    return AdActionFrame::selectedIds(h.list);
}

void ClipboardAction::cut()
{
    if (!h.copiedItems || !h.cutItems)
        return;
    h.copiedItems->clear();
    *h.cutItems = selectedIds();
    if (h.cutSourceFolder && h.state)
        *h.cutSourceFolder = h.state->currentFolder;
    if (h.updateButtons)
        h.updateButtons();
}

void ClipboardAction::copy()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->metaObject() == &QLabel::staticMetaObject) {
        const QString text = static_cast<QLabel *>(focus)->selectedText();
        if (!text.isEmpty()) {
            QApplication::clipboard()->setText(text);
            return;
        }
    }
    if (h.state && h.state->isSearchAgentFolder()) {
        BrowserAction(h).copyLinks();
        return;
    }
    if (!h.copiedItems || !h.cutItems)
        return;
    h.cutItems->clear();
    *h.copiedItems = selectedIds();
    if (h.updateButtons)
        h.updateButtons();
}

qlonglong ClipboardAction::copyAd(Dbfunc *db, const QString &sourceId, int folder, Copy kind)
{
    const QList<qlonglong> ids = AdSql::numericIds({ sourceId });
    if (!db || ids.isEmpty())
        return 0;
    const QString source = QString::number(ids.first());
    const QString sold = db->selectValue(QStringLiteral("SELECT sale_on FROM items WHERE id = ") + source);
    const qlonglong copy = db->copyRow(QStringLiteral("items"), QStringLiteral("id"), source);
    if (copy < 1)
        return 0;
    logItemAction(db, QString::number(copy), QCoreApplication::translate("ClipboardAction", "wurde aus Datensatz ID %1 dupliziert").arg(source));
    const bool ok =
        FolderSql::execCounted(db,
                               QStringLiteral("UPDATE ip_items_platforms SET ip_enddate = '', ip_starttime = '', "
                                              "ip_state = '', ip_itemid = '', ip_itemid_modid = '', "
                                              "ip_commentcount = 0, ip_watchcount = 0, ip_viewcount = 0 "
                                              "WHERE ip_parentid = ?"),
                               { copy })
            >= 0
        && FolderSql::execCounted(
               db,
               QStringLiteral(
                   "UPDATE items SET keywords = '', state = '', kalaydostate = '', marktdestate = '', quokastate = '', "
                   "kalaydoid = '', marktdeid = '', itemid = '', features = '', quokaid = '', quokaidmod = '', "
                   "hasonlinesince = '', enddate = '', starttime = '', planning = '', seourl = '', "
                   "sale_on = '', sale_datetime = '', sale_pay_datetime = '', sale_ship_datetime = '', "
                   "sale_ship_country = '', totalviewcount = 0, totalwatchcount = 0, watchcount = 0, viewcount = 0, "
                   "marktdeviewcount = 0, kalaydoviewcount = 0, quokaviewcount = 0, quokawatchcount = 0, "
                   "parentad = 0, messagecount = 0, messageunread = 0, hasonline = 0, sale_convid = 0, "
                   "sale_price = 0, readin = ?, folder = ?")
                   + (kind == Copy::Pasted ? QStringLiteral(", externalid = '', quantity = 0") : QString())
                   + QStringLiteral(" WHERE id = ?"),
               { FolderSql::nowText(), folder, copy })
            > 0;
    // A sold ad carries the buyer's shipping address: the copy loses it.
    const bool address =
        sold.isEmpty()
        || FolderSql::execCounted(db,
                                  QStringLiteral("UPDATE items SET myname = '', street = '', myphone = '', "
                                                 "postalcode = '' WHERE id = ?"),
                                  { copy })
            > 0;
    return ok && address ? copy : 0;
}

void ClipboardAction::paste()
{
    if (!h.db || !h.list || !h.state || !h.copiedItems || !h.cutItems)
        return;
    const bool move = h.copiedItems->isEmpty();
    const QStringList sources = move ? *h.cutItems : *h.copiedItems;
    if (sources.isEmpty())
        return;
    Dbfunc *db = h.db;
    const int folder = h.state->currentFolder;
    const QString status = tr("Füge Datensätze aus Zwischenablage ein...");
    const int n = sources.size();
    if (h.updateStatusBar)
        h.updateStatusBar(status, n, 0);

    // The folder's category presets (a special folder has none).
    QStringList presets;
    QVariantList presetValues;
    const DbRows folderRows = db->selectRows(QStringLiteral("SELECT cat_ebay, cat_markt, cat_quoka FROM folders WHERE id = ")
                                             + QString::number(folder));
    if (!folderRows.isEmpty()) {
        const struct { const char *preset; const char *column; } map[] = {
            { "cat_ebay", "categoryid" }, { "cat_markt", "marktdecatid" }, { "cat_quoka", "quokacatid" } };
        for (const auto &m : map) {
            const QString value = folderRows.first().value(QLatin1String(m.preset)).toString();
            if (!value.isEmpty()) {
                presets << QLatin1String(m.column) + QStringLiteral(" = ?");
                presetValues << value;
            }
        }
    }

    QList<qlonglong> made;
    QMap<int, int> sourceCounts;
    bool committed = false;
    {
        FolderTransaction transaction(db);
        for (int i = 0; i < n; ++i) {
            const QString source = sources.at(i);
            const QString sourceFolder = db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = ")
                                                         + QString::number(source.toLongLong()));
            const qlonglong copy = sourceFolder.isNull() ? 0 : copyAd(db, source, folder);
            if (copy >= 1 && !presets.isEmpty())
                FolderSql::execCounted(db,
                                       QStringLiteral("UPDATE items SET ") + presets.join(QStringLiteral(", "))
                                           + QStringLiteral(" WHERE id = ?"),
                                       QVariantList(presetValues) << copy);
            if (copy >= 1) {
                made << copy;
                if (move) {
                    FolderSql::execCounted(db, QStringLiteral("DELETE FROM items WHERE id = ?"), { source.toLongLong() });
                    sourceCounts[sourceFolder.toInt()] -= 1;
                }
            }
            if (h.updateStatusBar)
                h.updateStatusBar(status, n, i);
        }
        committed = transaction.commit();
    }
    if (h.updateStatusBar)
        h.updateStatusBar(status, n, n);
    if (!committed)
        made.clear();

    h.list->clearSelection();
    h.list->setUpdatesEnabled(false);
    const bool blocked = h.list->blockSignals(true);
    AdActionFrame frame(h);
    QList<QTreeWidgetItem *> rows;
    for (qlonglong id : qAsConst(made)) {
        const DbRows after = frame.joinedRows(QString::number(id), true);
        if (after.isEmpty())
            continue;
        auto *row = new QTreeWidgetItem;
        h.list->fillItemRow(row, after.first());
        h.list->fillItemRowPlatforms(row, after, 0);
        h.list->addTopLevelItem(row);
        rows << row;
    }
    if (committed) {
        for (auto it = sourceCounts.cbegin(); it != sourceCounts.cend(); ++it)
            frame.folderCount(it.key(), it.value());
        frame.folderCount(folder, made.size());
        if (move)
            h.cutItems->clear();
    }
    for (QTreeWidgetItem *row : qAsConst(rows))
        row->setSelected(true);
    h.list->setUpdatesEnabled(true);
    h.list->blockSignals(blocked);
    if (!rows.isEmpty())
        h.list->scrollToItem(rows.last(), QAbstractItemView::PositionAtCenter);
    if (h.updateButtons)
        h.updateButtons();
}
