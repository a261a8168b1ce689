#!/usr/bin/env bash
# Installs what the build and the tests need, then configures, builds and runs
# every test with CTest, followed by a short run of each fuzz target and the
# check of the Debian package. A compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

scripts/fuzz.sh
scripts/check-package.sh
