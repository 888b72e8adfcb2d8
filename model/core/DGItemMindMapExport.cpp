// The plain-text export of a mind map: one line per topic, with its outline
// number when asked, and the topic's level beside it. Sub lists come from
// files, so the walk keeps its own stack and exports each topic once.
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"
#include "model/text/DGText.h"
#include "platform/core/Utf.h"

namespace {

// The page setting that numbers topics by the text of their second block.
constexpr int kNumbersFromText = -1;

// The plain text of the block at that index on one line; empty when there
// is no such block.
std::wstring BlockLine(const DGTextSheet& texts, int index) {
  const DGText* block = texts.GetAt(index);
  if (!block) return {};
  std::wstring text = block->GetPlainText();
  for (size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at)) text.replace(at, 2, L" ");
  return text;
}

// The number a topic's line begins with: "2. " on the first level, "2.1 "
// below it.
std::wstring NumberPrefix(const DGItem& topic, const DGTextSheet& texts, const DGPage& page, int level) {
  std::wstring number =
      page.GetNumbLevel() == kNumbersFromText ? BlockLine(texts, 1) : Platform::Utf8ToWide(topic.mmBulletStr(true));
  if (level > 1 && !number.empty() && number.back() == L'.')
    number.back() = L' ';
  else
    number += L' ';
  return number;
}

bool IsExportedTopic(const DGItem& item) {
  return !item.IsConnector() && ShapeKinds::Of(item) != ShapeKinds::kTopicIcon;
}

}  // namespace

void DGItem::mmExportDataStr(std::vector<std::wstring>& lines, std::vector<int>& levels, int level,
                             bool withNumbers) const {
  const DGPage* page = GetPage();
  if (!page) return;
  std::unordered_set<const DGItem*> exported;
  std::vector<std::pair<const DGItem*, int>> pending{{this, level}};
  while (!pending.empty()) {
    const auto [topic, at] = pending.back();
    pending.pop_back();
    if (!exported.insert(topic).second) continue;
    const bool root = topic->m_miscSheet.SuperLevel <= 0;
    std::wstring line = !root && withNumbers ? NumberPrefix(*topic, topic->m_textSheet, *page, at) : std::wstring();
    lines.push_back(line + BlockLine(topic->m_textSheet, 0));
    levels.push_back(root ? 0 : at);
    const std::vector<int>& subs = topic->m_miscSheet.SubLevel;
    // Pushed last to first so that they come off in list order.
    for (auto id = subs.rbegin(); id != subs.rend(); ++id)
      if (const DGItem* sub = LookUpShape(*page, *id); sub && IsExportedTopic(*sub) && !exported.count(sub))
        pending.emplace_back(sub, at + 1);
  }
}
