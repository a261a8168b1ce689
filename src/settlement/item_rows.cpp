/*
 * Lists the books' items by kind index and maps an item back to its kind by comparing its kind
 * code with each kind's upper-case code.
 */
#include "settlement/item_rows.h"

namespace tarvelo {

std::vector<ItemKey> ItemsOfBooks(const SettlementLedgers& ledgers) {
  std::vector<ItemKey> items;
  for (int k = 0; k < kStatementKinds; ++k)
    for (const KindYear::Row& row : ledgers[k].rows) items.push_back(KeyOf(StatementKindCode(k), row.name));
  return items;
}

int StatementKindOf(const ItemKey& item) {
  for (int k = 0; k < kStatementKinds; ++k)
    if (UpperKindCode(StatementKindCode(k)) == item.kind) return k;
  // A kind code matching none of the three counts as sales.
  return kSalesKind;
}

std::string KindWord(int statementKind) {
  static const char* const kWords[kStatementKinds] = {"売上", "仕入", "経費"};
  // The array is indexed directly, so statementKind must lie between 0 and kStatementKinds - 1.
  return kWords[statementKind];
}

std::string ItemRowText(const ItemKey& item) { return KindWord(StatementKindOf(item)) + " " + item.name; }

}  // namespace tarvelo
