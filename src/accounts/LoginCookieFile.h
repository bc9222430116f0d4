#pragma once

#include <QString>

#include <memory>

class PersistentCookieJar;

// The cookie jar of one browser log-in. The window writes into a temporary
// file beside the account's cookie file; only commit() (the log-in was
// accepted) puts it in place of the account's file, so a cancelled or failed
// log-in leaves the old session as it was.
class LoginCookieFile
{
public:
    // fileName: the account's cookie file, relative to the data directory.
    // restore: start from the cookies of that file (a session saved before).
    LoginCookieFile(const QString &fileName, bool restore);
    ~LoginCookieFile();
    LoginCookieFile(const LoginCookieFile &) = delete;
    LoginCookieFile &operator=(const LoginCookieFile &) = delete;

    PersistentCookieJar *jar() const { return m_jar.get(); }

    // Replaces the account's cookie file with what the jar holds. False when
    // the file could not be written (the old one is then kept).
    bool commit();
    // Drops the temporary file; the account's file stays untouched.
    void discard();

    QString filePath() const;
    QString temporaryPath() const;

private:
    QString m_fileName;
    std::unique_ptr<PersistentCookieJar> m_jar;
    bool m_done = false;
};
