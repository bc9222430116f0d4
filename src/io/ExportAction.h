#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class Dbfunc;
class QWidget;

// The main window's export: asks for the target file (the last one is
// proposed again, "MainWindow/exportpath"), writes the chosen ads or
// conversations with Dbfunc::exportData and shows the outcome.
class ExportAction
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Tests answer the save-file question (empty: cancelled).
    using FileChooser = std::function<QString(QWidget *parent, const QString &proposed)>;
    static void setFileChooser(FileChooser chooser);

    static void run(QWidget *parent, Dbfunc *db, const QList<int> &ids, bool conversations);
};
