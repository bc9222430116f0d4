#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The form posts of the community scripts (relay service and download
// server): fields in the given order, every value percent-encoded exactly
// once, so "%", "+" and "?" arrive as typed. 30 s time-out, no redirects.
// The body of the reply, empty on any failure.
using CommunityFields = QList<QPair<QString, QString>>;

QString postCommunityForm(const QString &url, const CommunityFields &fields);

// An address under the relay service (application property "kvapiurl").
QString relayScriptUrl(const QString &path);
// An address under the maker's download server (endpoint "makerweb").
QString downloadServerUrl(const QString &path);
