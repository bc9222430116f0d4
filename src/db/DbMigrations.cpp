/*
 * Holds, table by table, column names with the SQL text that defines them, and hands them out as
 * ColumnMigration records; no statement is run here. forTable() asks entriesOf() for the name and
 * definition pairs of one table and puts the table's name to each pair. entriesOf() builds its
 * lists with addAll() and addNumbered() and leaves the long one of items to itemsEntries().
 * count() adds up the sizes of the same lists. The lists are built afresh on each call, so the
 * calls share nothing but the constant definitions.
 */
#include "DbMigrations.h"
#include "DbSchemaTables.h"

#include <QHash>
#include <QStringList>

namespace {

// The default belongs to NOT NULL: where such a column is added to a table that has rows, those
// rows take the 0, and SQLite refuses to add a NOT NULL column without a default.
const QString kInt0 = QStringLiteral("integer NOT NULL DEFAULT 0");
// Means the same to the database as kInt0, as SQL keywords ignore case; the two differ in their
// text alone.
const QString kIntUpper0 = QStringLiteral("INTEGER NOT NULL DEFAULT 0");

using DbSchemaTables::varchar;

using Entries = QList<QPair<QString, QString>>;

// Appends the columns in the order given, all with one definition. The list does not look for
// duplicates: a name that is already in it would stand there twice.
void addAll(Entries &e, const QStringList &columns, const QString &definition)
{
    for (const QString &c : columns)
        e << qMakePair(c, definition);
}

// Puts each number from first to last, both included, in place of the pattern's %1. With
// "image%1", 21 and 40 that makes twenty columns, image21 to image40; a first above last adds
// none.
void addNumbered(Entries &e, const QString &pattern, int first, int last, const QString &definition)
{
    for (int i = first; i <= last; ++i)
        e << qMakePair(pattern.arg(i), definition);
}

// The list for items, 81 columns on either engine: mysql changes the type of the pictures, not
// their number or place.
Entries itemsEntries(bool mysql)
{
    Entries e;
    e << qMakePair(QStringLiteral("sale_price"), kInt0)
      << qMakePair(QStringLiteral("sale_datetime"), varchar(20, false))
      << qMakePair(QStringLiteral("sale_on"), varchar(25, false))
      << qMakePair(QStringLiteral("sale_pay_datetime"), varchar(20, false))
      << qMakePair(QStringLiteral("sale_ship_datetime"), varchar(20, false))
      << qMakePair(QStringLiteral("sale_convid"), kInt0)
      << qMakePair(QStringLiteral("sale_ship_country"), varchar(25, false));
    // With four bytes per character the varchar columns of items would pass
    // MySQL's row size limit of 65 535 bytes; the pictures 21 to 40 are
    // nullable texts without default there, which text is as well.
    addNumbered(e, QStringLiteral("image%1"), 21, 40, mysql ? QStringLiteral("text") : varchar(255, false));
    // The saving above in numbers: at four bytes per character a varchar(255) can take 1020 bytes
    // and two for its length, so twenty of them claim 20 440 bytes of the row limit. A text column
    // counts there with a few bytes, as its content is kept apart from the row.
    e << qMakePair(QStringLiteral("autoresponder"), QStringLiteral("text"));
    addAll(e, { QStringLiteral("totalwatchcount"), QStringLiteral("totalviewcount"), QStringLiteral("folderactive"),
                QStringLiteral("quantity"), QStringLiteral("folderold"), QStringLiteral("canextend"),
                QStringLiteral("disableextend"), QStringLiteral("questionsend") }, kInt0);
    e << qMakePair(QStringLiteral("questionsenddate"), varchar(20, false))
      << qMakePair(QStringLiteral("external_change"), varchar(30, false))
      << qMakePair(QStringLiteral("shopurl"), varchar(255, false))
      << qMakePair(QStringLiteral("external_hash"), varchar(50, false))
      << qMakePair(QStringLiteral("questionsfromac"), varchar(50, false))
      << qMakePair(QStringLiteral("features"), varchar(255, false))
      << qMakePair(QStringLiteral("currency"), varchar(5))
      << qMakePair(QStringLiteral("marktdestate"), varchar(20, false))
      << qMakePair(QStringLiteral("marktdeviewcount"), kInt0);
    addAll(e, { QStringLiteral("marktdestarttime"), QStringLiteral("marktdeenddate"), QStringLiteral("kalaydoid"),
                QStringLiteral("kalaydocatid") }, varchar(20, false));
    e << qMakePair(QStringLiteral("kalaydocattext"), varchar(255, false));
    addAll(e, { QStringLiteral("kalaydostate"), QStringLiteral("kalaydostarttime"), QStringLiteral("kalaydoenddate") },
           varchar(20, false));
    addAll(e, { QStringLiteral("kalaydoviewcount"), QStringLiteral("account_quoka"), QStringLiteral("quoka_active") },
           kInt0);
    e << qMakePair(QStringLiteral("quokaid"), varchar(20, false))
      << qMakePair(QStringLiteral("quokaidmod"), varchar(50, false))
      << qMakePair(QStringLiteral("quokacatid"), varchar(20, false))
      << qMakePair(QStringLiteral("quokacattext"), varchar(255, false))
      << qMakePair(QStringLiteral("quokacatattr"), varchar(255, false))
      << qMakePair(QStringLiteral("quokastate"), varchar(20, false))
      << qMakePair(QStringLiteral("quokaviewcount"), kInt0)
      << qMakePair(QStringLiteral("quokawatchcount"), kInt0)
      << qMakePair(QStringLiteral("quokastarttime"), varchar(20, false))
      << qMakePair(QStringLiteral("quokaenddate"), varchar(20, false))
      << qMakePair(QStringLiteral("facebookcategory"), varchar(155, false))
      << qMakePair(QStringLiteral("pcname"), varchar(80));
    addAll(e, { QStringLiteral("paypal"), QStringLiteral("do_update"), QStringLiteral("do_update_ebay"),
                QStringLiteral("do_update_quoka"), QStringLiteral("do_update_marktde"),
                QStringLiteral("do_update_kalaydo") }, kInt0);
    e << qMakePair(QStringLiteral("readin"), varchar(20, false));
    // The duplicate guard's key of the title (TitleKey); NULL: not keyed yet.
    e << qMakePair(QStringLiteral("titlekey"), varchar(50, false));
    // Who ended the listing on each platform (StockEnd).
    addAll(e, { QStringLiteral("stockend"), QStringLiteral("marktde_stockend"), QStringLiteral("quoka_stockend"),
                QStringLiteral("kalaydo_stockend") }, varchar(10));
    // The open claim of the publishing run that holds the ad (AdHold::
    // noteClaim), for a workstation that takes the ad over after the
    // seller released it there.
    e << qMakePair(QStringLiteral("claimnote"), QStringLiteral("text"));
    return e;
}

// Picks the list by the table's exact name, case included. The names tested here are repeated in
// count(), so a branch added here needs its name there as well, or the total leaves its columns
// out.
Entries entriesOf(const QString &table, bool mysql)
{
    Entries e;
    if (table == QLatin1String("accounts")) {
        e << qMakePair(QStringLiteral("iscompany"), kIntUpper0)
          << qMakePair(QStringLiteral("citylong"), QStringLiteral("text"))
          << qMakePair(QStringLiteral("extradata"), varchar(255, false))
          << qMakePair(QStringLiteral("country"), varchar(100, false))
          << qMakePair(QStringLiteral("currency"), varchar(5, false))
          << qMakePair(QStringLiteral("autoresponder"), QStringLiteral("text"))
          << qMakePair(QStringLiteral("extendad"), QStringLiteral("INTEGER NOT NULL DEFAULT 1"));
    } else if (table == QLatin1String("extapis")) {
        // extapis_active starts at 1, unlike the flags around it: rows that were there before the
        // column count as active, where a 0 would switch them off.
        e << qMakePair(QStringLiteral("extapis_nostockaction"), kInt0)
          << qMakePair(QStringLiteral("extapis_active"), QStringLiteral("integer NOT NULL DEFAULT 1"));
        addAll(e, { QStringLiteral("extapis_overwrite_all"), QStringLiteral("extapis_do_vb"),
                    QStringLiteral("extapis_add_new_auto"), QStringLiteral("extapis_account_ebay"),
                    QStringLiteral("extapis_account_gebrauchtde"), QStringLiteral("extapis_account_shpock"),
                    QStringLiteral("extapis_account_marktde"), QStringLiteral("extapis_account_quoka"),
                    QStringLiteral("extapis_account_kalaydo"), QStringLiteral("extapis_account_willhabenat") },
               kInt0);
        // Both ends count, so this gives the eleven columns extapis_field4 to extapis_field14; 15
        // and 16 follow apart because they are short varchars and not text.
        addNumbered(e, QStringLiteral("extapis_field%1"), 4, 14, QStringLiteral("text"));
        e << qMakePair(QStringLiteral("extapis_field15"), varchar(30, false))
          << qMakePair(QStringLiteral("extapis_field16"), varchar(50, false))
          << qMakePair(QStringLiteral("extapis_fixtext"), QStringLiteral("text"));
    } else if (table == QLatin1String("conversationsx")) {
        addAll(e, { QStringLiteral("cidlong"), QStringLiteral("fixednote"), QStringLiteral("lasterror") },
               varchar(255));
        addAll(e, { QStringLiteral("ratingPossible"), QStringLiteral("ratingDone"), QStringLiteral("ratingDoneWith") },
               kInt0);
        e << qMakePair(QStringLiteral("addescription"), QStringLiteral("text"));
        addAll(e, { QStringLiteral("usersince"), QStringLiteral("adstotal") }, varchar(20));
        e << qMakePair(QStringLiteral("usertype"), varchar(50));
    } else if (table == QLatin1String("folders")) {
        e << qMakePair(QStringLiteral("platform"), varchar(30));
        // These words become the ends of column names, so changing one names different columns.
        // They are not spelled as in the other tables: "markt" here stands beside marktdestate in
        // items, and "willhaben" beside extapis_account_willhabenat.
        const char *platforms[] = { "ebay", "markt", "quoka", "kalaydo", "gebraucht", "shpock", "willhaben" };
        for (const char *p : platforms) {
            // Three columns per platform: "ebay" gives cat_ebay, cat_text_ebay and attr_ebay.
            // Seven platforms make 21, and with the column platform the table has 22 entries.
            const QString name = QLatin1String(p);
            e << qMakePair(QStringLiteral("cat_") + name, varchar(50))
              << qMakePair(QStringLiteral("cat_text_") + name, varchar(255))
              << qMakePair(QStringLiteral("attr_") + name, QStringLiteral("text"));
        }
    } else if (table == QLatin1String("itemshistory")) {
        e << qMakePair(QStringLiteral("price"), kInt0)
          << qMakePair(QStringLiteral("pricetype"), kInt0)
          << qMakePair(QStringLiteral("currency"), varchar(5));
    } else if (table == QLatin1String("messagetemplates")) {
        e << qMakePair(QStringLiteral("separator"), kInt0);
    } else if (table == QLatin1String("marker")) {
        e << qMakePair(QStringLiteral("markermodul"), kInt0);
    } else if (table == QLatin1String("searchquery")) {
        e << qMakePair(QStringLiteral("pluginhash"), varchar(50))
          << qMakePair(QStringLiteral("folder"), kInt0)
          << qMakePair(QStringLiteral("soundfile"), varchar(255))
          << qMakePair(QStringLiteral("ignorekeywords"), QStringLiteral("text"));
    } else if (table == QLatin1String("items")) {
        // The one branch in which the engine matters; the other tables get the same definitions on
        // SQLite and MySQL.
        e = itemsEntries(mysql);
    } else if (table == QLatin1String("ip_items_platforms")) {
        e << qMakePair(QStringLiteral("ip_commentcount"), kInt0)
          << qMakePair(QStringLiteral("ip_do_update"), kInt0)
          << qMakePair(QStringLiteral("ip_title"), varchar(150))
          << qMakePair(QStringLiteral("ip_stockend"), varchar(10));
    } else if (table == QLatin1String("external_push")) {
        e << qMakePair(QStringLiteral("actionlink"), varchar(255));
    }
    // Still empty for a table that matched no branch, which is no error: it has no columns listed.
    return e;
}

} // namespace

// Keeps the order of entriesOf(), and gives an empty list for a table it does not know.
QList<ColumnMigration> DbMigrations::forTable(const QString &table, bool mysql)
{
    QList<ColumnMigration> result;
    // The loop keeps the returned list alive until it ends, so the references to its pairs stay
    // valid.
    for (const auto &entry : entriesOf(table, mysql))
        result << ColumnMigration{ table, entry.first, entry.second };
    return result;
}

// Adds up the columns of the eleven tables by building each list and taking its size, so a column
// added to one of them is counted without a change here. As the lists stand the sum is 160, of
// which items gives 81, extapis 26 and folders 22.
int DbMigrations::count()
{
    int n = 0;
    // false will do for either engine, since the flag never changes how many entries a list has. A
    // name misspelled here would add 0 and go unnoticed.
    for (const char *table : { "accounts", "extapis", "conversationsx", "folders", "itemshistory", "messagetemplates",
                               "marker", "searchquery", "items", "ip_items_platforms", "external_push" })
        n += entriesOf(QLatin1String(table), false).size();
    return n;
}
