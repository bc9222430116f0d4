/*
 * Loads the plentymarkets item categories page by page and shows them as a tree in the setup
 * dialog. load fetches a page, logs it, stores its categories in the table cat_tree_temp and
 * pauses when the reply headers say that calls run out; afterwards buildTree reads the rows back
 * parent by parent. The rows of one load share a random key, which keeps them apart from others
 * and lets them be deleted at the end. The caller's cancel flag can change while events are
 * served, so the steps look at it again.
 */
#include "PlentySetupCategories.h"

#include "PlentySetupSession.h"
#include "PlentySetupWait.h"

#include "common/PeerCall.h"
#include "widgets/PeerWait.h"
#include "common/PlentyCallLimits.h"
#include "common/TextFiles.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "shops/ShopPaging.h"
#include "widgets/MessageBoxes.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QProgressBar>
#include <QTreeWidget>
#include <QUuid>

namespace {

// Events are served at least this often while the tree is built.
constexpr qint64 kPlentyTreeEventsMs = 50;

// found tells a missing German entry from one whose name is empty. The first German entry counts.
QString plentyCategoryName(const QJsonObject &category, bool *found)
{
    *found = false;
    for (const QJsonValue &d : category.value(QStringLiteral("details")).toArray()) {
        const QJsonObject detail = d.toObject();
        if (detail.value(QStringLiteral("lang")).toString() == QLatin1String("de")) {
            *found = true;
            return detail.value(QStringLiteral("name")).toString();
        }
    }
    return QString();
}

// Ids are accepted as number or as text: 12 and "12" both give 12. Text that is not a number gives
// 0.
qint64 plentyNumber(const QJsonValue &v)
{
    return v.isString() ? v.toString().toLongLong() : qint64(v.toDouble());
}

} // namespace

PlentySetupCategories::PlentySetupCategories(QWidget *dialog, Dbfunc &db, PlentySetupSession &session,
                                             QTreeWidget *tree, QProgressBar *progress)
    : m_dialog(dialog)
    , m_db(db)
    , m_session(session)
    , m_tree(tree)
    , m_progress(progress)
{
}

// reply is a copy, so the masking below does not touch the text that load goes on to parse.
void PlentySetupCategories::writeLog(int page, QString reply) const
{
    const QString logs = m_db.logsPath();
    if (logs.isEmpty())
        return;
    // The answer as it came, but never a credential of the session.
    for (const QString &secret : { m_session.token(), m_session.password() }) {
        if (secret.size() >= 4)
            reply.replace(secret, QStringLiteral("***"));
    }
    writeTextFile(logs + QStringLiteral("plenty_categories_%1.json").arg(page), reply);
}

// Serves events so that the dialog keeps reacting and a cancel can set the flag. It is called for
// each category added, so calls that come too soon after the last round return at once.
void PlentySetupCategories::keepAlive()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastEvents < kPlentyTreeEventsMs)
        return;
    m_lastEvents = now;
    QCoreApplication::processEvents();
}

QString PlentySetupCategories::fetch(const QString &pathAndQuery, PlentyClient::Headers *headers)
{
    struct Page
    {
        QString reply;
        PlentyClient::Headers headers;
    };
    const QString address = m_session.address();
    const QString token = m_session.token();
    bool answered = false;
    Page page;
    // The work function gets copies of address and token and opens a session of its own, so it
    // does not use m_session. The second function hands the result to the local variables.
    PeerCall *call = PeerCall::start<Page>(
        m_tree,
        [address, token, pathAndQuery] {
            PlentySetupSession own(address, token);
            Page p;
            p.reply = own.get(pathAndQuery, &p.headers);
            return p;
        },
        [&](const Page &p) {
            page = p;
            answered = true;
        });
    // Cancel is a flag of the dialog: looked at while the page is awaited.
    PeerWait::serveUntilEnded(call, [&] { return answered || (m_cancelled && *m_cancelled); });
    if (headers)
        *headers = page.headers;
    return page.reply;
}

void PlentySetupCategories::load(int clientId, const bool &cancelled)
{
    using namespace PlentyCallLimits;
    // Kept for fetch and addCategoryChildren, which have no parameter for it. It points to the
    // caller's variable and is therefore cleared at the end of the load.
    m_cancelled = &cancelled;
    m_seen.clear();
    m_pages = 0;
    m_tree->clear();
    m_tree->setUpdatesEnabled(false);
    auto *all = new QTreeWidgetItem(m_tree);
    all->setText(0, tr("Alle Kategorien synchronisieren"));
    // The empty text stands for all categories; the other items store their id as text.
    all->setData(0, Qt::UserRole, QString());
    all->setSelected(true);
    m_progress->setValue(0);
    m_progress->show();
    QCoreApplication::processEvents();
    m_key = QUuid::createUuid().toString(QUuid::WithoutBraces);

    ShopPaging paging;
    while (!cancelled && paging.next()) {
        const int page = paging.page();
        // A reply without isLastPage counts as the last page, so the loop does not go on asking.
        bool last = true;
        PlentyClient::Headers headers;
        const QString reply = fetch(QStringLiteral("/rest/categories?plentyId=%1&type=item&lang=de&itemsPerPage=%2&page=%3")
                                        .arg(clientId)
                                        .arg(kPageSize)
                                        .arg(page),
                                    &headers);
        writeLog(page, reply);
        // After a cancel the reply may be empty, which must not show up as a JSON error.
        if (cancelled)
            break;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            showMessage(m_dialog,
                        tr("JSON error: %1")
                            .arg(error.error != QJsonParseError::NoError ? error.errorString()
                                                                         : tr("Die Rückgabe ist kein Objekt")),
                        1);
            // An unreadable page ends the loop but not the load: the tree is still built from the
            // pages stored so far.
            break;
        }
        const QJsonObject object = document.object();
        const QJsonValue mark = object.value(QStringLiteral("isLastPage"));
        if (!mark.isUndefined() && !mark.isNull())
            last = mark.toBool();
        const int lastPage = object.value(QStringLiteral("lastPageNumber")).toInt();
        // The maximum goes first because the bar ignores a value above it. Without lastPageNumber,
        // page 3 gives a maximum of 3.
        m_progress->setMaximum(qMax(lastPage, page));
        m_progress->setValue(page);
        // A page that repeats the one before, or the hard cap, ends the list.
        if (!paging.accept(reply.toUtf8(), false, lastPage))
            break;
        ++m_pages;
        storeCategoryPage(object, m_key);

        // The calls of the short period are used up. If the long period has none left either,
        // waiting does not help and the load stops with what it has; otherwise it waits for the
        // decay the reply names and goes on. A reply that lacks one of the three headers skips
        // this step.
        if (headers.contains(QLatin1String(kShortLeft)) && headerNumber(headers, kShortLeft) <= 0
            && headers.contains(QLatin1String(kShortDecay)) && headers.contains(QLatin1String(kLongLeft))) {
            if (headerNumber(headers, kLongLeft) <= 0) {
                showMessage(m_dialog, tr("Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten"), 0);
                break;
            }
            const int decay = headerNumber(headers, kShortDecay);
            qInfo().noquote() << "Sleep" << decay << "to wait for next free calls";
            if (!PlentySetupWait::pause(decay, cancelled))
                break;
        }
        // Below 0 means that no calls are left, 0 that the next page can follow at once, and above
        // 0 is the time to wait, to which a reserve is added.
        const int pause = waitForPlentyCalls(headers);
        if (pause < 0) {
            showMessage(m_dialog, tr("Du hast die max. Anzahl an plentymarkets API Calls für heute überschritten"), 0);
            break;
        }
        // After the pause the load goes on with the next page; starting
        // again at page 1 could run into the limit for ever.
        if (pause > 0 && !PlentySetupWait::pause(pause + PlentyClient::kExtraWaitSeconds, cancelled))
            break;
        if (last)
            break;
    }
    // The loop is left by break or by its condition, so the clean-up below also runs after an
    // error, a limit or a cancel. A load cancelled before this point leaves just the entry for all
    // categories.
    if (!cancelled)
        buildTree(cancelled);
    FolderSql::execCounted(&m_db, QStringLiteral("DELETE FROM cat_tree_temp WHERE cattry=?"), { m_key });
    m_progress->hide();
    m_tree->setUpdatesEnabled(true);
    m_cancelled = nullptr;
}

// Stores the categories of one page in one transaction. A category without a German entry gets no
// row, and buildTree then does not reach the categories below it. A page without a list of entries
// counts as success.
bool PlentySetupCategories::storeCategoryPage(const QJsonObject &page, const QString &key)
{
    const QJsonValue entries = page.value(QStringLiteral("entries"));
    if (!entries.isArray())
        return true;
    FolderTransaction transaction(&m_db);
    bool ok = true;
    for (const QJsonValue &e : entries.toArray()) {
        const QJsonObject category = e.toObject();
        if (!category.value(QStringLiteral("details")).isArray())
            continue;
        bool found = false;
        const QString name = plentyCategoryName(category, &found);
        if (!found)
            continue;
        // A missing or null parent becomes 0, the id buildTree starts from.
        const QJsonValue parent = category.value(QStringLiteral("parentCategoryId"));
        // The insert stands left of && so that it runs even after an earlier one failed. The
        // commit is tried in any case, and one failed insert makes the result false.
        ok = FolderSql::execCounted(&m_db,
                                    QStringLiteral("INSERT INTO cat_tree_temp (catname, catid, catparentid, cattry) "
                                                   "VALUES (?, ?, ?, ?)"),
                                    { name.left(255), plentyNumber(category.value(QStringLiteral("id"))),
                                      parent.isNull() || parent.isUndefined() ? 0 : plentyNumber(parent), key })
                >= 0
            && ok;
    }
    return transaction.commit() && ok;
}

void PlentySetupCategories::buildTree(const bool &cancelled)
{
    m_lastEvents = QDateTime::currentMSecsSinceEpoch();
    // 0 marks the top level and is not a category. If a row with id 0 were let through, the top
    // rows would be read again as its children.
    m_seen.insert(0);
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT catid, catname FROM cat_tree_temp WHERE catparentid=0 AND cattry=? "
                              "ORDER BY catname ASC"),
        { m_key });
    for (const QVariantMap &row : rows) {
        if (cancelled)
            return;
        const qint64 id = row.value(QStringLiteral("catid")).toLongLong();
        if (m_seen.contains(id))
            continue;
        m_seen.insert(id);
        auto *item = new QTreeWidgetItem(m_tree);
        item->setText(0, row.value(QStringLiteral("catname")).toString());
        item->setData(0, Qt::UserRole, QString::number(id));
        addCategoryChildren(item, id, m_key);
    }
}

// Works depth first with one query for each item. m_seen is shared with buildTree, so an id enters
// the tree once: with rows under two parents it stays where it is met first.
void PlentySetupCategories::addCategoryChildren(QTreeWidgetItem *item, qint64 parentId, const QString &key)
{
    // Ends the descent after a cancel; buildTree then stops at its next row.
    if (m_cancelled && *m_cancelled)
        return;
    keepAlive();
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT catid, catname FROM cat_tree_temp WHERE catparentid=? AND cattry=? "
                              "ORDER BY catname ASC"),
        { parentId, key });
    for (const QVariantMap &row : rows) {
        const qint64 id = row.value(QStringLiteral("catid")).toLongLong();
        if (m_seen.contains(id))
            continue; // already in the tree: a parent link that loops
        m_seen.insert(id);
        auto *child = new QTreeWidgetItem(item);
        child->setText(0, row.value(QStringLiteral("catname")).toString());
        child->setData(0, Qt::UserRole, QString::number(id));
        addCategoryChildren(child, id, key);
    }
}
