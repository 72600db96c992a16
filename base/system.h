// base/system.h: the operating system, behind one small layer. Every call of
// the system goes through here; base/system_posix.cpp and
// base/system_windows.cpp are the only files that include a platform
// header. Descriptors are the C library's (POSIX descriptors, or the
// Windows C runtime's), -1 when a call fails with errno set.
#ifndef RIX_BASE_SYSTEM_H
#define RIX_BASE_SYSTEM_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/fileid.h"

// The platform's own rules where the two differ. On Windows: '/' also
// introduces an option, the search list joins with '\' (and leaves entries
// ending in '\', '/' or ':' alone), both slashes separate folders.
#ifdef _WIN32
constexpr bool SLASH_OPTIONS = true;
constexpr char PATH_JOIN = '\\';
#else
constexpr bool SLASH_OPTIONS = false;
constexpr char PATH_JOIN = '/';
#endif
// True when c ends a folder's name in a path (or may end a search entry).
inline bool ends_folder(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\' || c == ':';
#else
  return c == '/';
#endif
}

// Marks a large zero-filled buffer to lie after every other zero-filled
// global where the toolchain can place it so (GCC on x86-64 ELF: the large
// data section, zero pages until written): the small globals that a run
// writes at its start then share a page or two, rather than each sitting
// between two buffers and costing a page fault of its own.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && \
    defined(__ELF__)
#define LARGE_BUFFER __attribute__((section(".lbss")))
#else
#define LARGE_BUFFER
#endif

// Opens path to read its bytes as they are; -1 on a failure.
int open_for_reading(const char* path);
// Reads up to size bytes, again after an interruption; -1 on a failure.
long read_bytes(int fd, char* into, std::size_t size);
// Writes up to size bytes, again after an interruption; -1 on a failure.
long write_bytes(int fd, const char* from, std::size_t size);
// Closes a descriptor; -1 on a failure.
int close_descriptor(int fd);
// Cuts (or extends) the open file to size bytes.
bool cut_file(int fd, std::int64_t size);
// True when fd is a directory. Where the first read says so (Linux), that
// read is made into buffer and got receives what it brought; else got is -1.
bool is_directory(int fd, char* buffer, std::size_t size, long& got);
// True when path names a file the run may read.
bool can_read(const char* path);

// How open_for_writing opens a file.
enum WriteOpen {
  WRITE_NEW,       // create it; fails with EEXIST when it exists
  WRITE_EXISTING,  // open it as it is, nothing emptied
  // The same when the name's last part is no symbolic link; else fails
  // (ELOOP where the platform can't tell, without asking the system).
  WRITE_EXISTING_OWN,
  WRITE_ANY,      // open or create it, nothing emptied
  WRITE_EMPTIED,  // open or create it and empty it
};
// Opens path for writing; -1 on a failure.
int open_for_writing(const char* path, WriteOpen how);
// Removes a file's name; safe in a stop handler.
bool remove_file(const char* path);
// Gives the file from the name to, in one step, replacing a file there.
bool replace_file(const char* from, const char* to);
// Makes a new file from pattern, whose last six bytes are "XXXXXX" and get
// replaced, with the access of any file the user creates; -1 on a failure.
int create_unique_file(std::string& pattern);
// The longest name a file in folder may have, or 255 when unknown.
std::size_t name_limit(const char* folder);

// A stream over fd for text output ("w": text mode where the platform has
// one, so that line ends are the platform's); null on a failure.
std::FILE* text_stream(int fd);
// A stream whose bytes go to write and whose close calls close (each gets
// back what it returns); one at a time. Null where the platform has no
// such streams.
using StreamWrite = long (*)(const char* data, std::size_t size);
using StreamClose = int (*)();
std::FILE* custom_stream(StreamWrite write, StreamClose close);
// Lets the stream's calls skip its lock, where the library allows it.
void skip_stream_lock(std::FILE* stream);
// True when fd is a terminal (a console).
bool is_terminal(int fd);
// Opens each standard descriptor that is closed on the null device; true
// when standard output was one of them.
bool open_closed_standard_descriptors();

// The folder for temporary files: $TMPDIR, else /tmp (Windows: the user's
// temporary folder).
std::string temporary_base();
// The name of a private directory under base, whose last bytes
// make_private_directory replaces.
std::string private_directory_pattern(const std::string& base);
// Makes a new directory that no other user can read from path (a pattern of
// private_directory_pattern, in a buffer from malloc, which receives the
// name) and stores path in noted before any stop can be handled; false
// with errno set on a failure.
bool make_private_directory(char* path, std::atomic<char*>& noted);
// Removes the directory at path with everything in it; safe in a stop
// handler.
void remove_directory_tree(const char* path);
// path with name appended as the platform joins a folder and a file.
std::string path_in(const std::string& folder, const std::string& name);

// Runs command through the command interpreter (/bin/sh -c, or COMSPEC /c
// on Windows) and waits for it; 0 on success, else 1 with why filled
// ("exit status N", "signal N" or the system's error text).
int run_command(const std::string& command, std::string& why);
// A file name as one word of the interpreter's command line.
std::string command_word(const std::string& name);
// For a stop handler: passes the stop on to the running command and waits
// for it.
void stop_command(int stop);

// Makes a stop (a stop signal on POSIX, Ctrl-C, Ctrl-Break or a console's
// close on Windows) call handler, which undoes what the run left half done;
// the run then ends as that stop ends a process (end_by_stop).
void handle_stops(void (*handler)(int stop));
// Ends the process as stop would have ended it unhandled.
[[noreturn]] void end_by_stop(int stop);

// Ends the process with status once the C library's output streams are
// flushed. On POSIX without the exit handlers and the globals' destructors,
// which would only give back memory that the system takes back anyway (and
// fault in the code that does it); a sanitizer build ends normally, so that
// its leak check runs.
[[noreturn]] void end_process(int status);

// Whether the CPU and the operating system run AVX2 instructions, when the
// C runtime already knows (it asked the CPU as the process started): false
// when it cannot tell, and the caller asks the CPU itself.
bool runtime_knows_avx2(bool& avx2);

// Two words that no one outside can foresee (the kernel's random bytes,
// else the clock, an address and the process).
void random_words(std::uint64_t& first, std::uint64_t& second);

#endif  // RIX_BASE_SYSTEM_H
