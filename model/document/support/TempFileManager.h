#pragma once
// Names every folder and scratch file the system keeps outside a document:
// the program's temporary folder with unique file and folder names in it
// (one folder per running process, named by its mark, so that what a killed
// process left there can be told from what a running one uses), the
// per-user folder under the user's documents ("Auto Save", "Config", "Export
// Files"), the shipped configuration folder beside the program and the
// well-known files in them. Folders are created silently; folder results end
// in a separator. Not thread-safe: all callers run on the user-interface thread.
#include <chrono>
#include <list>
#include <optional>
#include <string>

class TempFileManager {
 public:
  // A new, empty file in the temporary folder named prefix + time stamp (+ a
  // counter when taken), registered for DeleteAllTmpFiles.
  static std::wstring GetTmpFileName(const std::wstring& prefix);
  // A new, empty file in the temporary folder keeping the name's base and
  // extension: base + time stamp (+ counter) + "." + extension. Not registered.
  static std::wstring GenTempFileName(const std::wstring& name);
  // A new folder in the temporary folder, made for this caller alone.
  static std::wstring GenTempFolder();
  // prefix + time stamp, without folder or uniqueness test.
  static std::wstring CreateTempFileName(const std::wstring& prefix);
  static void DeleteAllTmpFiles();
  // A folder whose files another program reads after the caller is done
  // (a mail attachment the mail program opens later) is kept until the
  // program ends, when DeleteFoldersKeptUntilExit removes it with
  // everything in it.
  static void KeepFolderUntilExit(const std::wstring& folder);
  static void DeleteFoldersKeptUntilExit();
  // Deletes the temporary folders of processes no longer running, with the
  // work folders and files in them; those of running processes, and
  // anything not named by a process mark, stay.
  static void DeleteStaleTempFolders();

  static std::wstring GetUserDirName();
  static std::wstring GetAutoSaveDirName();
  static std::wstring GetUserConfigDirName();
  static std::wstring GetExportFileDirName();
  // The working folder of one Office or Visio export: name + short stamp.
  static std::wstring GetExportPPTPath(const std::wstring& name);
  static std::wstring GetLocConfigDirName();
  // The user's settings file; unless userOnly, the shipped one while the user has none.
  static std::wstring GetSettingPathName(bool userOnly);
  // Where the options page saves the settings: "config/settings.xml" in the
  // program folder, or the same name in the user's configuration folder
  // when the program folder cannot be written.
  static std::wstring GetProgramSettingPathName();
  static std::wstring GetRecentTempPathName();
  static std::wstring GetLangPathName();
  static std::wstring GetUserDocDir();

  // "_" + local date and time + milliseconds in a blank-padded field of three.
  static std::wstring TimeStamp();
  // Pins the clock the stamps read (tests); nothing restores the real clock.
  static void FreezeClock(std::optional<std::chrono::system_clock::time_point> now);

  static std::list<std::wstring> tempFiles;
};
