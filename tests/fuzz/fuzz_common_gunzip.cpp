// gunzip on compressed reply bodies. Besides not crashing: whatever it
// returns must be a whole stream's content, never the part of a cut-off one;
// with a limit it never gives more than one byte past it, and the reply
// unpacking built on it never hands on a body past its limit.
#include "FuzzSupport.h"
#include "HttpHelpers.h"
#include "ReplyBody.h"

#include <zlib.h>

namespace {

// zlib's own verdict: the inflated bytes when the input holds one complete
// gzip or zlib stream, an empty result otherwise; produced, when given,
// receives what came out before the stream ended or broke.
QByteArray referenceInflate(const QByteArray &in, QByteArray *produced = nullptr)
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
    if (produced)
        *produced = out;
    return ret == Z_STREAM_END ? out : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte sets the limit (in steps of 64 bytes), the rest is the stream.
    const qsizetype limit = qsizetype(fuzzTakeByte(data, size)) * 64;
    const QByteArray in = fuzzBytes(data, size);
    QByteArray produced;
    const QByteArray whole = referenceInflate(in, &produced);
    const QByteArray out = gunzip(in);
    if (!out.isEmpty() && out != whole)
        __builtin_trap();

    const QByteArray bounded = gunzip(in, limit);
    if (bounded.size() > limit + 1)
        __builtin_trap();
    // Within the limit the whole stream or nothing; past it its first bytes.
    if (bounded.size() <= limit ? (!bounded.isEmpty() && bounded != whole) : !produced.startsWith(bounded))
        __builtin_trap();

    QByteArray body = in;
    const ReplyBody::Unpack unpacked = ReplyBody::unpack(body, limit);
    if (body.size() > limit || (unpacked == ReplyBody::Unpack::TooLarge) != (bounded.size() > limit))
        __builtin_trap();
    if (unpacked == ReplyBody::Unpack::Done && body != whole)
        __builtin_trap();
    return 0;
}
