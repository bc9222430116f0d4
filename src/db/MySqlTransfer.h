#pragma once

#include "MySqlSettings.h"

#include <QObject>
#include <QStringList>

#include <functional>

class Dbfunc;

// Copies every table between the local SQLite file and the MySQL database
// the program runs on (the settings dialog's MySQL tab drives it). The
// dialog's Dbfunc is the MySQL side; the local file in its data directory is
// opened beside it as "convertConnection".
//
// Each table is read from the source before the target is touched, and is
// replaced inside one transaction on the target, so a failure leaves that
// table as it was. Rows that could not be copied are counted and reported.
// The tables are copied on threads of their own (see TableCopy) while run
// waits in a local event loop, so the caller's windows keep painting; the
// progress callbacks are called on the caller's thread. While a transfer
// runs the application property "datatransfer" is set.
class MySqlTransfer : public QObject
{
    Q_OBJECT

public:
    enum class Direction { Upload, Download };

    struct Progress
    {
        std::function<void(int value, int maximum)> progress;
        std::function<void(const QString &caption)> caption;
    };

    struct Result
    {
        // Refused: another workstation runs (or that could not be read), or a
        // publishing run of this one holds a claim; nothing was touched.
        enum Outcome { Completed, CannotOpenLocal, CannotCreateLog, Aborted, Refused };
        Outcome outcome = Completed;
        int messageKind = 0;          // showMessage kind: 0 information, 1 warning, 2 error
        QString message;              // German text for the user
        int rowsCopied = 0;
        int rowsNotCopied = 0;
        QStringList skippedTables;    // tables left untouched (SQLite's own excepted)
    };

    explicit MySqlTransfer(Dbfunc &mysql, QObject *parent = nullptr);

    Result run(Direction direction, const Progress &progress = {});

    static QString warningText(Direction direction);
    static QString logFileName() { return QStringLiteral("mysql_transfer.log"); }

    // Tries a connection "connectionTest" with the given settings. Refuses
    // the system database "mysql" without trying, and replaces a former
    // address of the hosted service by its current one (in settings, so the
    // dialog shows and saves it). On failure error holds the German text.
    static bool testConnection(MySqlSettings &settings, QString &error);

private:
    QString caption(const QString &table, int number, int tables) const;

    Dbfunc &m_mysql;
};
