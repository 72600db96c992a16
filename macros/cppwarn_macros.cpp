// macros/cppwarn_macros.cpp: the --warn=cpp checks of names, definitions and
// pasted arguments. cpp compares names whole, expands an argument before it
// is put in unless "#" or "##" stands next to it, drops the blanks around
// an argument, and pastes only the tokens on the two sides of "##".
#include "macros/cppwarn_macros.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/chars.h"
#include "base/cppwarn.h"
#include "base/diag.h"
#include "input/reader.h"
#include "macros/cppwarn_define.h"

// Lookups go through find_slot, not find_node: the checks then add no
// caller to the lookup of the hot path, which stays inlined there.
static Macro* macro_named(const char* word, std::size_t length) {
  return static_cast<Macro*>(
      *symbol_table.find_slot(word, std::min(length, LOOKUP_KEY_SIZE)));
}

void warn_word(const char* word, std::size_t length) {
  if (length > LOOKUP_KEY_SIZE) {
    const std::string name(word, length);
    const Macro* prefix = macro_named(word, LOOKUP_KEY_SIZE);
    if (prefix != nullptr && prefix->argument_slots[0] == nullptr)
      report(SEV_WARNING,
             "Name '%s' is looked up by its first 32 characters and matches "
             "'%s' (cpp compares names whole)",
             name.c_str(), prefix->name);
    else if (*symbol_table.find_slot(word, length) != nullptr)
      report(SEV_WARNING,
             "Macro '%s' is never expanded: rix looks names up by their "
             "first 32 characters (cpp compares names whole)",
             name.c_str());
    return;
  }
  if (length != 8 || *symbol_table.find_slot(word, length) != nullptr) return;
  if (std::memcmp(word, "__FILE__", 8) == 0)
    report(SEV_WARNING,
           "'__FILE__' is not replaced (cpp puts in the file name)");
  else if (std::memcmp(word, "__LINE__", 8) == 0)
    report(SEV_WARNING,
           "'__LINE__' is not replaced (cpp puts in the line number)");
}

void warn_tested_name(const char* text, std::size_t length,
                      const SymbolNode* found) {
  const char delimiters[] = {' ', '\t', ESCAPE_MARK, 0};
  text += std::strspn(text, delimiters);
  const std::size_t whole = std::strcspn(text, delimiters);
  if (whole <= length) return;
  const std::string name(text, whole);
  if (found != nullptr)
    report(SEV_WARNING,
           "Name '%s' is tested by its first %zu characters and matches '%s' "
           "(cpp compares names whole)",
           name.c_str(), length, found->name);
  else if (*symbol_table.find_slot(text, whole) != nullptr)
    report(SEV_WARNING,
           "Macro '%s' is never found: rix looks names up by their first 32 "
           "characters (cpp compares names whole)",
           name.c_str());
  else
    report(SEV_WARNING,
           "Name '%s' is tested by its first %zu characters (cpp compares "
           "names whole)",
           name.c_str(), length);
}

// The macro named by the word that ends at end, in text; or null.
static Macro* macro_before(const char* text, const char* end) {
  const char* start = end;
  while (start > text && is_ident(start[-1])) --start;
  if (start == end) return nullptr;
  return macro_named(start, static_cast<std::size_t>(end - start));
}

// Checks the argument of the macro that "##" joins at its end (at_end) or
// at its start; outer: cpp would have expanded it before.
static void check_pasted_argument(const Macro& macro, const char* argument,
                                  bool at_end, bool outer) {
  const std::size_t length = std::strlen(argument);
  const std::string shown = shown_text(argument, length);
  const char edge = at_end ? argument[length - 1] : argument[0];
  if (is_blank(edge)) {
    report(SEV_WARNING,
           "Argument '%s' of '%s' keeps its blank next to ## (cpp drops the "
           "blanks around an argument)",
           shown.c_str(), macro.name);
    return;
  }
  const Macro* found = nullptr;
  bool call = false;
  if (at_end && edge == ')') {
    // Expanded first, the call's last word would be pasted to what follows:
    // the bytes that rix writes, with the call expanded there.
    if (outer) return;
    // The call that the closing parenthesis ends, if any.
    std::size_t depth = 0;
    const char* p = argument + length;
    while (p > argument) {
      --p;
      if (*p == ')') ++depth;
      if (*p == '(' && --depth == 0) break;
    }
    if (depth != 0) return;
    while (p > argument && is_blank(p[-1])) --p;
    found = macro_before(argument, p);
    call = found != nullptr && found->parameter_count > 0;
    if (!call) return;
  } else if (outer && is_ident(edge)) {
    const char* p = argument;
    if (at_end) {
      found = macro_before(argument, argument + length);
    } else {
      while (is_ident(*p)) ++p;
      found = macro_named(argument, static_cast<std::size_t>(p - argument));
      while (is_blank(*p)) ++p;
    }
    if (found == nullptr ||
        (found->parameter_count > 0 && (at_end || *p != '(')))
      return;
  } else {
    return;
  }
  if (outer)
    report(SEV_WARNING,
           "'%s' in argument '%s' of '%s' is pasted by ## unexpanded (cpp "
           "expands an argument before it is passed on)",
           found->name, shown.c_str(), macro.name);
  else
    report(SEV_WARNING,
           "Argument '%s' of '%s' ends in a call of '%s' that ## joins to what "
           "follows (cpp cannot paste its ')')",
           shown.c_str(), macro.name, found->name);
}

void warn_pasted_arguments(const Macro& macro, std::uint32_t from_outer) {
  walk_body(macro.body, macro.parameter_count,
            [&](const char* p, BodyItem item, BodyItem before, BodyItem after) {
              if (item != ITEM_REFERENCE ||
                  (before == ITEM_OTHER && after == ITEM_OTHER))
                return true;
              const unsigned k = static_cast<unsigned char>(*p);
              const char* argument = macro.argument_slots[k - 1];
              if (argument == nullptr || *argument == 0) return true;
              const bool outer = k <= 32 && ((from_outer >> (k - 1)) & 1) != 0;
              if (after != ITEM_OTHER)
                check_pasted_argument(macro, argument, true, outer);
              if (before != ITEM_OTHER)
                check_pasted_argument(macro, argument, false, outer);
              return true;
            });
}
