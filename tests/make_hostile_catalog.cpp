// Writes the hostile catalog source to the file named on the command line.
#include "hostile_catalog.h"

#include <cstdio>
#include <fstream>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fputs("usage: make_hostile_catalog OUTPUT\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << qztest::hostile_source();
  return out.good() ? 0 : 1;
}
