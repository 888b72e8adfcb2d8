#pragma once
// A document that keeps the modified flag as the program's document does,
// so tests see what the model reports through its callbacks.
#include "model/document/DGDocument.h"
#include "model/render/mmThemes.h"

class ModifiedDocument : public DGDocument {
 public:
  void SetModified(bool modified) override {
    m_modified = modified;
    ++m_reports;
  }
  bool IsModified() const override { return m_modified; }
  // The program's answer from its mind-map themes, when a test gives some.
  mmTheme* GetMMTheme(int id) override { return mindMapThemes ? mindMapThemes->GetMMThemeByID(id) : nullptr; }
  // How often the model reported a modification.
  int Reports() const { return m_reports; }

  const mmThemes* mindMapThemes = nullptr;

 private:
  bool m_modified = false;
  int m_reports = 0;
};
