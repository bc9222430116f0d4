/*
 * Creates a fresh SQLite file with the JTL-Wawi tables and fills it row by row. The constructor
 * opens a writing connection and runs the statements of kTables; the helpers for articles, stock,
 * categories and pictures all go through insert(), which builds a statement for exec(). The
 * writing connection is not kept as a member but looked up by its name in m_writer each time.
 * Connections from open() read the same file and see each row once it is written, unless a test
 * has begun a transaction through exec(). Failures are logged, and only exec() also reports them
 * to its caller.
 */
#include "JtlFixture.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// The statements run in this order, so an index or a row has to come after its table. The column
// defaults let article() name only what a test cares about. The two rows at the end provide
// language 1 and tax class 1, which the defaults of tArtikel and of the helpers refer to.
const char *const kTables[] = {
    "CREATE TABLE tPlattform (nPlattform INTEGER, cName TEXT)",
    "CREATE TABLE tArtikelbildPlattform (kBild INTEGER, kArtikel INTEGER, kPlattform INTEGER, kEbayUser INTEGER "
    "DEFAULT 0, kShop INTEGER DEFAULT 0, nNr INTEGER)",
    "CREATE TABLE tShop (kShop INTEGER, cName TEXT)",
    "CREATE TABLE ebay_user (kEbayuser INTEGER, Name TEXT)",
    "CREATE TABLE tlagerbestand (kArtikel INTEGER, nLagerAktiv INTEGER, fVerfuegbar REAL)",
    "CREATE TABLE tArtikel (kArtikel INTEGER PRIMARY KEY, kVaterArtikel INTEGER DEFAULT 0, nIstVater INTEGER DEFAULT 0, "
    "cArtNr TEXT, cAktiv TEXT DEFAULT 'Y', cLagerAktiv TEXT DEFAULT 'Y', nPuffer INTEGER DEFAULT 0, fVKNetto REAL DEFAULT "
    "10, fUVP REAL, fEbayPreis REAL, fAmazonVK REAL, fLagerbestand REAL DEFAULT 0, fGrundpreisMenge REAL DEFAULT 0, "
    "fMassMenge REAL DEFAULT 0, kGrundPreisEinheit INTEGER DEFAULT 0, kVersandklasse INTEGER DEFAULT 0, kSteuerklasse "
    "INTEGER DEFAULT 1, dMod TEXT DEFAULT '2024-01-02 10:00:00')",
    "CREATE TABLE tkategorieartikel (kKategorieArtikel INTEGER PRIMARY KEY AUTOINCREMENT, kArtikel INTEGER, kKategorie "
    "INTEGER)",
    "CREATE TABLE tArtikelShop (kArtikel INTEGER, kShop INTEGER)",
    "CREATE TABLE tSpracheUsed (kSprache INTEGER, nStandard INTEGER)",
    "CREATE TABLE tAttribut (kAttribut INTEGER, nIstMehrsprachig INTEGER, cBeschreibung TEXT, kFeldTyp INTEGER, "
    "cGruppeName TEXT, nIstFreifeld INTEGER, nReadOnly INTEGER, nSortierung INTEGER)",
    "CREATE TABLE tAttributSprache (kAttribut INTEGER, kSprache INTEGER, cName TEXT)",
    "CREATE TABLE tKundenGruppe (kKundenGruppe INTEGER, cName TEXT, fRabatt REAL DEFAULT 0)",
    "CREATE TABLE tSteuersatz (kSteuerklasse INTEGER, fSteuersatz REAL)",
    "CREATE TABLE tArtikelAttribut (kArtikelAttribut INTEGER, kAttribut INTEGER, kArtikel INTEGER)",
    "CREATE TABLE tArtikelAttributSprache (kArtikelAttribut INTEGER, kSprache INTEGER, fWertDecimal REAL, cWertVarchar "
    "TEXT)",
    "CREATE TABLE tPreis (kPreis INTEGER, kKundenGruppe INTEGER, kArtikel INTEGER)",
    "CREATE TABLE tPreisDetail (kPreis INTEGER, nAnzahlAb INTEGER, fNettoPreis REAL)",
    "CREATE TABLE tartikelsonderpreis (kArtikelSonderpreis INTEGER, kArtikel INTEGER, nAktiv INTEGER, dStart TEXT, dEnde "
    "TEXT, nAnzahl INTEGER)",
    "CREATE TABLE tSonderpreise (kArtikelSonderpreis INTEGER, kShop INTEGER, fNettoPreis REAL)",
    "CREATE TABLE tMassEinheit (kMassEinheit INTEGER, cDisplayCode TEXT)",
    "CREATE TABLE tArtikelBeschreibung (kArtikel INTEGER, kPlattform INTEGER, kSprache INTEGER, cName TEXT, "
    "cBeschreibung TEXT, cKurzBeschreibung TEXT)",
    "CREATE TABLE tVersandklasse (kVersandklasse INTEGER, cName TEXT)",
    "CREATE TABLE tArtikelMerkmal (kArtikel INTEGER, kMerkmal INTEGER, kMerkmalWert INTEGER)",
    "CREATE TABLE tmerkmal (kMerkmal INTEGER)",
    "CREATE TABLE tMerkmalSprache (kMerkmal INTEGER, kSprache INTEGER, cName TEXT)",
    "CREATE TABLE tMerkmalWertSprache (kMerkmalWert INTEGER, kSprache INTEGER, cWert TEXT)",
    "CREATE TABLE tBild (kBild INTEGER, cQuelle TEXT, bBild BLOB)",
    "CREATE TABLE tkategorie (kKategorie INTEGER, kOberKategorie INTEGER)",
    "CREATE TABLE tKategorieSprache (kKategorie INTEGER, kSprache INTEGER, kShop INTEGER, cName TEXT)",
    "CREATE INDEX tkategorieartikel_a ON tkategorieartikel (kArtikel)",
    "CREATE INDEX tkategorieartikel_k ON tkategorieartikel (kKategorie)",
    "CREATE INDEX tlagerbestand_a ON tlagerbestand (kArtikel)",
    "CREATE INDEX tArtikelBeschreibung_a ON tArtikelBeschreibung (kArtikel)",
    "CREATE INDEX tArtikelbildPlattform_a ON tArtikelbildPlattform (kArtikel)",
    "INSERT INTO tSpracheUsed VALUES (1, 1)",
    "INSERT INTO tSteuersatz VALUES (1, 19)",
};

} // namespace

// The file name is fixed, so each fixture needs a folder of its own; a second one in the same
// folder would delete the file of the first. The connection name is unique because addDatabase
// replaces an existing connection of the same name.
JtlFixture::JtlFixture(const QString &folder)
    : m_path(QDir(folder).filePath(QStringLiteral("jtlwawi.sqlite")))
    , m_writer(QStringLiteral("jtlfixture_") + QUuid::createUuid().toString(QUuid::Id128))
{
    // A file left from an earlier run must go first, since CREATE TABLE fails for a table that
    // already exists.
    QFile::remove(m_path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_writer);
    db.setDatabaseName(m_path);
    if (!db.open())
        qWarning() << "JTL fixture not opened" << db.lastError().text();
    // A test database: no need to wait for the disk after each row.
    exec(QStringLiteral("PRAGMA synchronous=OFF"));
    // The rollback journal is kept in memory, which spares the journal file on disk. A crash
    // during a write may ruin the database, which is acceptable for a file that is built anew each
    // time.
    exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
    for (const char *statement : kTables)
        exec(QLatin1String(statement));
}

JtlFixture::~JtlFixture()
{
    // The false keeps a closed connection from being opened just to be closed. The temporary
    // handle is gone at the end of this statement, as removeDatabase requires that no handle is
    // still in use. Connections made by open() are not touched here; their users have to remove
    // them.
    QSqlDatabase::database(m_writer, false).close();
    QSqlDatabase::removeDatabase(m_writer);
}

bool JtlFixture::exec(const QString &statement, const QVariantList &values)
{
    // A SELECT can be run here too, but its rows are dropped with the query; only success or
    // failure comes back.
    QSqlQuery query(QSqlDatabase::database(m_writer));
    if (!query.prepare(statement)) {
        qWarning() << "JTL fixture:" << query.lastError().text() << statement;
        return false;
    }
    // The values are bound to the question marks by position, so texts need no quoting and picture
    // bytes pass unchanged.
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        qWarning() << "JTL fixture:" << query.lastError().text() << statement;
        return false;
    }
    return true;
}

void JtlFixture::insert(const QString &table, const QVariantMap &row)
{
    QStringList marks;
    for (int i = 0; i < row.size(); ++i)
        marks << QStringLiteral("?");
    // A QVariantMap is sorted by key, and keys() and values() share that order, so each value
    // meets its column. The keys kKategorie and kArtikel give "(kArtikel,kKategorie) VALUES
    // (?,?)". Table and column names go into the text as they are. An empty row makes a statement
    // that SQLite rejects, which shows only as a warning.
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, row.keys().join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
         row.values());
}

void JtlFixture::article(int id, const QVariantMap &columns, const QString &name)
{
    QVariantMap row = columns;
    // The id is inserted after the copy, so it wins over a kArtikel given in columns.
    row.insert(QStringLiteral("kArtikel"), id);
    // Without a number of its own, article 7 gets "A-7".
    if (!row.contains(QStringLiteral("cArtNr")))
        row.insert(QStringLiteral("cArtNr"), QStringLiteral("A-%1").arg(id));
    insert(QStringLiteral("tArtikel"), row);
    // A null name leaves the article without a description row, while an empty but non-null name
    // still writes one. This insert does not depend on the first: with an id used twice, tArtikel
    // refuses the row but a second description is added.
    if (!name.isNull())
        insert(QStringLiteral("tArtikelBeschreibung"), { { "kArtikel", id }, { "kPlattform", 1 }, { "kSprache", 1 },
                                                         { "cName", name }, { "cBeschreibung", QStringLiteral("Lang") },
                                                         { "cKurzBeschreibung", QStringLiteral("Kurz") } });
}

void JtlFixture::link(int article, int category)
{
    // kKategorieArtikel is left out so that SQLite numbers the row itself. Linking the same pair
    // twice gives two rows.
    insert(QStringLiteral("tkategorieartikel"), { { "kArtikel", article }, { "kKategorie", category } });
}

void JtlFixture::stock(int article, double available, int active)
{
    // This adds a row and does not replace one, so a second call for the same article leaves two.
    // The column fLagerbestand in tArtikel is not changed.
    insert(QStringLiteral("tlagerbestand"), { { "kArtikel", article }, { "nLagerAktiv", active }, { "fVerfuegbar", available } });
}

void JtlFixture::category(int id, int parent, const QString &name, int language, int shop)
{
    // tkategorie has no unique key, so calling this again for a second language would double the
    // category. Add further names with insert() into tKategorieSprache. A null name makes a
    // category without any name row.
    insert(QStringLiteral("tkategorie"), { { "kKategorie", id }, { "kOberKategorie", parent } });
    if (!name.isNull())
        insert(QStringLiteral("tKategorieSprache"),
               { { "kKategorie", id }, { "kSprache", language }, { "kShop", shop }, { "cName", name } });
}

void JtlFixture::picture(int article, int picture, const QString &source, const QByteArray &bytes, int platform,
                         int number, int ebayUser, int shop)
{
    // Each call writes the picture and its assignment. To show one picture for several articles or
    // platforms, add the further rows with insert() into tArtikelbildPlattform, or tBild holds it
    // twice.
    insert(QStringLiteral("tBild"), { { "kBild", picture }, { "cQuelle", source }, { "bBild", bytes } });
    insert(QStringLiteral("tArtikelbildPlattform"), { { "kBild", picture }, { "kArtikel", article }, { "kPlattform", platform },
                                                      { "nNr", number }, { "kEbayUser", ebayUser }, { "kShop", shop } });
}

QString JtlFixture::odbcText() const
{
    return QStringLiteral("DRIVER=SQLite3;Database=") + m_path + QStringLiteral(";");
}

bool JtlFixture::odbcAvailable()
{
    // True means that the Qt plugin is there and the driver list can really be read. Whether that
    // list names the SQLite3 driver used by odbcText() shows only when open() connects.
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")) && QFile::exists(QStringLiteral("/etc/odbcinst.ini"))
        && QFile(QStringLiteral("/etc/odbcinst.ini")).open(QIODevice::ReadOnly);
}

QSqlDatabase JtlFixture::open(const QString &name, bool odbc, bool readOnly) const
{
    // The name must not belong to a connection still in use, as addDatabase would replace it.
    QSqlDatabase db = QSqlDatabase::addDatabase(odbc ? QStringLiteral("QODBC") : QStringLiteral("QSQLITE"), name);
    if (odbc) {
        db.setDatabaseName(odbcText()); // the SQLite ODBC driver knows no read-only switch
    } else {
        db.setDatabaseName(m_path);
        // Connect options take effect when the connection is opened, so they have to be set before
        // open().
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    if (!db.open())
        qWarning() << "JTL fixture connection" << name << db.lastError().text();
    // The connection is returned even when opening failed; callers can tell by isOpen().
    return db;
}
