#!/usr/bin/env bash
# Runs scripts/check-path-conversions.sh on small build trees of one object
# each and checks which conversions it refuses and where.
#   scripts/tests/check-path-conversions-test.sh [CXX]
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../check-path-conversions.sh"
cxx=${1:-c++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Compiles the code as the source file at the given project path into a
# build tree laid out as CMake lays one out, without a unity batch.
build_tree() {
  local source=$1 code=$2 tree="$work/$RANDOM$RANDOM"
  mkdir -p "$tree/CMakeFiles/Target.dir/$(dirname "$source")"
  echo "CMAKE_HOME_DIRECTORY:INTERNAL=$work/project" >"$tree/CMakeCache.txt"
  printf '#include <filesystem>\n#include <fstream>\n#include <string>\n%s\n' "$code" >"$tree/code.cpp"
  "$cxx" -std=c++20 -O0 -c "$tree/code.cpp" -o "$tree/CMakeFiles/Target.dir/$source.o"
  echo "$tree"
}

cases=0
failures=0
expect() {
  local verdict=$1 source=$2 code=$3 tree
  cases=$((cases + 1))
  tree=$(build_tree "$source" "$code")
  if "$check" "$tree" >/dev/null; then actual=passes; else actual=fails; fi
  if [ "$actual" != "$verdict" ]; then
    echo "FAILED: expected the check to say '$verdict' for $source holding: $code"
    failures=$((failures + 1))
  fi
}

expect fails model/Wide.cpp 'std::filesystem::path f(const std::wstring& w) { return std::filesystem::path(w); }'
expect fails model/Wide.cpp 'std::wstring f(const std::filesystem::path& p) { return p.wstring(); }'
expect fails model/Wide.cpp 'std::wstring f(const std::filesystem::path& p) { return p.filename().generic_wstring(); }'
expect fails model/Wide.cpp 'bool f(const std::wstring& w) { return std::filesystem::exists(w); }'
expect fails model/Wide.cpp 'void g(const std::filesystem::path&); void f(const std::wstring& w) { g(w); }'
expect fails model/Wide.cpp 'std::filesystem::path f(const std::filesystem::path& p, const std::wstring& w) { return p / w; }'
expect passes model/Narrow.cpp 'std::filesystem::path f(const std::filesystem::path& p) { return p / "name"; }'
expect passes model/Narrow.cpp 'std::string f(const std::filesystem::path& p) { return p.filename().string(); }'
expect passes platform/core/Wide.cpp 'std::wstring f(const std::filesystem::path& p) { return p.wstring(); }'
expect passes model/tests/WideTest.cpp 'std::wstring f(const std::filesystem::path& p) { return p.wstring(); }'
expect passes tests/WideTest.cpp 'std::wstring f(const std::filesystem::path& p) { return p.wstring(); }'

echo "$((cases - failures)) passed, $failures failed"
((failures == 0))
