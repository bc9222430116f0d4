/*
 * Collects form parts as pairs of finished headers and raw data, and joins them only when body()
 * runs. That call also settles the boundary which contentType() reads, so build the body first and
 * ask for the content type afterwards.
 */
#include "MultipartBuilder.h"

#include <QRandomGenerator>

const QByteArray MultipartBuilder::kPeerBoundary = "Boundary+4DA39D755048D91B";

QByteArray MultipartBuilder::quoted(const QString &name)
{
    QByteArray out = "\"";
    // Working on single bytes is sound because every byte of a multi-byte UTF-8 character is 0x80
    // or above, so none can be mistaken for a quote or line break.
    for (const char c : name.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out + '"';
}

void MultipartBuilder::addField(const QString &name, const QString &value)
{
    m_parts.append({ "Content-Disposition: form-data; name=" + quoted(name) + "\r\n", value.toUtf8() });
}

void MultipartBuilder::addFile(const QString &name, const QString &fileName, const QByteArray &contentType,
                               const QByteArray &data)
{
    QByteArray type = contentType;
    // A line break left in the type would start a new header line inside the part.
    type.replace('\r', ' ').replace('\n', ' ');
    m_parts.append({ "Content-Disposition: form-data; name=" + quoted(name) + "; filename=" + quoted(fileName)
                         + "\r\nContent-Type: " + (type.isEmpty() ? QByteArray("application/octet-stream") : type)
                         + "\r\n",
                     data });
}

QByteArray MultipartBuilder::body()
{
    auto clashes = [this](const QByteArray &candidate) {
        for (const Part &part : qAsConst(m_parts))
            if (part.data.contains(candidate) || part.headers.contains(candidate))
                return true;
        return false;
    };
    m_boundary = m_preferred;
    // With no preferred boundary the loop draws a random one at once; a clash with any part draws
    // again.
    while (m_boundary.isEmpty() || clashes(m_boundary)) {
        m_boundary = "----kalvento" + QByteArray::number(QRandomGenerator::global()->generate64(), 16)
            + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    }

    QByteArray out;
    for (const Part &part : qAsConst(m_parts))
        out += "--" + m_boundary + "\r\n" + part.headers + "\r\n" + part.data + "\r\n";
    out += "--" + m_boundary + "--\r\n";
    return out;
}

QByteArray MultipartBuilder::contentType() const
{
    return "multipart/form-data; boundary=" + m_boundary;
}
