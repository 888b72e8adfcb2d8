#!/usr/bin/env bash
# Fails when code outside platform/ and the tests converts between wide
# strings and std::filesystem::path through the standard library.
#   scripts/check-path-conversions.sh [BUILD_DIR]
# The standard library converts a path built from a std::wstring, and
# path::wstring(), through the classic "C" locale, so any letter beyond
# ASCII throws. Platform::PathFromWide and Platform::WideFromPath convert
# through UTF-8 and are the one way between the two.
#
# The check reads the compiled objects of BUILD_DIR (default build-test/, a
# Debug build): every such conversion, written out or implicit (a wide
# string handed to std::ifstream, std::filesystem::exists or path's
# operator/), leaves an instance of the library's conversion template in
# the object that makes it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-test}" && pwd)
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")

# path(wide) and path / wide instantiate _S_convert for wchar_t; path::wstring()
# and generic_wstring() instantiate _S_str_convert for it.
conversions='path::_S_convert<wchar_t>|path::_S_convert<std::basic_string_view<wchar_t|path::_S_str_convert<wchar_t'

# The sources compiled into an object, relative to the project: those a
# unity batch includes, or the one a plain object is named after.
sources_of() {
  local object=$1
  if [[ $object == */Unity/*.cxx.o ]]; then
    sed -n 's|^#include "\(.*\)"$|\1|p' "${object%.o}"
  else
    echo "${object#*.dir/}" | sed 's|\.o$||'
  fi | sed "s|^$source_dir/||"
}

# Sources that the rule covers: not the platform layer, not tests.
checked_sources() {
  grep -v -E -e '^platform/' -e '(^|/)(tests|testing)/' -e '^/' || true
}

found=0
while IFS= read -r -d '' object; do
  checked=$(sources_of "$object" | checked_sources)
  [ -n "$checked" ] || continue
  if nm -C "$object" | grep -E "$conversions" >/dev/null; then
    found=1
    echo "A wide string and a std::filesystem::path are converted by the standard library in:"
    sed 's/^/  /' <<<"$checked"
  fi
done < <(find "$build" -name '*.o' -print0 | sort -z)

if ((found)); then
  echo "Convert with Platform::PathFromWide and Platform::WideFromPath (platform/core/Paths.h):"
  echo "the standard library's conversion throws for any letter beyond ASCII."
  exit 1
fi
