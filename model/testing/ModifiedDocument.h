#pragma once
// A document that keeps the modified flag as the program's document does,
// so tests see what the model reports through its callbacks.
#include "model/document/DGDocument.h"

class ModifiedDocument : public DGDocument {
 public:
  void SetModified(bool modified) override {
    m_modified = modified;
    ++m_reports;
  }
  bool IsModified() const override { return m_modified; }
  // How often the model reported a modification.
  int Reports() const { return m_reports; }

 private:
  bool m_modified = false;
  int m_reports = 0;
};
