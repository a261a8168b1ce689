#!/usr/bin/env bash
# Builds the Debian package build-package/tarvelo_<version>_amd64.deb (the
# version is the project's own) from a Release build of the program alone,
# with Debian's hardening flags. With TARVELO_WERROR=1 a compiler warning
# stops the build.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in cmake ninja cpack dpkg-shlibdeps dpkg-buildflags fakeroot; do
  command -v "$tool" >/dev/null || { echo "$tool is missing; run scripts/install-deps.sh first" >&2; exit 1; }
done

# Debian's flags for a package: stack protection, fortified string functions,
# relocations read-only and bound at start; the preprocessor flags go with
# the compiler's. No debugging information: the program is stripped anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags=" $(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) "
cxxflags=${cxxflags// -g / }
ldflags=$(dpkg-buildflags --get LDFLAGS)

options=(-DCMAKE_BUILD_TYPE=Release -DTARVELO_TESTS=OFF -DTARVELO_BENCH=OFF
         "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags")
if [ "${TARVELO_WERROR:-0}" = 1 ]; then
  options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
else
  options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF)
fi
if command -v ccache >/dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

rm -f build-package/tarvelo_*.deb
cmake -S . -B build-package -G Ninja "${options[@]}" >/dev/null
cmake --build build-package -j "$(nproc)"
# The files of the package are owned by root whoever builds it.
(cd build-package && fakeroot cpack -G DEB)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
deb=build-package/tarvelo_${version}_amd64.deb
[ -f "$deb" ] || { echo "CPack did not make $deb" >&2; ls build-package/*.deb >&2 || true; exit 1; }
echo "$deb"
