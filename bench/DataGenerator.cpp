/*
 * Writes made-up accounts, folders, ads and conversations into a database inside one transaction.
 * A local writer runs the four steps in that order, because later ones draw on ids and texts the
 * earlier ones leave behind: ads need the account and folder ids, conversations need the accounts
 * with their platforms and the item ids of the ads. Its random numbers start from a fixed seed, so
 * equal counts give equal rows on a fresh database. The first statement that fails ends the run;
 * the transaction is then rolled back and the driver's text handed to the caller.
 */
#include "DataGenerator.h"

#include "db/Dbfunc.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

namespace {

// word() takes the range of its draw from the array's size, so words can be added here, but that
// changes which words the fixed seed yields.
const char *const kWords[] = { "Fahrrad", "Sofa", "Kinderwagen", "Schrank", "Lampe", "Gartentisch", "Regal",
                               "Winterjacke", "Bohrmaschine", "Kaffeemaschine", "Spielkonsole", "Teppich" };
// Bound as an empty text, never as NULL (the columns are NOT NULL).
const QString kNoText = QStringLiteral("");

// Kept as text because a leading zero belongs to the code: as a number 01067 would become 1067.
const char *const kPlaces[] = { "10115", "01067", "20095", "80331", "50667", "70173", "04109", "90402" };

class Writer
{
public:
    // The seed is constant and each pick() takes the next number of one shared sequence. Adding,
    // removing or moving a pick() therefore changes the values of the rows that follow.
    explicit Writer(Dbfunc &db) : m_db(db), m_random(20240506) {}

    bool run(const DataGenerator::Counts &counts)
    {
        // && stops at the first step that returns false. ads() reaches for the second and third
        // account, so from two ads on counts.accounts must be at least 3.
        return accounts(counts.accounts) && folders(counts.folders) && ads(counts.ads, counts.folders)
            && conversations(counts);
    }

    // Stays empty unless prepare() or exec() failed; fill() relies on that to tell a failed
    // statement from a failed commit.
    QString error;

private:
    bool prepare(QSqlQuery &query, const QString &sql)
    {
        if (query.prepare(sql))
            return true;
        error = query.lastError().text() + QStringLiteral(" from ") + sql;
        return false;
    }

    // After a run Qt counts positional values from the first placeholder again, which lets the
    // loops below reuse one prepared query per table. The values must be added in the order of the
    // placeholders.
    bool exec(QSqlQuery &query)
    {
        if (query.exec())
            return true;
        error = query.lastError().text();
        return false;
    }

    // Gives 0 to bound - 1, so bound must be above 0; the callers that index a list make sure
    // first that it has entries.
    int pick(int bound) { return static_cast<int>(m_random.bounded(static_cast<quint32>(bound))); }

    QString word() { return QString::fromUtf8(kWords[pick(int(sizeof kWords / sizeof *kWords))]); }

    bool accounts(int count)
    {
        QSqlQuery q(m_db.database);
        if (!prepare(q, QStringLiteral("INSERT INTO accounts (accountname, platform, username, postalcode) "
                                       "VALUES (?, ?, ?, ?)")))
            return false;
        // The order matters to ads(): accounts 2 and 3 fall on shpock and willhaben.at, the two
        // platforms it writes rows for. A sixth account starts again with the first platform.
        const char *platforms[] = { "eBay Kleinanzeigen", "shpock", "willhaben.at", "markt.de", "Quoka" };
        const int kinds = int(sizeof platforms / sizeof *platforms);
        for (int i = 0; i < count; ++i) {
            q.addBindValue(QStringLiteral("Konto %1").arg(i + 1));
            q.addBindValue(QString::fromLatin1(platforms[i % kinds]));
            q.addBindValue(QStringLiteral("konto%1@example.de").arg(i + 1));
            q.addBindValue(QString::fromLatin1(kPlaces[i % int(sizeof kPlaces / sizeof *kPlaces)]));
            if (!exec(q))
                return false;
            m_accounts << q.lastInsertId().toInt();
            // Grows in step with m_accounts, so one index gives both an account's id and its
            // platform.
            m_platforms << QString::fromLatin1(platforms[i % kinds]);
        }
        return true;
    }

    bool folders(int count)
    {
        QSqlQuery q(m_db.database);
        if (!prepare(q, QStringLiteral("INSERT INTO folders (foldername, folderparentid, modul, cat_ebay) "
                                       "VALUES (?, ?, 0, ?)")))
            return false;
        for (int i = 0; i < count; ++i) {
            // A top level of twenty folders, the rest below earlier ones.
            const int parent = m_folders.size() < 20 ? 0 : m_folders.at(pick(m_folders.size()));
            q.addBindValue(QStringLiteral("%1 %2").arg(word()).arg(i + 1));
            q.addBindValue(parent);
            q.addBindValue(QString::number(160 + pick(100)));
            if (!exec(q))
                return false;
            // Added after the insert, so a parent is drawn from folders that already exist and the
            // tree can't contain a cycle.
            m_folders << q.lastInsertId().toInt();
        }
        return true;
    }

    // Writes the ads in groups of five: ad 0 is a template, ads 1 to 4 name its id as parentad, ad
    // 5 is the next template. The platform rows of an ad go in before its own row, and their
    // counts are summed on the way for the totals.
    bool ads(int count, int folderCount)
    {
        QSqlQuery item(m_db.database);
        QSqlQuery platform(m_db.database);
        if (!prepare(item, QStringLiteral(
                "INSERT INTO items (id, title, folder, parentad, itemid, account, price, pricetype, postalcode, `desc`, "
                "starttime, viewcount, watchcount, image, category, categoryid, marker, do_update, "
                "totalviewcount, totalwatchcount) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"))
            || !prepare(platform, QStringLiteral(
                "INSERT INTO ip_items_platforms (ip_parentid, ip_account, ip_platformtype, ip_active, ip_itemid, "
                "ip_catid, ip_title, ip_viewcount, ip_watchcount, ip_state, ip_starttime) "
                "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)")))
            return false;
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
        int parent = 0;
        // Ids are given here so that the platform rows can be written before
        // their ad: the insert trigger then finds no ad to mark, and the ad
        // is written with the mark and totals the triggers would give it.
        int id = m_db.selectValue(QStringLiteral("SELECT MAX(id) FROM items")).toInt();
        for (int i = 0; i < count; ++i) {
            const bool isTemplate = i % DataGenerator::templateEvery == 0;
            // Stays -10 for a template when no folders were asked for.
            int folder = -10;
            if (!isTemplate) {
                const int r = pick(10);
                // Draws 0 to 6 give -9, 7 gives -7, and 8 and 9 give -8: about 70, 10 and 20
                // percent of the copies.
                folder = r < 7 ? -9 : (r < 8 ? -7 : -8);
            } else if (folderCount > 0) {
                folder = m_folders.at(pick(m_folders.size()));
            }
            const QString title = QStringLiteral("%1 %2, gut erhalten").arg(word()).arg(i + 1);
            // The sum fits a 32-bit int up to i = 147483647.
            const QString itemId = isTemplate ? kNoText : QString::number(2000000000 + i);
            // One minute per ad: ad 90 starts at 2024-01-01 09:30:00.
            const QString when = start.addSecs(i * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const int views = pick(500);
            const int watches = pick(30);
            ++id;
            // The template's id is remembered for the copies that follow. The item ids of the
            // copies are collected whichever of the three folders they went to, and
            // conversations() draws from them.
            if (isTemplate)
                parent = id;
            else
                m_published << itemId;

            // Shpock for every ad, willhaben for six in seven.
            const int rows = i % 7 == 0 ? 1 : 2;
            int platformViews = 0;
            int platformWatches = 0;
            for (int p = 0; p < rows; ++p) {
                const int pv = pick(200);
                const int pw = pick(20);
                platformViews += pv;
                platformWatches += pw;
                platform.addBindValue(id);
                // Index 1 for shpock, 2 for willhaben.at; the first account is left to the ad's
                // own row.
                platform.addBindValue(m_accounts.at(1 + p));
                platform.addBindValue(p == 0 ? QStringLiteral("shpock") : QStringLiteral("willhaben.at"));
                // The prefix keeps the two rows of one ad apart: ad 1 gets 0-2000000001 and
                // 1-2000000001.
                platform.addBindValue(isTemplate ? kNoText : QStringLiteral("%1-%2").arg(p).arg(itemId));
                platform.addBindValue(QString::number(300 + pick(50)));
                platform.addBindValue(title);
                platform.addBindValue(pv);
                platform.addBindValue(pw);
                platform.addBindValue(isTemplate ? kNoText : QStringLiteral("ACTIVE"));
                // A null QString is bound as NULL, unlike kNoText, so a template has no start time
                // at all.
                platform.addBindValue(isTemplate ? QString() : when);
                if (!exec(platform))
                    return false;
            }

            item.addBindValue(id);
            item.addBindValue(title);
            item.addBindValue(folder);
            item.addBindValue(isTemplate ? 0 : parent);
            item.addBindValue(itemId);
            item.addBindValue(m_accounts.first());
            item.addBindValue(5 + pick(500));
            item.addBindValue(pick(3));
            item.addBindValue(QString::fromLatin1(kPlaces[pick(int(sizeof kPlaces / sizeof *kPlaces))]));
            item.addBindValue(QStringLiteral("Verkaufe %1 in gutem Zustand. Abholung oder Versand möglich. "
                                             "Privatverkauf, keine Garantie und Rücknahme.").arg(title));
            item.addBindValue(isTemplate ? QString() : when);
            item.addBindValue(views);
            item.addBindValue(watches);
            item.addBindValue(QStringLiteral("img_%1_1.jpg").arg(i + 1));
            item.addBindValue(QStringLiteral("Haus & Garten"));
            item.addBindValue(QString::number(80 + pick(20)));
            item.addBindValue(pick(4) == 0 ? 101 : 0);
            // The ad's own count plus those of its platform rows: 300 views here with 120 and 40
            // on the platforms give 460.
            item.addBindValue(platformViews + views);
            item.addBindValue(platformWatches + watches);
            if (!exec(item))
                return false;
        }
        return true;
    }

    // A message record of about kb kilobytes: messages in turn from the
    // buyer and the seller.
    QString record(int kb, const QString &when, const QString &first, bool rare)
    {
        QString json = QStringLiteral("{\"messages\":[");
        // %3 stands twice, so arg() puts the same text into both fields.
        const QString entry = QStringLiteral("{\"boundness\":\"%1\",\"type\":\"MESSAGE\",\"receivedDate\":\"%2\","
                                             "\"unread\":false,\"textShort\":\"%3\",\"textShortTrimmed\":\"%3\"}");
        // The length is counted in UTF-16 units, not bytes, and tested before each message, so a
        // record can run past kb * 1024 by part of a message.
        for (int n = 0; json.size() < kb * 1024; ++n) {
            QString text = n == 0 ? first
                                  : QStringLiteral("Nachricht %1: Passt es am Samstag um %2 Uhr? Ich bringe den %3 mit, "
                                                   "der Preis wäre so in Ordnung.").arg(n).arg(10 + n % 8).arg(word());
            // The rare word goes into the fourth message, so it is there only if the record grows
            // to that many.
            if (rare && n == 3)
                text += QLatin1Char(' ') + QLatin1String(DataGenerator::rareWord);
            if (n > 0)
                json += QLatin1Char(',');
            // This form of arg() fills the three places in one pass, so a percent sign and digit
            // inside the text would not be taken for a place.
            json += entry.arg(n % 2 ? QStringLiteral("OUTBOUND") : QStringLiteral("INBOUND"), when, text);
        }
        return json + QStringLiteral("]}");
    }

    bool conversations(const DataGenerator::Counts &counts)
    {
        QSqlQuery q(m_db.database);
        if (!prepare(q, QStringLiteral(
                "INSERT INTO conversationsx (account, adtitle, buyername, sellername, cid, adid, unread, folder, "
                "textshort, boundness, platform, receiveddate, jsontextdata, archiv) "
                "VALUES (?, ?, ?, 'Verkäufer', ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)")))
            return false;
        const QDateTime start(QDate(2024, 2, 1), QTime(9, 0));
        // Brought into the range from 1 to the number of accounts: with three accounts 0 becomes 1
        // and 10 becomes 3. That keeps i % spread a valid index.
        const int spread = qBound(1, counts.conversationAccounts, m_accounts.size());
        for (int i = 0; i < counts.conversations; ++i) {
            const QString adId = m_published.isEmpty() ? kNoText : m_published.at(pick(m_published.size()));
            const QString text = QStringLiteral("Hallo, ist der %1 noch zu haben? Ich könnte morgen abholen.").arg(word());
            const QString when = start.addSecs(i * 97).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const int account = i % spread;
            q.addBindValue(m_accounts.at(account));
            q.addBindValue(QStringLiteral("%1 zu verkaufen").arg(word()));
            q.addBindValue(QStringLiteral("Käufer %1").arg(i + 1));
            q.addBindValue(QStringLiteral("c-%1").arg(i + 1));
            q.addBindValue(adId);
            q.addBindValue(pick(3) == 0 ? 1 : 0);
            q.addBindValue(text);
            q.addBindValue(i % 2 ? QStringLiteral("OUTBOUND") : QStringLiteral("INBOUND"));
            q.addBindValue(m_platforms.value(account, QStringLiteral("eBay Kleinanzeigen")));
            q.addBindValue(when);
            // The two forms differ in shape: the long record is an object with a messages array,
            // the short one a bare array. The rare word goes to conversations 500, 1500 and so on,
            // counted from 0, so a run of 500 or fewer has none.
            if (counts.conversationKb > 0)
                q.addBindValue(record(counts.conversationKb, when, text, i % 1000 == 500));
            else
                q.addBindValue(QStringLiteral("[{\"boundness\":\"INBOUND\",\"receivedDate\":\"%1\",\"textShort\":\"%2\"},"
                                              "{\"boundness\":\"OUTBOUND\",\"receivedDate\":\"%1\",\"textShort\":"
                                              "\"Ja, ist noch da. Viele Grüße\"}]").arg(when, text));
            // Takes the last of each group: with archivedEvery 4 these are conversations 3, 7 and
            // 11. The test for 0 comes first, as a remainder by 0 is undefined.
            q.addBindValue(counts.archivedEvery > 0 && i % counts.archivedEvery == counts.archivedEvery - 1 ? 1 : 0);
            if (!exec(q))
                return false;
        }
        return true;
    }

    Dbfunc &m_db;
    QRandomGenerator m_random;
    QVector<int> m_accounts;
    QStringList m_platforms;
    QVector<int> m_folders;
    QStringList m_published;
};

} // namespace

bool DataGenerator::fill(Dbfunc &db, const Counts &counts, QString *error)
{
    if (!db.isOpen()) {
        if (error)
            *error = db.lastError;
        return false;
    }
    if (!db.database.transaction()) {
        if (error)
            *error = db.database.lastError().text();
        return false;
    }
    Writer writer(db);
    // The commit is tried only when the steps succeeded. Their queries are local to them and so
    // are gone by then.
    if (!writer.run(counts) || !db.database.commit()) {
        // An empty writer.error means that the commit failed. The text is read before rollback(),
        // which may set an error of its own.
        if (error)
            *error = writer.error.isEmpty() ? db.database.lastError().text() : writer.error;
        db.database.rollback();
        return false;
    }
    return true;
}

bool DataGenerator::fillDataDir(const QString &dataDir, const Counts &counts, QString *error)
{
    bool ok = false;
    {
        // The inner scope ends the life of db before the connections are removed below, because Qt
        // wants no database object or query left on a connection at that point.
        Dbfunc db(dataDir, nullptr);
        if (!db.lastError.isEmpty()) {
            if (error)
                *error = db.lastError;
        } else {
            ok = fill(db, counts, error);
        }
    }
    Dbfunc::removeAllConnections();
    return ok;
}
