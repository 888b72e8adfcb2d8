/*
 * Writes a chart text's record and keeps its box in step with the in-place editor, where typing
 * enters through OnCellChangeRichEdit and changes of width go through FollowWidth.
 */
#include "model/gantt/DGGanttText.h"

#include <cmath>
#include <cstring>
#include <string>

#include "model/core/DGItem.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/DGView.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/core/Utf.h"

void DGGanttText::SaveTo(rapidxml::xml_node<>* parent, unsigned /*flags*/, const char* name) {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, name ? name : "GanttText");
  if (!element) return;
  SaveBox(element);
  SectionXml::AppendText(element, "ExtendMode", std::to_string(GetExtendMode()));
  SectionXml::AppendText(element, "Text", Platform::WideToUtf8(GetCellRtf()));
  if (name && (std::strcmp(name, kBackComment) == 0 || std::strcmp(name, kFrontComment) == 0))
    GetCellTextFormat().SaveTo(element);
}

void DGGanttText::OnCellChangeRichEdit() {
  DGItem* owner = GetParent();
  DGView* view = owner && IsEditing() ? owner->GetDGView() : nullptr;
  TextRichEdit* editor = view ? GetRichEdit(false) : nullptr;
  if (!editor) return;
  if (IsTextMode(kExtendWidth)) {
    const float width = static_cast<float>(GetRichEditRect(false).Width());
    // A difference of up to one unit counts as no change, so the box, the editor and the view are
    // left alone.
    if (std::fabs(width - GetRect().Width) <= 1) return;
    FollowWidth(width);
  } else {
    const int height = LinesHeight();
    if (height == GetTextHeight()) return;
    SetTextHeight(height);
  }
  PlaceEditor(*editor);
  view->ViewInvalidateClient(DGView::kRepaintOverlay, true, false);
}

void DGGanttText::UpdateTextSize() {
  if (IsTextMode(kExtendWidth)) FollowWidth(static_cast<float>(GetRichEditRect(false).Width()));
}

void DGGanttText::FollowWidth(float width) {
  Gdiplus::RectF rect = GetRect();
  // X has to move before Width is overwritten, because the shift needs the old width. With X 100
  // and width 60 growing to 80, X becomes 80 and the right edge stays at 160.
  if (IsTextMode(kExtendFromRight)) rect.X += rect.Width - width;
  rect.Width = width;
  SetRect(rect);
}

std::unique_ptr<DGGanttText> CopyGanttText(const DGGanttText* text) {
  return text ? std::make_unique<DGGanttText>(*text) : nullptr;
}
