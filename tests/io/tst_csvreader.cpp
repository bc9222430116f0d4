/*
 * Writes byte strings to temporary files and compares what CsvReader::readFile returns with the
 * expected rows of cells. The table in parse_data feeds parse, one call per entry, with separator
 * and delimiter as text so that longer and empty ones can be tried. The other two tests build
 * their own files, for size and row limit and for the codec. Each test closes its file before
 * reading it back, because QFile holds written bytes in a buffer until then.
 */
#include "TestDataDir.h"

#include "io/CsvReader.h"

#include <QFile>
#include <QtTest>

using Rows = QList<QStringList>;
Q_DECLARE_METATYPE(Rows)

class tst_CsvReader : public QObject
{
    Q_OBJECT

private slots:
    // Files as spreadsheet programs write them, and broken ones.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<Rows>("rows");
        // The line break inside the quoted cell stays as CR LF in the value, while the same two
        // bytes outside quotes end the row. The last row ends in a separator, which gives it an
        // empty second cell.
        QTest::newRow("spreadsheet export, CRLF, quotes doubled, break inside a cell")
            << QByteArray("title;price\r\n\"Rad \"\"Classic\"\"\";\"12,50\"\r\n\"zwei\r\nZeilen\";\r\n") << ";" << "\""
            << Rows{ { "title", "price" }, { "Rad \"Classic\"", "12,50" }, { "zwei\r\nZeilen", "" } };
        QTest::newRow("byte-order mark and umlauts")
            << QByteArray("\xef\xbb\xbf" "Größe,Preis\n\"Weiß\",5\n") << "," << "\""
            << Rows{ { "Größe", "Preis" }, { "Weiß", "5" } };
        // The two empty lines after "a;b" give no rows, and the lone CR after "1;2" ends a row
        // just as LF and CR LF do.
        QTest::newRow("empty lines and mixed line ends")
            << QByteArray("a;b\n\n\r\n1;2\r3;4\r\n\n") << ";" << "\""
            << Rows{ { "a", "b" }, { "1", "2" }, { "3", "4" } };
        // A line holding just the separator has two empty cells and is kept, unlike the empty
        // lines of the entry above.
        QTest::newRow("a row of empty cells is a row") << QByteArray("a;b\n;\n") << ";" << "\""
                                                       << Rows{ { "a", "b" }, { "", "" } };
        // The opening quote finds no partner, so it stays in the cell as text and the separator
        // behind it still splits: "kaputt and x. The row 1;2 is read as usual.
        QTest::newRow("unbalanced quote spoils one cell only")
            << QByteArray("a;b\n\"kaputt;x\n1;2\n") << ";" << "\""
            << Rows{ { "a", "b" }, { "\"kaputt", "x" }, { "1", "2" } };
        QTest::newRow("text after the closing quote") << QByteArray("\"ab\"c;d\n") << ";" << "\""
                                                      << Rows{ { "abc", "d" } };
        QTest::newRow("quote inside an unquoted cell") << QByteArray("5\" Zoll;x\n") << ";" << "\""
                                                       << Rows{ { "5\" Zoll", "x" } };
        QTest::newRow("separator of several characters") << QByteArray("a||b||\"c||d\"\n") << "||" << "\""
                                                         << Rows{ { "a", "b", "c||d" } };
        QTest::newRow("tab, no delimiter") << QByteArray("\"a\"\tb\n") << "\t" << ""
                                           << Rows{ { "\"a\"", "b" } };
        QTest::newRow("trailing separator, no final line end") << QByteArray("a;") << ";" << "\""
                                                               << Rows{ { "a", "" } };
        // Without a separator the result is no rows at all, not one cell per line.
        QTest::newRow("empty separator reads nothing") << QByteArray("a;b\n") << "" << "\"" << Rows{};
        QTest::newRow("empty input") << QByteArray() << ";" << "\"" << Rows{};
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, separator);
        QFETCH(QString, delimiter);
        QFETCH(Rows, rows);
        TestDataDir dir;
        const QString path = dir.filePath("f.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(CsvReader::readFile(path, separator, delimiter), rows);
    }

    // Cells and line ends that straddle the reader's chunks, and the row
    // limit of the preview.
    void largeFileAndRowLimit()
    {
        TestDataDir dir;
        const QString path = dir.filePath("big.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The characters that need quoting stand at the end of the cell, behind 70000 plain ones.
        // This undoubled form is the value expected back; the copy below has its quote doubled for
        // the file.
        const QString longCell = QString(70000, QLatin1Char('x')) + QStringLiteral(";\"\r\n");
        QString written = longCell;
        written.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        // Each row takes 70011 bytes: number and separator 2, quotes 2, cell 70005, line end 2.
        for (int i = 0; i < 3; ++i)
            file.write(QStringLiteral("%1;\"%2\"\r\n").arg(i).arg(written).toUtf8());
        file.close();
        const Rows all = CsvReader::readFile(path, QStringLiteral(";"), QStringLiteral("\""));
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(2), (QStringList{ "2", longCell }));
        QCOMPARE(CsvReader::readFile(path, QStringLiteral(";"), QStringLiteral("\""), 2).size(), 2);
        // A file that does not exist gives an empty list, the same as an empty file.
        QVERIFY(CsvReader::readFile(dir.filePath("fehlt.csv"), QStringLiteral(";"), QStringLiteral("\"")).isEmpty());
    }

    void latin1Codec()
    {
        TestDataDir dir;
        const QString path = dir.filePath("l.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The literal is split because a hex escape takes every hex digit that follows, and the
        // "e" would be read as part of it.
        file.write("Stra\xdf" "e;1\n");
        file.close();
        // The -1 fills the place of the row limit so that the codec can be named; the row still
        // comes back.
        QCOMPARE(CsvReader::readFile(path, QStringLiteral(";"), QStringLiteral("\""), -1, "ISO-8859-1"),
                 (Rows{ { QStringLiteral("Straße"), "1" } }));
    }
};

QTEST_MAIN(tst_CsvReader)
#include "tst_csvreader.moc"
