// Mind-map topics: a topic is a group whose small items (children of misc
// kind 12: icons, markers, tags) sit beside or above its text in two rows,
// row A (misc flag 0x800) and row B (the others). These commands size the
// topic, place its text and each small item, and switch the look of a
// topic between its levels. The topic's user rows "mmTopic" (its level),
// "Line" and "mmPP" (the placement of row A: 1 or 3 above the text, 2
// after it) choose the paddings and the arrangement.
#include <algorithm>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/functions/ControlCommands.h"
#include "model/formula/engine/functions/ShapeCommands.h"
#include "model/render/LineFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/text/DGText.h"

using ControlCommands::UserRow;

namespace {

constexpr int kSmallItem = 12;
constexpr unsigned kRowA = 0x800;
constexpr int kMainTopic = 17;
constexpr float kGap = 4;  // between neighbouring small items
constexpr unsigned kLineWeightOnly = 101;

bool IsGroup(const DGItem& item) { return (item.GetObjectType() & eObjGroupBit) != 0; }

struct Row {
  std::vector<DGItem*> items;

  bool Empty() const { return items.empty(); }
  // The sum of (width + gap).
  float Width() const {
    float sum = 0;
    for (const DGItem* item : items) sum += item->GetWidth() + kGap;
    return sum;
  }
  float Height() const {
    float most = 0;
    for (const DGItem* item : items) most = std::max(most, item->GetHeight());
    return most;
  }
  bool Holds(const DGItem* x) const { return std::find(items.begin(), items.end(), x) != items.end(); }
  // Where x's centre lies along the row: the items before it plus half of
  // it; the whole row's width when x is not in it.
  float Before(const DGItem* x) const {
    float sum = 0;
    for (const DGItem* item : items) {
      if (item == x) return sum + x->GetWidth() / 2;
      sum += item->GetWidth() + kGap;
    }
    return sum;
  }
};

// What the commands read of a topic.
struct Topic {
  explicit Topic(DGItem& topic) : item(topic) {
    for (DGObject* child = item.GetFirstChild(); child; child = child->GetNext()) {
      DGItem* small = child->ObjToItem();
      if (!small || small->GetMiscSheet().GetShapeType() != kSmallItem) continue;
      all.items.push_back(small);
      (small->GetMiscSheet().IsMiscFlag(kRowA) ? rowA : rowB).items.push_back(small);
    }
    for (DGText* block : item.GetTextSheet()) {
      textWidth += block->GetDGWidth().ResultFloat();
      textHeight = std::max(textHeight, block->GetDGHeight().ResultFloat());
    }
    level = Number("mmTopic");
    line = Number("Line");
    const DGVariant* placed = UserRow(item, "mmPP");
    placement = placed ? placed->Value.ResultInt() : 0;
    hasPlacement = placed != nullptr;
  }

  int Number(const char* name) const {
    const DGVariant* row = UserRow(item, name);
    return row ? row->Value.ResultInt() : 0;
  }
  bool Above() const { return hasPlacement && (placement == 1 || placement == 3); }
  bool After() const { return hasPlacement && placement == 2; }
  // A level-0 topic drawn as a line sits its parts on its lower edge.
  bool OnLine() const { return level == 0 && line == 1; }
  float Padding() const {
    if (line == 2) return level == 0 ? 8 : level == 1 ? 12 : level == 2 ? 16 : 4;
    return level == 1 ? 9 : level == 2 ? 12 : 4;
  }
  float StandardY(float height) const {
    const float T = item.GetHeight();
    return OnLine() ? T - 1 - height / 2 : T / 2;
  }
  float TextY() const { return OnLine() ? item.GetHeight() - 1 : item.GetHeight() / 2; }

  DGItem& item;
  Row all, rowA, rowB;
  float textWidth = 0;
  float textHeight = 0;
  int level = 0;
  int line = 0;
  int placement = 0;
  bool hasPlacement = false;
};

FormulaResult SmallWidth(FunctionCall& call) {
  return call.Done(IsGroup(call.item) ? Topic(call.item).all.Width() : 0);
}

FormulaResult SmallHeight(FunctionCall& call) {
  if (!IsGroup(call.item)) return call.Done(0);
  const Topic topic(call.item);
  return call.Done(topic.all.Empty() ? 0 : topic.all.Height() + 6);
}

FormulaResult SmallX(FunctionCall& call) {
  DGItem* parent = ExpPathWalk::ParentItem(call.item);
  if (!parent) return FR_NoParent;
  return call.Done(Topic(*parent).all.Before(&call.item));
}

FormulaResult TopicSize(FunctionCall& call) {
  if (!IsGroup(call.item)) return call.DonePoint(0, 0);
  const Topic topic(call.item);
  float ph = 4, pv = 2;
  if (topic.line == 2) {
    if (topic.level == 0) ph = 8, pv = 7;
    if (topic.level == 1) ph = 12, pv = 11;
    if (topic.level == 2) ph = 16, pv = 14;
  } else {
    if (topic.level == 1) ph = 9, pv = 9;
    if (topic.level == 2) ph = 12, pv = 12;
  }
  float x = topic.textWidth + 2 * ph + topic.rowB.Width();
  float y = topic.textHeight;
  float rowHeight = topic.rowB.Height();
  if (topic.Above() && !topic.rowA.Empty()) {
    x = std::max(x, topic.rowA.Width() - kGap + 2 * ph);
    y = std::max(y, rowHeight) + 8 + topic.rowA.Height() + 4;
  } else if (topic.Above()) {
    y = std::max(y + 2 * pv, rowHeight + 8);
  } else {
    y += 2 * pv;
    x += topic.rowA.Width();
    rowHeight = std::max(rowHeight, topic.rowA.Height());
    y = std::max(y, rowHeight + 8);
  }
  return call.DonePoint(x, y);
}

FormulaResult TextPlace(FunctionCall& call) {
  const Topic topic(call.item);
  const float p = topic.Padding();
  if (topic.rowA.Empty() || topic.After()) return call.DonePoint(topic.rowB.Width() + p, topic.TextY());
  if (!topic.Above()) return call.DonePoint(topic.rowA.Width() + topic.rowB.Width() + p, topic.TextY());
  const float u = topic.rowB.Width() + topic.textWidth;
  const float m = std::max(topic.rowB.Height(), topic.textHeight);
  const float spanA = topic.rowA.Width() - kGap;
  const float offset = p + (u < spanA ? (spanA - u) / 2 : 0);
  float y = m / 2 + 4;
  if (topic.placement == 1) y = topic.OnLine() ? topic.item.GetHeight() - 1 : topic.rowA.Height() + m / 2 + 8;
  return call.DonePoint(offset + topic.rowB.Width(), y);
}

// Rows A and B stacked: each centred on the wider of the two.
Gdiplus::PointF PlaceAbove(const Topic& topic, const DGItem& x) {
  const float p = topic.Padding();
  const float wA = topic.rowA.Width() - kGap;
  const float hA = topic.rowA.Height();
  const float wB = topic.rowB.Width() + topic.textWidth;
  const float hB = std::max(topic.rowB.Height(), topic.textHeight);
  const float edge = topic.OnLine() ? 2 : 0;
  const bool aFirst = topic.placement == 1;
  if (topic.rowA.Holds(&x)) {
    const float offset = p + (wB > wA ? (wB - wA) / 2 : 0);
    const float y = aFirst ? hA / 2 + 4 + edge : hA / 2 + 8 + hB + edge;
    return {offset + topic.rowA.Before(&x), y};
  }
  const float offset = p + (wB < wA ? (wA - wB) / 2 : 0);
  const float y = aFirst ? hA + hB / 2 + 8 + edge : hB / 2 + 4 + edge;
  return {offset + topic.rowB.Before(&x), y};
}

FormulaResult SmallPlace(FunctionCall& call) {
  DGItem* parent = ExpPathWalk::ParentItem(call.item);
  if (!parent) return FR_NoParent;
  const Topic topic(*parent);
  const DGItem& x = call.item;
  const float p = topic.Padding();
  const float y = topic.StandardY(x.GetHeight());
  const bool inA = topic.rowA.Holds(&x);
  if (topic.rowA.Empty()) return call.DonePoint(topic.rowB.Before(&x) + p, y);
  if (topic.Above()) {
    const Gdiplus::PointF at = PlaceAbove(topic, x);
    return call.DonePoint(at.X, at.Y);
  }
  if (topic.After()) {
    const float along =
        inA ? p + topic.rowB.Width() + topic.textWidth + topic.rowA.Before(&x) + 4 : topic.rowB.Before(&x) + p;
    return call.DonePoint(along, y);
  }
  const float along = inA ? topic.rowA.Before(&x) + p : topic.rowA.Width() + topic.rowB.Before(&x) + p;
  return call.DonePoint(along, y);
}

// A main topic hides its first child's shadow and remembers its alpha in
// "mmAlpha"; any other topic gives the shadow that alpha back.
FormulaResult SwitchShadow(FunctionCall& call) {
  DGObject* first = call.item.GetFirstChild();
  DGItem* child = first ? first->ObjToItem() : nullptr;
  if (!child) return FR_NoChildren;
  Shadow& shadow = child->GetEffectFormat();
  DGVariant* remembered = UserRow(call.item, "mmAlpha");
  if (call.item.GetMiscSheet().GetShapeType() == kMainTopic) {
    if (remembered) remembered->Value.SetResultInt(shadow.Color.GetAlpha());
    shadow.Color.SetAlpha(0);
  } else {
    const int alpha = remembered ? remembered->Value.ResultInt() : 255;
    shadow.Color.SetAlpha(static_cast<unsigned char>(std::clamp(alpha, 0, 255)));
  }
  return FR_Done;
}

void SetLineWeight(DGItem& item, float weight) {
  LineFormat format;
  format.m_weight = weight;
  item.SetLineFormat(format, kLineWeightOnly);
}

// A main topic takes the line colour kept in "mmLineClr" and keeps its own
// there; any other topic keeps its colour there and draws its line in the
// fill's colour.
FormulaResult SwitchLine(FunctionCall& call) {
  DGItem& topic = call.item;
  Paint& line = topic.GetLineFormat().m_paint;
  DGVariant* kept = UserRow(topic, "mmLineClr");
  const std::string current = ColorUtil::RGBToString4(line.GetColorAt(0).GetColor());
  if (topic.GetMiscSheet().GetShapeType() == kMainTopic) {
    Gdiplus::Color color(255, 0, 0, 0);
    if (kept && !ColorUtil::ParseRGB4(kept->Value.ResultStringU8().c_str(), color))
      color = Gdiplus::Color(255, 255, 128, 0);
    if (kept) kept->Value.SetResultStringU8(current);
    line.SetSingleRefColor(DGColor(color));
    SetLineWeight(topic, 3);
    return FR_Done;
  }
  if (kept) kept->Value.SetResultStringU8(current);
  line.SetSingleRefColor(DGColor(topic.GetFillFormat().GetColorAt(0).GetRefColor()));
  SetLineWeight(topic, 1);
  return FR_Done;
}

FormulaResult TopicLineWeight(FunctionCall& call) {
  SetLineWeight(call.item, call.item.GetMiscSheet().GetShapeType() == kMainTopic ? 3 : 1);
  return FR_Done;
}

}  // namespace

FormulaResult MindMapTopicCommand(FunctionCall& call) {
  const std::string& command = call.Text(0);
  if (command == "mmTopic1") return SwitchShadow(call);
  if (command == "mmTopic2") return SwitchLine(call);
  if (command == "mmTopic3") return TopicLineWeight(call);
  if (command[0] == 'm') return FR_WrongForm;
  const std::string head = command.substr(0, 3);
  if (head == "ISW") return SmallWidth(call);
  if (head == "ISH") return SmallHeight(call);
  if (head == "ISX") return SmallX(call);
  if (head == "ISS") return TopicSize(call);
  if (head == "ISP") return SmallPlace(call);
  if (head == "ITP") return TextPlace(call);
  return FR_Done;
}
