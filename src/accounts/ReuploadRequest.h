#pragma once

#include <QList>

// The re-upload the account editor offers when the footer or legal notice
// of an eBay Kleinanzeigen account changed. The editor only names the
// account, in the application property "doupdateebay" (account ids joined
// by ","); the main window takes the request when the settings close and
// moves the account's online ads into the outbox (AccountReupload).
class ReuploadRequest
{
public:
    // Adds the account to the request.
    static void add(int accountId);
    // The accounts asked for since the last take, each once; clears the
    // request ("doupdateebay" and "doupdateebayselect" empty).
    static QList<int> take();
};
