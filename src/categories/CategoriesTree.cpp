// Category tree loading of the picker.
#include "Categories.h"
#include "ui_Categories.h"

#include "CategoryFileStore.h"
#include "CategorySource.h"
#include "CategoryTreeText.h"

#include "common/Clock.h"
#include "common/PeerCall.h"
#include "db/AccountDatabase.h"
#include "db/DbErrorText.h"
#include "widgets/MessageBoxes.h"

#include <QJsonObject>
#include <QTimer>

namespace {

// One row ties a picker code to its category file. A code without a row takes the eBay path in
// startTree().
struct TreeFile
{
    const char *code;
    const char *fileName;
    const char *logLabel;
    const char *platformName;   // in the message
};

// Codes are compared exactly, case included. The file name in the shpock row is not used for
// loading, because startFileTree() asks shpockFileName() instead.
const TreeFile kTreeFiles[] = {
    {"markt.de", "marktdecats.json", "Download markt.de Categories", "markt.de"},
    {"quoka", "quokacats.json", "Download Quoka Categories", "Quoka"},
    {"shpock", "shpock.json", "Download shpock plus categories", "shpock"},
    {"willhaben.at", "willhaben.json", "Download willhaben Categories", "willhaben"},
};

// The pointer leads into the static table, so it stays valid and is not owned by the caller. Null
// means no file row.
const TreeFile *treeFile(const QString &code)
{
    for (const TreeFile &f : kTreeFiles) {
        if (code == QLatin1String(f.code))
            return &f;
    }
    return nullptr;
}

// startEbayTree() compares this text with the stored "catref" option, and buildTree() writes it
// there, so both must keep using the same format.
QString todayText()
{
    return Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString Categories::platformLabel() const
{
    const TreeFile *f = treeFile(code);
    return f ? QLatin1String(f->platformName) : QStringLiteral("eBay Kleinanzeigen");
}

// Asks the injected source first, then the editor's invokable method, then a property of the same
// name. 0 stands for no account, and shpockFileName() treats anything below 1 that way.
int Categories::chosenShpockAccount() const
{
    if (shpockAccountSource)
        return shpockAccountSource();
    QWidget *editor = parentWindow.data();
    if (!editor)
        return 0;
    int id = 0;
    // invokeMethod() returns false when the editor has no matching method. The property is read
    // then, and a missing one converts to 0.
    if (QMetaObject::invokeMethod(editor, "selectedShpockAccount", Qt::DirectConnection, Q_RETURN_ARG(int, id)))
        return id;
    return editor->property("selectedShpockAccount").toInt();
}

QString Categories::shpockFileName() const
{
    const QString plain = QStringLiteral("shpock.json");
    const QString plus = QStringLiteral("shpock_plus.json");
    DbRows rows;
    // With an account source or an AddItem window the chosen account decides. Otherwise the first
    // shpock account row the query returns does.
    const bool fromEditor = shpockAccountSource
        || (parentWindow
            && QString::fromLatin1(parentWindow->metaObject()->className()).compare(QLatin1String("AddItem"),
                                                                                    Qt::CaseInsensitive) == 0);
    if (fromEditor) {
        const int id = chosenShpockAccount();
        if (id < 1)
            return plain;
        rows = db->selectRows(QStringLiteral("SELECT iscompany FROM accounts WHERE id=?"), { id });
    } else {
        rows = db->selectRows(QStringLiteral("SELECT iscompany FROM accounts WHERE platform = 'shpock'"));
    }
    // An account with iscompany = 1 gets shpock_plus.json. No row, or another value, gives
    // shpock.json.
    if (!rows.isEmpty() && rows.first().value(QStringLiteral("iscompany")).toInt() == 1)
        return plus;
    return plain;
}

void Categories::startTree()
{
    if (treeFile(code))
        startFileTree();
    else
        startEbayTree();
}

// A file written today is read at once; an older or missing one is renewed
// off the window's thread, and the editor around the picker can be closed
// meanwhile (the call ends with the picker).
void Categories::startFileTree()
{
    // Not null here, because startTree() comes this way only after finding a row for the code.
    const TreeFile *f = treeFile(code);
    const QString fileName = code == QLatin1String("shpock") ? shpockFileName() : QLatin1String(f->fileName);
    const QString dir = db->dataPath();
    CategoryFileStore store(dir);
    // In this branch the tree is built before startFileTree() returns, so loadFinished can be
    // emitted while loadCats() is still running.
    if (store.isFresh(fileName)) {
        TreeText tree;
        tree.text = store.read(fileName);
        buildTree(tree);
        return;
    }
    ui->treeWidget->setHeaderLabel(tr("Lade Kategorien..."));
    const QString logLabel = QLatin1String(f->logLabel);
    // The worker function captures only copied strings and makes its own store, so it needs
    // nothing from the picker. The second function does use the picker and fills the tree.
    m_treeCall = PeerCall::start<TreeText>(
        this,
        [dir, fileName, logLabel] {
            TreeText tree;
            tree.found = CategoryFileStore(dir).load(fileName, logLabel, &tree.text, &tree.failure);
            return tree;
        },
        [this](const TreeText &tree) {
            // Cleared before the tree is built, since selecting an entry there can wait and even
            // end with the picker destroyed.
            m_treeCall = nullptr;
            if (tree.found)
                buildTree(tree);
            else
                treeUnavailable(tree.failure);
        });
}

void Categories::startEbayTree()
{
    AccountDatabase accountsDb(QStringLiteral("Categories"));
    bool read = false;
    const QList<AccountItem> accounts =
        accountsDb.listAccounts(QStringLiteral("active=1 AND platform = 'eBay Kleinanzeigen'"), &read);
    // The read flag tells a failed query from an empty result. Both give an empty list, but only
    // the failure is reported with the driver's text.
    if (!read) {
        treeUnavailable(DbErrorText::withDriverText(tr("Die Konten konnten nicht gelesen werden."),
                                                    accountsDb.lastError));
        return;
    }
    if (accounts.isEmpty()) {
        ui->treeWidget->setHeaderLabel(tr("Kein aktives Konto gefunden"));
        finishLoad();
        return;
    }
    ui->treeWidget->setHeaderLabel(tr("Lade Kategorien..."));
    ebayAccount = accounts.first();
    const QString today = todayText();
    const QString cached = db->getOption(QStringLiteral("ebayklcats"));
    // The stored tree is used without a fetch only if its date matches today and it mentions
    // "category". An empty option therefore leads to a fetch.
    if (db->getOption(QStringLiteral("catref"), today) == today && cached.contains(QLatin1String("category"))) {
        TreeText tree;
        tree.text = cached;
        buildTree(tree);
        return;
    }
    const AccountItem account = ebayAccount;
    const QString platformCode = code;
    m_treeCall = PeerCall::start<TreeText>(
        this,
        [account, platformCode, cached] {
            TreeText tree;
            // Null is passed in place of the picker's database connection, so the call works from
            // the captured copies alone.
            std::unique_ptr<CategorySource> source = CategorySource::create(platformCode, account, nullptr);
            tree.text = source->categoryTree();
            if (tree.text.isEmpty())
                tree.failure = source->lastError();
            // Set even when the fetch failed. buildTree() recognises an unreachable service by
            // fetched together with an empty text, and turns to the fallback only for fetched
            // trees.
            tree.fetched = true;
            tree.fallback = cached;
            return tree;
        },
        [this](const TreeText &tree) {
            m_treeCall = nullptr;
            buildTree(tree);
        });
}

// No tree could be had: said in the tree's header and in a window, with the
// reason.
void Categories::treeUnavailable(const QString &reason)
{
    // The load is ended before the message is shown, so treeBusy is already false while
    // showMessage() runs.
    ui->treeWidget->setHeaderLabel(tr("Keine Kategorien verfügbar..."));
    finishLoad();
    QString text = tr("Die Kategorien für %1 konnten nicht geladen werden").arg(platformLabel());
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    showMessage(this, text, 1);
}

// Missing fields give an empty name or id, and so does an id that is a JSON number rather than a
// string. The caller owns the entry until it is added to the tree.
QTreeWidgetItem *Categories::makeEntry(const QJsonObject &category) const
{
    auto *entry = new QTreeWidgetItem;
    entry->setText(0, category.value(QStringLiteral("localized-name")).toObject().value(QStringLiteral("value")).toString());
    entry->setData(0, IdRole, category.value(QStringLiteral("id")).toString());
    return entry;
}

// Adds the children depth first. False means the picker was destroyed during a selection, and
// callers must then return at once without touching members or tree items.
bool Categories::addCategoryChildren(QTreeWidgetItem *parent, const QJsonArray &children)
{
    QPointer<Categories> alive(this);
    for (const QJsonValue &value : children) {
        const QJsonObject category = value.toObject();
        QTreeWidgetItem *entry = makeEntry(category);
        // The entry must hang in the tree before it is selected, and its ancestors must too before
        // they can be expanded.
        parent->addChild(entry);
        if (isWanted(entry)) {
            for (QTreeWidgetItem *p = parent; p; p = p->parent())
                p->setExpanded(true);
            // Selecting runs the attribute loader, which may wait.
            ui->treeWidget->setCurrentItem(entry);
            if (!alive)
                return false;
        }
        if (category.contains(QLatin1String("category"))
            && !addCategoryChildren(entry, category.value(QStringLiteral("category")).toArray()))
            return false;
    }
    return true;
}

void Categories::loadCats()
{
    // Requests during a running load collapse into one flag. Three calls while busy lead to a
    // single further load, started by finishLoad().
    if (treeBusy || attributesBusy) {
        reloadPending = true;
        return;
    }
    treeBusy = true;
    // The entry to select is the one of the id the load started with; an
    // entry without id is never it.
    wantedId = m_categoryId;
    startTree();
}

// Takes its own copy of the tree data, so the references below stay valid while a selection waits.
// Each path that leaves the picker alive ends in finishLoad(), directly or through
// treeUnavailable().
void Categories::buildTree(TreeText tree)
{
    QPointer<Categories> alive(this);
    QString &text = tree.text;
    const QString &fallback = tree.fallback;
    bool fetched = tree.fetched;
    QJsonArray top;
    QString reason;
    bool parsed = CategoryTreeText::parse(text, &top, &reason);
    // If the fetch returned an empty text and the cached tree parses, parsed becomes true and
    // fetched false. The cached tree is shown, but its text and date are not stored again as
    // today's.
    if (!parsed && fetched) {
        // A failed fetch keeps the last tree that was read.
        QJsonArray cachedTop;
        if (CategoryTreeText::parse(fallback, &cachedTop)) {
            top = cachedTop;
            parsed = true;
            fetched = false;
        }
    }
    // A fetch that brought nothing, with no earlier tree to fall back on.
    const bool unreachable = !parsed && fetched && text.isEmpty();
    if (unreachable)
        qWarning().noquote() << "Category tree of" << platform << "not fetched:" << tree.failure;
    // An empty text opens no window here, only a log entry. The clearing below comes after this
    // block, so an early return leaves the old items in place.
    if (!parsed) {
        qWarning().noquote() << "Category tree of" << platform << "not read:" << reason;
        if (!text.isEmpty())
            showMessage(this, tr("Die Kategorien für %1 sind beschädigt: %2").arg(platformLabel(), reason), 1);
        if (ui->treeWidget->topLevelItemCount() > 0) {
            // Keep the last good tree.
            ui->treeWidget->setHeaderLabel(tr("Wähle eine Kategorie..."));
            finishLoad();
            return;
        }
    }

    // clear() deletes the items and can change the current one. The loading flag marks that phase,
    // and previousItem is reset first so that it cannot point to a deleted item.
    loading = true;
    previousItem = nullptr;
    ui->treeWidget->clear();
    loading = false;

    if (wantedId == QLatin1String("NONE")) {
        auto *keep = new QTreeWidgetItem;
        keep->setText(0, tr("-- Keine Änderung vornehmen --"));
        // The id is set before the entry becomes current, so code reacting to the selection can
        // already read it.
        keep->setData(0, IdRole, QStringLiteral("NONE"));
        ui->treeWidget->addTopLevelItem(keep);
        ui->treeWidget->setCurrentItem(keep);
        if (!alive)
            return;
    }

    if (parsed) {
        // Only a fetched text that parsed is stored, together with today's date. A later load on
        // the same day can then use it without a fetch.
        if (fetched) {
            db->setOption(QStringLiteral("ebayklcats"), text);
            db->setOption(QStringLiteral("catref"), todayText());
        }
        for (const QJsonValue &value : qAsConst(top)) {
            const QJsonObject category = value.toObject();
            QTreeWidgetItem *entry = makeEntry(category);
            ui->treeWidget->addTopLevelItem(entry);
            if (category.contains(QLatin1String("category"))
                && !addCategoryChildren(entry, category.value(QStringLiteral("category")).toArray()))
                return;
            // The subtree of a top-level entry is complete before the entry itself is selected.
            // The alive check must follow, as the selection may destroy the picker.
            if (isWanted(entry))
                ui->treeWidget->setCurrentItem(entry);
            if (!alive)
                return;
        }
        // Sorting waits until all entries are in. Scrolling comes later still, because sorting
        // moves the rows.
        ui->treeWidget->sortItems(0, Qt::AscendingOrder);
    }
    // Reached only when the tree was empty before. treeUnavailable() ends the load itself, so
    // falling through would call finishLoad() twice.
    if (unreachable) {
        // The "keep" entry of an edit of several ads stays.
        treeUnavailable(tree.failure);
        return;
    }
    ui->treeWidget->setHeaderLabel(tr("Wähle eine Kategorie..."));
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (!selected.isEmpty())
        ui->treeWidget->scrollToItem(selected.first(), QAbstractItemView::PositionAtCenter);
    finishLoad();
}

bool Categories::isWanted(const QTreeWidgetItem *entry) const
{
    return !wantedId.isEmpty() && entry->data(0, IdRole).toString() == wantedId;
}

// treeBusy must be false before the signal and the queued reload, or loadCats() would merely set
// reloadPending again. The zero timer starts the reload from the event loop, and it is dropped if
// the picker is destroyed first.
void Categories::finishLoad()
{
    treeBusy = false;
    if (reloadPending) {
        reloadPending = false;
        QTimer::singleShot(0, this, &Categories::loadCats);
    }
    emit loadFinished();
}
