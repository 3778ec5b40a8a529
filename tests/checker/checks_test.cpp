// Every check of qzcheck on a small fixture that fires it and one that
// does not.
#include "checks.h"
#include "figures.h"
#include "pair_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qzcheck::Catalog;
using qzcheck::CatalogText;
using qzcheck::CheckData;
using qzcheck::Severity;

constexpr int group = 159;
constexpr int number = 572;

CheckData test_data() {
  CheckData data;
  data.hot_key_prompts[qzcat::catalog_key(444, 1)] = {"hot.txt", 3};
  data.label_pair_groups.insert(303);
  data.other_wording_keys[qzcat::catalog_key(637, 5)] = {"other.txt", 4};
  data.other_wording_locales = {"cs", "hu", "ru", "sv"};
  data.severity_words = {"WARNING:", "Note:"};
  data.severity["de"] = {{"WARNING:", qzcheck::SeverityRendering::kept},
                         {"Note:", qzcheck::SeverityRendering::translated}};
  // Each locale's character and typography rules are the project's own.
  CheckData project;
  qzcat::Diagnostics errors;
  qzcheck::load_check_data(QZCHECK_DATA_DIR, project, errors);
  data.locale_rules = project.locale_rules;
  return data;
}

struct Fixture {
  const char *rule;
  const char *code;    // the locale checked
  const char *english; // the English text of the key
  const char *text;    // the locale's text (for "en", unused)
  bool fires;
  int group = ::group;
  int number = ::number;
};

// Runs the checks of one locale whose own sources hold one text.
qzcheck::CatalogCheck run(const Fixture &f) {
  Catalog english;
  english.code = "en";
  english.texts[qzcat::catalog_key(f.group, f.number)] =
      CatalogText{f.group, f.number, f.english, "en/x.msg", 7, true};
  if (std::string(f.code) == "en")
    return qzcheck::check_catalog(english, nullptr, test_data());
  Catalog locale;
  locale.code = f.code;
  locale.texts[qzcat::catalog_key(f.group, f.number)] =
      CatalogText{f.group, f.number, f.text, "xx/x.msg", 3, true};
  return qzcheck::check_catalog(locale, &english, test_data());
}

// Severity of each rule: errors stop the build, warnings do not.
const std::set<std::string> warning_rules = {
    "french spacing", "spanish question mark", "sentence end",
    "script spacing", "severity word",         "upper-case keyword"};

const Fixture fixtures[] = {
    // The grammar.
    {"unclosed directive comment", "en", "At line %/*line number@ld.", "",
     true},
    {"unclosed directive comment", "en", "At line %/*line number*/@ld.", "",
     false},
    {"unknown conversion", "en", "%5j items", "", true},
    {"unknown conversion", "en", "%5d items", "", false},
    {"control character", "en", "Tab\there", "", true},
    {"control character", "en", "Tab%10there", "", false},
    {"character reference", "en", "&#x58;&#x0305;", "", true},
    {"character reference", "en", "&#x0058;&#x0305;", "", false},
    {"argument numbers", "ja", "%b of %b", "%#2b \xE3\x81\xAE%b", true},
    {"argument numbers", "ja", "%b of %b", "%#2b \xE3\x81\xAE%#2b", true},
    {"argument numbers", "ja", "%b of %b", "%#2b \xE3\x81\xAE%#1b", false},
    // The encoding.
    {"invalid UTF-8", "fr", "Value", "Valeur \xC3(", true},
    {"invalid UTF-8", "fr", "Value", "Valeur \xC3\xA9", false},
    {"normalization", "fr", "Relative deviation",
     "e\xCC\x81"
     "cart",
     true},
    {"normalization", "fr", "Relative deviation",
     "\xC3\xA9"
     "cart",
     false},
    {"byte-order mark", "de", "Test", "\xEF\xBB\xBFTest!", true},
    {"byte-order mark", "de", "Test", "Test!", false},
    {"no-break space", "fr", "Kappa: %g", "Kappa\xC2\xA0: %g", true},
    {"no-break space", "fr", "Kappa: %g", "Kappa : %g", false},
    {"ideographic space", "ja", "No data.",
     "\xE3\x83\x87\xE3\x80\x80"
     "\xE3\x82\xBF\xE3\x80\x82",
     true},
    {"ideographic space", "ja", "No data.",
     "\xE3\x83\x87\xE3\x82\xBF"
     "\xE3\x80\x82",
     false},
    {"non-ASCII in English", "en", "Caf\xC3\xA9", "", true},
    {"non-ASCII in English", "en", "Cafe", "", false},
    {"mathematical sign", "de", "x &#x2264; y", "x \xE2\x89\xA4 y!", true},
    {"mathematical sign", "de", "x &#x2264; y", "x &#x2264; y!", false},
    // The characters that a locale never writes.
    {"accented capital", "fr", "Relative deviation",
     "\xC3\x89"
     "cart relatif",
     true},
    {"accented capital", "fr", "Relative deviation", "Ecart relatif", false},
    {"full-width form", "de", "Test (1)",
     "Test \xEF\xBC\x88"
     "1)",
     true},
    {"full-width form", "zh", "Test (1)",
     "\xE6\xA3\x80\xE9\xAA\x8C "
     "\xEF\xBC\x88"
     "1\xEF\xBC\x89",
     false},
    {"ideographic punctuation", "ko", "Done.", "\xEB\x81\x9D\xE3\x80\x82",
     true},
    {"ideographic punctuation", "ja", "Done.", "\xE7\xB5\x82\xE3\x80\x82",
     false},
    {"typographic quotation mark", "de", "'%s'", "\xE2\x80\x9E%s\xE2\x80\x9C",
     true},
    {"typographic quotation mark", "it", "the analysis",
     "l\xE2\x80\x99"
     "analisi",
     false},
    // A Latin "o" inside a Cyrillic word; a directive's letter or a hyphen
    // before a Cyrillic word is no such word.
    {"mixed script", "ru", "Code", "\xD0\x9Ao\xD0\xB4", true},
    {"mixed script", "ru", "%mMaximum t-test",
     "%m\xD0\x9C\xD0\xB0\xD0\xBA\xD1\x81 t-\xD0\xBA\xD1\x80", false},
    {"Han in Korean", "ko", "Mode", "\xE6\x9C\x80\xEB\xB9\x88\xEA\xB0\x92",
     true},
    {"Han in Korean", "ko", "Mode", "\xEC\xB5\x9C\xEB\xB9\x88\xEA\xB0\x92",
     false},
    {"inverted exclamation mark", "es", "Done!", "\xC2\xA1Listo!", true},
    {"inverted exclamation mark", "es", "Done!", "Listo.", false},
    {"full-width colon", "zh", "Test: %g",
     "\xE6\xA3\x80\xE9\xAA\x8C"
     "\xEF\xBC\x9A"
     "%g",
     true},
    {"full-width colon", "zh", "Test: %g", "\xE6\xA3\x80\xE9\xAA\x8C: %g",
     false},
    // Consistency with the English text.
    {"value rule", "de", "%i values", "%d Werte", true},
    {"value rule", "de", "%i values", "%i Werte", false},
    {"layout rule", "fr", "Missing values", "Valeurs%n manquantes", true},
    {"layout rule", "ja", "These data are missing since%w one is missing.",
     "\xE6\xAC\xA0\xE6\x90\x8D\xE3\x80\x82", false},
    {"directive comment", "it", "At line %/*line number*/@ld.",
     "Alla riga %@ld.", true},
    {"directive comment", "it", "At line %/*line number*/@ld.",
     "Alla riga %/*numero riga*/@ld.", false},
    {"split heading", "it", ";Sum of;Weights;", "Somma;dei pesi", true},
    {"split heading", "it", ";Sum of;Weights;", "Somma dei pesi", false},
    {"hot-key prompt", "fr",
     "/Press /S to stop exact computations, /G to go (continue).",
     "/Appuyez sur /G pour continuer, /S pour arreter.", true, 444, 1},
    {"hot-key prompt", "fr",
     "/Press /S to stop exact computations, /G to go (continue).",
     "/Appuyez sur /S pour arreter les calculs exacts, /G pour continuer.",
     false, 444, 1},
    {"label pair", "it", "Tie&T!i!e", "Legame", true, 303, 12},
    {"label pair", "it", "Tie&T!i!e", "Legame&L!e!g!a!m!e", false, 303, 12},
    {"character reference", "de", "&#x0058;&#x0305;=%*s", "X&#x0305;=%*s",
     true},
    {"character reference", "de", "&#x0058;&#x0305;=%*s",
     "&#x0058;&#x0305; = %*s", false},
    // Typography: warnings.
    {"french spacing", "fr", "Value: %g", "Valeur: %g", true},
    {"french spacing", "fr", "Value: %g", "Valeur : %g", false},
    {"spanish question mark", "es", "Continue?", "Desea continuar?", true},
    {"spanish question mark", "es", "Continue?",
     "\xC2\xBF"
     "Desea continuar?",
     false},
    {"sentence end", "ja", "No data.", "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF",
     true},
    {"sentence end", "ja", "No data.",
     "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF\xE3\x80\x82", false},
    // An abbreviation is no sentence.
    {"sentence end", "ja", "CUM. FREQ.",
     "\xE7\xB4\xAF\xE7\xA9\x8D\xE5\xBA\xA6\xE6\x95\xB0", false},
    {"sentence end", "ja", "Obs.", "\xE8\xA6\xB3\xE6\xB8\xAC", false},
    {"script spacing", "ja", "%i observations", "%i\xE5\x80\x8B\xE3\x81\xAE",
     true},
    {"script spacing", "ja", "%i observations", "%i \xE5\x80\x8B\xE3\x81\xAE",
     false},
    {"severity word", "de", "WARNING: %i missing.", "WARNUNG: %i fehlen.",
     true},
    {"severity word", "de", "WARNING: %i missing.", "WARNING: %i fehlen.",
     false},
    // A word right after a directive's letter is still a word.
    {"severity word", "de", "%6hWARNING: %i missing.", "%6hWARNUNG: %i fehlen.",
     true},
    {"upper-case keyword", "de", "The METHOD= option is ignored.",
     "Die Option METHODE= wird ignoriert.", true},
    {"upper-case keyword", "de", "The METHOD= option is ignored.",
     "Die Option METHOD= wird ignoriert.", false},
    {"upper-case keyword", "de", "Uses the%wMETHOD= option.",
     "Verwendet die Option%wMETHOD=.", false},
};

TEST(CheckerChecks, EachCheckFiresOnItsFixtureOnly) {
  for (const Fixture &f : fixtures) {
    SCOPED_TRACE(std::string(f.rule) +
                 (f.fires ? " fires on " : " silent on ") + f.code + " \"" +
                 (std::string(f.code) == "en" ? f.english : f.text) + "\"");
    const qzcheck::CatalogCheck result = run(f);
    const qzcheck::Finding *found = nullptr;
    for (const qzcheck::Finding &finding : result.findings)
      if (finding.diagnostic.rule == f.rule && found == nullptr)
        found = &finding;
    ASSERT_EQ(found != nullptr, f.fires);
    if (!found)
      continue;
    // The finding names the file and line where the text stands, its key
    // and its severity.
    const bool english = std::string(f.code) == "en";
    EXPECT_EQ(found->diagnostic.file, english ? "en/x.msg" : "xx/x.msg");
    EXPECT_EQ(found->diagnostic.line, english ? 7 : 3);
    EXPECT_EQ(
        found->diagnostic.message.rfind(
            std::to_string(f.group) + "/" + std::to_string(f.number) + ": ", 0),
        0u);
    EXPECT_EQ(found->severity, warning_rules.count(f.rule) ? Severity::warning
                                                           : Severity::error);
  }
}

// The hot-key rules apply where the host shows a prompt: a "/" text
// elsewhere is a split heading, whose translation may mark other letters.
TEST(CheckerChecks, HotKeyRulesApplyAtPromptKeysOnly) {
  const Fixture heading{"hot-key prompt",
                        "fr",
                        "/Difference/Between/Means",
                        "/Difference/Entre/Moyennes",
                        false,
                        444,
                        2};
  for (const qzcheck::Finding &f : run(heading).findings)
    EXPECT_NE(f.diagnostic.rule, "hot-key prompt") << f.format();
  EXPECT_EQ(
      qzcheck::hot_keys(
          "/Press /S to stop exact computations, /G to go (continue).", '/'),
      "SG");
  EXPECT_EQ(qzcheck::hot_keys("/Difference/Between/Means", '/'), "BM");
  CatalogText text{140, 61, "Zoom/Scroll Speed (%):", "en/140.msg", 4, true};
  EXPECT_EQ(qzcheck::use_of(text, test_data()), qzcheck::TextUse::plain);
}

TEST(CheckerChecks, DataKeysMustBeEnglishPrompts) {
  Catalog english;
  english.code = "en";
  const CheckData data = test_data();
  english.texts[qzcat::catalog_key(637, 5)] =
      CatalogText{637, 5, "Seasonal factors", "en/637.msg", 2, true};
  english.texts[qzcat::catalog_key(444, 1)] =
      CatalogText{444, 1, "Press I to interrupt", "en/444.msg", 2, true};
  qzcheck::Findings findings = qzcheck::check_data_keys(english, data);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].format(),
            "hot.txt:3: error: hot-key prompt data: 444/1 does not begin with "
            "the marker \"&\" or \"/\"");
  english.texts[qzcat::catalog_key(444, 1)].text = "&Interrupt? Press &I.";
  EXPECT_TRUE(qzcheck::check_data_keys(english, data).empty());
}

// A key that English lacks is refused unless the locale may add it: a
// mistyped number must not ship as a message of its own.
TEST(CheckerChecks, KeysThatEnglishLacks) {
  Catalog english;
  english.code = "en";
  english.texts[qzcat::catalog_key(159, 1)] =
      CatalogText{159, 1, "Table", "en/159.msg", 3, true};
  Catalog locale;
  locale.code = "fr";
  locale.texts[qzcat::catalog_key(159, 1)] =
      CatalogText{159, 1, "Table", "en/159.msg", 3, false};
  locale.texts[qzcat::catalog_key(159, 170)] =
      CatalogText{159, 170, "Tableau", "fr/159.msg", 4, true};
  CheckData data = test_data();
  const auto refused = [&] {
    for (const qzcheck::Finding &f :
         qzcheck::check_catalog(locale, &english, data).findings)
      if (f.diagnostic.rule == "key not in English")
        return f.format();
    return std::string();
  };
  EXPECT_EQ(refused(), "fr/159.msg:4: error: key not in English: 159/170: the "
                       "English catalog has no message 159/170, and it is "
                       "none of the keys that fr may add "
                       "(locale-only-keys.txt)");
  data.locale_only_keys["fr"].insert(qzcat::catalog_key(159, 170));
  EXPECT_EQ(refused(), "");
}

// The normalization error points at the first letter that is not composed.
TEST(CheckerChecks, NormalizationNamesItsPosition) {
  Fixture f{"normalization", "fr", "Relative deviation",
            "Ecart de\xCC\x81viation", true};
  const qzcheck::CatalogCheck result = run(f);
  ASSERT_FALSE(result.findings.empty());
  EXPECT_EQ(result.findings[0].diagnostic.message,
            "159/572: the text is not in normalization form C at byte 8; "
            "write each accented letter as one character");
}

// A term translated two ways is pointed out once; keys that keep the
// English text and texts of a shared overlay (older English wordings that
// several locales hold alike) do not count as a wording.
TEST(CheckerChecks, TermDriftIsListedOncePerText) {
  Catalog english, locale;
  english.code = "en";
  locale.code = "fr";
  const struct {
    int number;
    const char *text; // null: the locale keeps English
  } keys[] = {{1, "Estimation"},
              {2, "Valeur estimée"},
              {3, "Estimation"},
              {4, nullptr},
              {5, "Estimated Value"}};
  for (const auto &k : keys) {
    const std::int32_t key = qzcat::catalog_key(212, k.number);
    english.texts[key] =
        CatalogText{212, k.number, "Estimate", "en/212.msg", k.number, true};
    locale.texts[key] = k.text ? CatalogText{212,          k.number, k.text,
                                             "fr/212.msg", k.number, true}
                               : english.texts[key];
    if (!k.text)
      locale.texts[key].own = false;
  }
  locale.texts[qzcat::catalog_key(212, 5)].shared = true;
  std::vector<std::string> drift;
  for (const qzcheck::Finding &f :
       qzcheck::check_catalog(locale, &english, test_data()).findings)
    if (f.diagnostic.rule == "term drift")
      drift.push_back(f.format());
  EXPECT_EQ(drift.size(), 1u);
  // A glossary term asks each text of that English for its wording.
  locale.glossary["Estimate"] = qzcheck::GlossaryTerm{"Estimation", "g.tsv", 7};
  std::vector<std::string> terms;
  for (const qzcheck::Finding &f :
       qzcheck::check_catalog(locale, &english, test_data()).findings)
    if (f.diagnostic.rule == "glossary term")
      terms.push_back(f.format());
  EXPECT_EQ(terms, std::vector<std::string>{
                       "fr/212.msg:2: warning: glossary term: 212/2: the "
                       "glossary (g.tsv:7) words \"Estimate\" as "
                       "\"Estimation\""});
  EXPECT_EQ(drift, std::vector<std::string>{
                       "fr/212.msg:1: warning: term drift: 212/1: the English "
                       "\"Estimate\" is worded 2 ways: \"Estimation\" "
                       "(212/1, 212/3); \"Valeur estimée\" (212/2)"});
}

struct TextPair {
  const char *english, *text;
};

// An English catalog and a locale's, one pair of texts a key in group 303.
template <std::size_t N>
void pair_catalogs(const TextPair (&pairs)[N], const char *code,
                   Catalog &english, Catalog &locale) {
  english.code = "en";
  locale.code = code;
  int n = 1;
  for (const TextPair &p : pairs) {
    const std::int32_t key = qzcat::catalog_key(303, n);
    english.texts[key] = CatalogText{303, n, p.english, "en", n, true};
    locale.texts[key] = CatalogText{303, n, p.text, code, n, true};
    ++n;
  }
}

// The figures of a locale's differing texts against English.
TEST(CheckerFigures, DifferingTextsAgainstEnglish) {
  const TextPair pairs[] = {
      {"Value: %g", "Valeur : %g"}, // colon with a space
      {"Ratio: %g", "Rapport: %g"}, // colon without
      {"Continue?", "\xC2\xBF"
                    "Continuer ?"},              // an opened question
      {"Uses METHOD=ML.", "Utilise METHOD=ML."}, // keyword kept
      {"The DATA= set.", "L'ensemble DONNEES="}, // keyword not kept
      {";Std;Err", ";Erreur;type"},              // split heading kept
      {"Tie&T!i!e", "Ex aequo&T!i!e"},           // English short heading
      {"Same", "Same"},                          // not differing
  };
  Catalog english, locale;
  pair_catalogs(pairs, "fr", english, locale);
  CheckData data = test_data();
  std::map<std::string, std::string> got;
  for (const qzcheck::Figure &f :
       qzcheck::locale_text_figures(locale, english, data))
    got[f.figure] = f.value;
  const std::map<std::string, std::string> want = {
      {"colons", "2"},
      {"colons_with_space", "1"},
      {"questions", "1"},
      {"questions_opened", "1"},
      {"capital_words_kept_share", "50.0"},
      {"split_headings", "1"},
      {"split_headings_kept", "1"},
      {"label_pairs", "1"},
      {"label_pairs_english_heading", "1"},
      {"non_ascii_characters", "1"}, // the inverted question mark
  };
  for (const auto &[figure, value] : want)
    EXPECT_EQ(got[figure], value) << figure;
}

// Severity words, marks outside ASCII, decimal numbers and script joins of
// a locale's differing texts.
TEST(CheckerFigures, MarksNumbersAndJoins) {
  const TextPair pairs[] = {
      // kept; Latin, space, Han; one "。"
      {"NOTE: %i rows.", "NOTE: %i \xE8\xA1\x8C\xE3\x80\x82"},
      // Han into Latin and Latin into Han, both without a space
      {"Note: see log.", "\xE6\xB3\xA8\xE6\x84\x8F: \xE8\xA7\x81"
                         "log\xE6\x96\x87\xE4\xBB\xB6\xE3\x80\x82"},
      // after a layout directive; 0.05 with a comma, 2.5 kept; both joins
      // spaced
      {"Note: at 0.05 and 2.5.",
       "%a\xE6\xB3\xA8\xE6\x84\x8F: 0,05 \xE5\x92\x8C 2.5"},
      // inside parentheses, here full-width ones
      {"Fit (Note: rough).", "\xE6\x8B\x9F\xE5\x90\x88\xEF\xBC\x88"
                             "\xE6\xB3\xA8\xE6\x84\x8F: \xE7\xB2\x97"
                             "\xEF\xBC\x89\xE3\x80\x82"},
      // 0.01 lost; 1.2.3 is no decimal number; "(" is no join
      {"Level 0.01 (v1.2.3)", "\xE6\xB0\xB4\xE5\x87\x86 (v1.2.3)"},
  };
  Catalog english, locale;
  pair_catalogs(pairs, "zh", english, locale);
  CheckData data = test_data();
  data.severity_words = {"NOTE:", "Note:"};
  std::map<std::string, std::string> got;
  for (const qzcheck::Figure &f :
       qzcheck::locale_mark_figures(locale, english, data))
    got[f.table + " " + f.figure] = f.value;
  const std::map<std::string, std::string> want = {
      {"severity_words NOTE:", "kept 1"},
      // After the leading layout directives, or inside parentheses, up to
      // the colon.
      {"severity_words Note:", "\xE6\xB3\xA8\xE6\x84\x8F: 3"},
      {"locale_marks punctuation",
       "\xE3\x80\x82 3, \xEF\xBC\x88 1, \xEF\xBC\x89 1"},
      // 0.05 written with a comma, 2.5 kept, 0.01 lost; 1.2.3 is no number.
      {"locale_marks decimal_numbers", "3"},
      {"locale_marks decimal_numbers_comma", "1"},
      {"locale_marks decimal_numbers_lost", "1"},
      {"locale_marks joins_own_latin", "2"},
      {"locale_marks joins_own_latin_spaced", "1"},
      {"locale_marks joins_latin_own", "3"},
      {"locale_marks joins_latin_own_spaced", "2"},
  };
  for (const auto &[figure, value] : want)
    EXPECT_EQ(got[figure], value) << figure;
}

} // namespace
