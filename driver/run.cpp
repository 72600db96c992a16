// driver/run.cpp: stub.
#include "driver/run.h"
std::FILE* output_file = nullptr;
const char* output_name = "stdout";
std::uint16_t label_mode = 0;
std::uint16_t mark_mode = 0;
bool quiet = false;
const char* include_path = nullptr;
char expanded_line[EXPANDED_LINE_SIZE];
int run(int, char**) { return 0; }
void check_output() {}
