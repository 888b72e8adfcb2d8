/*
 * Moves a list of chart layouts between memory and a layout file. Loading appends to what the list
 * already holds, so a caller that wants only the file's layouts clears the list first. Saving
 * writes the elements in list order, which loading then restores.
 */
#include "model/chart/ChartLayoutCollection.h"

#include <utility>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/ThemeLibraryFile.h"

namespace {
constexpr char kRootName[] = "ChartLayouts";
}  // namespace

ChartLayout* ChartLayoutCollection::operator[](int index) const {
  return index >= 0 && index < Count() ? m_layouts[static_cast<size_t>(index)].get() : nullptr;
}

void ChartLayoutCollection::AddLayout(std::unique_ptr<ChartLayout> layout) {
  if (layout) m_layouts.push_back(std::move(layout));
}

// Children of other names are skipped, so later additions to the file
// stay readable here.
bool ChartLayoutCollection::Parse(const std::wstring& path) {
  return ThemeLibraryFile::Read(path, kRootName, [this](const ThemeLibraryFile::Node& root, unsigned /*flags*/) {
    int read = 0;
    // The limit counts what this call reads, not the list's size: a list of 5 given a file of 1200
    // ends with 1005.
    for (const auto* child = root.first_node("ChartLayout"); child && read < kMaxLayouts;
         child = child->next_sibling("ChartLayout"), ++read) {
      auto layout = std::make_unique<ChartLayout>();
      layout->Parse(*child);
      AddLayout(std::move(layout));
    }
  });
}

bool ChartLayoutCollection::SaveTo(const std::wstring& path) const {
  return ThemeLibraryFile::Write(path, kRootName, [this](ThemeLibraryFile::Node* root) {
    for (const auto& layout : m_layouts) layout->SaveTo(root);
  });
}
