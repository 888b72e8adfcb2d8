#pragma once
// The sticky note of an item: its text and the size of the note, and the
// run-time companion that shows it, which is never copied or saved.
#include <memory>
#include <string>

#include <rapidxml/rapidxml.hpp>

// What the program attaches to a note while it is shown.
class DGCommentCompanion {
 public:
  virtual ~DGCommentCompanion() = default;
};

class DGComment {
 public:
  DGComment() = default;
  DGComment(const DGComment& other) : m_text(other.m_text), m_width(other.m_width), m_height(other.m_height) {}
  // Takes the other note's text and size; this note's companion goes.
  DGComment& operator=(const DGComment& other) {
    if (this == &other) return *this;
    m_companion.reset();
    m_text = other.m_text;
    m_width = other.m_width;
    m_height = other.m_height;
    return *this;
  }
  DGCommentCompanion* GetCompanion() const { return m_companion.get(); }
  void SetCompanion(std::unique_ptr<DGCommentCompanion> companion) { m_companion = std::move(companion); }

  const std::wstring& GetText() const { return m_text; }
  void SetText(const std::wstring& text) { m_text = text; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  void SetSize(int width, int height) {
    m_width = width;
    m_height = height;
  }

  // Appends "Note" with "Text", "Width" and "Height"; nothing for a null
  // element.
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) const;
  // Reads "Note": a missing text is empty, a missing or unreadable size 0.
  // False only without an element.
  bool Parse(const rapidxml::xml_node<>* element);

 private:
  std::wstring m_text;
  int m_width = 0;
  int m_height = 0;
  std::unique_ptr<DGCommentCompanion> m_companion;
};
