#pragma once
// The document that holds pages, as far as the items of its pages reach it:
// the view that shows it.
class DGView;

class DGDocument {
 public:
  // The view that shows the document; null when none.
  DGView* GetDGView() const { return m_view; }
  void SetDGView(DGView* view) { m_view = view; }

 private:
  DGView* m_view = nullptr;
};
