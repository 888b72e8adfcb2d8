#include "model/core/DGItem.h"

#include "base/StringConversions.h"
#include "model/text/DGText.h"

namespace {

FValue::SharedFormula& TriggerFormula() {
  static FValue::SharedFormula formula("XTrans");
  return formula;
}

}  // namespace

// Fresh cells already hold what an item starts with: no formula, zero
// values, no flips, and an identity matrix. Only the trigger cell needs its
// formula, the same for every item.
DGItem::DGItem(DGObject_Type type) : DGObject(type) { m_trans.SetFormulaForce(TriggerFormula()); }

DGItem::~DGItem() {
  // Rows go before the cells they may read, so that every formula that
  // named a row is left with its last value while the item's own cells are
  // still there to unlink.
  m_cpointSheet.Clear();
  m_controlSheet.Clear();
  m_variableSheet.Clear();
  m_actionSheet.Clear();
  m_userSheet.Clear();
  m_hyperLinkSheet.Clear();
  m_propertySheet.Clear();
  m_comment.reset();
  m_attachment.reset();
  m_textSheet.Clear();
}

void DGItem::Assign(const DGObject& other, int flags) {
  const DGItem* source = other.ObjToItem();
  if (!source || source == this) return;
  // The end points are this item's own business: its type before the copy
  // decides.
  const bool oneDimensional = IsConnector();
  DGObject::Assign(other, flags);
  if (flags & kCopyMatrix) {
    m_matrix.Multiply(&source->m_matrix, Gdiplus::MatrixOrderPrepend);
    m_areaMask = source->m_areaMask;
  }
  if (flags & kCopySelection) {
    m_areaMask = source->m_areaMask;
    m_selFlag = source->m_selFlag;
  }
  if (oneDimensional) {
    m_beginPt = source->m_beginPt;
    m_endPt = source->m_endPt;
  }
  m_parentPin = source->m_parentPin;
  m_localPin = source->m_localPin;
  m_width = source->m_width;
  m_height = source->m_height;
  m_angle = source->m_angle;
  m_beginTag = source->m_beginTag;
  m_endTag = source->m_endTag;
  m_outline = source->m_outline;
  m_flipX = source->m_flipX;
  m_flipY = source->m_flipY;
  m_nameU = source->m_nameU;
  m_name = source->m_name;
  m_comment = source->m_comment ? std::make_unique<DGComment>(*source->m_comment) : nullptr;
  m_attachment = source->m_attachment ? std::make_unique<DGAttachment>(*source->m_attachment) : nullptr;
  m_cpointSheet.Assign(source->m_cpointSheet);
  m_controlSheet.Assign(source->m_controlSheet);
  m_variableSheet.Assign(source->m_variableSheet);
  m_actionSheet.Assign(source->m_actionSheet);
  m_userSheet.Assign(source->m_userSheet);
  m_protection.Assign(source->m_protection);
  m_miscSheet.Assign(source->m_miscSheet);
  if (flags & kCopyLeaveHierarchy) {
    m_miscSheet.SubLevel.clear();
    m_miscSheet.RemoveMiscFlag(DGMiscSheet::kDriller);
    m_miscSheet.SuperLevel = 0;
  }
  m_eventSheet.Assign(source->m_eventSheet);
  m_hyperLinkSheet.Assign(source->m_hyperLinkSheet);
  if (!(flags & kCopyNoShapeData)) m_propertySheet.Assign(source->m_propertySheet);
  if (!(flags & kCopyNoTexts)) m_textSheet.Assign(source->m_textSheet, this);
  m_alignSheet.Assign(source->m_alignSheet);
  m_format.m_fill.Assign(source->m_format.m_fill);
  m_format.m_effect.Assign(source->m_format.m_effect);
  m_format.m_line.Assign(source->m_format.m_line);
  m_format.SetQuickMaskForce(source->m_format.GetQuickMask());
  SetMaster();
}

std::wstring DGItem::GetNameU() const { return UTF8ToWCS(m_nameU); }
void DGItem::SetNameU(const std::wstring& name) { m_nameU = WCSToUTF8(name); }
std::wstring DGItem::GetName() const { return UTF8ToWCS(m_name); }
void DGItem::SetName(const std::wstring& name) { m_name = WCSToUTF8(name); }

bool DGItem::HasGroupParent() const {
  const DGObject* parent = GetParent();
  if (!parent || !(parent->GetObjectType() & eObjItemBit)) return false;
  return parent->GetObjectType() != eObjPage && parent->GetObjectType() != eObjLayer;
}

void DGItem::GetObjectVector(std::vector<DGItem*>& items) { items.push_back(this); }

void DGItem::GetSubItemsCount(int& count) {
  ++count;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->GetSubItemsCount(count);
}

void DGItem::NotifyChildren(DGMessage_Type msg, int flags) {
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->ProcessEvents(msg, flags);
}
