/*
 * Writes an English catalog and a locale's overlay out as one PO text, and takes such a text back
 * into the locale's group files. Both directions pair texts by the same group/number key, so an
 * entry's context identifies it and its msgid shows whether the English has moved on since the
 * export. An import parses the whole text, then collects the differing entries in a copy of the
 * catalog and in a map of edits by group. That copy goes through the catalog checks, and the group
 * files are written after every entry has been accepted.
 */
#include "po.h"

#include "atomic_file.h"
#include "checks.h"
#include "data_file.h"
#include "key.h"
#include "source_edit.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <set>

namespace qzcheck {

namespace {

// A PO string: backslashes and double quotes escaped; the texts hold no
// control characters to escape.
std::string quoted(const std::string &text) {
  // For example, a"b\c comes out as "a\"b\\c", outer quotes included. read_string undoes exactly
  // these two escapes, which lets a msgid survive the round trip and still compare equal to the
  // English text.
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"')
      out += '\\';
    out += c;
  }
  return out + "\"";
}

void error(qzcat::Diagnostics &errors, const std::string &path, int line,
           const char *rule, std::string what) {
  errors.push_back(qzcat::Diagnostic{path, line, rule, std::move(what)});
}

// Reads the C string that starts at line[pos] ('"'), appending its
// contents to out. False, with why set, if it is not well formed.
bool read_string(const std::string &line, std::size_t pos, std::string &out,
                 std::string &why) {
  // The caller gives the position of the opening quote, and a position past the end is refused
  // like any other missing quote.
  if (pos >= line.size() || line[pos] != '"') {
    why = "expected a string in double quotes";
    return false;
  }
  for (std::size_t i = pos + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      // Blanks may follow the closing quote, but anything else is refused, so "abc" "def" on one
      // line is an error rather than a silent join.
      if (line.find_first_not_of(" \t", i + 1) != std::string::npos) {
        why = "text after the closing quote";
        return false;
      }
      return true;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last character leaves nothing to escape. The break leaves the loop and
    // ends in the report of a missing closing quote.
    if (++i >= line.size())
      break;
    switch (line[i]) {
    case '\\':
    case '"':
      out += line[i];
      break;
    // Control characters are read as they are written; the checks refuse
    // them in a text (line breaks and tabs are directives there).
    case 'n':
      out += '\n';
      break;
    case 't':
      out += '\t';
      break;
    case 'r':
      out += '\r';
      break;
    default:
      // Octal and hexadecimal escapes end here too, since only the escapes above are known. What
      // was read before the bad escape stays in out.
      why = std::string("unknown escape \"\\") + line[i] + "\"";
      return false;
    }
  }
  why = "the string has no closing quote";
  return false;
}

// Now, as PO headers write a date: "2026-12-20 14:20+0000".
std::string revision_date() {
  const std::time_t now = std::time(nullptr);
  char when[32];
  // The literal +0000 is true because gmtime gives UTC. The result is 21 characters and a
  // terminator, which fits the buffer.
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M+0000", std::gmtime(&now));
  return when;
}

// Compares paths as text, without touching the disk: catalogs/fr/159.msg lies under ./catalogs/fr,
// while a file in a subdirectory of it does not count.
bool under(const std::string &file, const std::string &directory) {
  const std::filesystem::path f =
      std::filesystem::path(file).lexically_normal().parent_path();
  const std::filesystem::path d =
      std::filesystem::path(directory).lexically_normal();
  return f == d || f == d.parent_path() / d.filename();
}

} // namespace

std::string export_po(const EnglishSources &english, const Catalog &locale) {
  // Group number to subject, built once so that each entry can look its own up. emplace keeps the
  // first heading met if a group appears in several files.
  std::map<int, std::string> subjects;
  for (const qzcat::SourceFile &f : english.files)
    for (const qzcat::SourceGroupHeader &h : f.groups)
      if (!f.heading.empty())
        subjects.emplace(h.group, f.heading);

  // The header is an entry with an empty msgid and no msgctxt, the pair by which import_po
  // recognizes and skips it. The doubled backslashes put a literal \n at the end of each header
  // field.
  std::string out =
      "# The " + locale.code +
      " catalog for translation: msgctxt is the message, group/number;\n"
      "# an empty msgstr keeps the English text. Written by qzcheck po "
      "export.\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Project-Id-Version: qzmsg catalog\\n\"\n"
      "\"Report-Msgid-Bugs-To: \\n\"\n"
      "\"PO-Revision-Date: " +
      revision_date() +
      "\\n\"\n"
      "\"Last-Translator: \\n\"\n"
      "\"Language-Team: " +
      locale.code +
      "\\n\"\n"
      "\"Language: " +
      locale.code +
      "\\n\"\n"
      "\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const auto &[key, e] : english.catalog.texts) {
    const CatalogText *t = locale.find(key);
    // Either side being empty or absent leaves the key out. import_po refuses keys under the same
    // condition, so the two tests must stay in step.
    if (t == nullptr || t->text.empty() || e.text.empty())
      continue;
    out += "\n";
    const auto subject = subjects.find(e.group);
    if (subject != subjects.end())
      out += "#. " + subject->second + "\n";
    out += "#: " + e.file + ":" + std::to_string(e.line) + "\n";
    out += "#, qzmsg-format\n";
    out += "msgctxt " + quoted(e.name()) + "\n";
    out += "msgid " + quoted(e.text) + "\n";
    // A locale text equal to the English is written as an empty msgstr. Importing the file
    // unedited therefore changes nothing, as an empty msgstr is read back as the English text.
    out += "msgstr " + quoted(t->text != e.text ? t->text : "") + "\n";
  }
  return out;
}

// Works line by line on one open entry, which finish moves to out when the next one begins.
// Reading goes on after an error so that one run reports all the bad lines. On failure, out still
// holds what was read.
bool parse_po(const std::string &path, const std::string &content,
              std::vector<PoEntry> &out, qzcat::Diagnostics &errors) {
  const std::size_t before = errors.size();
  PoEntry entry;
  bool fuzzy = false;
  std::string *target = nullptr; // the string that continuation lines extend
  bool in_entry = false;
  // Closes the open entry, if there is one, and clears target, so a stray string after it cannot
  // extend a finished entry.
  const auto finish = [&] {
    if (in_entry)
      out.push_back(entry);
    entry = PoEntry{};
    in_entry = false;
    target = nullptr;
  };
  int line_no = 0;
  for (std::string line : qzcat::split_lines(content)) {
    ++line_no;
    // Files saved with CRLF line ends are accepted; otherwise the carriage return would count as
    // text after the closing quote.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
      continue;
    line = line.substr(first);
    std::string why;
    if (line[0] == '#') {
      if (line.rfind("#~", 0) == 0) // an obsolete entry
        continue;
      if (line.rfind("#,", 0) == 0) {
        // Flags stand before the entry they describe, so a flag line must close the previous entry
        // first. The flag waits in fuzzy until the next msgctxt or msgid takes it.
        finish();
        fuzzy = line.find("fuzzy") != std::string::npos;
      }
      continue;
    }
    // The blank required after the word keeps msgid from matching msgid_plural, and msgstr from
    // matching msgstr[0]. Both fall through to the message about plural forms.
    const auto keyword = [&](const char *word) {
      const std::size_t n = std::string(word).size();
      return line.compare(0, n, word) == 0 && line.size() > n &&
             (line[n] == ' ' || line[n] == '\t');
    };
    // A continuation line is appended to the last field named, so msgid "" followed by "ab" and
    // "cd" gives abcd.
    if (line[0] == '"') {
      if (target == nullptr)
        error(errors, path, line_no, "broken string",
              "a continued string with no keyword before it");
      else if (!read_string(line, 0, *target, why))
        error(errors, path, line_no, "broken string", why);
      continue;
    }
    std::string *field = nullptr;
    std::size_t at = 0;
    if (keyword("msgctxt")) {
      finish();
      in_entry = true;
      entry.line = line_no;
      entry.fuzzy = fuzzy;
      fuzzy = false;
      field = &entry.context;
      at = 7;
    } else if (keyword("msgid")) {
      // A msgid right after a msgctxt belongs to the entry already open. With no entry open, or
      // with one whose msgid is filled, it starts a new one.
      if (!in_entry || !entry.msgid.empty()) {
        // An entry without a context: the header, or one that this tool
        // did not write.
        finish();
        in_entry = true;
        entry.line = line_no;
        entry.fuzzy = fuzzy;
        fuzzy = false;
      }
      field = &entry.msgid;
      at = 5;
    } else if (keyword("msgstr")) {
      if (!in_entry) {
        error(errors, path, line_no, "malformed entry",
              "msgstr without a msgid before it");
        continue;
      }
      // Kept apart from entry.line because errors in the text should point at the msgstr. Zero
      // marks an entry without one, which the loop at the end looks for.
      entry.msgstr_line = line_no;
      field = &entry.msgstr;
      at = 6;
    } else if (line.rfind("msgid_plural", 0) == 0 ||
               line.rfind("msgstr[", 0) == 0) {
      error(errors, path, line_no, "malformed entry",
            "catalog messages have no plural forms");
      continue;
    } else {
      error(errors, path, line_no, "malformed entry",
            "expected msgctxt, msgid, msgstr, a string or a comment");
      continue;
    }
    // Set even if the string below proves broken, so that its continuation lines do not each raise
    // a further error.
    target = field;
    const std::size_t quote = line.find_first_not_of(" \t", at);
    if (quote == std::string::npos || !read_string(line, quote, *field, why))
      error(errors, path, line_no, "broken string",
            why.empty() ? "expected a string in double quotes" : why);
  }
  finish();
  // Can be judged only once the last entry is closed, so these errors come after the others, out
  // of line order.
  for (const PoEntry &e : out)
    if (e.msgstr_line == 0)
      error(errors, path, e.line, "malformed entry", "the entry has no msgstr");
  // The caller's list may already hold errors, so success means that none was added here.
  return errors.size() == before;
}

bool import_po(const std::string &po_path, const std::string &content,
               const EnglishSources &english, const Catalog &locale,
               const std::string &locale_dir, const CheckData &data,
               PoImport &result, qzcat::Diagnostics &errors) {
  std::vector<PoEntry> entries;
  if (!parse_po(po_path, content, entries, errors))
    return false;
  const std::size_t before = errors.size();
  // A full copy, so the checks can see the catalog as the import would leave it while locale stays
  // untouched.
  Catalog changed = locale;
  // Edits by group and then by number, as each group has its own file. An empty optional removes
  // the number from the file.
  std::map<int, qzcat::TextChanges> changes;
  std::map<std::int32_t, int> seen;
  for (const PoEntry &entry : entries) {
    if (entry.context.empty() && entry.msgid.empty())
      continue; // the header
    int group = 0, number = 0;
    if (!qzcat::parse_group_number(entry.context, group, number)) {
      error(errors, po_path, entry.line, "unknown context",
            "\"" + entry.context + "\" is not a message written group/number");
      continue;
    }
    const std::int32_t key = qzcat::catalog_key(group, number);
    const CatalogText *e = english.catalog.find(key);
    const CatalogText *t = locale.find(key);
    if (e == nullptr || t == nullptr || e->text.empty() || t->text.empty()) {
      error(errors, po_path, entry.line, "unknown context",
            entry.context + " is no message that English and " + locale.code +
                " both hold with a text");
      continue;
    }
    // Recorded before the msgid and fuzzy tests, so a repeated key is refused even when its first
    // entry was itself refused or left out.
    if (const auto [it, fresh] = seen.emplace(key, entry.line); !fresh) {
      error(errors, po_path, entry.line, "duplicate key",
            "message " + entry.context + " is already given at " + po_path +
                ":" + std::to_string(it->second));
      continue;
    }
    // Tested before fuzzy, so an outdated fuzzy entry is refused and not merely left out.
    if (entry.msgid != e->text) {
      error(errors, po_path, entry.line, "English changed",
            "the English text of " + entry.context +
                " is no longer this msgid; export the file again");
      continue;
    }
    if (entry.fuzzy) {
      result.fuzzy.push_back(entry.context);
      continue;
    }
    const std::string &wanted = entry.msgstr.empty() ? e->text : entry.msgstr;
    if (wanted == t->text)
      continue;
    CatalogText &c = changed.texts.at(key);
    c.text = wanted;
    // Pointing the text at the PO file makes a finding name the line the translator edited, and
    // lets the filter after the checks recognize it.
    c.file = po_path;
    c.line = entry.msgstr_line;
    c.own = wanted != e->text;
    // A key returns to English by leaving the overlay, unless a shared
    // overlay gives it: then the locale's own file must say English.
    const bool from_locale_file = t->own && under(t->file, locale_dir);
    if (wanted == e->text && (from_locale_file || !t->own))
      changes[group][number] = std::nullopt;
    else
      changes[group][number] = wanted;
    ++result.changed;
  }
  // The texts as they would stand must pass every check.
  for (const Finding &f :
       check_catalog(changed, &english.catalog, data).findings)
    if (f.severity == Severity::error && f.diagnostic.file == po_path)
      errors.push_back(f.diagnostic);
  if (errors.size() != before)
    return false;

  std::map<std::string, std::string> outputs;
  for (const auto &[group, group_changes] : changes) {
    const std::string path =
        (std::filesystem::path(locale_dir) / (std::to_string(group) + ".msg"))
            .string();
    // Stays empty for a group that has no file yet; the edit then starts from nothing and the path
    // is created.
    std::string current;
    std::error_code ec;
    if (std::filesystem::exists(path, ec) &&
        !qzcat::read_whole_file(path, current, errors))
      return false;
    // Every file is read and edited in memory before the first is written, so an unreadable one
    // stops the import while the sources are still as they were.
    outputs[path] = qzcat::edit_group_source(current, group, group_changes);
  }
  for (const auto &[path, text] : outputs) {
    std::string why;
    if (!qzcat::write_file_atomically(path, text, why)) {
      error(errors, path, 0, "output", why);
      return false;
    }
  }
  return true;
}

} // namespace qzcheck
