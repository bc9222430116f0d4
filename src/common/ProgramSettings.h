#pragma once

#include <QSettings>

// The program's own settings store (organisation "Tessarok", application
// "KalventoV2"): window layout, splitters, column orders. Every layout key
// is written and read through this one store, never through a default
// QSettings whose names depend on what the application object was told.
QSettings programSettings();
