/*
 * Confirms one inventory box: its text is redisplayed with separators, and the profit is computed
 * from both boxes, the confirmed one read from its new text. Example: a net of 3,000,000 with
 * opening 500,000 and closing 800,000 gives 3,000,000 - 500,000 + 800,000 = 3,300,000.
 */
#include "settlement/inventory_entry.h"

#include "settlement/shown_number.h"

namespace tarvelo {

InventoryEntry ConfirmInventory(Currency netCumulative, std::string_view openingText, std::string_view closingText,
                                InventoryBox confirmed) {
  InventoryEntry entry;
  entry.boxText = FormatIfNumber(confirmed == InventoryBox::Opening ? openingText : closingText, "#,##0");
  const Currency opening = LeadingShownNumber(confirmed == InventoryBox::Opening ? entry.boxText : openingText);
  const Currency closing = LeadingShownNumber(confirmed == InventoryBox::Closing ? entry.boxText : closingText);
  entry.preTaxProfit = netCumulative - opening + closing;
  return entry;
}

}  // namespace tarvelo
