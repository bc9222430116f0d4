#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;
class QTextDecoder;

// Reads rows of text cells from CSV text, one row at a time, so that a
// preview of a large file reads only its head.
//
// - The separator and the text delimiter may be longer than one character;
//   an empty separator yields no rows, an empty delimiter reads every cell
//   as it stands.
// - A cell that starts with the delimiter runs to the next single delimiter;
//   a doubled delimiter inside stands for one, and separators and line breaks
//   inside belong to the cell. Text after the closing delimiter up to the
//   next separator is appended as it stands.
// - A delimiter that is never closed before the end of the input is taken
//   literally, so a stray quote spoils one cell and not the rest of the file.
// - Rows end at "\r\n", "\n" or "\r"; empty lines are skipped. A leading
//   byte-order mark is dropped.
class CsvReader
{
public:
    // How a file is encoded: UTF-8 when its bytes are valid UTF-8 (with or
    // without byte-order mark), UTF-16 with its byte-order mark, otherwise
    // Windows-1252, the encoding spreadsheets use on German Windows. A file
    // holding NUL bytes (and no UTF-16 mark) is no text at all.
    struct Encoding
    {
        QByteArray codec = QByteArrayLiteral("UTF-8");
        bool binary = false;
    };
    static Encoding detectEncoding(const QString &path);
    // The same for bytes in memory.
    static Encoding detectEncoding(const QByteArray &bytes);

    CsvReader(QIODevice *device, const QString &separator, const QString &textDelimiter,
              const QByteArray &codec = QByteArrayLiteral("UTF-8"));
    ~CsvReader();
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    // False when more than a few per cent of the cells hold characters no
    // text file has (undecodable bytes, control characters): a binary file
    // read as text.
    static bool isMostlyText(const QList<QStringList> &rows);

    // The next row; false at the end of the input (row left empty).
    bool readRow(QStringList &row);

    // The whole file (at most maxRows rows when maxRows >= 0); no rows when
    // the path or the separator is empty or the file cannot be opened.
    static QList<QStringList> readFile(const QString &path, const QString &separator, const QString &textDelimiter,
                                       int maxRows = -1, const QByteArray &codec = QByteArrayLiteral("UTF-8"));
    // The same for text in memory.
    static QList<QStringList> parse(const QString &text, const QString &separator, const QString &textDelimiter);

private:
    bool fill();
    bool ensure(int count);
    bool atText(const QString &text);
    bool atLineEnd();
    void skipLineEnd();
    QString readPlain();
    bool readQuoted(QString &cell);

    QIODevice *m_device = nullptr;
    QTextDecoder *m_decoder = nullptr;
    QString m_separator;
    QString m_delimiter;
    QString m_buffer;
    int m_pos = 0;
    int m_keep = -1;   // from here on fill() keeps the buffer (-1: nothing kept)
    bool m_started = false;
    bool m_unclosed = false;
};
