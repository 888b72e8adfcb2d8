#pragma once
// The owner of a compiled formula, for the cells that keep one without
// seeing how a program is built.
#include <memory>

class ExpProgram;

struct ExpProgramDeleter {
  void operator()(ExpProgram* program) const;
};

using ExpProgramPtr = std::unique_ptr<ExpProgram, ExpProgramDeleter>;
