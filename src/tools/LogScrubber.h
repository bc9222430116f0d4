#pragma once

#include <QString>
#include <QStringList>

class Dbfunc;

// Takes credentials out of a text that leaves the program (the log file
// attached to a support request): every known secret of this installation
// and every value written after a name such as "password=" or "token:"
// becomes "***". The log itself never holds these on purpose; this is the
// guard for a line that slipped through.
class LogScrubber
{
public:
    explicit LogScrubber(const QStringList &secrets = {});
    // The secrets stored in this installation: account passwords and
    // tokens (stored and deciphered), the password hash the relay gets
    // (its PASSWORD header), the shop interfaces' credentials, the
    // community password and token, the settings lock.
    static LogScrubber fromDatabase(Dbfunc &db);

    void addSecret(const QString &secret);
    QString scrub(QString text) const;
    const QStringList &secrets() const { return m_secrets; }

private:
    QStringList m_secrets;
};
