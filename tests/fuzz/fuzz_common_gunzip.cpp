// gunzip on compressed reply bodies. Besides not crashing: whatever it
// returns must be a whole stream's content, never the part of a cut-off one.
#include "FuzzSupport.h"
#include "HttpHelpers.h"

#include <zlib.h>

namespace {

// zlib's own verdict: the inflated bytes when the input holds one complete
// gzip or zlib stream, an empty result otherwise.
QByteArray referenceInflate(const QByteArray &in)
{
    z_stream s{};
    if (inflateInit2(&s, 47) != Z_OK)
        return {};
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    s.avail_in = uInt(in.size());
    QByteArray out;
    char buffer[4096];
    int ret = Z_OK;
    while (ret == Z_OK) {
        s.next_out = reinterpret_cast<Bytef *>(buffer);
        s.avail_out = sizeof(buffer);
        ret = inflate(&s, Z_NO_FLUSH);
        out.append(buffer, int(sizeof(buffer) - s.avail_out));
    }
    inflateEnd(&s);
    return ret == Z_STREAM_END ? out : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in = fuzzBytes(data, size);
    const QByteArray out = gunzip(in);
    if (!out.isEmpty() && out != referenceInflate(in))
        __builtin_trap();
    return 0;
}
