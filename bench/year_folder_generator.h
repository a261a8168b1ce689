#pragma once
// Writes the largest year folder the program accepts: 100 items in each of
// the three kinds, all 39 month files, an amount and a settled amount on every
// day, with some fractions and negative values, and "adl.dat".
#include <filesystem>
#include <string>

namespace tarvelo::bench {

// When the credit items' amounts are settled. Every day is the most a year
// folder can hold; once a month, on the item's closing day, is what a real
// year holds (a cash item's settled amounts are on every day either way).
enum class Settling { EveryDay, OnClosingDay };

void GenerateLargestYearFolder(const std::filesystem::path& dataDir, Settling settling = Settling::EveryDay);

// The year folder "2003" of the largest size in a temporary folder of this
// process, written on first use; its path ends in '/'. Each way of settling
// has a folder of its own. Removed again by RemoveTemporaryYearFolder.
const std::string& TemporaryLargestYearFolder(Settling settling = Settling::EveryDay);
void RemoveTemporaryYearFolder();

}  // namespace tarvelo::bench
