#pragma once
// The state the tabs share, by the names the screens use. Form2 owns one
// MainState; every tab receives a reference to it. What one tab alone needs
// lives in that tab.
#include <cstdint>
#include <string>

#include "core/currency.h"
#include "ledger/month_table.h"
#include "ledger/settings.h"
#include "ledger/year_ledger.h"

namespace tarvelo {

struct MainState {
  // Folders, user information and tax values (read when the window opens).
  Settings settings;

  // The one month table and the year ledger of one kind.
  MonthTable month;
  YearLedger year;

  // The month and the item row last chosen: the month on the entry or the
  // daily profit tab, the row on the entry or the credit tab.
  std::string SelMonth;  // "-1" .. "-12"
  std::int16_t SelRow = 0;

  // Answer of the last print confirmation (1 OK, 2 Cancel).
  std::int16_t PrintAnswer = 0;

  // Shorthands for the values every tab reads.
  const std::string& DataDir() const { return settings.DataDir; }
  const std::string& AppDir() const { return settings.AppDir; }
  Currency TaxFactor() const { return settings.TaxFactor; }
  // The standard factor with the reduced items and rates: every figure's rates.
  TaxRates Rates() const { return RatesOf(settings); }
};

}  // namespace tarvelo
