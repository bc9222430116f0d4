// The EXIF reader on picture files and on bare APP1 payloads.
#include "ExifReader.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ExifInfo info;
    info.parseJpeg(data, unsigned(size));
    ExifInfo block;
    block.parseExifBlock(data, unsigned(size));
    return 0;
}
