#pragma once
// The owned, ordered list of chart layouts that the chart-layout gallery
// shows, read from and written to a layout file:
//
//   <ChartLayouts Version="7.9">
//     <ChartLayout> ... </ChartLayout>     one per layout (ChartLayout.h)
//   </ChartLayouts>
#include <memory>
#include <string>
#include <vector>

#include "model/chart/ChartLayout.h"

class ChartLayoutCollection {
 public:
  // A file never gives more layouts than this; the rest are left out.
  static constexpr int kMaxLayouts = 1000;

  int Count() const { return static_cast<int>(m_layouts.size()); }
  // Null when index is out of range.
  ChartLayout* operator[](int index) const;
  // Appends and owns the layout; a null layout is ignored.
  void AddLayout(std::unique_ptr<ChartLayout> layout);
  void Clear() { m_layouts.clear(); }

  // Appends the layouts of the file. False, with nothing added, when the
  // file cannot be read or parsed or its root is not "ChartLayouts".
  bool Parse(const std::wstring& path);
  // Writes every layout, replacing the file whole; false when it cannot be
  // written (the old file is then left as it was).
  bool SaveTo(const std::wstring& path) const;

 private:
  std::vector<std::unique_ptr<ChartLayout>> m_layouts;
};
