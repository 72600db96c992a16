// base/fileid.h: whether two open or named files are the same file. The one
// rule behind every check that a run never reads, writes over or replaces a
// file it must not: the output against the input, an include against the
// output, the dependency file against the run's files. The identities come
// from the system layer (base/system.h).
#ifndef RIX_BASE_FILEID_H
#define RIX_BASE_FILEID_H

#include <cstdint>

// What a name or a descriptor leads to: device and inode (Windows: the
// volume and the file index), whether it is a character device or a
// regular file, and a regular file's size.
struct FileIdentity {
  std::uint64_t device = 0, inode = 0;
  bool character_device = false;
  bool regular = false;
  std::int64_t size = 0;
};

// Stores what fd has open; false when that can't be learnt.
bool descriptor_identity(int fd, FileIdentity& identity);
// Stores the file that path leads to, through symbolic links; false when
// there is none.
bool path_identity(const char* path, FileIdentity& identity);
// Stores what path itself is: a symbolic link is no regular file.
bool link_identity(const char* path, FileIdentity& identity);
// True when both are the same file. A character device (a terminal,
// /dev/null) holds no text of the run, so it is never the same as another.
bool same_file(const FileIdentity& a, const FileIdentity& b);

#endif  // RIX_BASE_FILEID_H
