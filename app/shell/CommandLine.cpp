/*
 * Sorts the arguments in one pass and stops at the first option that settles the action, so what
 * follows it is not looked at: "--help --bad" gives kHelp, while "--bad --help" gives kError.
 */
#include "app/shell/CommandLine.h"

CommandLine CommandLine::Parse(const std::vector<std::wstring>& arguments) {
  CommandLine line;
  bool optionsEnded = false;
  for (const std::wstring& argument : arguments) {
    // The size test lets an empty argument and a lone "-" through as files. Once "--" was seen,
    // even "-h" is taken here.
    if (optionsEnded || argument.size() < 2 || argument[0] != L'-') {
      line.files.push_back(argument);
    } else if (argument == L"--") {
      optionsEnded = true;
    } else if (argument == L"-h" || argument == L"--help") {
      line.action = Action::kHelp;
      return line;
    } else if (argument == L"--version") {
      line.action = Action::kVersion;
      return line;
    } else {
      line.action = Action::kError;
      line.unknownOption = argument;
      return line;
    }
  }
  return line;
}

std::string CommandLine::Usage() {
  return "Usage: Quillo [OPTION]... [FILE]...\n"
         "Open each FILE as a document: a Quillo drawing (.dgdx, .dgx, .dgxz) or\n"
         "another program's drawing (.vdx, .vsdx), which is imported. Without a\n"
         "FILE a new document opens.\n"
         "\n"
         "  -h, --help     show this text and exit\n"
         "      --version  show the version and exit\n"
         "  --             take every later argument as a FILE\n";
}

std::string CommandLine::Version() { return "Quillo " QUILLO_VERSION; }
