#pragma once

#include <QCoreApplication>
#include <QString>

// One read of a feed of the maker's download server (the update feed, the
// beta feed): its text, or in German why it could not be read. A feed that
// could not be read says nothing about the versions: the caller never
// takes it for "no newer version".
class MakerFeed
{
    Q_DECLARE_TR_FUNCTIONS(MakerFeed)

public:
    // GET of url; the version text is what stands between the first begin
    // and the next end after it; a feed without a readable version there is
    // not read.
    static MakerFeed fetch(const QString &url, int timeoutSeconds, const QString &begin, const QString &end);

    bool ok() const { return m_failure.isEmpty(); }
    const QString &text() const { return m_text; }
    // The feed's version text (a number above 0 by versionNumber); empty
    // when the feed was not read.
    const QString &version() const { return m_version; }
    // Empty when the feed was read; else the cause ("… nicht erreichbar …",
    // "… HTTP 503 …", "… keine Versionsangabe …").
    const QString &failure() const { return m_failure; }

private:
    QString m_text;
    QString m_version;
    QString m_failure;
};
