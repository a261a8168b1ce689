#pragma once
// The controls of the daily profit-and-loss tab at their designed places: the
// grid of 31 day rows and nine value columns with its headers, the totals row,
// the twelve month buttons and "印刷".
#include <array>

#include "analysis/daily_profit.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QWidget;

namespace tarvelo {

struct DailyGrid {
  // cells[day][column], day 1..31: Label12(d-1), Label13(d-1) and the seven
  // blocks of Label14 (0..154 and 248..309).
  std::array<std::array<QLabel*, kDailyColumns>, kDays + 1> cells{};
  std::array<QLabel*, 7> totals{};         // Label15 .. Label21
  std::array<QPushButton*, 12> months{};   // Option3(0) .. Option3(11)
  QButtonGroup* monthGroup = nullptr;      // ids 0 .. 11
  QPushButton* print = nullptr;            // Command16 "印刷"
};

// Creates the controls as children of `page`.
DailyGrid BuildDailyGrid(QWidget* page);

// A grid cell's text colour: red for a value below zero, else black.
void SetCellRed(QLabel* cell, bool red);

}  // namespace tarvelo
