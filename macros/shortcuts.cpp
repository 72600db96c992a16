// macros/shortcuts.cpp: the shortcuts of macro expansion. Each gives exactly
// what the full scan (macros/expand.cpp) gives for the lines it takes,
// counts the same work through count_work, and hands over to the full scan
// (expand_rest) at anything else; none runs while shortcuts_on is false. The
// differential tests hold them to the rule.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/chars.h"
#include "input/reader.h"
#include "macros/define.h"
#include "macros/expand.h"
#include "macros/expand_parts.h"
#include "macros/symbols.h"

// The end of the quoted literal at p when it holds no control byte, so that
// it is copied as it lies; else null. An open literal runs to the end.
static inline const char* plain_literal_end(const char* p) {
  bool control = false;
  const char* q = p;
  const std::size_t length =
      measure_literal(static_cast<unsigned char>(*p), [&q, &control] {
        const auto c = static_cast<unsigned char>(*++q);
        control = control || is_control_byte(c);
        return c;
      });
  return control ? nullptr : p + length;
}

// Copies the start of the caller's text into dest as the full scan would
// produce it, as far as it needs no decision: plain bytes, literals, words
// that no macro may be named by, tabs (less their marks). Returns true
// when that is the whole line, terminated in dest; otherwise false, with
// source and out moved to where the full scan goes on: a literal holding a
// control byte, another control byte, a word that may name a macro; or at
// the start when the text is longer than the room.
bool copy_plain_start(const char*& source, char*& out, char* last) {
  // The copy is never longer than the text: with room for all of it, no
  // byte needs a check of its own.
  const std::size_t length = std::strlen(source);
  if (length > static_cast<std::size_t>(last - out)) return false;
  // Up to the first mark the copy is the text itself: copied whole at once,
  // it only needs reading for the words that may name a macro.
  std::memcpy(out, source, length + 1);
  const char* p = source;
  // No word can name a macro while no name has been defined: words are
  // plain bytes then.
  const bool* const plain_here = symbol_table.may_hold_any()
                                     ? plain_bytes.plain_start
                                     : plain_bytes.plain_word;
  for (;;) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (plain_here[c]) {
      ++p;
    } else if (is_ident(static_cast<char>(c))) {
      const char* word = p;
      do ++p;
      while (is_ident(*p));
      const auto word_length = static_cast<std::size_t>(p - word);
      if (symbol_table.may_hold(word, std::min(word_length, LOOKUP_KEY_SIZE))) {
        out += word - source;
        source = word;
        return false;
      }
    } else if (c == '"' || c == '\'') {
      const char* end = plain_literal_end(p);
      if (end == nullptr) break;
      p = end;
    } else if (c == 0) {
      return true;
    } else {
      break;
    }
  }
  char* o = out + (p - source);
  // A mark pair is copied less its mark from here on.
  for (;;) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (plain_bytes.plain[c]) {
      *o++ = static_cast<char>(c);
      ++p;
    } else if (is_ident(static_cast<char>(c))) {
      const char* word = p;
      do {
        *o++ = *p++;
      } while (is_ident(*p));
      const auto word_length = static_cast<std::size_t>(p - word);
      if (symbol_table.may_hold(word, std::min(word_length, LOOKUP_KEY_SIZE))) {
        o -= word_length;
        p = word;
        break;
      }
    } else if (c == '"' || c == '\'') {
      const char* end = plain_literal_end(p);
      if (end == nullptr) break;
      while (p < end) *o++ = *p++;
    } else if (c == 0) {
      *o = 0;
      return true;
    } else if (c == '\t') {
      *o++ = '\t';
      ++p;
    } else if (c == static_cast<unsigned char>(ESCAPE_MARK) && p[1] == '\t') {
      *o++ = '\t';
      p += 2;
    } else {
      break;
    }
  }
  source = p;
  out = o;
  return false;
}

// A mark before a blank, as a body keeps the tabs that the reader marked on
// the directive line (a mark and a space): the full scan gives the blank
// alone, and a word before it ends there.
static inline bool is_marked_blank(const char* p) {
  return *p == ESCAPE_MARK && (p[1] == ' ' || p[1] == '\t');
}

// Whether the body of an object-like macro expands to itself, less the
// marks of its blanks: it holds no reference, literal or other control byte,
// and none of its words may name a macro. Worked out again only when the
// filter of names has changed.
static bool is_inert(Macro* macro) {
  const std::uint32_t generation = symbol_table.filter_generation();
  if (macro->inert_generation == generation) return macro->inert;
  bool inert = macro->parameter_count == 0;
  bool marked = false;
  const char* p = macro->body;
  while (inert && *p != 0) {
    if (is_marked_blank(p)) {
      marked = true;
      p += 2;
    } else if (is_ident(*p)) {
      const char* word = p;
      do ++p;
      while (is_ident(*p));
      inert = !symbol_table.may_hold(
          word, std::min(static_cast<std::size_t>(p - word), LOOKUP_KEY_SIZE));
    } else {
      inert = plain_bytes.plain[static_cast<unsigned char>(*p)];
      ++p;
    }
  }
  while (*p != 0) ++p;
  bool rare = false;
  for (const char* b = macro->body; b < p; ++b)
    rare = rare || is_split_or_high(static_cast<unsigned char>(*b));
  macro->body_rare = rare;
  macro->body_marked = marked;
  macro->inert = inert;
  macro->body_length = static_cast<std::size_t>(p - macro->body);
  macro->inert_generation = generation;
  // What a marked inert body gives, made once: the body never changes.
  if (inert && marked && macro->unmarked_body == nullptr) {
    char* text = static_cast<char*>(std::malloc(macro->body_length));
    if (text != nullptr) {
      std::size_t n = 0;
      for (const char* b = macro->body; b < p; ++b)
        if (*b != ESCAPE_MARK) text[n++] = *b;
      macro->unmarked_body = text;
      macro->unmarked_length = n;
    }
  }
  return inert;
}

// Calls nested deeper than this take the full scan.
constexpr int PUT_DEPTH = 16;
// A call's body with its arguments put in, at most; a longer one takes the
// full scan.
constexpr std::size_t SPLICED_BODY_MAX = 1024;
// A body put in since the line began holds a backslash or a byte above 0x7F.
static bool put_rare_byte;

enum class Put { DONE, NOT_A_CALL, NEEDS_SCAN };

// The bytes at which put_macro's split of a call's arguments looks closer:
// brackets, ',', quotes and the control bytes but the tab. The split gives
// the same for the others by passing them.
struct ArgumentStops {
  bool stops[256];
};
constexpr ArgumentStops make_argument_stops() {
  ArgumentStops table{};
  for (unsigned b = 0; b < 256; ++b)
    table.stops[b] = b == '"' || b == '\'' || (b < 0x20 && b != '\t') ||
                     b == '(' || b == ')' || b == '[' || b == ']' || b == '{' ||
                     b == '}' || b == ',';
  return table;
}
constexpr ArgumentStops argument_stops = make_argument_stops();

static Put put_macro(Macro* macro, const char*& p, const char* end, char*& out,
                     char* last, int depth);

// The idle macro that the word [word, end) names, or null; the name filter
// first, from the bytes at hand.
static inline Macro* word_macro(const char* word, const char* end) {
  const auto length = static_cast<std::size_t>(end - word);
  if (length > LOOKUP_KEY_SIZE) return idle_macro(word, LOOKUP_KEY_SIZE, true);
  if (!symbol_table.may_hold_word(static_cast<unsigned char>(*word),
                                  static_cast<unsigned char>(end[-1]), length))
    return nullptr;
  return idle_macro(word, length, false);
}

// The word that starts at p (a word byte) in a text followed by a byte that
// is no word byte (every text put in is: see expand_by_put_in): p moves past
// it; the idle macro it names, or null.
static inline Macro* word_macro(const char*& p) {
  const char* word = p;
  do ++p;
  while (is_ident(*p));
  return word_macro(word, p);
}

// Copies size bytes from run to out, as memcpy does; the few bytes of most
// runs between words by two loads and two stores that may overlap, with no
// call.
static inline void copy_bytes(char* out, const char* run, std::size_t size) {
  if (size >= 8 && size <= 16) {
    std::uint64_t head, tail;
    std::memcpy(&head, run, 8);
    std::memcpy(&tail, run + size - 8, 8);
    std::memcpy(out, &head, 8);
    std::memcpy(out + size - 8, &tail, 8);
  } else if (size >= 4 && size < 8) {
    std::uint32_t head, tail;
    std::memcpy(&head, run, 4);
    std::memcpy(&tail, run + size - 4, 4);
    std::memcpy(out, &head, 4);
    std::memcpy(out + size - 4, &tail, 4);
  } else if (size < 4) {
    for (std::size_t i = 0; i < size; ++i) out[i] = run[i];
  } else {
    std::memcpy(out, run, size);
  }
}

// Copies [run, stop) to out when the room up to last holds it.
static inline bool put_run(const char* run, const char* stop, char*& out,
                           char* last) {
  const auto size = static_cast<std::size_t>(stop - run);
  if (size > static_cast<std::size_t>(last - out)) return false;
  copy_bytes(out, run, size);
  out += size;
  return true;
}

// Puts in the text [text, end) that a busy macro's body gives, its
// arguments in, as the full scan reads it: plain bytes as they are, words
// naming an idle macro by put_macro. False when something needs the full
// scan or the room would not hold the result.
static bool put_text(const char* text, const char* end, char*& out, char* last,
                     int depth) {
  const char* run = text;  // not yet in out
  const char* p = text;
  while (p < end) {
    if (!is_ident(*p)) {
      if (p + 1 < end && is_marked_blank(p)) {  // the blank goes, not its mark
        if (!put_run(run, p, out, last)) return false;
        run = p + 1;
        p += 2;
        continue;
      }
      if (!plain_bytes.plain[static_cast<unsigned char>(*p)]) return false;
      ++p;
      continue;
    }
    const char* word = p;
    Macro* inner = word_macro(p);
    if (inner == nullptr) continue;
    if (!put_run(run, word, out, last)) return false;
    run = word;
    const Put put = put_macro(inner, p, end, out, last, depth + 1);
    if (put == Put::NEEDS_SCAN) return false;
    if (put == Put::DONE) run = p;
  }
  return put_run(run, p, out, last);
}

// With p just past a word of the text [p's text, end) that names the idle
// macro: puts in at out what the full scan gives for it, and moves p past a
// call's closing parenthesis: the same bytes, the same work counted, the
// macro busy while its body is read. A function-like macro with no "(" after
// its name (blanks between) is no call: the word stays. NEEDS_SCAN when
// anything asks for more than this does (a literal, a control byte, a call
// with the wrong number of arguments or no end, a long or deep body) or the
// room would not hold it; every macro is idle again then, and out, p and
// the work are to be taken back by the caller.
static Put put_macro(Macro* macro, const char*& p, const char* end, char*& out,
                     char* last, int depth) {
  if (depth > PUT_DEPTH) return Put::NEEDS_SCAN;
  const bool inert = is_inert(macro);
  count_work(CALL_WORK);  // a call is entered before its "(" is looked for
  const char* body = macro->body;
  const char* body_end = body + macro->body_length;
  char spliced[SPLICED_BODY_MAX + 1];  // and a terminator
  if (macro->parameter_count != 0) {
    const char* q = p;
    while (q < end && is_blank(*q)) ++q;
    if (q == end || *q != '(') return Put::NOT_A_CALL;
    // The arguments, split as collect_argument splits them.
    const char* first[MAX_PARAMETERS];
    const char* stop[MAX_PARAMETERS];
    std::int16_t count = 0;
    for (const char* a = q + 1;; ++a) {
      const char* start = a;
      std::size_t nesting = 0;
      for (; a < end; ++a) {
        const char c = *a;
        if (!argument_stops.stops[static_cast<unsigned char>(c)]) continue;
        if (c == '"' || c == '\'') return Put::NEEDS_SCAN;
        // A mark pair of a body delivers one character where the full scan
        // reads the argument, and counts as one: the raw bytes would count
        // two. (A bare tab comes from the line itself and counts as one.)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
          return Put::NEEDS_SCAN;
        if (ends_argument(c, nesting)) break;
      }
      if (a == end || count == macro->parameter_count) return Put::NEEDS_SCAN;
      first[count] = start;
      stop[count] = a;
      ++count;
      count_work(static_cast<std::size_t>(a - start));
      if (*a == ')') {
        p = a + 1;
        break;
      }
    }
    if (count != macro->parameter_count) return Put::NEEDS_SCAN;
    // The body with each reference replaced by its argument: the text the
    // cursor reads, so that words run across the borders as there.
    std::size_t length = 0;
    const auto splice = [&spliced, &length](const char* piece,
                                            std::size_t size) {
      if (size > SPLICED_BODY_MAX - length) return false;
      std::memcpy(spliced + length, piece, size);
      length += size;
      return true;
    };
    for (const char* b = body; b < body_end;) {
      // The bytes up to the next reference or mark, copied at once.
      const char* run = b;
      while (b < body_end && static_cast<unsigned char>(*b) >= 0x20) ++b;
      if (!splice(run, static_cast<std::size_t>(b - run)))
        return Put::NEEDS_SCAN;
      if (b == body_end) break;
      const auto c = static_cast<unsigned char>(*b);
      if (b + 1 < body_end && is_marked_blank(b)) {
        if (!splice(b, 2)) return Put::NEEDS_SCAN;  // the pair, for put_text
        b += 2;
        continue;
      }
      if (c == static_cast<unsigned char>(ESCAPE_MARK)) return Put::NEEDS_SCAN;
      ++b;
      if (c > static_cast<unsigned>(count)) continue;  // produces nothing
      if (!splice(first[c - 1],
                  static_cast<std::size_t>(stop[c - 1] - first[c - 1])))
        return Put::NEEDS_SCAN;
    }
    spliced[length] = 0;
    body = spliced;
    body_end = spliced + length;
  }
  if (macro->body_rare) put_rare_byte = true;
  if (inert) {  // an object-like macro: its body is what it gives
    if (macro->body_length > static_cast<std::size_t>(last - out))
      return Put::NEEDS_SCAN;
    if (!macro->body_marked) {
      copy_bytes(out, body, macro->body_length);
      out += macro->body_length;
    } else if (macro->unmarked_body != nullptr) {
      copy_bytes(out, macro->unmarked_body, macro->unmarked_length);
      out += macro->unmarked_length;
    } else {
      for (const char* b = body; b < body_end; ++b)
        if (*b != ESCAPE_MARK) *out++ = *b;
    }
    count_work(macro->body_length);
    return Put::DONE;
  }
  // Busy while its body is read, idle again however that ends.
  struct BusyMacro {
    Macro* macro;
    explicit BusyMacro(Macro* m) : macro(m) {
      macro->argument_slots[0] = empty_text;
    }
    ~BusyMacro() { macro->argument_slots[0] = nullptr; }
  };
  bool sound;
  {
    const BusyMacro busy(macro);
    sound = put_text(body, body_end, out, last, depth);
  }
  count_work(macro->body_length);
  return sound ? Put::DONE : Put::NEEDS_SCAN;
}

// How the put-in's scan of a caller's text takes each byte between words:
// passed over, the first byte of a word, a quote, or a byte that may stand
// just past the text (the end is checked at these alone).
enum : std::uint8_t { PUT_PASS, PUT_WORD, PUT_QUOTE, PUT_STOP };
struct PutScan {
  std::uint8_t kind[256];
};
constexpr PutScan make_put_scan() {
  PutScan scan{};
  for (unsigned b = 0; b < 256; ++b) {
    std::uint8_t kind = PUT_PASS;
    if ((char_class[b] & CC_IDENT) != 0)
      kind = PUT_WORD;
    else if (b == '"' || b == '\'')
      kind = PUT_QUOTE;
    else if (b == 0 || b == '\n' || b == '\r' || b == '/' ||
             (b < 0x20 && b != '\t') || b > 0x7F)
      kind = PUT_STOP;
    scan.kind[b] = kind;
  }
  return scan;
}
constexpr PutScan put_scan = make_put_scan();

// Expands a plain text (see expand_plain_line) of the bytes [text, end) as
// far as every word naming a macro names an idle object-like one whose body
// is inert: such a word is replaced by the body, as the full scan replaces
// it, and the bytes between are copied in runs. Returns true when that is
// the whole text: substituted tells whether a word was replaced, and only
// then does dest hold the result (terminated). Otherwise false, with stop
// and out where the full scan must take over, the work so far counted: at a
// word that needs more (a call with arguments, a body that expands
// further), or at the bytes not yet copied when the room would not hold
// them. With bounded false the byte at end is no PUT_PASS byte, and the
// scan between words needs no test of the end but at the bytes that stop
// it.
template <bool bounded>
static bool substitute_inert_run(char* dest, std::size_t capacity,
                                 const char* text, const char* end,
                                 const char*& stop, char*& out,
                                 bool& substituted) {
  char* const last = dest + capacity - 1;  // the terminator's place
  // Locals, not the callers' references, so that they stay in registers.
  char* o = dest;
  substituted = false;
  put_rare_byte = false;
  const std::uint32_t generation = symbol_table.filter_generation();
  const char* run = text;  // the bytes from here on are not in dest yet
  const char* p = text;
  for (;;) {
    std::uint8_t kind = PUT_STOP;
    if (bounded) {
      while (p < end &&
             (kind = put_scan.kind[static_cast<unsigned char>(*p)]) == PUT_PASS)
        ++p;
      if (p == end) break;
    } else {
      while ((kind = put_scan.kind[static_cast<unsigned char>(*p)]) == PUT_PASS)
        ++p;
    }
    if (kind != PUT_WORD) {
      if (!bounded && p == end) break;
      if (kind == PUT_QUOTE) {  // copied whole, as the full scan does
        const char* q = p;
        p += measure_literal(static_cast<unsigned char>(*p), [&q, end] {
          return ++q < end ? static_cast<unsigned char>(*q) : 0;
        });
      } else {
        ++p;
      }
      continue;
    }
    const char* word = p;
    do ++p;
    while (put_scan.kind[static_cast<unsigned char>(*p)] == PUT_WORD);
    Macro* macro = word_macro(word, p);
    if (macro == nullptr) continue;
    if (!put_run(run, word, o, last)) {
      stop = run;
      out = o;
      return false;
    }
    char* const word_out = o;
    const std::size_t work_before = line_work;
    Put put;
    try {
      // An object-like body known inert goes in here, as put_macro puts it.
      if (macro->inert_generation == generation && macro->inert &&
          (!macro->body_marked || macro->unmarked_body != nullptr) &&
          macro->body_length <= static_cast<std::size_t>(last - o)) {
        count_work(CALL_WORK + macro->body_length);
        const bool marked = macro->body_marked;
        const std::size_t length =
            marked ? macro->unmarked_length : macro->body_length;
        copy_bytes(o, marked ? macro->unmarked_body : macro->body, length);
        o += length;
        if (macro->body_rare) put_rare_byte = true;
        put = Put::DONE;
      } else {
        const char* after = p;
        char* put_out = o;
        put = put_macro(macro, after, end, put_out, last, 0);
        p = after;
        o = put_out;
      }
    } catch (const ExpansionTooCostly&) {
      put = Put::NEEDS_SCAN;  // the full scan says where the line ends
    }
    if (put == Put::NEEDS_SCAN) {
      out = word_out;
      take_back_work(work_before);
      stop = word;
      return false;
    }
    if (put == Put::NOT_A_CALL) {
      run = word;  // the word stays, copied with the bytes after it
      continue;
    }
    run = p;
    substituted = true;
  }
  out = o;
  if (!substituted) return true;
  if (!put_run(run, end, o, last)) {
    stop = run;
    out = o;
    return false;
  }
  *o = 0;
  out = o;
  return true;
}

// expand_by_put_in's work. When it gives false, stop and out say where the
// full scan takes over: the text's start when the text does not fit.
static bool put_in_line(char* dest, std::size_t capacity, const char* text,
                        std::size_t length, PlainExpansion& result,
                        const char*& stop, char*& out) {
  result = PlainExpansion{};
  begin_line_work();
  stop = text;
  out = dest;
  if (length >= capacity) return false;  // the full scan reports it
  if (!symbol_table.may_hold_any()) return true;
  // The callers' texts are followed by their line end, a comment's '/' or
  // a terminator: the scan needs no end test between words then.
  const bool unbounded =
      put_scan.kind[static_cast<unsigned char>(text[length])] != PUT_PASS;
  if (!(unbounded
            ? substitute_inert_run<false>(dest, capacity, text, text + length,
                                          stop, out, result.substituted)
            : substitute_inert_run<true>(dest, capacity, text, text + length,
                                         stop, out, result.substituted)))
    return false;
  if (result.substituted) {
    result.plain = !put_rare_byte;
    result.length = static_cast<std::size_t>(out - dest);
  }
  return true;
}

bool expand_by_put_in(char* dest, std::size_t capacity, const char* text,
                      std::size_t length, PlainExpansion& result) {
  // Most lines of a text with no macro defined come this way: no call.
  if (!symbol_table.may_hold_any() && length < capacity) {
    result = PlainExpansion{};
    begin_line_work();
    return true;
  }
  const char* stop;
  char* out;
  return put_in_line(dest, capacity, text, length, result, stop, out);
}

std::uint16_t expand_plain_line(char* dest, std::uint16_t capacity,
                                const char* source, std::size_t length,
                                PlainExpansion& result) {
  if (capacity == 0) {
    result = PlainExpansion{};
    return 1;
  }
  const char* stop;
  char* out;
  if (!put_in_line(dest, capacity, source, length, result, stop, out)) {
    const std::uint16_t status = expand_rest(dest, capacity, stop, out, 0);
    trace_line_work();
    return status;
  }
  if (!result.substituted) {  // the whole line is its own expansion
    std::memcpy(dest, source, length + 1);
    result.plain = true;
    result.length = length;
  }
  trace_line_work();
  return 0;
}
