// helpc: compiles the help sources into the help file.
//   helpc -o HELP.HLP help/a.txt help/b.txt ...
// Prints every fault as "file:line: message" and exits with status 1 without
// writing the output; writes it only when the sources are sound.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/help/helpCompiler.h"
#include "kit/help/helpFileFormat.h"

int main(int argc, char** argv) {
  std::string output;
  std::vector<THelpSource> sources;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc) {
      output = argv[++i];
      continue;
    }
    std::ifstream in(arg, std::ios::binary);
    if (!in) {
      std::cerr << "helpc: cannot read " << arg << "\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    sources.push_back({arg, text.str()});
  }
  if (output.empty() || sources.empty()) {
    std::cerr << "usage: helpc -o HELP.HLP source.txt...\n";
    return 2;
  }
  THelpBook book;
  std::vector<std::string> errors;
  if (!compileHelp(sources, book, errors)) {
    for (const std::string& e : errors) std::cerr << e << "\n";
    std::cerr << "helpc: " << errors.size() << (errors.size() == 1 ? " error" : " errors")
              << "; " << output << " not written\n";
    return 1;
  }
  std::string tmp = output + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << encodeHelpFile(book);
    out.flush();
    if (!out) {
      std::cerr << "helpc: cannot write " << tmp << "\n";
      std::remove(tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), output.c_str()) != 0) {
    std::cerr << "helpc: cannot write " << output << "\n";
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}
