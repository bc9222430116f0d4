#include "ClipboardAction.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "BrowserAction.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/AdCopy.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "folders/AdListState.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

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
    // A sold ad carries the buyer's shipping address in its contact columns.
    // A sale elsewhere ("Anderweitig verkauft") names no platform: the sale
    // time or a sale folder tell it.
    const bool sold =
        db->countRows(QStringLiteral("SELECT id FROM items WHERE id = %1 AND ((sale_datetime IS NOT NULL AND "
                                     "sale_datetime <> '') OR (sale_on IS NOT NULL AND sale_on <> '') OR "
                                     "folder IN (-6, -21, -22, -23, -24))")
                          .arg(source))
        != 0;   // a failed look-up blanks them as well
    AdValues fresh{
        { QStringLiteral("keywords"), QString() },  { QStringLiteral("hasonlinesince"), QString() },
        { QStringLiteral("enddate"), QString() },   { QStringLiteral("starttime"), QString() },
        { QStringLiteral("planning"), QString() },  { QStringLiteral("seourl"), QString() },
        { QStringLiteral("sale_on"), QString() },   { QStringLiteral("sale_datetime"), QString() },
        { QStringLiteral("sale_pay_datetime"), QString() }, { QStringLiteral("sale_ship_datetime"), QString() },
        { QStringLiteral("sale_ship_country"), QString() }, { QStringLiteral("parentad"), 0 },
        { QStringLiteral("hasonline"), 0 },         { QStringLiteral("sale_convid"), 0 },
        { QStringLiteral("sale_price"), 0 },        { QStringLiteral("readin"), FolderSql::nowText() },
        { QStringLiteral("folder"), folder },
    };
    if (kind == Copy::Pasted)
        fresh += AdValues{ { QStringLiteral("externalid"), QString() }, { QStringLiteral("quantity"), 0 } };
    // The copy of a sold ad loses the buyer's address.
    if (sold)
        fresh += AdValues{ { QStringLiteral("myname"), QString() }, { QStringLiteral("street"), QString() },
                           { QStringLiteral("myphone"), QString() }, { QStringLiteral("postalcode"), QString() } };
    const qlonglong copy = AdCopy::make(db, ids.first(), fresh);
    if (copy < 1)
        return 0;
    logItemAction(db, QString::number(copy), QCoreApplication::translate("ClipboardAction", "wurde aus Datensatz ID %1 dupliziert").arg(source));
    return copy;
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
    AdValues presets;
    const DbRows folderRows = db->selectRows(QStringLiteral("SELECT cat_ebay, cat_markt, cat_quoka FROM folders WHERE id = ")
                                             + QString::number(folder));
    if (!folderRows.isEmpty()) {
        const struct { const char *preset; const char *column; } map[] = {
            { "cat_ebay", "categoryid" }, { "cat_markt", "marktdecatid" }, { "cat_quoka", "quokacatid" } };
        for (const auto &m : map) {
            const QString value = folderRows.first().value(QLatin1String(m.preset)).toString();
            if (!value.isEmpty())
                presets << qMakePair(QString::fromLatin1(m.column), QVariant(value));
        }
    }

    QList<qlonglong> made;
    QMap<int, int> sourceCounts;
    QStringList kept;
    AdWriteResult heldSources;
    const int cutFolder = h.cutSourceFolder ? *h.cutSourceFolder : 0;
    bool committed = false;
    QString failure;
    {
        FolderTransaction transaction(db);
        AdWrites writes(db);
        for (int i = 0; transaction.isOpen() && i < n; ++i) {
            const QString source = sources.at(i);
            const QString sourceFolder = db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = ")
                                                         + QString::number(source.toLongLong()));
            const qlonglong copy = sourceFolder.isNull() ? 0 : copyAd(db, source, folder);
            if (copy >= 1 && !presets.isEmpty())
                writes.writeTexts(AdSelection::one(copy), presets);
            if (copy >= 1) {
                made << copy;
                // A cut source goes only while it still lies where it was cut
                // and is not online or in the outbox meanwhile.
                if (move) {
                    const AdWriteResult removed = writes.remove(
                        AdSelection::seenIn({ source.toLongLong() }, cutFolder).where(QStringLiteral("folder NOT IN (-9, -7, -2)")));
                    if (!removed.changed.isEmpty())
                        sourceCounts[sourceFolder.toInt()] -= 1;
                    else if (!removed.held.isEmpty())
                        heldSources.held << removed.held;
                    else
                        kept << source;
                }
            }
            if (h.updateStatusBar)
                h.updateStatusBar(status, n, i);
        }
        committed = transaction.commit();
        failure = transaction.error();
    }
    if (h.updateStatusBar)
        h.updateStatusBar(status, n, n);
    if (!committed) {
        made.clear();
        kept.clear();
    }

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
    if (!committed)
        showMessage(h.window, failure, 1);
    if (kept.size() == 1)
        showMessage(h.window,
                    tr("Eine ausgeschnittene Anzeige liegt nicht mehr in dem Ordner, aus dem sie ausgeschnitten "
                       "wurde, oder ist inzwischen online. Sie wurde deshalb nur kopiert und bleibt erhalten."),
                    1);
    else if (kept.size() > 1)
        showMessage(h.window,
                    tr("%1 ausgeschnittene Anzeigen liegen nicht mehr in dem Ordner, aus dem sie ausgeschnitten "
                       "wurden, oder sind inzwischen online. Sie wurden deshalb nur kopiert und bleiben erhalten.")
                        .arg(kept.size()),
                    1);
    if (committed)
        AdActionFrame::tellLeftAlone(h.window, heldSources);
}
