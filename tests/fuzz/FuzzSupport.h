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
// A JSON reply as Qt's reader understood it, written out again: its
// escapes resolved ("\u0041CTIVE" and "conversation\s", an unknown escape
// taken as its letter, read as the plain words), so what the reader found
// in it can be looked for as text. Empty when the reader refused it.
QString fuzzJsonAsRead(const QString &reply);
// The first byte as a small number (0 when empty); the rest of the input
// follows at *data.
unsigned fuzzTakeByte(const uint8_t *&data, size_t &size);

// For drivers whose parser hands the input to Qt's JSON reader: it loses
// the container of a duplicate key (see tests/sanitizers/lsan.supp), and
// that suppression names QJsonDocument::fromJson, a frame only full
// allocation stacks reach (slower, a few seconds per 20 000 inputs).
#define FUZZ_FULL_ALLOCATION_STACKS()                                                                   \
    extern "C" const char *__asan_default_options() { return "fast_unwind_on_malloc=0"; }
