#pragma once
// The printed settlement page laid out as a printed page, in the order it is
// drawn: the title and date, the month table with its total row, the
// inventory block and the three item lists, ruled between the blocks. The
// lines line up in columns of fixed-width fields in the one font of the
// printed pages.
#include <array>
#include <string>
#include <utility>

#include "core/currency.h"
#include "core/error.h"
#include "core/printed_page.h"
#include "settlement/statement.h"

namespace tarvelo {

// What the tab shows beside the statement, printed as it stands.
struct SettlementPageInput {
  std::string yearFolder;                        // its first four characters head the page
  std::string date;                              // today in the short date form
  std::array<std::string, kStatementKinds> yearTotalCaptions;  // Label68, Label69, Label70
  std::string openingInventory;                  // Text6
  std::string closingInventory;                  // Text7
  std::string preTaxProfit;                      // Label79
  std::string taxDue;                            // Label80
};

inline constexpr int kPrintedItemsPerKind = 43;  // more items are gathered in one others line

// A figure of the page that leaves the range of amounts, so the page cannot
// be printed. `figure` names it as the tab shows it ("期首棚卸額", "3月の純利益",
// "仕入のその他合計"); what() tells the number's trouble.
struct PageFigureTooLarge : CurrencyOverflow {
  PageFigureTooLarge(std::string figureName, const std::string& trouble)
      : CurrencyOverflow(trouble), figure(std::move(figureName)) {}
  std::string figure;
};

// Throws PageFigureTooLarge.
PrintedPage SettlementPage(const Statement& s, const SettlementPageInput& input);

// Single lines of the page, for tests and for the page itself. Throw
// PageFigureTooLarge for a profit out of range.
std::string MonthRowLine(int month, Currency sales, Currency purchases, Currency expenses);
std::string TotalRowLine(const Statement& s);

}  // namespace tarvelo
