#include "pipeline.h"

#include "atomic_file.h"
#include "catalog_builder.h"
#include "merge.h"
#include "source_tree.h"
#include "table_writer.h"

#include <filesystem>

namespace qzc {

namespace {

bool read_inputs(const std::vector<std::string> &inputs,
                 std::vector<qzcat::SourceFile> &files,
                 qzcat::Diagnostics &errors) {
  const std::size_t before = errors.size();
  for (const std::string &input : inputs) {
    std::error_code ec;
    if (std::filesystem::is_directory(input, ec)) {
      qzcat::read_source_directory(input, files, errors);
    } else {
      files.emplace_back();
      qzcat::read_source_file(input, files.back(), errors);
    }
  }
  return errors.size() == before;
}

bool fail(const std::string &output) {
  qzcat::remove_output(output);
  return false;
}

} // namespace

bool compile_sources(const std::vector<std::string> &inputs,
                     const std::string &module_name, const std::string &output,
                     qzcat::Diagnostics &errors) {
  std::vector<qzcat::SourceFile> files;
  if (!read_inputs(inputs, files, errors))
    return fail(output);
  std::vector<qzcat::SourceMessage> messages;
  for (qzcat::SourceFile &f : files)
    for (qzcat::SourceMessage &m : f.messages)
      messages.push_back(std::move(m));
  CompiledCatalog catalog;
  if (!build_catalog(messages, module_name, catalog, errors))
    return fail(output);
  std::string error;
  if (!qzcat::write_file_atomically(
          output, render_tables_cpp(catalog, module_name), error)) {
    errors.push_back(qzcat::Diagnostic{output, 0, "output", error});
    return fail(output);
  }
  return true;
}

bool merge_sources(const std::string &reference_dir,
                   const std::string &locale_dir, const std::string &output,
                   qzcat::Diagnostics &errors) {
  std::vector<qzcat::SourceMessage> messages;
  std::vector<qzcat::CarriedGroup> carried;
  std::string carried_path;
  if (!qzcat::merge_directories(reference_dir, locale_dir, messages, carried,
                                carried_path, errors))
    return fail(output);
  const std::string heading = "Complete message list of " + locale_dir +
                              ", written by qzcc merge "
                              "from " +
                              reference_dir + " and " + locale_dir +
                              "; do not edit.";
  std::string error;
  if (!qzcat::write_file_atomically(
          output, qzcat::render_message_list(messages, heading), error)) {
    errors.push_back(qzcat::Diagnostic{output, 0, "output", error});
    return fail(output);
  }
  return true;
}

} // namespace qzc
