#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QUrl>

#include <functional>

// The one way this program follows HTTP redirects. The caller sends each
// hop itself (its own manager, time-out and reply reading) and hands the
// status and "Location" of every answer to next(); the walk decides whether
// and where to go on and prepares the next request. Rules for every hop:
// only http/https addresses with a host, never from https down to http, at
// most maxRedirects hops; a hop that leaves the first request's origin
// (scheme, host, port) drops the credential headers and the body, and so do
// all hops after it. 301, 302 and 303 turn a POST into a GET without body;
// 307 and 308 repeat it (on the same origin only).

constexpr int kMaxRedirects = 10;

// One redirect about to be followed, for the rule's per-hop callback.
struct RedirectHop
{
    QUrl from;                  // the address that answered with the redirect
    QUrl to;                    // where it leads (absolute)
    int status = 0;             // the redirect's HTTP status
    int number = 0;             // 1 for the first redirect
    bool crossOrigin = false;   // to lies outside the first request's origin
    QNetworkRequest *request = nullptr;   // the next request; the callback may set headers
};

struct RedirectRule
{
    // What a caller's callback makes of one hop: follow it, end the walk
    // with the redirect reply as the answer, or fail.
    enum class Decision { Follow, Stop, Refuse };

    int maxRedirects = 5;
    // The standard ones and those the eBay Kleinanzeigen relay and mobile
    // API carry the account in (its token, user name, password and its
    // hash, the challenge answer).
    QList<QByteArray> credentialHeaders = { "Authorization", "Proxy-Authorization", "Cookie", "TOKEN", "USERNAME",
                                            "PASSWORD", "PASSWORD2", "CHALPO", "x-ecg-authorization-user" };
    // A redirect back to the very address that sent it ends the walk (the
    // reply is the answer) instead of asking again.
    bool stopAtSelf = false;
    // Only a header named exactly "Location" (case and all) leads on; for
    // peers whose own clients read it so.
    bool exactLocationName = false;
    // Called for every hop that passed the rules above, after the request
    // was prepared (Referer, a token of the new address, a target the caller
    // restricts).
    std::function<Decision(RedirectHop &)> onHop;
};

class RedirectWalk
{
public:
    enum class Step {
        Done,        // no redirect (or the callback stopped): the reply is the answer
        Follow,      // send request() with body() next
        TooMany,     // the cap is reached
        BadTarget,   // not http/https with a host, or down from https to http
        Refused      // the callback refused the hop
    };

    RedirectWalk(const QNetworkRequest &first, const QByteArray *body, RedirectRule rule);

    // The request to send now and its body (null: a GET).
    const QNetworkRequest &request() const { return m_request; }
    const QByteArray *body() const { return m_hasBody ? &m_body : nullptr; }
    // Redirects followed so far.
    int hops() const { return m_hops; }
    // The target of the last redirect seen (for texts).
    const QUrl &target() const { return m_target; }
    const RedirectRule &rule() const { return m_rule; }

    // Judges the answer to request(): its status and "Location" header.
    Step next(int status, const QByteArray &location);

private:
    RedirectRule m_rule;
    QUrl m_first;
    QNetworkRequest m_request;
    QByteArray m_body;
    bool m_hasBody = false;
    bool m_leftOrigin = false;
    int m_hops = 0;
    QUrl m_target;
};

// Scheme, host (any case) and port (default ports filled in) are equal.
bool isSameOrigin(const QUrl &a, const QUrl &b);
