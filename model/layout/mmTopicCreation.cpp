// Putting new topics on a page: the central topic of a new map, a main
// topic for the caller to dock, and a batch of topics from lines of text.
#include "model/core/DGItem.h"
#include "model/core/XmlFlags.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/layout/mmManager.h"
#include "model/layout/mmTopicBuild.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// The line as the topic's first text, up to a NUL that ends it.
void GiveText(DGItem& topic, const std::wstring& line) {
  DGText* text = topic.GetTextSheet().GetAt(0);
  if (!text) return;
  // When the line holds no NUL, find returns npos and substr takes the whole line; a line of "ab",
  // NUL, "cd" gives the text "ab".
  text->CreateTextFromPlainText(line.substr(0, line.find(L'\0')));
  std::vector<FValue*> cells{&text->GetDGTextField()};
  DGOpeAssist::UpdateFormulaValueHS(&topic, cells, true, true);
  topic.UpdateOutline(true);
}

}  // namespace

void mmManager::mmCreateMainIdea(DGView* view, std::wstring variant) {
  DGPage* page = view ? view->GetActivePage() : nullptr;
  if (!page) return;
  if (DGItem* topic = mmTopicBuild::FromLibrary(*view, *page, mmTopicBuild::CentralShape(variant)))
    mmTopicBuild::AddCentralTopic(*page, *topic, page->GetMMTheme());
}

void mmManager::mmCreateMainIdea(DGPage* page, const std::string& xml, const std::string& name) {
  if (!page || xml.empty()) return;
  if (DGItem* topic = DGItem::FromString(page, xml, XmlFlags::kFreshIDs | XmlFlags::kConnectsToStaticList, name))
    mmTopicBuild::AddCentralTopic(*page, *topic, page->GetMMTheme());
}

// The topic comes back on the page with no connector and no parent, and nothing is filed for undo
// here; docking it is left to the caller.
DGItem* mmManager::mmCreateMainTopic(DGView* view) {
  DGPage* page = view ? view->GetActivePage() : nullptr;
  if (!page) return nullptr;
  DGItem* topic = mmTopicBuild::FromLibrary(*view, *page, "Main Topic");
  if (topic) mmTopicBuild::AddTopic(*page, *topic, page->GetMMTheme(), mmTopicBuild::kMainLevel);
  return topic;
}

// One topic is made per line, in the order of the lines, and each is joined before the next is
// built. The map is laid out once, after the last.
void mmManager::mmTopicFromString(DGView* view, DGItem* parent, const std::vector<std::wstring>& lines) {
  DGPage* page = view && parent ? view->GetActivePage() : nullptr;
  DGDocument* document = view ? view->GetDocument() : nullptr;
  if (!page || !document) return;
  const std::string shape = mmTopicBuild::ShapeUnder(*parent);
  mmTheme* theme = page->GetMMTheme();
  for (const std::wstring& line : lines) {
    DGItem* topic = mmTopicBuild::FromLibrary(*view, *page, shape);
    // A topic that cannot be built costs only its own line; the loop goes on with the next.
    if (!topic) continue;
    mmTopicBuild::AddTopic(*page, *topic, theme, mmTopicBuild::kLevelFromKind);
    GiveText(*topic, line);
    DGFlexibleLine* connector = mmTopicBuild::AddConnector(*document, *page, theme, *parent);
    // Recording comes before the connector check, so a topic that stays on the page unjoined is
    // still in the undo step.
    mmTopicBuild::RecordAdded(*topic, connector, parent);
    if (!connector) continue;
    // The place is sought anew for each topic, because JoinUnder has just lengthened the parent's
    // sub list by the one before.
    const int sibling = mmTopicBuild::PlaceBeside(*parent, *topic, mmTopicBuild::SideBy::kPin);
    mmTopicBuild::JoinUnder(*page, *parent, *topic, *connector, sibling);
  }
  // The layout starts at the top of the map and not at the parent, since a branch that has grown
  // can push its neighbours aside.
  if (DGItem* top = parent->GetTopLvShape()) {
    view->ViewInvalidateShapes(ReLayoutMindMap(top, false), true, true, false);
    page->ExtendPageBreaks();
  }
}
