// The floor a season report is measured against: a minimal program, linked
// statically and using nothing beyond the C library's system calls, that
// reads the files a report reads, parses every number in them and writes
// the report's bytes.
//
//   season_floor REPORT FILE...
//
// REPORT is a file holding the report's text (read first, as the report's
// own output would be made); each FILE is read whole and every decimal
// number in it parsed. The text goes to standard output in one write.
// Status 0, or 1 when a file cannot be read or the text cannot be written.
#include <fcntl.h>
#include <unistd.h>

namespace {

char text[1 << 20];
char bytes[1 << 20];

// Reads the file at `path` into `into`; its length, or -1.
long readAll(const char* path, char* into, long room) {
  const int fd = ::open(path, O_RDONLY);
  if (fd < 0) return -1;
  long have = 0;
  for (;;) {
    const ssize_t got = ::read(fd, into + have, static_cast<size_t>(room - have));
    if (got < 0) {
      ::close(fd);
      return -1;
    }
    if (got == 0) break;
    have += got;
  }
  ::close(fd);
  return have;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  const long length = readAll(argv[1], text, sizeof text);
  if (length < 0) return 1;
  unsigned long sum = 0;
  for (int i = 2; i < argc; ++i) {
    const long n = readAll(argv[i], bytes, sizeof bytes);
    if (n < 0) return 1;
    unsigned value = 0;
    bool inNumber = false;
    for (long k = 0; k < n; ++k) {
      const unsigned digit = static_cast<unsigned char>(bytes[k]) - unsigned{'0'};
      if (digit <= 9) {
        value = value * 10 + digit;
        inNumber = true;
      } else if (inNumber) {
        sum += value & 0xFFFF;
        value = 0;
        inNumber = false;
      }
    }
    sum += value;
  }
  // The sum decides nothing, but it must be made: every number is parsed.
  if (sum == 0xFFFFFFFFul) return 1;
  long done = 0;
  while (done < length) {
    const ssize_t put = ::write(1, text + done, static_cast<size_t>(length - done));
    if (put <= 0) return 1;
    done += put;
  }
  return 0;
}
