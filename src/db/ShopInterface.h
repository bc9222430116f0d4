#pragma once

#include "DbRow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class Dbfunc;

// The target account of an interface on each marketplace (accounts.id, 0 =
// none), in the order the article importers take them.
struct ShopTargetAccounts
{
    int ebay = 0;
    int marktde = 0;
    int quoka = 0;
    int kalaydo = 0;
    int gebrauchtde = 0;
    int shpock = 0;
    int willhaben = 0;
};

// One shop interface: a row of `extapis`, as every setup dialog and both
// import workers read and write it. The record is the only code that
// touches the credential columns: it enciphers them on save and deciphers
// them on load (values of older versions stored in the clear are read as
// they are), so a dialog or worker always sees the plain value.
class ShopInterface
{
    Q_DECLARE_TR_FUNCTIONS(ShopInterface)

public:
    static constexpr int kFieldCount = 16;

    int id = 0;
    QString uid;
    QString name;
    QString type;
    QString fixText;
    int overwriteAll = 0;
    int addNewAuto = 0;
    int stockCode = 0;
    int active = 1;
    int negotiable = 0;
    QString lastRefresh;
    ShopTargetAccounts accounts;

    // extapis_field1 ... extapis_field16 (n from 1), plain.
    QString field(int n) const;
    void setField(int n, const QString &value);

    // The kind in lower case ("woocommerce", "individual", "shopware",
    // "magento", "jtl", "plentymarkets", "afterbuy", "ebay").
    QString kind() const { return type.toLower(); }

    // A record from a row read with "SELECT * FROM extapis ...".
    static ShopInterface fromRow(const DbRow &row);
    // False when there is no row with that id.
    static bool load(Dbfunc &db, int rowId, ShopInterface &out);
    // The active rows of one kind (compared with LIKE), by name.
    static QList<ShopInterface> loadActive(Dbfunc &db, const QString &kind);

    // The uid a new row of this record gets (32 hex digits of an MD5): the
    // bare shop address and the time for woocommerce and individual; the
    // address as typed for shopware and magento; the name and the time for
    // jtl, plentymarkets and afterbuy; the eBay user name for eBay.
    QString newUid(const QDateTime &now) const;
    // field1 of a woocommerce or individual row without the bracketed
    // bridge kind and without one trailing "/"; the bridge kind alone.
    static QString bareAddress(const QString &field1);
    static QString bridgeKind(const QString &field1);

    // Inserts (id < 1, with a new uid) or updates the row, writing only the
    // columns the kind's dialog owns. A new row whose uid is already taken
    // by another interface is refused: the two would share their ads and
    // folders. False with a German text in errorText.
    bool save(Dbfunc &db, QString *errorText = nullptr);

    // Marks the interface's ads (external id: the uid, "_" and the article)
    // as changed so that the next import rewrites them; with resetRefresh
    // also sets extapis_lastrefresh to "1981-01-01". An empty uid changes
    // nothing and returns false.
    static bool resetChangeDates(Dbfunc &db, const QString &uid, int rowId, bool resetRefresh);

    // Writes fields of one row (field number to plain value) in one
    // statement, found by its uid; credential fields are enciphered as save
    // does. False when the statement failed or no row has the uid (a caller
    // that rotated a token must know the new one was not kept).
    static bool storeFields(Dbfunc &db, const QString &kind, const QString &uid, const QMap<int, QString> &fields);

    // Whether column extapis_field<n> of the kind holds a credential.
    static bool isCredentialField(const QString &kind, int n);
    // Enciphers credentials that older versions stored in the clear. Each
    // value is replaced only while it still holds the plain text it was read
    // with, so two workstations running it at once write it once; running
    // it again changes nothing. False when a statement failed.
    static bool encipherPlainCredentials(Dbfunc &db);

    // The columns the kind's dialog writes (besides uid and active).
    static QStringList ownedColumns(const QString &kind);

private:
    QString m_fields[kFieldCount];
};
