#pragma once

// Small helpers of the CSV import tests: files, dialogs opened on them,
// items and their values.

#include "MessageBoxRecorder.h"

#include "db/Dbfunc.h"
#include "io/CsvImport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QString>
#include <QVariantMap>

#include <memory>

inline QString writeCsv(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A dialog on the file, the same-name question answered with autoMap.
inline std::unique_ptr<CsvImport> openImport(const QString &path, bool autoMap, int folder = 7)
{
    auto dialog = std::make_unique<CsvImport>(folder);
    MessageBoxRecorder boxes;
    boxes.answerNext(autoMap);
    dialog->openCsvFile(path);
    return dialog;
}

template <class W>
W *child(CsvImport &dialog, const char *name)
{
    return dialog.findChild<W *>(QLatin1String(name));
}

inline void chooseMode(CsvImport &dialog, int mode, const QString &key = QString())
{
    child<QComboBox>(dialog, "ImportModus")->setCurrentIndex(mode);
    if (!key.isEmpty()) {
        QComboBox *update = child<QComboBox>(dialog, "UpdateField");
        update->setCurrentIndex(update->findData(key));
    }
}

// Files the new ads under a stored account, so that OK does not ask for one.
inline void chooseAccount(CsvImport &dialog, Dbfunc &db)
{
    const int account = db.insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "username", "k@b.de" } }, "accounts");
    dialog.fillAccountBox();
    QComboBox *accounts = child<QComboBox>(dialog, "AccountImport");
    accounts->setCurrentIndex(accounts->findData(QString::number(account)));
}

inline int addItem(Dbfunc &db, const QVariantMap &values)
{
    return db.insertRecord(values, QStringLiteral("items"));
}

inline QString itemValue(Dbfunc &db, int id, const QString &column)
{
    return db.selectValue(QStringLiteral("SELECT `%1` FROM items WHERE id=%2").arg(column).arg(id));
}
