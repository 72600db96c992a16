// base/scan.cpp: the scalar, SSE2 and AVX2 twins of the reader's scans. The
// vector twins compare a block of 16 or 32 bytes with each class at once and
// go on with the bit masks; the bytes that remain at the end of a range, too
// few for a block, go through the scalar twin.
#include "base/scan.h"

#include "base/chars.h"
#include "base/system.h"

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {

constexpr char LINE_FEED = '\n';
constexpr char END_OF_TEXT = '\x1A';

bool is_comment_or_quote(char byte) {
  return byte == '/' || byte == '"' || byte == '\'';
}

// The classes find_line_stop reports for one byte before the stop.
std::uint8_t stop_class(unsigned char byte) {
  if (byte == '\t') return SCAN_BARE_TAB;
  if (is_control_byte(byte)) return SCAN_CONTROL;
  if (is_comment_or_quote(static_cast<char>(byte)))
    return SCAN_COMMENT_OR_QUOTE;
  if (is_split_or_high(byte)) return SCAN_SPLIT_OR_HIGH;
  return 0;
}

std::size_t scalar_find_line_stop(const char* bytes, std::size_t size,
                                  bool& nul, std::uint8_t& found) {
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] == LINE_FEED || bytes[i] == END_OF_TEXT) return i;
    if (bytes[i] == 0) nul = true;
    // The CR of a CR LF goes with the line end.
    if (bytes[i] != '\r' || i + 1 == size || bytes[i + 1] != LINE_FEED)
      found |= stop_class(static_cast<unsigned char>(bytes[i]));
  }
  return size;
}

// The scalar twin, from offset start on; the vector twins end with it.
std::size_t classify_from(const char* text, std::size_t start,
                          std::uint16_t* control_at, std::size_t& control_count,
                          std::uint8_t& found, bool tabs_bare) {
  std::size_t i = start;
  for (; text[i] != 0; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (tabs_bare && byte == '\t') {
      found |= SCAN_BARE_TAB;
    } else if (is_control_byte(byte)) {
      found |= SCAN_CONTROL;
      control_at[control_count++] = static_cast<std::uint16_t>(i);
    } else if (is_comment_or_quote(text[i])) {
      found |= SCAN_COMMENT_OR_QUOTE;
    } else if (is_split_or_high(byte)) {
      found |= SCAN_SPLIT_OR_HIGH;
    }
  }
  return i;
}

std::size_t scalar_classify_line(const char* text, std::size_t,
                                 std::uint16_t* control_at,
                                 std::size_t& control_count,
                                 std::uint8_t& found, bool tabs_bare) {
  control_count = 0;
  return classify_from(text, 0, control_at, control_count, found, tabs_bare);
}

// A byte that a line of a plain run may hold: a tab, or what find_line_stop
// classes as nothing, '%' (a "%conv" line) aside.
bool is_plain_run_byte(unsigned char byte) {
  return byte != LINE_FEED && byte != '%' && byte != 0 &&
         byte != static_cast<unsigned char>(END_OF_TEXT) &&
         (stop_class(byte) & ~SCAN_BARE_TAB) == 0;
}

// Whether the line at offset start may begin a line of a plain run: after
// its spaces comes neither '#' (a directive), nor its end (a blank line, or
// an empty CR LF one), nor another CR (a control byte). False past size.
inline bool is_run_line_start(const char* bytes, std::size_t size,
                              std::size_t start) {
  while (start < size && bytes[start] == ' ') ++start;
  if (start == size) return false;
  const char first = bytes[start];
  return first != '#' && first != LINE_FEED && first != '\r';
}

std::size_t scalar_find_plain_run(const char* bytes, std::size_t size,
                                  std::size_t max_lines, std::size_t max_length,
                                  std::size_t& lines) {
  std::size_t start = 0;  // of the line being looked at
  lines = 0;
  while (lines < max_lines && is_run_line_start(bytes, size, start)) {
    std::size_t i = start;
    while (i < size && is_plain_run_byte(static_cast<unsigned char>(bytes[i])))
      ++i;
    // The CR of a CR LF goes with the line end.
    if (i + 1 < size && bytes[i] == '\r' && bytes[i + 1] == LINE_FEED) ++i;
    if (i == size || bytes[i] != LINE_FEED || i - start > max_length) break;
    ++lines;
    start = i + 1;
  }
  return start;
}

const ScanTwin scalar_twin = {"scalar", scalar_find_line_stop,
                              scalar_classify_line, scalar_find_plain_run};

#if defined(__x86_64__)

// Takes the masks of one block at offset base (bit i for byte base + i).
// Returns true when the block holds the terminator, at base + the offset
// stored in length.
bool take_block(std::uint32_t nul, std::uint32_t control,
                std::uint32_t comment_or_quote, std::uint32_t bare_tab,
                std::uint32_t split_or_high, std::size_t base,
                std::uint16_t* control_at, std::size_t& control_count,
                std::uint8_t& found, std::size_t& length) {
  std::uint32_t before = ~std::uint32_t{0};
  if (nul != 0) {
    const unsigned at = static_cast<unsigned>(__builtin_ctz(nul));
    before = at == 0 ? 0 : (~std::uint32_t{0} >> (32 - at));
    length = base + at;
  }
  control &= before;
  if ((comment_or_quote & before) != 0) found |= SCAN_COMMENT_OR_QUOTE;
  if ((bare_tab & before) != 0) found |= SCAN_BARE_TAB;
  if ((split_or_high & before) != 0) found |= SCAN_SPLIT_OR_HIGH;
  if (control != 0) found |= SCAN_CONTROL;
  while (control != 0) {
    control_at[control_count++] =
        static_cast<std::uint16_t>(base + __builtin_ctz(control));
    control &= control - 1;
  }
  return nul != 0;
}

// The stop in a block (32 when it has none) from the masks of its stop
// bytes, its tabs and every byte of a class (a NUL, a control byte, a
// comment or quote byte, a backslash, a high byte, or a stop byte), and the
// classes of the bytes before the stop. Beside tabs such bytes are few: each
// is classed by itself, with the byte after it in view, so that the CR of a
// CR LF counts as the line end it is.
inline __attribute__((always_inline)) unsigned take_stops(
    const char* block, const char* end, std::uint32_t stops, std::uint32_t tabs,
    std::uint32_t classed, bool& nul, std::uint8_t& found) {
  unsigned at = 32;
  std::uint32_t before = ~std::uint32_t{0};
  if (stops != 0) {
    at = static_cast<unsigned>(__builtin_ctz(stops));
    before = (std::uint32_t{1} << at) - 1;
  }
  if ((tabs & before) != 0) found |= SCAN_BARE_TAB;
  for (std::uint32_t rest = classed & ~tabs & before; rest != 0;
       rest &= rest - 1) {
    const char* byte = block + __builtin_ctz(rest);
    if (*byte == 0)
      nul = true;
    else if (*byte != '\r' || byte + 1 == end || byte[1] != LINE_FEED)
      found |= stop_class(static_cast<unsigned char>(*byte));
  }
  return at;
}

// One block of a plain run at offset base of bytes[0, size), from the masks
// of its line feeds and of the bytes no line of a run may hold (bit i for
// byte base + i). start is the offset of the line being looked at, which
// may begin in an earlier block and has been found fit to begin one.
// Returns true when the run ends in this block, at start (the end of its
// last whole line).
inline __attribute__((always_inline)) bool take_run_block(
    std::uint32_t line_feeds, std::uint32_t refused, const char* bytes,
    std::size_t size, std::size_t base, std::size_t max_lines,
    std::size_t max_length, std::size_t& start, std::size_t& lines) {
  const unsigned limit =
      refused == 0 ? 32 : static_cast<unsigned>(__builtin_ctz(refused));
  std::uint32_t ends =
      limit == 32 ? line_feeds : line_feeds & ((std::uint32_t{1} << limit) - 1);
  for (; ends != 0; ends &= ends - 1) {
    const std::size_t at = base + static_cast<unsigned>(__builtin_ctz(ends));
    if (at - start > max_length) return true;
    start = at + 1;
    if (++lines == max_lines || !is_run_line_start(bytes, size, start))
      return true;
  }
  return limit < 32;
}

std::size_t sse2_find_line_stop(const char* bytes, std::size_t size, bool& nul,
                                std::uint8_t& found) {
  const __m128i line_feed = _mm_set1_epi8(LINE_FEED);
  const __m128i end_of_text = _mm_set1_epi8(END_OF_TEXT);
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i last_control = _mm_set1_epi8(0x1F);
  const __m128i slash = _mm_set1_epi8('/');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i apostrophe = _mm_set1_epi8('\'');
  const __m128i backslash = _mm_set1_epi8('\\');
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const __m128i v =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    // The sign bit of v itself marks a high byte.
    const __m128i classed = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(v, last_control), v), v),
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, slash),
                                  _mm_cmpeq_epi8(v, backslash)),
                     _mm_or_si128(_mm_cmpeq_epi8(v, quote),
                                  _mm_cmpeq_epi8(v, apostrophe))));
    const unsigned at = take_stops(
        bytes + i, bytes + size,
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(v, line_feed), _mm_cmpeq_epi8(v, end_of_text)))),
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, tab))),
        static_cast<std::uint32_t>(_mm_movemask_epi8(classed)), nul, found);
    if (at < 32) return i + at;
  }
  return i + scalar_find_line_stop(bytes + i, size - i, nul, found);
}

std::size_t sse2_classify_line(const char* text, std::size_t size,
                               std::uint16_t* control_at,
                               std::size_t& control_count, std::uint8_t& found,
                               bool tabs_bare) {
  control_count = 0;
  const __m128i zero = _mm_setzero_si128();
  // Tabs compare with 0 when they are controls like the others.
  const __m128i tab = _mm_set1_epi8(tabs_bare ? '\t' : 0);
  const __m128i last_control = _mm_set1_epi8(0x1F);
  const __m128i slash = _mm_set1_epi8('/');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i apostrophe = _mm_set1_epi8('\'');
  const __m128i backslash = _mm_set1_epi8('\\');
  std::size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    const __m128i v =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i nul = _mm_cmpeq_epi8(v, zero);
    const __m128i bare_tab = _mm_andnot_si128(nul, _mm_cmpeq_epi8(v, tab));
    // Unsigned v <= 0x1F, the NUL and bare tabs set aside.
    const __m128i low = _mm_andnot_si128(
        bare_tab, _mm_cmpeq_epi8(_mm_min_epu8(v, last_control), v));
    const __m128i marks = _mm_or_si128(
        _mm_cmpeq_epi8(v, slash),
        _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, apostrophe)));
    std::size_t length = 0;
    if (take_block(static_cast<std::uint32_t>(_mm_movemask_epi8(nul)),
                   static_cast<std::uint32_t>(
                       _mm_movemask_epi8(_mm_andnot_si128(nul, low))),
                   static_cast<std::uint32_t>(_mm_movemask_epi8(marks)),
                   static_cast<std::uint32_t>(_mm_movemask_epi8(bare_tab)),
                   static_cast<std::uint32_t>(_mm_movemask_epi8(
                       _mm_or_si128(v, _mm_cmpeq_epi8(v, backslash)))),
                   i, control_at, control_count, found, length))
      return length;
  }
  return classify_from(text, i, control_at, control_count, found, tabs_bare);
}

// The CRs of a block (bit i for byte base + i) that stand right before a
// line feed, the next block's first byte included.
inline std::uint32_t carriage_returns_ending_lines(std::uint32_t returns,
                                                   std::uint32_t line_feeds,
                                                   unsigned width,
                                                   const char* next,
                                                   const char* end) {
  const std::uint32_t next_is_line_feed =
      next < end && *next == LINE_FEED ? std::uint32_t{1} << (width - 1) : 0;
  return returns & (line_feeds >> 1 | next_is_line_feed);
}

// take_run_block for a block of width bytes whose CRs are returns: those
// right before a line feed are no refused bytes.
inline __attribute__((always_inline)) bool take_run_block(
    std::uint32_t line_feeds, std::uint32_t refused, std::uint32_t returns,
    unsigned width, const char* bytes, std::size_t size, std::size_t base,
    std::size_t max_lines, std::size_t max_length, std::size_t& start,
    std::size_t& lines) {
  if (returns != 0)
    refused &= ~carriage_returns_ending_lines(
        returns, line_feeds, width, bytes + base + width, bytes + size);
  return take_run_block(line_feeds, refused, bytes, size, base, max_lines,
                        max_length, start, lines);
}

// The vector twins end a run with the scalar twin, from the line at start
// on, over the bytes too few for a block.
inline std::size_t finish_plain_run(const char* bytes, std::size_t size,
                                    std::size_t max_lines,
                                    std::size_t max_length, std::size_t start,
                                    std::size_t& lines) {
  std::size_t more;
  start += scalar_find_plain_run(bytes + start, size - start, max_lines - lines,
                                 max_length, more);
  lines += more;
  return start;
}

std::size_t sse2_find_plain_run(const char* bytes, std::size_t size,
                                std::size_t max_lines, std::size_t max_length,
                                std::size_t& lines) {
  const __m128i line_feed = _mm_set1_epi8(LINE_FEED);
  const __m128i last_control = _mm_set1_epi8(0x1F);
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i slash = _mm_set1_epi8('/');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i apostrophe = _mm_set1_epi8('\'');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i percent = _mm_set1_epi8('%');
  const __m128i carriage_return = _mm_set1_epi8('\r');
  std::size_t start = 0;
  lines = 0;
  if (max_lines == 0 || !is_run_line_start(bytes, size, 0)) return 0;
  for (std::size_t i = 0; i + 16 <= size; i += 16) {
    const __m128i v =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const __m128i is_line_feed = _mm_cmpeq_epi8(v, line_feed);
    // Bytes up to 0x1F but tabs and line feeds, high bytes (their sign
    // bit), and the five marks.
    const __m128i low =
        _mm_andnot_si128(_mm_or_si128(is_line_feed, _mm_cmpeq_epi8(v, tab)),
                         _mm_cmpeq_epi8(_mm_min_epu8(v, last_control), v));
    const __m128i refused = _mm_or_si128(
        _mm_or_si128(low, v),
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, slash),
                                  _mm_cmpeq_epi8(v, backslash)),
                     _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote),
                                               _mm_cmpeq_epi8(v, apostrophe)),
                                  _mm_cmpeq_epi8(v, percent))));
    const auto line_feeds =
        static_cast<std::uint32_t>(_mm_movemask_epi8(is_line_feed));
    const auto returns = static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(v, carriage_return)));
    if (take_run_block(
            line_feeds, static_cast<std::uint32_t>(_mm_movemask_epi8(refused)),
            returns, 16, bytes, size, i, max_lines, max_length, start, lines))
      return start;
  }
  return finish_plain_run(bytes, size, max_lines, max_length, start, lines);
}

const ScanTwin sse2_twin = {"sse2", sse2_find_line_stop, sse2_classify_line,
                            sse2_find_plain_run};

// Each byte's class for the AVX2 line stop, as the AND of one table entry
// for its low nibble and one for its high nibble: bit 7 a stop (line feed,
// 0x1A), bit 6 a tab, and any bit a byte take_stops classes: a byte below
// 0x20 (bit 0), a comment or quote byte (bit 1), a backslash (bit 2), a
// high byte (bit 3).
constexpr char LOW_NIBBLE_CLASSES[16] = {0x09,
                                         0x09,
                                         0x0B,
                                         0x09,
                                         0x09,
                                         0x09,
                                         0x09,
                                         0x0B,
                                         0x09,
                                         0x49,
                                         static_cast<char>(0x89),
                                         0x09,
                                         0x0D,
                                         0x09,
                                         0x09,
                                         0x0B};
constexpr char HIGH_NIBBLE_CLASSES[16] = {static_cast<char>(0xC1),
                                          static_cast<char>(0x81),
                                          0x02,
                                          0,
                                          0,
                                          0x04,
                                          0,
                                          0,
                                          0x08,
                                          0x08,
                                          0x08,
                                          0x08,
                                          0x08,
                                          0x08,
                                          0x08,
                                          0x08};

__attribute__((target("avx2"))) std::size_t avx2_find_line_stop(
    const char* bytes, std::size_t size, bool& nul, std::uint8_t& found) {
  const __m256i low_table = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(LOW_NIBBLE_CLASSES)));
  const __m256i high_table = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(HIGH_NIBBLE_CLASSES)));
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i zero = _mm256_setzero_si256();
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
    const __m256i classes = _mm256_and_si256(
        _mm256_shuffle_epi8(low_table, _mm256_and_si256(v, nibble)),
        _mm256_shuffle_epi8(high_table,
                            _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble)));
    const unsigned at =
        take_stops(bytes + i, bytes + size,
                   static_cast<std::uint32_t>(_mm256_movemask_epi8(classes)),
                   static_cast<std::uint32_t>(
                       _mm256_movemask_epi8(_mm256_slli_epi16(classes, 1))),
                   ~static_cast<std::uint32_t>(
                       _mm256_movemask_epi8(_mm256_cmpeq_epi8(classes, zero))),
                   nul, found);
    if (at < 32) return i + at;
  }
  return i + sse2_find_line_stop(bytes + i, size - i, nul, found);
}

__attribute__((target("avx2"))) std::size_t avx2_classify_line(
    const char* text, std::size_t size, std::uint16_t* control_at,
    std::size_t& control_count, std::uint8_t& found, bool tabs_bare) {
  control_count = 0;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i tab = _mm256_set1_epi8(tabs_bare ? '\t' : 0);
  const __m256i last_control = _mm256_set1_epi8(0x1F);
  const __m256i slash = _mm256_set1_epi8('/');
  const __m256i quote = _mm256_set1_epi8('"');
  const __m256i apostrophe = _mm256_set1_epi8('\'');
  const __m256i backslash = _mm256_set1_epi8('\\');
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
    const __m256i nul = _mm256_cmpeq_epi8(v, zero);
    const __m256i bare_tab =
        _mm256_andnot_si256(nul, _mm256_cmpeq_epi8(v, tab));
    const __m256i low = _mm256_andnot_si256(
        bare_tab, _mm256_cmpeq_epi8(_mm256_min_epu8(v, last_control), v));
    const __m256i marks =
        _mm256_or_si256(_mm256_cmpeq_epi8(v, slash),
                        _mm256_or_si256(_mm256_cmpeq_epi8(v, quote),
                                        _mm256_cmpeq_epi8(v, apostrophe)));
    std::size_t length = 0;
    if (take_block(static_cast<std::uint32_t>(_mm256_movemask_epi8(nul)),
                   static_cast<std::uint32_t>(
                       _mm256_movemask_epi8(_mm256_andnot_si256(nul, low))),
                   static_cast<std::uint32_t>(_mm256_movemask_epi8(marks)),
                   static_cast<std::uint32_t>(_mm256_movemask_epi8(bare_tab)),
                   static_cast<std::uint32_t>(_mm256_movemask_epi8(
                       _mm256_or_si256(v, _mm256_cmpeq_epi8(v, backslash)))),
                   i, control_at, control_count, found, length))
      return length;
  }
  return classify_from(text, i, control_at, control_count, found, tabs_bare);
}

__attribute__((target("avx2"))) std::size_t avx2_find_plain_run(
    const char* bytes, std::size_t size, std::size_t max_lines,
    std::size_t max_length, std::size_t& lines) {
  const __m256i low_table = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(LOW_NIBBLE_CLASSES)));
  const __m256i high_table = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(HIGH_NIBBLE_CLASSES)));
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i line_feed = _mm256_set1_epi8(LINE_FEED);
  const __m256i percent = _mm256_set1_epi8('%');
  const __m256i carriage_return = _mm256_set1_epi8('\r');
  std::size_t start = 0;
  lines = 0;
  if (max_lines == 0 || !is_run_line_start(bytes, size, 0)) return 0;
  for (std::size_t i = 0; i + 32 <= size; i += 32) {
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
    const __m256i classes = _mm256_and_si256(
        _mm256_shuffle_epi8(low_table, _mm256_and_si256(v, nibble)),
        _mm256_shuffle_epi8(high_table,
                            _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble)));
    const auto line_feeds = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, line_feed)));
    // Every classed byte but tabs and line feeds (0x1A stays), and '%'.
    const auto classed = ~static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(classes, zero)));
    const auto tabs = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_slli_epi16(classes, 1)));
    const std::uint32_t refused =
        (classed & ~tabs & ~line_feeds) |
        static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, percent)));
    const auto returns = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, carriage_return)));
    if (take_run_block(line_feeds, refused, returns, 32, bytes, size, i,
                       max_lines, max_length, start, lines))
      return start;
  }
  return finish_plain_run(bytes, size, max_lines, max_length, start, lines);
}

const ScanTwin avx2_twin = {"avx2", avx2_find_line_stop, avx2_classify_line,
                            avx2_find_plain_run};

// Asks the CPU itself, where the C runtime cannot tell: the compiler
// runtime's model of the CPU would run a dozen more cpuid instructions at
// start, each a trap to the host in a virtual machine. AVX2 needs the
// instructions (leaf 7) and the operating system's saving of the YMM state
// (OSXSAVE, then XCR0's SSE and AVX bits).
bool cpu_has_avx2() {
  unsigned eax, ebx, ecx, edx;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  const bool osxsave = (ecx & (1u << 27)) != 0, avx = (ecx & (1u << 28)) != 0;
  if (!osxsave || !avx) return false;
  unsigned xcr0_low, xcr0_high;
  __asm__("xgetbv" : "=a"(xcr0_low), "=d"(xcr0_high) : "c"(0));
  if ((xcr0_low & 6u) != 6u) return false;
  if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
  return (ebx & (1u << 5)) != 0;
}

#endif  // __x86_64__

const ScanTwin* twins[3];
std::size_t twin_count = 0;

const ScanTwin* choose_twin() {
  twins[twin_count++] = &scalar_twin;
#if defined(__x86_64__)
  twins[twin_count++] = &sse2_twin;
  bool avx2;
  if (!runtime_knows_avx2(avx2)) avx2 = cpu_has_avx2();
  if (avx2) twins[twin_count++] = &avx2_twin;
#endif
  return twins[twin_count - 1];
}

}  // namespace

const ScanTwin* scan_twin = choose_twin();  // the widest this CPU runs
const ScanTwin* const scalar_scan_twin = &scalar_twin;

const ScanTwin* const* runnable_scan_twins(std::size_t& count) {
  count = twin_count;
  return twins;
}
