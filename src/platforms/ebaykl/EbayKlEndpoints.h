#pragma once

#include <QString>

// Where the eBay Kleinanzeigen adapter's peers live and how long it waits
// for them, all read through ServiceEndpoints: the relay service
// ("kvapiurl"), the mobile API ("ebayklapi"), the public web site
// ("ebayklweb"), the time-outs "ebaykl.relay" (30 s), "ebaykl.upload"
// (60 s, calls that carry pictures or a whole ad), "ebaykl.mobile" (30 s),
// "ebaykl.pages" (30 s), "ebaykl.zip" (6 s) and the pause before a picture
// upload is tried again, "ebaykl.uploadretry" (2 s); the common base of the
// ad schema's namespace names ("ebayklschema"), and the secrets shared with
// the peers: "ebaykl.clientcredential" (the mobile API's Basic credential)
// and "ebaykl.challengeword" (the word of the relay's time challenge).
class EbayKlEndpoints
{
public:
    static QString relayBase();
    static QString mobileApiBase();
    static QString webBase();
    static int relayTimeoutMs();
    static int uploadTimeoutMs();
    static int mobileTimeoutMs();
    static int pagesTimeoutMs();
    static int zipTimeoutMs();
    static int uploadRetryPauseMs();
    static QString schemaBase();
    static QString clientCredential();
    static QString challengeWord();
};
