#pragma once
// Zips a package written as a folder tree (the Office and Visio exports) into
// the file the user chose. The archive is written to a new file beside the
// target and renamed over it only when every entry went in, so a failed
// export leaves the target as it was and no partial package behind.
#include <string>
#include <vector>

// Zips root's "[Content_Types].xml" first, then every file below each of
// folders (named relative to root). False when the target could not be
// written whole; reason then says why: a part that could not be read, or
// the system's reason the archive could not be written, after "the disk is
// full" where that is why.
[[nodiscard]] bool ZipPackageFolder(const std::wstring& root, const std::vector<std::wstring>& folders,
                                    const std::wstring& target, std::string& reason);
