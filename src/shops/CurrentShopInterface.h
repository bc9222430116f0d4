#pragma once

#include <QString>

// The settings of the shop interface being imported, as the import cycle
// loads them for the interface's kind before it calls the kind's importer.
// A member the cycle does not load for a kind keeps what an earlier
// interface left in it; no importer reads a member its kind does not load.
struct CurrentShopInterface
{
    QString interfaceUid;       // extapis_uid: prefix of every external id
    QString interfaceName;      // extapis_name: title of the error entries
    QString fixText;            // correction rules for imported texts
    bool priceNegotiable = false;
    int stockAction = 0;        // extapis_nostockaction, codes of the kind
    int overwriteAll = 0;
    bool addNewAuto = false;
    QString shopUrl;
    QString apiUser;
    QString apiKey;             // deciphered
    QString apiSecret;          // deciphered
    QString apiExtra;
    QString partnerId;
    QString refreshToken;
    QString loginData;          // plentymarkets: user "|||" password
    QString rowId;
    int clientId = 0;
    QString markers1;
    QString markers2;
    QString attributeHeading;
    int nameSource = 0;
    int priceSource = 0;
    int descriptionSource = 0;
    QString lastRefresh;
    bool withProperties = false;
    bool readDeleted = false;
    QString shopVersion;
    QString priceUpdate;
    QString extraText;
    QString descriptionText;
    int stockFrom = 0;
    int titleField = 0;
    int pictureSet = 1;
    int pictureSetAccount = 0;
    int rootCategory = 0;
    bool roundDown = false;
    int noVariants = 0;
};
