#pragma once

#include <QString>

// Which marketplace an enquiry about a search result goes to. A result keeps
// its link in "seourl"; results of other sites than eBay Kleinanzeigen carry
// a site code after the address ("address||Q||colour" for Quoka,
// "address||w||colour||id" for willhaben). Every result is filed with
// ebay_active 1, so the code, not that flag, decides.
namespace EnquiryPlatform {

// "eBay Kleinanzeigen" (no code), "Quoka" ("Q"), "willhaben.at" ("w"), or
// an empty text for a site that takes no enquiries from us.
QString fromSeoUrl(const QString &seoUrl);

// The link address: the text before the first "||".
QString adAddress(const QString &seoUrl);

} // namespace EnquiryPlatform
