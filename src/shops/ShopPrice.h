#pragma once

#include <QtGlobal>

// The whole-number price of a shop amount as the importers store it: the
// amount written with six significant digits (fixed notation from one
// million on, so large prices stay numbers), its whole part raised by one
// when the first digit after the point is not 0 (19.99 gives 20, 19.05
// gives 19). -1 for a value that is no finite number.
namespace ShopPrice {

qint64 wholePrice(double amount);

} // namespace ShopPrice
