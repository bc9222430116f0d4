#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>
#include <QList>

class QTreeWidgetItem;

// New ads and templates: shows an ad that a new-ad editor saved, and makes
// templates of the selected ads ("Als Vorlage"): one ad through the editor,
// several as offline copies.
class TemplateAction
{
    Q_DECLARE_TR_FUNCTIONS(TemplateAction)

public:
    explicit TemplateAction(const AdActionHost &host)
        : h(host)
    {
    }

    void run();
    // An editor opened for a new ad in folder inserted ad id.
    void newAdSaved(int id, int folder);

    // The folder templates of the shown folder go to.
    static int targetFolder(const AdListState &state);
    // Whether the copies are shown as rows of the list.
    static bool listMode(const AdListState &state);

private:
    void fromOne(QTreeWidgetItem *row);
    void fromSeveral(const QList<QTreeWidgetItem *> &rows);
    QTreeWidgetItem *appendRow(qlonglong id);
    // After a save into folder, not the one shown: the list shows that
    // folder with the ad selected.
    void showSavedIn(int folder, qlonglong id);

    AdActionHost h;
};
