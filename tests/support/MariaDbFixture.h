#pragma once

#include <QString>

// Where the test command's private MariaDB server is: read from the
// environment (KV_MYSQL_HOST, KV_MYSQL_PORT, KV_MYSQL_USER, KV_MYSQL_PASSWORD,
// KV_MYSQL_DATABASE). Use KV_REQUIRE_MARIADB() at the top of a MySQL-mode
// test (or data row): with CI=true a missing server fails the test, run
// locally without one the test is skipped with a clear message.
struct MariaDbFixture
{
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString database;

    static MariaDbFixture fromEnvironment();
    bool available() const { return !host.isEmpty() && port > 0; }
    static bool requiredByCi();
};

#define KV_REQUIRE_MARIADB()                                                                  \
    do {                                                                                      \
        if (!MariaDbFixture::fromEnvironment().available()) {                                 \
            if (MariaDbFixture::requiredByCi())                                               \
                QFAIL("CI=true but no MariaDB test server (KV_MYSQL_HOST/KV_MYSQL_PORT unset)"); \
            QSKIP("no MariaDB test server: run the README's test command to start one");      \
        }                                                                                     \
    } while (0)
