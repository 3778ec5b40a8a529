// A reader of the parts of a 64-bit ELF shared object that the module
// checks look at: sections, symbols, program headers, dynamic entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qztest {

struct ElfSection {
  std::string name;
  uint32_t type;
  uint64_t flags;
  uint64_t address;
  uint64_t size;
};

struct ElfSymbol {
  std::string name;
  unsigned char binding; // STB_*
  unsigned char type;    // STT_*
  uint16_t section;      // index, SHN_UNDEF for undefined
  uint64_t value;
  uint64_t size;
};

struct ElfSegment {
  uint32_t type;
  uint32_t flags;
  uint64_t address;
  uint64_t memory_size;
};

struct ElfImage {
  std::vector<ElfSection> sections;
  std::vector<ElfSymbol> dynamic_symbols;
  std::vector<ElfSymbol> symbols; // .symtab, if not stripped
  std::vector<ElfSegment> segments;
  std::vector<std::string> needed;
  uint64_t dynamic_flags = 0;   // DT_FLAGS
  uint64_t dynamic_flags_1 = 0; // DT_FLAGS_1
};

// Reads an ELF file; returns false and sets error if it is not a 64-bit
// little-endian ELF object.
bool read_elf(const std::string &path, ElfImage &out, std::string &error);

} // namespace qztest
