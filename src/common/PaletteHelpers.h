#pragma once

// True when the application palette is dark: its window colour is less
// light than its window text colour.
bool isDarkPalette();
