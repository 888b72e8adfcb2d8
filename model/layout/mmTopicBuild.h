#pragma once
// The steps that topic creation and docking share: a topic built from the
// mind-map shape library and put on the page, the hierarchy connector made
// for it, its first place beside the parent and its joining under the
// parent.
#include <string>

class DGDocument;
class DGFlexibleLine;
class DGItem;
class DGPage;
class DGView;
class LineFormat;
class mmTheme;

namespace mmTopicBuild {

// The theme levels of topics: the central topic, a main topic, and the
// level that the theme derives from the item.
constexpr int kCentralLevel = 0;
constexpr int kMainLevel = 1;
constexpr int kLevelFromKind = -1;
// How far across from the parent's pin a new topic starts; the layout then
// puts it in its place.
constexpr float kFirstOffset = 100;

// The shape of the library for a topic directly under a topic of this
// kind: a main topic under the central topic, else a sub-topic.
std::string ShapeUnder(const DGItem& parent);
// The central topic's shape; a non-empty variant picks one of its variants.
std::string CentralShape(const std::wstring& variant);

// A new item of the named shape of the mind-map library, not yet on the
// page; null when the library, the shape or its item text is missing.
DGItem* FromLibrary(DGView& view, DGPage& page, const std::string& shape);
// Puts a topic just built on the page, locked against turning, formatted
// at the theme level (-1: the theme derives it) or by default without a
// theme.
void AddTopic(DGPage& page, DGItem& topic, mmTheme* theme, int level);
// Puts a central topic just built on the page, centred on it.
void AddCentralTopic(DGPage& page, DGItem& topic, mmTheme* theme);
// A hierarchy connector for a topic under the parent, on the page behind
// the topics; null when the page cannot make one.
DGFlexibleLine* AddConnector(DGDocument& document, DGPage& page, mmTheme* theme, DGItem& parent);
// Files the topic and its connector (if any) as added, and the parent's
// sub list as changed, in the pending undo step, if one is pending.
void RecordAdded(DGItem& topic, DGFlexibleLine* connector, DGItem* parent);

// Which existing sub-topics count as lying left of the parent: those whose
// pin lies left of the parent's (kPin), or only those that do not reach
// past it by half their width (kReach).
enum class SideBy { kPin, kReach };
// Moves the topic across to the side of the parent that the parent's
// layout fills next; returns the sub-list sibling after which it enters
// (-1: at the end). Layouts other than balanced and hanging leave the
// topic where it is.
int PlaceBeside(DGItem& parent, DGItem& topic, SideBy side);
// Moves the topic across so that its pin lies at x.
void MoveAcrossTo(DGItem& topic, float x);
// The X of the item's pin in its parent's coordinates.
float PinX(DGItem& item);
// Enters the topic and the connector into the parent's sub list after the
// sibling, sets their super-shape, glues the connector to both in the
// parent's connector style and marks the topic numbered when the page
// numbers its topics.
void JoinUnder(DGPage& page, DGItem& parent, DGItem& topic, DGFlexibleLine& connector, int sibling);

// A topic of the library put on the page under the parent: beside its
// siblings, joined by its connector and filed in the pending undo step,
// with the map not yet laid out again. A topic whose connector could not
// be made stays on the page unjoined; no topic when none could be built.
struct NewTopic {
  DGItem* topic = nullptr;
  bool joined = false;
};
NewTopic JoinNewTopic(DGView& view, DGPage& page, DGItem& parent);

// The look of a line relating two topics across the map: blue, weight 2,
// dash pattern 10, with the arrow marker of that size at both ends.
LineFormat RelationshipLine(int markerSize);

}  // namespace mmTopicBuild
