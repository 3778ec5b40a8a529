// The figures report: the figures computed from the sources beside the
// documented ones, as text, TSV and an HTML page.
#pragma once

#include "diagnostic.h"
#include "figures.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace qzcheck {

using FigureKey = std::tuple<std::string, std::string, std::string>;

struct ExpectedFigures {
  std::map<FigureKey, std::string> values;
  std::vector<std::string> row_order; // locale codes in the order of the data
};

// Reads expected-figures.tsv: table, row, figure, value, tab-separated.
bool load_expected_figures(const std::string &path, ExpectedFigures &out,
                           qzcat::Diagnostics &errors);

struct ReportRow {
  std::string table, row, figure, label;
  std::string computed; // empty if the sources give no such figure
  std::string expected; // empty if the data documents none
  // A figure that the data documents none of differs from nothing.
  bool differs() const { return !expected.empty() && computed != expected; }
};

// Pairs every computed figure with its documented value, and lists the
// documented figures that the sources do not give, in table order.
std::vector<ReportRow> join_figures(const FigureList &computed,
                                    const ExpectedFigures &expected);

// True if the computed figure stands within `percent` % of the documented
// one. A documented figure of 20 or less, and one that is not a number,
// must be met exactly; a figure that only one side gives is off.
bool within_tolerance(const ReportRow &row, double percent);

std::string render_text(const std::vector<ReportRow> &rows);
std::string render_tsv(const std::vector<ReportRow> &rows);
// What the page says about itself: what it was made from ("commit
// 1a2b3c4, 2026-12-20 14:20 UTC") and the tolerance it judges by.
struct HtmlPage {
  std::string made_from;
  double tolerance_percent = 5;
};

std::string render_html(const std::vector<ReportRow> &rows,
                        const GroupMap &groups,
                        const std::vector<std::string> &codes,
                        const HtmlPage &page);

} // namespace qzcheck
