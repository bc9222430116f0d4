/*
 * Builds the column lists of the tables around the ads, and defines the two helpers that write
 * repeated column definitions. The three wide tables are assembled in functions, partly by loops
 * over platform names or numbers; the narrow ones are written out in a map that is filled at the
 * first request. The look-up at the end only reads that map. The fragments are plain text joined
 * by commas, so a wrong one shows up only when the engine parses the finished statement.
 */
#include "DbSchemaTables.h"

#include <QHash>
#include <QStringList>

namespace {

using DbSchemaTables::varchar;

// Both endings begin with a space so that they can follow a type directly: "integer" + kZero gives
// "integer NOT NULL DEFAULT 0". They are constructed during static initialisation, so no static
// object of another source file may call the builders or varchar() from its constructor.
const QString kEmpty = QStringLiteral(" NOT NULL DEFAULT ''");
const QString kZero = QStringLiteral(" NOT NULL DEFAULT 0");

// Assembles the list for items, which keeps one set of columns for each of several platforms
// beside the general ones. It is not the whole table: upgrade steps also use folderactive,
// sale_price and titlekey, which are not named here, and DbUpgrade::addMissingColumns() runs right
// after the creation.
QString itemsColumns()
{
    using DbSchemaTables::numbered;
    QStringList c;
    // The + binds tighter than <<, so type and ending are joined before the list receives them.
    // Ids default to an empty text, which is why upgrade step 2 tests for <> '' before it compares
    // one: otherwise two unset ids would match. Most date columns carry no default and stay NULL
    // until written. An insert that names no _active column gets 1 for ebay_active and 0 for the
    // other three. The image columns run from image over image2 to image20, 20 in all; at four
    // bytes a character they take 20 x 1022 = 20440 bytes of MySQL's row limit of 65535.
    c << QStringLiteral("id integer primary key AUTOINCREMENT")
      << QStringLiteral("account integer") + kZero
      << QStringLiteral("account_marktde integer") + kZero
      << QStringLiteral("account_kalaydo integer") + kZero
      << QStringLiteral("account_quoka integer") + kZero
      << QStringLiteral("marktdeid ") + varchar(50)
      << QStringLiteral("marktdecatid ") + varchar(50)
      << QStringLiteral("marktdecattext ") + varchar(255)
      << QStringLiteral("marktdecatattr text")
      << QStringLiteral("marktdestate ") + varchar(20)
      << QStringLiteral("marktdeviewcount integer") + kZero
      << QStringLiteral("marktdeenddate varchar(20)")
      << QStringLiteral("marktdestarttime varchar(20)")
      << QStringLiteral("kalaydoid ") + varchar(50)
      << QStringLiteral("kalaydocatid ") + varchar(50)
      << QStringLiteral("kalaydocattext ") + varchar(255)
      << QStringLiteral("kalaydocatattr text")
      << QStringLiteral("kalaydostate ") + varchar(20)
      << QStringLiteral("kalaydoenddate varchar(20)")
      << QStringLiteral("kalaydostarttime varchar(20)")
      << QStringLiteral("kalaydoviewcount integer") + kZero
      << QStringLiteral("quokaid ") + varchar(50)
      << QStringLiteral("quokaidmod ") + varchar(50)
      << QStringLiteral("quokacatid ") + varchar(50)
      << QStringLiteral("quokacattext ") + varchar(255)
      << QStringLiteral("quokacatattr ") + varchar(255)
      << QStringLiteral("quokastate ") + varchar(20)
      << QStringLiteral("quokaviewcount integer") + kZero
      << QStringLiteral("quokawatchcount integer") + kZero
      << QStringLiteral("quokaenddate varchar(20)")
      << QStringLiteral("quokastarttime varchar(20)")
      << QStringLiteral("ebay_active integer NOT NULL DEFAULT 1")
      << QStringLiteral("marktde_active integer") + kZero
      << QStringLiteral("kalaydo_active integer") + kZero
      << QStringLiteral("quoka_active integer") + kZero
      << QStringLiteral("seourl text")
      << QStringLiteral("state ") + varchar(20)
      << QStringLiteral("itemid ") + varchar(50)
      << QStringLiteral("currency ") + varchar(5)
      << QStringLiteral("price integer") + kZero
      << QStringLiteral("title ") + varchar(255)
      << QStringLiteral("category ") + varchar(255)
      << QStringLiteral("categoryid ") + varchar(255)
      << QStringLiteral("enddate varchar(20)")
      << QStringLiteral("viewcount integer") + kZero
      << QStringLiteral("watchcount integer") + kZero
      << QStringLiteral("image ") + varchar(255)
      << numbered(QStringLiteral("image%1"), 2, 20, varchar(255))
      << QStringLiteral("image_thumb ") + varchar(255)
      << QStringLiteral("shippingprovided varchar(10) NOT NULL DEFAULT 'false'")
      << QStringLiteral("sku ") + varchar(150)
      << QStringLiteral("folder integer") + kZero
      << QStringLiteral("folderold integer") + kZero
      << QStringLiteral("adtype integer") + kZero
      << QStringLiteral("attribute text")
      << QStringLiteral("pricetype integer") + kZero
      << QStringLiteral("postalcode ") + varchar(255)
      << QStringLiteral("street ") + varchar(255)
      << QStringLiteral("myname ") + varchar(255)
      << QStringLiteral("myphone ") + varchar(255)
      // The column name is a key word of both engines.
      << QStringLiteral("`desc` text")
      << QStringLiteral("messagecount integer") + kZero
      << QStringLiteral("messageunread integer") + kZero
      << QStringLiteral("company integer") + kZero
      << QStringLiteral("marker integer") + kZero
      << QStringLiteral("parentad integer") + kZero
      << QStringLiteral("notes text")
      << QStringLiteral("autoresponder text")
      << QStringLiteral("hasonline integer") + kZero
      << QStringLiteral("hasonlinesince varchar(20)")
      << QStringLiteral("starttime varchar(20)")
      << QStringLiteral("planning varchar(20)")
      << numbered(QStringLiteral("free_%1"), 1, 5, varchar(255), 2)
      << QStringLiteral("is_edit integer") + kZero
      << QStringLiteral("externalid ") + varchar(255)
      << QStringLiteral("external_change ") + varchar(30)
      << QStringLiteral("galleryImageIndex integer") + kZero
      << QStringLiteral("questionsend int") + kZero
      << QStringLiteral("questionsenddate varchar(20)")
      << QStringLiteral("readin varchar(20)")
      << QStringLiteral("disableextend int") + kZero
      << QStringLiteral("questionsfromac ") + varchar(50)
      << QStringLiteral("features ") + varchar(255)
      << QStringLiteral("shopurl ") + varchar(255)
      << QStringLiteral("canextend int") + kZero
      << QStringLiteral("quantity int") + kZero
      << QStringLiteral("paypal int") + kZero
      << QStringLiteral("do_update int") + kZero
      << QStringLiteral("totalwatchcount int") + kZero
      << QStringLiteral("totalviewcount int") + kZero
      << QStringLiteral("do_update_ebay int") + kZero
      << QStringLiteral("do_update_quoka int") + kZero
      << QStringLiteral("do_update_marktde int") + kZero
      << QStringLiteral("do_update_kalaydo int") + kZero
      // Hold texts name listings and reasons: longer than 255 characters.
      << QStringLiteral("lasterror text")
      << QStringLiteral("keywords VARCHAR(200)");
    // A run made by numbered() is a single entry of the list but holds several columns. That works
    // because it is joined with the same separator as here.
    return c.join(QStringLiteral(", "));
}

// Assembles the list for folders: the general columns, then a category and an attribute column for
// each platform.
QString foldersColumns()
{
    QStringList c;
    c << QStringLiteral("id integer primary key AUTOINCREMENT")
      << QStringLiteral("foldername ") + varchar(255)
      << QStringLiteral("platform ") + varchar(30)
      << QStringLiteral("folderparentid integer") + kZero
      << QStringLiteral("modul integer") + kZero
      << QStringLiteral("expand integer") + kZero;
    // These words become parts of column names. They differ from the ones in extapisColumns()
    // ("markt" here, "marktde" there), so the two arrays cannot be merged without renaming stored
    // columns.
    const char *platforms[] = { "ebay", "markt", "quoka", "kalaydo", "gebraucht", "shpock", "willhaben" };
    // Seven words give 14 columns; "ebay" yields "cat_ebay varchar(50) NOT NULL DEFAULT ''" and
    // "attr_ebay text". The category is empty when unset, the attribute NULL.
    for (const char *p : platforms) {
        c << QStringLiteral("cat_%1 ").arg(QLatin1String(p)) + varchar(50)
          << QStringLiteral("attr_%1 text").arg(QLatin1String(p));
    }
    // Nullable here, while the column of the same name in items defaults to an empty text. A query
    // for folders without one has to accept NULL.
    c << QStringLiteral("externalid varchar(255)");
    return c.join(QStringLiteral(", "));
}

// Assembles the list for extapis, whose numbered fields have no meaning in their names; what one
// holds can depend on extapis_type, as upgrade step 17 shows by setting field 5 for woocommerce
// only.
QString extapisColumns()
{
    using DbSchemaTables::numbered;
    QStringList c;
    c << QStringLiteral("id integer primary key AUTOINCREMENT")
      << QStringLiteral("extapis_uid varchar(50)")
      << QStringLiteral("extapis_overwrite_all integer") + kZero;
    const char *accounts[] = { "ebay", "marktde", "quoka", "kalaydo", "gebrauchtde", "shpock", "willhabenat" };
    // Gives for example "extapis_account_quoka integer NOT NULL DEFAULT 0". Generated ids start at
    // 1, so the default matches no row of accounts.
    for (const char *a : accounts)
        c << QStringLiteral("extapis_account_%1 integer").arg(QLatin1String(a)) + kZero;
    // Fields 4 to 14 come from one call, eleven columns in all, and field 3 stands at the very
    // end. Column positions therefore do not follow the field numbers, and a row is better read by
    // name. Fields 1 to 3 are text because enciphered credentials and long tokens outgrow a short
    // varchar on MySQL; upgrade step 29 brings older tables to the same type.
    c << QStringLiteral("extapis_name varchar(150)")
      << QStringLiteral("extapis_type varchar(100)")
      << QStringLiteral("extapis_field1 text")
      << QStringLiteral("extapis_field2 text")
      << numbered(QStringLiteral("extapis_field%1"), 4, 14, QStringLiteral("text"))
      << QStringLiteral("extapis_field15 varchar(30)")
      << QStringLiteral("extapis_field16 varchar(50)")
      << QStringLiteral("extapis_fixtext text")
      << QStringLiteral("extapis_add_new_auto integer") + kZero
      << QStringLiteral("extapis_lastrefresh varchar(20)")
      << QStringLiteral("extapis_nostockaction integer") + kZero
      << QStringLiteral("extapis_active integer NOT NULL DEFAULT 1")
      << QStringLiteral("extapis_field3 text");
    return c.join(QStringLiteral(", "));
}

const QHash<QString, QString> &itemTables()
{
    // The name itemid has two types: an integer in items_images, a varchar in the other tables
    // that have it. In itemshistory the column platform can hold the row id of an ad as text,
    // which is why storeStockEnds() casts the id before comparing. There, ip_parentid of
    // ip_items_platforms is matched to the same row id. The tables itemstofolders and
    // cat_tree_temp have no primary key, so the engine accepts the same row twice.
    static const QHash<QString, QString> t = {
        { QStringLiteral("items"), itemsColumns() },
        { QStringLiteral("ip_items_platforms"),
          QStringLiteral("ip_id integer primary key AUTOINCREMENT, ip_parentid integer NOT NULL DEFAULT 0, "
                         "ip_account integer NOT NULL DEFAULT 0, ip_platformtype varchar(20) NOT NULL DEFAULT '', "
                         "ip_active integer NOT NULL DEFAULT 1, ip_itemid varchar(50) NOT NULL DEFAULT '', "
                         "ip_itemid_modid varchar(50) NOT NULL DEFAULT '', ip_catid varchar(50) NOT NULL DEFAULT '', "
                         "ip_cattext varchar(255) NOT NULL DEFAULT '', ip_catattr text, "
                         "ip_do_update integer NOT NULL DEFAULT 0, ip_state varchar(20) NOT NULL DEFAULT '', "
                         "ip_title varchar(150) NOT NULL DEFAULT '', ip_viewcount integer NOT NULL DEFAULT 0, "
                         "ip_watchcount integer NOT NULL DEFAULT 0, ip_commentcount integer NOT NULL DEFAULT 0, "
                         "ip_enddate varchar(20), ip_starttime varchar(20)") },
        { QStringLiteral("items_images"),
          QStringLiteral("id integer primary key AUTOINCREMENT, itemid INTEGER NOT NULL DEFAULT 0, "
                         "imagehash varchar(50), platform varchar(50), imageurl varchar(255)") },
        { QStringLiteral("items_stats"),
          QStringLiteral("id integer primary key AUTOINCREMENT, indate varchar(20), itemid varchar(50), "
                         "watchcount integer NOT NULL DEFAULT 0, viewcount integer NOT NULL DEFAULT 0") },
        { QStringLiteral("items_trash"),
          QStringLiteral("id integer primary key AUTOINCREMENT, itemid varchar(50), folder integer NOT NULL DEFAULT 0") },
        { QStringLiteral("items_work"),
          QStringLiteral("id integer primary key AUTOINCREMENT, account integer NOT NULL DEFAULT 0, indate varchar(20), "
                         "itemid varchar(50), theaction varchar(20) NOT NULL DEFAULT ''") },
        { QStringLiteral("itemshistory"),
          QStringLiteral("id integer primary key AUTOINCREMENT, indate varchar(20), itemid varchar(50), "
                         "title varchar(255), price int NOT NULL DEFAULT 0, pricetype integer NOT NULL DEFAULT 0, "
                         "platform varchar(50), currency varchar(5) NOT NULL DEFAULT '', textinfo text, "
                         "infotype varchar(50) NOT NULL DEFAULT ''") },
        { QStringLiteral("whatwedo"),
          QStringLiteral("id integer primary key AUTOINCREMENT, dbid integer NOT NULL DEFAULT 0, indate varchar(20), "
                         "infotext varchar(255)") },
        { QStringLiteral("itemstofolders"), QStringLiteral("item_id varchar(255), folder_id varchar(255)") },
        { QStringLiteral("folders"), foldersColumns() },
        { QStringLiteral("marker"),
          QStringLiteral("id integer primary key AUTOINCREMENT, markername varchar(80), markercolor varchar(80), "
                         "markermodul integer NOT NULL DEFAULT 0, markersort integer NOT NULL DEFAULT 0") },
        { QStringLiteral("extapis"), extapisColumns() },
        { QStringLiteral("external_push"),
          QStringLiteral("id integer primary key AUTOINCREMENT, account integer NOT NULL DEFAULT 0, "
                         "platformid varchar(50) NOT NULL DEFAULT '', important integer NOT NULL DEFAULT 0, "
                         "readed integer NOT NULL DEFAULT 0, created_at varchar(20), "
                         "title varchar(255) NOT NULL DEFAULT '', body varchar(255) NOT NULL DEFAULT ''") },
        { QStringLiteral("cat_tree_temp"),
          QStringLiteral("catid integer NOT NULL DEFAULT 0, catname varchar(255), cattry varchar(50), "
                         "catparentid integer NOT NULL DEFAULT 0") },
        { QStringLiteral("platformdata"),
          QStringLiteral("id integer primary key AUTOINCREMENT, platformtype varchar(20), "
                         "parentid INTEGER NOT NULL DEFAULT 0, viewcount INTEGER NOT NULL DEFAULT 0, "
                         "watchcount INTEGER NOT NULL DEFAULT 0, account INTEGER NOT NULL DEFAULT 0, "
                         "active INTEGER NOT NULL DEFAULT 0, categoryid varchar(50), itemid varchar(100), "
                         "modid varchar(100), state varchar(100), startdate varchar(20), enddate varchar(20), "
                         "attribute text") },
        { QStringLiteral("combohistory"),
          QStringLiteral("id integer primary key AUTOINCREMENT, addtime varchar(20), modul integer NOT NULL DEFAULT 0, "
                         "textinfo varchar(255) NOT NULL DEFAULT '', sort integer NOT NULL DEFAULT 0") },
    };
    // The map lives until the program ends, so the reference stays valid for the caller.
    return t;
}

} // namespace

// The short form fits the columns above, varchar(50) giving "varchar(50) NOT NULL DEFAULT ''";
// varchar(20, false) leaves "varchar(20)", which allows NULL. The size is not checked.
QString DbSchemaTables::varchar(int size, bool notNull)
{
    return QStringLiteral("varchar(%1)").arg(size) + (notNull ? kEmpty : QString());
}

// Both ends are included. The pattern needs its %1, or every column would get the same name and
// the engine would refuse the table. If first is greater than last the result is empty, and an
// empty entry in a column list leaves two commas in a row, which is a syntax error.
QString DbSchemaTables::numbered(const QString &pattern, int first, int last, const QString &definition,
                                 int fieldWidth)
{
    QStringList c;
    // Pads with zeros up to fieldWidth: "free_%1" with width 2 turns 1 into "free_01", while width
    // 0 leaves "image2" and "image10" as they are. The definition is appended after arg() has run,
    // so a percent sign in it would stay untouched.
    for (int i = first; i <= last; ++i)
        c << pattern.arg(i, fieldWidth, 10, QLatin1Char('0')) + QLatin1Char(' ') + definition;
    return c.join(QStringLiteral(", "));
}

// No table name occurs both here and in accountTableColumns(), so an empty answer from one lets a
// caller ask the other. Upper and lower case count.
QString DbSchemaTables::itemTableColumns(const QString &table)
{
    return itemTables().value(table);
}
