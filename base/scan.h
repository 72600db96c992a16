// base/scan.h: the byte scans of the reader, each pass looking at a whole
// block of bytes at once. Every scan has twins that give the same results:
// a scalar one for any CPU, SSE2 and AVX2 ones on x86-64; the widest that the
// CPU runs is chosen at start.
#ifndef RIX_BASE_SCAN_H
#define RIX_BASE_SCAN_H

#include <cstddef>
#include <cstdint>

#include "base/settings.h"

// Classes of bytes that classify_line reports in its found bits.
enum : std::uint8_t {
  SCAN_COMMENT_OR_QUOTE = 1,  // '/', '"' or '\'': comments and literals
  SCAN_CONTROL = 2,           // a byte 0x01..0x1F
  SCAN_BARE_TAB = 4,          // a tab, when tabs are left bare
  SCAN_SPLIT_OR_HIGH = 8,     // a backslash or a byte above 0x7F
};

struct ScanTwin {
  const char* name;  // "scalar", "sse2" or "avx2"
  // The offset of the first line feed or 0x1A in bytes[0, size), or size.
  // Sets nul when a NUL stands before that offset; leaves it alone if not.
  // ORs into found the classes of the bytes before it: a tab as
  // SCAN_BARE_TAB, any other byte 0x01..0x1F as SCAN_CONTROL.
  std::size_t (*find_line_stop)(const char* bytes, std::size_t size, bool& nul,
                                std::uint8_t& found);
  // Scans text up to its terminating NUL, which stands in its first size
  // bytes; all size bytes may be read. Stores the offset of each control
  // byte in control_at (room for size entries) and their number in
  // control_count, ORs the classes found into found; returns the length.
  // With tabs_bare a tab is no control byte: it only sets SCAN_BARE_TAB.
  std::size_t (*classify_line)(const char* text, std::size_t size,
                               std::uint16_t* control_at,
                               std::size_t& control_count, std::uint8_t& found,
                               bool tabs_bare);
  // The length of the longest run of whole lines at bytes[0, size) that a
  // copy may take as they stand (less the CR of a CR LF): each ends in a
  // line feed, is 1 to max_length bytes long before it (a CR LF's CR
  // counted), has after its spaces none of '#', a CR and its end, and
  // holds only tabs and bytes 0x20..0x7F other than '/', '"', '\'', '\\'
  // and '%'. At most max_lines lines; lines gets their number.
  std::size_t (*find_plain_run)(const char* bytes, std::size_t size,
                                std::size_t max_lines, std::size_t max_length,
                                std::size_t& lines);
};

// The widest twin that this CPU runs.
extern const ScanTwin* scan_twin;
// The scalar twin, which the others are shortcuts of.
extern const ScanTwin* const scalar_scan_twin;

// The twin the reader uses: the scalar one while the shortcuts are off.
inline const ScanTwin* scan_in_use() {
  return shortcuts_on ? scan_twin : scalar_scan_twin;
}

// The twins that this CPU runs, the scalar one first; count gets how many.
const ScanTwin* const* runnable_scan_twins(std::size_t& count);

#endif  // RIX_BASE_SCAN_H
