// base/textfile.h: the text-mode file reader that every input of rix goes
// through: a CR right before a LF is dropped, a byte 0x1A ends the file, every
// other byte arrives as it is.
#ifndef RIX_BASE_TEXTFILE_H
#define RIX_BASE_TEXTFILE_H

#include <cstddef>
#include <cstdint>

#include "base/fileid.h"

// An open file with its read buffer; opaque to every other area.
struct TextFile;
// The bytes one read asks for and the buffer holds: 256 KiB take a large
// file in a quarter of the system calls of 64 KiB, and a small file touches
// no more of it than it fills.
constexpr std::size_t TEXT_BUFFER_SIZE = std::size_t{1} << 18;

// Opens a file for reading in text mode; null (errno set) when it can't.
TextFile* open_text_file(const char* path);
// Reads like fgets: at most size - 1 bytes, stopping after a line feed, and
// terminates them. Returns the number of bytes stored (a NUL read from the
// file counts), 0 at the end of the file or after a read error.
std::size_t read_text_line(TextFile* file, char* dest, std::size_t size);
// True when the last read_text_line stored a NUL read from the file.
bool text_line_has_nul(const TextFile* file);
// The next line when the buffer holds it whole and read_text_line(file,
// dest, size) would bring it in one call: it ends in a line feed within the
// first size - 1 bytes at hand, and holds no NUL. text and length give it
// without its line end (a CR LF's CR aside), classes what find_line_stop
// found in it. Reads nothing and consumes nothing; false for any other line.
bool peek_whole_line(TextFile* file, std::size_t size, const char*& text,
                     std::size_t& length, std::uint8_t& classes);
// Consumes the line peek_whole_line gave, as read_text_line would have.
void skip_peeked_line(TextFile* file);
// Consumes the run of whole lines at hand that the scan's find_plain_run
// finds (base/scan.h), each of which read_text_line would bring in one call
// of the given size: at most max_lines lines, each at most max_length bytes
// and shorter than size - 1. Returns their bytes as they lie (line feeds
// and the CRs of CR LFs included), valid until the next read; length and
// lines get the run's size and its lines.
const char* take_plain_run(TextFile* file, std::size_t size,
                           std::size_t max_lines, std::size_t max_length,
                           std::size_t& length, std::size_t& lines);
// The classes (base/scan.h) of the bytes the last read_text_line stored,
// its line feed aside: every class present is reported, and the CR of a
// CR LF is none; a class may show that a byte the stored text lacks had.
std::uint8_t text_line_classes(const TextFile* file);
// The errno of the read error that ended the file, or 0.
int text_file_error(const TextFile* file);
// True once a read has met the end of the file (or 0x1A, or an error). A read
// that stopped on its count has not met it, even when it looked past a CR.
bool text_file_at_end(const TextFile* file);
void close_text_file(TextFile* file);
// The bytes of a regular file that its first read brought whole, straight
// after the open (so at most a buffer's worth), for a copy kept in memory;
// null when the file is not such a file. Needs text_file_has_identity first,
// which learns the size.
const char* whole_text_file(const TextFile* file, std::size_t& size);
// A file that reads the given bytes, copied, as a file holding them reads:
// no system call is made.
TextFile* open_text_bytes(const char* bytes, std::size_t size);
// True when the open file is the one with that identity (same_file, so a
// character device never is), at one fstat call. The size of a regular file
// is kept, so that the read meeting its end is not made.
bool text_file_has_identity(TextFile* file, const FileIdentity& identity);

#endif  // RIX_BASE_TEXTFILE_H
