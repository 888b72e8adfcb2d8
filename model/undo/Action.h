#pragma once
// One undoable step of a document: it switches the document between the
// state before and the state after one change. Execute performs (or
// performs again) the change, UnExecute reverts it; each answers whether
// it succeeded. Steps are deleted through this base.
#include <string>

class DGDocument;
class DGView;

class Action {
 public:
  // The display name shows in the undo and redo lists; the document may be
  // null for a step made without one.
  Action(std::wstring text, DGDocument* document) : m_text(std::move(text)), m_document(document) {}
  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  virtual bool Execute() = 0;
  virtual bool UnExecute() = 0;

  DGDocument* GetDocument() const { return m_document; }
  // The document's view; null without a document.
  DGView* GetView() const;
  std::wstring GetText() const { return m_text; }
  void SetText(std::wstring text) { m_text = std::move(text); }

 private:
  std::wstring m_text;
  DGDocument* m_document;
};
