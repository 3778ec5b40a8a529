"""The catalog's fixed figures: what the message groups register must hold.

Both the solver (solve_register.py), which works out the free rows, and the
check (check_register.py), which holds the register to these figures, read
this module. Standard library only.

Messages are written group/number; a key here is a (group, number) pair.

The figures that the catalog checker's report also documents (each
locale's entries, carried groups, group limit, empty texts and entries at
or above 2048, and the English totals) are not repeated here: they are
read from checker/data/expected-figures.tsv, their one copy.
"""
import pathlib

EXPECTED_FIGURES = (pathlib.Path(__file__).resolve().parents[2] / "checker" /
                    "data" / "expected-figures.tsv")


def _documented(path=EXPECTED_FIGURES):
    """(table, row, figure) -> value of the documented figures."""
    out = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#") or line.startswith("table\t"):
            continue
        table, row, figure, value = line.split("\t")
        out[table, row, figure] = value
    return out


DOCUMENTED = _documented()

LOCALES = ["en", "fr", "de", "es", "it", "pl", "cs", "ru", "hu", "sv", "ja",
           "ko", "zh"]

# Every group of the catalog with its subject, in group order.
SUBJECTS = [
    (139, "output template listing and parameter-estimate headings"),
    (140, "interactive business graphs: chart types, markers, fonts and dialogs"),
    (159, "frequency and contingency tables"),
    (164, "summary statistics by class"),
    (165, "comparison of two data sets"),
    (168, "bar, block, pie and star chart captions"),
    (171, "calendar day and month names"),
    (172, "general linear models and analysis of variance"),
    (175, "catalog specification errors"),
    (180, "factor analysis"),
    (181, "t tests and equivalence tests"),
    (183, "multiple comparisons of means"),
    (184, "canonical correlation analysis"),
    (188, "correlation analysis"),
    (189, "distribution analysis of single variables"),
    (190, "discriminant analysis"),
    (193, "multivariate test statistics"),
    (194, "nonparametric tests of location and scale"),
    (195, "overlay plot labels"),
    (196, "printing a text file as graphics"),
    (200, "optimal assignment problem"),
    (202, "linear programming iteration log and option listing"),
    (203, "logarithmic axis labels and axis positions"),
    (207, "cross-tabular summary reports"),
    (209, "bar, block, pie, donut and star charts (graphics)"),
    (212, "linear regression"),
    (221, "exponential smoothing forecasts"),
    (224, "critical-path project scheduling"),
    (225, "project schedule variables"),
    (232, "categorical data modelling"),
    (234, "full-screen Gantt chart"),
    (235, "systems of nonlinear equations: estimation and simulation"),
    (236, "simulation of linear simultaneous-equation models"),
    (237, "fixed-rate loan payment computation"),
    (241, "thematic maps"),
    (243, "standardizing variables to a given mean and deviation"),
    (245, "rank scores"),
    (246, "character-cell scatter and contour plots"),
    (247, "data set listings"),
    (252, "tree diagrams of cluster hierarchies"),
    (253, "linear and integer programming"),
    (256, "cause-and-effect diagram editor: command table"),
    (257, "variance components estimation"),
    (258, "nearest-centroid (k-means) clustering"),
    (260, "contour plots (graphics)"),
    (265, "font substitution notes"),
    (267, "classical seasonal adjustment by moving averages"),
    (268, "scatter, bubble and line plots (graphics)"),
    (269, "covariance estimation for cluster analysis"),
    (273, "response surface regression"),
    (274, "principal component analysis"),
    (278, "canonical correlations heading"),
    (282, "randomized plans for experiments"),
    (286, "nested random-effects analysis of variance"),
    (289, "optimal experimental designs by search"),
    (297, "clustering of variables"),
    (303, "hierarchical cluster analysis"),
    (304, "spectral analysis of time series"),
    (305, "nonlinear least-squares regression"),
    (306, "fractional factorial designs"),
    (307, "interactive data analysis: dialogs and options"),
    (308, "process capability analysis"),
    (312, "cause-and-effect diagram editor: pointer prompts"),
    (313, "cause-and-effect diagram editor: text entry prompts"),
    (314, "cause-and-effect diagram editor: window messages"),
    (323, "project network diagrams"),
    (325, "parametric survival regression and probit analysis"),
    (326, "nonparametric survival estimation and tests"),
    (327, "Box-Jenkins modelling of single time series"),
    (328, "regression with autocorrelated errors, GARCH and distributed lags"),
    (329, "state space modelling of multivariate time series"),
    (330, "time-series interpolation and frequency conversion"),
    (332, "regression by orthogonal decomposition"),
    (333, "Gantt chart legends"),
    (335, "import of a commercial economic database"),
    (337, "linear mixed models"),
    (338, "loan analysis and comparison"),
    (343, "regression with optimal variable transformations"),
    (344, "correspondence analysis"),
    (345, "principal components of qualitative data"),
    (348, "simultaneous linear equations estimation"),
    (351, "appointment calendar window"),
    (352, "structural equation modelling"),
    (372, "logistic regression"),
    (374, "decision tree analysis"),
    (377, "network flow optimizer: progress notes and option listing"),
    (378, "external optimization library: status messages"),
    (379, "external optimization library: option names"),
    (380, "network flow with side constraints"),
    (382, "summary table titles"),
    (392, "interactive report writer"),
    (403, "multidimensional scaling"),
    (405, "proportional hazards regression"),
    (406, "design matrices for linear models"),
    (420, "time-series extraction from vendor data files"),
    (421, "interactive time-series forecasting system"),
    (422, "count data regression"),
    (426, "character pattern-matching expressions"),
    (431, "quality control: distribution and capability statistics"),
    (432, "quality control: control limits and chart statistics"),
    (433, "quality control: chart annotations and tests for special causes"),
    (434, "quality control: control chart output variables"),
    (435, "standard control charts for variables and attributes"),
    (436, "cumulative sum control charts"),
    (437, "interactive data exploration: messages"),
    (438, "interactive data exploration: markers, axes and plots"),
    (440, "moving average control charts"),
    (441, "normal and half-normal effect plots for screening designs"),
    (442, "interactive prediction profiler and box-plot statistics"),
    (443, "interactive project management window"),
    (444, "solver interrupt prompts"),
    (445, "optimization iteration log titles"),
    (446, "linear, quadratic and mixed-integer programming solvers"),
    (451, "interactive Gantt chart: command table"),
    (454, "data layout conversion"),
    (496, "panel data regression"),
    (497, "nonlinear programming: shared optimization messages"),
    (499, "Box-Jenkins estimation and identification details"),
    (500, "generalized linear models"),
    (501, "multiple testing adjustments"),
    (502, "kernel density estimation"),
    (503, "nonlinear mixed models"),
    (504, "simulation of multivariate normal data"),
    (510, "life data and repairable-system analysis"),
    (511, "interactive run controller: command table"),
    (522, "inbreeding and kinship coefficients of pedigrees"),
    (528, "analysis of balanced lattice designs"),
    (529, "nonparametric density-based clustering"),
    (549, "nonlinear optimization: iteration logs and results"),
    (569, "empirical semivariogram analysis"),
    (571, "two-dimensional ordinary kriging"),
    (573, "project network diagnostics"),
    (576, "standardization with robust location and scale estimators"),
    (581, "partial least squares regression"),
    (586, "Gaussian spatial simulation"),
    (590, "exact-test interrupt prompts"),
    (620, "generalized additive models"),
    (624, "regression for survey data"),
    (625, "means and totals for survey data"),
    (626, "frequency tables for survey data"),
    (627, "probability sample selection"),
    (630, "analysis of means charts"),
    (637, "model-based seasonal adjustment with regression pre-adjustment"),
    (638, "thin-plate smoothing splines"),
    (639, "local regression"),
    (643, "extreme vertices of mixture designs"),
    (647, "time-series database server interface"),
    (649, "vector autoregressive and error-correction models"),
    (661, "multiple imputation and analysis of imputed data"),
    (686, "bill of material processing"),
    (688, "limited dependent variable, discrete choice and count models"),
    (702, "single pass-through note"),
    (704, "large-scale forecasting"),
    (705, "access engine for a securities-price database"),
    (718, "logistic regression for survey data"),
    (719, "time-series accumulation and analysis"),
    (720, "maximum entropy estimation"),
    (721, "distance and similarity measures"),
    (722, "optimization convergence notes"),
    (724, "robust regression"),
    (725, "quantile regression"),
    (727, "unobserved components models"),
    (732, "power and sample size analysis"),
    (736, "access engine for an economic-series database"),
    (741, "power and sample size for linear models"),
    (743, "exponential smoothing models"),
    (745, "adaptive regression splines"),
    (747, "combined bar and line charts (graphics)"),
    (755, "group sequential designs and tests"),
    (757, "Markov chain Monte Carlo sampling"),
    (761, "automatic forecast model diagnosis"),
    (762, "forecast model specifications and output labels"),
    (773, "forecasting engine: model selection and forecasts"),
    (777, "time-series similarity analysis"),
    (779, "calendar events and seasonal interval names"),
    (782, "algebraic optimization modelling language"),
    (836, "variance estimation methods for survey data"),
    (839, "generalized linear mixed models"),
    (848, "model selection for linear models"),
    (852, "forecast reconciliation labels"),
    (853, "hierarchical forecast reconciliation"),
    (854, "statistical graphics: single-cell plots"),
    (855, "statistical graphics: scatter-plot matrices"),
    (856, "mixed models for large sparse problems"),
    (860, "statistical graphics: panelled plots"),
]

SHARED = [139, 171, 175, 183, 193, 195, 196, 202, 203, 265, 278, 333, 377,
          378, 379, 382, 426, 431, 432, 433, 434, 444, 445, 497, 499, 549,
          573, 590, 647, 702, 721, 722, 762, 779, 836, 852]
INTERACTIVE = [140, 256, 307, 312, 313, 314, 351, 392, 421, 437, 438, 441,
               442, 443, 451, 511]
KIND_COUNTS = {"procedure": 133, "shared": 36, "interactive": 16}

TOTAL_MESSAGES = int(DOCUMENTED["locales", "en", "entries"])
LOWEST_NUMBER, HIGHEST_NUMBER, HIGHEST_GROUP = 1, 8174, 727

# Telling rows: group -> (messages, lowest, highest, at or above 2048,
# title positions).
TELLING = {
    159: (846, 21, 1202, 0, [564]),
    235: (616, 18, 2403, 30, [344, 345, 346]),
    308: (782, 1, 1588, 0, [1]),
    328: (190, 1, 2345, 7, [1, 2]),
    330: (86, 1, 3600, 56, [1, 1000]),
    337: (531, 1, 1191, 0, [5]),
    343: (369, 1, 2277, 8, [225]),
    352: (459, 1202, 7777, 455, [4650]),
    372: (628, 1, 2002, 0, [601]),
    421: (144, 1, 3802, 48, []),
    422: (48, 1, 2353, 31, [1]),
    431: (579, 1, 933, 0, [756]),
    446: (41, 1, 3015, 16, [1, 1000, 2000]),
    496: (153, 1, 2859, 31, [1, 2]),
    500: (565, 1, 2295, 110, [92]),
    510: (347, 1, 7120, 4, [1]),
    549: (571, 11, 910, 0, []),
    624: (91, 1, 8109, 67, [1]),
    625: (71, 10, 3091, 51, [10]),
    637: (1098, 1, 5705, 98, [1]),
    688: (254, 1, 7001, 69, [1, 5001, 7001]),
    704: (347, 33, 7153, 244, [5000, 5050]),
    718: (47, 2, 8100, 6, [2]),
    719: (557, 33, 8006, 533, [5000, 5050]),
    727: (587, 1, 8174, 374, [1002]),
    732: (2611, 1, 2863, 816, [1]),
    743: (531, 33, 7535, 405, [4999, 5000]),
    761: (105, 110, 5000, 1, [5000]),
    762: (307, 1000, 5705, 185, []),
    773: (233, 500, 8006, 127, [500]),
    777: (257, 33, 6751, 212, [5000, 5050]),
    779: (340, 20, 6060, 201, []),
    836: (13, 1, 2484, 7, []),
    839: (872, 3, 1273, 0, [3]),
    853: (16, 5000, 5050, 16, [5000, 5050]),
}

# Group sizes: (smallest, largest, number of groups).
SIZE_BUCKETS = [(1, 9, 34), (10, 99, 68), (100, 499, 69), (500, 999, 12),
                (1000, None, 2)]
MEDIAN_SIZE = 86
# The single-message groups and the number of their one message.
SINGLES = {196: 5, 234: 15, 260: 11, 278: 20, 702: 221, 705: 1, 736: 1}
# Command tables: dense from 1 to their terminator.
COMMAND_TABLES = {256: 54, 451: 48, 511: 7}
# Messages of further named groups.
GROUP_SIZES = {741: 110, 444: 2, 856: 393}
# Groups that number together, with their messages in all.
FAMILY_SIZES = [
    ([704, 719, 743, 761, 762, 773, 777, 853], 2353),
    ([839, 856], 1265),
    ([328, 688, 422], 492),
    ([724, 725], 362),
    ([209, 747], 87),
    ([405, 757], 527),
    ([571, 586], 336),
    ([854, 855, 860], 50),
]

# Density: messages / (highest - lowest + 1), median rounded to two places.
MEDIAN_DENSITY = 0.43
DENSE = [175, 188, 196, 200, 234, 243, 256, 260, 278, 312, 313, 333, 382,
         440, 451, 511, 702, 705, 721, 736, 755]
# The sparsest groups, sparsest first: group -> (messages, lowest, highest).
SPARSEST = {444: (2, 69, 1516), 836: (13, 1, 2484), 718: (47, 2, 8100),
            624: (91, 1, 8109)}

# Lowest numbers: 81 groups begin at 1, 89 at 2 to 81, and these begin
# higher (number -> groups beginning there).
LOWEST_AT_1 = 81
LOWEST_2_TO_81 = 89
LOWEST_HIGHER = {100: 5, 110: 1, 201: 1, 221: 1, 251: 1, 401: 1, 500: 1,
                 1000: 1, 1202: 1, 1900: 1, 5000: 1}

# Numbers at or above 2048, by the value of their top two bits.
HIGH_GROUPS = [235, 328, 330, 343, 352, 421, 422, 446, 496, 500, 510, 624,
               625, 637, 688, 704, 718, 719, 727, 732, 743, 761, 762, 773,
               777, 779, 836, 853]
HIGH_BITS_SPLIT = {0: 26525, 1: 1566, 2: 1708, 3: 934}

# Titles.
TITLED_GROUPS = 117
UNTITLED_PROCEDURES = [168, 200, 207, 209, 224, 225, 234, 241, 245, 246,
                       247, 260, 268, 297, 323, 403, 686, 747]
TITLED_NON_PROCEDURES = {314: 108, 431: 756}
TITLE_AT_LOWEST = 60          # the title is the group's first message
TITLE_AT_1 = 42               # ... at number 1
TITLE_FIRST_ABOVE_1 = [2, 3, 5, 7, 10, 32, 81, 100, 500, 5000]  # the others
TITLE_LATER_UP_TO_200 = 42    # other messages come first, title at 2..200
TITLE_LATER_LOWEST = [2, 5, 8, 9, 11, 12]    # the lowest of those titles
TITLE_LATER_ABOVE_200 = sorted([225, 344, 357, 500, 564, 601, 731, 756,
                                1002, 4650, 4999, 5000, 5000, 5000, 5000])
SEVERAL_TITLES = 25
TITLE_REPEATERS = [252, 330, 338, 569, 571, 586, 638]
SECOND_SLOT_REPEATERS = [719, 777, 853]   # same title again at 5050
SIBLING_TITLES = {180: [200, 370], 190: [1, 101, 225],
                  446: [1, 1000, 2000], 688: [1, 5001, 7001],
                  704: [5000, 5050], 743: [4999, 5000], 235: [344, 345, 346]}
# Consecutive sibling titles that recur (first, others).
SIBLING_RUNS = [[1, 2], [11, 12], [35, 36], [344, 345, 346], [731, 734, 735]]
SIBLING_GROUPS = 16
RUNTIME_NAME_TITLE = (718, 2)   # "The %*s Procedure"

# Empty English texts.
EMPTY_TOTAL, EMPTY_GROUPS = 160, 31
EMPTY_COUNTS = {497: 43, 549: 19, 352: 13, 180: 11, 212: 11, 500: 11,
                314: 9, 209: 5}
EMPTY_AT_LOWEST = {164: 12, 181: 2, 497: 6, 500: 1}
EMPTY_AT_HIGHEST = {180: 999, 352: 7777}
# Keys with an empty English text named individually.
EMPTY_KEYS = ([(180, n) for n in [77, 259, 381, 382, 383, 384, 385, 386, 387,
                                  999]]
              + [(839, 209), (839, 1065), (212, 152), (352, 7777),
                 (164, 12), (181, 2), (497, 6), (500, 1)])
# Groups that hold no empty text.
NO_EMPTY = [741, 761, 777, 779, 853]

# The locale table: entries, carried groups, group limit, empty texts,
# entries at or above 2048.
LOCALE_TABLE = {
    code: tuple(int(DOCUMENTED[table, code, figure]) for table, figure in (
        ("locales", "entries"), ("locales", "carried_groups"),
        ("locales", "group_limit"), ("locales", "empty_texts"),
        ("sizes", "entries_2048_up")))
    for code in LOCALES
}

ALL = set(LOCALES)


def _but(*codes):
    return ALL - set(codes)


# Coverage classes: the set of locales that carry each group.
COVERAGE = [
    (ALL, [139, 165, 171, 188, 207, 241, 243, 246, 247]),
    (_but("cs"), [159, 164, 189]),
    (_but("zh"), [435, 630]),
    (_but("ko", "zh"), [172, 180, 181, 183, 184, 190, 193, 194, 212, 252,
                        257, 258, 274, 303, 305, 326, 327, 328, 332, 337,
                        372, 405, 406, 496, 499, 500, 624, 719]),
    (_but("ja", "ko", "zh"), [232, 269, 282, 297, 323, 325, 333, 338, 343,
                              344, 380, 403, 497, 501, 502, 503, 528, 529,
                              549, 581, 625, 638, 639, 649, 661, 688, 724,
                              732]),
    (_but("pl", "ja", "ko", "zh"), [267, 620, 637, 704]),
    (_but("cs", "ru", "hu", "sv"), [140, 168, 175, 195, 245, 268, 308, 392]),
    (_but("pl", "cs", "ru", "hu", "sv"), [196, 203, 209, 260, 265, 747, 854,
                                          855]),
    (_but("cs", "ru", "hu", "sv", "zh"), [431, 432, 433, 434, 436, 440]),
    (_but("ru", "hu", "sv", "ko", "zh"), [627]),
    ({"en", "fr", "de", "es", "it", "cs", "ja"}, [273]),
    ({"en", "fr", "de", "es", "it", "pl", "ko"}, [256, 289, 314, 510, 590,
                                                  643]),
    ({"en", "fr", "de", "es", "it", "pl", "ja"}, [278]),
    ({"en", "fr", "de", "es", "it", "pl", "ru"}, [741]),
    ({"en", "fr", "de", "es", "it", "pl", "cs"}, [286, 345, 757]),
    ({"en", "fr", "de", "es", "it", "ko"}, [306, 307, 438, 441, 442]),
    ({"en", "fr", "de", "es", "it", "ja"}, [235, 330, 839]),
    ({"en", "fr", "de", "es", "it", "cs"}, [725, 745, 755]),
    ({"en", "fr", "de", "es", "it", "pl"}, [221, 234, 253, 351, 422, 426,
                                            743, 762, 773, 852]),
    ({"en", "it", "pl", "cs", "ja"}, [718]),
    ({"en", "fr", "de", "it", "pl"}, [761, 779, 853]),
    ({"en", "fr", "de", "es", "it"}, [237, 374, 377, 378, 379, 421, 443,
                                      705, 727, 848, 856]),
    ({"en", "ja", "ko", "zh"}, [860]),
    ({"en", "it", "pl", "cs"}, [569, 576]),
    ({"en", "cs", "ru"}, [352]),
    ({"en", "it", "cs"}, [522]),
    ({"en", "it", "pl"}, [329, 348]),
    ({"en", "fr", "it"}, [777]),
    ({"en", "ko"}, [312, 313, 437, 511]),
    ({"en", "ja"}, [722]),
    ({"en", "cs"}, [504, 571, 586, 626, 721]),
    ({"en", "it"}, [720]),
    ({"en"}, [200, 202, 224, 225, 236, 304, 335, 382, 420, 444, 445, 446,
              451, 454, 573, 647, 686, 702, 736, 782, 836]),
]


def carriers():
    """group -> set of locale codes that carry it."""
    out = {}
    for codes, groups in COVERAGE:
        for g in groups:
            out[g] = set(codes)
    return out


def _keys(group, *numbers):
    return [(group, n) for n in numbers]


def _span(group, first, last):
    return [(group, n) for n in range(first, last + 1)]


VARIANT = ["hu", "ru", "sv", "cs"]
# Keys that a locale holds and English lacks: locale -> [(key, empty)].
def _locale_only_keys(path=EXPECTED_FIGURES.parent / "locale-only-keys.txt"):
    """code -> [((group, number), empty)] from the checker's data, the one
    list of the keys that a locale holds and English does not."""
    out = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        group, number = (int(x) for x in cells[1].split("/"))
        out.setdefault(cells[0], []).append(((group, number), cells[2:] == ["empty"]))
    return out


EXTRA_KEYS = _locale_only_keys()
# English keys that a locale does not hold.
_VARIANT_MISSING = (_keys(326, 219) + _keys(372, 252) + _keys(581, 104)
                    + _keys(637, 610, 611))
MISSING_KEYS = {
    "de": _keys(308, 920),
    "ja": (_keys(180, 77, 259) + _span(180, 381, 387) + _keys(180, 999)
           + _keys(839, 209, 1065)),
    "hu": _VARIANT_MISSING + _span(165, 243, 246) + _keys(189, 138),
    "sv": list(_VARIANT_MISSING),
    "cs": list(_VARIANT_MISSING),
    "ru": (_VARIANT_MISSING + _keys(165, 243, 244) + _keys(372, 199, 801)
           + _span(372, 1104, 1108) + _keys(372, 1136, 1144, 1145)),
}
# Keys where English holds a live text and the variant locales a placeholder.
VARIANT_PLACEHOLDER_KEYS = (_keys(172, 7, 36, 218, 262) + _keys(183, 59)
                            + _keys(305, 51) + _span(337, 343, 348))
# English empty texts that a locale fills.
FILLED_KEYS = {"hu": _keys(180, 77) + _keys(212, 152),
               "sv": _keys(180, 77) + _keys(212, 152),
               "cs": _keys(180, 77) + _keys(212, 152),
               "ru": _keys(180, 77)}
# Keys whose locale text is empty although English has a text there.
_HU_212 = _keys(212, 126, 159, 160, 188, 189, 190, 191, 192, 194, 201, 206,
                219, 229, 230, 233, 239, 318, 328)
LOCALE_EMPTY_KEYS = {
    "pl": _keys(569, 158),
    "hu": _HU_212 + _keys(500, 67, 68),
    "ru": _keys(352, 4845, 5208) + _keys(500, 67, 68),
    "sv": _keys(500, 67, 68),
    "cs": (_HU_212 + _keys(212, 247, 277, 278) + _keys(352, 4845, 5208)
           + _keys(500, 67, 68) + _keys(569, 158) + _keys(586, 144)),
}


def keys_absent_in_english():
    """Keys that some locale holds and English must not."""
    out = set()
    for extra in EXTRA_KEYS.values():
        out.update(k for k, _ in extra)
    return out


def keys_with_english_text():
    """Keys that English must hold with a non-empty text: the keys that
    locales drop, blank or hold as placeholders."""
    out = set(VARIANT_PLACEHOLDER_KEYS)
    for keys in MISSING_KEYS.values():
        out.update(keys)
    for keys in LOCALE_EMPTY_KEYS.values():
        out.update(keys)
    # Japanese drops only English empty texts.
    out.difference_update(MISSING_KEYS["ja"])
    return out


# Placeholder texts of retired numbers: text -> (messages, groups).
PLACEHOLDERS = {
    "--- Not Used ---": (123, [183, 337, 839, 856]),
    "*** Not used ***": (33, [172, 183, 257]),
    "unused": (28, [209, 297, 747]),
    "...unused...": (23, [431]),
    "*** message not used ***": (8, [782]),
    "/*-- for rc only --*/": (5, [164]),
    "--- Not in use ---": (5, [337]),
    "*** no longer used ***": (5, [782]),
    "---Not Used---": (5, [839, 856]),
    "---Not used---": (2, [337]),
    "UNUSED": (2, [348, 496]),
    "...not used...": (1, [314]),
    "---Not Used--": (1, [839]),
}
# "--- Not Used ---" placeholders that 839 and 856 hold at the same numbers.
SHARED_MIXED_PLACEHOLDERS = 31
# Labels kept with a "not used" suffix: group -> count.
RETIRED_LABELS = {732: 918, 741: 25}
