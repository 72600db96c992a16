// driver/main.cpp: the program entry; everything else lives in run.cpp.
#include "driver/run.h"

int main(int argc, char** argv) { return run(argc, argv); }
