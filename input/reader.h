// input/reader.h: reads the next source line of the file being read into
// raw_line and keeps the reading position (base/position.h) up to date.
#ifndef RIX_INPUT_READER_H
#define RIX_INPUT_READER_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/position.h"
#include "base/textfile.h"

// Precedes every byte 0x01..0x1F of a source line; the pair stands for that
// byte taken literally. A 0x1F of the source becomes two marks.
constexpr char ESCAPE_MARK = '\x1F';

// raw_line holds a source line whole even when every byte of a 1023-byte
// line is marked: twice 1023 bytes and the terminator.
constexpr std::size_t RAW_LINE_SIZE = 2048;
// The physical-line reads that fill raw_line are bounded by this size.
constexpr std::size_t LINE_READ_SIZE = 1024;

extern char raw_line[RAW_LINE_SIZE];  // the current source line, marked
extern TextFile* current_input;       // the file being read, or null
extern std::uint16_t comment_depth;   // open block comments, whole run
// True when the tabs of raw_line were left bare: it holds a tab, and its
// first byte after spaces is no '#'. Marked, such a line would be neither a
// directive nor empty (a marked tab is no blank), and expansion takes a bare
// tab of the caller's text for itself, so the marks would change nothing.
extern bool raw_line_tabs_bare;
// True when raw_line is the source line as read and holds no literal,
// comment, control byte (a bare tab aside), backslash or byte above 0x7F:
// then only its words and its first bytes can need more than a copy.
extern bool raw_line_plain;
extern std::size_t raw_line_length;  // strlen(raw_line) when it is plain

// Makes the named file the file being read, from line 0. Returns 0, or 1
// after reporting "Unable to open input file %s".
std::uint16_t open_input_file(const char* name);

// Reads the next source line into raw_line: physical lines joined at a
// trailing backslash, comments removed, control bytes marked (tabs only on
// lines that may be directives). Returns 0 with
// a line, 1 at the end of the file being read.
std::uint16_t read_source_line();

// The length of the quoted literal at text (its first byte is the quote),
// both quotes included, in 16 bits: literal_length of base/chars.h.
std::uint16_t quoted_length(const char* text);

// Shortcut for the whole-line copy: when no comment is open and the text of
// length bytes (a whole line, neither NUL nor control byte in it) has,
// outside its literals, no '/' or only a "//", or a "/*" whose first "*/"
// ends the line with no "/*" between, with no '*' right before it,
// remove_comments leaves the bytes before that comment (all of them when
// there is none) and nothing else: sets kept to their number and returns
// true. False when that is not known.
bool cut_line_comment(const char* text, std::size_t length, std::size_t& kept);

// Forgets the reading position and the open comment count (not the files).
void reset_reader();

#endif  // RIX_INPUT_READER_H
