#pragma once
// The application settings record. One global instance exists from the moment
// the library is loaded; the program fills it from "settings.xml" at start-up.
// Only the settings the model reads so far are members yet.
#include <string>

class Config {
 public:
  // Every later record starts with the global record's font name; the global
  // one itself starts with an empty name.
  Config();

  std::wstring FontName;
};

Config& GetGlobalConfig();
// A copy of the global record's font name; empty until the settings give one.
std::wstring GetDefaultFontName();
