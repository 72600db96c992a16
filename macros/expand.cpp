// macros/expand.cpp: macro expansion straight into the caller's buffer. A
// call is expanded by reading the macro's body with the call's arguments put
// in at its references. Nested calls are frames on an explicit stack, not on
// the machine stack, so a chain of any depth expands. The rule (the full scan)
// comes first; the shortcuts beside it follow in a section of their own.
#include "macros/expand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "base/chars.h"
#include "base/diag.h"
#include "base/position.h"
#include "base/settings.h"
#include "input/reader.h"
#include "macros/define.h"
#include "macros/symbols.h"

// The shared text of every empty argument; never released.
static const char empty_text[1] = "";

namespace {

// The reading position over one text with argument substitution: inside an
// argument text, resume_at is where the body goes on.
struct TextCursor {
  const char* position;
  const char* resume_at;
  Macro* macro;  // whose body is read, or null for the caller's text

  unsigned char peek();
  unsigned char advance();
  // Moves past the character that peek() has just returned (not 0).
  void skip();
};

// Thrown by emit when the output is full; caught by expand_line.
struct ExpansionFull {};
// Thrown when the work of one line passes LINE_WORK_BUDGET.
struct ExpansionTooCostly {};

// Where produced characters go. A local of the scan, so that it stays in
// registers: a global would be reloaded after every stored character, which
// might alias it.
struct Output {
  char* expansion_out;           // where the next character goes
  std::uint16_t expansion_room;  // characters that may still be produced

  void emit(unsigned char c) {
    if (expansion_room == 0) throw ExpansionFull{};
    --expansion_room;
    *expansion_out++ = static_cast<char>(c);
  }
  // Emits n characters; as many as fit before an abort.
  void emit_run(const char* text, std::size_t n) {
    const bool fits = n <= expansion_room;
    if (!fits) n = expansion_room;
    std::memcpy(expansion_out, text, n);
    expansion_out += n;
    expansion_room = static_cast<std::uint16_t>(expansion_room - n);
    if (!fits) throw ExpansionFull{};
  }
};

}  // namespace

// A chain of macros that each call the one below twice makes 2^n calls for
// n levels, and one that hands its argument on twice doubles the argument
// at each level; neither has to produce a character. The work of a line is
// therefore counted: each call, each byte gathered into an argument (surplus
// ones too) and each byte of a body read. 128 Mi units are four times what
// 32,767 calls gathering 32 MB of arguments take, and end in about a second.
constexpr std::size_t LINE_WORK_BUDGET = std::size_t{1} << 27;
// Entering a call costs about as much as copying this many bytes.
constexpr std::size_t CALL_WORK = 16;
// Spent on the current line. Only begin_line_work, count_work and
// take_back_work change it: every road counts through count_work, so none
// can pass the budget unseen.
static std::size_t line_work;
// The output's end when the call or body end at hand was met: where the
// line ends when the budget runs out.
static char* output_before_call;
static bool expansion_in_condition;  // "defined NAME" passes unexpanded
// The frames being expanded, outermost first: the caller's text, then one
// per macro call. The top frame's position is kept in a local while it is
// read; only the macros of the frames are needed to release them.
static std::vector<TextCursor> expansion_stack;
// Collects one argument; it keeps its size from call to call.
static char* argument_buffer;
static std::size_t argument_capacity;
// The argument texts of the calls being expanded, as a stack: calls end in
// the reverse order of their start, so the texts of the one that ends are
// on top. A text that does not fit is allocated on its own.
constexpr std::size_t ARGUMENT_ARENA_SIZE = 16384;
static char argument_arena[ARGUMENT_ARENA_SIZE];
static std::size_t arena_top;  // bytes of the arena in use

// The offset of text in the arena, or ARGUMENT_ARENA_SIZE for a text of its
// own (or the empty one).
static inline std::size_t arena_offset(const char* text) {
  const auto at = reinterpret_cast<std::uintptr_t>(text);
  const auto base = reinterpret_cast<std::uintptr_t>(argument_arena);
  return at - base < ARGUMENT_ARENA_SIZE ? at - base : ARGUMENT_ARENA_SIZE;
}

inline unsigned char TextCursor::peek() {
  for (;;) {
    const unsigned char b = static_cast<unsigned char>(*position);
    if (b >= 0x20) return b;
    if (b == 0) {
      if (resume_at == nullptr) return 0;
      position = resume_at;
      resume_at = nullptr;
      continue;
    }
    if (resume_at != nullptr) return b;  // argument bytes stand for themselves
    if (b == static_cast<unsigned char>(ESCAPE_MARK))
      return static_cast<unsigned char>(position[1]);
    if (b == '\t' && macro == nullptr) return b;  // the reader left it bare
    // A reference beyond the parameters (a raw control byte of a body)
    // produces nothing, like a bare control byte other than a tab of the
    // caller's text.
    if (macro != nullptr && b <= macro->parameter_count) {
      const char* argument = macro->argument_slots[b - 1];
      if (argument[0] != 0) {
        resume_at = position + 1;
        position = argument;
        return static_cast<unsigned char>(argument[0]);
      }
    }
    ++position;
  }
}

inline void TextCursor::skip() {
  position += (resume_at == nullptr && *position == ESCAPE_MARK) ? 2 : 1;
}

inline unsigned char TextCursor::advance() {
  const unsigned char c = peek();
  if (c != 0) skip();
  return c;
}

// Characters of the quoted literal whose opening quote is the cursor's next
// character, both quotes included, by the literal rule applied to what the
// cursor delivers. Not 16-bit: a literal inside a long argument may be
// longer.
static std::size_t literal_length(TextCursor cursor) {
  const unsigned char quote = cursor.advance();
  return measure_literal(quote, [&cursor] { return cursor.advance(); });
}

// Frees the argument texts of a macro whose expansion has ended and makes
// it idle. Slots are cleared too, so that no slot keeps a freed text.
static void release_macro(Macro* macro) {
  const std::int16_t slots =
      macro->parameter_count > 1 ? macro->parameter_count : 1;
  for (std::int16_t i = 0; i < slots; ++i) {
    const char* text = macro->argument_slots[i];
    const std::size_t offset = arena_offset(text);
    if (offset < arena_top)
      arena_top = offset;
    else if (offset == ARGUMENT_ARENA_SIZE && text != nullptr &&
             text != empty_text)
      std::free(const_cast<char*>(text));
    macro->argument_slots[i] = nullptr;
  }
}

// Releases every macro on the stack, innermost first.
static void release_stack() {
  while (!expansion_stack.empty()) {
    if (Macro* macro = expansion_stack.back().macro) release_macro(macro);
    expansion_stack.pop_back();
  }
}

// Every expansion of a line starts here.
static inline void begin_line_work() { line_work = 0; }

[[noreturn]] __attribute__((noinline, cold)) static void work_exceeded() {
  throw ExpansionTooCostly{};
}

// Counts units of work; past the budget the line ends.
static inline void count_work(std::size_t units) {
  line_work += units;
  if (__builtin_expect(line_work > LINE_WORK_BUDGET, 0)) work_exceeded();
}

// Undoes what a shortcut counted before it handed over to the full scan,
// which counts the same text again.
static inline void take_back_work(std::size_t spent_before) {
  line_work = spent_before;
}

static void grow_argument_buffer() {
  const std::size_t size = argument_capacity ? 2 * argument_capacity : 1024;
  argument_buffer =
      check_alloc(static_cast<char*>(std::realloc(argument_buffer, size)));
  argument_capacity = size;
}

// Counts the argument bytes gathered so far before the buffer grows, so
// that no argument grows past the budget.
static void grow_argument_buffer_for(std::size_t length) {
  if (line_work + length > LINE_WORK_BUDGET) throw ExpansionTooCostly{};
  grow_argument_buffer();
}

static inline void store_argument_char(std::size_t& length, unsigned char c) {
  if (length + 1 >= argument_capacity) grow_argument_buffer_for(length + 1);
  argument_buffer[length++] = static_cast<char>(c);
}

// True for the bytes that stand for themselves wherever the cursor meets
// them (0x20 and up) and mean nothing to the argument scan.
static inline bool is_plain_argument_byte(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return b >= 0x20 && b != '"' && b != '\'' && b != '(' && b != ')' &&
         b != '[' && b != ']' && b != '{' && b != '}' && b != ',';
}

// The rule that splits a call's arguments: brackets of each kind nest, and
// a ',' or ')' outside them ends the argument. Counts depth for c; true when
// c ends the argument.
static inline bool ends_argument(char c, std::size_t& depth) {
  if (c == '{' || c == '(' || c == '[') {
    ++depth;
    return false;
  }
  if (c == '}' || c == ')' || c == ']') {
    if (depth == 0 && c == ')') return true;
    if (depth > 0) --depth;
    return false;
  }
  return c == ',' && depth == 0;
}

// Reads one argument, from the character after the '(' or ',' that starts
// it to the ',' or ')' that ends it (not consumed), into argument_buffer;
// returns its length.
static std::size_t collect_argument(TextCursor& cursor) {
  std::size_t length = 0;
  std::size_t depth = 0;
  cursor.advance();
  for (unsigned char c; (c = cursor.peek()) != 0;) {
    // A run of plain bytes in one text is copied as it lies.
    const char* run = cursor.position;
    const char* end = run;
    if (shortcuts_on)
      while (is_plain_argument_byte(*end)) ++end;
    if (end != run) {
      const std::size_t n = static_cast<std::size_t>(end - run);
      while (length + n >= argument_capacity)
        grow_argument_buffer_for(length + n);
      std::memcpy(argument_buffer + length, run, n);
      length += n;
      cursor.position = end;
      continue;
    }
    if (c == '"' || c == '\'') {
      for (std::size_t n = literal_length(cursor); n > 0; --n)
        store_argument_char(length, cursor.advance());
      continue;
    }
    if (ends_argument(static_cast<char>(c), depth)) break;
    store_argument_char(length, c);
    cursor.skip();
  }
  return length;
}

// Fills the slots of a macro with parameters from the call at the cursor
// (just before its '('), moves the cursor behind the call and reports a
// count that differs from the parameter count.
static void collect_arguments(TextCursor& cursor, Macro* macro) {
  const std::size_t count = static_cast<std::size_t>(macro->parameter_count);
  std::size_t i = 0;
  for (;;) {
    const std::size_t length = collect_argument(cursor);
    count_work(length);
    if (i < count) {
      const char* text = empty_text;
      if (length > 0) {
        char* copy;
        if (length < ARGUMENT_ARENA_SIZE - arena_top) {
          copy = argument_arena + arena_top;
          arena_top += length + 1;
        } else {
          copy = check_alloc(static_cast<char*>(std::malloc(length + 1)));
        }
        std::memcpy(copy, argument_buffer, length);
        copy[length] = 0;
        text = copy;
      }
      macro->argument_slots[i] = text;
    }
    ++i;
    if (cursor.peek() != ',') {
      cursor.advance();
      break;
    }
  }
  if (i != count) report(SEV_ERROR, "Wrong number of parameters into 'define'");
  for (; i < count; ++i) macro->argument_slots[i] = empty_text;
}

// The macro named by a key of at most LOOKUP_KEY_SIZE characters when it is
// idle, or null. With filter, the name filter settles most words first: a
// shortcut, taken while shortcuts_on.
static inline Macro* idle_macro(const char* key, std::size_t length,
                                bool filter) {
  if (filter && !symbol_table.may_hold(key, length)) return nullptr;
  Macro* macro = static_cast<Macro*>(symbol_table.find_node(key, length));
  if (macro == nullptr || macro->argument_slots[0] != nullptr) return nullptr;
  return macro;
}

static inline Macro* idle_macro(const char* key, std::size_t length) {
  return idle_macro(key, length, shortcuts_on);
}

// With the cursor right behind the name of an idle macro: the macro, busy
// now with its arguments in place and the cursor behind the call; or null
// with the cursor unmoved when the name takes parameters and no "(" follows.
static Macro* enter_call(TextCursor& cursor, Macro* macro) {
  count_work(CALL_WORK);
  if (macro->parameter_count == 0) {
    macro->argument_slots[0] = empty_text;
    return macro;
  }
  const TextCursor after_name = cursor;
  while (is_blank(static_cast<char>(cursor.peek()))) cursor.skip();
  if (cursor.peek() != '(') {
    cursor = after_name;
    return nullptr;
  }
  try {
    collect_arguments(cursor, macro);
  } catch (...) {
    release_macro(macro);  // "Out of memory" with some slots filled
    throw;
  }
  return macro;
}

// The idle macro whose call starts at the cursor, busy now with its
// arguments in place and the cursor behind the call; or null with the
// cursor unmoved. The word may run across argument borders.
static Macro* match_call(TextCursor& cursor) {
  const TextCursor start = cursor;
  char key[LOOKUP_KEY_SIZE];
  std::size_t length = 0;
  for (unsigned char c; is_ident(static_cast<char>(c = cursor.peek()));) {
    if (length < LOOKUP_KEY_SIZE) key[length++] = static_cast<char>(c);
    cursor.skip();
  }
  Macro* macro = idle_macro(key, length);
  if (macro != nullptr && (macro = enter_call(cursor, macro)) != nullptr)
    return macro;
  cursor = start;
  return nullptr;
}

// The end of the word that starts at the cursor's position when the whole
// word lies there, in one piece of one text; else null. Words of the
// caller's text and of bodies mostly do, and are then looked up and copied
// without going through the cursor character by character.
static inline const char* whole_word_end(const TextCursor& cursor) {
  const char* p = cursor.position;
  while (is_ident(*p)) ++p;
  const unsigned char b = static_cast<unsigned char>(*p);
  if (p == cursor.position) return nullptr;  // delivered through a mark
  if (b >= 0x20) return p;
  // A mark outside an argument delivers the byte after it, which goes on
  // with the word only when it is a word character itself (or ends the text
  // when it is the terminator).
  if (b == static_cast<unsigned char>(ESCAPE_MARK) &&
      cursor.resume_at == nullptr)
    return is_ident(p[1]) ? nullptr : p;
  // Inside an argument a control byte stands for itself and ends the word,
  // but its end leads back into the body. Elsewhere the end of the text ends
  // the word, while a mark, a reference or a skipped byte may go on with it.
  if (cursor.resume_at != nullptr ? b != 0 : b == 0) return p;
  if (b == '\t' && cursor.macro == nullptr) return p;  // a bare tab
  return nullptr;
}

// The caller's text, a body or an argument text is read at position: is it
// the operator "defined" as a word of its own there?
static bool at_defined(const char* position) {
  if (std::strncmp(position, "defined", 7) != 0) return false;
  const char after = position[7];
  return after == '(' || after == ' ' || after == '\t' ||
         after == ESCAPE_MARK || after == 0;
}

// Copies "defined", then the name after it unexpanded, dropping the blanks
// before the name: "defined  X" gives "defined X", "defined ( X )" gives
// "defined(X )".
static void copy_defined(TextCursor& cursor, Output& output) {
  for (int i = 0; i < 7; ++i) output.emit(cursor.advance());
  while (is_blank(static_cast<char>(cursor.peek()))) cursor.advance();
  if (cursor.peek() == '(') {
    output.emit(cursor.advance());
    while (is_blank(static_cast<char>(cursor.peek()))) cursor.advance();
  } else {
    output.emit(' ');
  }
  while (is_ident(static_cast<char>(cursor.peek())))
    output.emit(cursor.advance());
}

// Puts a frame on the stack; a macro that cannot be put there is made idle
// again before the run ends.
static void push_frame_grown(const TextCursor& frame) {
  try {
    expansion_stack.push_back(frame);
  } catch (const std::bad_alloc&) {
    if (frame.macro != nullptr) release_macro(frame.macro);
    report(SEV_FATAL, "Out of memory");
  }
}

static inline void push_frame(const TextCursor& frame) {
  if (expansion_stack.size() < expansion_stack.capacity())
    expansion_stack.push_back(frame);
  else
    push_frame_grown(frame);
}

// The bytes that the scan copies unexamined wherever they stand: neither
// word characters nor quotes; as the second byte of a mark pair, control
// bytes too. (char_class is constant data, ready before this is built.)
static const struct PlainBytes {
  bool plain[256];        // standing by themselves
  bool plain_pair[256];   // after a mark
  bool plain_start[256];  // in the caller's text: plain, or a bare tab
  bool plain_word[256];   // the same, or a word character
  PlainBytes() : plain(), plain_pair(), plain_start(), plain_word() {
    for (unsigned b = 1; b < 256; ++b) {
      const bool quote = b == '"' || b == '\'';
      const bool word = (char_class[b] & CC_IDENT) != 0;
      plain[b] = b >= 0x20 && !quote && !word;
      plain_pair[b] = !quote && !word;
      plain_start[b] = plain[b] || b == '\t';
      plain_word[b] = plain_start[b] || word;
    }
  }
} plain_bytes;

// Copies what follows in the text at hand as the cursor would deliver it,
// as long as it needs no decision: plain characters, and whole words of this
// text that name no idle macro. Stops before anything else; when that is a
// whole word naming an idle macro, returns the macro with word_end set.
static inline Macro* copy_plain_run(TextCursor& cursor, Output& output,
                                    const char*& word_end) {
  const char* p = cursor.position;
  const bool marks = cursor.resume_at == nullptr;  // argument bytes are bare
  for (;;) {
    const unsigned char b = static_cast<unsigned char>(*p);
    if (plain_bytes.plain[b]) {
      output.emit(b);
      ++p;
    } else if (marks && b == static_cast<unsigned char>(ESCAPE_MARK) &&
               plain_bytes.plain_pair[static_cast<unsigned char>(p[1])]) {
      output.emit(static_cast<unsigned char>(p[1]));
      p += 2;
    } else if (b == '\t' && cursor.macro == nullptr) {
      output.emit(b);
      ++p;
    } else if (is_ident(static_cast<char>(b))) {
      cursor.position = p;
      const char* end = whole_word_end(cursor);
      if (end == nullptr) return nullptr;
      if (expansion_in_condition && at_defined(p)) return nullptr;
      const auto length = static_cast<std::size_t>(end - p);
      if (Macro* macro =
              idle_macro(p, std::min(length, LOOKUP_KEY_SIZE), true)) {
        word_end = end;
        return macro;
      }
      output.emit_run(p, length);
      p = end;
    } else {
      break;
    }
    cursor.position = p;
  }
  return nullptr;
}

// With the cursor at a whole word, ending at end, that names the idle
// macro: enters the call when it is one, pushing the frame of its body;
// otherwise copies the word. The cursor moves past what was read.
static void expand_word(TextCursor& cursor, const char* end, Macro* macro,
                        Output& output) {
  TextCursor after = cursor;
  after.position = end;
  output_before_call = output.expansion_out;
  if (macro != nullptr && (macro = enter_call(after, macro)) != nullptr) {
    expansion_stack.back() = after;
    cursor = TextCursor{macro->body, nullptr, macro};
    push_frame(cursor);
  } else {
    output.emit_run(cursor.position,
                    static_cast<std::size_t>(end - cursor.position));
    cursor.position = end;
  }
}

// Expands the caller's text into output and returns the end of what it
// produced: each frame is read to its end, a call pushes the frame of its
// body, and the end of a body makes its macro idle again.
static char* expand_text(const char* text, Output output) {
  // Without the shortcuts every character goes through the cursor, and
  // every word through match_call.
  const bool runs = shortcuts_on;
  TextCursor cursor{text, nullptr, nullptr};
  push_frame(cursor);
  for (;;) {
    const char* word_end;
    if (Macro* macro = runs ? copy_plain_run(cursor, output, word_end)
                            : nullptr) {
      expand_word(cursor, word_end, macro, output);
      continue;
    }
    const unsigned char c = cursor.peek();
    if (c == 0) {
      if (Macro* macro = cursor.macro) {
        release_macro(macro);
        // The whole body has been read: the cursor stands at its end.
        output_before_call = output.expansion_out;
        count_work(static_cast<std::size_t>(cursor.position - macro->body));
      }
      expansion_stack.pop_back();
      if (expansion_stack.empty()) return output.expansion_out;
      cursor = expansion_stack.back();
      continue;
    }
    if (c == '"' || c == '\'') {
      for (std::size_t n = literal_length(cursor); n > 0; --n)
        output.emit(cursor.advance());
    } else if (!is_ident(static_cast<char>(c))) {
      output.emit(c);
      cursor.skip();
    } else if (expansion_in_condition && at_defined(cursor.position)) {
      copy_defined(cursor, output);
    } else if (const char* end = runs ? whole_word_end(cursor) : nullptr) {
      const auto length = static_cast<std::size_t>(end - cursor.position);
      expand_word(
          cursor, end,
          idle_macro(cursor.position, std::min(length, LOOKUP_KEY_SIZE)),
          output);
    } else {
      output_before_call = output.expansion_out;
      if (Macro* macro = match_call(cursor)) {
        expansion_stack.back() = cursor;
        cursor = TextCursor{macro->body, nullptr, macro};
        push_frame(cursor);
      } else {
        for (unsigned char w; is_ident(static_cast<char>(w = cursor.peek()));) {
          output.emit(w);
          cursor.skip();
        }
      }
    }
  }
}

// The full scan from source on, into out; dest is the whole line's.
static std::uint16_t expand_rest(char* dest, std::uint16_t capacity,
                                 const char* source, char* out,
                                 std::uint16_t in_condition) {
  expansion_in_condition = in_condition != 0;
  output_before_call = out;
  char* end;
  try {
    end = expand_text(
        source,
        Output{out, static_cast<std::uint16_t>(capacity - 1 - (out - dest))});
  } catch (const ExpansionFull&) {
    dest[capacity - 1] = 0;  // the output is full exactly when it aborts
    release_stack();
    report(SEV_ERROR, "Line after macro expansion too long");
    return 1;
  } catch (const ExpansionTooCostly&) {
    *output_before_call = 0;  // the line as far as it got
    release_stack();
    report(SEV_ERROR, "Macro expansion needs too much work");
    return 1;
  } catch (...) {
    release_stack();  // a fatal report: leave every macro idle
    throw;
  }
  // A 0x1F byte of the output can only be a 0x1F character of the source.
  // What the plain start copied holds none.
  *end = 0;
  char* kept = static_cast<char*>(
      std::memchr(out, ESCAPE_MARK, static_cast<std::size_t>(end - out)));
  if (kept == nullptr) return 0;
  for (const char* p = kept; p < end; ++p)
    if (*p != ESCAPE_MARK) *kept++ = *p;
  *kept = 0;
  return 0;
}

// The shortcut at the start of expand_line (below, with the others).
static bool copy_plain_start(const char*& source, char*& out, char* last);

std::uint16_t expand_line(char* dest, std::uint16_t capacity,
                          const char* source, std::uint16_t in_condition) {
  if (capacity == 0) return 1;  // not even room for the terminator
  begin_line_work();
  char* out = dest;
  // In a condition, "defined" is a word that takes the full scan.
  if (shortcuts_on && in_condition == 0 &&
      copy_plain_start(source, out, dest + capacity - 1)) {
    trace_line_work();
    return 0;
  }
  const std::uint16_t status =
      expand_rest(dest, capacity, source, out, in_condition);
  trace_line_work();
  return status;
}

void reset_expansion() {
  release_stack();
  arena_top = 0;  // every macro is idle: no text is in use
  if (work_trace_file != nullptr) std::fclose(work_trace_file);
  work_trace_file = nullptr;
}

void open_work_trace() {
  if (work_trace_file != nullptr) std::fclose(work_trace_file);
  const char* name = std::getenv("RIX_WORK_TRACE");
  work_trace_file =
      name != nullptr && *name != 0 ? std::fopen(name, "a") : nullptr;
}

std::FILE* work_trace_file = nullptr;

void write_line_work() {
  if (line_work == 0) return;
  std::fprintf(work_trace_file, "%s:%u %zu\n", current_file_name.c_str(),
               static_cast<unsigned>(current_line), line_work);
}

std::size_t line_work_spent() { return line_work; }

// ---------------------------------------------------------------------------
// Shortcuts. Each gives exactly what the full scan above gives for the lines
// it takes, counts the same work through count_work, and hands over to the
// full scan (expand_rest) at anything else; none runs while shortcuts_on is
// false. The differential tests hold them to the rule.
// ---------------------------------------------------------------------------

// The end of the quoted literal at p when it holds no control byte, so that
// it is copied as it lies; else null. An open literal runs to the end.
static inline const char* plain_literal_end(const char* p) {
  const unsigned char quote = static_cast<unsigned char>(*p);
  unsigned char before = quote;
  for (++p;; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == 0) return p;
    if (c < 0x20) return nullptr;
    if (c == quote && before != '\\') return p + 1;
    before = c;
  }
}

// Copies the start of the caller's text into dest as the full scan would
// produce it, as far as it needs no decision: plain bytes, literals, words
// that no macro may be named by, tabs (less their marks). Returns true
// when that is the whole line, terminated in dest; otherwise false, with
// source and out moved to where the full scan goes on: a literal holding a
// control byte, another control byte, a word that may name a macro; or at
// the start when the text is longer than the room.
static bool copy_plain_start(const char*& source, char*& out, char* last) {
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

// Whether the body of an object-like macro expands to itself: it holds no
// reference, literal or control byte, and none of its words may name a
// macro. Worked out again only when the filter of names has changed.
static bool is_inert(Macro* macro) {
  const std::uint32_t generation = symbol_table.filter_generation();
  if (macro->inert_generation == generation) return macro->inert;
  bool inert = macro->parameter_count == 0;
  const char* p = macro->body;
  while (inert && *p != 0) {
    if (is_ident(*p)) {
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
    rare = rare || *b == '\\' || static_cast<unsigned char>(*b) > 0x7F;
  macro->body_rare = rare;
  macro->inert = inert;
  macro->body_length = static_cast<std::size_t>(p - macro->body);
  macro->inert_generation = generation;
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

static Put put_macro(Macro* macro, const char*& p, const char* end, char*& out,
                     char* last, int depth);

// The word that starts at p (a word byte) in a text ending at end: p moves
// past it; the idle macro it names, or null.
static inline Macro* word_macro(const char*& p, const char* end) {
  const char* word = p;
  do ++p;
  while (p < end && is_ident(*p));
  return idle_macro(
      word, std::min(static_cast<std::size_t>(p - word), LOOKUP_KEY_SIZE),
      true);
}

// Copies [run, stop) to out when the room up to last holds it.
static inline bool put_run(const char* run, const char* stop, char*& out,
                           char* last) {
  const auto size = static_cast<std::size_t>(stop - run);
  if (size > static_cast<std::size_t>(last - out)) return false;
  std::memcpy(out, run, size);
  out += size;
  return true;
}

// Puts in the text [text, end) that a busy macro's body gives, its
// arguments in, as the full scan reads it: plain bytes as they are, words
// naming an idle macro by put_macro. False when something needs the full
// scan or the room would not hold the result.
static bool put_text(const char* text, const char* end, char*& out,
                     char* last, int depth) {
  const char* run = text;  // not yet in out
  const char* p = text;
  while (p < end) {
    if (!is_ident(*p)) {
      if (!plain_bytes.plain[static_cast<unsigned char>(*p)]) return false;
      ++p;
      continue;
    }
    const char* word = p;
    Macro* inner = word_macro(p, end);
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
  char spliced[SPLICED_BODY_MAX];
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
        if (c == '"' || c == '\'') return Put::NEEDS_SCAN;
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
    for (const char* b = body; b < body_end; ++b) {
      const auto c = static_cast<unsigned char>(*b);
      const char* piece = b;
      std::size_t size = 1;
      if (c < 0x20) {
        if (c == static_cast<unsigned char>(ESCAPE_MARK)) return Put::NEEDS_SCAN;
        if (c > static_cast<unsigned>(count)) continue;  // produces nothing
        piece = first[c - 1];
        size = static_cast<std::size_t>(stop[c - 1] - piece);
      }
      if (size > SPLICED_BODY_MAX - length) return Put::NEEDS_SCAN;
      std::memcpy(spliced + length, piece, size);
      length += size;
    }
    body = spliced;
    body_end = spliced + length;
  }
  if (macro->body_rare) put_rare_byte = true;
  if (inert) {  // an object-like macro: its body is what it gives
    if (macro->body_length > static_cast<std::size_t>(last - out))
      return Put::NEEDS_SCAN;
    std::memcpy(out, body, macro->body_length);
    out += macro->body_length;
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

// Expands a plain text (see expand_plain_line) of the bytes [text, end) as
// far as every word naming a macro names an idle object-like one whose body
// is inert: such a word is replaced by the body, as the full scan replaces
// it, and the bytes between are copied in runs. Returns true when that is
// the whole text: substituted tells whether a word was replaced, and only
// then does dest hold the result (terminated). Otherwise false, with stop
// and out where the full scan must take over, the work so far counted: at a
// word that needs more (a call with arguments, a body that expands
// further), or at the bytes not yet copied when the room would not hold
// them.
static bool substitute_inert_run(char* dest, std::size_t capacity,
                                 const char* text, const char* end,
                                 const char*& stop, char*& out,
                                 bool& substituted) {
  char* const last = dest + capacity - 1;  // the terminator's place
  out = dest;
  substituted = false;
  put_rare_byte = false;
  const char* run = text;  // the bytes from here on are not in dest yet
  const char* p = text;
  for (;;) {
    while (p < end && !is_ident(*p)) ++p;
    if (p == end) break;
    const char* word = p;
    Macro* macro = word_macro(p, end);
    if (macro == nullptr) continue;
    if (!put_run(run, word, out, last)) {
      stop = run;
      return false;
    }
    char* const word_out = out;
    const std::size_t work_before = line_work;
    Put put;
    try {
      put = put_macro(macro, p, end, out, last, 0);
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
  if (!substituted) return true;
  if (!put_run(run, end, out, last)) {
    stop = run;
    return false;
  }
  *out = 0;
  return true;
}

// expand_inert_line's work. When it gives false, stop and out say where the
// full scan takes over: the text's start when the text does not fit.
static bool put_inert_line(char* dest, std::size_t capacity, const char* text,
                           std::size_t length, PlainExpansion& result,
                           const char*& stop, char*& out) {
  result = PlainExpansion{};
  begin_line_work();
  stop = text;
  out = dest;
  if (length >= capacity) return false;  // the full scan reports it
  if (!symbol_table.may_hold_any()) return true;
  if (!substitute_inert_run(dest, capacity, text, text + length, stop, out,
                            result.substituted))
    return false;
  if (result.substituted) {
    result.plain = !put_rare_byte;
    result.length = static_cast<std::size_t>(out - dest);
  }
  return true;
}

bool expand_inert_line(char* dest, std::size_t capacity, const char* text,
                       std::size_t length, PlainExpansion& result) {
  // Most lines of a text with no macro defined come this way: no call.
  if (!symbol_table.may_hold_any() && length < capacity) {
    result = PlainExpansion{};
    begin_line_work();
    return true;
  }
  const char* stop;
  char* out;
  return put_inert_line(dest, capacity, text, length, result, stop, out);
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
  if (!put_inert_line(dest, capacity, source, length, result, stop, out)) {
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
