/*
 * Checks that pictures can be decoded from the program's resources, in two ways. One case scans
 * the source tree as plain text for picture paths, the other builds a folder tree on a database in
 * a test directory and asks the model for its nodes' icon paths. Both use the same decoding check
 * and gather the misses before they assert, so one failing run lists them together. Qt Test calls
 * initTestCase() before either case.
 */
#include "MainWindow.h"

#include "TestDataDir.h"
#include "db/Dbfunc.h"
#include "folders/FolderModel.h"
#include "folders/FolderTreeBuilder.h"
#include "folders/FolderTreeItem.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

// Every picture the sources and forms name is in the program's resources,
// and so is every icon the folder tree builds from its description.
class TestResources : public QObject
{
    Q_OBJECT

private:
    static bool isPicture(const QString &path)
    {
        // canRead() looks only at the start of the data, so the picture is decoded as well: a good
        // header alone does not pass.
        QImageReader reader(path);
        return reader.canRead() && !reader.read().isNull();
    }

    // Appends the descendants depth first, a parent before its children; the node passed in is
    // left out.
    static void collectNodes(FolderTreeItem *node, QList<FolderTreeItem *> &out)
    {
        for (FolderTreeItem *child : qAsConst(node->children)) {
            out << child;
            collectNodes(child, out);
        }
    }

private slots:
    void initTestCase() { MainWindow::initResources(); }

    void everyNamedPictureResolves()
    {
        // ":/…" or "qrc:/…" up to a picture suffix; built names (a prefix
        // and a variable part) and pixmap-cache keys ("…png__img") are not
        // whole paths and are left out.
        static const QRegularExpression named(
            QStringLiteral("(?<![A-Za-z])(?:qrc)?:/[A-Za-z0-9_./-]+\\.(?:png|jpg|jpeg|ico|gif|svg)(?![A-Za-z0-9_])"));
        // Keyed by path, so a picture named in several files is checked once and reported with the
        // file read last.
        QMap<QString, QString> paths;
        // The checkout, named by CTest's environment for the test.
        const QString source = qEnvironmentVariable("KV_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "KV_SOURCE_DIR does not name the checkout");
        QDirIterator files(source + QStringLiteral("/src"),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            auto it = named.globalMatch(text);
            while (it.hasNext()) {
                QString path = it.next().captured(0);
                // "qrc:/a/b.png" loses its first three characters and becomes ":/a/b.png", the
                // form QImageReader opens; both spellings then share one entry.
                if (path.startsWith(QLatin1String("qrc:")))
                    path.remove(0, 3);
                paths.insert(path, files.fileName());
            }
        }
        // A scan that matched little or nothing would leave the list of misses empty and pass,
        // hence the lower bound on distinct paths.
        QVERIFY(paths.size() >= 68);
        QStringList missing;
        for (auto it = paths.cbegin(); it != paths.cend(); ++it)
            if (!isPicture(it.key()))
                missing << it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')');
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void folderTreeIconsResolve()
    {
        TestDataDir dir;
        QVERIFY(dir.isValid());
        Dbfunc db(dir.path(), nullptr);
        QVERIFY(db.lastError.isEmpty());
        FolderTreeBuilder builder(&db);
        FolderModel model(builder.buildLines().join(QLatin1Char('\n')), &db, nullptr, nullptr, nullptr);
        QList<FolderTreeItem *> nodes;
        collectNodes(model.root(), nodes);
        QVERIFY(nodes.size() > 10);
        // Interface folders of every shop kind, inactive and blocked nodes.
        QList<FolderTreeItem *> extra;
        for (const QString &platform : {"Shopware", "eBay", "JTL", "plentymarkets", "afterbuy", "magento",
                                         "woocommerce", "individual"})
            extra << new FolderTreeItem(50, -33, platform, FolderTreeBuilder::iconForPlatform(platform, QString()));
        extra << new FolderTreeItem(51, -9, QStringLiteral("Eigener Ordner"), QStringLiteral("folder_green"));
        extra << new FolderTreeItem(52, -4, QStringLiteral("Ablage"), QStringLiteral("Open-folder-full_blue"));
        extra << new FolderTreeItem(53, -5, QStringLiteral("Agent"), QStringLiteral("block"));
        extra.last()->active = false;
        nodes << extra;
        QStringList missing;
        for (FolderTreeItem *node : qAsConst(nodes)) {
            const QString path = FolderModel::decorationPath(node);
            // An empty path counts as a node without an icon, not as a miss.
            if (!path.isEmpty() && !isPicture(path))
                missing << node->name + QStringLiteral(": ") + path;
        }
        // Done before the check, since a failed QVERIFY2 returns from the function. Only the nodes
        // made here are deleted; the others in the list belong to the model's tree.
        qDeleteAll(extra);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
