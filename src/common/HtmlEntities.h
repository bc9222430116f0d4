#pragma once

#include <QString>

// Fixed entity tables; each works through its table from the top. A null
// text gives an empty (not null) text.

// Decodes "&amp;", "&lt;", "&gt;" and the other entities of ad titles.
QString htmlUnescapeMarkup(const QString &text);
// Decodes the entities found in marketplace and shop texts; leaves "&lt;"
// and "&gt;" alone.
QString htmlUnescape(const QString &text);
// Encodes the euro sign, umlauts and sharp s as named entities.
QString umlautsToEntities(const QString &text);
