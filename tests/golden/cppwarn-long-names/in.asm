// Names longer than 32 characters: rix looks a word up by its first 32
// characters, cpp compares names whole.
// The two names share their first 32 characters (35 and 32 long).
#define BIGNUM_MONTGOMERY_INVERSE_P4_8XQINV 1
#define BIGNUM_MONTGOMERY_INVERSE_P4_8XQ 2
// rix: v 2                                       cpp: v 1
        v BIGNUM_MONTGOMERY_INVERSE_P4_8XQINV
// rix: v 2 (a 32-character name is compared whole)  cpp: v 2
        v BIGNUM_MONTGOMERY_INVERSE_P4_8XQ
// Defined by -d, 33 characters long.
// rix: no                                        cpp: yes
#ifdef TX_ENABLE_EXECUTION_CHANGE_NOTIFY
        yes
#else
        no
#endif
// rix: off                                       cpp: on
#if defined(TX_ENABLE_EXECUTION_CHANGE_NOTIFY)
        on
#else
        off
#endif
// A 35-character macro is never expanded.
#define MULTIBOOT2_HEADER_TAG_ENTRY_ADDRESS 3
// rix: dw MULTIBOOT2_HEADER_TAG_ENTRY_ADDRESS       cpp: dw 3
        dw MULTIBOOT2_HEADER_TAG_ENTRY_ADDRESS
// Tested, the first 32 characters name the shorter macro.
// rix: taken                                     cpp: nothing
#ifdef BIGNUM_MONTGOMERY_INVERSE_P4_8XQINVX
        taken
#endif
// Tested, defined in no form: the answer is rix's for the first 32.
#ifndef SOME_CONFIGURATION_SWITCH_THAT_IS_LONG
        fallback
#endif
// Words that name nothing in either reading give no warning.
        mov eax, AN_ORDINARY_LABEL_OF_MORE_THAN_32_CHARACTERS
