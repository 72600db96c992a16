// bench/hot_paths.cpp: Google Benchmark of the paths every source line takes:
// read_source_line, expand_line, expand_by_put_in, find_slot and
// write_output_line. All of them work on program-wide state, so each
// benchmark sets up the state it needs (the file being read, the macros in
// symbol_table, output_file).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/settings.h"
#include "driver/run.h"
#include "input/includes.h"
#include "input/reader.h"
#include "macros/define.h"
#include "macros/expand.h"
#include "macros/symbols.h"
#include "output/writer.h"

namespace {

// Typical source lines as they stand in a file: tabs, ';' remarks, both
// kinds of comment, labels, data, blank lines.
const char* const SOURCE_LINES[] = {
    "\tmov\tax, K_COUNT\t\t; load the counter",
    "\tadd\tR_INDEX, [bp + K_FRAME]",
    "\tMOVE(R_INDEX,K_COUNT)\t\t; copy the slot",
    "L1234:\tpush\tbx",
    "\tcmp\tdx, 0x1F0\t/* bounds */",
    "\tinc\tsi\t// next entry",
    "",
    "\tdw\tK_COUNT, K_FRAME, 12",
    "; save the flags until done",
    "\tdb\t\"stack buffer\", 0",
};

// The same kinds of line as read_source_line leaves them in raw_line:
// comments gone, every tab behind ESCAPE_MARK.
struct ExpandCase {
  const char* label;
  const char* text;
  std::uint16_t in_condition;
};
const ExpandCase EXPAND_CASES[] = {
    {"no macros", "\x1F\tmov\x1F\tax, bx\x1F\t\x1F\t; load the counter", 0},
    {"object-like", "\x1F\tmov\x1F\tR_INDEX, K_COUNT\x1F\t\x1F\t; load it", 0},
    {"nested object-like", "\x1F\tadd\x1F\tax, [bp + K_DERIVED]", 0},
    {"call, 2 arguments", "\x1F\tMOVE(R_INDEX,K_COUNT)\x1F\t\x1F\t; copy", 0},
    {"call, 3 arguments", "\x1F\tLEA3(R_INDEX,bp,K_FRAME)", 0},
    {"#if operand", "defined(K_COUNT) && K_COUNT > 100", 1},
};
const char* const EXPAND_MACROS[] = {
    "K_COUNT 12",
    "K_FRAME 0x10",
    "K_DERIVED (K_FRAME + 4)",
    "R_INDEX si",
    "MOVE(dst, src) mov dst, src",
    "LEA3(dst, base, off) lea dst, [base + off]",
};

// A text line at the writer, with and without the options that change it.
const char WRITE_LINE[] = "L12:\tmov\tax, 16\t\t; load the counter";

// Distinct macro-like names, the same on every run.
std::vector<std::string> make_names(std::size_t count, unsigned seed) {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
  std::mt19937 random(seed);
  std::set<std::string> seen;
  std::vector<std::string> names;
  while (names.size() < count) {
    std::string name(1, letters[random() % 26]);
    std::size_t length = 4 + random() % 9;
    while (name.size() < length) name += letters[random() % 37];
    if (seen.insert(name).second) names.push_back(name);
  }
  return names;
}

// Which macros symbol_table holds now, so that a benchmark rebuilds it only
// when it needs another set.
std::string table_setup;

void define_all(const std::vector<std::string>& names) {
  for (const std::string& name : names) define_macro((name + " 1").c_str());
}

// symbol_table with count random names, defined in random or sorted order.
const std::vector<std::string>& names_table(std::size_t count, bool sorted) {
  static std::vector<std::string> names;
  std::string setup = std::to_string(count) + (sorted ? " sorted" : " random");
  if (table_setup != setup) {
    symbol_table.clear();
    names = make_names(count, 2000);
    std::vector<std::string> order = names;
    if (sorted) std::sort(order.begin(), order.end());
    define_all(order);
    table_setup = setup;
  }
  return names;
}

// A lookup benchmark of an empty table would measure nothing.
bool table_holds(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (*symbol_table.find_slot(name.c_str()) == nullptr) return false;
  return true;
}

// symbol_table as a source with 2,000 macros has it, plus the few that the
// expansion cases use.
void expansion_table() {
  if (table_setup == "expansion") return;
  symbol_table.clear();
  define_all(make_names(2000, 2000));
  for (const char* definition : EXPAND_MACROS) define_macro(definition);
  table_setup = "expansion";
}

// A temporary source file of many typical lines; removed at exit.
const std::string& source_file() {
  static std::string path;
  if (!path.empty()) return path;
  char name[] = "/tmp/rix-hot-paths.XXXXXX";
  int fd = mkstemp(name);
  if (fd < 0) std::abort();
  std::FILE* file = fdopen(fd, "w");
  for (int i = 0; i < 4096; ++i)
    for (const char* line : SOURCE_LINES) std::fprintf(file, "%s\n", line);
  std::fclose(file);
  path = name;
  std::atexit([] { std::remove(path.c_str()); });
  return path;
}

void open_source() {
  if (open_input_file(source_file().c_str()) != 0) std::abort();
}

}  // namespace

static void BM_read_source_line(benchmark::State& state) {
  open_source();
  long lines = 0;
  for (auto _ : state) {
    if (read_source_line() != 0) {
      state.PauseTiming();
      close_text_file(current_input);
      open_source();
      state.ResumeTiming();
      continue;
    }
    benchmark::DoNotOptimize(raw_line[0]);
    ++lines;
  }
  close_text_file(current_input);
  current_input = nullptr;
  state.SetItemsProcessed(lines);
}
BENCHMARK(BM_read_source_line);

static void BM_expand_line(benchmark::State& state) {
  expansion_table();
  if (*symbol_table.find_slot("K_COUNT") == nullptr) {
    state.SkipWithError("the macros are not in symbol_table");
    return;
  }
  const ExpandCase& c = EXPAND_CASES[state.range(0)];
  char dest[EXPANDED_LINE_SIZE];
  for (auto _ : state) {
    expand_line(dest, EXPANDED_LINE_SIZE, c.text, c.in_condition);
    benchmark::DoNotOptimize(dest[0]);
  }
  state.SetLabel(c.label);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() *
                          static_cast<long>(std::strlen(c.text)));
}
BENCHMARK(BM_expand_line)->DenseRange(0, std::size(EXPAND_CASES) - 1);

// The same kinds of line as the whole-line copy hands them to the put-in:
// tabs bare, followed by their line end.
const char* const PUT_IN_CASES[] = {
    "\tmov\tax, bx\t\t; load the counter\n",
    "\tmov\tR_INDEX, K_COUNT\t\t; load it\n",
    "\tadd\tax, [bp + K_DERIVED]\n",
    "\tMOVE(R_INDEX,K_COUNT)\t\t; copy\n",
    "\tLEA3(R_INDEX,bp,K_FRAME)\n",
};

static void BM_expand_by_put_in(benchmark::State& state) {
  expansion_table();
  const char* text = PUT_IN_CASES[state.range(0)];
  const std::size_t length = std::strlen(text) - 1;  // less the line end
  char dest[EXPANDED_LINE_SIZE];
  for (auto _ : state) {
    PlainExpansion result;
    if (!expand_by_put_in(dest, EXPANDED_LINE_SIZE, text, length, result)) {
      state.SkipWithError("the line needs the full scan");
      return;
    }
    benchmark::DoNotOptimize(dest[0]);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<long>(length));
}
BENCHMARK(BM_expand_by_put_in)->DenseRange(0, std::size(PUT_IN_CASES) - 1);

// Looks up names that are defined, in an order unrelated to the tree's.
// Looks the keys up one after the other, for as long as the state asks.
static void look_up_in_turn(benchmark::State& state,
                            const std::vector<std::string>& keys, bool sorted) {
  std::size_t next = 0;
  for (auto _ : state) {
    SymbolNode* node = *symbol_table.find_slot(keys[next].c_str());
    benchmark::DoNotOptimize(node);
    if (++next == keys.size()) next = 0;
  }
  state.SetLabel(sorted ? "sorted" : "random");
  state.SetItemsProcessed(state.iterations());
}

static void BM_find_slot_hit(benchmark::State& state) {
  const bool sorted = state.range(1) != 0;
  std::vector<std::string> keys = names_table(state.range(0), sorted);
  if (!table_holds(keys)) {
    state.SkipWithError("the names are not in symbol_table");
    return;
  }
  std::shuffle(keys.begin(), keys.end(), std::mt19937(1));
  look_up_in_turn(state, keys, sorted);
}
// Looks up the words of text lines that name no macro: most lookups of a
// run are of this kind.
static void BM_find_slot_miss(benchmark::State& state) {
  const bool sorted = state.range(1) != 0;
  if (!table_holds(names_table(state.range(0), sorted))) {
    state.SkipWithError("the names are not in symbol_table");
    return;
  }
  std::vector<std::string> keys = {"mov", "ax",    "bx",      "load",
                                   "the", "L1234", "counter", "dw",
                                   "16",  "push",  "0x1F0"};
  // Lower case keeps these apart from every defined name.
  for (const std::string& name : make_names(53, 77))
    keys.push_back("no_" + name);
  look_up_in_turn(state, keys, sorted);
}
BENCHMARK(BM_find_slot_hit)
    ->ArgNames({"names", "sorted"})
    ->ArgsProduct({{2000, 100000}, {0, 1}});
BENCHMARK(BM_find_slot_miss)
    ->ArgNames({"names", "sorted"})
    ->ArgsProduct({{2000, 100000}, {0, 1}});

// range(0): 0 plain, 1 with -g (colons doubled), 2 with -m (editor marks).
static void BM_write_output_line(benchmark::State& state) {
  static char buffer[1 << 16];
  std::FILE* sink = std::fopen("/dev/null", "w");
  if (sink == nullptr) std::abort();
  std::setvbuf(sink, buffer, _IOFBF, sizeof buffer);
  output_file = sink;
  label_mode = state.range(0) == 1 ? 1 : 0;
  mark_mode = state.range(0) == 2 ? 1 : 0;
  const LinePosition at{"main.asm", 1234, 0, "main.asm", 1234};
  char text[sizeof WRITE_LINE];
  for (auto _ : state) {
    // The writer may cut the text in place, so each call gets a fresh copy.
    std::memcpy(text, WRITE_LINE, sizeof WRITE_LINE);
    write_output_line(text, at);
  }
  std::fclose(sink);
  output_file = nullptr;
  label_mode = 0;
  mark_mode = 0;
  static const char* const labels[] = {"plain", "-g", "-m"};
  state.SetLabel(labels[state.range(0)]);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() *
                          static_cast<long>(sizeof WRITE_LINE - 1));
}
BENCHMARK(BM_write_output_line)->DenseRange(0, 2);

BENCHMARK_MAIN();
