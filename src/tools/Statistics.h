#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QPointF>
#include <QStringList>

#include <memory>

class Dbfunc;
class QLabel;

namespace Ui {
class Statistics;
}

// The statistics dialog: the first tab counts the work actions of
// "items_work" within a date range (both ends included), for all accounts
// or one; the second charts the visitors and watchers of one ad from
// "items_stats" (drawn once, when the dialog opens). Reads only, on a
// connection of its own.
class Statistics : public QDialog
{
    Q_OBJECT
public:
    Statistics(QString itemId, QWidget *parent);
    ~Statistics() override;

    // The points of the chart, computed from the rows of items_stats
    // (indate, viewcount, watchcount) in the order read.
    struct ChartData
    {
        QList<QPointF> visitors;
        QList<QPointF> watchers;
        QStringList categories;
    };
    static ChartData chartData(const QList<QVariantMap> &rows);

    void fillAccountBox();
    void refreshCounts();
    void buildChart();

    // The value label of an action code ("insert", ...), or null.
    QLabel *countLabel(const QString &action) const;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_AccountBox_currentIndexChanged(int index);
    void on_DateFrom_dateChanged(QDate date);
    void on_DateTo_dateChanged(QDate date);
    void on_tabWidget_currentChanged(int index);

private:
    void saveGeometryAndClose(int result);

    QString m_itemId;
    bool m_building = true;
    std::unique_ptr<Dbfunc> m_db;
    Ui::Statistics *ui;
};
