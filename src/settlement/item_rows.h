#pragma once
// The items of the books as a window that sets something per item lists
// them: every item of the three kinds, the sales first, each kind in the
// order of its files, one row each ("売上 青葉商事").
#include <string>
#include <vector>

#include "ledger/kind.h"
#include "settlement/statement.h"

namespace tarvelo {

std::vector<ItemKey> ItemsOfBooks(const SettlementLedgers& ledgers);
// "売上", "仕入" or "経費": the word of a kind (kSalesKind ...) over its items.
std::string KindWord(int statementKind);
// The kind's word, a blank and the item's name: "売上 青葉商事".
std::string ItemRowText(const ItemKey& item);
// kSalesKind, kPurchasesKind or kExpensesKind of an item.
int StatementKindOf(const ItemKey& item);

}  // namespace tarvelo
