#pragma once
// The document that holds pages, as far as its pages reach it: the view that
// shows it, its settings and whether it changed since it was saved.
#include "model/document/settings/DocConfig.h"

class DGView;

class DGDocument {
 public:
  // The view that shows the document; null when none.
  DGView* GetDGView() const { return m_view; }
  void SetDGView(DGView* view) { m_view = view; }

  DocConfig& GetDocConfig() { return m_docConfig; }
  const DocConfig& GetDocConfig() const { return m_docConfig; }

  bool IsModified() const { return m_modified; }
  void SetModified(bool modified) { m_modified = modified; }

 private:
  DGView* m_view = nullptr;
  DocConfig m_docConfig;
  bool m_modified = false;
};
