// driver/options.cpp: the command line: the one-letter options, the table
// of long options with their setters, --help and --version.
#include "driver/options.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/diag.h"
#include "base/scan.h"
#include "base/settings.h"
#include "base/system.h"
#include "driver/output.h"
#include "macros/define.h"

static const char usage_text[] =
    "Usage: rix <in file> [<out file>] {<opt>}\n"
    "  options are:\n"
    "   -i<path> set path for 'includes'\n"
    "   -d<name>[=<str>] define name\n"
    "   -h   hide process\n"
    "   -g   force label global (set twice for AVOCET)\n"
    "   -m   generate for MultiEdit\n"
    "\n"
    "In input file defined pragmat:\n"
    "  #pragma: local [<local prefix> [<local patten>]]\n"
    "    Default prefix - @@\n"
    "    Default patten - ??%d?\n";

static void scan_option(const char* argument) {
  const char* value = argument[1] ? argument + 2 : argument + 1;
  switch (argument[1]) {
    case 'd':
    case 'D':
      define_from_option(value);
      break;
    case 'g':
    case 'G':
      ++label_mode;
      break;
    case 'h':
    case 'H':
      quiet = true;
      break;
    case 'i':
    case 'I':
      include_path = value;
      break;
    case 'm':
      mark_mode = 1;
      break;
    case 'M':
      mark_mode = 2;
      break;
    default:
      break;  // unknown options are skipped without a message
  }
}

// The long options, additions to the one-letter ones: --NAME or
// --NAME=VALUE. The one-letter scan would skip them, so none changes what it
// defines.
struct LongOption {
  const char* name;
  const char* value;  // shown in --help after the name; null: takes none
  const char* help;   // one line for --help
  void (*act)(const char* value, const char* argument);  // value: after '='
};

static void show_help(const char*, const char*);
static void show_version(const char*, const char*);
static void set_deps(const char* value, const char* argument);
static void add_deps_target(const char* value, const char* argument);
static void set_line_markers(const char* value, const char* argument);
static void set_no_eof_mark(const char*, const char*);
static void set_strict(const char*, const char*);
static void set_diagnostics(const char*, const char*);
static void set_show_includes(const char*, const char*);
static void set_list_macros(const char*, const char*);
static void set_warn(const char*, const char*);

static const LongOption long_options[] = {
    {"help", nullptr, "show this text and end", show_help},
    {"version", nullptr, "show the version and end", show_version},
    {"deps", "=FILE", "write a make rule of the input and its includes",
     set_deps},
    {"deps-target", "=NAME", "a target of that rule (else the output file)",
     add_deps_target},
    {"line-markers", "=gas|nasm", "mark the source line of each output line",
     set_line_markers},
    {"no-eof-mark", nullptr, "end the output without the byte 0x1A",
     set_no_eof_mark},
    {"strict", "[=warnings]",
     "errors (or warnings) give status 1, output removed", set_strict},
    {"diagnostics", "=classic|gnu",
     "gnu: FILE:LINE: error: TEXT on standard error", set_diagnostics},
    {"show-includes", nullptr,
     "each include and how it was found (standard error)", set_show_includes},
    {"list-macros", nullptr, "the macros defined at the end (standard error)",
     set_list_macros},
    {"warn", "=cpp", "warn wherever cpp would read a line otherwise", set_warn},
};

// A value that is missing or empty is an error; the option is ignored.
static bool has_value(const char* value, const char* argument) {
  if (value != nullptr && *value != 0) return true;
  report(SEV_ERROR, "Missing value in option %s", argument);
  return false;
}

static void set_deps(const char* value, const char* argument) {
  if (has_value(value, argument)) deps_file = value;
}

static void add_deps_target(const char* value, const char* argument) {
  if (has_value(value, argument)) deps_targets.emplace_back(value);
}

static void set_line_markers(const char* value, const char* argument) {
  if (!has_value(value, argument)) return;
  if (std::strcmp(value, "gas") == 0)
    line_markers = MARKERS_GAS;
  else if (std::strcmp(value, "nasm") == 0)
    line_markers = MARKERS_NASM;
  else
    report(SEV_ERROR, "Unknown value in option %s", argument);
}

static void set_no_eof_mark(const char*, const char*) { eof_mark = false; }
// A switch that is given a value is an error, and the switch is not set.
static bool takes_no_value(const char* value, const char* argument) {
  if (value == nullptr) return true;
  report(SEV_ERROR, "Unknown value in option %s", argument);
  return false;
}
static void set_show_includes(const char* value, const char* argument) {
  if (takes_no_value(value, argument)) show_includes = true;
}
static void set_list_macros(const char* value, const char* argument) {
  if (takes_no_value(value, argument)) list_macros = true;
}

// Set while the settings options are taken before the scan: a bad value is
// reported later, by the scan itself, in the order of the arguments.
static bool taking_settings_early = false;

static void bad_value(const char* argument) {
  if (!taking_settings_early)
    report(SEV_ERROR, "Unknown value in option %s", argument);
}

static void set_strict(const char* value, const char* argument) {
  if (value == nullptr || std::strcmp(value, "errors") == 0)
    strict_level = STRICT_ERRORS;
  else if (std::strcmp(value, "warnings") == 0)
    strict_level = STRICT_WARNINGS;
  else
    bad_value(argument);
}

static void set_diagnostics(const char* value, const char* argument) {
  if (value == nullptr || *value == 0) {
    if (!taking_settings_early) has_value(value, argument);
  } else if (std::strcmp(value, "classic") == 0) {
    diagnostic_form = DIAG_CLASSIC;
  } else if (std::strcmp(value, "gnu") == 0) {
    diagnostic_form = DIAG_GNU;
  } else {
    bad_value(argument);
  }
}

// --warn=cpp: the checks need every line to take the rules, where they
// are, so the shortcuts are off for the run.
static void set_warn(const char* value, const char* argument) {
  if (value == nullptr || *value == 0) {
    if (!taking_settings_early) has_value(value, argument);
  } else if (std::strcmp(value, "cpp") == 0) {
    warn_cpp = true;
    shortcuts_on = false;
  } else {
    bad_value(argument);
  }
}

static void show_help(const char*, const char*) {
  std::fputs(usage_text, stdout);
  std::fputs("\nLong options:\n", stdout);
  for (const LongOption& option : long_options) {
    std::string left = std::string("--") + option.name;
    if (option.value != nullptr) left += option.value;
    std::printf("  %-26s %s\n", left.c_str(), option.help);
  }
  // The habits of other tools that trip newcomers most.
  std::fputs(
      "\nValues are glued to their letter (-iinc); the output file is "
      "the 2nd argument.\n",
      stdout);
  throw EndOfRun{};
}

static void show_version(const char*, const char*) {
  // The platform and the scan twin in use follow the version, for bug
  // reports and timings.
  std::printf("rix %s (%s, %s)\n", RIX_VERSION, RIX_PLATFORM, scan_twin->name);
  throw EndOfRun{};
}

// An option that takes no value given one ("--no-eof-mark=no") is the
// error "Unknown value in option %s", and is ignored.
static bool takes_given_value(const LongOption& option, const char* value,
                              const char* argument) {
  if (option.value != nullptr || value == nullptr) return true;
  if (!taking_settings_early)
    report(SEV_ERROR, "Unknown value in option %s", argument);
  return false;
}

static const LongOption* find_long_option(const char* argument,
                                          const char*& value) {
  const char* name = argument + 2;
  const char* equals = std::strchr(name, '=');
  const std::size_t length =
      equals ? static_cast<std::size_t>(equals - name) : std::strlen(name);
  value = equals ? equals + 1 : nullptr;
  for (const LongOption& option : long_options)
    if (std::strlen(option.name) == length &&
        std::memcmp(option.name, name, length) == 0)
      return &option;
  return nullptr;
}

// --help and --version end the run wherever they stand, before any other
// argument has done anything. Then --strict and --diagnostics are taken, so
// that they hold for every diagnostic of the run, those of the scan too.
void scan_early_options(int argc, char** argv) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 1; i < argc; ++i) {
      if (std::strncmp(argv[i], "--", 2) != 0) continue;
      const char* value;
      const LongOption* option = find_long_option(argv[i], value);
      if (option == nullptr) continue;
      const bool ending =
          option->act == show_help || option->act == show_version;
      const bool early = option->act == set_strict ||
                         option->act == set_diagnostics ||
                         option->act == set_warn;
      if (pass == 0 ? ending : early) {
        taking_settings_early = true;
        if (takes_given_value(*option, value, argv[i]))
          option->act(value, argv[i]);
        taking_settings_early = false;
      }
    }
  }
  // The peers' output option would be skipped as an unknown letter, and the
  // output file named after it taken for the input: a user's source could
  // then be written over. Refused before any file is opened or created.
  for (int i = 1; i < argc; ++i)
    if ((argv[i][0] == '-' || (SLASH_OPTIONS && argv[i][0] == '/')) &&
        argv[i][1] == 'o')
      report(SEV_FATAL,
             "Unknown option %s: the output file is the second argument "
             "(rix <in file> <out file>)",
             argv[i]);
}

static void scan_long_option(const char* argument) {
  const char* value;
  const LongOption* option = find_long_option(argument, value);
  if (option == nullptr)
    report(SEV_ERROR, "Unknown option %s", argument);
  else if (takes_given_value(*option, value, argument))
    option->act(value, argument);
}

const char* scan_arguments(int argc, char** argv) {
  const char* input_name = nullptr;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // On POSIX a leading '/' begins an absolute path, never an option; on
    // Windows it is an option, as '-' is.
    if (argument[0] == '-' && argument[1] == '-' && argument[2] != 0) {
      scan_long_option(argument);
      continue;
    }
    if (argument[0] == '-' || (SLASH_OPTIONS && argument[0] == '/')) {
      scan_option(argument);
      continue;
    }
    ++positional;
    if (positional == 1) {
      input_name = argument;
    } else if (positional == 2) {
      open_output(argument, input_name);
    }
  }
  return input_name;
}

void show_usage() { std::fputs(usage_text, stdout); }
