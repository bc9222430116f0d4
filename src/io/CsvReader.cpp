/*
 * Decodes a device chunk by chunk into one text buffer and cuts rows of cells from it, and
 * separately guesses a source's encoding from its raw bytes. readRow drives the parsing: it tries
 * readQuoted at an opening delimiter, falls back to readPlain, and both pull more text through
 * ensure and fill. They share m_buffer and m_pos, and since fill may drop text already read, an
 * index into the buffer other than m_pos and m_keep is void after a call that can fill. readFile
 * and parse wrap a reader around a file or a string.
 */
#include "CsvReader.h"

#include <QBuffer>
#include <QFile>
#include <QTextCodec>
#include <QTextDecoder>

namespace {
constexpr qint64 kChunkBytes = 1 << 16;

// Feeds the bytes of one source chunk by chunk; a UTF-8 sequence may
// straddle two chunks.
class EncodingProbe
{
public:
    EncodingProbe()
        : m_utf8(QTextCodec::codecForName("UTF-8"))
    {
    }

    void add(const QByteArray &chunk)
    {
        // Only the start of the source can hold the byte-order mark, so the test runs on the first
        // chunk alone.
        if (m_first) {
            m_first = false;
            if (chunk.startsWith("\xff\xfe") || chunk.startsWith("\xfe\xff"))
                m_utf16 = true;
        }
        // Latin letters in UTF-16 carry a NUL byte each, so the NUL test below must not see such a
        // source.
        if (m_utf16)
            return;
        if (chunk.contains('\0'))
            m_nul = true;
        // m_state carries the bytes of an unfinished sequence to the next call: "ü" split as C3 |
        // BC still counts as valid. One invalid byte settles the matter, and only the NUL test
        // goes on.
        if (m_validUtf8) {
            m_utf8->toUnicode(chunk.constData(), chunk.size(), &m_state);
            if (m_state.invalidChars > 0)
                m_validUtf8 = false;
        }
    }

    CsvReader::Encoding result() const
    {
        CsvReader::Encoding encoding;
        if (m_utf16) {
            encoding.codec = QByteArrayLiteral("UTF-16");
            return encoding;
        }
        encoding.binary = m_nul;
        // A sequence cut off by the end of the file is no UTF-8 either.
        if (!m_validUtf8 || m_state.remainingChars > 0)
            encoding.codec = QByteArrayLiteral("Windows-1252");
        return encoding;
    }

private:
    QTextCodec *m_utf8;
    QTextCodec::ConverterState m_state;
    bool m_first = true;
    bool m_utf16 = false;
    bool m_nul = false;
    bool m_validUtf8 = true;
};

} // namespace

CsvReader::Encoding CsvReader::detectEncoding(const QString &path)
{
    EncodingProbe probe;
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one: UTF-8, not binary.
    if (file.open(QIODevice::ReadOnly)) {
        for (;;) {
            const QByteArray chunk = file.read(kChunkBytes * 16);
            if (chunk.isEmpty())
                break;
            probe.add(chunk);
        }
    }
    return probe.result();
}

CsvReader::Encoding CsvReader::detectEncoding(const QByteArray &bytes)
{
    EncodingProbe probe;
    probe.add(bytes);
    return probe.result();
}

CsvReader::CsvReader(QIODevice *device, const QString &separator, const QString &textDelimiter,
                     const QByteArray &codec)
    : m_device(device)
    , m_separator(separator)
    , m_delimiter(textDelimiter)
{
    QTextCodec *textCodec = QTextCodec::codecForName(codec);
    if (!textCodec)
        textCodec = QTextCodec::codecForName("UTF-8");
    // The decoder is owned here and keeps its state between chunks, so a character split by a
    // chunk's end is still decoded whole. The device stays the caller's and must outlive the
    // reading.
    m_decoder = textCodec->makeDecoder();
}

CsvReader::~CsvReader()
{
    delete m_decoder;
}

// False means no more input. True promises no new characters, as a chunk may hold just a part of
// one; ensure therefore loops.
bool CsvReader::fill()
{
    if (!m_device || !m_device->isReadable())
        return false;
    const QByteArray chunk = m_device->read(kChunkBytes);
    if (chunk.isEmpty())
        return false;
    // Read text goes, but not from a kept place on.
    const int drop = m_keep >= 0 ? m_keep : m_pos;
    // With m_pos 500 and m_keep 10, ten characters go and the two become 490 and 0; with nothing
    // kept, all 500 go and m_pos becomes 0.
    m_buffer.remove(0, drop);
    m_pos -= drop;
    if (m_keep >= 0)
        m_keep = 0;
    m_buffer += m_decoder->toUnicode(chunk);
    // Waits for the first decoded character, as early chunks may yield none. A later U+FEFF is
    // data and stays.
    if (!m_started && !m_buffer.isEmpty()) {
        m_started = true;
        if (m_buffer.at(0) == QChar(0xFEFF))
            m_buffer.remove(0, 1);
    }
    return true;
}

// Makes count characters available from m_pos on. On false the input has ended, but the fewer
// characters left remain readable.
bool CsvReader::ensure(int count)
{
    while (m_buffer.size() - m_pos < count) {
        if (!fill())
            return m_buffer.size() - m_pos >= count;
    }
    return true;
}

bool CsvReader::atText(const QString &text)
{
    if (text.isEmpty() || !ensure(text.size()))
        return false;
    return m_buffer.midRef(m_pos, text.size()) == text;
}

bool CsvReader::atLineEnd()
{
    if (!ensure(1))
        return true;   // the end of the input ends the row too
    const QChar c = m_buffer.at(m_pos);
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

void CsvReader::skipLineEnd()
{
    if (!ensure(1))
        return;
    const QChar c = m_buffer.at(m_pos);
    if (c == QLatin1Char('\r')) {
        ++m_pos;
        // The two characters of "\r\n" may lie in different chunks, so the second is fetched
        // before it is looked at.
        if (ensure(1) && m_buffer.at(m_pos) == QLatin1Char('\n'))
            ++m_pos;
    } else if (c == QLatin1Char('\n')) {
        ++m_pos;
    }
}

// Up to the next separator or line end.
QString CsvReader::readPlain()
{
    QString text;
    // Needs a separator that is not empty; readRow returns early without one.
    const QChar separatorStart = m_separator.at(0);
    while (ensure(1)) {
        // The run no line end and no separator can begin in, at once.
        int end = m_pos;
        const int size = m_buffer.size();
        while (end < size) {
            const QChar c = m_buffer.at(end);
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == separatorStart)
                break;
            ++end;
        }
        if (end > m_pos)
            text += m_buffer.midRef(m_pos, end - m_pos);
        m_pos = end;
        if (end == size)
            continue;   // the chunk ended: read on
        // With the separator "||", the cell "a|b" stops at the lone "|", which is neither a line
        // end nor the separator, so it joins the text and the scan goes on.
        if (atLineEnd() || atText(m_separator))
            break;
        text += m_buffer.at(m_pos++);   // the separator's first character alone
    }
    return text;
}

// At an opening delimiter. False (position unchanged in effect) when the
// delimiter is never closed: the caller then reads the cell as plain text.
bool CsvReader::readQuoted(QString &cell)
{
    m_keep = m_pos;   // the buffer keeps the cell from its delimiter on
    m_pos += m_delimiter.size();
    cell.clear();
    for (;;) {
        if (!ensure(1)) {
            // Unclosed: back to the delimiter, which then counts as text.
            m_pos = m_keep;
            m_keep = -1;
            // No later delimiter can close a cell either: read the rest plainly.
            m_unclosed = true;
            return false;
        }
        // The run no delimiter can begin in, at once.
        int end = m_buffer.indexOf(m_delimiter.at(0), m_pos);
        if (end < 0)
            end = m_buffer.size();
        if (end > m_pos) {
            cell += m_buffer.midRef(m_pos, end - m_pos);
            m_pos = end;
            continue;
        }
        if (atText(m_delimiter)) {
            m_pos += m_delimiter.size();
            // A second delimiter right behind the first is a literal one: "a""b"c gives a"bc, the
            // final c coming from readPlain.
            if (atText(m_delimiter)) {
                m_pos += m_delimiter.size();
                cell += m_delimiter;
                continue;
            }
            break;
        }
        cell += m_buffer.at(m_pos++);
    }
    // Released before readPlain, so that fill can drop the finished cell's text again.
    m_keep = -1;
    cell += readPlain();
    return true;
}

bool CsvReader::readRow(QStringList &row)
{
    row.clear();
    if (m_separator.isEmpty())
        return false;
    for (;;) {
        if (!ensure(1))
            return false;
        const QChar c = m_buffer.at(m_pos);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            break;
        skipLineEnd();
    }
    for (;;) {
        QString cell;
        // After a failed readQuoted the cell holds a partial text, which this assignment replaces.
        // Once m_unclosed is set, no further cell is searched to the end of the input in vain.
        if (m_unclosed || !(atText(m_delimiter) && readQuoted(cell)))
            cell = readPlain();
        row << cell;
        // A separator promises another cell, even at the end of the input: "a;" gives "a" and an
        // empty cell.
        if (atText(m_separator)) {
            m_pos += m_separator.size();
            continue;
        }
        skipLineEnd();
        return true;
    }
}

QList<QStringList> CsvReader::readFile(const QString &path, const QString &separator, const QString &textDelimiter,
                                       int maxRows, const QByteArray &codec)
{
    QList<QStringList> rows;
    if (path.isEmpty() || separator.isEmpty())
        return rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    CsvReader reader(&file, separator, textDelimiter, codec);
    QStringList row;
    // The limit is tested first, so no row is read beyond it; maxRows 0 gives no rows.
    while ((maxRows < 0 || rows.size() < maxRows) && reader.readRow(row))
        rows << row;
    return rows;
}

QList<QStringList> CsvReader::parse(const QString &text, const QString &separator, const QString &textDelimiter)
{
    // The reader takes bytes, so the text is encoded to match its default codec. The buffer works
    // on this array, which must live as long as it does.
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(&buffer, separator, textDelimiter);
    QList<QStringList> rows;
    QStringList row;
    while (reader.readRow(row))
        rows << row;
    return rows;
}

bool CsvReader::isMostlyText(const QList<QStringList> &rows)
{
    constexpr int kPercentAllowed = 5;
    qint64 cells = 0;
    qint64 broken = 0;
    for (const QStringList &row : rows) {
        for (const QString &cell : row) {
            if (cell.isEmpty())
                continue;
            ++cells;
            for (const QChar c : cell) {
                const ushort u = c.unicode();
                if (u == QChar::ReplacementCharacter || u == 0x7f
                    || (u < 0x20 && u != '\t' && u != '\n' && u != '\r')) {
                    ++broken;
                    break;
                }
            }
        }
    }
    // Multiplied out to avoid a division: 1 broken cell in 20 passes (100 <= 100), 1 in 19 does
    // not (100 > 95). Empty cells do not count, and without any cells the answer is true.
    return broken * 100 <= cells * kPercentAllowed;
}
