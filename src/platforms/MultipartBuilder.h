#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A "multipart/form-data" body for the adapters whose peers take pictures
// as form uploads. Field and file names are written as quoted strings
// (quotes, backslashes and line breaks escaped, so a name can never end its
// header); the boundary is checked against every part's content: a peer's
// fixed boundary (setBoundary) is used unless a part contains it, otherwise,
// and by default, a random one.
class MultipartBuilder
{
public:
    void addField(const QString &name, const QString &value);
    void addFile(const QString &name, const QString &fileName, const QByteArray &contentType,
                 const QByteArray &data);

    // The fixed boundary the marketplaces' own clients send (markt.de,
    // kalaydo, Shpock and willhaben uploads).
    static const QByteArray kPeerBoundary;

    // The boundary to use when no part contains it (peers that expect one).
    void setBoundary(const QByteArray &boundary) { m_preferred = boundary; }

    // The body, built once with a boundary no part contains.
    QByteArray body();
    // "multipart/form-data; boundary=..." for the body just built.
    QByteArray contentType() const;
    QByteArray boundary() const { return m_boundary; }
    bool isEmpty() const { return m_parts.isEmpty(); }

    // The name as a quoted header parameter value.
    static QByteArray quoted(const QString &name);

private:
    struct Part
    {
        QByteArray headers;
        QByteArray data;
    };
    QList<Part> m_parts;
    QByteArray m_boundary;
    QByteArray m_preferred;
};
