#pragma once

#include <QList>
#include <QMutex>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QString>

// A cookie jar kept in a file of the data directory (application property
// "currentDataPath" followed by the file name), so that a marketplace session
// survives a restart. Read once at construction, written at destruction.
//
// The file is written atomically with owner-only permissions. Saving merges
// with what is on disk: cookies that another jar on the same file added or
// changed meanwhile are kept, unless this jar changed or removed the same
// cookie itself.
class PersistentCookieJar : public QNetworkCookieJar
{
    Q_OBJECT
public:
    PersistentCookieJar(QObject *parent, const QString &fileName);
    ~PersistentCookieJar() override;

    void load();
    // Writes the file now (the destructor calls it).
    void save();

    QString filePath() const;

    QList<QNetworkCookie> cookiesForUrl(const QUrl &url) const override;
    bool setCookiesFromUrl(const QList<QNetworkCookie> &cookieList, const QUrl &url) override;

private:
    mutable QMutex m_mutex;
    QString m_fileName;
    QList<QNetworkCookie> m_loaded; // the file's cookies as this jar last read or wrote them
};
