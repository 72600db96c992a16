// bench/measure.cpp: runs one command and prints its wall time in seconds,
// its peak resident memory in KiB and its exit status, on one line. Timing
// around fork and wait4 in this process, not a shell, keeps the startup of
// a tool measurable to a fraction of a millisecond.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

static double seconds_now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int main(int argc, char** argv) {
  // measure [-o LOG] COMMAND ARGS...: the command's standard output and
  // error go to LOG (else /dev/null); its input is /dev/null.
  const char* log = "/dev/null";
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "-o") == 0) {
    log = argv[2];
    first = 3;
  }
  if (first >= argc) {
    std::fputs("usage: measure [-o LOG] COMMAND ARGS...\n", stderr);
    return 2;
  }
  int log_fd = open(log, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  int null_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (log_fd < 0 || null_fd < 0) {
    std::perror(log);
    return 2;
  }
  double start = seconds_now();
  pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    dup2(null_fd, STDIN_FILENO);
    dup2(log_fd, STDOUT_FILENO);
    dup2(log_fd, STDERR_FILENO);
    execvp(argv[first], argv + first);
    std::fprintf(stderr, "measure: %s: %s\n", argv[first],
                 std::strerror(errno));
    _exit(127);
  }
  int status = 0;
  rusage usage;
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("wait4");
      return 2;
    }
  }
  double elapsed = seconds_now() - start;
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::printf("%.6f %ld %d\n", elapsed, usage.ru_maxrss, code);
  return 0;
}
