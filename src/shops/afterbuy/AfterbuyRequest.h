#pragma once

#include <QString>

struct CurrentShopInterface;

// One exchange with the Afterbuy XML API: the request document of a call
// with the interface's four credentials, one POST to the interface
// endpoint ("afterbuyapi" of ServiceEndpoints), the reply as text.
//
// Values are escaped (element text) or kept inside CDATA sections whose
// "]]>" is split, so a credential holding "<", "&" or "]]>" cannot break
// the document; plain values give the bytes Afterbuy's examples show.
// The credentials travel only over https or to this machine.
class AfterbuyRequest
{
public:
    struct Credentials
    {
        QString partnerId;       // trimmed
        QString partnerPassword; // trimmed
        QString userId;          // trimmed
        QString userPassword;    // exactly as stored
    };

    static Credentials credentialsOf(const CurrentShopInterface &shop);

    // "GetShopCatalogs" (at most 200 catalogs, no paging).
    static QString catalogsDocument(const Credentials &credentials);
    // "GetShopProducts", 100 a page, page from 1.
    static QString productsDocument(const Credentials &credentials, int page);

    // Sends the document; the reply body (also that of an HTTP error
    // status), empty after a failed connection, a time-out or a refusal.
    // With retryEmpty an empty reply is asked for once more after 5 s
    // (not when the program is going down). *refusal (when given) gets a
    // German reason when the endpoint may not carry the credentials.
    static QString send(const QString &document, bool retryEmpty, QString *refusal = nullptr);

    // One "GetShopCatalogs" call. True when Afterbuy reports success (reply
    // in *reply); otherwise *error gets a German reason: the reply's error
    // descriptions, the refusal, or that Afterbuy did not answer.
    static bool fetchCatalogs(const Credentials &credentials, QString *reply, QString *error);

private:
    static QString document(const Credentials &credentials, const QString &callName, const QString &callPieces);
};
