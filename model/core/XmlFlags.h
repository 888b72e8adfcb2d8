#pragma once
// The flags word that travels through every XML writer and build callback:
// what kind of text is written or read, how IDs are handed out, and the
// format version of the file being read.
namespace XmlFlags {

// The stand-alone item text: "Version" on the item, number cells with "V".
constexpr unsigned kStandAlone = 0x1;
// A clipboard copy: references out of the copied items are dropped.
constexpr unsigned kCopy = 0x2;
// A subclass has written "Type" already.
constexpr unsigned kTypeWritten = 0x4;
// Library items and pastes: every object gets a fresh ID.
constexpr unsigned kFreshIDs = 0x10000;
constexpr unsigned kPasteIDs = 0x20000;
// Glue records read with a pasted item go to the page class's static list.
constexpr unsigned kConnectsToStaticList = 0x40000;
// Those records keep the IDs of the text.
constexpr unsigned kKeepConnectIDs = 0x80000;

// The version that every writer stamps.
constexpr unsigned kCurrentMajor = 7;
constexpr unsigned kCurrentMinor = 9;

constexpr unsigned Major(unsigned flags) { return (flags >> 8) & 0xFF; }
constexpr unsigned Minor(unsigned flags) { return (flags >> 4) & 0xF; }
// The flags of a file of that version, other bits kept.
constexpr unsigned WithVersion(unsigned flags, unsigned major, unsigned minor) {
  return (flags & ~0xFFF0u) | ((major & 0xFF) << 8) | ((minor & 0xF) << 4);
}
// True for a file written before format major.minor.
constexpr bool OlderThan(unsigned flags, unsigned major, unsigned minor) {
  return Major(flags) < major || (Major(flags) == major && Minor(flags) < minor);
}
// Files before format 4 use the lower-case layout.
constexpr bool IsOldLayout(unsigned flags) { return Major(flags) < 4; }
constexpr bool WantsFreshIDs(unsigned flags) { return (flags & (kFreshIDs | kPasteIDs)) != 0; }

}  // namespace XmlFlags
