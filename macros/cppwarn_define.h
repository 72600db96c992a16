// macros/cppwarn_define.h: the --warn=cpp checks of a definition, and the
// walk over a stored body that the checks of pasted arguments share. Apart
// from macros/cppwarn_macros so that definitions need not know expansion.
#ifndef RIX_MACROS_CPPWARN_DEFINE_H
#define RIX_MACROS_CPPWARN_DEFINE_H

#include <cstdint>

#include "base/chars.h"
#include "input/reader.h"

// What an item of a stored body stands for, to the checks.
enum BodyItem { ITEM_OTHER, ITEM_WORD, ITEM_REFERENCE };

// The item at p of a body whose macro has count parameters.
inline BodyItem body_item(const char* p, std::int16_t count) {
  const auto b = static_cast<unsigned char>(*p);
  if (b == 0) return ITEM_OTHER;
  if (b == static_cast<unsigned char>(ESCAPE_MARK))
    return is_ident(p[1]) ? ITEM_WORD : ITEM_OTHER;
  if (b < 0x20)
    return static_cast<int>(b) <= count ? ITEM_REFERENCE : ITEM_OTHER;
  return is_ident(*p) ? ITEM_WORD : ITEM_OTHER;
}

// Calls visit(p, item, before, after) for each item of the body outside
// literals (a byte, or a mark pair) until it returns false.
template <typename Visit>
void walk_body(const char* body, std::int16_t count, Visit visit) {
  BodyItem before = ITEM_OTHER;
  for (const char* p = body; *p != 0;) {
    if (*p == '"' || *p == '\'') {
      p += literal_length(p);
      before = ITEM_OTHER;
      continue;
    }
    const BodyItem item = body_item(p, count);
    const char* next = p + (*p == ESCAPE_MARK && p[1] != 0 ? 2 : 1);
    if (!visit(p, item, before, body_item(next, count))) return;
    before = item;
    p = next;
  }
}

// True when the reference byte at reference in the body stands right next
// to a word byte or another reference: only "##" puts it there.
bool reference_is_pasted(const char* body, std::int16_t count,
                         const char* reference);

// A new macro named name with count parameters and the stored body, before
// it is entered; text is its definition text.
void warn_definition(const char* name, std::int16_t count, const char* body,
                     const char* text);

// Forgets the names defined, as a run starts.
void reset_definition_warnings();

#endif  // RIX_MACROS_CPPWARN_DEFINE_H
