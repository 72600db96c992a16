// driver/options.h: the command line. rix's one-letter options, each
// selected by its second character alone (unknown letters are skipped), and
// rix's long options, --NAME or --NAME=VALUE, which the one-letter scan would
// skip, so that none of them changes what it defines. The scan is the only
// writer of the run settings (base/settings.h).
#ifndef RIX_DRIVER_OPTIONS_H
#define RIX_DRIVER_OPTIONS_H

// Thrown by --help and --version once they have written their text: the
// run ends at once, its status that of the console text.
struct EndOfRun {};

// Writes the usage text, as a command line without arguments asks.
void show_usage();
// Takes the options that must come first wherever they stand: --help and
// --version end the run before any other argument has done anything; then
// --strict, --diagnostics and --warn, so that they hold for every
// diagnostic of the scan too. An argument that starts with -o ends the run
// with a fatal report before any file is opened or created.
void scan_early_options(int argc, char** argv);
// Scans the arguments from left to right: options set the run settings (-d
// enters its macro at once), the first positional argument is the input,
// the second opens the output file (driver/output.h), further ones are
// skipped. Returns the input name (pointing into argv), or null when there
// was none.
const char* scan_arguments(int argc, char** argv);

#endif  // RIX_DRIVER_OPTIONS_H
