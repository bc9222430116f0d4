#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The entry point every fuzz driver defines (libFuzzer's, or FuzzReplay's
// main in the normal build). Returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// A QCoreApplication for readers that need one (application properties,
// temporary folders); made on the first call, Qt's messages silenced so the
// fuzzer is not slowed down by warnings about bad input.
void fuzzApplication();

// A folder for the files a driver writes, removed at exit: in /dev/shm when
// there is one, since the readers sync their files to disk.
QString fuzzScratchDir();

// The input as text, taken as UTF-8 (invalid sequences become U+FFFD).
QString fuzzText(const uint8_t *data, size_t size);
// The input as bytes (a copy).
QByteArray fuzzBytes(const uint8_t *data, size_t size);
// The first byte as a small number (0 when empty); the rest of the input
// follows at *data.
unsigned fuzzTakeByte(const uint8_t *&data, size_t &size);
