// macros/expand.cpp: macro expansion straight into the caller's buffer. A
// call is expanded by reading the macro's body with the call's arguments put
// in at its references. Nested calls are frames on an explicit stack, not on
// the machine stack, so a chain of any depth expands. This is the rule (the
// full scan); the shortcuts beside it are in macros/shortcuts.cpp.
#include "macros/expand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/chars.h"
#include "base/cppwarn.h"
#include "base/diag.h"
#include "base/position.h"
#include "base/settings.h"
#include "input/reader.h"
#include "macros/cppwarn_define.h"
#include "macros/cppwarn_macros.h"
#include "macros/define.h"
#include "macros/expand_parts.h"
#include "macros/symbols.h"

const char empty_text[1] = "";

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

std::size_t line_work;  // see count_work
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

void work_exceeded() { throw ExpansionTooCostly{}; }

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

// Reads one argument, from the character after the '(' or ',' that starts
// it to the ',' or ')' that ends it (not consumed), into argument_buffer;
// returns its length.
// --warn=cpp: set when the argument being collected holds text of an
// argument of the macro around the call that cpp would have expanded first.
static bool argument_from_outer;
// The reference whose argument text the collection read last, and whether
// "##" stands next to it (then cpp does not expand that text first).
static const char* outer_reference;
static bool outer_reference_pasted;

// Notes that the cursor reads an argument of the macro around the call.
static void note_outer_text(const TextCursor& cursor) {
  if (cursor.resume_at != outer_reference) {
    outer_reference = cursor.resume_at;
    outer_reference_pasted =
        reference_is_pasted(cursor.macro->body, cursor.macro->parameter_count,
                            cursor.resume_at - 1);
  }
  argument_from_outer |= !outer_reference_pasted;
}

static std::size_t collect_argument(TextCursor& cursor) {
  std::size_t length = 0;
  std::size_t depth = 0;
  cursor.advance();
  for (unsigned char c; (c = cursor.peek()) != 0;) {
    if (cpp_checks() && cursor.resume_at != nullptr) note_outer_text(cursor);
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
  std::uint32_t from_outer = 0;  // for --warn=cpp
  outer_reference = nullptr;
  for (;;) {
    argument_from_outer = false;
    const std::size_t length = collect_argument(cursor);
    if (argument_from_outer && i < 32) from_outer |= std::uint32_t{1} << i;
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
  if (cpp_checks()) warn_pasted_arguments(*macro, from_outer);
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

// --warn=cpp: the checks of the word at the cursor, read whole.
static void warn_word_from(TextCursor cursor) {
  std::string word;
  for (unsigned char c; is_ident(static_cast<char>(c = cursor.peek()));
       cursor.skip())
    word += static_cast<char>(c);
  warn_word(word.data(), word.size());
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
  if (cpp_checks()) warn_word_from(start);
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
      if (cpp_checks()) warn_word(p, length);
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
    if (Macro* macro =
            runs ? copy_plain_run(cursor, output, word_end) : nullptr) {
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
      if (cpp_checks()) warn_word(cursor.position, length);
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

std::uint16_t expand_rest(char* dest, std::uint16_t capacity,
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
