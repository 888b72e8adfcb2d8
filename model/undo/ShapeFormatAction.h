#pragma once
// A change of shape format (line, fill, effect or all of them) on items:
// undo writes back each item's own earlier formats, a group's and each
// member's; redo applies the new format again.
#include <string>
#include <vector>

#include "model/render/ShapeFormat.h"
#include "model/undo/FormatAction.h"
#include "model/undo/OwnedRecords.h"

class ShapeFormatAction final : public FormatAction {
 public:
  // Copies the items' formats under the code before the creator applies
  // the new one; the document is marked changed at once.
  ShapeFormatAction(const std::vector<DGItem*>& items, const ShapeFormat& format, unsigned code, std::wstring name);

  bool Execute() override { return RunPass(true); }
  bool UnExecute() override { return RunPass(false); }

 private:
  void Apply(DGItem& item, size_t position, bool redo) override;

  ShapeFormat m_format;
  OwnedRecords<ShapeFormat> m_savedShapes;
  // Per item, the position of its first saved record.
  std::vector<int> m_firstShapes;
};
