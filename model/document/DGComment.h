#pragma once
// The sticky note of an item: its text and the size of the note.
#include <string>

class DGComment {
 public:
  DGComment() = default;
  // The drawing cache is never copied.
  DGComment(const DGComment& other) : m_text(other.m_text), m_width(other.m_width), m_height(other.m_height) {}
  DGComment& operator=(const DGComment&) = delete;

  const std::wstring& GetText() const { return m_text; }
  void SetText(const std::wstring& text) { m_text = text; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  void SetSize(int width, int height) {
    m_width = width;
    m_height = height;
  }

 private:
  std::wstring m_text;
  int m_width = 0;
  int m_height = 0;
};
