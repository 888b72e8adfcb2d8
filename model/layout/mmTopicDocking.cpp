// Docking a topic under a parent of a mind map: the first topic of a page
// under a new central topic, and a new topic under a chosen parent.
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/layout/mmManager.h"
#include "model/layout/mmTopicBuild.h"
#include "model/render/DGView.h"
#include "model/render/mmTheme.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

namespace {

constexpr int kMainTopic = 16;

// A sub-topic docked directly under the central topic becomes a main
// topic, with the look and the cells of one.
void MakeMainTopic(DGItem& topic, mmTheme* theme) {
  topic.GetMiscSheet().SetShapeType(kMainTopic);
  if (theme) theme->ApplyMMTheme(&topic, mmTopicBuild::kMainLevel, nullptr);
  std::vector<FValue*> cells;
  if (DGVariant* kind = topic.GetUserSheet().GetByName("mmTopic", true)) {
    // The value 1 is the one that ConvertTopic's level table pairs with this kind, so a topic
    // reads the same whichever way it became a main topic.
    kind->Value.SetResultInt(1);
    cells.push_back(&kind->Value);
  }
  DGTextSheet& texts = topic.GetTextSheet();
  for (int i = 0; i < texts.GetCount(); ++i)
    if (DGText* text = texts.GetAt(i)) cells.push_back(&text->GetDGTextField());
  DGOpeAssist::UpdateFormulaValueHS(&topic, cells, true, true);
  topic.UpdateOutline(true);
}

}  // namespace

// Returns true only when the topic ends up joined. If the connector fails, the result is false
// although the new central topic is already on the page.
bool mmManager::mmDockSingleTopic(DGView* view, DGItem* topic) {
  DGPage* page = view && topic ? view->GetActivePage() : nullptr;
  DGDocument* document = view ? view->GetDocument() : nullptr;
  if (!page || !document) return false;
  mmTheme* theme = page->GetMMTheme();
  DGItem* central = mmTopicBuild::FromLibrary(*view, *page, mmTopicBuild::CentralShape(L""));
  if (!central) return false;
  mmTopicBuild::AddCentralTopic(*page, *central, theme);
  DGFlexibleLine* connector = mmTopicBuild::AddConnector(*document, *page, theme, *central);
  // All three go into one step, so a single undo takes the new map away. This stands before the
  // null check, so the connector in the list can be null.
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddAddedItems({central, topic, connector});
  if (!connector) return false;
  if (ShapeKinds::Of(*topic) == ShapeKinds::kSubTopic) MakeMainTopic(*topic, theme);
  // The start is to the right of the central topic: with its pin at x 400, the topic's pin goes to
  // 500 until the layout below places it.
  mmTopicBuild::MoveAcrossTo(*topic, mmTopicBuild::PinX(*central) + mmTopicBuild::kFirstOffset);
  mmTopicBuild::JoinUnder(*page, *central, *topic, *connector, -1);
  view->ViewInvalidateShapes(ReLayoutMindMap(central, false), true, true, false);
  return true;
}

DGItem* mmManager::mmDockTopicTo(DGView* view, DGItem* parent) {
  DGPage* page = view && parent ? view->GetActivePage() : nullptr;
  if (!page || !view->GetDocument()) return nullptr;
  const mmTopicBuild::NewTopic added = mmTopicBuild::JoinNewTopic(*view, *page, *parent);
  // An unjoined topic has not changed the map, so no layout runs for it, but it is still returned:
  // a result that is not null does not prove that the topic was docked.
  if (added.joined)
    if (DGItem* top = parent->GetTopLvShape())
      view->ViewInvalidateShapes(ReLayoutMindMap(top, false), true, true, false);
  return added.topic;
}
