#!/usr/bin/env python3
"""Writes the English catalogs of the forecasting family, groups 704, 719,
743, 761, 762, 773, 777 and 853, and the parts of groups 421 and 637 that
follow the family's numbering plan (421: the first entries of the
fit-statistics block, 1200 to 1207; 637: the output data set labels of 762
at 5000 to 5027 and 5500 to 5507).

The members use one numbering plan: the same number holds the same text in
every member that prints it. PLAN below holds those messages once, each
with the members that carry it; OWN holds each member's own messages. A
text in OWN must not stand at the same number in another member, or the
two would be one plan entry: the script refuses such a clash.

Edit this script, not the generated files, and run it from anywhere:

    python3 catalogs/generators/forecasting_family.py [--stats]

--stats prints, per member, the counts by number range and the (number,
text) pairs that members share, pairwise and in all.

421.msg and 637.msg are written by this script only while their groups
are not written in full: the script then writes only the family's part of
them. Once another source holds the rest of those groups, the script
leaves a file alone that already holds other messages and checks only that
it agrees with the plan.
"""
import pathlib
import sys
from collections import defaultdict
from itertools import combinations

ROOT = pathlib.Path(__file__).resolve().parents[2]
EN = ROOT / "catalogs" / "en"

MEMBERS = [704, 719, 743, 761, 762, 773, 777, 853]

DESCRIPTIONS = {
    704: "Large-scale forecasting",
    719: "Time-series accumulation and analysis",
    743: "Exponential smoothing models",
    761: "Automatic forecast model diagnosis",
    762: "Forecast model specifications and output labels",
    773: "Forecasting engine: model selection and forecasts",
    777: "Time-series similarity analysis",
    853: "Hierarchical forecast reconciliation",
}

PLAN = []                  # (number, text, members, block comment)
OWN = defaultdict(list)    # group -> [(number, text, block comment)]


def _numbered(start, texts, step=1):
    if isinstance(texts, dict):
        return sorted(texts.items())
    return [(start + i * step, t) for i, t in enumerate(texts)]


def plan(members, comment, start, texts=None, step=1):
    """Plan messages held by every group in members (a blank-separated
    string). texts is a list numbered from start, or a dict number -> text
    (then start is ignored)."""
    if texts is None:
        start, texts = 0, start
    groups = tuple(int(m) for m in members.split())
    for n, t in _numbered(start, texts, step):
        PLAN.append((n, t, groups, comment))


def own(group, comment, start, texts=None, step=1):
    if texts is None:
        start, texts = 0, start
    for n, t in _numbered(start, texts, step):
        OWN[group].append((n, t, comment))


# ---------------------------------------------------------------------------
# The numbering plan
# ---------------------------------------------------------------------------

FC4 = "704 719 743 777"
FC5 = "704 719 743 762 777"
SM3 = "704 743 762"
SM2 = "743 762"

plan(FC4, "33: note on the time interval and the time ID", {
    33: "%aCheck INTERVAL= and the sort order of time ID %*v.",
})
plan("719 743 777", "51-56: name=value listing lines", {
    51: "%16t%*v=%.$f",
    56: "%16t%*v=%.$f",
})

plan(SM3, "1000-1099: smoothing models", 1000, [
    "None",
    "Simple Exponential Smoothing",
    "Double Exponential Smoothing",
    "Linear Exponential Smoothing",
    "Damped Trend Exponential Smoothing",
    "Seasonal Exponential Smoothing",
    "Additive Winters Method",
    "Multiplicative Winters Method",
    "Intermittent Demand Model",
    "Best Smoothing Model",
    "Best Nonseasonal Smoothing Model",
    "Best Seasonal Smoothing Model",
])
plan(SM3, "1000-1099: smoothing models", {1099: "Unknown Method"})

plan(SM3, "1100-1199: smoothing weights, demand components, errors, states", 1101, [
    "Level Weight",
    "Trend Weight",
    "Damping Weight",
    "Season Weight",
    "Residual Standard Deviation",
    "Model Variance",
])
plan(SM3, "1100-1199: smoothing weights, demand components, errors, states", 1120, [
    "Demand Interval",
    "Demand Interval Model",
    "Demand Interval Level Weight",
    "Demand Interval Trend Weight",
    "Demand Interval Damping Weight",
    "Demand Interval Variance",
])
plan(SM2, "1100-1199: smoothing weights, demand components, errors, states", 1126, [
    "Demand Interval Transform",
    "Average Demand Interval",
    "Final Demand Interval Level",
    "Final Demand Interval Trend",
    "Number of Demand Intervals",
    "Demand Interval Base",
])
plan(SM3, "1100-1199: smoothing weights, demand components, errors, states", 1132, [
    "Demand Size",
    "Demand Size Model",
    "Demand Size Level Weight",
    "Demand Size Trend Weight",
    "Demand Size Damping Weight",
    "Demand Size Variance",
])
plan(SM2, "1100-1199: smoothing weights, demand components, errors, states", 1138, [
    "Demand Size Transform",
    "Average Demand Size",
    "Final Demand Size Level",
    "Final Demand Size Trend",
    "Number of Demands",
    "Demand Size Base",
])
plan(SM3, "1100-1199: smoothing weights, demand components, errors, states", {
    1150: "Prediction Error",
    1151: "Absolute Prediction Error",
    1152: "Percent Prediction Error",
    1191: "Smoothed Level",
    1192: "Smoothed Trend",
    1193: "Smoothed Season",
})

FIT = "1200-1299: statistics of fit"
plan(SM3, FIT, 1200, [
    "Degrees of Freedom Error",
    "Number of Observations",
    "Number of Missing Actuals",
    "Number of Missing Predicted Values",
    "Number of Model Parameters",
    "Total Number of Observations",
    "Number of Observations Used",
    "Number of Holdout Observations",
])
FIT_STATISTICS = [  # 1231 onwards: (number, text, members)
    (1231, "Sum of Square Error", SM3),
    (1232, "Mean Square Error", SM3),
    (1233, "Root Mean Square Error", SM3),
    (1234, "Unbiased Mean Square Error", SM3),
    (1235, "Unbiased Root Mean Square Error", SM3),
    (1236, "Mean Absolute Percent Error", SM3),
    (1237, "Mean Absolute Error", SM3),
    (1238, "R-Square", SM3),
    (1239, "Adjusted R-Square", SM3),
    (1240, "Amemiya's Adjusted R-Square", SM3),
    (1241, "Random Walk R-Square", SM3),
    (1242, "Akaike Information Criterion", SM3),
    (1243, "Corrected Akaike Information Criterion", SM3),
    (1244, "Schwarz Bayesian Information Criterion", SM3),
    (1245, "Amemiya's Prediction Criterion", SM3),
    (1246, "Maximum Error", SM3),
    (1247, "Minimum Error", SM3),
    (1248, "Maximum Percent Error", SM3),
    (1249, "Minimum Percent Error", SM3),
    (1250, "Mean Error", SM3),
    (1251, "Mean Percent Error", SM3),
    (1252, "Total Sum of Squares", SM3),
    (1253, "Corrected Total Sum of Squares", SM3),
    (1254, "Median Absolute Percent Error", SM3),
    (1255, "Symmetric Mean Absolute Percent Error", SM3),
    (1256, "Symmetric Median Absolute Percent Error", SM3),
    (1257, "Mean Absolute Scaled Error", SM3),
    (1258, "Median Absolute Error", SM3),
    (1259, "Geometric Mean Absolute Percent Error", SM3),
    (1260, "Mean Predictive Percent Error", SM2),
    (1261, "Median Predictive Percent Error", SM2),
    (1262, "Mean Absolute Predictive Percent Error", SM2),
    (1263, "Median Absolute Predictive Percent Error", SM2),
    (1264, "Mean Relative Absolute Error", SM2),
    (1265, "Median Relative Absolute Error", SM2),
    (1266, "Geometric Mean Relative Absolute Error", SM2),
    (1267, "Mean Square Percent Error", SM2),
    (1268, "Root Mean Square Percent Error", SM2),
    (1280, "Sum of Absolute Error", "762"),
    (1282, "Log Likelihood", "762"),
    (1284, "Hannan-Quinn Information Criterion", "762"),
    (1286, "Mean Square Relative Error", "762"),
    (1288, "Theil's U", "762"),
    (1290, "Bias Proportion", "762"),
    (1292, "Variance Proportion", "762"),
    (1294, "Covariance Proportion", "762"),
    (1295, "Tracking Signal", "762"),
]
# 762 labels these statistics again as output variables, 4000 higher; all
# but the total sum of squares, which its statistics data set leaves out.
FIT_NOT_RELABELLED = {1252}
for n, t, m in FIT_STATISTICS:
    if m == "762":
        OWN[762].append((n, t, FIT))
    else:
        plan(m, FIT, {n: t})
plan(SM3, FIT, {1299: "Unknown Statistic"})

ACC = "1300-1350: accumulation methods"
plan(FC5, ACC, 1300, ["None", "Total", "Average"])
plan(FC4, ACC, 1303, [
    "Minimum",
    "Median",
    "Maximum",
    "Number of Nonmissing Values",
    "Number of Missing Values",
    "Number of Observations",
    "First",
    "Last",
    "Standard Deviation",
    "Corrected Sum of Squares",
])
plan(FC5, ACC, {1350: "Unknown Accumulation"})

plan(SM3, "1400-1499: variable uses", {
    1400: "None",
    1401: "Predicted Value",
    1402: "Lower Confidence Limit",
    1403: "Upper Confidence Limit",
    1404: "Prediction Standard Error",
    1499: "Unknown use",
})

plan(FC5, "1500-1599: transformations", {
    1500: "None",
    1501: "Log",
    1502: "Sqrt",
    1503: "Logistic",
    1504: "Box-Cox",
    1505: "Auto",
    1599: "Unknown Transform",
})

SERIES = "4000-4599: titles of per-series tables"
plan(SM3, SERIES, 4000, [
    "Models for %*s",
    "Model Specification for %*s",
    "Parameter Estimates for %*s",
    "Model States for %*s",
])
plan("704 743", SERIES, 4004, [
    "Model Selection List for %*s",
    "Model Selection Criterion for %*s",
    "Smoothing Weights for %*s",
    "Smoothed States for %*s",
    "Residual Statistics for %*s",
    "Initial States for %*s",
    "Demand Interval Model for %*s",
    "Demand Size Model for %*s",
    "Model Values for %*s",
    "Prediction Errors for %*s",
    "Estimation Details for %*s",
])
plan(SM3, SERIES, {
    4100: "Forecasts for %*s",
    4101: "Forecast Confidence Limits for %*s",
    4300: "Statistics of fit for %*s",
    4301: "Holdout Fit Statistics for %*s",
})
plan(SM2, SERIES, {4110: "Intermittent Demand Forecasts for %*s"})
plan("704 719 743", SERIES, {
    4200: "Summary for %*s",
    4400: "Trend Statistics for %*v",
    4500: "Seasonal Statistics for %*s",
})
plan("704 743", SERIES, {
    4201: "Forecast Summary for %*s",
    4202: "Demand Summary for %*s",
    4203: "Demands for %*s",
    4302: "Model Selection Statistics for %*s",
})

NOTES = "4800-4899: notes and errors about series and models"
plan("704 743", NOTES, 4800, [
    "Fewer than %d nonmissing values; no model fit.",
    "All values are missing.",
    "Constant series: forecasts equal its value.",
    "Model %*s not fit: %*s",
    "No convergence after %i iterations.",
    "Weights at their bounds; model may be overparameterized.",
    "LEAD= must be a nonnegative integer.",
    "ALPHA= must be between 0 and 1.",
    "HOLDBACK=%d leaves fewer than %d observations to fit.",
    "HOLDOUT= exceeds the number of observations.",
    "Under two seasonal cycles; fit without seasonality.",
    "Log transformation needs positive values.",
    "No demands; intermittent model not fit.",
])

INFO = "5001, 5010-5026: procedure information"
plan("704 719 743 777 853", INFO, {
    5001: "%*s",
    5010: "Input Data Set",
    5011: "Name",
    5012: "Label",
    5013: "Time ID Variable",
    5014: "Time Interval",
    5016: "Specified Start",
    5017: "Specified End",
    5018: "Variable Information",
    5019: "Variable",
    5020: "First",
    5021: "Last",
    5022: "Number of Observations Read",
    5023: "Number of Observations Used",
})
plan("704 719 743", INFO, {5015: "Length of Seasonal Cycle"})
plan(FC4, INFO, {
    5024: "Leading Missing",
    5025: "Trailing Missing",
})
plan("704 777", INFO, {5026: "Input Series"})

DESC = "5100: descriptive statistics"
plan(FC4, DESC, 5100, [
    "Descriptive Statistics",
    "Number of Observations",
    "Missing Values",
    "Minimum",
    "Maximum",
])
plan("704 719 743", DESC, 5105, [
    "Mean",
    "Std Dev",
    "Median",
    "Sum",
    "Start",
    "End",
])

plan("704 743", "5200: parameter estimates", 5200, [
    "Parameter Estimates",
    "Model",
    "Parameter",
    "Estimate",
    "Standard Error",
    "t Value",
    "/Approx/Pr > |t|",
    "Component",
    "Fixed weights have no standard errors.",
])
plan("704 743", "5300: statistics of fit", 5300, [
    "Fit Statistics",
    "Statistic",
    "Value",
    "Estimation Sample",
    "Holdout Sample",
    "Selection Criterion: ",
])
plan("704 743", "5400: forecasts", 5400, [
    "Forecasts",
    "Obs",
    "Time",
    "Forecast",
    "Standard Error",
    "%g%% Confidence Limits",
    "Lower",
    "Upper",
    "Actual",
    "Residual",
])
plan("704 743", "5500: model selection", 5500, [
    "Model Selection",
    "Model",
    "Selected",
    "Yes",
    "No",
    "Selection Criterion",
    "Label",
    "Selected by %*s over %d holdout observations.",
    "Model %*s failed and is not a candidate.",
])
plan("704 743", "5600: demand summary", 5600, [
    "Demand Summary",
    "Demand Index",
    "Start of Demand",
    "End of Demand",
    "Demand Interval",
    "Demand Size",
    "Number of Demands",
    "Average Demand Interval",
    "Average Demand Size",
])
plan("704 743", "5700: demands", 5700, [
    "Demands",
    "Demand Index",
    "Demand Start",
    "Demand End",
    "Interval Length",
    "Demand Size",
])
plan("704 743", "5800: forecast summary", 5800, [
    "Forecast Summary",
    "Variable",
    "Date",
    "Forecasts summed over %d periods from %*s.",
])

TREND = "5900: trend statistics"
plan("704 719 743", TREND, 5900, [
    "Trend Statistics",
    "Time Period",
    "Number of Series",
    "Number of Observations",
    "Missing Values",
    "Minimum",
    "Maximum",
    "Range",
    "Sum",
    "Mean",
    "Std Dev",
    "Variance",
    "Median",
    "Lower Quartile",
    "Upper Quartile",
    "Interquartile Range",
    "5th Percentile",
    "95th Percentile",
    "Coeff of Variation",
    "Corrected SS",
    "Uncorrected SS",
    "Std Error of Mean",
    "Lower %g%% Confidence Limit for the Mean",
    "Upper %g%% Confidence Limit for the Mean",
    "No observations of %*s in the time ID range.",
    "Trend statistics across %li series per period.",
])
SEASON = "6000: seasonal statistics"
plan("704 719 743", SEASON, 6000, [
    "Seasonal Statistics",
    "Season Index",
    "Season Name",
    "Number of Observations",
    "Missing Values",
    "Minimum",
    "Maximum",
    "Range",
    "Sum",
    "Mean",
    "Std Dev",
    "Variance",
    "Median",
    "Lower Quartile",
    "Upper Quartile",
    "Interquartile Range",
    "Coeff of Variation",
    "Corrected SS",
    "Uncorrected SS",
    "Std Error of Mean",
    "Seasonal Index",
    "Relative Seasonal Index",
    "Lower %g%% Confidence Limit for the Mean",
    "Upper %g%% Confidence Limit for the Mean",
    "Season %d is empty.",
    "Seasons follow a cycle of length %d.",
    "INTERVAL=%*s has no seasons.",
])

plan("719 743 777", "6700: series plot", {6700: "Time Series Plot for %*s"})

PERF = "7000-7199: performance"
plan("704 743", PERF, 7000, [
    "Performance Information",
    "Execution Mode",
    "Single-Machine",
    "Distributed",
    "Number of Threads",
    "Compute Nodes",
    "Threads per Node",
    "Host Node",
    "Data Access Mode",
    "Parallel",
    "Serial",
    "Memory Used (MB)",
    "Max Memory per Thread (MB)",
])
plan("704 743", PERF, 7050, [
    "Performance Summary",
    "Number of Series",
    "BY Groups Processed",
    "Models Fit",
    "Model Fit Failures",
    "Forecast Failures",
    "Series Skipped",
    "Total Elapsed Time",
    "Average Time per Series",
    "Maximum Time per Series",
    "Minimum Time per Series",
    "Slowest Series",
    "Series All Missing",
    "Series Fit by Default Model",
    "Series Forecast",
    "Series per Second",
])
plan("704 743", PERF, 7100, [
    "Timing",
    "Task",
    "Seconds",
    "Percent",
    "Reading Input Data",
    "Accumulating Series",
    "Setting Up Models",
    "Fitting Models",
    "Selecting Models",
    "Computing Forecasts",
    "Computing Statistics of Fit",
    "Writing Output Data Sets",
    "Producing Tables",
    "Total",
    "Procedure Task Timing",
    "Other",
])

PLOT = "7200-7599: plots"
plan("743 773", "7200: model plots", 7201, [
    "Prediction Errors",
    "Prediction Errors for %*s",
    "Prediction Error Autocorrelations",
    "Prediction Error Autocorrelations for %*s",
    "Prediction Error Partial Autocorrelations",
    "Prediction Error Partial Autocorrelations for %*s",
    "Prediction Error Inverse Autocorrelations",
    "Prediction Error Inverse Autocorrelations for %*s",
    "Prediction Error White Noise Probabilities",
    "Prediction Error White Noise Probabilities for %*s",
    "Distribution of Prediction Errors",
    "Distribution of Prediction Errors for %*s",
    "Normal Quantiles of Prediction Errors",
    "Normal Quantiles of Prediction Errors for %*s",
    "Model Predictions",
    "Model Predictions for %*s",
    "Smoothed Level Component",
    "Smoothed Level Component for %*s",
    "Smoothed Trend Component",
    "Smoothed Trend Component for %*s",
    "Smoothed Seasonal Component",
    "Smoothed Seasonal Component for %*s",
    "Smoothed Components",
    "Smoothed Components for %*s",
])
plan("743 773", "7300: forecast plots", 7301, [
    "Forecasts",
    "Forecasts for %*s",
    "Forecasts Only",
    "Forecasts Only for %*s",
    "Model and Forecasts",
    "Model and Forecasts for %*s",
    "Forecast Standard Errors",
    "Forecast Standard Errors for %*s",
    "Actual and Forecast Values",
    "Actual and Forecast Values for %*s",
    "Holdout Forecasts",
    "Holdout Forecasts for %*s",
])
plan("743 773", "7400: demand plots", 7401, [
    "Demand Series",
    "Demand Series for %*s",
    "Demand Intervals",
    "Demand Intervals for %*s",
    "Demand Sizes",
    "Demand Sizes for %*s",
    "Average Demand",
    "Average Demand for %*s",
    "Demand Interval Forecasts",
    "Demand Interval Forecasts for %*s",
    "Demand Size Forecasts",
    "Demand Size Forecasts for %*s",
    "Demand Interval Prediction Errors",
    "Demand Interval Prediction Errors for %*s",
    "Demand Size Prediction Errors",
    "Demand Size Prediction Errors for %*s",
    "Intervals and Sizes of Demands",
])
plan("743 773", "4600: plot legends and axis labels", 4600, [
    "Actual",
    "Predicted",
    "Forecast",
    "Confidence Band",
    "%g%% Confidence Band",
    "Lower Limit",
    "Upper Limit",
    "Prediction Error",
    "Standardized Prediction Error",
    "Start of Forecasts",
    "Start of Holdout",
    "Lag",
    "Autocorrelation",
    "Partial Autocorrelation",
    "Inverse Autocorrelation",
    "Two Standard Errors",
    "White Noise Probability",
    "Significance Level",
    "Density",
    "Normal",
    "Kernel",
    "Quantile",
    "Level",
    "Trend",
    "Season",
    "Demand",
    "Demand Interval",
    "Demand Size",
    "Date",
    "Value",
    "Time",
    "Percent",
    "Obs",
    "Forecast Region",
    "Model Fit",
    "Holdout Region",
])

EXEC = "8000: execution summary"
plan("719 773", EXEC, 8000, [
    "Execution Summary",
    "Series Processed",
    "Series with Errors",
    "Warnings",
    "Elapsed Time (s)",
    "CPU Time (s)",
    "%li series processed in %.2f seconds.",
])

# ---------------------------------------------------------------------------
# 704: large-scale forecasting
# ---------------------------------------------------------------------------

own(704, "5000: title", {5000: "The BULKFCST Procedure"})
own(704, "5050: title of the companion procedure", {5050: "The FCEVENTS Procedure"})
own(704, "4850: model repository, selection list and event notes", 4850, [
    "%aRepository %*s not found; default list used.",
    "Specification %*s not in the repository.",
    "Selection list %*s is empty.",
    "Event %*s not defined.",
    "Input %k is missing in the horizon; forecast first.",
    "Series diagnosed before selection.",
    "%li series (%.1f%%) use the default model.",
    "MODE= must be SELECT, REFIT or FORECAST.",
])
own(704, PERF, {
    7120: "Diagnosing Series",
    7121: "Building Events",
    7122: "Reading Repository",
    7123: "Writing Repository",
    7124: "Reading Lists",
    7126: "Reconciling Forecasts",
    7130: "Thread Timing",
    7131: "Thread",
    7132: "Series Processed",
    7133: "Busy Time",
    7134: "Idle Time",
    7150: "Slowest Series",
    7151: "Series",
    7152: "Elapsed Seconds",
    7153: "Models Fit",
})

# ---------------------------------------------------------------------------
# 743: exponential smoothing models
# ---------------------------------------------------------------------------

own(743, "4999, 5000: titles", {
    4999: "The IDSMOOTH Procedure",
    5000: "The EXPSMOOTH Procedure",
})
own(743, "4700: notes and errors about smoothing models", 4700, [
    "%aInvalid METHOD= value.",
    "Nonpositive values; additive Winters method used.",
    "Too few observations for the model.",
    "Damping weight %g outside (0, 1).",
    "Weight bounds must satisfy 0 <= LOWER= < UPPER= <= 1.",
    "Initial states from the first %d observations.",
    "Initial states are backcast.",
    "Weights outside the forecastable region.",
    "Unable to compute the error variance.",
    "Multiplicative Winters limits are approximate.",
    "Forecasts are medians under the %*s transformation.",
    "Box-Cox parameter %g outside [-5, 5].",
    "Logistic transformation needs values in (0, 1).",
    "CYCLE= must be an integer above 1.",
    "Weight optimization failed: %*s",
    "%li series (%.1f%%) use the default model.",
    "INTERMITTENCY=%g must exceed 1.",
    "Not intermittent; smoothing model fit instead.",
    "Demand intervals modelled by %*s.",
    "Demand sizes modelled by %*s.",
    "DEMANDBASE= must be AUTO or a number.",
    "No demands above the base %g.",
    "Model failed; forecasts set to missing.",
    "Weights read from INWEIGHTS=.",
    "No INWEIGHTS= weights for %*s; estimated.",
    "INWEIGHTS= variable %k is not numeric.",
    "%*s ignored with METHOD=%*s.",
    "Model fit to the %*s series.",
])
own(743, "5209, 5410: blank headings", {5209: "", 5410: ""})
own(743, "6100: option listing", 6100, [
    "%h%aSmoothing Options%n",
    "      %mSmoothing model: %*s",
    "      %mTransformation: %*s",
    "      %mSeasonal cycle length: %d",
    "      %mLead: %d",
    "      %mBack: %d",
    "      %mConfidence level: %g%%",
    "      %mSelection criterion: %*s",
    "      %mHoldout observations: %d",
    "      %mWeight bounds: %.3f to %.3f",
    "      %mInitial states: %*s",
    "      %mMedian forecasts: %*s",
    "      %mIntermittency threshold: %g",
])
own(743, "6200: smoothed state estimates", 6200, [
    "Smoothed States",
    "Level",
    "Trend",
    "Season",
    "/Level/Standard Error",
    ";Trend;Standard Error",
    ";Season;Standard Error",
    "States at the end of the fit sample.",
])
own(743, "6300: model values", 6300, [
    "Model Values",
    "Actual",
    "Predicted",
    "Prediction Error",
    "Standardized Error",
])
own(743, "6400: stocking analysis", 6400, [
    "Stocking Analysis",
    "Service Level (%%)",
    "Lead Time",
    "Lead-Time Demand",
    "Safety Stock",
    "Stocking Level",
    "Stock-Out Probability",
    "Cumulative Forecast",
    "Cumulative Standard Error",
    "Unfilled demand is backordered.",
])
own(743, "7500: stocking plots", 7501, [
    "Stocking Levels",
    "Stocking Levels for %*s",
    "Stocking Levels by Service Level",
    "Stocking Levels by Service Level for %*s",
    "Cumulative Forecasts",
    "Cumulative Forecasts for %*s",
    "Cumulative Forecast Standard Errors",
    "Cumulative Forecast Standard Errors for %*s",
    "Lead-Time Demand",
    "Lead-Time Demand for %*s",
    "Lead-Time Demand Distribution",
    "Lead-Time Demand Distribution for %*s",
    "Safety Stock",
    "Safety Stock for %*s",
    "Stock-Out Probability",
    "Stock-Out Probability for %*s",
    "Service Level",
    "Service Level for %*s",
])
own(743, "7500: stocking plots", {
    7520: "Service Level (%)",
    7521: "Stocking Level",
    7522: "Lead Time (Periods)",
    7523: "Units",
    7530: "LEAD= shorter than the lead time.",
    7531: "Service levels from %.1f%% to %.1f%%.",
    7532: "Forecasts missing; no stocking analysis.",
    7533: "SERVICE=%g outside (0, 1).",
    7534: "Lead-time demand taken as normal.",
    7535: "Stocking Analysis for %*s",
})

# ---------------------------------------------------------------------------
# 719: time-series accumulation and analysis
# ---------------------------------------------------------------------------

own(719, "5000: title", {5000: "The TSACCUM Procedure"})
own(719, "5050: the title again", {5050: "The TSACCUM Procedure"})
own(719, SERIES, 4000, [
    "Series Values for %*s",
    "Accumulated Series for %*s",
    "Time ID Values for %*s",
])
own(719, SERIES, 4010, [
    "Autocorrelations for %*s",
    "Partial Autocorrelations for %*s",
    "Inverse Autocorrelations for %*s",
    "White Noise Tests for %*s",
])
own(719, SERIES, 4020, [
    "Cross-Correlations of %8b and %8b",
    "Cross-Covariances of %8b and %8b",
])
own(719, SERIES, 4030, [
    "Seasonal Decomposition for %*s",
    "Seasonal Components for %*s",
    "Trend-Cycle Component for %*s",
    "Irregular Component for %*s",
    "Seasonally Adjusted Series for %*s",
])
own(719, SERIES, 4040, [
    "Spectral Analysis for %*s",
    "Periodogram for %*s",
    "Spectral Density Estimates for %*s",
])
own(719, SERIES, 4050, [
    "Singular Spectrum Analysis for %*s",
    "Singular Values for %*s",
    "Reconstructed Components for %*s",
])
own(719, SERIES, {
    4100: "Seasonal Decomposition Summary for %*s",
    4300: "Correlation Analysis for %*s",
})
own(719, INFO, {5026: ""})
own(719, INFO, 5027, [
    "Accumulation Method",
    "Treatment of Missing Values",
    "Time ID Alignment",
    "Time Periods",
    "Duplicate Time IDs",
    "Values Accumulated",
])
own(719, "5200: seasonal decomposition", 5200, [
    "Seasonal Decomposition",
    "Time",
    "Original Series",
    "Trend-Cycle Component",
    "Seasonal Component",
    "Irregular Component",
    "Seasonally Adjusted Series",
    "Trend-Cycle-Seasonal Component",
    "Seasonal-Irregular Component",
    "Trend Component",
    "Cycle Component",
    "%% Change in Seasonally Adjusted Series",
    "Decomposition Mode",
    "Additive",
    "Multiplicative",
    "Log Additive",
    "Pseudo-Additive",
    "Decomposition needs %d complete cycles.",
    "Nonpositive values; additive decomposition used.",
    "Trend-cycle: centered %d-term moving average.",
])
own(719, "5300: autocorrelations", 5300, [
    "Autocorrelations",
    "Lag",
    "Covariance",
    "Correlation",
    "Standard Error",
    "2 Std Error Limit",
    "Partial Autocorrelations",
    "Partial Correlation",
    "Inverse Autocorrelations",
    "Inverse Correlation",
    "Normalized Autocorrelation",
    "Number of Lags",
    "Autocorrelations to lag %d.",
    "Inverse autocorrelations from an AR(%d) fit.",
    "Bartlett standard errors.",
])
own(719, "5400: white noise tests", 5400, [
    "White Noise Tests",
    "To Lag",
    "Chi-Square",
    "DF",
    "Pr > ChiSq",
    "Ljung-Box Test",
    "Box-Pierce Test",
    "Autocorrelation Check for White Noise",
    "Log Probability",
    "White noise rejected to lag %d (Pr = %6.4f).",
])
own(719, "5500: cross-correlations", 5500, [
    "Cross-Correlations",
    "Lag",
    "Cross-Covariance",
    "Cross-Correlation",
    "Standard Error",
    "2 Std Error Limit",
    "Prewhitened Cross-Correlations",
    "Cross Variable",
    "Series Variable",
    "Cross-correlations of %b with %b are computed %wfor lags -%d to %d.",
    "Both series prewhitened by AR(%d).",
    "No CROSSSERIES variable.",
])
own(719, "5600: spectral analysis", 5600, [
    "Spectral Analysis",
    "Frequency",
    "Period",
    "Periodogram",
    "Spectral Density Estimate",
    "Cosine Transform",
    "Sine Transform",
    "Smoothed Periodogram",
    "Kernel",
    "Bandwidth",
    "Fisher's Kappa",
    "Bartlett's Kolmogorov-Smirnov Statistic",
    "White Noise Test",
    ";Approximate;P-Value",
    "Critical Value",
    "Series centered before the periodogram.",
    "%*s kernel, bandwidth %g.",
])
own(719, "5700: singular spectrum analysis", 5700, [
    "Singular Spectrum Analysis",
    "Window Length",
    "Number of Groups",
    "Singular Value",
    "%% of Total",
    "Cumulative %%",
    "Group",
    "Component",
    "Reconstructed Series",
    "Window length cut to %d.",
    "SSA needs at least %d observations.",
    "Singular Values",
])
own(719, "5800: time ID diagnostics", 5800, [
    "Time ID Diagnostics",
    "Time ID Value",
    "Expected Time ID",
    "Values",
    "Status",
    "Duplicate",
    "Missing Time Period",
    "Not Aligned",
    "Out of Range",
    "Time IDs not aligned with INTERVAL=.",
    "%li observations with duplicate time IDs accumulated.",
    "Time ID %*s out of order at observation %li.",
])
own(719, "6050: notes and warnings", 6050, [
    "%aNo observations are accumulated for %*s.",
    "%li observations with missing time IDs skipped.",
    "Time ID %*s is not a date, time or datetime.",
    "No values from %*s to %*s.",
    "ALIGN= does not suit INTERVAL=.",
    "START= after END=.",
    "Values before START= ignored.",
    "Values after END= ignored.",
    "Missing values set to %g.",
    "Missing values replaced by the series %*s.",
    "Missing values interpolated.",
    "Leading missing values dropped.",
    "Trailing missing values of %k dropped.",
    "Cycle length %d from INTERVAL=%*s.",
    "CYCLE= overrides INTERVAL=.",
    "Not sorted by time ID in BY group %*s.",
    "%li BY groups processed.",
    "Not seasonal; no decomposition.",
    "MAXLAG=%d reduced to %d.",
    "Zero variance; no autocorrelations for %*v.",
    "%li common observations of %k and %k.",
    "Periodogram needs at least %d observations.",
    "Kernel %*s needs a positive bandwidth.",
    "OUTSTATS= holds only the first %li series.",
    "Series %k is constant (%g).",
    "PRINT=%*s needs a %*s statement.",
    "PLOT= ignored: graphics are off.",
    "Data set %*s is empty.",
    "Variable %*v not found in %*s.",
    "Variable %*v is not numeric.",
    "The time ID variable must be named in the ID statement %wwhen the data "
    "are accumulated.",
    "Invalid INTERVAL= value.",
    "Invalid ACCUM= value.",
    "Invalid TRANSFORM= value.",
    "Differencing of order %d leaves %k empty.",
    "Seasonal differencing needs a cycle above 1.",
    "%li observations outside the time ID range.",
    "Unable to create data set %*s.",
    "Accumulated series written to %lu.",
    "Series too short for this analysis.",
])
own(719, "6100: accumulation and data options", 6100, [
    "%h%aAccumulation Options%n",
    "      Time interval: %*s",
    "      Seasonal cycle length: %d",
    "      Accumulation method: %*s",
    "      Alignment: %*s",
    "      Start: %*s",
    "      End: %*s",
    "      Missing value treatment: %*s",
    "      Zero as missing: %*s",
    "      Transformation: %*s",
    "      Simple differencing: %d",
    "      Seasonal differencing: %d",
    "      Format of the time ID: %*s",
    "      Series: %li",
    "      Number of BY groups: %li",
    "      Observations read: %li",
    "      Observations accumulated: %li",
    "      Duplicate time IDs: %li",
    "      Missing time periods: %li",
    "      Time periods: %li",
    "      First time period: %*s",
    "      Last time period: %*s",
])
own(719, "6200: labels of the OUTSTATS= data set", 6200, [
    "Variable Name",
    "Status",
    "Number of Observations",
    "Nonmissing",
    "Number of Missing Observations",
    "Minimum",
    "Maximum",
    "Mean",
    "Standard Deviation",
    "Sum",
    "Median",
    "Coefficient of Variation",
    "Corrected Sum of Squares",
    "Uncorrected Sum of Squares",
    "First Time ID",
    "Last Time ID",
    "First Nonmissing Time ID",
    "Last Nonmissing Time ID",
    "Leading Missing",
    "Trailing Missing",
    "Zero Values",
    "Leading Zeros",
    "Trailing Zeros",
    "Length of Seasonal Cycle",
    "Time Interval",
    "Accumulation Method",
])
own(719, "6300: labels of the OUTCOMP= data set", 6300, [
    "Decomposition Mode",
    "Season Index",
    "Original Series",
    "Trend-Cycle Component",
    "Seasonal Component",
    "Irregular Component",
    "Seasonally Adjusted Series",
    "Trend-Cycle-Seasonal Component",
    "Seasonal-Irregular Component",
    "Trend Component",
    "Cycle Component",
    "%% Change in Seasonally Adjusted Series",
    "%% Change in Trend-Cycle",
    "Smoothing Parameter of the Trend Filter",
    "Moving Average Length",
    "Complete Cycles",
])
own(719, "6400: labels of the OUTACF= data set", 6400, [
    "Lag",
    "Number of Observations at Lag",
    "Autocovariance",
    "Autocorrelation",
    "ACF Standard Error",
    "Normalized Autocorrelation",
    "Partial Autocorrelation",
    "Normalized Partial Autocorrelation",
    "Inverse Autocorrelation",
    "Normalized Inverse Autocorrelation",
    "Test Statistic",
    "Pr > ChiSq",
    "Log Probability",
    "White Noise Test DF",
    "Lower Two Standard Error Limit",
    "Upper Two Standard Error Limit",
])
own(719, "6500: labels of the OUTCCF= data set", 6500, [
    "Cross Variable",
    "Lag",
    "Number of Observations at Lag",
    "Cross-Covariance",
    "Cross-Correlation",
    "CCF Standard Error",
    "Normalized Cross-Correlation",
    "Prewhitened Cross-Correlation",
    "Lower Two Standard Error Limit",
    "Upper Two Standard Error Limit",
    "Order of the Prewhitening Filter",
    "Series Mean",
    "Cross Variable Mean",
    "Product of the Standard Deviations",
])
own(719, "6600: labels of the OUTSPEC= data set", 6600, [
    "Frequency",
    "Period",
    "Cosine Transform",
    "Sine Transform",
    "Periodogram",
    "Spectral Density Estimate",
    "Smoothed Periodogram",
    "Kernel Weight",
    "Bandwidth",
    "Fisher's Kappa",
    "Bartlett's Kolmogorov-Smirnov Statistic",
    "Cumulative Periodogram",
    "Lower Confidence Limit of the Density",
    "Upper Confidence Limit of the Density",
])
own(719, "6800: labels of the OUTSING= data set", 6800, [
    "Window Length",
    "Group",
    "Component",
    "Singular Value",
    "%% of Total Variance",
    "Cumulative %%",
    "Reconstructed Series",
    "Residual Series",
    "Eigenvector Element",
    "Number of Groups",
])
own(719, "6900: syntax and option errors", 6900, [
    "Only one ID variable allowed.",
    "ID must precede VAR.",
    "Duplicate ACF statement.",
    "Duplicate CCF statement.",
    "MAXLAG= must be a positive integer.",
    "LAGS= needs ascending nonnegative integers.",
    "BANDWIDTH= must be positive.",
    "KERNEL= must be BARTLETT, PARZEN, QS or TUKEY.",
    "Invalid DECOMP= value.",
    "LAMBDA= must be positive.",
    "Window LENGTH= below 2.",
    "GROUPS= lists overlap at component %d.",
    "CUTPCT= must be between 0 and 100%%.",
    "FILLMISS=%*s is not MISSING, AVERAGE, MINIMUM, MAXIMUM, %wMEDIAN, "
    "FIRST, LAST, PREVIOUS, NEXT or a number.",
    "ZEROSMISS= must be NONE, LEADING, TRAILING or BOTH.",
    "ALIGN= must be START, CENTER or FINISH.",
    "Negative DIFF= value.",
    "Negative SEASDIFF= value.",
    "CROSSSERIES names the series %k.",
    "%k is in both VAR and CROSSSERIES.",
    "OUT= needs accumulated data.",
    "Option %*s invalid here.",
    "%*s requires an ID statement.",
    "Invalid PRINT= keyword.",
    "Invalid PLOT= keyword.",
    "ORDERBYNAME conflicts with BY.",
    "ERRORLIMIT= must be a nonnegative integer.",
    "Too many errors; the rest suppressed.",
])
own(719, "7000: series summary", 7000, [
    "Series Summary",
    "Series",
    "Type",
    "Role",
    "Dependent",
    "Cross",
    "Number of Observations",
    "Missing Values",
    "Start",
    "End",
    "Accumulation",
    "Transformation",
])
own(719, "7100: accumulation summary", 7100, [
    "Accumulation Summary",
    "Time Period",
    "Values Accumulated",
    "Accumulated Value",
    "Values Set Missing",
    "Values Replaced",
    "Replacement Value",
    "Empty Periods",
    "Duplicate Periods",
    "%k accumulated by %*s.",
    "%li empty periods.",
    "Accumulated values are %*s-aligned.",
])
own(719, "7200: decomposition statistics", 7200, [
    "Decomposition Statistics",
    " ",
    "Mean",
    "Standard Deviation",
    "%% of Variance",
    "Relative Contribution (%%)",
    "Average Duration of Run",
    "Months for Cyclical Dominance",
    "Ratio of Irregular to Trend-Cycle",
    "Stable Seasonality Test",
    "F Value",
    "Pr > F",
])
own(719, "7300: correlation summary", 7300, [
    "Correlation Summary",
    "Largest ACF",
    "Lag of Largest ACF",
    "Largest PACF",
    "Lag of Largest PACF",
    "Largest CCF",
    "Lag of Largest CCF",
    "Significant Lags",
    "First Lag Not Significant",
    "Significance Level",
])
own(719, "7400: analysis options", 7400, [
    "%h%aAnalysis Options%n",
    "      %mLags: %d",
    "      %mLags for white noise tests: %*s",
    "      %mCross-correlation lags: %d to %d",
    "      %mPrewhitening order: %d",
    "      %mDecomposition mode: %*s",
    "      %mTrend filter parameter: %g",
    "      %mSpectral kernel: %*s",
    "      %mBandwidth: %g",
    "      %mCentering: %*s",
    "      %mWindow length: %d",
    "      %mNumber of SSA groups: %d",
    "      %mSignificance level: %g",
    "      %mPrinted tables: %*s",
    "      %mPlots: %*s",
    "      %mMaximum errors printed: %d",
    "      %mOUT= data set: %*s",
    "      %mOUTSTATS= data set: %*s",
    "      %mOUTACF= data set: %*s",
    "      %mOUTCOMP= data set: %*s",
    "      %mOUTSPEC= data set: %*s",
    "      %mOUTSING= data set: %*s",
])
own(719, "7500: plot titles", 7501, [
    "Series Plot",
    "Series Plot for %*s",
    "Accumulated Series Plot",
    "Accumulated Series Plot for %*s",
    "Histogram",
    "Series Histogram for %*s",
    "ACF Plot",
    "ACF Plot for %*s",
    "PACF Plot",
    "PACF Plot for %*s",
    "IACF Plot",
    "IACF Plot for %*s",
    "White Noise Probabilities",
    "White Noise Probabilities for %*s",
    "Correlation Panel",
    "Correlation Panel for %*s",
    "CCF Plot",
    "CCF Plot of %8b and %8b",
    "Cross-Series Plot",
    "Cross-Series Plot of %8b and %8b",
    "Seasonal Decomposition Panel",
    "Seasonal Decomposition Panel for %*s",
    "Trend-Cycle Plot",
    "Trend-Cycle Plot for %*s",
    "Seasonal Plot",
    "Seasonal Plot for %*s",
    "Irregular Plot",
    "Irregular Plot for %*s",
    "Seasonally Adjusted Series Plot",
    "Seasonally Adjusted Series Plot for %*s",
    "Seasonal Cycles",
    "Seasonal Cycles for %*s",
    "Periodogram Plot",
    "Periodogram Plot for %*s",
    "Spectral Density Plot",
    "Spectral Density Plot for %*s",
    "Singular Value Plot",
    "Singular Value Plot for %*s",
    "Reconstructed Components Plot",
    "Reconstructed Components Plot for %*s",
])
own(719, "7600: plot axis labels and legends", 7600, [
    "Time",
    "Value",
    "Lag",
    "Correlation",
    "Probability",
    "Frequency",
    "Period",
    "Density",
    "Season",
    "Cycle",
])

plan("719 777", "5040: time ID summary", 5040, [
    "Time ID Summary",
    "First Time ID Value",
    "Last Time ID Value",
    "Time ID Values",
    "Duplicate Values",
    "Missing Time IDs",
    "Periods Without Data",
    "Time IDs checked against INTERVAL=%*s.",
])

# ---------------------------------------------------------------------------
# 777: time-series similarity analysis
# ---------------------------------------------------------------------------

own(777, "5000: title", {5000: "The TSSIM Procedure"})
own(777, "5050: the title again", {5050: "The TSSIM Procedure"})
own(777, "1600: normalizations", {
    1600: "None",
    1601: "Absolute",
    1602: "Standard",
    1603: "Range",
    1699: "Unknown Normalization",
})
own(777, "1700: scalings", {
    1700: "None",
    1701: "Absolute",
    1702: "Standard",
    1703: "Range",
    1799: "Unknown Scaling",
})
own(777, "1800: similarity measures", {
    1801: "Squared Deviation",
    1802: "Absolute Deviation",
    1803: "Mean Squared Deviation",
    1804: "Mean Absolute Deviation",
    1805: "Mean Absolute Percent Deviation",
    1806: "Mean Squared Percent Deviation",
    1899: "Unknown Measure",
})
own(777, "1900: path limits", {
    1900: "None",
    1901: "Absolute",
    1902: "Percent",
    1999: "Unknown Limit",
})
own(777, SERIES, 4000, [
    "Similarity Measures for %*s",
    "Similarity of %b and %b",
    "Warping Path for %b and %b",
    "Path Statistics for %b and %b",
    "Cost Statistics for %*s and %*s",
    "Sliding Similarity for %*s",
    "Normalized Sequence for %*s",
    "Scaled Sequence for %*s",
])
own(777, SERIES, 4010, [
    "Input Sequence %*s",
    "Target Sequence %*s",
    "Descriptive Statistics for %*s",
    "Similarity Matrix for %*s",
    "Closest Input Series for %*s",
    "Path Limits for %*s and %*s",
    "Compression and Expansion Summary for %*s",
])
own(777, SERIES, 4020, [
    "Input Series Plot for %*s",
    "Target Series Plot for %*s",
    "Warping Path Plot for %*s and %*s",
    "Similarity Plot for %*s",
    "Path Distance Plot for %*s and %*s",
])
own(777, INFO, 5027, [
    "Target Series",
    "Number of Input and Target Pairs",
    "Normalization",
    "Scaling",
    "Similarity Measure",
    "Compression Limit",
    "Expansion Limit",
])
own(777, "5200: similarity measures", 5200, [
    "Similarity Measures",
    "Input",
    "Target",
    "Measure",
    "Similarity",
    "Input Length",
    "Target Length",
    "Normalized",
    "Scaled",
    "Best Match",
    "Rank",
])
own(777, "5300: warping path", 5300, [
    "Warping Path",
    "Path Index",
    "Input Index",
    "Target Index",
    "Input Value",
    "Target Value",
    "Deviation",
    "Cumulative Cost",
    "Step Type",
    "Diagonal",
    "Compression",
    "Expansion",
])
own(777, "5400: path statistics", 5400, [
    "Path Statistics",
    "Statistic",
    "Number",
    "Percent",
    "Path Length",
    "Diagonal Steps",
    "Compression Steps",
    "Expansion Steps",
    "Longest Run of Compressions",
    "Longest Run of Expansions",
    "Warping Amount",
    "Relative Warping (%%)",
])
own(777, "5500: cost statistics", 5500, [
    "Cost Statistics",
    "Total Cost",
    "Average Cost",
    "Minimum Cost",
    "Maximum Cost",
    "Std Dev of Cost",
    "Median Cost",
    "Relative Cost",
    "Normalized Cost",
])
own(777, "5600: sliding similarity", 5600, [
    "Sliding Similarity",
    "Slide Index",
    "Start of Window",
    "End of Window",
    "Similarity",
    "Best Slide",
    "Window Length",
])
own(777, "5700: normalization summary", 5700, [
    "Normalization Summary",
    "Sequence",
    "Location",
    "Scale",
    "Smallest Value",
    "Largest Value",
])
own(777, "5800: similarity matrix", 5800, [
    "Similarity Matrix",
    "Row Series",
    "Column Series",
    "Row Minimum",
    "Series Closest to %*s",
])
own(777, "5900: notes and warnings", 5900, [
    "%aInput %*s is shorter than target %*s.",
    "Input sequence %*s is all missing.",
    "Target %*s is all missing.",
    "Missing values skipped in the measure.",
    "Constant sequence; not standardized.",
    "Zero range; range scaling skipped.",
    "Compression limit %g too small.",
    "Expansion limit %g too small.",
    "No warping path within the limits.",
    "Warping path of %d steps, cost %.4f.",
    "Window of %d slides over %d positions.",
    "Similarity matrix of %li pairs.",
    "Percent measures skip zero targets.",
    "Measure normalized by path length.",
    "%*s is closest to %*s (measure %.4f).",
    "Series accumulated to INTERVAL= first.",
    "No time ID; observations matched in order.",
    "%li comparisons failed (%.1f%%).",
    "Warping band of %d observations.",
    "Missing measure for %*s and %*s.",
    "Cost matrix needs %li%c of memory.",
    "%*s is compared with %d inputs.",
])
own(777, "5950: option listing", 5950, [
    "%h%aSimilarity Options%n",
    "      %mNormalization: %*s",
    "      %mScaling: %*s",
    "      %mMeasure: %*s",
    "      %mCompression limit: %g",
    "      %mExpansion limit: %g",
    "      %mLimit type: %*s",
    "      %mSliding window: %*s",
    "      %mWindow length: %d",
    "      %mPath band width: %d",
    "      %mInput series: %li",
    "      %mTarget series: %li",
    "      %mComparisons: %li",
    "      %mPrinted tables: %*s",
])
own(777, "6000: syntax and option errors", 6000, [
    "TARGETSERIES statement missing.",
    "INPUTSERIES names no numeric variable.",
    "%*s is both input and target.",
    "NORM= must be NONE, ABSOLUTE, STANDARD or RANGE.",
    "Invalid RESCALE= value.",
    "Unknown METRIC= value.",
    "Negative MAXSHRINK= limit.",
    "Negative MAXSTRETCH= limit.",
    "Percent limit outside 0%% to 100%%.",
    "WINDOWING= must be NONE, INDEX or SEASON.",
    "Invalid window length.",
    "BAND= must be a nonnegative integer.",
    "Option %*s invalid here.",
    "OUTWARP= needs a single target.",
    "Only one TARGETSERIES statement allowed.",
    "Invalid PRINT= keyword.",
    "Sequence %*s exceeds %li observations.",
    "Out of memory.",
])
own(777, "6200: labels of the output data sets", 6200, [
    "Input Series",
    "Target Series",
    "Similarity Measure",
    "Measure Value",
    "Input Index",
    "Target Index",
    "Path Index",
    "Input Value",
    "Target Value",
    "Normalized Input Value",
    "Normalized Target Value",
    "Scaled Input Value",
    "Path Deviation",
    "Path Cost",
    "Cumulative Cost",
    "Type of Path Step",
    "Slide Index",
    "Window Start",
    "Window End",
    "Rank",
])
own(777, "6700: plots", 6701, [
    "Input Sequence Plot",
    "Input Sequence Plot for %*s",
    "Target Sequence Plot",
    "Target Sequence Plot for %*s",
    "Sequence Plot",
    "Warping Path Plot",
    "Warping Path Plot for %*s",
    "Path Deviation Plot",
    "Path Deviation Plot for %*s",
    "Cost Matrix Plot",
    "Cost Matrix Plot for %*s",
    "Sliding Similarity Plot",
    "Sliding Similarity Plot for %*s",
    "Similarity Measures Plot",
])
own(777, "6700: plots", {
    6750: "Similarity Panel",
    6751: "Similarity Panel for %*s",
})

# ---------------------------------------------------------------------------
# 762: forecast model specifications and output labels
# ---------------------------------------------------------------------------

own(762, SERIES, {
    4050: "Component Specifications for %*s",
    4051: "Input Specifications for %*s",
    4052: "Event Specifications for %*s",
    4060: "ARIMA Specification for %*s",
    4061: "Unobserved Components Specification for %*s",
    4062: "Intermittent Demand Specification for %*s",
    4200: "Specification List for %*s",
    4400: "Input Variables for %*s",
    4500: "Event Variables for %*s",
})
LABELS_5000 = [  # 5000-5027: variables of the forecast data set
    "Time ID",
    "Variable Name",
    "Actual Values",
    "Predicted Values",
    "Lower Confidence Limits",
    "Upper Confidence Limits",
    "Prediction Standard Errors",
    "Prediction Errors",
    "Type of Observation",
    "Model Name",
    "Model Label",
    "Model Family",
    "Selection Criterion",
    "Selection Criterion Value",
    "Transformation",
    "Transformation Parameter",
    "Seasonal Cycle Length",
    "Start of Series",
    "End of Series",
    "Start of Estimation",
    "End of Estimation",
    "Start of Forecasts",
    "End of Forecasts",
    "Forecast Horizon",
    "Holdout Sample Size",
    "Confidence Level",
    "Estimation Status",
    "Forecast Status",
]
LABELS_5500 = [  # 5500-5507: components of a decomposed series
    "Trend Component",
    "Seasonal Component",
    "Irregular Component",
    "Trend-Cycle Component",
    "Seasonally Adjusted Series",
    "Cycle Component",
    "Regression Effects",
    "Outlier Effects",
]
OUT5000 = "5000-5027: labels of the forecast data set variables"
OUT5500 = "5500-5516: labels of the component data set variables"
own(762, OUT5000, 5000, LABELS_5000)
own(762, "5100: labels of the forecast summary data set", 5100, [
    "Periods Summarized",
    "Sum of Forecasts",
    "Mean of Forecasts",
    "Standard Error of the Sum",
    "Lower Confidence Limit of the Sum",
    "Upper Confidence Limit of the Sum",
    "First Forecast Period",
    "Last Forecast Period",
    "Cumulative Actual",
    "Cumulative Forecast",
    "Sum of Actuals in the Holdout",
    "Forecast Bias",
    "Forecast Coverage (%%)",
    "%% of Actuals within Limits",
    "Forecast Periods",
    "Summary Interval",
])
STAT_LABELS = "5200-5299: labels of the statistics of fit data set variables"
own(762, STAT_LABELS, 5200, [t for n, t, m, c in PLAN if c == FIT and n <= 1207])
for n, t, m in FIT_STATISTICS:
    if n not in FIT_NOT_RELABELLED:
        OWN[762].append((n + 4000, t, STAT_LABELS))
own(762, "5300: labels of the parameter estimates data set", 5300, [
    "Parameter Name",
    "Parameter Estimate",
    "Standard Error of the Estimate",
    "t Value",
    "Approx Pr > |t|",
    "Component",
    "Factor",
    "Lag",
    "Shift",
    "Input Variable",
    "Event Name",
    "Transformation of the Input",
    "Parameter Is Fixed",
    "Convergence Status",
    "Lower Bound",
    "Upper Bound",
])
own(762, "5400: labels of the model specification data set", 5400, [
    "Model Specification Name",
    "Model Specification Label",
    "Specification Type",
    "Repository Name",
    "Selection List",
    "Candidate Models",
    "Model Name",
    "Model Label",
    "Rank",
    "Selected Model",
    "Criterion Value",
    "Model Fit Status",
    "Number of Iterations",
    "Specification Date",
    "Comment",
])
own(762, OUT5500, 5500, LABELS_5500)
own(762, OUT5500, 5508, [
    "Standard Error of the Trend",
    "Standard Error of the Seasonal Component",
    "Standard Error of the Irregular Component",
    "Level Component",
    "Slope Component",
    "Autoregressive Component",
    "Event Effects",
    "Input Effects",
    "Component Name",
])
own(762, "5600: labels of the demand data set", 5600, [
    "Demand Index",
    "Start of Demand",
    "End of Demand",
    "Interval Length",
    "Demand Size",
    "Demand Interval Forecast",
    "Demand Size Forecast",
    "Average Demand Forecast",
    "Demand Interval Standard Error",
    "Demand Size Standard Error",
    "Average Demand Standard Error",
    "Zero Periods",
    "Stocking Level",
    "Safety Stock",
    "Service Level",
])
own(762, "5700: labels of the event data set", 5700, [
    "Variable Name",
    "Event Indicator",
    "Event Type",
    "Event Start",
    "Event End",
    "Event Effect",
])

# ---------------------------------------------------------------------------
# 773: forecasting engine
# ---------------------------------------------------------------------------

own(773, "500: title", {500: "The FCENGINE Procedure"})
own(773, "501: notes", 501, [
    "%aModels for %li series selected from %*s.",
    "List %*s used for series without their own.",
    "No candidate model fits; forecasts missing.",
    "Data changed; model %*s refit.",
    "Estimates read without refitting.",
    "%d candidate models failed.",
    "Selected %*s (%*s = %.4f).",
    "Holdout under %d observations; fit sample used.",
    "Input %k must be forecast past its last value.",
    "Future values of %k from the data.",
    "Event %*s outside the series; ignored.",
    "Combination of %d models.",
    "Combination weights by least squares.",
    "Forecast is the candidate average.",
    "Default model %*s used.",
    "Intermittent series; demand models tried.",
    "Output of %li series written to %lu.",
    "Too few observations; series skipped.",
    "%li series (%.1f%%) not forecast.",
    "Forecasts bounded below by zero.",
    "Forecasts reconciled.",
    "%li selected models saved to %lu.",
    "Engine task: %*s",
    "One-model list; no selection.",
    "REFITALL: all models refit.",
    "Estimation stopped after %i iterations.",
    "Constant series; forecasts repeat it.",
    "Limits approximate after back-transformation.",
    "Prediction errors over %d observations.",
    "Model %*s uses a variable not in the data.",
])
own(773, "600: errors", 600, [
    "MODELLIB= catalog %8b.%8b not found.",
    "Unable to read specification %*s.",
    "List %*s names a missing specification.",
    "DEFAULTLIST= conflicts with series lists.",
    "INWEIGHTS= lacks variable %*s.",
    "PLANNED takes one variable only.",
    "PREDICTED variable %k is no model input.",
    "ACTION= must be SELECT, REFIT, REESTIMATE, FORECAST or COMBINE.",
    "Unknown CRITERION= value.",
    "Invalid LEAD= value.",
    "ALPHA= must be between 0 and 1.",
    "Invalid HOLDOUT= value.",
    "HOLDPCT= out of range (0 to 100%%).",
    "Variable %*v not found in %*s.",
    "%*s not numeric.",
    "ID statement required.",
    "Extra ID statement.",
    "BY variables differ from the repository.",
    "Duplicate time IDs in %*s.",
    "Input %k is missing in the horizon and has no model.",
    "Cannot create %*s.",
    "Invalid combination method.",
    "Invalid option %*s.",
    "Too many errors; the rest suppressed.",
])
own(773, "700: option listing", 700, [
    "%h%aEngine Options%n",
    "      %mTask: %*s",
    "      %mModel repository: %*s",
    "      %mSelection list: %*s",
    "      %mSelection criterion: %*s",
    "      %mHoldout observations: %d",
    "      %mLead: %d",
    "      %mConfidence level: %g%%",
    "      %mTime interval: %*s",
    "      %mSeasonal cycle length: %d",
    "      %mAccumulation: %*s",
    "      %mCombination: %*s",
    "      %mSeries processed: %li",
    "      %mModels fit: %li",
    "      %mModel failures: %li",
])
SHARED_INPUT = "1100-1126: input data set"
SHARED_VARS = "1200-1222: variable information"
plan("761 773", SHARED_INPUT, 1100, [
    "Input Data Set",
    "Name",
    "Label",
    "Time ID Variable",
    "Time Interval",
    "Length of Seasonal Cycle",
    "BY Groups",
    "Dependent Series",
])
plan("761 773", SHARED_VARS, 1200, [
    "Variable Information",
    "Variable",
    "Role",
    "First",
    "Last",
    "Number of Observations Read",
    "Nonmissing",
    "Missing",
])
own(773, SHARED_INPUT, {
    1110: "Model Repository",
    1111: "Selection List",
    1112: "Input Model Data Set",
    1113: "Number of Models",
    1114: "Candidate Models",
    1120: "Specified Start",
    1121: "Specified End",
    1122: "Forecast Horizon",
    1123: "Holdout Observations",
    1124: "Confidence Level",
})
own(773, SHARED_VARS, {
    1210: "Accumulation",
    1211: "Transformation",
    1212: "Model Used",
    1213: "Forecast Status",
    1214: "Selected",
    1215: "Refit",
    1216: "Failed",
    1220: "Number of Forecasts",
    1221: "Start of Forecasts",
    1222: "End of Forecasts",
})
own(773, "4900: model selection list", 4900, [
    "Model Selection List",
    "Model",
    "Label",
    "Family",
    "Status",
    "Criterion",
    "Selected",
    "Yes",
    "No",
    "Failed to Fit",
    "Not Evaluated",
])
own(773, "4920: engine parameter estimates", 4920, [
    "Parameter Estimates",
    "Component",
    "Parameter",
    "Estimate",
    "Standard Error",
    "t Value",
    "/Approx/Pr > |t|",
    "Input",
    "Lag",
    "Shift",
])
own(773, "4940: engine statistics of fit", 4940, [
    "Fit Statistics",
    "Statistic",
    "Fit Sample",
    "Holdout Sample",
    "Combined fit statistics use its prediction errors.",
    "Combined Forecast Weights",
    "Candidate",
    "Weight",
    "Combined Forecast",
    "Weights sum to %.4f.",
])

# ---------------------------------------------------------------------------
# 761: automatic forecast model diagnosis
# ---------------------------------------------------------------------------

own(761, "5000: title", {5000: "The FCDIAG Procedure"})
own(761, "110: diagnosis options", 110, [
    "%h%aDiagnosis Options%n",
    "      %mTime interval: %*s",
    "      %mSeasonal cycle length: %d",
    "      %mTransformation test: %*s",
    "      %mUnit root test: %*s",
    "      %mSignificance level: %g",
    "      %mMaximum AR order: %d",
    "      %mMaximum MA order: %d",
    "      %mOrder selection criterion: %*s",
    "      %mOutlier detection: %*s",
    "      %mMaximum number of outliers: %d",
    "      %mInput variable selection: %*s",
    "      %mSmoothing models: %*s",
    "      %mOutput repository: %*s",
    "      %mSeries diagnosed: %li",
])
own(761, "200: diagnosis summary", 200, [
    "Diagnosis Summary",
    "Series",
    "Transformation",
    "Differencing",
    "Seasonal Differencing",
    "Constant",
    "AR Order",
    "MA Order",
    "Seasonal AR Order",
    "Seasonal MA Order",
    "Intermittent",
    "Seasonal",
    "Number of Outliers",
    "Number of Inputs",
    "Number of Events",
    "Model Family",
    "Criterion",
    "Criterion Value",
    "Status",
    "Diagnosis failed: %*s",
])
own(761, "300: unit root and order diagnostics", 300, [
    "Unit Root Tests",
    "Type",
    "Lags",
    "Tau",
    "Pr < Tau",
    "Zero Mean",
    "Single Mean",
    "Trend",
    "Order Selection",
    "Order",
    "Selected",
    "Differencing of order %d needed.",
    "Too few cycles for a seasonal unit root test.",
])
own(761, "400: outlier types", {
    400: "None",
    401: "Additive Outlier",
    402: "Level Shift",
    403: "Temporary Level Shift",
    404: "Ramp",
    405: "Temporary Change",
    499: "Unknown Outlier Type",
})
own(761, "500: notes", 500, [
    "%aIntermittent series (intermittency %.2f).",
    "Log transformation tested.",
    "Nonpositive values; log test skipped.",
    "Input %k dropped (Pr = %.4f).",
    "Input %*v enters with a delay of %d.",
    "Event %*s kept.",
    "%*s outlier at %*s.",
    "Outlier limit of %d reached.",
    "No ARIMA model identified.",
    "Too short for seasonal diagnostics.",
    "Specifications written to %lu.",
    "%li series diagnosed in %.2f seconds.",
])
own(761, "600: errors", 600, [
    "ARMA, SMOOTH, COMPONENT and DEMAND may each appear once.",
    "Invalid P= range.",
    "Invalid Q= range.",
    "SIGNIF=%g outside (0, 1).",
    "INPUTTEST= must be TRANSFORM, DIFFERENCE or BOTH.",
    "OUTLIERS= requires ARMA.",
    "MAXOUTLIERS= must be a positive integer.",
    "%*s is both dependent and input.",
    "Unable to write repository %*s.",
    "%*s is not a %*s option.",
])
own(761, SHARED_INPUT, {
    1108: "Input Variables",
    1109: "Event Variables",
    1115: "Output Repository",
    1116: "Output Selection List",
    1126: "Diagnosis Data Set",
})
own(761, SHARED_VARS, {
    1210: "Transformation",
    1211: "Differencing Order",
    1212: "Seasonal Differencing Order",
    1213: "Intermittency",
    1214: "Seasonality",
    1222: "Diagnosis Status",
})

# ---------------------------------------------------------------------------
# 853: hierarchical forecast reconciliation
# ---------------------------------------------------------------------------

own(853, "5000: title", {5000: "The FCRECON Procedure"})
own(853, "5050: the title again", {5050: "The FCRECON Procedure"})

# ---------------------------------------------------------------------------
# The family's parts in 421 and 637
# ---------------------------------------------------------------------------

PARTS = {
    421: ("Interactive time-series forecasting system",
          [(n, t, "1200-1207: statistics of fit, first entries")
           for n, t, m, c in PLAN if c == FIT and n <= 1207]),
    637: ("Model-based seasonal adjustment with regression pre-adjustment",
          [(5000 + i, t, OUT5000) for i, t in enumerate(LABELS_5000)]
          + [(5500 + i, t, "5500-5507: labels of the component data set "
              "variables") for i, t in enumerate(LABELS_5500)]),
}

# ---------------------------------------------------------------------------
# Assembly, checks and output
# ---------------------------------------------------------------------------


def assemble():
    """group -> {number: (text, comment)}; refuses double numbers and own
    texts that repeat another member's text at the same number."""
    groups = {g: {} for g in MEMBERS}
    faults = []
    for n, t, members, c in PLAN:
        for g in members:
            if n in groups[g]:
                faults.append(f"{g}/{n} given twice")
            groups[g][n] = (t, c)
    for g, entries in OWN.items():
        for n, t, c in entries:
            if n in groups[g]:
                faults.append(f"{g}/{n} given twice")
            groups[g][n] = (t, c)
    plan_keys = {(n, t) for n, t, m, c in PLAN}
    for g, entries in OWN.items():
        for n, t, c in entries:
            if t == "":
                continue
            others = [h for h in MEMBERS if h != g and groups[h].get(n, ("",))[0] == t]
            if others:
                faults.append(f"{g}/{n} {t!r} is also {others[0]}/{n}: make it a plan entry")
            if (n, t) in plan_keys:
                faults.append(f"{g}/{n} {t!r} is a plan text: list {g} among its members")
    for n, t, members, c in PLAN:
        if len(members) < 2:
            faults.append(f"plan entry {n} {t!r} has one member")
    for f in faults:
        print("forecasting_family.py: error:", f, file=sys.stderr)
    if faults:
        sys.exit(1)
    return groups


def render(header, group, messages):
    lines = [f"# {header}", f"group {group}"]
    last = None
    for n in sorted(messages):
        t, c = messages[n]
        if c != last:
            lines.append(f"# {c}")
            last = c
        lines.append(f"{n} |{t}|")
    return "\n".join(lines) + "\n"


def read_numbers(path):
    out = {}
    for line in path.read_text().splitlines():
        s = line.strip()
        if not s or s.startswith("#") or s.startswith("group"):
            continue
        num, rest = s.split(None, 1)
        out[int(num, 0)] = rest[1:-1]
    return out


def write_all():
    groups = assemble()
    for g in MEMBERS:
        header = (f"{DESCRIPTIONS[g]}. Written by catalogs/generators/"
                  f"forecasting_family.py; edit that script, not this file.")
        (EN / f"{g}.msg").write_text(render(header, g, groups[g]))
    for g, (desc, entries) in PARTS.items():
        path = EN / f"{g}.msg"
        mine = {n: (t, c) for n, t, c in entries}
        if path.exists():
            have = read_numbers(path)
            if set(have) - set(mine):
                wrong = [n for n in mine if have.get(n) != mine[n][0]]
                if wrong:
                    print(f"forecasting_family.py: error: {path} differs from "
                          f"the plan at {wrong}", file=sys.stderr)
                    sys.exit(1)
                continue
        header = (f"{desc}: so far only the numbers that follow the "
                  f"forecasting family's plan, written by catalogs/generators/"
                  f"forecasting_family.py")
        path.write_text(render(header, g, mine))
    return groups


def stats(groups):
    def band(n):
        return 0 if n < 2048 else 1 + (n - 2048) // 2048
    for g in MEMBERS:
        m = groups[g]
        b = [0, 0, 0, 0]
        for n in m:
            b[band(n)] += 1
        empties = sum(1 for t, c in m.values() if t == "")
        print(f"{g}: {len(m)} messages, {min(m)}-{max(m)}, by range {b}, "
              f"empty {empties}")
    keys = defaultdict(set)
    for g in MEMBERS:
        for n, (t, c) in groups[g].items():
            if t != "":
                keys[(n, t)].add(g)
    shared = {k: v for k, v in keys.items() if len(v) > 1}
    print(f"shared pairs {len(shared)}, keys {sum(len(v) for v in shared.values())}")
    for a, b in combinations(MEMBERS, 2):
        c = sum(1 for v in shared.values() if a in v and b in v)
        if c:
            print(f"  {a}-{b}: {c}")
    unknown = [(g, n) for g in MEMBERS for n, (t, c) in groups[g].items()
               if t.startswith("Unknown")]
    print(f"Unknown entries: {len(unknown)}")


if __name__ == "__main__":
    result = write_all()
    if "--stats" in sys.argv[1:]:
        stats(result)
