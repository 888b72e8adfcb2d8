#pragma once
// The handle the ZIP reader and writer give out: which side opened it and
// that side's state. Every call checks the kind before it touches the state.
#include <memory>

struct ZipArchiveState {
  virtual ~ZipArchiveState() = default;
};

struct ZipArchive {
  enum Kind { reading = 1, writing = 2 };

  Kind kind;
  std::unique_ptr<ZipArchiveState> state;
};
