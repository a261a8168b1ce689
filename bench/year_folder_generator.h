#pragma once
// Writes the largest year folder the program accepts: 100 items in each of
// the three kinds, all 39 month files, an amount and a settled amount on every
// day, with some fractions and negative values, and "adl.dat".
#include <filesystem>
#include <string>

namespace tarvelo::bench {

void GenerateLargestYearFolder(const std::filesystem::path& dataDir);

// The year folder "2003" of the largest size in a temporary folder of this
// process, written on first use; its path ends in '/'. Removed again by
// RemoveTemporaryYearFolder.
const std::string& TemporaryLargestYearFolder();
void RemoveTemporaryYearFolder();

}  // namespace tarvelo::bench
