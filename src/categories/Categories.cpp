/*
 * Runs the category tree, the suggestion list and the attribute form of one marketplace as an
 * embedded widget. Selecting a leaf saves the form's values on the entry left behind, starts the
 * platform's attribute load and ends in endAttributeLoad(); clicking a suggestion takes over its
 * id and attributes and reloads the tree. The flags loading, treeBusy, attributesBusy and
 * suggestionsBusy keep these paths from running into each other, and requests that come too early
 * are remembered and started later from the event loop. Suggestion records belong to the picker,
 * while the list entries only point to them.
 */
#include "Categories.h"
#include "ui_Categories.h"

#include "AttributeForm.h"
#include "CategorySource.h"
#include "DepentObj.h"

#include "common/CategoryMatchItem.h"
#include "common/PeerCall.h"
#include "db/AccountDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QTimer>

#include <utility>

namespace {

struct SuggestionPlatform
{
    const char *code;
    const char *condition;   // accounts listed for the suggestions
};

// The codes are lower case because they are compared with the lowered platform name. A platform
// without a row here gets no suggestions.
const SuggestionPlatform kSuggestionPlatforms[] = {
    {"ebay kleinanzeigen", "platform LIKE 'eBay Kleinanzeigen' AND active = 1"},
    {"quoka", "platform LIKE 'Quoka' AND active = 1"},
    {"willhaben.at", "platform LIKE 'willhaben.at' AND active = 1"},
    {"markt.de", "platform LIKE 'markt.de' AND active = 1"},
};

} // namespace

Categories::Categories(Dbfunc *db_, const QString &categoryId, const QString &attributes, const QString &platform_,
                       QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Categories)
    , db(db_)
    , platform(platform_)
    , code(platform_.toLower())
    , m_categoryId(categoryId)
    , attributeText(attributes)
    , parentWindow(parent)
{
    ui->setupUi(this);
    // Always a child of the tab it is placed in, never a window.
    setWindowFlags(Qt::Widget);
    // The form writes into a layout that exists only after setupUi().
    form = std::make_unique<AttributeForm>(ui->verticalLayout_2, this);
    form->setEditedCallback([this] { emit attributesEdited(); });
    ui->FavoriteTree->setColumnCount(1);
    ui->FavoriteTree->setHeaderLabels({tr("Kategorienvorschläge")});
    if (code == QLatin1String("shpock"))
        ui->FavoriteTree->hide();
    ui->treeWidget->setEnabled(false);
    ui->FavoriteTree->setEnabled(false);
    // The trees stay disabled until the delayed first load. With this as context, the timer does
    // nothing if the picker is destroyed within that second.
    QTimer::singleShot(1000, this, &Categories::loadCats);
}

Categories::~Categories()
{
    // Downloads still running are dropped; their answers never come here.
    for (PeerCall *call : { m_treeCall.data(), m_suggestionCall.data() }) {
        if (call)
            call->cancel();
    }
    // Both steps need things that are still alive: the form's destructor looks at its widgets, and
    // clearSuggestions() uses ui. Deleting ui frees only the struct of pointers; the widgets
    // themselves go with the dialog as its children.
    form.reset();
    clearSuggestions();
    delete ui;
}

QTreeWidget *Categories::categoryTree() const
{
    return ui->treeWidget;
}

QTreeWidget *Categories::suggestionTree() const
{
    return ui->FavoriteTree;
}

QVBoxLayout *Categories::attributeLayout() const
{
    return ui->verticalLayout_2;
}

void Categories::setTreesEnabled(bool enabled)
{
    ui->treeWidget->setEnabled(enabled);
    ui->FavoriteTree->setEnabled(enabled);
}

QString Categories::categoryId() const
{
    return m_categoryId;
}

QString Categories::categoryPath() const
{
    return m_categoryPath;
}

QString Categories::attributesText() const
{
    return form->text();
}

bool Categories::showsTree() const
{
    return !isDownloadingTree() && ui->treeWidget->topLevelItemCount() > 0;
}

void Categories::setCategoryId(const QString &id)
{
    m_categoryId = id;
}

QString Categories::missingRequiredAttributes() const
{
    return form->missingRequired(platform);
}

void Categories::setShpockAccountSource(std::function<int()> source)
{
    shpockAccountSource = std::move(source);
}

void Categories::registerAsFolderPicker()
{
    CategoryPicker::setFactory([](Dbfunc *db, const QString &id, const QString &attributes, const QString &platform,
                                  QWidget *parent) -> CategoryPicker * {
        return new Categories(db, id, attributes, platform, parent);
    });
}

void Categories::on_treeWidget_itemSelectionChanged()
{
    // loading is set while code empties the tree, and attributesBusy while an earlier choice is
    // still being loaded; neither change of selection is a new choice.
    if (loading || attributesBusy)
        return;
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *item = selected.first();
    // A category with children cannot be chosen: the id is emptied, while the form and
    // previousItem stay as they were.
    if (item->childCount() > 0) {
        m_categoryId.clear();
        return;
    }
    // Taken before anything changes, including whether the trees were enabled, since the next line
    // disables them.
    m_before = Choice{ previousItem, m_categoryId, m_categoryPath, attributeText, ui->treeWidget->isEnabled() };
    setTreesEnabled(false);
    // Parks the entered values on the entry being left, so they return when it is chosen again.
    // This must happen before the load replaces the form. An entry without stored values keeps the
    // current attributeText, which carries matching values over to the new category.
    if (previousItem)
        previousItem->setData(0, AttributesRole, attributesText());
    const QVariant stored = item->data(0, AttributesRole);
    if (stored.isValid())
        attributeText = stored.toString();
    previousItem = item;

    // Walks from the leaf up and prepends, so the root comes first, as in "A > B > C".
    QStringList path;
    for (QTreeWidgetItem *i = item; i; i = i->parent())
        path.prepend(i->text(0));
    m_categoryPath = path.join(QStringLiteral(" > "));

    // The picker may be destroyed during the load; the guard turns null then, and no member may be
    // touched afterwards.
    QPointer<Categories> alive(this);
    attributesBusy = true;
    if (code == QLatin1String("ebay kleinanzeigen"))
        loadAttributeEbay();
    else if (code == QLatin1String("markt.de"))
        loadAttributeMarktDe();
    else if (code == QLatin1String("shpock"))
        loadAttributeShpock();
    else if (code == QLatin1String("willhaben.at"))
        loadAttributeWillhaben();
    else if (code == QLatin1String("quoka"))
        m_categoryId = item->data(0, IdRole).toString();
    // A request to the marketplace ends the load when its answer is built.
    if (alive && !m_attributeCall)
        endAttributeLoad();
}

void Categories::endAttributeLoad()
{
    attributesBusy = false;
    // Trees that were already disabled before the selection stay so; whoever disabled them enables
    // them again.
    if (m_before.treesEnabled)
        setTreesEnabled(true);
    // A postponed tree load starts from the event loop, after the listeners of loadFinished() have
    // run. While the tree is still busy, the request stays pending.
    if (reloadPending && !treeBusy) {
        reloadPending = false;
        QTimer::singleShot(0, this, &Categories::loadCats);
    }
    emit loadFinished();
}

void Categories::keyPressEvent(QKeyEvent *e)
{
    // QDialog would answer Escape with reject() and hide the picker inside its tab.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Categories::eventFilter(QObject *o, QEvent *ev)
{
    // Without this, scrolling the form with the pointer over a list would change its choice. The
    // class name must match exactly, so other widgets keep their wheel events.
    if (ev->type() == QEvent::Wheel && qstrcmp(o->metaObject()->className(), "QComboBox") == 0)
        return true;
    return QDialog::eventFilter(o, ev);
}

void Categories::setSelectionMode(bool what)
{
    // Works only as a slot: the box is found through sender(), and its date field through the
    // focus proxy set in addDateRow().
    auto *box = qobject_cast<QCheckBox *>(sender());
    if (!box)
        return;
    if (auto *date = qobject_cast<QDateEdit *>(box->focusProxy()))
        date->setEnabled(what);
}

void Categories::currentIndexChangedSlot(int ch, QObject *se)
{
    auto *list = qobject_cast<QComboBox *>(se ? se : sender());
    if (!list)
        return;
    DepentObj *holder = DepentObj::of(list);
    if (!holder || !holder->dependent)
        return;
    QComboBox *dependent = holder->dependent;
    dependent->setEnabled(false);
    dependent->clear();
    // The choices are looked up by the data of the selected item, not its text. If the key is
    // unknown, the dependent list stays empty and disabled.
    const QString key = list->itemData(ch).toString();
    const auto choices = holder->choices.constFind(key);
    if (choices != holder->choices.constEnd()) {
        const QStringList entries = AttributeForm::entries(attributeText);
        const QString prefix = dependent->accessibleName() + QLatin1Char('=');
        int remembered = -1;
        for (const QString &choice : *choices) {
            // A choice is "label||value": "Golf||123" adds an item showing Golf with data 123. If
            // attributeText holds the list's name followed by "=123", that item is selected again.
            // Choices without "||" are skipped.
            const QStringList parts = choice.split(QStringLiteral("||"));
            if (parts.size() < 2)
                continue;
            dependent->addItem(parts.at(0), parts.at(1));
            if (entries.contains(prefix + parts.at(1)))
                remembered = dependent->count() - 1;
        }
        // Index 0 needs no call, because the first item added to an empty list becomes current by
        // itself.
        if (remembered > 0)
            dependent->setCurrentIndex(remembered);
    }
    dependent->setEnabled(dependent->count() > 0);
}

void Categories::clearSuggestions()
{
    // The entries hold plain pointers to the records, so they are removed before the records are
    // deleted.
    if (ui)
        ui->FavoriteTree->clear();
    qDeleteAll(suggestionRecords);
    suggestionRecords.clear();
}

namespace {

// The records of one answer; those nobody took go with it (a dropped call's).
struct SuggestionRecords
{
    QList<CategoryMatchItem *> list;
    ~SuggestionRecords() { qDeleteAll(list); }
};

} // namespace

// The suggestions are asked for off the window's thread; a newer text
// asked for meanwhile follows once they are shown.
void Categories::loadSuggestions(const QString &text)
{
    const SuggestionPlatform *row = nullptr;
    for (const SuggestionPlatform &p : kSuggestionPlatforms) {
        if (code == QLatin1String(p.code))
            row = &p;
    }
    if (!row)
        return;
    if (suggestionsBusy) {
        // Only the latest text is kept; a third request replaces the second.
        suggestionPending = true;
        pendingSuggestionText = text;
        return;
    }
    AccountDatabase accountsDb(QStringLiteral("Categories"));
    bool read = false;
    const QList<AccountItem> accounts = accountsDb.listAccounts(QLatin1String(row->condition), &read);
    if (!read)
        qInfo().noquote() << "Category suggestions: the accounts could not be read:" << accountsDb.lastError;
    // Leaves before suggestionsBusy is set, so no suggestionsShown() follows in this case.
    if (accounts.isEmpty())
        return;

    suggestionsBusy = true;
    const QString platformCode = code;
    const AccountItem account = accounts.first();
    using Answer = std::shared_ptr<SuggestionRecords>;
    // The work captures copies and not the picker, since it runs on another thread. Only the
    // second function, which receives the answer, touches members.
    m_suggestionCall = PeerCall::start<Answer>(
        this,
        [platformCode, account, text] {
            auto answer = std::make_shared<SuggestionRecords>();
            // The adapter opens a connection of its own where it needs one.
            std::unique_ptr<CategorySource> source = CategorySource::create(platformCode, account, nullptr);
            answer->list = source->suggestions(text);
            if (answer->list.isEmpty() && !source->lastError().isEmpty())
                qInfo().noquote() << "Category suggestions:" << source->lastError();
            return answer;
        },
        [this](const Answer &answer) {
            m_suggestionCall = nullptr;
            // Empties the shared answer while handing the list over. Otherwise its destructor
            // would delete records the picker now owns.
            showSuggestions(answer ? std::exchange(answer->list, {}) : QList<CategoryMatchItem *>());
        });
}

void Categories::showSuggestions(const QList<CategoryMatchItem *> &records)
{
    suggestionsBusy = false;
    clearSuggestions();
    suggestionRecords = records;
    for (CategoryMatchItem *record : records) {
        auto *entry = new QTreeWidgetItem(ui->FavoriteTree);
        entry->setText(0, record->name);
        // The list shows one column; column 1 only carries the pointer that
        // on_FavoriteTree_itemClicked() reads.
        entry->setData(1, Qt::UserRole, QVariant::fromValue(record));
    }
    ui->FavoriteTree->show();
    // The flag is cleared before the new request is queued, and the text is copied because a later
    // request may overwrite the member.
    if (suggestionPending) {
        suggestionPending = false;
        const QString next = pendingSuggestionText;
        QTimer::singleShot(0, this, [this, next]() { loadSuggestions(next); });
    }
    emit suggestionsShown();
}

void Categories::on_FavoriteTree_itemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column);
    if (!item || treeBusy || attributesBusy)
        return;
    auto *record = item->data(1, Qt::UserRole).value<CategoryMatchItem *>();
    if (!record)
        return;
    setTreesEnabled(false);
    m_categoryId = record->id;
    attributeText = record->attributes;
    // Clearing the tree deletes its entries, so the pointer must not outlive them. loading keeps
    // the selection handler quiet meanwhile; otherwise it could react to the clearing as to a
    // click.
    previousItem = nullptr;
    loading = true;
    ui->treeWidget->clearSelection();
    ui->treeWidget->clear();
    loading = false;
    // loadCats() may end with the picker gone, so the trees are enabled only if it still exists.
    QPointer<Categories> alive(this);
    loadCats();
    if (alive)
        setTreesEnabled(true);
}
