// driver/output.h: the output file's life: opened during the option scan,
// taken over once the input is open, closed at the end, and removed when
// --strict fails the run or a signal stops it. An existing file is written
// over from its start, never emptied first, and its old text is cut as the
// first new bytes reach it, so that no moment, not even a SIGKILL, leaves
// new text followed by old.
#ifndef RIX_DRIVER_OUTPUT_H
#define RIX_DRIVER_OUTPUT_H

// Opens the output file named by the second positional argument as
// output_file, creating it when it does not exist; an existing one is left
// as it is until claim_output. An output that is the input file (by any
// name or link) is refused with the fatal "Can't create file %s" before
// anything is written, and so is a file that can't be opened.
void open_output(const char* path, const char* input_name);
// Makes standard output the output when no file was named. closed_at_start:
// descriptor 1 was closed when rix started (and is now /dev/null), so the
// text would reach nobody: the fatal "Can't write file stdout".
void use_standard_output(bool closed_at_start);
// The input is open: an output file that already existed is the run's now,
// and its old text goes as the new text is written.
void claim_output();
// Flushes and closes the output (standard output is only flushed); false
// when that failed. The file holds exactly the text written.
bool close_output();
// The run is complete: a stop signal no longer removes the output.
void finish_output();
// --strict failed the run: removes the output file that the run created or
// wrote over (never standard output, nor a file the run left untouched).
void remove_failed_output();
// For a stop signal: removes the output file if the run made or took it
// and has not finished it, and only when the name is the open file's own
// link to a regular file. Only async-signal-safe calls.
void remove_unfinished_output();
// Gives standard output its large buffer, once per process, before the
// first run writes anything (so that the fatal "Out of memory" and the
// clean-up after it need no memory); a terminal keeps line buffering, so
// that the text shows as it comes.
void prepare_standard_output(bool terminal);
// Back to no output, as a run starts.
void reset_output();

#endif  // RIX_DRIVER_OUTPUT_H
