// The check of the Shpock operation texts fetched from the relay service:
// all ten blocks or none, each a JSON request body.
#include "FuzzSupport.h"
#include "ShpockDefinitions.h"

// Each block is read as JSON (see FuzzSupport.h).
FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList blocks;
    const bool good = ShpockDefinitions::parse(fuzzText(data, size), &blocks);
    if (good != (blocks.size() == ShpockDefinitions::operationNames().size()))
        __builtin_trap();
    return 0;
}
