/*
 * Decides reply by reply whether a redirect is followed and prepares the request for the next hop.
 * next() tests the reply, the hop limit and the target before onHop is asked, and the walk
 * advances only when the answer is Follow. What is dropped on the way, body or credentials, stays
 * dropped for later hops.
 */
#include "RedirectWalk.h"

#include "HttpHelpers.h"

#include <utility>

namespace {

int effectivePort(const QUrl &url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

} // namespace

bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

RedirectWalk::RedirectWalk(const QNetworkRequest &first, const QByteArray *body, RedirectRule rule)
    : m_rule(std::move(rule))
    , m_first(first.url())
    , m_request(first)
    , m_body(body ? *body : QByteArray())
    , m_hasBody(body != nullptr)
{
}

RedirectWalk::Step RedirectWalk::next(int status, const QByteArray &location)
{
    if (status < 300 || status > 399 || location.isEmpty())
        return Step::Done;
    const QUrl from = m_request.url();
    // A relative location is resolved against the current address. m_target is set even when the
    // step ends in a refusal.
    m_target = from.resolved(QUrl(QString::fromUtf8(location.trimmed())));
    if (m_rule.stopAtSelf && m_target == from)
        return Step::Done;
    if (m_hops >= m_rule.maxRedirects)
        return Step::TooMany;
    if (!isWebUrl(m_target)
        || (from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && m_target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0))
        return Step::BadTarget;

    // Changes go to a copy, so Stop or Refuse leaves m_request and the hop count untouched.
    QNetworkRequest request(m_request);
    request.setUrl(m_target);
    // Only 307 and 308 repeat the body; a 302 drops it, and a 307 after that has none left to
    // send.
    bool keepBody = m_hasBody && (status == 307 || status == 308);
    const bool crossOrigin = !isSameOrigin(m_target, m_first);
    if (crossOrigin || m_leftOrigin) {
        // Once the walk has left the first origin it carries no credentials
        // and no body, also when a later hop leads back.
        for (const QByteArray &name : m_rule.credentialHeaders)
            request.setRawHeader(name, QByteArray());
        keepBody = false;
    }
    // An invalid QVariant removes the header, which would otherwise describe a body no longer
    // sent.
    if (m_hasBody && !keepBody)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());

    RedirectHop hop;
    hop.from = from;
    hop.to = m_target;
    hop.status = status;
    hop.number = m_hops + 1;
    hop.crossOrigin = crossOrigin;
    // Points to a local copy, valid only during the onHop call.
    hop.request = &request;
    if (m_rule.onHop) {
        switch (m_rule.onHop(hop)) {
        case RedirectRule::Decision::Stop:
            return Step::Done;
        case RedirectRule::Decision::Refuse:
            return Step::Refused;
        case RedirectRule::Decision::Follow:
            break;
        }
    }
    m_request = request;
    m_leftOrigin = m_leftOrigin || crossOrigin;
    if (!keepBody) {
        m_hasBody = false;
        m_body.clear();
    }
    ++m_hops;
    return Step::Follow;
}
