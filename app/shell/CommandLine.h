#pragma once
// The program's command line: the files to open, or one of the options that
// answer on the terminal and open no window.
#include <string>
#include <vector>

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kError };

  // Reads the arguments after the program's name: "-h" or "--help" asks
  // for the usage, "--version" for the version, "--" makes every later
  // argument a file; any other argument that begins with "-" (but "-"
  // alone) is an unknown option, and the rest are files in order.
  static CommandLine Parse(const std::vector<std::wstring>& arguments);

  // What --help prints.
  static std::string Usage();
  // What --version prints: "Quillo 7.9".
  static std::string Version();

  Action action = Action::kRun;
  std::vector<std::wstring> files;
  // The unknown option, for kError.
  std::wstring unknownOption;
};
