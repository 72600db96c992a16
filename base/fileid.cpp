// base/fileid.cpp: file identities from stat and fstat.
#include "base/fileid.h"

#include <sys/stat.h>

FileIdentity identity_from_stat(const struct stat& info) {
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.inode = static_cast<std::uint64_t>(info.st_ino);
  identity.character_device = S_ISCHR(info.st_mode);
  identity.regular = S_ISREG(info.st_mode);
  return identity;
}

bool descriptor_identity(int fd, FileIdentity& identity) {
  struct stat info;
  if (::fstat(fd, &info) != 0) return false;
  identity = identity_from_stat(info);
  return true;
}

bool path_identity(const char* path, FileIdentity& identity) {
  struct stat info;
  if (::stat(path, &info) != 0) return false;
  identity = identity_from_stat(info);
  return true;
}

bool same_file(const FileIdentity& a, const FileIdentity& b) {
  return !a.character_device && !b.character_device &&
         a.device == b.device && a.inode == b.inode;
}
