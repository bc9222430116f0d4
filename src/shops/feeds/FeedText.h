#pragma once

#include "db/DbRow.h"

#include <QString>
#include <QVariantMap>

// The text rules both XML feeds share (data feeds and willhaben feeds).

// "<![CDATA[" value "]]>", a "]]>" inside the value split across two
// sections, so no value can end its section early. A value without "]]>"
// is written as it is.
QString feedCdata(const QString &value);

// The value as element text: "&", "<" and ">" escaped, everything else as
// it is (a value without them is written unchanged).
QString feedXmlText(const QString &value);

// The description of an ad as the feeds carry it: placeholders and text
// shortcuts filled in, the footer appended when it is not empty and not in
// the text yet, placeholders filled in once more (also those the first pass
// or the footer brought in), "%0d%0a" removed, "Doveraz" named
// "EIGENSCHAFTEN", style and class attributes removed (at most 100 of each)
// and every line break written as "<br/>".
QString feedDescription(const QVariantMap &row, const DbRows &shortcuts, const QString &footer = QString());

// A postal code without the place name in brackets: the text before the
// first "[", not trimmed.
QString feedPostalCode(const QString &code);
