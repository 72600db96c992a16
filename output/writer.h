// output/writer.h: writes one output line, with forced global labels (-g)
// and editor line marks (-m, -M).
#ifndef RIX_OUTPUT_WRITER_H
#define RIX_OUTPUT_WRITER_H

#include <cstddef>

#include "base/position.h"

// Writes text (no line end) as one line to output_file, or drops it in mark
// mode when nothing but blanks or a comment is left. May store NULs into the
// text; never reads or changes anything past its terminator.
void write_output_line(char* text, const LinePosition& at);
// write_output_line for a text of known length that holds no quote and no
// byte above 0x7F.
void write_plain_output_line(char* text, std::size_t length,
                             const LinePosition& at);
// Writes a text of known length that holds no quote and no byte above 0x7F
// as one line, with its marker, while neither -g nor -m is on (the caller
// checks): the text is only read.
void put_output_line(const char* text, std::size_t length,
                     const LinePosition& at);
// Writes whole lines as they stand (each ending in its line feed), with no
// marker, while neither -g nor -m nor line markers are on (the caller
// checks): the same bytes as put_output_line gives each of them.
void put_output_lines(const char* text, std::size_t length);
// Forgets the markers written, so the next line gets one.
void reset_line_markers();

#endif  // RIX_OUTPUT_WRITER_H
