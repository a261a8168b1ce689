#pragma once
// Enter in one of the two inventory boxes of the settlement tab: the box
// shows its figure with separators, and the pre-tax profit is the net profit
// less the opening and plus the closing inventory, both read from the boxes
// as they stand. So confirming a box again, or the closing inventory twice,
// never counts an inventory twice.
#include <string>
#include <string_view>

#include "core/currency.h"

namespace tarvelo {

enum class InventoryBox { Opening, Closing };

struct InventoryEntry {
  std::string boxText;    // the confirmed box's new text
  Currency preTaxProfit;
};

// Throws CurrencyOverflow when a figure or the profit is out of range.
InventoryEntry ConfirmInventory(Currency netCumulative, std::string_view openingText, std::string_view closingText,
                                InventoryBox confirmed);

}  // namespace tarvelo
