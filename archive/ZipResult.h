#pragma once
// The result codes of the ZIP reader and writer. Every call returns one and
// also leaves it in its side's last result, so a caller that got a null handle
// can learn why.

enum ZipResult : int {
  ZR_OK = 0,
  ZR_OPEN_FAILED = 0x200,       // archive, destination or source file cannot be opened or created
  ZR_WRITE_FAILED = 0x300,      // the destination file cannot be written whole: no room left, an I/O error
  ZR_EXTRACT_FAILED = 0x400,    // reading, inflating, deflating or writing an archive failed, or data is truncated
  ZR_HEADER_MISMATCH = 0x700,   // local header and central record disagree, or the method is unknown
  ZR_LOCAL_UNREADABLE = 0x800,  // the entry's local extra field cannot be read
  ZR_CRC_MISMATCH = 0x900,      // the data delivered does not have the stored CRC-32
  ZR_ENCRYPTED = 0xA00,         // the entry is encrypted, which is not supported
  ZR_UNSAFE_NAME = 0xB00,       // the name would lead outside the folder it is extracted into
  ZR_TOO_LARGE = 0xC00,         // the entry is larger than the archive limit allows
  ZR_BAD_ARGUMENT = 0x10000,    // no handle, index out of range, empty or unusable name or path
  ZR_PENDING_ERROR = 0x40000,   // an earlier error left this archive unusable
  ZR_CLOSED = 0x50000,          // the archive is already closed
  ZR_WRONG_KIND = 0x80000,      // a reading handle given to the writer, or the reverse
  ZR_SEEK_FAILED = 0x2000000,   // the archive cannot be positioned to rewrite a local header
  ZR_READ_FAILED = -1,          // a read failure while opening, or no end of central directory record
  ZR_NOT_SINGLE_DISK = -103,    // not a valid single-disk archive
};
