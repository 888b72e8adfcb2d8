#pragma once
// A view that records what the document tells it about its page tabs,
// with tools that record which page they were told is active.
#include <string>
#include <vector>

#include "model/testing/HeadlessView.h"
#include "model/tools/DGToolSet.h"

namespace document_test {

class RecordingTools : public DGToolSet {
 public:
  void NotifyPageChanged(DGPage* page) override {
    DGToolSet::NotifyPageChanged(page);
    ++notices;
  }
  int notices = 0;
};

class TabView : public HeadlessView {
 public:
  TabView() { SetToolHost(&tools); }
  void InsertPageLabel(int index, const std::wstring& caption) override { tabs.insert(tabs.begin() + index, caption); }
  void RemovePageLabel(int index) override { tabs.erase(tabs.begin() + index); }
  void SetActivePageLabel(int index) override { activeTab = index; }
  void ReOrderPageLabel(const std::vector<int>& order) override {
    std::vector<std::wstring> reordered;
    for (const int position : order) reordered.push_back(tabs[static_cast<size_t>(position)]);
    tabs = reordered;
  }
  void RefreshPageInfo(unsigned what) override { refreshes.push_back(what); }
  DGToolSet* GetToolSet() override { return &tools; }

  std::vector<std::wstring> tabs;
  int activeTab = -1;
  std::vector<unsigned> refreshes;
  RecordingTools tools;
};

}  // namespace document_test
