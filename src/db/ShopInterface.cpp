/*
 * Turns rows of the table extapis into records and back, with credentials plain in memory and
 * enciphered in the database. The lower-cased type steers the work: it decides which numbered
 * fields are credentials, which cipher kind protects them, which columns a save may write and how
 * a new uid is formed. Loading goes through fromRow, while save gathers the values, keeps the
 * columns owned by the kind and then inserts or updates. The uid ties a row to its ads and is
 * formed only at the insert, so later edits leave that tie alone. The static methods at the end
 * work on the table directly, without a loaded record.
 */
#include "ShopInterface.h"

#include "AdWrites.h"
#include "Dbfunc.h"
#include "FolderSql.h"
#include "InterfaceRemoval.h"

#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"

#include <QDebug>
#include <QRegularExpression>
#include <QVariantMap>

namespace {

// Runs in step with the pointer list in accountSlot: the same index must name the same marketplace
// in both, or fromRow and save would put account ids into the wrong columns. A new marketplace
// also needs the bound 7 raised in the loops of both methods.
const char *const kAccountColumns[] = { "extapis_account_ebay",    "extapis_account_marktde",
                                        "extapis_account_quoka",   "extapis_account_kalaydo",
                                        "extapis_account_gebrauchtde", "extapis_account_shpock",
                                        "extapis_account_willhabenat" };

// Gives read and write access to one account by its position, so that the loops need no line per
// marketplace. The index is not checked and must be 0 to 6; the pointer is good only as long as
// the struct passed in lives.
int *accountSlot(ShopTargetAccounts &a, int index)
{
    int *fields[] = { &a.ebay, &a.marktde, &a.quoka, &a.kalaydo, &a.gebrauchtde, &a.shpock, &a.willhaben };
    return fields[index];
}

QString fieldColumn(int n)
{
    return QStringLiteral("extapis_field%1").arg(n);
}

// Expects the kind in lower case. Reading and writing both take the cipher kind from here, so a
// value is deciphered with the same kind it was enciphered with; a change for one kind of shop
// would leave its stored values behind.
CredentialCipher::Kind cipherKind(const QString &kind)
{
    // Afterbuy's two passwords are protected like the general settings.
    return kind == QLatin1String("afterbuy") ? CredentialCipher::Kind::Settings : CredentialCipher::Kind::Shops;
}

// Tells an enciphered value from plain text by trying it. Text that is not strict base64, such as
// one with a "!" in it, fails at once; what decodes must also pass the test of length and leading
// bytes before the cipher is asked. The output is set only on success, so a caller may use it only
// after true.
bool decipherShopValue(const QString &stored, CredentialCipher::Kind kind, QString &plain)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        stored.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < 3 || decoded.decoded.at(0) != 3 || !(decoded.decoded.at(1) & 6))
        return false;
    CredentialCipher cipher(kind);
    const QByteArray bytes = cipher.decryptBytes(decoded.decoded);
    if (cipher.lastError() != CredentialCipher::ErrorNone)
        return false;
    plain = QString::fromUtf8(bytes);
    return true;
}

QString readCredential(const QString &stored, CredentialCipher::Kind kind)
{
    QString plain;
    if (stored.isEmpty() || !decipherShopValue(stored, kind, plain))
        return stored; // written in the clear by an earlier version
    return plain;
}

// An empty value stays empty, so a cleared credential is stored as cleared. An empty result for a
// value that was not empty therefore means that enciphering failed, and each caller tests for
// exactly that pair before it writes.
QString writeCredential(const QString &plain, CredentialCipher::Kind kind)
{
    if (plain.isEmpty())
        return plain;
    CredentialCipher cipher(kind);
    cipher.setProtectionMode(CredentialCipher::ProtectionHash);
    return cipher.encryptText(plain);
}

// The field numbers that ownedColumns turns into column names; the kind must already be in lower
// case. An unknown kind owns no numbered field, so a save leaves those columns as they are.
QList<int> ownedFields(const QString &kind)
{
    if (kind == QLatin1String("woocommerce") || kind == QLatin1String("individual"))
        return { 1, 2, 3, 4, 5, 6, 9 };
    if (kind == QLatin1String("shopware") || kind == QLatin1String("ebay"))
        return { 1, 2, 3, 4, 5, 6 };
    if (kind == QLatin1String("magento"))
        return { 1, 3, 4, 9 };
    if (kind == QLatin1String("jtl"))
        return { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
    if (kind == QLatin1String("plentymarkets"))
        return { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15 };
    if (kind == QLatin1String("afterbuy"))
        return { 1, 2, 3, 4, 5, 8, 9 };
    return {};
}

bool kindIn(const QString &kind, std::initializer_list<const char *> kinds)
{
    for (const char *k : kinds)
        if (kind == QLatin1String(k))
            return true;
    return false;
}

} // namespace

// Numbers count from 1 and the array from 0, so field 16 is the last element. A number outside 1
// to 16 reads as empty, and setField ignores it.
QString ShopInterface::field(int n) const
{
    return n >= 1 && n <= kFieldCount ? m_fields[n - 1] : QString();
}

void ShopInterface::setField(int n, const QString &value)
{
    if (n >= 1 && n <= kFieldCount)
        m_fields[n - 1] = value;
}

// Decides for loading, saving, storeFields and encipherPlainCredentials alike whether a value
// passes through the cipher. Adding a number is mild, as values in the clear are still read as
// they stand; taking one away would make fromRow hand out the enciphered text as the value.
bool ShopInterface::isCredentialField(const QString &kind, int n)
{
    const QString k = kind.toLower();
    if (k == QLatin1String("woocommerce") || k == QLatin1String("individual"))
        return n == 2 || n == 3;
    if (k == QLatin1String("shopware") || k == QLatin1String("magento"))
        return n == 3;
    if (k == QLatin1String("jtl"))
        return n == 5 || n == 7; // the SQL password; a typed connection text may carry one too
    if (k == QLatin1String("plentymarkets"))
        return n == 3 || n == 4 || n == 5;
    if (k == QLatin1String("afterbuy"))
        return n == 2 || n == 4;
    if (k == QLatin1String("ebay"))
        return n == 1;
    return false;
}

ShopInterface ShopInterface::fromRow(const DbRow &row)
{
    auto text = [&row](const QString &name) { return row.value(name).toString(); };
    // Text that is no number becomes 0, and blanks around the digits do no harm.
    auto number = [&row](const char *name) { return row.value(QLatin1String(name)).toString().trimmed().toInt(); };
    ShopInterface s;
    s.id = row.value(QStringLiteral("id")).toInt();
    s.uid = text(QStringLiteral("extapis_uid"));
    s.name = text(QStringLiteral("extapis_name"));
    s.type = text(QStringLiteral("extapis_type"));
    s.fixText = text(QStringLiteral("extapis_fixtext"));
    s.overwriteAll = number("extapis_overwrite_all");
    s.addNewAuto = number("extapis_add_new_auto");
    s.stockCode = number("extapis_nostockaction");
    // A row without this column counts as active, while a column that is there but empty reads as
    // 0.
    s.active = row.contains(QStringLiteral("extapis_active")) ? number("extapis_active") : 1;
    s.negotiable = number("extapis_do_vb");
    s.lastRefresh = text(QStringLiteral("extapis_lastrefresh"));
    for (int i = 0; i < 7; ++i)
        *accountSlot(s.accounts, i) = number(kAccountColumns[i]);
    // The type has to be filled in before this point, because kind() is derived from it and picks
    // both the cipher and the credential fields.
    const CredentialCipher::Kind cipher = cipherKind(s.kind());
    for (int n = 1; n <= kFieldCount; ++n) {
        const QString stored = text(fieldColumn(n));
        s.m_fields[n - 1] = isCredentialField(s.kind(), n) ? readCredential(stored, cipher) : stored;
    }
    return s;
}

// When no row is found, the record passed in keeps what it held before.
bool ShopInterface::load(Dbfunc &db, int rowId, ShopInterface &out)
{
    const DbRows rows = db.selectRows(QStringLiteral("SELECT * FROM extapis WHERE id=?"), { rowId });
    if (rows.isEmpty())
        return false;
    out = fromRow(rows.first());
    return true;
}

QList<ShopInterface> ShopInterface::loadActive(Dbfunc &db, const QString &kind)
{
    QList<ShopInterface> out;
    const DbRows rows = db.selectRows(
        QStringLiteral("SELECT * FROM extapis WHERE extapis_type LIKE ? AND extapis_active=1 ORDER BY extapis_name ASC"),
        { kind });
    for (const DbRow &row : rows)
        out << fromRow(row);
    return out;
}

// The bracket part is cut off first, so the slash before it is then the last character: "shop/[x]"
// becomes "shop/" and then "shop". Without a closing "]" at the very end nothing is cut at the
// bracket, and of two trailing slashes one remains.
QString ShopInterface::bareAddress(const QString &field1)
{
    QString address = field1;
    const int bracket = address.indexOf(QLatin1Char('['));
    if (bracket >= 0 && address.endsWith(QLatin1Char(']')))
        address = address.left(bracket);
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// For "shop/[x]" the bracket is at 5 and the size is 8, so one character is taken from position 6:
// "x". An empty result stands for both a missing bracket part and an empty "[]".
QString ShopInterface::bridgeKind(const QString &field1)
{
    const int bracket = field1.indexOf(QLatin1Char('['));
    if (bracket < 0 || !field1.endsWith(QLatin1Char(']')))
        return QString();
    return field1.mid(bracket + 1, field1.size() - bracket - 2);
}

// Where the time goes into the hash, the same shop can be set up again a second later under
// another uid. For shopware, magento and ebay the same input gives the same uid each time, and
// this is what lets save recognise a second row for the same shop.
QString ShopInterface::newUid(const QDateTime &now) const
{
    const QString k = kind();
    const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (k == QLatin1String("woocommerce") || k == QLatin1String("individual"))
        return md5Hex(bareAddress(field(1)) + stamp);
    if (k == QLatin1String("shopware") || k == QLatin1String("magento"))
        return md5Hex(field(1));
    if (k == QLatin1String("ebay"))
        return md5Hex(name);
    return md5Hex(name + stamp);
}

// Acts as the filter for save: a column missing here keeps its value in the database whatever the
// record holds. The kalaydo and gebrauchtde accounts are read by fromRow but listed for no kind,
// so a save never touches them.
QStringList ShopInterface::ownedColumns(const QString &kind)
{
    const QString k = kind.toLower();
    QStringList c{ QStringLiteral("extapis_name"), QStringLiteral("extapis_type"),
                   QStringLiteral("extapis_nostockaction") };
    for (int n : ownedFields(k))
        c << fieldColumn(n);
    const bool fourTargets = kindIn(k, { "plentymarkets", "afterbuy" });
    c << QStringLiteral("extapis_account_ebay") << QStringLiteral("extapis_account_marktde")
      << QStringLiteral("extapis_account_quoka") << QStringLiteral("extapis_account_shpock");
    if (!fourTargets)
        c << QStringLiteral("extapis_account_willhabenat");
    if (k != QLatin1String("afterbuy"))
        c << QStringLiteral("extapis_fixtext");
    if (kindIn(k, { "woocommerce", "individual", "jtl", "plentymarkets" }))
        c << QStringLiteral("extapis_overwrite_all");
    if (kindIn(k, { "woocommerce", "individual", "jtl" }))
        c << QStringLiteral("extapis_add_new_auto");
    if (k == QLatin1String("plentymarkets"))
        c << QStringLiteral("extapis_do_vb") << QStringLiteral("extapis_lastrefresh");
    return c;
}

bool ShopInterface::save(Dbfunc &db, QString *errorText)
{
    const QString k = kind();
    const CredentialCipher::Kind cipher = cipherKind(k);
    // Collects a value for each column that some kind may own; the owned ones are picked out
    // further down. A column added to ownedColumns needs an entry here too, or it would be written
    // with an empty variant.
    QVariantMap all;
    all.insert(QStringLiteral("extapis_name"), name);
    all.insert(QStringLiteral("extapis_type"), type);
    all.insert(QStringLiteral("extapis_nostockaction"), stockCode);
    all.insert(QStringLiteral("extapis_fixtext"), fixText);
    all.insert(QStringLiteral("extapis_overwrite_all"), overwriteAll);
    all.insert(QStringLiteral("extapis_add_new_auto"), addNewAuto);
    all.insert(QStringLiteral("extapis_do_vb"), negotiable);
    // Every save of a plentymarkets interface lets the next import read all.
    all.insert(QStringLiteral("extapis_lastrefresh"), QString());
    ShopTargetAccounts targets = accounts;
    for (int i = 0; i < 7; ++i)
        all.insert(QLatin1String(kAccountColumns[i]), *accountSlot(targets, i));
    const QStringList owned = ownedColumns(k);
    for (int n = 1; n <= kFieldCount; ++n) {
        if (!isCredentialField(k, n)) {
            all.insert(fieldColumn(n), field(n));
            continue;
        }
        const QString written = writeCredential(field(n), cipher);
        // Without a key to encipher with, a credential would be stored as
        // "" and lost for every workstation sharing the database.
        if (written.isEmpty() && !field(n).isEmpty() && owned.contains(fieldColumn(n))) {
            if (errorText)
                *errorText = tr("Die Zugangsdaten können nicht gespeichert werden, weil kein Schlüssel zum "
                                "Verschlüsseln eingerichtet ist. Es wurde nichts geändert.");
            return false;
        }
        all.insert(fieldColumn(n), written);
    }

    QVariantMap record;
    for (const QString &column : owned)
        record.insert(column, all.value(column));

    // Only a new row gets a uid and the active mark. An update writes neither, so a changed
    // address or name does not cut the interface off from ads whose external id starts with the
    // old uid.
    if (id < 1) {
        const QString newKey = newUid(QDateTime::currentDateTime());
        const QList<QVariantMap> taken = FolderSql::selectBound(
            &db, QStringLiteral("SELECT COUNT(*) AS n FROM extapis WHERE extapis_uid=?"), { newKey });
        if (!taken.isEmpty() && taken.first().value(QStringLiteral("n")).toInt() > 0) {
            if (errorText)
                *errorText = tr("Schnittstelle konnte nicht angelegt werden: %1")
                                 .arg(tr("Eine Schnittstelle mit dieser Adresse oder diesem Namen ist bereits "
                                         "angelegt; beide würden dieselben Anzeigen und Ordner teilen."));
            return false;
        }
        record.insert(QStringLiteral("extapis_uid"), newKey);
        record.insert(QStringLiteral("extapis_active"), 1);
        const int newId = db.insertRecord(record, QStringLiteral("extapis"));
        if (newId < 1) {
            if (errorText)
                *errorText = tr("Schnittstelle konnte nicht angelegt werden: %1").arg(db.lastError);
            return false;
        }
        // The record takes over id, uid and active only after the insert succeeded. After a
        // failure id is still below 1, so a further save tries the insert again instead of
        // updating a row that does not exist.
        id = newId;
        uid = newKey;
        active = 1;
        return true;
    }
    if (!db.updateRecord(record, QStringLiteral("extapis"), QStringLiteral("id=?"), { id })) {
        if (errorText)
            *errorText = tr("Schnittstelle konnte nicht aktualisiert werden: %1").arg(db.lastError);
        return false;
    }
    return true;
}

bool ShopInterface::resetChangeDates(Dbfunc &db, const QString &uid, int rowId, bool resetRefresh)
{
    if (uid.isEmpty())
        return false; // an empty prefix would reach every imported ad
    // The interface's own ads only: the uid taken literally and followed by
    // "_", so "k7" leaves the ads of "k70" alone.
    QVariantList ownValues;
    const QString own = InterfaceRemoval::matchesUid(QStringLiteral("externalid"), uid, false, &ownValues);
    QList<qlonglong> ids;
    bool ok = false;
    for (const QVariantMap &row :
         FolderSql::selectBound(&db, QStringLiteral("SELECT id FROM items WHERE ") + own, ownValues, &ok))
        ids << row.value(QStringLiteral("id")).toLongLong();
    // A failed select stops the ad update here, since an empty id list would otherwise look like
    // an interface without ads. The condition on the uid goes along with the ids, so the selection
    // does not rest on the ids alone.
    ok = ok
        && AdWrites(&db)
               .setStates(AdSelection::of(ids).where(own, ownValues),
                          { { QStringLiteral("external_change"), QStringLiteral("2001-01-01 14:00:00") } })
               .ok();
    // The call stands before "&& ok" on purpose: the refresh date is set even when the ads could
    // not be marked, and the earlier failure still reaches the result.
    if (resetRefresh)
        ok = FolderSql::execCounted(&db, QStringLiteral("UPDATE extapis SET extapis_lastrefresh = '1981-01-01' WHERE id=?"),
                                    { rowId })
            >= 0
            && ok;
    return ok;
}

// Checks and enciphers all values before the single UPDATE runs, so a bad field number or a
// missing key leaves the row wholly unchanged. It does not ask ownedColumns, so a caller can also
// write a field that save would skip for this kind.
bool ShopInterface::storeFields(Dbfunc &db, const QString &kind, const QString &uid, const QMap<int, QString> &fields)
{
    if (uid.isEmpty() || fields.isEmpty())
        return false;
    const QString k = kind.toLower();
    const CredentialCipher::Kind cipher = cipherKind(k);
    QStringList sets;
    QVariantList values;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (it.key() < 1 || it.key() > kFieldCount)
            return false;
        const QString value = isCredentialField(k, it.key()) ? writeCredential(it.value(), cipher) : it.value();
        if (value.isEmpty() && !it.value().isEmpty())
            return false; // no key to encipher with: nothing in the clear
        sets << fieldColumn(it.key()) + QStringLiteral("=?");
        values << value;
    }
    // The uid comes last because its placeholder does: fields 3 and 4 give "extapis_field3=?,
    // extapis_field4=? WHERE extapis_uid=?", bound as value 3, value 4, uid.
    values << uid;
    const int changed = FolderSql::execCounted(
        &db, QStringLiteral("UPDATE extapis SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE extapis_uid=?"),
        values);
    // A negative count is a failed statement and gives false; a positive one proves that the row
    // exists. Only 0 is open and needs the query below.
    if (changed != 0)
        return changed > 0;
    // MySQL counts only changed rows: the same values again still need the row.
    const QList<QVariantMap> row =
        FolderSql::selectBound(&db, QStringLiteral("SELECT COUNT(*) AS n FROM extapis WHERE extapis_uid=?"), { uid });
    return !row.isEmpty() && row.first().value(QStringLiteral("n")).toInt() > 0;
}

// Goes through the rows of all kinds, inactive ones too, and carries on after a failure so that
// one bad value does not hold up the others. The result is true only if nothing failed on the way.
bool ShopInterface::encipherPlainCredentials(Dbfunc &db)
{
    const DbRows rows = db.selectRows(QStringLiteral("SELECT * FROM extapis"));
    // An empty list could also mean an empty table, so the error text decides whether the read
    // failed.
    if (!db.lastError.isEmpty())
        return false;
    bool ok = true;
    for (const DbRow &row : rows) {
        const QString k = row.value(QStringLiteral("extapis_type")).toString().toLower();
        const CredentialCipher::Kind cipher = cipherKind(k);
        for (int n = 1; n <= kFieldCount; ++n) {
            if (!isCredentialField(k, n))
                continue;
            const QString column = fieldColumn(n);
            const QString stored = row.value(column).toString();
            QString plain;
            // A value that can be deciphered is already done, which is why a second run skips it
            // instead of enciphering it twice.
            if (stored.isEmpty() || decipherShopValue(stored, cipher, plain))
                continue;
            const QString enciphered = writeCredential(stored, cipher);
            if (enciphered.isEmpty()) {
                ok = false; // no key configured: leave the value readable
                continue;
            }
            // Compare and set: only while the column still holds the plain text.
            ok = FolderSql::execCounted(&db,
                                        QStringLiteral("UPDATE extapis SET %1=? WHERE id=? AND %1=?").arg(column),
                                        { enciphered, row.value(QStringLiteral("id")), stored })
                    >= 0
                && ok;
        }
    }
    return ok;
}
