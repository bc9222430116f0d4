#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// A small JTL-Wawi database in SQLite holding the tables and columns the
// JTL-Wawi readers use, filled by the tests. The readers reach it either
// through QSQLITE or, as the program does, through QODBC and the SQLite
// ODBC driver (connection text odbcText()).
class JtlFixture
{
public:
    explicit JtlFixture(const QString &folder);
    ~JtlFixture();

    // Runs a statement on the fixture's own (writing) connection.
    bool exec(const QString &statement, const QVariantList &values = {});
    void insert(const QString &table, const QVariantMap &row);

    // Active article with a standard name (platform 1, language 1), net
    // price 10, tax class 1 (19 %), changed 2024-01-02 10:00:00; columns
    // overrides any column of tArtikel.
    void article(int id, const QVariantMap &columns = {}, const QString &name = QStringLiteral("Artikel"));
    void link(int article, int category);
    void stock(int article, double available, int active = 1);
    void category(int id, int parent, const QString &name, int language = 1, int shop = 0);
    void picture(int article, int picture, const QString &source, const QByteArray &bytes, int platform = 1,
                 int number = 0, int ebayUser = 0, int shop = 0);

    QString path() const { return m_path; }
    QString odbcText() const;
    // A reading connection: QODBC through the SQLite ODBC driver or
    // QSQLITE; readOnly opens the file read-only.
    QSqlDatabase open(const QString &name, bool odbc, bool readOnly = true) const;
    static bool odbcAvailable();

private:
    QString m_path;
    QString m_writer;
};
