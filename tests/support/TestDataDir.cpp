/*
 * Builds a QTemporaryDir under the system's temp folder; Qt replaces the XXXXXX with random
 * characters.
 */
#include "TestDataDir.h"

#include <QDir>

TestDataDir::TestDataDir()
    : m_dir(QDir::tempPath() + QStringLiteral("/kvtest-XXXXXX"))
{
}

QString TestDataDir::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TestDataDir::filePath(const QString &name) const
{
    return m_dir.filePath(name);
}
