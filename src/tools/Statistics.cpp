/*
 * Shows a dialog with two views: counts of logged actions for a period and an account, and a chart
 * of visitors and watchers of one ad. The constructor fills both; afterwards a change of date or
 * account runs refreshCounts() again, while the chart is built once and ignores those filters.
 * m_building holds the slots back during construction, when setting up the widgets would otherwise
 * set off a query at each step. chartData() turns database rows into points without touching a
 * widget, and buildChart() draws them.
 */
#include "Statistics.h"

#include "ui_Statistics.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"

#include <QChart>
#include <QChartView>
#include <QBarCategoryAxis>
#include <QGridLayout>
#include <QLineSeries>
#include <QSettings>
#include <QValueAxis>

QT_CHARTS_USE_NAMESPACE

namespace {

// QSettings cannot be copied; returning it by value works because the object is built directly in
// the caller.
QSettings statisticsSettings()
{
    return QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
}

} // namespace

Statistics::Statistics(QString itemId, QWidget *parent)
    : QDialog(parent)
    , m_itemId(std::move(itemId))
    , m_db(std::make_unique<Dbfunc>(QStringLiteral("Statistics")))
    , ui(new Ui::Statistics)
{
    // Set before setupUi(), which connects the on_... slots by name: from then on, filling the box
    // and setting the dates call them.
    m_building = true;
    ui->setupUi(this);
    // 605 x 446, or wider where the system font needs it for the date row.
    resize(qMax(width(), sizeHint().width()), height());
    // Comes after resize() so that a saved geometry wins; with nothing saved the array is empty
    // and the size above stays.
    restoreGeometry(statisticsSettings().value(QStringLiteral("Statistics/geometry")).toByteArray());
    ui->tabWidget->setCurrentIndex(0);
    fillAccountBox();
    const QDate today = Clock::today();
    const QDate first(today.year(), today.month(), 1);
    // DateFrom goes first, as its slot sets the lower limit of DateTo. The end is the day before
    // the first of the next month, so February gets 28 or 29 days and December needs no special
    // case.
    ui->DateFrom->setDate(first);
    ui->DateTo->setDate(first.addMonths(1).addDays(-1));
    refreshCounts();
    buildChart();
    m_building = false;
}

Statistics::~Statistics()
{
    delete ui;
}

void Statistics::fillAccountBox()
{
    ui->AccountBox->clear();
    ui->AccountBox->addItem(tr("Alle Konten"), QStringLiteral("0"));
    for (const DbRow &row : m_db->selectRows(QStringLiteral("SELECT * FROM accounts ORDER BY accountname, username ASC"))) {
        QString name = row.value(QStringLiteral("accountname")).toString();
        if (name.trimmed().isEmpty())
            name = row.value(QStringLiteral("username")).toString();
        ui->AccountBox->addItem(name, QString::number(row.value(QStringLiteral("id")).toLongLong()));
    }
}

// Null for an action that has no entry in the table. The values are object names in the form, so
// renaming a label there means changing it here too.
QLabel *Statistics::countLabel(const QString &action) const
{
    static const QHash<QString, QString> labels{
        { QStringLiteral("insert"), QStringLiteral("Stat_Insert") },
        { QStringLiteral("refresh"), QStringLiteral("Stat_AdsRefresh") },
        { QStringLiteral("pause"), QStringLiteral("Stat_Paused") },
        { QStringLiteral("resume"), QStringLiteral("Stat_Resumed") },
        { QStringLiteral("stop"), QStringLiteral("Stat_Deleted") },
        { QStringLiteral("extend"), QStringLiteral("Stat_Extended") },
        { QStringLiteral("question"), QStringLiteral("Stat_QuestionSend") },
        { QStringLiteral("answer"), QStringLiteral("Stat_Responded") },
    };
    const auto it = labels.constFind(action);
    return it == labels.constEnd() ? nullptr : findChild<QLabel *>(*it);
}

void Statistics::refreshCounts()
{
    QString accountCondition;
    // The order of the values follows the question marks: from, to, then the account if one is
    // chosen.
    QVariantList values { ui->DateFrom->date().toString(QStringLiteral("yyyy-MM-dd")),
                          ui->DateTo->date().toString(QStringLiteral("yyyy-MM-dd")) };
    // Index 0 is the entry for all accounts, which adds no condition.
    if (ui->AccountBox->currentIndex() > 0) {
        accountCondition = QStringLiteral(" AND account = ? ");
        values << ui->AccountBox->currentData().toString().toLongLong();
    }
    // DATE() drops the time of day, so entries of the whole last day are counted.
    const QString statement =
        QStringLiteral("SELECT count(id) AS M, theaction FROM items_work WHERE DATE(indate)>=DATE(?) AND DATE(indate)<=DATE(?)")
        + accountCondition + QStringLiteral(" GROUP BY theaction");
    // GROUP BY returns no row for an action that did not occur, so all labels go to 0 first or
    // they would keep the figures of the previous choice. The result of countLabel() is used
    // unchecked: each action listed here needs its entry and its label in the form.
    for (const char *action : { "insert", "refresh", "pause", "resume", "stop", "extend", "question", "answer" })
        countLabel(QLatin1String(action))->setText(QStringLiteral("0"));
    for (const DbRow &row : m_db->selectRows(statement, values))
        if (QLabel *label = countLabel(row.value(QStringLiteral("theaction")).toString()))
            label->setText(QString::number(row.value(QStringLiteral("M")).toLongLong()));
}

// Expects rows sorted by date. viewcount is a running total, so visitors are the difference from
// the last row kept, while watchers are taken as they are. Totals of 10, 10 on the same date, and
// 25 give the visitor points (0,0), (1,10) and (2,15); a total that falls gives a negative point.
Statistics::ChartData Statistics::chartData(const QList<QVariantMap> &rows)
{
    ChartData data;
    data.visitors << QPointF(0, 0);
    data.watchers << QPointF(0, 0);
    data.categories << tr("Los");
    QString keptDate;
    qint64 keptViews = 0;
    int k = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap &row = rows.at(i);
        const QString indate = row.value(QStringLiteral("indate")).toString();
        // Of neighbouring rows with the same indate only the first counts. keptDate starts empty,
        // so a first row without a date is skipped as well.
        if (indate == keptDate)
            continue;
        const qint64 views = row.value(QStringLiteral("viewcount")).toLongLong();
        data.visitors << QPointF(k + 1, double(views - keptViews));
        data.watchers << QPointF(k + 1, row.value(QStringLiteral("watchcount")).toDouble());
        data.categories << QString::number(i) + QStringLiteral("T");
        keptDate = indate;
        keptViews = views;
        ++k;
    }
    return data;
}

void Statistics::buildChart()
{
    QString adId;
    // m_itemId is the row's id, but items_stats is keyed by itemid, hence the lookup. If nothing
    // is found, adId stays empty and the chart shows only its starting point.
    const DbRows items = m_db->selectRows(QStringLiteral("SELECT itemid FROM items WHERE id = ?"), { m_itemId.toLongLong() });
    if (!items.isEmpty())
        adId = items.first().value(QStringLiteral("itemid")).toString();
    auto *chart = new QChart;
    chart->setTitle(tr("Besucher- und Beobachterverlauf ausgewählter Anzeigen"));
    chart->setAnimationOptions(QChart::SeriesAnimations);
    QList<QVariantMap> rows;
    if (!adId.isEmpty())
        for (const DbRow &row : m_db->selectRows(
                 QStringLiteral("SELECT indate, viewcount, watchcount FROM items_stats WHERE itemid IN (?) "
                                "ORDER BY DATE(indate) ASC"),
                 { adId }))
            rows << row.toMap();
    const ChartData data = chartData(rows);
    auto *visitors = new QLineSeries;
    visitors->setName(tr("Besucher eBay"));
    visitors->append(data.visitors);
    auto *watchers = new QLineSeries;
    watchers->setName(tr("Beobachter eBay"));
    watchers->append(data.watchers);
    chart->addSeries(visitors);
    chart->addSeries(watchers);
    auto *axis = new QBarCategoryAxis;
    axis->append(data.categories);
    // Has to follow addSeries(), as it makes axes to suit the series present. Only the vertical
    // one is kept; the horizontal one gives way to the categories.
    chart->createDefaultAxes();
    const auto horizontal = chart->axes(Qt::Horizontal);
    for (QAbstractAxis *old : horizontal) {
        // removeAxis() hands ownership back to the caller, so the axis must be deleted here.
        chart->removeAxis(old);
        delete old;
    }
    // The axis must belong to the chart before a series can be attached to it.
    chart->addAxis(axis, Qt::AlignBottom);
    visitors->attachAxis(axis);
    watchers->attachAxis(axis);
    // Counts start at 0; without figures the axis still shows 0 to 1
    // rather than a range around 0.
    double low = 0;
    double high = 1;
    // Both series share one range: visitors up to 15 and watchers up to 2 give 0 to 15, and a
    // visitor point of -3 lowers the start to -3.
    for (const QList<QPointF> *points : { &data.visitors, &data.watchers })
        for (const QPointF &point : *points) {
            low = qMin(low, point.y());
            high = qMax(high, point.y());
        }
    for (QAbstractAxis *vertical : chart->axes(Qt::Vertical))
        if (auto *values = qobject_cast<QValueAxis *>(vertical))
            values->setRange(low, high);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The view takes over the chart, and the layout makes the view a child of the tab, so neither
    // is deleted by hand.
    auto *view = new QChartView(chart);
    view->setObjectName(QStringLiteral("statisticsChart"));
    view->setRenderHint(QPainter::Antialiasing);
    auto *layout = new QGridLayout(ui->tab_2);
    layout->addWidget(view);
}

void Statistics::on_buttonBox_accepted()
{
    saveGeometryAndClose(1);
}

void Statistics::on_buttonBox_rejected()
{
    saveGeometryAndClose(0);
}

void Statistics::saveGeometryAndClose(int result)
{
    statisticsSettings().setValue(QStringLiteral("Statistics/geometry"), saveGeometry());
    done(result);
    close();
}

void Statistics::on_AccountBox_currentIndexChanged(int)
{
    if (!m_building)
        refreshCounts();
}

void Statistics::on_DateFrom_dateChanged(QDate date)
{
    // Done during construction too, so the limit holds from the start. If DateTo lies before the
    // new limit, Qt moves it up and its own slot runs as well.
    ui->DateTo->setMinimumDate(date);
    if (!m_building)
        refreshCounts();
}

void Statistics::on_DateTo_dateChanged(QDate)
{
    if (!m_building)
        refreshCounts();
}

void Statistics::on_tabWidget_currentChanged(int index)
{
    // The filters apply to the counts on the first tab only, so they are greyed out elsewhere.
    ui->DateFrom->setEnabled(index == 0);
    ui->DateTo->setEnabled(index == 0);
    ui->AccountBox->setEnabled(index == 0);
}
