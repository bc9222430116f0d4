#include "StartTimePlanning.h"

#include "ui_StartTimePlanning.h"

#include "AdSql.h"

#include "common/BrowserOpener.h"
#include "common/Clock.h"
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
    ui->MinutesBox->setEnabled(itemIds.size() > 1);
    const qint64 now = Clock::now().toSecsSinceEpoch();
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
    m_planned.clear();
    m_live = 0;
    QDateTime when = ui->DateBox->dateTime();
    when.setTime(QTime(when.time().hour(), when.time().minute()));
    const int minutes = ui->MinutesBox->value();
    QStringList planned;
    {
        FolderTransaction transaction(m_db);
        for (const QString &text : transaction.isOpen() ? m_ids : QStringList()) {
            const QList<qlonglong> ids = AdSql::numericIds({ text });
            if (ids.isEmpty())
                continue;
            const qlonglong id = ids.first();
            const QString folder = m_db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = ")
                                                     + QString::number(id));
            if (folder.isNull())
                continue;
            if (folder == QLatin1String("-9") || folder == QLatin1String("-7")) {
                ++m_live;
                continue;
            }
            FolderSql::execCounted(m_db,
                                   QStringLiteral("UPDATE ip_items_platforms SET ip_itemid = '', ip_state = '', "
                                                  "ip_itemid_modid = '', ip_enddate = '', ip_starttime = '', "
                                                  "ip_viewcount = 0, ip_watchcount = 0, ip_commentcount = 0 "
                                                  "WHERE ip_parentid = ?"),
                                   { id });
            const bool already = folder == QLatin1String("-3");
            const QString statement =
                QStringLiteral("UPDATE items SET totalviewcount = 0, totalwatchcount = 0, messagecount = 0, "
                               "messageunread = 0, watchcount = 0, viewcount = 0, marktdeviewcount = 0, "
                               "kalaydoviewcount = 0, quokaviewcount = 0, quokawatchcount = 0, itemid = '', "
                               "features = '', state = '', kalaydostate = '', kalaydoid = '', marktdeid = '', "
                               "marktdestate = '', quokaid = '', quokaidmod = '', quokastate = '', planning = ?")
                + (already ? QString() : QStringLiteral(", folder = -3, folderold = ?")) + QStringLiteral(" WHERE id = ?");
            QVariantList values{ when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) };
            if (!already)
                values << folder.toInt();
            values << id;
            if (AdSql::updateItem(m_db, id, statement, values))
                planned << text;
            if (minutes > 0)
                when = when.addSecs(60 * minutes);
        }
        if (!transaction.commit()) {
            showMessage(this, transaction.error(), 1);
            return;
        }
    }
    m_planned = planned;
    if (m_live > 0)
        showMessage(this,
                    tr("%n Anzeige(n) sind noch online und wurden nicht geplant. Beende sie zuvor, um sie neu zu "
                       "inserieren",
                       nullptr, m_live),
                    1);
    QDialog::accept();
}

void StartTimePlanning::on_buttonBox_helpRequested()
{
    openUrlInBrowser(FolderSql::joinUrl(qApp->property("helpurl").toString(), QStringLiteral("/help-planning")));
}
