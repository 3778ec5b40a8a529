/*
 * Loads a whole ELF file into memory and copies its headers, symbols and dynamic entries into an
 * ElfImage. Structures are fetched through one bounds-checked copy, so a truncated file leads to a
 * refusal or a shorter list. Header errors end the read at once, while a bad symbol table only
 * sets the error and the walk over the sections goes on. Results are appended and success is
 * judged by the error string, so callers pass a fresh image and an empty string.
 */
#include "elf_image.h"

#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>

namespace qztest {

namespace {

template <typename T>
bool read_at(const std::string &file, uint64_t off, T &v) {
  // Subtracting after the first test avoids off + sizeof(T), which could wrap for a huge offset
  // taken from the file.
  if (off > file.size() || file.size() - off < sizeof(T))
    return false;
  // Copied rather than cast, since an offset in the file need not be aligned for T.
  std::memcpy(&v, file.data() + off, sizeof(T));
  return true;
}

std::string string_at(const std::string &file, const Elf64_Shdr &table,
                      uint64_t index) {
  if (index >= table.sh_size)
    return {};
  const uint64_t off = table.sh_offset + index;
  if (off >= file.size())
    return {};
  // The length is capped at the end of the file, in case the string has no NUL.
  return std::string(file.c_str() + off,
                     strnlen(file.c_str() + off, file.size() - off));
}

bool read_symbols(const std::string &file, const std::vector<Elf64_Shdr> &sh,
                  const Elf64_Shdr &table, std::vector<ElfSymbol> &out) {
  // sh_link is the index of the string table with the names. The entry size must match because the
  // loop steps by sizeof(Elf64_Sym).
  if (table.sh_link >= sh.size() || table.sh_entsize != sizeof(Elf64_Sym))
    return false;
  const Elf64_Shdr &strings = sh[table.sh_link];
  for (uint64_t i = 0; i < table.sh_size / sizeof(Elf64_Sym); ++i) {
    Elf64_Sym s;
    if (!read_at(file, table.sh_offset + i * sizeof s, s))
      return false;
    out.push_back(
        ElfSymbol{string_at(file, strings, s.st_name),
                  static_cast<unsigned char>(ELF64_ST_BIND(s.st_info)),
                  static_cast<unsigned char>(ELF64_ST_TYPE(s.st_info)),
                  s.st_shndx, s.st_value, s.st_size});
  }
  return true;
}

} // namespace

bool read_elf(const std::string &path, ElfImage &out, std::string &error) {
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)),
                         std::istreambuf_iterator<char>());
  Elf64_Ehdr eh;
  if (!read_at(file, 0, eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 ||
      eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_ident[EI_DATA] != ELFDATA2LSB) {
    error = path + ": not a 64-bit little-endian ELF file";
    return false;
  }
  // All headers are loaded before any is used, as sections refer to each other by index.
  std::vector<Elf64_Shdr> sh(eh.e_shnum);
  for (unsigned i = 0; i < eh.e_shnum; ++i)
    if (!read_at(file, eh.e_shoff + i * sizeof(Elf64_Shdr), sh[i])) {
      error = path + ": truncated section headers";
      return false;
    }
  for (unsigned i = 0; i < eh.e_phnum; ++i) {
    Elf64_Phdr ph;
    if (!read_at(file, eh.e_phoff + i * sizeof ph, ph)) {
      error = path + ": truncated program headers";
      return false;
    }
    out.segments.push_back(
        ElfSegment{ph.p_type, ph.p_flags, ph.p_vaddr, ph.p_memsz});
  }
  // Without a usable name table the sections are still listed, with empty names.
  const Elf64_Shdr *names =
      eh.e_shstrndx < sh.size() ? &sh[eh.e_shstrndx] : nullptr;
  for (const Elf64_Shdr &s : sh) {
    out.sections.push_back(
        ElfSection{names ? string_at(file, *names, s.sh_name) : std::string(),
                   s.sh_type, s.sh_flags, s.sh_addr, s.sh_size});
    if (s.sh_type == SHT_DYNSYM &&
        !read_symbols(file, sh, s, out.dynamic_symbols))
      error = path + ": bad .dynsym";
    if (s.sh_type == SHT_SYMTAB && !read_symbols(file, sh, s, out.symbols))
      error = path + ": bad .symtab";
    if (s.sh_type == SHT_DYNAMIC && s.sh_link < sh.size()) {
      for (uint64_t i = 0; i < s.sh_size / sizeof(Elf64_Dyn); ++i) {
        Elf64_Dyn d;
        // DT_NULL ends the dynamic array; entries behind it are padding.
        if (!read_at(file, s.sh_offset + i * sizeof d, d) || d.d_tag == DT_NULL)
          break;
        if (d.d_tag == DT_NEEDED)
          out.needed.push_back(string_at(file, sh[s.sh_link], d.d_un.d_val));
        else if (d.d_tag == DT_FLAGS)
          out.dynamic_flags = d.d_un.d_val;
        else if (d.d_tag == DT_FLAGS_1)
          out.dynamic_flags_1 = d.d_un.d_val;
      }
    }
  }
  return error.empty();
}

} // namespace qztest
