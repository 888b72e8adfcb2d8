#pragma once
// What the drawing view tells its top-level window when the selection or
// the document's diagram kinds call for a contextual ribbon category: the
// category's context id (GetInt) and whether to show, hide or activate it
// (GetExtraLong, a ContextCategoryAction). The main frame's ribbon follows.
#include <wx/event.h>

namespace ContextIds {
constexpr int kMindMap = 170;
constexpr int kOrgChart = 171;
constexpr int kFloorPlan = 172;
constexpr int kPictureTools = 176;
constexpr int kConnectorTools = 177;
// The chart's category, which hides the others of a selected object.
constexpr int kChart = 178;
constexpr int kTable = 179;
constexpr int kDrawingTools = 180;
constexpr int kGantt = 4692;
}  // namespace ContextIds

enum class ContextCategoryAction : long { kHide, kShow, kActivate };

wxDECLARE_EVENT(EVT_CONTEXT_CATEGORY, wxCommandEvent);
