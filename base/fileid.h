// base/fileid.h: whether two open or named files are the same file. The one
// rule behind every check that a run never reads, writes over or replaces a
// file it must not: the output against the input, an include against the
// output, the dependency file against the run's files.
#ifndef RIX_BASE_FILEID_H
#define RIX_BASE_FILEID_H

#include <cstdint>

// What a name or a descriptor leads to: device and inode, and whether it is
// a character device or a regular file.
struct FileIdentity {
  std::uint64_t device = 0, inode = 0;
  bool character_device = false;
  bool regular = false;
};

struct stat;
// The identity that a stat or fstat result gives.
FileIdentity identity_from_stat(const struct stat& info);
// Stores what fd has open; false when fstat fails.
bool descriptor_identity(int fd, FileIdentity& identity);
// Stores the file that path leads to, through symbolic links; false when
// there is none.
bool path_identity(const char* path, FileIdentity& identity);
// True when both are the same file. A character device (a terminal,
// /dev/null) holds no text of the run, so it is never the same as another.
bool same_file(const FileIdentity& a, const FileIdentity& b);

#endif  // RIX_BASE_FILEID_H
