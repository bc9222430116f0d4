#pragma once

#include <QString>

// Values out of the token text stored with a marketplace account. The member
// must be written in the spaced form "name" : "value"; otherwise, or when it
// is missing, the result is empty.
QString tokenUserIdToken(const QString &token);
QString tokenId(const QString &token);
