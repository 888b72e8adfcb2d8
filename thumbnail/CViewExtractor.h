#pragma once
// Gives the preview picture that the document writers store in every file:
// the base64 `Preview` element of a single-file document (".dgx"), the same
// inside a gzip-compressed one (".dgxz"), and the entry "thumbnail.jpeg" of
// a package (".dgdx"). It renders nothing itself. The caller loads a file
// name, says what size it wants, and extracts; every extraction opens the
// file anew and reads what it needs into memory.
#include <filesystem>
#include <optional>
#include <string>

#include "thumbnail/ThumbnailPicture.h"

class CViewExtractor {
 public:
  enum ExtractResult {
    extracted,  // the picture is there
    failed,     // no picture: unreadable file, no preview stored
    damaged,    // a preview is stored but is no whole picture (fails like failed)
    noData,     // a compressed document that cannot be opened or holds nothing
  };

  // Stores the file name; nothing is opened yet.
  void Load(const std::wstring& path) { m_path = path; }
  // Records the size the caller will show; the picture keeps its own size.
  void GetLocation(int width, int height) {
    m_requestedWidth = width;
    m_requestedHeight = height;
  }
  // The file's last-write time; false when the file cannot be read.
  bool GetDateStamp(std::filesystem::file_time_type& stamp) const;
  // The preview at its own size, which picture receives when extracted.
  ExtractResult Extract(std::optional<ThumbnailPicture>& picture) const;

  int RequestedWidth() const { return m_requestedWidth; }
  int RequestedHeight() const { return m_requestedHeight; }

 private:
  std::wstring m_path;
  int m_requestedWidth = 0;
  int m_requestedHeight = 0;
};
