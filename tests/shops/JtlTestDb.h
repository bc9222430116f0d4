#pragma once

#include "JtlFixture.h"

#include "shops/jtl/JtlSqlDatabase.h"

#include <QSqlDatabase>
#include <QTest>
#include <QUuid>

#include <memory>

// A reading connection to a JTL fixture through the chosen driver, with
// the JTL-Wawi database layer on top; removed again at the end of the test.
struct JtlTestDb
{
    JtlTestDb(const JtlFixture &fixture, bool odbc, bool readOnly = true)
        : name(QStringLiteral("jtltest_") + QUuid::createUuid().toString(QUuid::Id128))
    {
        connection = fixture.open(name, odbc, readOnly);
        jtl = std::make_unique<JtlSqlDatabase>(connection, JtlSqlDatabase::dialectOf(connection));
    }
    ~JtlTestDb()
    {
        jtl.reset();
        connection.close();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    // The data column "odbc" of a test run through both drivers.
    static void addDrivers()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("qsqlite") << false;
        QTest::newRow("qodbc") << true;
    }

    QString name;
    QSqlDatabase connection;
    std::unique_ptr<JtlSqlDatabase> jtl;
};
