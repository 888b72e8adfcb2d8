#pragma once
// The sticky note of an item: its text and the size of the note, and the
// run-time companion that shows it and the picture of its text, which are
// never copied or saved.
#include <memory>
#include <string>

namespace Gdiplus {
class Metafile;
}

// What the program attaches to a note while it is shown.
class DGCommentCompanion {
 public:
  virtual ~DGCommentCompanion() = default;
};

class DGComment {
 public:
  DGComment() = default;
  DGComment(const DGComment& other) : m_text(other.m_text), m_width(other.m_width), m_height(other.m_height) {}
  // Takes the other note's text and size; this note's companion and text
  // picture go.
  DGComment& operator=(const DGComment& other) {
    if (this == &other) return *this;
    m_companion.reset();
    m_textPicture.reset();
    m_text = other.m_text;
    m_width = other.m_width;
    m_height = other.m_height;
    return *this;
  }
  DGCommentCompanion* GetCompanion() const { return m_companion.get(); }
  void SetCompanion(std::unique_ptr<DGCommentCompanion> companion) { m_companion = std::move(companion); }

  const std::wstring& GetText() const { return m_text; }
  void SetText(const std::wstring& text) {
    m_text = text;
    m_textPicture.reset();
  }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  void SetSize(int width, int height) {
    m_width = width;
    m_height = height;
    m_textPicture.reset();
  }
  // The text drawn once for the note's box, kept until text or size change;
  // null until then.
  Gdiplus::Metafile* GetTextPicture() const { return m_textPicture.get(); }
  void SetTextPicture(std::shared_ptr<Gdiplus::Metafile> picture) { m_textPicture = std::move(picture); }

 private:
  std::wstring m_text;
  int m_width = 0;
  int m_height = 0;
  std::unique_ptr<DGCommentCompanion> m_companion;
  // Shared so that the note needs no complete picture type to go.
  std::shared_ptr<Gdiplus::Metafile> m_textPicture;
};
