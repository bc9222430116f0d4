#pragma once

#include "AdActionHost.h"

#include "db/Dbfunc.h"

#include <QCoreApplication>

// "Im Browser anzeigen" and the link mode of "Link kopieren": the public
// pages of the selected ads, opened through the checked browser opening or
// put on the clipboard.
class BrowserAction
{
    Q_DECLARE_TR_FUNCTIONS(BrowserAction)

public:
    explicit BrowserAction(const AdActionHost &host)
        : h(host)
    {
    }

    // Opens the pages of every selected ad.
    void openPages();
    // Puts the addresses of the selected search results on the clipboard;
    // false when there was none (the clipboard is left alone).
    bool copyLinks();

private:
    DbRow itemRow(const QString &id) const;
    void open(const QString &address) const;

    AdActionHost h;
};
