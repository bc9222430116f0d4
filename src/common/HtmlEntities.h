#pragma once

#include <QString>

// Fixed entity tables; each works through its table from the top. A null
// text gives an empty (not null) text.

// Decodes "&amp;", "&lt;", "&gt;" and the other entities of ad titles.
QString htmlUnescapeMarkup(const QString &text);
// Decodes the entities found in marketplace and shop texts; leaves "&lt;"
// and "&gt;" alone.
QString htmlUnescape(const QString &text);
// Decodes every character reference once: decimal and hexadecimal ones
// and the named entities of HTML ("&apos;" among them), "&lt;" and "&gt;"
// as well. A reference to no character or an unknown name stays as it is.
QString htmlDecodeEntities(const QString &text);
// The character a named entity stands for (the name without "&" and ";",
// letter case counts); 0 when HTML names none so.
char32_t htmlEntityCode(const QString &name);
// Encodes the euro sign, umlauts and sharp s as named entities.
QString umlautsToEntities(const QString &text);
