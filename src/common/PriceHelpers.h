#pragma once

#include <QString>

// Price texts as they come from marketplace pages, shops, CSV files and
// rules: German notation ("1.234,56"), a decimal point, Swiss apostrophes or
// a currency sign around the number.

// Whole-number text of a price. Without a flag the decimals are dropped;
// roundUp rounds any fraction up, roundHalf rounds from ,50 on.
QString parsePriceText(const QString &text, bool roundUp = false, bool roundHalf = false);

// A shop's price amount as a number text parsePriceText reads back: up to
// six significant digits, in fixed notation wherever the short form would
// take an exponent ("1e+06" for a million or for 999 999.5).
QString priceNumberText(double amount);

// Whether a price text holds a number and nothing else: digits with "."
// "," or "'" between them, blanks and a currency sign ("€", "EUR") around
// ("1.234,56", "12.50 €"). An empty text, a word ("auf Anfrage") or a
// number among other text is no price: unknown, never 0.
bool isPriceText(const QString &text);

// The whole-number part of a price as a number; 0 when unreadable.
double priceToNumber(const QString &text);

// German display text of a price written with a point ("12.50" -> "12,50",
// "12.00" -> "12").
QString normalizePriceText(const QString &text);

// Price with its price type for lists and messages: "50 €", "50 € VB",
// "Zu verschenken", "Tauschen", "Bester Preis".
QString priceTypeSuffix(const QString &priceType, const QString &price);
