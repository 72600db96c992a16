// base/system_windows.cpp: the system layer on Windows, the platform rix's
// classic rules were made for. Descriptors are the C runtime's; files are
// opened binary (the reader does its own text mode) and only the output stream
// is a text-mode stream, which writes each line end as CR LF.
#define _CRT_RAND_S  // rand_s: before the C library's headers
#include <windows.h>

#include "base/system.h"
// After windows.h, which they need.
#include <fcntl.h>
#include <io.h>
#include <sddl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Windows ends a process stopped by Ctrl-C with this status.
constexpr UINT STOPPED_STATUS = 0xC000013Au;

// The running command's process and the job that holds it and whatever it
// starts, for the stop handler, which runs on a thread of its own.
static std::atomic<HANDLE> running_process{nullptr};
static std::atomic<HANDLE> running_job{nullptr};
// Set once a stop is handled: the main thread then waits for the handler
// to end the process rather than go on with a command it killed.
static std::atomic<bool> stopping{false};

// errno for the last Windows error, for the callers' strerror.
static int error_number(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
      return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_BUFFER_OVERFLOW:
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    default:
      return EINVAL;
  }
}

static void set_errno_from_windows() { errno = error_number(GetLastError()); }

// The identity of an open handle: volume and file index, as the same-file
// checks compare them.
static bool handle_identity(HANDLE handle, FileIdentity& identity) {
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return false;
  identity = FileIdentity();
  const DWORD type = GetFileType(handle);
  if (type == FILE_TYPE_CHAR) {
    identity.character_device = true;
    return true;
  }
  if (type == FILE_TYPE_PIPE) {
    // A pipe has no index; its handle's value tells it from others.
    identity.device = ~std::uint64_t{0};
    identity.inode = reinterpret_cast<std::uintptr_t>(handle);
    return true;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) {
    set_errno_from_windows();
    return false;
  }
  identity.device = info.dwVolumeSerialNumber;
  identity.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) |
                   info.nFileIndexLow;
  const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const bool link = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  identity.regular = !folder && !link;
  identity.size = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) |
      info.nFileSizeLow);
  return true;
}

bool descriptor_identity(int fd, FileIdentity& identity) {
  return handle_identity(reinterpret_cast<HANDLE>(_get_osfhandle(fd)),
                         identity);
}

static bool named_identity(const char* path, FileIdentity& identity,
                           DWORD flags) {
  const HANDLE handle = CreateFileA(
      path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    set_errno_from_windows();
    return false;
  }
  const bool known = handle_identity(handle, identity);
  CloseHandle(handle);
  return known;
}

bool path_identity(const char* path, FileIdentity& identity) {
  return named_identity(path, identity, 0);
}

bool link_identity(const char* path, FileIdentity& identity) {
  return named_identity(path, identity, FILE_FLAG_OPEN_REPARSE_POINT);
}

int open_for_reading(const char* path) {
  const int fd = _open(path, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) {
    // The C runtime refuses a folder with EACCES; POSIX says what it is.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      errno = EISDIR;
  }
  return fd;
}

long read_bytes(int fd, char* into, std::size_t size) {
  const unsigned want = size > (1u << 30) ? 1u << 30 : unsigned(size);
  return _read(fd, into, want);
}

long write_bytes(int fd, const char* from, std::size_t size) {
  const unsigned want = size > (1u << 30) ? 1u << 30 : unsigned(size);
  return _write(fd, from, want);
}

int close_descriptor(int fd) { return _close(fd); }

bool cut_file(int fd, std::int64_t size) { return _chsize_s(fd, size) == 0; }

// A folder never opens (open_for_reading), so no read is made here.
bool is_directory(int, char*, std::size_t, long& got) {
  got = -1;
  return false;
}

bool can_read(const char* path) { return _access(path, 4) == 0; }

// Files the run writes may be removed while open (FILE_SHARE_DELETE): a stop
// handler then removes an unfinished output that the main thread holds.
int open_for_writing(const char* path, WriteOpen how) {
  DWORD disposition = CREATE_NEW;
  switch (how) {
    case WRITE_NEW:
      disposition = CREATE_NEW;
      break;
    case WRITE_EXISTING:
      disposition = OPEN_EXISTING;
      break;
    case WRITE_EXISTING_OWN:
      errno = ELOOP;  // the caller asks after the link itself
      return -1;
    case WRITE_ANY:
      disposition = OPEN_ALWAYS;
      break;
    case WRITE_EMPTIED:
      disposition = CREATE_ALWAYS;
      break;
  }
  const HANDLE handle =
      CreateFileA(path, GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    set_errno_from_windows();
    return -1;
  }
  // A device (NUL, CON) opened with CREATE_ALWAYS is simply opened.
  const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(handle),
                                 _O_WRONLY | _O_BINARY);
  if (fd < 0) CloseHandle(handle);
  return fd;
}

bool remove_file(const char* path) { return DeleteFileA(path) != 0; }

// The C runtime's rename refuses to replace a file.
bool replace_file(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
}

// Bits for new names: rand_s where it works, else a counter on the clock.
static std::uint64_t random_bits() {
  unsigned a = 0, b = 0;
  if (rand_s(&a) == 0 && rand_s(&b) == 0)
    return (static_cast<std::uint64_t>(a) << 32) | b;
  static std::uint64_t counter = 0;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  std::uint64_t x = static_cast<std::uint64_t>(now.QuadPart) + ++counter +
                    (static_cast<std::uint64_t>(GetCurrentProcessId()) << 40);
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

// Puts six new letters and digits in the last six bytes of name.
static void fill_name(char* name, std::size_t length) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uint64_t bits = random_bits();
  for (std::size_t i = length - 6; i < length; ++i) {
    name[i] = letters[bits % 36];
    bits /= 36;
  }
}

int create_unique_file(std::string& pattern) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    fill_name(&pattern[0], pattern.size());
    const int fd = open_for_writing(pattern.c_str(), WRITE_NEW);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::size_t name_limit(const char*) { return 255; }

std::FILE* text_stream(int fd) {
  _setmode(fd, _O_TEXT);
  return _fdopen(fd, "w");
}

std::FILE* custom_stream(StreamWrite, StreamClose) { return nullptr; }

void skip_stream_lock(std::FILE*) {}

// A console, not merely a character device: the C runtime's isatty says yes
// to NUL too.
bool is_terminal(int fd) {
  DWORD mode;
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool open_closed_standard_descriptors() {
  bool output_closed = false;
  for (int fd = 0; fd <= 2; ++fd) {
    const std::intptr_t handle = _get_osfhandle(fd);
    if (handle != -1 && handle != -2 && handle != 0) continue;
    if (fd == 1) output_closed = true;
    const int opened = _open("NUL", _O_RDWR | _O_BINARY);
    if (opened < 0) continue;
    if (opened != fd) {
      _dup2(opened, fd);
      _close(opened);
    }
  }
  return output_closed;
}

std::string temporary_base() {
  char path[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof path, path);
  if (length == 0 || length > MAX_PATH) return ".";
  std::string base(path, length);
  while (base.size() > 1 && (base.back() == '\\' || base.back() == '/') &&
         base[base.size() - 2] != ':')
    base.pop_back();
  return base;
}

std::string private_directory_pattern(const std::string& base) {
  return path_in(base, "rix.XXXXXX");
}

// A security descriptor that lets the user alone at the folder and what is
// made in it; false when the user's account can't be learnt.
static bool private_security(SECURITY_ATTRIBUTES& attributes) {
  HANDLE token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  alignas(TOKEN_USER) char buffer[256];
  DWORD size = 0;
  const bool known =
      GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size);
  CloseHandle(token);
  if (!known) return false;
  char* sid = nullptr;
  if (!ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid,
                              &sid))
    return false;
  // Protected (P): nothing inherited from the temporary folder; full access
  // for the user, inherited by files and folders (OICI).
  const std::string text = std::string("D:P(A;OICI;FA;;;") + sid + ")";
  LocalFree(sid);
  attributes.nLength = sizeof attributes;
  attributes.bInheritHandle = FALSE;
  attributes.lpSecurityDescriptor = nullptr;
  return ConvertStringSecurityDescriptorToSecurityDescriptorA(
             text.c_str(), SDDL_REVISION_1, &attributes.lpSecurityDescriptor,
             nullptr) != 0;
}

bool make_private_directory(char* path, std::atomic<char*>& noted) {
  SECURITY_ATTRIBUTES attributes;
  if (!private_security(attributes)) {
    set_errno_from_windows();
    return false;
  }
  const std::size_t length = std::strlen(path);
  bool made = false;
  for (int attempt = 0; attempt < 100 && !made; ++attempt) {
    fill_name(path, length);
    made = CreateDirectoryA(path, &attributes) != 0;
    if (!made && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  if (!made) set_errno_from_windows();
  const int error = errno;
  LocalFree(attributes.lpSecurityDescriptor);
  errno = error;
  if (made) noted = path;
  return made;
}

// Removes what folder holds, subfolders to a depth of 16. Read-only files
// are made writable first: what lies in rix's folder is rix's to remove.
static void empty_directory(const std::string& folder, int depth) {
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const char* name = found.cFileName;
    if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
      continue;
    const std::string path = folder + '\\' + name;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
        (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
      if (depth < 16) empty_directory(path, depth + 1);
      RemoveDirectoryA(path.c_str());
    } else if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      RemoveDirectoryA(path.c_str());  // a link to a folder, not its files
    } else {
      DeleteFileA(path.c_str());
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// The stop handler runs on a thread of its own, where the heap is usable.
void remove_directory_tree(const char* path) {
  SetFileAttributesA(path, FILE_ATTRIBUTE_DIRECTORY);
  empty_directory(path, 0);
  RemoveDirectoryA(path);
}

std::string path_in(const std::string& folder, const std::string& name) {
  if (!folder.empty() && ends_folder(folder.back())) return folder + name;
  return folder + '\\' + name;
}

// The interpreter that COMSPEC names (cmd.exe by default) with /c. The /s
// and the quotes around the command make it take the command exactly as it
// stands, whatever quotes the command holds.
int run_command(const std::string& command, std::string& why) {
  std::fflush(stdout);
  std::fflush(stderr);
  const char* interpreter = std::getenv("COMSPEC");
  if (interpreter == nullptr || *interpreter == 0) interpreter = "cmd.exe";
  std::string line =
      std::string("\"") + interpreter + "\" /s /c \"" + command + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // A job holds the interpreter and all it starts, so that a stop ends
  // them all together.
  const HANDLE job = CreateJobObjectA(nullptr, nullptr);
  if (job != nullptr) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits,
                            sizeof limits);
  }
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE,
                      CREATE_SUSPENDED, nullptr, nullptr, &startup, &process)) {
    const int error = error_number(GetLastError());
    if (job != nullptr) CloseHandle(job);
    why = std::strerror(error);
    return 1;
  }
  if (job != nullptr && !AssignProcessToJobObject(job, process.hProcess)) {
    CloseHandle(job);
    running_job = nullptr;
  } else {
    running_job = job;
  }
  running_process = process.hProcess;
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  // The stop handler ends the process; nothing more is done here.
  while (stopping) Sleep(INFINITE);
  DWORD status = 1;
  const bool known = GetExitCodeProcess(process.hProcess, &status) != 0;
  const int error = error_number(GetLastError());
  running_process = nullptr;
  if (HANDLE held = running_job.exchange(nullptr)) CloseHandle(held);
  CloseHandle(process.hProcess);
  if (!known) {
    why = std::strerror(error);
    return 1;
  }
  if (status == 0) return 0;
  why = "exit status " + std::to_string(status);
  return 1;
}

// A name as one word of cmd's command line: quoted when it holds a blank or
// a byte cmd would read.
std::string command_word(const std::string& name) {
  if (name.find_first_of(" \t&|<>^(),;=%!\"") == std::string::npos) return name;
  return '"' + name + '"';
}

void stop_command(int) {
  stopping = true;
  const HANDLE process = running_process;
  if (process == nullptr) return;
  if (const HANDLE job = running_job)
    TerminateJobObject(job, STOPPED_STATUS);
  else
    TerminateProcess(process, STOPPED_STATUS);
  WaitForSingleObject(process, 10000);
}

static void (*stop_handler)(int) = nullptr;

// Ctrl-C, Ctrl-Break and the console's close, logoff or shutdown.
static BOOL WINAPI on_console_event(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      stopping = true;
      stop_handler(static_cast<int>(event));
      return TRUE;
    default:
      return FALSE;
  }
}

void handle_stops(void (*handler)(int stop)) {
  stop_handler = handler;
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

void end_by_stop(int) { ExitProcess(STOPPED_STATUS); }

void end_process(int status) { std::exit(status); }

bool runtime_knows_avx2(bool& avx2) {
  avx2 = false;
  return false;
}

void random_words(std::uint64_t& first, std::uint64_t& second) {
  first = random_bits();
  second = random_bits();
}
