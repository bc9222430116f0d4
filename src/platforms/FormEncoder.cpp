/*
 * Pairs are stored as plain text and encoded only when body() is called, so pairs() gives back
 * what add() received.
 */
#include "FormEncoder.h"

#include <QUrl>

FormEncoder::FormEncoder(Charset charset)
    : m_charset(charset)
{
}

FormEncoder &FormEncoder::add(const QString &name, const QString &value)
{
    m_pairs.append(qMakePair(name, value));
    return *this;
}

QByteArray FormEncoder::body() const
{
    QByteArray out;
    for (const auto &pair : m_pairs) {
        // Even an empty pair adds "=", so out is empty only before the first pair.
        if (!out.isEmpty())
            out += '&';
        out += encode(pair.first, m_charset) + '=' + encode(pair.second, m_charset);
    }
    return out;
}

QByteArray FormEncoder::encode(const QString &text, Charset charset)
{
    // References must come before toLatin1(), which cannot hold characters above 0xFF. Their own
    // "&", "#" and ";" are then percent-encoded too: the euro sign ends as "%26%238364%3B".
    const QByteArray bytes = charset == Charset::Latin1 ? withCharacterReferences(text).toLatin1() : text.toUtf8();
    return bytes.toPercentEncoding();
}

QString FormEncoder::withCharacterReferences(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() <= 0xFF) {
            out += c;
            continue;
        }
        uint code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
            // The low half is already part of code; without this step the next pass would add a
            // stray "&#65533;".
            ++i;
        } else if (c.isSurrogate()) {
            code = 0xFFFD;
        }
        out += QStringLiteral("&#") + QString::number(code) + QLatin1Char(';');
    }
    return out;
}
