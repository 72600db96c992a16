// macros/cppwarn_define.cpp: the --warn=cpp checks of a definition: names
// that only their 33rd character or a later one tells apart (cpp compares
// names whole), and cpp's variable arguments and "#" stringizing, which rix
// does not have.
#include "macros/cppwarn_define.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "base/diag.h"
#include "macros/symbols.h"

// Each name of 32 characters or more defined so far, by its first 32.
static std::unordered_map<std::string, std::string> long_names;

// The walk stops at the matching item, whose neighbours decide the result. With one parameter, a
// body of 'x' followed by byte 0x01 gives true, as the item before is a word. A reference inside a
// literal is never visited, so it gives false.
bool reference_is_pasted(const char* body, std::int16_t count,
                         const char* reference) {
  bool pasted = false;
  walk_body(body, count,
            [&](const char* p, BodyItem, BodyItem before, BodyItem after) {
              if (p != reference) return true;
              pasted = before != ITEM_OTHER || after != ITEM_OTHER;
              return false;
            });
  return pasted;
}

void warn_definition(const char* name, std::int16_t count, const char* body,
                     const char* text) {
  const std::size_t name_length = std::strlen(name);
  // Shorter names are their own whole key and cannot clash; the test also keeps the key's copy
  // within the name.
  if (name_length >= LOOKUP_KEY_SIZE) {
    std::string& seen = long_names[std::string(name, LOOKUP_KEY_SIZE)];
    // An empty entry was just created by the lookup. Redefining the same name is silent, and so is
    // a clash with a name no longer in the table.
    if (!seen.empty() && seen != name &&
        *symbol_table.find_slot(seen.data(), seen.size()) != nullptr)
      report(SEV_WARNING,
             "Macro names '%s' and '%s' differ only after the 32nd character "
             "(rix looks both up by the first 32, cpp tells them apart)",
             seen.c_str(), name);
    // Set last, as the report still reads the earlier name.
    seen = name;
  }
  // Only dots before the first ')' count: 'f(a, ...) x' is reported, 'f(a) ...' is not.
  if (text[name_length] == '(') {
    const char* close = std::strchr(text + name_length, ')');
    const char* dots = std::strstr(text + name_length, "...");
    if (dots != nullptr && (close == nullptr || dots < close))
      report(SEV_WARNING,
             "'...' in the parameters of '%s' is a parameter name (cpp takes "
             "the rest of the arguments)",
             name);
  }
  bool va_args = false, stringized = false;
  walk_body(body, count,
            [&](const char* p, BodyItem item, BodyItem before, BodyItem after) {
              // Both ends are tested, so 'X__VA_ARGS__' and '__VA_ARGS__2' do not match.
              if (item == ITEM_WORD && before != ITEM_WORD &&
                  std::strncmp(p, "__VA_ARGS__", 11) == 0 && !is_ident(p[11]))
                va_args = true;
              // At most one space may stand between '#' and the parameter.
              if (*p == '#' &&
                  (after == ITEM_REFERENCE ||
                   (p[1] == ' ' && body_item(p + 2, count) == ITEM_REFERENCE)))
                stringized = true;
              return true;
            });
  if (va_args)
    report(SEV_WARNING,
           "'__VA_ARGS__' in '%s' is an ordinary word (cpp puts in the "
           "arguments of '...')",
           name);
  if (stringized)
    report(SEV_WARNING,
           "'#' before a parameter of '%s' stays as it is (cpp makes a "
           "string of the argument)",
           name);
}

void reset_definition_warnings() { long_names.clear(); }
