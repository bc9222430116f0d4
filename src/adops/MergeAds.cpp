/*
 * Folds several ads into one main ad by moving their active platform data to it and removing the
 * ads it came from. Platform data comes in two forms, columns of items as described by groups()
 * and rows of ip_items_platforms, and each step handles both. conflict() tells whether a platform
 * is active twice among the ads. The constructor lists the ads in a combo box whose item data
 * carries the ids; accept() runs merge(), which takes the chosen entry as main ad and does the
 * whole move in one transaction. mergedIds and folderChanges stay empty unless it succeeded.
 */
#include "MergeAds.h"

#include "ui_MergeAds.h"

#include "AdSql.h"

#include "common/BrowserOpener.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QSet>
#include <QSqlQuery>

namespace {

// A platform kept in columns of items, and what a merge moves of it.
struct Group
{
    const char *active;
    const char *name;      // in the conflict warning
    const char *label;     // in the combo box
    const char *account;
    // The values overwrite those of the main ad, empty ones included. A column not named here is
    // lost with the other ad, because merge() copies just these before it removes that ad.
    QStringList columns;   // moved, in this order
};

const QList<Group> &groups()
{
    static const QList<Group> list{
        { "marktde_active", "markt.de", "m: ", "account_marktde",
          { "account_marktde", "marktdeid", "marktde_active", "marktdecatid", "marktdecattext", "marktdecatattr",
            "marktdestate", "marktdeviewcount", "marktdeenddate", "marktdestarttime" } },
        { "ebay_active", "kleinanzeigen", "eK: ", "account",
          { "account", "ebay_active", "itemid", "categoryid", "category", "attribute", "viewcount", "watchcount",
            "state" } },
        { "quoka_active", "Quoka", "Q: ", "account_quoka",
          { "account_quoka", "quoka_active", "quokaid", "quokaidmod", "quokacatid", "quokacattext", "quokacatattr",
            "quokastate", "quokaviewcount", "quokawatchcount", "quokaenddate", "quokastarttime" } },
        { "kalaydo_active", "kalaydo", "k: ", "account_kalaydo",
          { "account_kalaydo", "kalaydo_active", "kalaydoid", "kalaydocatid", "kalaydocattext", "kalaydocatattr",
            "kalaydostate", "kalaydoviewcount", "kalaydoenddate", "kalaydostarttime" } },
    };
    return list;
}

// The label of an extra platform in the combo box.
QString rowLabel(const QString &type)
{
    // Known types are matched in any letter case, while another type keeps its own spelling: "Foo"
    // gives "Foo: ".
    const QString key = type.toLower();
    if (key == QLatin1String("gebraucht.de"))
        return QStringLiteral("g: ");
    if (key == QLatin1String("shpock"))
        return QStringLiteral("sh: ");
    if (key == QLatin1String("willhaben.at"))
        return QStringLiteral("w: ");
    return type + QStringLiteral(": ");
}

DbRows activeRows(Dbfunc *db, qlonglong id)
{
    return db->selectRows(QStringLiteral("SELECT ip_id, ip_platformtype, ip_account FROM ip_items_platforms WHERE "
                                         "ip_active = 1 AND ip_parentid = ? ORDER BY ip_id"),
                          { id });
}

} // namespace

// Returns the first platform found twice, or an empty string. The empty string also comes back
// when an ad is gone, so a caller must look at missing first. Two ads with ebay_active 1 give
// "kleinanzeigen": the first puts it into seen, the second finds it there.
QString MergeAds::conflict(Dbfunc *db, const QStringList &ids, bool *missing)
{
    *missing = false;
    QSet<QString> seen;
    for (qlonglong id : AdSql::numericIds(ids)) {
        const QVariantMap ad = AdSql::itemRow(db, id);
        if (ad.isEmpty()) {
            *missing = true;
            return QString();
        }
        for (const Group &group : groups()) {
            if (ad.value(QLatin1String(group.active)).toInt() != 1)
                continue;
            const QString key = QLatin1String(group.name);
            if (seen.contains(key))
                return key;
            seen.insert(key);
        }
        // Every platform row type counts, in any letter case.
        for (const DbRow &row : activeRows(db, id)) {
            const QString type = row.value(QStringLiteral("ip_platformtype")).toString();
            // The prefix keeps row types apart from the column platforms: a row type "Quoka"
            // becomes "ip:quoka" and does not clash with the column platform "Quoka".
            const QString key = QStringLiteral("ip:") + type.toLower();
            if (seen.contains(key))
                return type;
            seen.insert(key);
        }
    }
    return QString();
}

MergeAds::MergeAds(const QStringList &ids, QWidget *parent, Dbfunc *database)
    : QDialog(parent)
    , ui(new Ui::MergeAds)
    , db(database)
{
    ui->setupUi(this);
    for (const QString &text : ids) {
        const QList<qlonglong> numbers = AdSql::numericIds({ text });
        const QVariantMap ad = numbers.isEmpty() ? QVariantMap() : AdSql::itemRow(db, numbers.first());
        if (ad.isEmpty()) {
            showMessage(this, tr("Die Anzeige konnte nicht gefunden werden"), 2);
            // The list ends here, and since merge() goes by the combo box, the ads after this one
            // take no part.
            break;
        }
        QStringList labels;
        for (const Group &group : groups()) {
            const int account = ad.value(QLatin1String(group.account)).toInt();
            if (ad.value(QLatin1String(group.active)).toInt() != 1 || account < 1)
                continue;
            const QString name =
                db->selectValue(QStringLiteral("SELECT accountname FROM accounts WHERE id = ?"), { account });
            if (!name.isNull())
                labels << QLatin1String(group.label) + name;
        }
        for (const DbRow &row : activeRows(db, numbers.first())) {
            const QString name = db->selectValue(QStringLiteral("SELECT accountname FROM accounts WHERE id = ?"),
                                                 { row.value(QStringLiteral("ip_account")).toLongLong() });
            if (!name.isNull())
                labels << rowLabel(row.value(QStringLiteral("ip_platformtype")).toString()) + name;
        }
        // Gives for example "(eK: Laden, sh: Privat) Fahrrad". merge() works with the id in the
        // item data, so the visible text may change freely.
        ui->comboBox->addItem(QStringLiteral("(") + labels.join(QStringLiteral(", ")) + QStringLiteral(") ")
                                  + ad.value(QStringLiteral("title")).toString(),
                              ad.value(QStringLiteral("id")).toString());
    }
}

MergeAds::~MergeAds()
{
    delete ui;
}

void MergeAds::accept()
{
    QString error;
    mergedIds.clear();
    folderChanges.clear();
    // The lists are cleared again on failure, because merge() fills them ad by ad before it knows
    // whether the commit works. The dialog then closes as rejected and offers no second try.
    if (!merge(error)) {
        mergedIds.clear();
        folderChanges.clear();
        showMessage(this, error, 1);
        QDialog::reject();
        return;
    }
    QDialog::accept();
}

bool MergeAds::merge(QString &error)
{
    mainId = ui->comboBox->currentData().toString();
    const QList<qlonglong> mainNumber = AdSql::numericIds({ mainId });
    if (mainNumber.isEmpty() || AdSql::itemRow(db, mainNumber.first()).isEmpty()) {
        error = tr("Die Hauptanzeige ist nicht mehr vorhanden");
        return false;
    }
    const qlonglong main = mainNumber.first();
    // A held ad (a publishing run, a check) is merged with nothing: the
    // whole merge is left undone and the seller told why.
    const auto failed = [](const AdWriteResult &result) {
        return tr("Die Anzeigen konnten nicht zusammengeführt werden: %1")
            .arg(result.ok() ? result.leftAloneText() : result.error);
    };
    AdWrites writes(db);
    FolderTransaction transaction(db);
    if (!transaction.isOpen()) {
        error = transaction.error();
        return false;
    }
    for (int i = 0; i < ui->comboBox->count(); ++i) {
        const QString otherId = ui->comboBox->itemData(i).toString();
        if (otherId == mainId)
            continue;
        const qlonglong other = otherId.toLongLong();
        const QVariantMap ad = AdSql::itemRow(db, other);
        // An ad that has gone in the meantime is passed over and is no error.
        if (ad.isEmpty())
            continue;
        bool moved = false;
        for (const Group &group : groups()) {
            if (ad.value(QLatin1String(group.active)).toInt() <= 0)
                continue;
            AdValues values;
            for (const QString &column : group.columns)
                values << qMakePair(column, ad.value(column));
            const AdWriteResult written = writes.setStates(AdSelection::one(main), values);
            // Success is read from changed, not from ok(): a held main ad is left alone without an
            // error, and the merge must stop then too.
            if (!written.changed.contains(main)) {
                error = failed(written);
                return false;
            }
            moved = true;
        }
        for (const DbRow &row : activeRows(db, other)) {
            // The main ad's row of the platform gives way to the other's
            // (a row naming no platform stays); both ads must be free, and
            // the look locks the main ad until the merge ends.
            const QString type = row.value(QStringLiteral("ip_platformtype")).toString();
            // This has to come before the move: once the other ad's row belongs to the main ad,
            // the delete would match it as well. A main row "Shpock" gives way to a row "shpock",
            // as conflict() ignores letter case too.
            const AdWriteResult cleared = writes.removePlatformRows(
                AdSelection::one(main).wherePlatformRows(
                QStringLiteral("ip_platformtype <> '' AND LOWER(ip_platformtype) = LOWER(?)"), { type }));
            if (!cleared.changed.contains(main)) {
                error = failed(cleared);
                return false;
            }
            // The ip_id test narrows the move to this one row, and the empty first list leaves the
            // columns of items alone. The selection is on the other ad, so changed must name that
            // one, not the main ad.
            const AdWriteResult reparented = writes.setStates(
                AdSelection::one(other).wherePlatformRows(QStringLiteral("ip_id = ?"), { row.value(QStringLiteral("ip_id")) }),
                {}, { { QStringLiteral("ip_parentid"), main } });
            if (!reparented.changed.contains(other)) {
                error = failed(reparented);
                return false;
            }
            moved = true;
        }
        // An ad with nothing active was not merged: it is not removed and does not appear in
        // mergedIds.
        if (!moved)
            continue;
        const AdWriteResult removed = writes.remove(AdSelection::one(other));
        if (!removed.changed.contains(other)) {
            error = failed(removed);
            return false;
        }
        mergedIds << otherId;
        const int folder = ad.value(QStringLiteral("folder")).toInt();
        const int folderActive = ad.value(QStringLiteral("folderactive")).toInt();
        // Folder -9 is counted under folderactive if that is at least 1: folder -9 with
        // folderactive 12 lowers entry 12, with folderactive 0 it lowers entry -9, and folder 5
        // lowers entry 5.
        folderChanges[folder == -9 && folderActive >= 1 ? folderActive : folder] -= 1;
    }
    if (!transaction.commit()) {
        error = tr("Die Anzeigen konnten nicht zusammengeführt werden: %1").arg(db->lastError);
        return false;
    }
    return true;
}

void MergeAds::on_buttonBox_helpRequested()
{
    // The base address is read from the application's "helpurl" property at the click, so a value
    // set after the dialog was opened still counts.
    openUrlInBrowser(FolderSql::joinUrl(qApp->property("helpurl").toString(), QStringLiteral("/help-merge")));
}
