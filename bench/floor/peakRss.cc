// peak_rss COMMAND [ARG...]: runs the command with its output to /dev/null
// and prints the largest resident set it had, in kilobytes. A small static
// program of its own, because a child's peak counts the memory of the
// process it was forked from until it starts its program: forked from a
// benchmark, every command would seem as large as the benchmark.
// Status 0, or 1 when the command cannot be run or fails.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, 1) < 0) _exit(127);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  std::printf("%ld\n", usage.ru_maxrss);
  return 0;
}
