/*
 * Reads the test server's settings from the environment; unset variables give an empty host and
 * port 0, so available() is false. CI matches "true" in any case.
 */
#include "MariaDbFixture.h"

#include <QtGlobal>

MariaDbFixture MariaDbFixture::fromEnvironment()
{
    MariaDbFixture f;
    f.host = qEnvironmentVariable("KV_MYSQL_HOST");
    f.port = qEnvironmentVariableIntValue("KV_MYSQL_PORT");
    f.user = qEnvironmentVariable("KV_MYSQL_USER");
    f.password = qEnvironmentVariable("KV_MYSQL_PASSWORD");
    f.database = qEnvironmentVariable("KV_MYSQL_DATABASE");
    return f;
}

bool MariaDbFixture::requiredByCi()
{
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
