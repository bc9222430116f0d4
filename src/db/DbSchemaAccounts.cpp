/*
 * Turns a table name into the text that goes between the brackets of its CREATE TABLE statement,
 * and runs no SQL itself. The texts sit in one map that is filled at the first request and then
 * only read; the widest table has its list assembled by a function, the others are written out.
 * The lists describe a new table only: CREATE TABLE IF NOT EXISTS leaves an existing one as it is.
 * So a column added here also needs an entry in DbMigrations to reach older databases.
 */
#include "DbSchemaTables.h"

#include <QHash>
#include <QStringList>

namespace {

// Assembles the list for conversationsx in three parts: the keys, a run of short texts that share
// one shape, and the rest one by one. Called once, while accountTables() fills its map.
QString conversationsColumns()
{
    QStringList c;
    // SQLite accepts AUTOINCREMENT only on a column declared exactly "integer primary key", so
    // "int" would fail here. It also never gives the id of a deleted row to a new one.
    c << QStringLiteral("id integer primary key AUTOINCREMENT")
      << QStringLiteral("account integer NOT NULL DEFAULT 0");
    // Name and length of each column; the lengths are strings because they are only pasted into
    // the SQL. SQLite does not enforce them, MySQL does, so a longer value has to be cut or the
    // column widened.
    const char *texts[][2] = {
        { "adtitle", "255" }, { "fixednote", "255" }, { "adstatus", "20" }, { "adimage", "255" },
        { "email", "255" }, { "buyername", "155" }, { "sellername", "155" }, { "cid", "100" },
        { "cidlong", "255" }, { "adid", "50" }, { "role", "20" },
    };
    // Both values go in through one arg() call, which replaces %1 and %2 together. The pair "cid",
    // "100" becomes "cid varchar(100) NOT NULL DEFAULT ''", so an unset text is empty and not
    // NULL.
    for (const auto &t : texts)
        c << QStringLiteral("%1 varchar(%2) NOT NULL DEFAULT ''").arg(QLatin1String(t[0]), QLatin1String(t[1]));
    // The text columns have no default because MySQL refuses a literal one on that type; a row
    // that does not set them holds NULL, unlike its neighbours. The names folder, archiv and
    // receiveddate are used by the indexes of upgrade step 30, and retireAccounts() sets archiv to
    // 1 and account to 0, so renaming one of them means changing DbUpgrade too.
    c << QStringLiteral("unread integer NOT NULL DEFAULT 0")
      << QStringLiteral("marker integer NOT NULL DEFAULT 0")
      << QStringLiteral("archiv integer NOT NULL DEFAULT 0")
      << QStringLiteral("folder integer NOT NULL DEFAULT 0")
      << QStringLiteral("textshort text")
      << QStringLiteral("addescription text")
      << QStringLiteral("boundness varchar(20) NOT NULL DEFAULT ''")
      << QStringLiteral("platform varchar(50) NOT NULL DEFAULT ''")
      << QStringLiteral("receiveddate varchar(20) NOT NULL DEFAULT ''")
      << QStringLiteral("useridseller varchar(80) NOT NULL DEFAULT ''")
      << QStringLiteral("useridbuyer varchar(80) NOT NULL DEFAULT ''")
      << QStringLiteral("negotiationenabled varchar(30) NOT NULL DEFAULT ''")
      << QStringLiteral("viewcount integer NOT NULL DEFAULT 0")
      << QStringLiteral("watchcount integer NOT NULL DEFAULT 0")
      << QStringLiteral("price integer NOT NULL DEFAULT 0")
      << QStringLiteral("pricetype integer NOT NULL DEFAULT 0")
      << QStringLiteral("usersince varchar(20) NOT NULL DEFAULT ''")
      << QStringLiteral("adstotal varchar(20) NOT NULL DEFAULT ''")
      << QStringLiteral("usertype varchar(50) NOT NULL DEFAULT ''")
      << QStringLiteral("lasterror varchar(255) NOT NULL DEFAULT ''")
      << QStringLiteral("jsontextdata text");
    return c.join(QStringLiteral(", "));
}

// Hands out a reference to the one map, so repeated look-ups build nothing again.
const QHash<QString, QString> &accountTables()
{
    // Some defaults work together with the data fixes of every start in DbUpgrade: hasshop begins
    // at 50, and fixAccounts() turns a stored 0 back into 50, so 0 cannot serve as a lasting
    // value. An empty accountname is filled from username there, and a lastexecute that is NULL or
    // empty becomes 2001-01-01 00:00:00. The password column is wider than a typed password needs
    // because encipherPasswords() writes the enciphered text back into it.
    static const QHash<QString, QString> t = {
        { QStringLiteral("accounts"),
          QStringLiteral("id integer primary key AUTOINCREMENT, active INTEGER NOT NULL DEFAULT 1, "
                         "accountname varchar(50), footer text, platform varchar(25), currency varchar(5), "
                         "myname varchar(100), myphone varchar(100), country varchar(100), street varchar(100), "
                         "postalcode varchar(20), citylong text, impress text, hasshop integer NOT NULL DEFAULT 50, "
                         "signtext text, token text, autoresponder text, iscompany INTEGER NOT NULL DEFAULT 0, "
                         "tokenexp varchar(20), username varchar(255), password varchar(255)") },
        { QStringLiteral("conversationsx"), conversationsColumns() },
        { QStringLiteral("conversationsx_text"),
          QStringLiteral("id integer primary key AUTOINCREMENT, account integer NOT NULL DEFAULT 0, textshort text, "
                         "textshorttrimmed text, boundness varchar(20) NOT NULL DEFAULT '', "
                         "type varchar(255) NOT NULL DEFAULT '', receiveddate varchar(20) NOT NULL DEFAULT '', "
                         "attachments varchar(30) NOT NULL DEFAULT '', cid varchar(150) NOT NULL DEFAULT '', "
                         "unread integer NOT NULL DEFAULT 0") },
        { QStringLiteral("conversationsx_notes"),
          QStringLiteral("id integer primary key AUTOINCREMENT, parentid integer NOT NULL DEFAULT 0, "
                         "created varchar(20) NOT NULL DEFAULT '', note text") },
        { QStringLiteral("blacklist_conversation"),
          QStringLiteral("id integer primary key AUTOINCREMENT, blacklist_userid varchar(50), "
                         "blacklist_username varchar(100), blacklist_platform varchar(50), "
                         "blacklist_datetime varchar(20), blacklist_ignored_next integer NOT NULL DEFAULT 0") },
        { QStringLiteral("message_trash"),
          QStringLiteral("id integer primary key AUTOINCREMENT, messageid varchar(50)") },
        { QStringLiteral("messagetemplates"),
          QStringLiteral("id integer primary key AUTOINCREMENT, messagename varchar(150), messagetext text, "
                         "account integer NOT NULL DEFAULT 0") },
        { QStringLiteral("textshortcuts"),
          QStringLiteral("id integer primary key AUTOINCREMENT, shortcut varchar(255), mtext text") },
        { QStringLiteral("searchquery"),
          QStringLiteral("id integer primary key AUTOINCREMENT, title varchar(255) NOT NULL DEFAULT '', "
                         "active integer NOT NULL DEFAULT 1, created varchar(20), modified varchar(20), "
                         "lastexecute varchar(20), ownurl text, ignorekeywords text, "
                         "pluginid integer NOT NULL DEFAULT 0, pluginhash varchar(50) NOT NULL DEFAULT '', "
                         "searchquery varchar(255) NOT NULL DEFAULT '', hasread integer NOT NULL DEFAULT 0, "
                         "folder integer NOT NULL DEFAULT 0, syncsteps integer NOT NULL DEFAULT 0, "
                         "emailnotify integer NOT NULL DEFAULT 0, query text") },
        { QStringLiteral("clients"),
          QStringLiteral("id integer primary key AUTOINCREMENT, pcname varchar(50), lastupdate varchar(20)") },
        { QStringLiteral("clients_info"),
          QStringLiteral("id integer primary key AUTOINCREMENT, pcname varchar(50), action varchar(100)") },
        { QStringLiteral("clienttoserver"), QStringLiteral("newsid integer primary key") },
        { QStringLiteral("options"),
          QStringLiteral("id integer primary key AUTOINCREMENT, optionname varchar(80), optionvalue text") },
        // A place id of the marketplace may be cached under several postal
        // codes, so the key is the pair; coordinates keep every digit.
        { QStringLiteral("ziplist"),
          QStringLiteral("zipid integer NOT NULL DEFAULT 0, zipcode integer NOT NULL DEFAULT 0, "
                         "ziplat double NOT NULL DEFAULT 0, ziplng double NOT NULL DEFAULT 0, "
                         "zipname varchar(200), PRIMARY KEY (zipid, zipcode)") },
        { QStringLiteral("plugins_agent"),
          QStringLiteral("id integer primary key AUTOINCREMENT, modtime varchar(20), agentname varchar(155), "
                         "agenthelptext text, active integer NOT NULL DEFAULT 0, agentcode text") },
        { QStringLiteral("languages"),
          QStringLiteral("id integer primary key AUTOINCREMENT, keyname varchar(100), de text, en text, es text, "
                         "it text, fr text, nl text") },
        { QStringLiteral("chat_friends"),
          QStringLiteral("id integer primary key AUTOINCREMENT, chat_friends_name varchar(50), "
                         "chat_friends_status integer NOT NULL DEFAULT 0") },
        { QStringLiteral("chat_private"),
          QStringLiteral("chat_private_id integer primary key AUTOINCREMENT, "
                         "chat_private_hash varchar(150) NOT NULL DEFAULT '', "
                         "chat_private_time integer NOT NULL DEFAULT 0") },
    };
    return t;
}

} // namespace

// The look-up is case-sensitive: "accounts" finds its list, "Accounts" gives an empty string. A
// caller has to test for that before it builds a statement, as empty brackets are not valid SQL.
QString DbSchemaTables::accountTableColumns(const QString &table)
{
    return accountTables().value(table);
}
