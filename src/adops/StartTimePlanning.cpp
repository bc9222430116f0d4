/*
 * Gives the chosen ads rising start times and files them in folder -3, with their listing data
 * reset by the values from AdCopy. The constructor proposes the next full hour and 15 minutes
 * between ads; accept() walks the ids in the given order and writes all of them in one
 * transaction. The dialog closes only after the commit; on failure it stays open and plannedIds()
 * is empty.
 */
#include "StartTimePlanning.h"

#include "ui_StartTimePlanning.h"

#include "AdActionFrame.h"
#include "AdSql.h"

#include "common/BrowserOpener.h"
#include "common/Clock.h"
#include "db/AdCopy.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>

StartTimePlanning::StartTimePlanning(const QStringList &itemIds, Dbfunc *db, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::StartTimePlanning)
    , m_ids(itemIds)
    , m_db(db)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_2);
    ui->MinutesBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->DateBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->MinutesBox->setValue(15);
    // The interval has no meaning for a single ad, so the box can be changed only from two ads on.
    ui->MinutesBox->setEnabled(itemIds.size() > 1);
    const qint64 now = Clock::now().toSecsSinceEpoch();
    // Rounds up to the next full hour: 14:20 gives 15:00, and exactly 14:00 gives 15:00 too, in a
    // zone with a whole-hour offset. The proposal therefore lies in the future.
    ui->DateBox->setDateTime(QDateTime::fromSecsSinceEpoch(now - now % 3600 + 3600));
    adjustSize();
    setFixedSize(size());
}

StartTimePlanning::~StartTimePlanning()
{
    delete ui;
}

void StartTimePlanning::accept()
{
    // The dialog stays open after a failure and OK can be pressed again, so the results of the
    // earlier attempt are dropped first.
    m_planned.clear();
    m_live = 0;
    QDateTime when = ui->DateBox->dateTime();
    // Sets seconds and milliseconds to zero, so the stored times fall on full minutes.
    when.setTime(QTime(when.time().hour(), when.time().minute()));
    const int minutes = ui->MinutesBox->value();
    QStringList planned;
    AdWriteResult leftAlone;
    {
        FolderTransaction transaction(m_db);
        AdWrites writes(m_db);
        // If the transaction did not open, the loop gets an empty list and nothing is written;
        // commit() below then reports the failure.
        for (const QString &text : transaction.isOpen() ? m_ids : QStringList()) {
            const QList<qlonglong> ids = AdSql::numericIds({ text });
            if (ids.isEmpty())
                continue;
            const qlonglong id = ids.first();
            const QString folder = m_db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = ?"), { id });
            if (folder.isNull()) {
                leftAlone.gone << id;
                continue;
            }
            // Skipped before the time is advanced, so an online ad leaves no gap. With three ads
            // from 15:00 at 15 minutes and the second online, the third gets 15:15.
            if (folder == QLatin1String("-9") || folder == QLatin1String("-7")) {
                ++m_live;
                continue;
            }
            // Planned only where the list showed it and while no publishing
            // run holds it: the worker may have taken it meanwhile.
            AdValues values = AdCopy::freshListing();
            values << qMakePair(QStringLiteral("planning"),
                                QVariant(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
            // An ad already in -3 only gets a new time. Writing folderold again would store -3
            // there and lose the folder it came from.
            if (folder != QLatin1String("-3"))
                values << qMakePair(QStringLiteral("folder"), QVariant(-3))
                       << qMakePair(QStringLiteral("folderold"), QVariant(folder.toInt()));
            // The folder test is repeated inside the write, because the ad may go online between
            // the SELECT above and this statement.
            const AdSelection ad =
                AdSelection::seenIn({ id }, m_seenFolders.value(text, folder.toInt())).where(QStringLiteral("folder NOT IN (-9, -7)"));
            const AdWriteResult result = writes.setStates(ad, values, AdCopy::freshPlatformRows());
            if (!result.ok()) {
                showMessage(this, result.error, 1);
                return;   // the transaction is rolled back
            }
            if (result.changed.contains(id))
                planned << text;
            leftAlone.add(result);
            if (minutes > 0)
                when = when.addSecs(60 * minutes);
        }
        if (!transaction.commit()) {
            showMessage(this, transaction.error(), 1);
            return;
        }
    }
    // Handed over only now, so plannedIds() names no ad whose write was not committed.
    m_planned = planned;
    if (m_live > 0)
        showMessage(this,
                    tr("%n Anzeige(n) sind noch online und wurden nicht geplant. Beende sie zuvor, um sie neu zu "
                       "inserieren",
                       nullptr, m_live),
                    1);
    AdActionFrame::tellLeftAlone(this, leftAlone);
    QDialog::accept();
}

void StartTimePlanning::on_buttonBox_helpRequested()
{
    openUrlInBrowser(FolderSql::joinUrl(qApp->property("helpurl").toString(), QStringLiteral("/help-planning")));
}
