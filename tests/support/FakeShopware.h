#pragma once

#include "FakePagedJson.h"

#include "db/ShopInterface.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The REST interface of a Shopware 5 shop on 127.0.0.1: every path below
// "/api", HTTP Basic authentication with the API user and key checked on
// every request (401 with an error object otherwise), and the replies in
// Shopware's envelope {"success": true, "total": n, "data": ...}.
// "categories" lists every category in one reply (the "limit" item is
// honoured); "articles" pages by "start" and "limit". broken() makes every
// path answer an HTTP error with a body, stalled() makes it never answer.
//
// Beside the plain shapes the tests build, the shapes of the Shopware 5
// REST documentation (addDocumented()): list entries with "id", "active"
// and "changed" only (no "mainDetail"), the article resource with its
// "mainDetail" (number, inStock, net prices), "tax" {"tax": "19.00"},
// "categories" as an object keyed by id, "images" with "mediaId", "path"
// without folder or extension, "extension" and "main", "propertyValues"
// with "value" and "optionId" and a "propertyGroup" without options; the
// media resource with "path" as a full address. Errors as the shop sends
// them: 401 {"success":false,"message":"Invalid or missing auth"}, 404
// {"success":false,"message":"Resource not found"}.
class FakeShopware : public FakePagedJson
{
    Q_OBJECT
public:
    struct Image
    {
        qint64 mediaId = 0;
        QString path;           // the file's name without folder or extension
        QString extension = QStringLiteral("jpg");
        int main = 2;           // 1 for the main picture
    };
    struct DocumentedArticle
    {
        qint64 id = 0;
        bool active = true;
        QString changed = QStringLiteral("2012-08-20T15:16:45+0200");
        QString name;
        QString number;
        QJsonValue inStock = 0;               // undefined leaves it out
        double netPrice = 0;
        QString tax = QStringLiteral("19.00");
        QList<qint64> categories;             // the first is the main one
        QList<Image> images;
        QJsonObject attribute;                // the main detail's free attributes
        QJsonObject propertyGroup;            // {"id", "name"}, no options
        QJsonArray propertyValues;            // {"id", "value", "optionId"}
        QString descriptionLong;
    };

    explicit FakeShopware(QObject *parent = nullptr);

    QString user = QStringLiteral("api-user");
    QString key = QStringLiteral("api-key");

    // The shop's address as the interface stores it (without "/api").
    QString address() const { return url(); }
    // An interface record of this shop (Shopware 5, user and key), to be
    // saved.
    ShopInterface interfaceRecord(const QString &name) const;

    // A category; parentId < 0 writes "parentId": null (the root).
    void addCategory(qint64 id, qint64 parentId, const QString &name);
    void setCategories(const QJsonArray &categories);
    // A list entry of "articles" and, for "articles/<id>", its details
    // (the "data" of the article's record).
    void addArticle(const QJsonObject &article);
    void setDetails(qint64 id, const QJsonObject &details);
    // A documented list entry and its article resource.
    void addDocumented(const DocumentedArticle &article);
    static QJsonObject documentedEntry(const DocumentedArticle &article);
    static QJsonObject documentedDetails(const DocumentedArticle &article);

    // "media/<id>": the picture's full address in "data" -> "path".
    void setMedia(qint64 id, const QString &address);
    // The "data" arrays of "manufacturers/" and "propertyGroups/".
    QJsonArray manufacturers;
    QJsonArray propertyGroups;

    // Every request answers status with body (an error of the shop).
    void broken(int status, const QByteArray &body);
    // Every request is accepted and never answered.
    void stalled();
    // The categories reply replaced by a body of the test's own, from the
    // from-th request of the list on (2: the connection test's request
    // still gets the list).
    void setCategoriesReply(int status, const QByteArray &body, int from = 1);

    // The Authorization headers of the requests so far.
    QList<QByteArray> authorizations() const;

private:
    void refreshCategories();
    bool authorised(const FakeHttpServer::Request &request) const;

    FakeHttpServer::Reply record(const FakeHttpServer::Request &request);

    QJsonArray m_categories;
    QHash<qint64, QJsonObject> m_details;
    QHash<qint64, QString> m_media;
    int m_errorStatus = 0;
    QByteArray m_errorBody;
    bool m_stalled = false;
    int m_categoriesStatus = 0;
    QByteArray m_categoriesBody;
    int m_categoriesFrom = 1;
    int m_categoryRequests = 0;
};
