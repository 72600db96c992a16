// Forms that cpp has and rix does not.
// rix: defines a parameter named ... and the word __VA_ARGS__
// cpp: variable arguments
#define TRACE(fmt, ...) call trace, fmt, __VA_ARGS__
// rix: ldr r0, #x             cpp: ldr r0, "x"
#define LIT(x) ldr r0, #x
#define LIT2(x) ldr r1, # x
// No warning: # before a word that is no parameter, or in an object-like
// macro.
#define IMM(x) mov r0, #1 + x
#define HASH #x
// rix: ignored                 cpp: the file is read only once
#pragma once
// rix: the words as written    cpp: the file name and the line number
        db __FILE__
        dw __LINE__
