/*
 * Keeps one replaceable reader function and forwards each list read to it.
 */
#include "model/document/support/ListedLibraries.h"

namespace {

// The function-local static is ready even for an Install during static initialisation.
ListedLibraries::Reader& InstalledListReader() {
  static ListedLibraries::Reader reader = nullptr;
  return reader;
}

}  // namespace

void ListedLibraries::Install(Reader reader) { InstalledListReader() = reader; }

ListedLibraries::Libraries ListedLibraries::Read(const std::wstring& listPath) {
  return InstalledListReader() ? InstalledListReader()(listPath) : Libraries();
}
