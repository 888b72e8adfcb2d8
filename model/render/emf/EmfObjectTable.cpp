#include "model/render/emf/EmfObjectTable.h"

#include <array>

#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

namespace {

LOGFONTW StockFont(const wchar_t* face, int32_t height) {
  LOGFONTW font;
  font.lfHeight = height;
  font.lfWeight = FW_NORMAL;
  for (int i = 0; i < LF_FACESIZE - 1 && face[i] != 0; ++i) font.lfFaceName[i] = face[i];
  return font;
}

// The stock objects by their number.
const std::array<EmfObject, 20>& StockObjects() {
  static const std::array<EmfObject, 20> objects = {
      LogBrush{BS_SOLID, 0xFFFFFF, 0, {}},  // white brush
      LogBrush{BS_SOLID, 0xC0C0C0, 0, {}},  // light grey brush
      LogBrush{BS_SOLID, 0x808080, 0, {}},  // grey brush
      LogBrush{BS_SOLID, 0x404040, 0, {}},  // dark grey brush
      LogBrush{BS_SOLID, 0x000000, 0, {}},  // black brush
      LogBrush{BS_NULL, 0, 0, {}},          // null brush
      LogPen{PS_SOLID, 0, 0xFFFFFF, {}},    // white pen
      LogPen{PS_SOLID, 0, 0x000000, {}},    // black pen
      LogPen{PS_NULL, 0, 0, {}},            // null pen
      OtherObject{},
      StockFont(L"Courier New", 12),        // OEM fixed font
      StockFont(L"Courier New", 12),        // ANSI fixed font
      StockFont(L"Arial", 12),              // ANSI variable font
      StockFont(L"Arial", 16),              // system font
      StockFont(L"Arial", 16),              // device default font
      OtherObject{},                        // default palette
      StockFont(L"Courier New", 16),        // system fixed font
      StockFont(L"Tahoma", -11),            // default GUI font
      LogBrush{BS_SOLID, 0xFFFFFF, 0, {}},  // DC brush
      LogPen{PS_SOLID, 0, 0x000000, {}},    // DC pen
  };
  return objects;
}

}  // namespace

void EmfObjectTable::Reset(size_t count) {
  m_objects.clear();
  m_capacity = count;
}

// The table grows as objects arrive, so that a header promising many
// handles costs nothing until they are made.
bool EmfObjectTable::Put(uint32_t index, EmfObject object) {
  if (index == 0 || index >= m_capacity) return false;
  if (index >= m_objects.size()) m_objects.resize(size_t(index) + 1);
  m_objects[index] = std::move(object);
  return true;
}

void EmfObjectTable::Delete(uint32_t index) {
  if (index < m_objects.size()) m_objects[index].reset();
}

const EmfObject* EmfObjectTable::Find(uint32_t index) const {
  if (index & StockObject) {
    const uint32_t stock = index & ~StockObject;
    return stock < StockObjects().size() ? &StockObjects()[stock] : nullptr;
  }
  if (index >= m_objects.size() || !m_objects[index]) return nullptr;
  return &*m_objects[index];
}

}  // namespace Emf
