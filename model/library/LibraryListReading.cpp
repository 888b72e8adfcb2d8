/*
 * Gives the lower model a function that flattens a library list into pairs of name and path.
 */
#include "model/library/LibraryListReading.h"

#include <set>
#include <string>

#include "model/document/support/ListedLibraries.h"
#include "model/library/LibraryList.h"

namespace {

// The first entry of a name wins, even one without a path, and later ones are dropped.
ListedLibraries::Libraries ReadListedLibraries(const std::wstring& listPath) {
  ListedLibraries::Libraries libraries;
  std::set<std::string> known;
  for (const LibraryListGroup& group : LibraryList::Read(listPath))
    for (const LibraryListEntry& entry : group.entries)
      if (!entry.IsSeparator() && !entry.name.empty() && known.insert(entry.name).second)
        libraries.emplace_back(entry.name, entry.path);
  return libraries;
}

}  // namespace

void InstallLibraryListReading() { ListedLibraries::Install(ReadListedLibraries); }
