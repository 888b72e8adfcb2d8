/*
 * Builds topics from library shapes, puts them on the page and joins them to a parent by a
 * connector. JoinNewTopic shows the order the steps need: the topic and its connector are added to
 * the page, both are recorded for undo, the topic is moved to a side of the parent, and then the
 * sub list, super-topic IDs and glue are set. The join refers to shapes by ID and reads their
 * outlines, so they must be on the page and in position by then. Nothing here lays the map out.
 */
#include "model/layout/mmTopicBuild.h"

#include "base/StringConversions.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/XmlFlags.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/document/support/LibraryShapePlacement.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/layout/mmManager.h"
#include "model/render/DGView.h"
#include "model/render/LineFormat.h"
#include "model/render/mmTheme.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

namespace mmTopicBuild {
namespace {

constexpr const char* kLibrary = "Mind Map\\Mind Shapes";
// The theme's own look for a connector: a quick-style mask of fill, line
// and effect, kept while it is in use.
constexpr unsigned kPlainConnectorMask = 0x180100;
constexpr unsigned kLockSelect = 0x1000;
// A relationship line's look.
constexpr unsigned kRelationshipColor = 0xFF006FBD;
constexpr float kRelationshipWeight = 2;
constexpr int kRelationshipDash = 10;
constexpr int kRelationshipMarker = 5;

// A connector's look on a page without a mind-map theme: a plain line with
// no fill and no arrows.
void GivePlainLineFormat(DGItem& connector) {
  connector.SetDefaultFormats();
  ShapeFormat& format = connector.GetFormat();
  format.m_fill.SetNone();
  format.m_line.m_beginMarker.SetID(Marker::kNone);
  format.m_line.m_endMarker.SetID(Marker::kNone);
  format.AddQuickMask(kPlainConnectorMask);
}

}  // namespace

float PinX(DGItem& item) { return item.GetDGParentPin().X.ResultFloat(); }

// Shifts the outline by the distance from the old pin, so it must come before the pin is set;
// afterwards the distance would be 0. The transform is left to the caller.
void MoveAcrossTo(DGItem& topic, float x) {
  topic.OffsetOutline(x - PinX(topic), 0);
  topic.GetDGParentPin().X = x;
}

// The shape's name in the library. Just the direct parent counts: below a main topic or a
// sub-topic the result is a sub-topic.
std::string ShapeUnder(const DGItem& parent) {
  return ShapeKinds::Of(parent) == ShapeKinds::kCentralTopic ? "Main Topic" : "Sub Topic";
}

// A variant of 2 gives "Main Idea 2".
std::string CentralShape(const std::wstring& variant) {
  return variant.empty() ? "Main Idea" : "Main Idea " + WCSToUTF8(variant);
}

DGItem* FromLibrary(DGView& view, DGPage& page, const std::string& shape) {
  std::string name;
  return LibraryShapePlacement::Build(page, LibraryShapePlacement::ShapeText(view, kLibrary, shape, name), name);
}

// Adds the lock to the flags the shape already has, then themes the topic once it is on the page
// with fresh IDs. The outline is refreshed after the theme, which may change the topic's look.
void AddTopic(DGPage& page, DGItem& topic, mmTheme* theme, int level) {
  topic.SetLockFlag(topic.GetLockFlag() | DGProtectionSheetU::kLockRotate);
  page.AddObject(&topic, false);
  topic.OnPostPageBuild(XmlFlags::kFreshIDs);
  if (theme)
    theme->ApplyMMTheme(&topic, level, nullptr);
  else
    topic.ApplyDefaultTheme();
  topic.UpdateOutline(true);
  ClearIdsMap();
}

// The two moves change the topic's position, so transform and outline are brought up to date
// before it is filed in the layer's index.
void AddCentralTopic(DGPage& page, DGItem& topic, mmTheme* theme) {
  AddTopic(page, topic, theme, kCentralLevel);
  topic.MoveToHorizontalCenter();
  topic.MoveToVerticalMiddle();
  topic.UpdateTransform();
  topic.UpdateOutline(true);
  // The layer's area index still holds the topic where the library put it;
  // filed again, it answers clicks where it now stands.
  if (DGLayer* layer = page.GetActiveLayer()) layer->PlaceShapeIntoBSP(&topic);
}

// The page takes over the released connector through AddObject. It comes back with its ends not
// yet glued, which is JoinUnder's work; null when it cannot be created.
DGFlexibleLine* AddConnector(DGDocument& document, DGPage& page, mmTheme* theme, DGItem& parent) {
  DGFlexibleLine* connector = page.Create<DGFlexibleLine>("FlexibleLine").release();
  if (!connector) return nullptr;
  if (theme)
    theme->ApplyMMTheme(connector, -1, &parent);
  else
    GivePlainLineFormat(*connector);
  if (document.GetDocConfig().mmLockCon) connector->SetLockFlag(connector->GetLockFlag() | kLockSelect);
  page.AddObject(connector, true);
  return connector;
}

// Does nothing unless an undo action is ready. JoinNewTopic calls it before JoinUnder, so the
// parent is noted while its sub list is still unchanged. The connector may be null.
void RecordAdded(DGItem& topic, DGFlexibleLine* connector, DGItem* parent) {
  if (!DGOpeAssist::UndoActReady()) return;
  DGOpeAssist::s_pUndoAction->AddAddedItems({&topic, connector});
  if (parent) DGOpeAssist::s_pUndoAction->AddChangedItem(parent, DGItem::kUndoHierarchy);
}

// Moves the topic to the side of the parent that should take it and returns the ID of the
// sub-topic it should follow, or -1 for the end of the list. One-column layouts have no side to
// choose, so there the topic stays put.
int PlaceBeside(DGItem& parent, DGItem& topic, SideBy side) {
  int layout = parent.GetMiscSheet().Layout;
  if (layout == 0) layout = mmLytBalanced;
  if (layout != mmLytBalanced && layout != mmLytHangBoth) return -1;
  std::vector<DGItem*> subs;
  parent.GetmmSubShapes(subs, false, true, true);
  const float parentX = PinX(parent);
  int lastLeft = -1;
  int lastRight = -1;
  int left = 0;
  int right = 0;
  for (DGItem* sub : subs) {
    // With kReach a sub-topic counts as left when its pin plus half its width is still short of
    // the parent's pin. At a parent pin of 300, a sub-topic 60 wide at 280 reaches 310 and counts
    // as right; without the reach it counts as left.
    const float reach = side == SideBy::kReach ? sub->GetOutline().Width / 2 : 0;
    const int id = static_cast<int>(sub->GetID());
    if (PinX(*sub) + reach < parentX) {
      ++left;
      lastLeft = id;
    } else {
      ++right;
      lastRight = id;
    }
  }
  const int last = subs.empty() ? -1 : static_cast<int>(subs.back()->GetID());
  int sibling = -1;
  if (layout == mmLytBalanced) {
    // The first two sub-topics go right and later ones left, however many are there already. A
    // right one is listed after the last right one, a left one at the end.
    const bool toLeft = right >= 2;
    MoveAcrossTo(topic, toLeft ? parentX - kFirstOffset : parentX + kFirstOffset);
    sibling = toLeft ? last : lastRight;
  } else {
    // Equal counts go left, so sub-topics alternate: 0 and 0 gives left, 1 left and 0 right gives
    // right, 1 and 1 gives left again.
    const bool toRight = right < left;
    MoveAcrossTo(topic, toRight ? parentX + kFirstOffset : parentX - kFirstOffset);
    sibling = toRight ? last : lastLeft;
  }
  return sibling;
}

// Expects both shapes on the page with their final IDs and the topic on its side of the parent.
// PlaceBeside moves just pin and outline, so the transform is refreshed first: the glue points are
// computed from it.
void JoinUnder(DGPage& page, DGItem& parent, DGItem& topic, DGFlexibleLine& connector, int sibling) {
  topic.UpdateTransform();
  topic.UpdateOutline(true);
  const int topicID = static_cast<int>(topic.GetID());
  const int connectorID = static_cast<int>(connector.GetID());
  // Appending also puts the connector directly before its topic.
  if (sibling == -1) {
    parent.AddSubShape(connectorID, -1, false);
    parent.AddSubShape(topicID, -1, false);
  } else {
    // Each goes right after the sibling: the list reads sibling,
    // connector, topic.
    parent.AddSubShape(topicID, sibling, false);
    parent.AddSubShape(connectorID, sibling, false);
  }
  topic.GetMiscSheet().SuperLevel = static_cast<int>(parent.GetID());
  connector.GetMiscSheet().SuperLevel = static_cast<int>(parent.GetID());

  DGConnectTo parentEnd;
  DGConnectTo topicEnd;
  // Runs after the topic is placed, because the side it stands on decides which points are joined.
  mmManager::mmCalcConnection(&topic, &parent, parentEnd, topicEnd);
  bool vertical = false;
  const eFlexoStyle style =
      mmManager::mmFlexoStyle(parent.GetMiscSheet().Layout, static_cast<eFlexoStyle>(parent.GetMiscSheet().FlexoStyle),
                              parent.GetMiscSheet().SuperLevel == 0, vertical);
  // The line is shaped between the two points before its ends are glued to them.
  connector.InitFlexoData(parentEnd.m_pt, topicEnd.m_pt, style, vertical);
  connector.ConnectToCPoint(topicEnd, false);
  connector.ConnectToCPoint(parentEnd, true);

  // On a page with numbering switched on, the new topic shows its number too, provided its shape
  // has the mmBullet value.
  if (page.GetNumbLevel() != 0)
    if (DGVariant* bullet = topic.GetUserSheet().GetByName("mmBullet", true)) bullet->Value.SetResultBool(true);
}

// An empty result means that nothing was added. If just the connector fails, the topic stays on
// the page unjoined and the flag is false.
NewTopic JoinNewTopic(DGView& view, DGPage& page, DGItem& parent) {
  DGDocument* document = view.GetDocument();
  DGItem* topic = document ? FromLibrary(view, page, ShapeUnder(parent)) : nullptr;
  if (!topic) return {};
  mmTheme* theme = page.GetMMTheme();
  AddTopic(page, *topic, theme, kLevelFromKind);
  DGFlexibleLine* connector = AddConnector(*document, page, theme, parent);
  RecordAdded(*topic, connector, &parent);
  if (!connector) return {topic, false};
  // PlaceBeside is an argument, so it has moved the topic before JoinUnder starts.
  JoinUnder(page, parent, *topic, *connector, PlaceBeside(parent, *topic, SideBy::kReach));
  return {topic, true};
}

// Both ends get the same marker in the size given.
LineFormat RelationshipLine(int markerSize) {
  LineFormat line;
  line.m_paint.SetSolidColor(DGColor(Gdiplus::Color(kRelationshipColor)));
  line.m_weight = kRelationshipWeight;
  line.m_dash.SetID(kRelationshipDash);
  line.m_beginMarker.Set(kRelationshipMarker, markerSize);
  line.m_endMarker.Set(kRelationshipMarker, markerSize);
  return line;
}

}  // namespace mmTopicBuild
