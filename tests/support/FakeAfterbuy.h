#pragma once

#include "FakeHttpServer.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The Afterbuy XML API on 127.0.0.1: POSTs of request documents to
// "/afterbuy/ABInterface.aspx", read as XML. A document that is no XML or
// names other credentials gets an error reply (CallStatus "Error" with
// ErrorLongDescription texts); "GetShopCatalogs" answers at most
// MaxCatalogs catalogs (200), "GetShopProducts" pages of MaxShopItems
// products (at most 100) with TotalNumberOfPages after the products.
// Single pages can be made to fail (error, empty reply, cut off, garbled);
// pictures are served below "/pics/".
class FakeAfterbuy : public QObject
{
    Q_OBJECT
public:
    explicit FakeAfterbuy(QObject *parent = nullptr);

    QString partnerId = QStringLiteral("1234");
    QString partnerPassword = QStringLiteral("partnerpass");
    QString userId = QStringLiteral("haendler");
    QString userPassword = QStringLiteral("userpass");

    // The interface endpoint.
    QString address() const { return server.url(QStringLiteral("/afterbuy/ABInterface.aspx")); }

    struct Product
    {
        QString id;
        QString name;
        QString modDate = QStringLiteral("01.12.2026 10:00:00");
        QString quantity = QStringLiteral("5");
        QString sellingPrice = QStringLiteral("10,00"); // a null text: no "SellingPrice" element
        QString dealerPrice;
        QString buyerPrice;
        QString shortDescription;
        QString description;
        QString anr;
        QStringList catalogs;
        QStringList pictures;   // ImageLargeURL
        QString extraXml;       // further elements, as they stand
        QString xml() const;
    };

    // A catalog; an empty parent sends no ParentID element.
    void addCatalog(const QString &id, const QString &name, const QString &parent = QString());
    void addProduct(const Product &product) { products << product; }
    // A picture "/pics/<name>" (a small PNG); its full address.
    QString picture(const QString &name);

    enum class Fault { Error, Empty, CutOff, Garbled, NoTotal };
    // The next `times` answers to the page fail that way.
    void failPage(int page, Fault fault, int times = 1);
    QStringList errorTexts { QStringLiteral("Die Zugangsdaten sind ungültig.") };
    // Pages named in the replies when not 0 (otherwise the real count).
    int totalPagesOverride = 0;

    QList<Product> products;
    // The request documents received, in order (raw bytes).
    QList<QByteArray> documents;
    // The pages of the product calls, in order.
    QList<int> pagesAsked;
    int catalogCalls = 0;

    FakeHttpServer server;

private:
    FakeHttpServer::Reply answer(const FakeHttpServer::Request &request);
    QByteArray errorReply(const QString &call) const;

    QStringList m_catalogs; // XML of each catalog
    QMap<int, QList<Fault>> m_faults;
};
