#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

// The program's sources for the structure tests: every *.cpp and *.h below
// root's src/, as its path relative to root and its text (a null text when
// it cannot be read).
namespace SourceFiles {

inline QList<QPair<QString, QString>> read(const QString &root)
{
    QList<QPair<QString, QString>> files;
    QDirIterator it(root + QStringLiteral("/src"), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QString name = QDir(root).relativeFilePath(path);
        files << qMakePair(name, file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll())
                                                                                  : QString());
    }
    return files;
}

// The findings of scan(path, text) over every source; a file that cannot
// be read is a finding of its own. Finding is { file, line, text }.
template <typename Finding, typename Scan>
QList<Finding> scanAll(const QString &root, Scan scan)
{
    QList<Finding> found;
    for (const auto &file : read(root)) {
        if (file.second.isNull())
            found << Finding { file.first, 0, QStringLiteral("cannot be read") };
        else
            found << scan(file.first, file.second);
    }
    return found;
}

} // namespace SourceFiles
