#pragma once
// A quick style chosen for items: a shape format and a text format
// together. Undo writes back each item's earlier shape formats and the
// formats and rich texts of its text blocks.
#include <string>
#include <vector>

#include "model/render/ShapeFormat.h"
#include "model/render/TextFormat.h"
#include "model/undo/FormatAction.h"
#include "model/undo/OwnedRecords.h"

class QuickFormatAction final : public FormatAction {
 public:
  // Copies the items' shape and text formats before the creator applies
  // the style; the document is marked changed at once.
  QuickFormatAction(const std::vector<DGItem*>& items, const ShapeFormat& shape, const TextFormat& text, unsigned code,
                    std::wstring name);

  bool Execute() override { return RunPass(true); }
  bool UnExecute() override { return RunPass(false); }

 private:
  void Apply(DGItem& item, size_t position, bool redo) override;

  ShapeFormat m_shapeFormat;
  TextFormat m_textFormat;
  OwnedRecords<ShapeFormat> m_savedShapes;
  OwnedRecords<TextFormat> m_savedTexts;
  std::vector<std::wstring> m_savedRtfs;
  // Per item, the positions of its first saved records.
  std::vector<int> m_firstShapes;
  std::vector<int> m_firstTexts;
};
