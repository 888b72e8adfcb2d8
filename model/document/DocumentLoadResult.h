#pragma once
// How reading a document file ended. Every result but kLoaded leaves the
// document as it was.
#include <string>

enum class [[nodiscard]] DocumentLoadResult{
    kLoaded,
    kUnreadable,     // the file cannot be opened or read
    kNoWorkFolder,   // the package's work folder cannot be made or written, as on a full disk
    kNotADocument,   // no document of this program: no ZIP archive or gzip file, no XML of its own
    kDamaged,        // a document of this program that cannot be read whole: a failed check, a cut archive or text
    kNewerDeclined,  // the file is of a newer format and the program chose not to read it
    kNoImporter,     // a drawing of another program whose importer the running program did not install
};

// What of a damaged document could not be read, for the message that
// tells the user.
struct DamageSpot {
  enum class Kind {
    kUnknown,
    kContents,  // the archive's list of entries
    kPart,      // the package entry named by part
    kLine,      // the XML text from line on
  };
  Kind kind = Kind::kUnknown;
  std::wstring part;
  int line = 0;
};
