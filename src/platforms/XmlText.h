#pragma once

#include <QString>

// Text for XML documents that adapters write by hand (where the peer wants
// the exact bytes of its own examples). Characters XML 1.0 does not allow
// (control characters other than tab and line breaks, unpaired surrogates)
// are dropped, so outside text can never make the document ill-formed.
class XmlText
{
public:
    // Content of an element or an attribute value in double quotes:
    // "&", "<", ">" and the double quote escaped.
    static QString escaped(const QString &text);
    // A CDATA section of the text; a "]]>" inside is split across two
    // sections so it cannot end the first.
    static QString cdata(const QString &text);
    // The text without the characters XML does not allow.
    static QString allowedOnly(const QString &text);
};
