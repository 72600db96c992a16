// macros/define.cpp: turns "#define" and -d texts into stored macros. The body
// is encoded once here (parameters as reference bytes, blank runs as one
// space, "##" pasted), so expansion only copies bytes and puts arguments in.
#include "macros/define.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "base/chars.h"
#include "base/cppwarn.h"
#include "base/diag.h"
#include "base/settings.h"
#include "input/reader.h"
#include "macros/cppwarn_define.h"

// Releases a temporary text when a fatal report unwinds past it.
namespace {
struct FreeOnExit {
  char* text;
  ~FreeOnExit() { std::free(text); }
};
}  // namespace

static char* allocate_text(std::size_t size) {
  return check_alloc(static_cast<char*>(std::malloc(size)));
}

// The end of the quoted literal at text, counted without the 16-bit limit of
// quoted_length: a -d text may hold a longer literal.
static const char* literal_end(const char* text) {
  return text + literal_length(text);
}

static bool is_control(char c) {
  return is_control_byte(static_cast<unsigned char>(c));
}

Macro::Macro(char* macro_name, std::int16_t count)
    : SymbolNode(&symbol_table, macro_name),
      parameter_count(count),
      argument_slots(check_alloc(static_cast<const char**>(
          std::calloc(count > 1 ? count : 1, sizeof(const char*))))) {}

Macro::~Macro() {
  std::free(unmarked_body);
  std::free(body);
  std::free(parameter_names);
  std::free(argument_slots);
}

// Parameter k (from 1) of the definition being parsed whose name is the
// run [word, word + length), or 0.
static unsigned parameter_number(const char* const* names, unsigned count,
                                 const char* word, std::size_t length) {
  for (unsigned k = 0; k < count; ++k) {
    if (std::strncmp(names[k], word, length) == 0 && names[k][length] == 0)
      return k + 1;
  }
  return 0;
}

// Writes the encoded form of text to out and returns the end of what was
// written; never longer than text.
static char* encode_body(const char* text, char* out, const char* const* names,
                         unsigned count) {
  char* const start = out;
  const char* p = text;
  while (*p != 0) {
    if (*p == '"' || *p == '\'') {
      const std::size_t n = static_cast<std::size_t>(literal_end(p) - p);
      std::memcpy(out, p, n);
      out += n;
      p += n;
    } else if (p[0] == '#' && p[1] == '#') {
      p += 2;
      skip_blanks(p);
      while (out > start && out[-1] == ' ') --out;
    } else if (is_blank(*p)) {
      skip_blanks(p);
      if (*p != 0) *out++ = ' ';
    } else if (!is_ident(*p)) {
      *out++ = *p++;
    } else {
      const char* word = p;
      while (is_ident(*p)) ++p;
      const std::size_t length = static_cast<std::size_t>(p - word);
      if (unsigned k = parameter_number(names, count, word, length)) {
        *out++ = static_cast<char>(k);
      } else {
        std::memcpy(out, word, length);
        out += length;
      }
    }
  }
  return out;
}

// Stores the parameter names of the list from rest ('(') to close (')') in
// out, each terminated, blanks left out, and points names at them; out needs
// close - rest bytes.
static void parse_parameter_names(const char* rest, const char* close,
                                  char* out, const char** names) {
  names[0] = out;
  unsigned entries = 1;
  for (const char* p = rest + 1; p <= close; ++p) {
    if (is_blank(*p)) continue;
    if (*p == ',' || *p == ')') {
      *out++ = 0;
      if (*p == ',') names[entries++] = out;
    } else {
      *out++ = *p;
    }
  }
}

// ---------------------------------------------------------------------------
// Shortcut: an identical redefinition. A definition whose name is taken by
// a macro with the same parameter count and the same encoded body is
// dropped before anything is built for it, as enter_macro drops it once
// built; a longer text than the buffers hold takes the rule's road. Off
// while shortcuts_on is false.
// ---------------------------------------------------------------------------

static bool redefines_identically(const char* name, std::size_t name_length,
                                  const char* rest, const char* close,
                                  std::size_t count) {
  const Macro* old =
      static_cast<const Macro*>(symbol_table.find_node(name, name_length));
  if (old == nullptr || static_cast<std::size_t>(old->parameter_count) != count)
    return false;
  char names_text[256];
  const char* names[MAX_PARAMETERS];
  if (close != nullptr) {
    if (static_cast<std::size_t>(close - rest) > sizeof names_text)
      return false;
    parse_parameter_names(rest, close, names_text, names);
    rest = close + 1;
  }
  skip_blanks(rest);
  char body[1024];
  if (std::strlen(rest) >= sizeof body) return false;
  *encode_body(rest, body, names, static_cast<unsigned>(count)) = 0;
  return std::strcmp(body, old->body) == 0;
}

// ---------------------------------------------------------------------------

// Settles a new macro whose name may be taken: an identical redefinition is
// dropped silently, a different one replaces the old with a warning.
static void enter_macro(Macro* macro) {
  if (macro->left != NOT_LINKED) return;
  Macro* old = static_cast<Macro*>(*symbol_table.find_slot(macro->name));
  if (old == nullptr) {
    macro->link_node(false);
    return;
  }
  if (old->parameter_count == macro->parameter_count &&
      std::strcmp(old->body, macro->body) == 0) {
    delete macro;
    return;
  }
  macro->link_node(true);
  report(SEV_WARNING, "Redefinition of '%s' is not identical", macro->name);
}

void define_macro(const char* text) {
  std::size_t name_length = 0;
  while (is_ident(text[name_length])) ++name_length;

  const char* rest = text + name_length;
  std::size_t count = 0;
  const char* close = nullptr;
  if (*rest == '(') {
    count = 1;
    for (close = rest + 1; *close != 0 && *close != ')'; ++close)
      if (*close == ',') ++count;
    if (*close == 0) {
      report(SEV_ERROR, ") expected");
      return;
    }
    // References 0x1F and 0x20 would read back as ESCAPE_MARK and a blank.
    if (count > static_cast<std::size_t>(MAX_PARAMETERS)) {
      report(SEV_ERROR, "Too many parameters in macro '%s'",
             std::string(text, name_length).c_str());
      return;
    }
  }

  if (shortcuts_on && !cpp_checks() &&
      redefines_identically(text, name_length, rest, close, count))
    return;

  char* name = allocate_text(name_length + 1);
  std::memcpy(name, text, name_length);
  name[name_length] = 0;
  Macro* macro = check_alloc(new (std::nothrow)
                                 Macro(name, static_cast<std::int16_t>(count)));
  const char* parameter_names[MAX_PARAMETERS];
  FreeOnExit name_buffer{nullptr};
  if (close != nullptr) {
    name_buffer.text = allocate_text(static_cast<std::size_t>(close - rest));
    parse_parameter_names(rest, close, name_buffer.text, parameter_names);
    rest = close + 1;
  }

  skip_blanks(rest);
  char* body = allocate_text(std::strlen(rest) + 1);
  char* end =
      encode_body(rest, body, parameter_names, static_cast<unsigned>(count));
  *end = 0;
  macro->body = check_alloc(static_cast<char*>(
      std::realloc(body, static_cast<std::size_t>(end - body) + 1)));
  macro->parameter_names = name_buffer.text;
  name_buffer.text = nullptr;
  if (cpp_checks())
    warn_definition(name, macro->parameter_count, macro->body, text);
  enter_macro(macro);
}

void define_from_option(const char* argument) {
  // Marks control bytes as the source reader does, so that a raw byte of
  // the option is never read back as a parameter reference. Blanks outside
  // literals stay bare and act as blanks; inside a literal, which the body
  // keeps unchanged, they are marked too, or "-dN='a<tab>b'" would lose its
  // tab.
  FreeOnExit copy{allocate_text(2 * std::strlen(argument) + 1)};
  char* out = copy.text;
  for (const char* p = argument; *p != 0;) {
    if (*p == '"' || *p == '\'') {
      for (const char* end = literal_end(p); p < end; ++p) {
        if (is_control(*p)) *out++ = ESCAPE_MARK;
        *out++ = *p;
      }
      continue;
    }
    if (is_control(*p) && !is_blank(*p)) *out++ = ESCAPE_MARK;
    *out++ = *p++;
  }
  *out = 0;

  char* equals = std::strchr(copy.text, '=');
  if (equals != nullptr) {
    char* name_end = copy.text;
    while (is_ident(*name_end)) ++name_end;
    if (equals == name_end || (equals > copy.text && equals[-1] == ')'))
      *equals = ' ';
  }
  define_macro(copy.text);
}

// The name of parameter k (from 1) of macro.
static const char* parameter_name(const Macro* macro, unsigned k) {
  const char* name = macro->parameter_names;
  while (--k > 0) name += std::strlen(name) + 1;
  return name;
}

static bool is_reference(unsigned char b) {
  return b >= 0x01 && b <= static_cast<unsigned char>(MAX_PARAMETERS);
}

// Appends the definition text of macro to text, as list_macros_to writes it.
static void add_definition_text(const Macro* macro, std::string& text) {
  text += "#define ";
  text += macro->name;
  if (macro->parameter_count > 0) {
    text += '(';
    for (int k = 1; k <= macro->parameter_count; ++k) {
      if (k > 1) text += ',';
      text += parameter_name(macro, static_cast<unsigned>(k));
    }
    text += ')';
  }
  if (*macro->body != 0) text += ' ';
  // A reference that touches a word character or another reference was
  // pasted there (or written so): "##" keeps the two apart as they are.
  bool word_before = false;  // the byte before was a word byte or reference
  for (const char* p = macro->body; *p != 0; ++p) {
    const auto b = static_cast<unsigned char>(*p);
    if (b == static_cast<unsigned char>(ESCAPE_MARK)) {
      if (p[1] == 0) break;  // a mark whose blank the body's end dropped
      text += *++p;          // a control byte of the source, as it stood
      word_before = false;
    } else if (is_reference(b) && macro->parameter_count > 0) {
      if (word_before) text += "##";
      text += parameter_name(macro, b);
      if (is_ident(p[1])) text += "##";
      word_before = true;
    } else {
      text += *p;
      word_before = is_ident(*p);
    }
  }
  text += '\n';
}

void list_macros_to(std::FILE* stream) {
  // In order, without recursion: the tree may be as deep as it has names.
  // Standard error has no buffer: the lines go out in large writes.
  std::string text;
  std::vector<const SymbolNode*> path;
  const SymbolNode* node = symbol_table.root;
  while (node != nullptr || !path.empty()) {
    while (node != nullptr) {
      path.push_back(node);
      node = node->left;
    }
    node = path.back();
    path.pop_back();
    add_definition_text(static_cast<const Macro*>(node), text);
    if (text.size() >= 1 << 16) {
      std::fwrite(text.data(), 1, text.size(), stream);
      text.clear();
    }
    node = node->right;
  }
  std::fwrite(text.data(), 1, text.size(), stream);
}
