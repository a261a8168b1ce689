#pragma once
// Writes the largest year folder the program accepts: 100 items in each of
// the three kinds, all 39 month files, an amount and a settled amount on every
// day, with some fractions and negative values, and "adl.dat".
#include <filesystem>

namespace tarvelo::bench {

void GenerateLargestYearFolder(const std::filesystem::path& dataDir);

}  // namespace tarvelo::bench
