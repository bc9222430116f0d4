#pragma once

// The program's version text and its beta build text (empty for releases).
#define KALVENTO_VERSION "2.0.0"
#define KALVENTO_BETA ""
