// Writes the largest legal year folder into the folder given on the command line.
#include <cstdio>
#include <exception>

#include "year_folder_generator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s YEAR_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    tarvelo::bench::GenerateLargestYearFolder(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
