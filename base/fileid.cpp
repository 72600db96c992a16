// base/fileid.cpp: the one rule of the same file; the identities themselves
// come from the system layer (base/system_posix.cpp, base/system_windows.cpp).
#include "base/fileid.h"

bool same_file(const FileIdentity& a, const FileIdentity& b) {
  return !a.character_device && !b.character_device && a.device == b.device &&
         a.inode == b.inode;
}
