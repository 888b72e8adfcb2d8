#pragma once
// What an open reading handle holds: the archive file, the central directory
// read at opening, the records found in it so far, and the latest entry
// handed out. Shared by the reader's source files only.
#include <fstream>
#include <string>
#include <vector>

#include "archive/ZipArchive.h"
#include "archive/ZipFormat.h"
#include "archive/ZipReader.h"

struct ZipReadState final : ZipArchiveState {
  std::ifstream file;
  uint64_t fileSize = 0;
  // Where offset 0 of the archive lies in the file (past any bytes put in front).
  uint64_t archiveStart = 0;
  int entryCount = 0;
  std::string centralDirectory;
  // The position within centralDirectory of every record reached so far.
  std::vector<size_t> recordStarts;

  int lastIndex = -2;
  ZipEntry lastEntry;
  ZipFormat::CentralRecord lastRecord;
  uint64_t lastDataOffset = 0;  // from the file's start

  bool ReadAt(uint64_t offset, size_t count, std::string& bytes);
  // The central record of entry index (below entryCount); false when it, or
  // one before it, is damaged.
  bool RecordAt(int index, ZipFormat::CentralRecord& record);
};

// Sets the reader's last result and returns it.
int SetReaderResult(int result);
