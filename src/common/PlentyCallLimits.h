#pragma once

#include <QMap>
#include <QString>

// The call limits of the plentymarkets REST interface, read from the
// headers of a reply just received. One rule for the importer and the
// interface's setup dialog; neither waits here, the caller does (the
// importer through the worker wait, so tests need not sleep).
namespace PlentyCallLimits {

inline constexpr char kShortLeft[] = "X-Plenty-Global-Short-Period-Calls-Left";
inline constexpr char kShortDecay[] = "X-Plenty-Global-Short-Period-Decay";
inline constexpr char kLongLeft[] = "X-Plenty-Global-Long-Period-Calls-Left";

// The pause before the next call the rule asks for.
inline constexpr int kPauseSeconds = 60;

// A header value as a decimal integer; a missing header or a value that is
// no number reads as 0.
int headerNumber(const QMap<QString, QString> &headers, const char *name);

} // namespace PlentyCallLimits

// How long to pause before the next call: 0 (no pause), 60, or -1 when the
// long period's calls are used up. Without the short-period header: 0.
// Otherwise -1 when the long-period calls left are 0 or fewer (also when
// that header is missing); 60 when 10 or fewer short-period calls are left
// (with the decay header it logs the calls left and the decay); else 0.
// Header names are compared exactly.
int waitForPlentyCalls(const QMap<QString, QString> &headers);
