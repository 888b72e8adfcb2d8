#pragma once
// How reading a document file ended. Every result but kLoaded leaves the
// document as it was.
enum class DocumentLoadResult {
  kLoaded,
  kUnreadable,     // the file cannot be opened or read, or a work folder cannot be made
  kNotADocument,   // no ZIP archive, no XML, no root element or no document part
  kDamaged,        // an archive entry failed its checks: CRC-32, truncation, encryption, size limits
  kNewerDeclined,  // the file is of a newer format and the program chose not to read it
};
