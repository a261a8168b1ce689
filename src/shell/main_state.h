#pragma once
// The shared state of the main window, by the names the screens use. Form2
// owns one MainState; every tab receives a reference to it.
#include <array>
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

  // Entry selection.
  std::string EntryKind;        // "URI", "SHI", "KEI"
  std::string SelMonth;         // "-1" .. "-12"
  std::int16_t SelRow = 0;
  std::int16_t SelDay = 0;
  Currency SelRowTotal;
  Currency ShareBase;
  Currency ShareBar;

  // Verification calculator.
  std::array<Currency, 10> CalcFactor1{};
  std::array<Currency, 10> CalcFactor2{};
  std::array<Currency, 10> CalcLineAmount{};
  Currency CalcValue;

  // Credit settlement mode of the entry tab.
  std::int16_t CreditMode = 0;
  Currency CreditRowTotal;

  // Answer of the last print confirmation (1 OK, 2 Cancel).
  std::int16_t PrintAnswer = 0;

  // Shorthands for the values every tab reads.
  const std::string& DataDir() const { return settings.DataDir; }
  const std::string& AppDir() const { return settings.AppDir; }
  Currency TaxFactor() const { return settings.TaxFactor; }
};

}  // namespace tarvelo
