#pragma once

#include <QString>

// The program's version text and the beta build it is. Both are compared as
// numbers (versionNumber): every component keeps its number of digits from
// one version to the next.
#define KALVENTO_VERSION "2.1.046"
#define KALVENTO_BETA "2.1.046.23"

// A version text with every "." removed, read as a decimal integer; 0 when
// the rest is no number ("2.1.046" gives 21046).
qint64 versionNumber(const QString &versionText);
