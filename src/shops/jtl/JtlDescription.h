#pragma once

#include "JtlArticle.h"

#include <QString>

// The ad description of a JTL-Wawi article: the interface's template filled
// with the article's data ("[id]", "[desc]", "[sku]", "[title]", "[price]",
// "[netprice]", "[vat]", "[childs]" and the properties blocks), passed
// through the interface's text rules and tidied. Applies the title option
// (ADDTOTITLE[) and IGNOREPROPERTIES to the article as well.
namespace JtlDescription {
QString compose(const QString &templateText, const QString &options, JtlArticle &article);
} // namespace JtlDescription
