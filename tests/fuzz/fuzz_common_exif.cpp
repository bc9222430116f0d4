// The EXIF reader on picture files and on bare APP1 payloads.
#include "ExifReader.h"
#include "FuzzSupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ExifInfo info;
    info.parseJpeg(data, unsigned(size));
    ExifInfo block;
    block.parseExifBlock(data, unsigned(size));
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    ExifInfo head;
    head.parseJpegHead(device);
    return 0;
}
