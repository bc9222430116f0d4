#pragma once

#include <QTemporaryDir>
#include <QString>

// A fresh, empty data directory for one test, removed afterwards.
// path() ends in "/" like the application property "datadir".
class TestDataDir
{
public:
    TestDataDir();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const;
    QString filePath(const QString &name) const;

private:
    QTemporaryDir m_dir;
};
