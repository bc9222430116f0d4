#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// An "application/x-www-form-urlencoded" body, pairs in the order added.
// Every name and value is percent-encoded completely (everything but the
// unreserved characters), so no value can end its pair, add one, or turn
// into something else on the peer: a "+" travels as "%2B", a "%" as "%25".
//
// Utf8: the text's UTF-8 bytes are encoded. Latin1: for peers whose forms
// are ISO-8859-1; a character outside Latin-1 is first written as a numeric
// character reference ("&#8364;" for the euro sign), as a browser would send
// it in such a form, then the Latin-1 bytes are encoded.
class FormEncoder
{
public:
    enum class Charset { Utf8, Latin1 };

    explicit FormEncoder(Charset charset = Charset::Utf8);

    FormEncoder &add(const QString &name, const QString &value);
    const QList<QPair<QString, QString>> &pairs() const { return m_pairs; }
    bool isEmpty() const { return m_pairs.isEmpty(); }

    // The whole body: encoded pairs joined by "&".
    QByteArray body() const;

    // One text as it appears in a body of that charset.
    static QByteArray encode(const QString &text, Charset charset);
    // The text with every character outside Latin-1 written as "&#<code>;"
    // (decimal code point; a surrogate pair is one character, a lone
    // surrogate becomes U+FFFD).
    static QString withCharacterReferences(const QString &text);

private:
    Charset m_charset;
    QList<QPair<QString, QString>> m_pairs;
};
