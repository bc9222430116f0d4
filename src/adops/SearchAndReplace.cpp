/*
 * Runs a search and replace over chosen columns of a set of ads and saves the result in committed
 * chunks. accept() collects the ticked fields and the rule, checks them and calls write(). That
 * reads the ads and works out the new values with apply(), then stores them slice by slice through
 * AdWrites with a history record per changed column. A change to a marketplace field can also move
 * online ads to the outbox. m_writing, m_cancelled and m_writeFailed connect write() with reject()
 * and with the closing message in accept().
 */
#include "SearchAndReplace.h"

#include "ui_SearchAndReplace.h"

#include "AdActionFrame.h"
#include "AdSql.h"
#include "ChunkedTransaction.h"

#include "common/BrowserOpener.h"
#include "common/HttpHelpers.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <QSettings>

namespace {

// Wildcard for one end of a search: in front of the key it covers everything before the key,
// behind the key everything after it.
const QString kMarker = QStringLiteral("%%%%");
// Number of ids per SELECT when the ads are read. The size of the write slices comes from
// ChunkedTransaction instead.
const int kChunk = 500;

} // namespace

// The display name is more than a label: accept() finds the column by it and the last selection is
// stored by it, so names must stay unique. The third value marks fields whose change also sets the
// marketplace update flags and may queue the ad.
QList<SearchAndReplace::Field> SearchAndReplace::fields()
{
    QList<Field> list{
        { tr("Titel"), QStringLiteral("title"), true },
        { tr("Beschreibung"), QStringLiteral("desc"), true },
        { tr("Notizen"), QStringLiteral("notes"), false },
        { tr("Preis"), QStringLiteral("price"), true },
        { tr("Name"), QStringLiteral("myname"), true },
        { tr("Strasse"), QStringLiteral("street"), true },
        { tr("Postleitzahl"), QStringLiteral("postalcode"), true },
        { tr("Telefon"), QStringLiteral("myphone"), true },
    };
    // The number is padded to two digits, giving free_01 to free_05.
    for (int i = 1; i <= 5; ++i)
        list << Field{ tr("Freifeld %1").arg(i), QStringLiteral("free_%1").arg(i, 2, 10, QLatin1Char('0')), false };
    list << Field{ tr("SKU"), QStringLiteral("sku"), false };
    // The first picture's column has no number, so the loop for the others starts at image2.
    list << Field{ tr("Bild %1").arg(1), QStringLiteral("image"), true };
    for (int i = 2; i <= 20; ++i)
        list << Field{ tr("Bild %1").arg(i), QStringLiteral("image%1").arg(i), true };
    return list;
}

SearchAndReplace::SearchAndReplace(const QStringList &itemIds, Dbfunc *db, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SearchAndReplace)
    , m_ids(itemIds)
    , m_db(db)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    fillFieldList();
    ui->SearchTextField->setFocus();
}

SearchAndReplace::~SearchAndReplace()
{
    // Frees just the generated struct; the widgets are children of the dialog and go with it.
    delete ui;
}

void SearchAndReplace::fillFieldList()
{
    QSettings settings;
    const QStringList last = settings.value(QStringLiteral("SearchAndReplace/lastsel")).toStringList();
    ui->FieldSelectList->clear();
    for (const Field &field : fields()) {
        // Passing the list as parent adds the entry and hands over its ownership. Ticks are
        // restored by translated name, so a selection saved under another language does not match.
        auto *entry = new QListWidgetItem(field.name, ui->FieldSelectList);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(last.contains(field.name) ? Qt::Checked : Qt::Unchecked);
    }
    restoreGeometry(settings.value(QStringLiteral("SearchAndReplace/geometry")).toByteArray());
    ui->splitter->restoreState(settings.value(QStringLiteral("SearchAndReplace/splitter/geometry")).toByteArray());
}

void SearchAndReplace::saveWindowState()
{
    QSettings settings;
    settings.setValue(QStringLiteral("SearchAndReplace/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("SearchAndReplace/splitter/geometry"), ui->splitter->saveState());
}

// Takes one marker off the front, or failing that off the end, and reports an error if another
// remains. "%%%%red" and "red%%%%" pass; "%%%%red%%%%" fails because its second marker is still
// there. apply() relies on this check, as it treats just one end as a wildcard.
QString SearchAndReplace::markerError(const QString &search)
{
    QString key = search;
    if (key.startsWith(kMarker))
        key = key.mid(kMarker.size());
    else if (key.endsWith(kMarker))
        key.chop(kMarker.size());
    if (key.contains(kMarker))
        return tr("Die Markierung %%%% darf nur einmal am Anfang oder am Ende des Suchbegriffs stehen");
    return QString();
}

// Works on a copy and assigns value only when the text really differs, so false means that value
// is untouched and the caller has nothing to write for this column.
bool SearchAndReplace::apply(const Rule &rule, QString &value)
{
    const QString &s = rule.search;
    const QString &r = rule.replacement;
    QString result;
    // With no search text the replacement is added to every value, empty ones included, at the
    // back or the front.
    if (s.isEmpty()) {
        result = rule.appendWhenEmpty ? value + r : r + value;
    } else if (s.startsWith(kMarker)) {
        // Cuts through the first occurrence of the key: "old red bike" with search "%%%%red" and
        // replacement "new" becomes "new bike".
        const QString key = s.mid(kMarker.size());
        const int at = value.indexOf(key, 0, rule.cs);
        if (at < 0)
            return false;
        result = r + value.mid(at + key.size());
    } else if (s.endsWith(kMarker)) {
        // Keeps what stands before the first occurrence: "old red bike" with search "red%%%%" and
        // replacement "new" becomes "old new".
        const QString key = s.left(s.size() - kMarker.size());
        const int at = value.indexOf(key, 0, rule.cs);
        if (at < 0)
            return false;
        result = value.left(at) + r;
    } else {
        if (!value.contains(s, rule.cs))
            return false;
        result = value;
        result.replace(s, r, rule.cs);
    }
    // A replacement can match and still change nothing, such as "a" by "a". Reporting that as no
    // change keeps the ad from being written, logged or queued.
    if (result == value)
        return false;
    value = result;
    return true;
}

void SearchAndReplace::accept()
{
    QElapsedTimer sinceOk;
    sinceOk.start();
    saveWindowState();
    QStringList ticked, columns;
    platformFieldChosen = false;
    const QList<Field> all = fields();
    for (int i = 0; i < ui->FieldSelectList->count(); ++i) {
        const QListWidgetItem *entry = ui->FieldSelectList->item(i);
        if (entry->checkState() != Qt::Checked)
            continue;
        ticked << entry->text();
        for (const Field &field : all) {
            if (field.name == entry->text()) {
                columns << field.column;
                platformFieldChosen = platformFieldChosen || field.platform;
            }
        }
    }
    // Stored before the checks below, so the ticks are remembered even when the input is refused.
    QSettings().setValue(QStringLiteral("SearchAndReplace/lastsel"), ticked);
    if (columns.isEmpty()) {
        showMessage(this, tr("Du musst mindestens ein Feld auswählen, in dem Inhalte ersetzt werden sollen"), 1);
        return;
    }
    Rule rule;
    rule.search = ui->SearchTextField->toPlainText();
    rule.replacement = ui->ReplaceTextField->toPlainText();
    // One empty text is allowed: an empty replacement deletes the matches, an empty search adds
    // text.
    if (rule.search.isEmpty() && rule.replacement.isEmpty()) {
        showMessage(this, tr("Der Suchbegriff und der Ergebnistext können nicht beide leer sein"), 1);
        return;
    }
    const QString markers = markerError(rule.search);
    if (!markers.isEmpty()) {
        showMessage(this, markers, 1);
        return;
    }
    rule.cs = ui->IgnoreCaseCheckBox->isChecked() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    rule.appendWhenEmpty = ui->AddToBack->isChecked();
    const bool written = write(rule, columns);
    m_writeMs = sinceOk.elapsed();
    // False keeps the dialog open so the input can be corrected or tried again; write() has
    // already shown the reason.
    if (!written)
        return;
    // After a failed chunk the seller was told already what was changed.
    if (!m_writeFailed)
        showMessage(this, tr("%n Anzeige(n) wurden geändert", nullptr, m_changed.size()), 0);
    QDialog::accept();
}

bool SearchAndReplace::write(const Rule &rule, const QStringList &columns)
{
    m_changed.clear();
    m_queued.clear();
    m_writeFailed = false;
    // The members describe one run, so they are cleared first; a second try must not report ads
    // from the first.
    const QList<qlonglong> ids = AdSql::numericIds(m_ids);
    QStringList quoted;
    // The backticks are needed because desc is a reserved word in SQL. Rows are still read by the
    // bare name.
    for (const QString &column : columns)
        quoted << QLatin1Char('`') + column + QLatin1Char('`');

    // Every new value is worked out and checked before anything is written.
    struct Change
    {
        qlonglong id;
        QStringList columns;
        QVariantList values;
        int folder;
        int folderActive;
    };
    QList<Change> changes;
    // At least 1, because a Qt progress bar with the range 0 to 0 shows a busy indicator.
    ui->progressBar->setRange(0, qMax(1, ids.size()));
    ui->progressBar->setValue(0);
    // Nine digits at most, so that toInt() cannot overflow: 999999999 still fits into an int.
    static const QRegularExpression wholeNumber(QStringLiteral("^\\d{1,9}$"));
    for (int start = 0; start < ids.size(); start += kChunk) {
        const DbRows rows = m_db->selectRows(QStringLiteral("SELECT id, folder AS kv_folder, folderactive AS kv_active, ")
                                             + quoted.join(QStringLiteral(", "))
                                             + QStringLiteral(" FROM items WHERE id IN (")
                                             + FolderSql::idList(ids.mid(start, kChunk)) + QStringLiteral(") ORDER BY id"));
        if (!m_db->lastError.isEmpty()) {
            showMessage(this, tr("Die Anzeigen konnten nicht gelesen werden: %1").arg(m_db->lastError), 1);
            return false;
        }
        for (const DbRow &row : rows) {
            Change change{ row.value(QStringLiteral("id")).toLongLong(), {}, {},
                           row.value(QStringLiteral("kv_folder")).toInt(), row.value(QStringLiteral("kv_active")).toInt() };
            for (const QString &column : columns) {
                QString value = row.value(column).toString();
                if (!apply(rule, value))
                    continue;
                if (column == QLatin1String("price")) {
                    // Checked only for prices the rule changed. Turning 12 into "12,50" or into an
                    // empty text ends the whole run here, while the database is still unchanged.
                    if (!wholeNumber.match(value.trimmed()).hasMatch()) {
                        showMessage(this,
                                    tr("Der Preis der Anzeige %1 wäre danach keine ganze Zahl: %2")
                                        .arg(change.id)
                                        .arg(value),
                                    1);
                        return false;
                    }
                    change.values << value.trimmed().toInt();
                } else {
                    change.values << value;
                }
                change.columns << column;
            }
            if (!change.columns.isEmpty())
                changes << change;
        }
    }

    // Written in chunks, each whole; what was committed counts even when a
    // later chunk fails.
    QList<qlonglong> changedIds, pendingIds;
    QList<QueuedAd> pendingQueued;
    // The pending lists hold ads whose writes are not yet committed; the callback moves them to
    // the final lists. The lambda refers to these locals, so they are declared before chunks and
    // outlive it.
    ChunkedTransaction chunks(m_db, [this, &changedIds, &pendingIds, &pendingQueued] {
        changedIds << pendingIds;
        pendingIds.clear();
        m_queued << pendingQueued;
        pendingQueued.clear();
    });
    // A run over notes, SKU or free fields alone does not queue anything or set update flags,
    // since none of these is marked as a platform field.
    const bool queueOnline = m_queueOnline && platformFieldChosen;
    const QString host = localHostName();
    AdValues flags;
    AdValues platformRows;
    if (platformFieldChosen) {
        for (const char *flag : { "do_update_ebay", "do_update_marktde", "do_update_quoka", "do_update_kalaydo" })
            flags << qMakePair(QString::fromLatin1(flag), QVariant(1));
        platformRows << qMakePair(QStringLiteral("ip_do_update"), QVariant(1));
    }
    AdWrites writes(m_db);
    // Events are served between chunks: the dialog takes no input
    // meanwhile but "Abbrechen".
    QList<QWidget *> disabled;
    // Disabling the direct children covers their descendants too. Those disabled are remembered,
    // so that a widget that was already off is not switched on afterwards.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != ui->buttonBox && child != ui->progressBar && child->isEnabled()) {
            child->setEnabled(false);
            disabled << child;
        }
    }
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    if (ok)
        ok->setEnabled(false);
    // From here until it is reset, reject() asks for a stop instead of closing the dialog, which
    // write() is still using.
    m_writing = true;
    m_cancelled = false;
    bool complete = chunks.begin();
    QString failure = chunks.error();
    AdWriteResult leftAlone;
    for (int begin = 0, end = 0; complete && begin < changes.size(); begin = end) {
        end = qMin(begin + chunks.slice(), int(changes.size()));
        // Ads given the same new values are written by one statement: an
        // online ad goes to the outbox with its change in the same write.
        struct Group
        {
            AdValues values;
            bool queue = false;
            int folder = 0;
            QList<qlonglong> ids;
        };
        QList<Group> groups;
        QHash<QString, int> groupOf;
        for (int i = begin; i < end; ++i) {
            const Change &change = changes.at(i);
            const bool queue = queueOnline && (change.folder == -9 || change.folder == -7);
            // The folder is part of the key for ads to be queued, because the write checks one
            // folder per group and stores it as folderold. The same new title in -9 and -7 thus
            // gives two groups, while ads not to be queued share "-".
            QStringList key{ queue ? QString::number(change.folder) : QStringLiteral("-") };
            for (int c = 0; c < change.columns.size(); ++c)
                key << change.columns.at(c) << change.values.at(c).toString();
            // The control character separates the parts, so that neighbouring columns and values
            // do not run together into the same key.
            const QString joined = key.join(QChar(0x1f));
            auto found = groupOf.constFind(joined);
            if (found == groupOf.constEnd()) {
                Group group;
                for (int c = 0; c < change.columns.size(); ++c)
                    group.values << qMakePair(change.columns.at(c), change.values.at(c));
                group.values += flags;
                group.queue = queue;
                group.folder = change.folder;
                // The hash keeps an index and not a pointer, as the list may move its groups when
                // it grows.
                found = groupOf.insert(joined, int(groups.size()));
                groups << group;
            }
            groups[found.value()].ids << change.id;
        }
        QSet<qlonglong> written, queued;
        // Ads whose new values go in as their text alone, by the columns
        // they change: each its own values, one statement per batch.
        QMap<QStringList, QPair<QList<qlonglong>, QList<QVariantList>>> textsOnly;
        const auto addTextsOnly = [&](const Group &group, const QList<qlonglong> &ids) {
            QStringList columns;
            QVariantList values;
            for (const auto &value : group.values) {
                columns << value.first;
                values << value.second;
            }
            // Ids and value lists run in parallel: position n in one belongs to position n in the
            // other. If ad 5 gets title "A" and ad 7 title "B", both share one entry with ids 5, 7
            // and values A, B, each followed by any flags.
            auto &entry = textsOnly[columns];
            for (qlonglong id : ids) {
                entry.first << id;
                entry.second << values;
            }
        };
        for (const Group &group : qAsConst(groups)) {
            if (!group.queue) {
                addTextsOnly(group, group.ids);
                continue;
            }
            // Queued only while it is still online where it was read
            // and no publishing run holds it; otherwise its text alone.
            const AdWriteResult result = writes.write(
                AdWrites::Gate::Queue, AdSelection::seenIn(group.ids, group.folder),
                group.values
                    + AdValues{ { QStringLiteral("folder"), -2 },       { QStringLiteral("pcname"), host },
                                { QStringLiteral("is_edit"), 0 },       { QStringLiteral("folderold"), group.folder } },
                platformRows);
            if (!result.ok()) {
                failure = result.error;
                complete = false;
                break;
            }
            for (qlonglong id : result.changed) {
                written.insert(id);
                queued.insert(id);
            }
            // Ads that the queue write passed over get a second attempt without the folder change.
            // They are not counted as left alone yet; that is decided by the text write below.
            addTextsOnly(group, result.held + result.moved);
        }
        for (auto it = textsOnly.cbegin(); complete && it != textsOnly.cend(); ++it) {
            // An ad held for the publishing worker is left as it is.
            AdWriteResult result = writes.writeEach(AdWrites::Gate::Texts, it.value().first, it.key(), it.value().second);
            // The platform rows follow only for ads whose own text was written, so an ad that was
            // held back keeps its rows unmarked as well. An error here is put into result and ends
            // the run through the check below.
            if (result.ok() && !platformRows.isEmpty() && !result.changed.isEmpty()) {
                const AdWriteResult rows =
                    writes.write(AdWrites::Gate::Texts, AdSelection::of(result.changed), {}, platformRows);
                if (!rows.ok())
                    result.error = rows.error;
            }
            if (!result.ok()) {
                failure = result.error;
                complete = false;
                break;
            }
            for (qlonglong id : result.changed)
                written.insert(id);
            leftAlone.add(result);
        }
        if (!complete)
            break;
        // The slice's records go into the transaction of its writes, before
        // a chunk may be committed.
        QList<QPair<qlonglong, QString>> records;
        for (int i = begin; i < end; ++i) {
            const Change &change = changes.at(i);
            if (!written.contains(change.id))
                continue;
            // For an ad from -9 the record names its active folder if there is one: folder -9 with
            // folderactive 12 gives 12, with 0 it gives -9. An ad from -7 keeps -7.
            if (queued.contains(change.id))
                pendingQueued << QueuedAd{ QString::number(change.id),
                                           change.folder == -9 && change.folderActive >= 1 ? change.folderActive
                                                                                           : change.folder };
            for (const QString &column : change.columns)
                records << qMakePair(change.id, tr("wurde per Suchen und Ersetzen geändert, Feld %1").arg(column));
            pendingIds << change.id;
        }
        if (!logItemActions(m_db, records)) {
            failure = m_db->lastError;
            complete = false;
            break;
        }
        // Counts each ad of the slice, also those left alone. A commit may happen in here, which
        // is why the pending lists and the records have to be complete beforehand.
        for (int i = begin; complete && i < end; ++i) {
            complete = chunks.next();
            if (!complete)
                failure = chunks.error();
        }
        ui->progressBar->setValue(end);
        // The stop takes effect after a whole slice, with complete still true, so finish() below
        // runs and the slices already written are kept.
        if (complete && m_cancelled)
            break;
    }
    // Skipped after a failure. Ads still pending then never reach changedIds and are missing from
    // the count shown to the user.
    if (complete && !chunks.finish()) {
        complete = false;
        failure = chunks.error();
    }
    m_writing = false;
    for (QWidget *child : qAsConst(disabled))
        child->setEnabled(true);
    if (ok)
        ok->setEnabled(true);
    const bool cancelled = complete && m_cancelled;
    // In the order the ads were given.
    QSet<qlonglong> changedSet(changedIds.cbegin(), changedIds.cend());
    for (const QString &id : qAsConst(m_ids)) {
        if (changedSet.contains(id.trimmed().toLongLong()))
            m_changed << id;
    }
    if (cancelled) {
        // Set for a cancelled run too, because it keeps accept() from showing a second message.
        // Returning true closes the dialog even if nothing was changed.
        m_writeFailed = true;
        showMessage(this,
                    tr("Abgebrochen: %n Anzeige(n) wurden geändert, die übrigen sind unverändert.", nullptr,
                       m_changed.size()),
                    0);
        return true;
    }
    if (!complete) {
        m_writeFailed = true;
        showMessage(this,
                    tr("Die Änderung konnte nicht gespeichert werden: %1").arg(failure) + QStringLiteral("\n\n")
                        + tr("%n Anzeige(n) wurden geändert, die übrigen sind unverändert.", nullptr,
                             m_changed.size()),
                    1);
        // With some ads committed the dialog closes as after a success; with none it stays open
        // for another try.
        return !m_changed.isEmpty();
    }
    // The bar was scaled to the ads read but advanced by the ads changed, so it may stop short:
    // 100 read and 30 changed would leave it at 30.
    ui->progressBar->setValue(ui->progressBar->maximum());
    AdActionFrame::tellLeftAlone(this, leftAlone);
    return true;
}

// Escape and the window's close button also end up here in a QDialog, so they cancel a running
// write in the same way as the button.
void SearchAndReplace::reject()
{
    if (m_writing) {
        // The chunk being written is finished, the rest left as it is.
        m_cancelled = true;
        return;
    }
    saveWindowState();
    QDialog::reject();
}

// setupUi() connects this slot by its name, so renaming it or the button box cuts the connection
// without a compile error.
void SearchAndReplace::on_buttonBox_helpRequested()
{
    openUrlInBrowser(FolderSql::joinUrl(qApp->property("helpurl").toString(), QStringLiteral("/help-searchreplace")));
}
