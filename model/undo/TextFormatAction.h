#pragma once
// A change of text format on whole items or on one text block. Undo
// restores each block's own format and its rich text, so formatting of
// runs inside the text comes back too; redo applies the new format again.
// With relayout set, the mind maps of the items are laid out after every
// pass.
#include <string>
#include <vector>

#include "model/render/TextFormat.h"
#include "model/undo/FormatAction.h"
#include "model/undo/OwnedRecords.h"

class DGText;

class TextFormatAction final : public FormatAction {
 public:
  // Copies the formats and rich texts of every block of the items.
  TextFormatAction(const std::vector<DGItem*>& items, const TextFormat& format, unsigned code, std::wstring name,
                   bool relayout);
  TextFormatAction(DGItem* item, const TextFormat& format, unsigned code, std::wstring name, bool relayout);
  // Copies the block's own format and rich text only.
  TextFormatAction(DGText* text, const TextFormat& format, unsigned code, std::wstring name, bool relayout);

  bool Execute() override { return RunPass(true); }
  bool UnExecute() override;

 private:
  void Record(DGItem& item);
  void Apply(DGItem& item, size_t position, bool redo) override;
  void ApplyToBlock(DGText& text, bool redo);
  bool RestoresSelection() const override { return m_textIndex < 0; }
  void Finish(bool redo, std::vector<DGItem*>& found, Gdiplus::RectF& dirty) override;

  TextFormat m_format;
  bool m_relayout = false;
  // The block's index in the first item's text list; -1 for whole items.
  int m_textIndex = -1;
  OwnedRecords<TextFormat> m_savedTexts;
  std::vector<std::wstring> m_savedRtfs;
  // Per item, the position of its first saved record.
  std::vector<int> m_firstTexts;
};
