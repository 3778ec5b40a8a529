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
    33: "%aCheck that the INTERVAL= option suits the time ID variable %*v "
        "and that its values are sorted without duplicates.",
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
    (1288, "Theil's U Statistic", "762"),
    (1290, "Bias Proportion of Mean Square Error", "762"),
    (1292, "Variance Proportion of Mean Square Error", "762"),
    (1294, "Covariance Proportion of Mean Square Error", "762"),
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
    4301: "Holdout Statistics of Fit for %*s",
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
    "Series %*s has fewer than %d nonmissing values; no model is fit.",
    "Series %*s has only missing values.",
    "Series %*s is constant; the forecasts equal its value.",
    "The model %*s cannot be fit to series %*s: %*s",
    "The estimation of %*s did not converge after %i iterations.",
    "The smoothing weights of %*s are at their bounds; the model may be "
    "overparameterized.",
    "The LEAD= value must be a nonnegative integer.",
    "The ALPHA= value must be between 0 and 1.",
    "The HOLDBACK= value %d leaves fewer than %d observations for fitting.",
    "The HOLDOUT= value must be smaller than the number of observations.",
    "The seasonal models need at least two complete seasonal cycles; %*s "
    "is fit without seasonality.",
    "The log transformation requires positive values; series %*s has "
    "values less than or equal to zero.",
    "Series %*s has no demands; the intermittent demand model is not fit.",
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
    5024: "Number of Leading Missing Values",
    5025: "Number of Trailing Missing Values",
})
plan("704 777", INFO, {5026: "Number of Input Series"})

DESC = "5100: descriptive statistics"
plan(FC4, DESC, 5100, [
    "Descriptive Statistics",
    "Number of Observations",
    "Number of Missing Values",
    "Minimum",
    "Maximum",
])
plan("704 719 743", DESC, 5105, [
    "Mean",
    "Standard Deviation",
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
    "Approx Pr > |t|",
    "Component",
    "Weights are fixed at the values of the model specification; no "
    "standard errors are computed.",
])
plan("704 743", "5300: statistics of fit", 5300, [
    "Statistics of Fit",
    "Statistic",
    "Value",
    "Estimation Sample",
    "Holdout Sample",
    "Selection Criterion: %*s",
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
    "Models are selected by %*s over %d holdout observations.",
    "Model %*s failed to fit and is left out of the selection.",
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
    "Forecasts are summed over %d periods from %*s.",
])

TREND = "5900: trend statistics"
plan("704 719 743", TREND, 5900, [
    "Trend Statistics",
    "Time Period",
    "Number of Series",
    "Number of Observations",
    "Number of Missing Values",
    "Minimum",
    "Maximum",
    "Range",
    "Sum",
    "Mean",
    "Standard Deviation",
    "Variance",
    "Median",
    "Lower Quartile",
    "Upper Quartile",
    "Interquartile Range",
    "Lower 5th Percentile",
    "Upper 95th Percentile",
    "Coefficient of Variation",
    "Corrected Sum of Squares",
    "Uncorrected Sum of Squares",
    "Standard Error of the Mean",
    "Lower %g%% Confidence Limit for the Mean",
    "Upper %g%% Confidence Limit for the Mean",
    "No trend statistics are computed for %*s: it has no observations in "
    "the range of the time ID.",
    "Trend statistics are computed across %li series for each time period.",
])
SEASON = "6000: seasonal statistics"
plan("704 719 743", SEASON, 6000, [
    "Seasonal Statistics",
    "Season Index",
    "Season Name",
    "Number of Observations",
    "Number of Missing Values",
    "Minimum",
    "Maximum",
    "Range",
    "Sum",
    "Mean",
    "Standard Deviation",
    "Variance",
    "Median",
    "Lower Quartile",
    "Upper Quartile",
    "Interquartile Range",
    "Coefficient of Variation",
    "Corrected Sum of Squares",
    "Uncorrected Sum of Squares",
    "Standard Error of the Mean",
    "Seasonal Index",
    "Seasonal Index Relative to the Mean",
    "Lower %g%% Confidence Limit for the Mean",
    "Upper %g%% Confidence Limit for the Mean",
    "Season %d of %*s holds no observations.",
    "The seasonal cycle length is %d; seasonal statistics use the season "
    "of each time ID value.",
    "Seasonal statistics need a seasonal time interval; INTERVAL=%*s has "
    "no seasons.",
])

plan("719 743 777", "6700: series plot", {6700: "Time Series Plot for %*s"})

PERF = "7000-7199: performance"
plan("704 743", PERF, 7000, [
    "Performance Information",
    "Execution Mode",
    "Single-Machine",
    "Distributed",
    "Number of Threads",
    "Number of Compute Nodes",
    "Number of Threads per Node",
    "Host Node",
    "Data Access Mode",
    "Parallel",
    "Serial",
    "Memory Used (Megabytes)",
    "Maximum Memory per Thread (Megabytes)",
])
plan("704 743", PERF, 7050, [
    "Performance Summary",
    "Number of Series",
    "Number of BY Groups Processed",
    "Number of Models Fit",
    "Number of Model Fit Failures",
    "Number of Forecast Failures",
    "Number of Series Skipped",
    "Total Elapsed Time",
    "Average Time per Series",
    "Maximum Time per Series",
    "Minimum Time per Series",
    "Slowest Series",
    "Number of Series with All Missing Values",
    "Number of Series Fit with the Default Model",
    "Number of Series Forecast",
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
    "Number of Series Processed",
    "Number of Series with Errors",
    "Number of Warnings",
    "Elapsed Time (Seconds)",
    "CPU Time (Seconds)",
    "The procedure processed %li series in %g seconds.",
])

# ---------------------------------------------------------------------------
# 704: large-scale forecasting
# ---------------------------------------------------------------------------

own(704, "5000: title", {5000: "The BULKFCST Procedure"})
own(704, "5050: title of the companion procedure", {5050: "The FCEVENTS Procedure"})
own(704, "4850: model repository, selection list and event notes", 4850, [
    "The model repository %*s does not exist; the default selection list "
    "is used.",
    "Model specification %*s is not in the repository %*s.",
    "The selection list %*s names no models.",
    "Event %*s is not defined in the data set %*s.",
    "The input variable %*s has missing values in the forecast horizon; "
    "it is forecast before it is used.",
    "Series are diagnosed before their models are selected.",
    "Forecasts for %li of %li series use the default model.",
    "The MODE= option must be SELECT, REFIT or FORECAST.",
])
own(704, PERF, {
    7120: "Diagnosing Series",
    7121: "Building Event Variables",
    7122: "Reading the Model Repository",
    7123: "Writing the Model Repository",
    7124: "Reading Selection Lists",
    7126: "Reconciling Forecasts",
    7130: "Task Timing by Thread",
    7131: "Thread",
    7132: "Number of Series Processed",
    7133: "Busy Time",
    7134: "Idle Time",
    7150: "Series Taking the Longest Time",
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
    "The METHOD= value %*s does not name a smoothing model.",
    "The multiplicative Winters method requires positive values; %*s is "
    "fit with the additive method.",
    "Series %*s has too few observations for a seasonal model with cycle "
    "length %d.",
    "The damping weight must be between 0 and 1.",
    "Weight bounds must satisfy 0 <= LOWER= < UPPER= <= 1.",
    "The initial states of %*s are estimated from the first %d "
    "observations.",
    "The initial states are backcast from the end of the series.",
    "The estimated weights of %*s lie outside the region where the model "
    "is forecastable.",
    "The prediction error variance cannot be computed for %*s.",
    "Confidence limits of the multiplicative Winters method are "
    "approximate.",
    "The MEDIAN option forecasts the median of the distribution under the "
    "%*s transformation.",
    "The Box-Cox parameter must be between -5 and 5.",
    "The logistic transformation requires values strictly between 0 and "
    "1; series %*s has others.",
    "The CYCLE= value must be an integer greater than 1.",
    "Optimization of the smoothing weights of %*s failed: %*s",
    "%i series were fit by the default model after their selected model "
    "failed.",
    "The INTERMITTENCY= threshold must be greater than 1.",
    "Series %*s is not intermittent; a smoothing model is fit instead of "
    "the demand model.",
    "The demand intervals of %*s are modelled by %*s.",
    "The demand sizes of %*s are modelled by %*s.",
    "The DEMANDBASE= value must be AUTO or a number.",
    "No demands remain in %*s after the base value %g is removed.",
    "The forecasts of %*s are set to missing because its model failed.",
    "Weights for %*s are read from the INWEIGHTS= data set.",
    "The INWEIGHTS= data set %*s holds no weights for series %*s; the weights "
    "are estimated.",
    "Variable %k in the INWEIGHTS= data set is not numeric.",
    "The %*s option is ignored with METHOD=%*s.",
    "The smoothing model is fit to the %*s of the series.",
])
own(743, "5209, 5410: blank headings", {5209: "", 5410: ""})
own(743, "6100: option listing", 6100, [
    "Smoothing Options",
    "      %mSmoothing model%30t%*s",
    "      %mTransformation%30t%*s",
    "      %mSeasonal cycle length%30t%d",
    "      %mLead%30t%d",
    "      %mBack%30t%d",
    "      %mConfidence level%30t%g",
    "      %mSelection criterion%30t%*s",
    "      %mHoldout observations%30t%d",
    "      %mWeight bounds%30t%g to %g",
    "      %mInitial states%30t%*s",
    "      %mMedian forecasts%30t%*s",
    "      %mIntermittency threshold%30t%g",
])
own(743, "6200: smoothed state estimates", 6200, [
    "Smoothed State Estimates",
    "Level",
    "Trend",
    "Season",
    "Level Standard Error",
    ";Trend;Standard Error",
    ";Season;Standard Error",
    "Final smoothed states are shown at the end of the estimation sample.",
])
own(743, "6300: model values", 6300, [
    "Model Values",
    "Actual",
    "Predicted",
    "One-Step-Ahead Error",
    "Standardized Error",
])
own(743, "6400: stocking analysis", 6400, [
    "Stocking Analysis",
    "Service Level",
    "Lead Time",
    "Lead-Time Demand",
    "Safety Stock",
    "Stocking Level",
    "Stock-Out Probability",
    "Cumulative Forecast",
    "Cumulative Standard Error",
    "Stocking levels assume that unfilled demand is backordered.",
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
    7530: "The stocking analysis needs a LEAD= value of at least the lead "
          "time, %d periods.",
    7531: "Stocking levels are computed for service levels from %g%% to "
          "%g%%.",
    7532: "No stocking analysis is done for %*s because its forecasts are "
          "missing.",
    7533: "The SERVICE= value must be between 0 and 1.",
    7534: "Lead-time demand is taken to be normally distributed.",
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
    "Cross-Correlations of %*s and %*s",
    "Cross-Covariances of %*s and %*s",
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
    "Number of Time Periods",
    "Number of Duplicate Time ID Values",
    "Number of Values Accumulated",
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
    "Percent Change in the Seasonally Adjusted Series",
    "Decomposition Mode",
    "Additive",
    "Multiplicative",
    "Log Additive",
    "Pseudo-Additive",
    "The decomposition of %*s needs at least %d complete seasonal cycles.",
    "Multiplicative decomposition requires positive values; %*s is "
    "decomposed additively.",
    "The trend-cycle is a centered moving average of %d terms.",
])
own(719, "5300: autocorrelations", 5300, [
    "Autocorrelations",
    "Lag",
    "Covariance",
    "Correlation",
    "Standard Error",
    "Two Standard Error Limit",
    "Partial Autocorrelations",
    "Partial Correlation",
    "Inverse Autocorrelations",
    "Inverse Correlation",
    "Normalized Autocorrelation",
    "Number of Lags",
    "Autocorrelations of %*s are computed for lags 0 to %d.",
    "The inverse autocorrelations come from an autoregression of order %d.",
    "Standard errors use Bartlett's approximation.",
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
    "The test to lag %d rejects white noise for %*s (Pr = %6.4f).",
])
own(719, "5500: cross-correlations", 5500, [
    "Cross-Correlations",
    "Lag",
    "Cross-Covariance",
    "Cross-Correlation",
    "Standard Error",
    "Two Standard Error Limit",
    "Prewhitened Cross-Correlations",
    "Cross Variable",
    "Series Variable",
    "Cross-correlations of %*s with %*s are computed for lags -%d to %d.",
    "Both series are prewhitened by an autoregression of order %d.",
    "Cross-correlations need at least one CROSSSERIES variable.",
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
    "Test for White Noise",
    ";Approximate;P-Value",
    "Critical Value",
    "The series is centered before its periodogram is computed.",
    "Spectral density estimates use the %*s kernel with bandwidth %g.",
])
own(719, "5700: singular spectrum analysis", 5700, [
    "Singular Spectrum Analysis",
    "Window Length",
    "Number of Groups",
    "Singular Value",
    "Percent of Total",
    "Cumulative Percent",
    "Group",
    "Component",
    "Reconstructed Series",
    "The window length %d exceeds half the series length; it is set to %d.",
    "Singular spectrum analysis requires at least %d observations.",
    "Number of Singular Values",
])
own(719, "5800: time ID diagnostics", 5800, [
    "Time ID Diagnostics",
    "Time ID Value",
    "Expected Time ID",
    "Number of Values",
    "Status",
    "Duplicate",
    "Missing Time Period",
    "Not Aligned",
    "Out of Range",
    "Time ID values of %*s are not aligned with INTERVAL=%*s.",
    "%li observations have duplicate time ID values and are accumulated.",
    "Time ID value %*s is out of order at observation %li.",
])
own(719, "6050: notes and warnings", 6050, [
    "%aNo observations are accumulated for %*s.",
    "The time ID variable %*s has missing values; %li observations are "
    "skipped.",
    "The time ID variable %*s is not a date, time or datetime value.",
    "Series %*s has no nonmissing values in the range %*s to %*s.",
    "The ALIGN= value %*s does not suit INTERVAL=%*s.",
    "The START= value %*s is after the END= value %*s.",
    "Values of %*s before START= are not accumulated.",
    "Values of %*s after END= are not accumulated.",
    "Missing values of %*s are set to %g by FILLMISS=.",
    "Missing values of %*v are replaced by the %*s of the series.",
    "Missing values of %*s are interpolated.",
    "Leading missing values of %*s are dropped by ZEROSMISS=LEADING.",
    "Trailing missing values of %k are dropped by ZEROSMISS=TRAILING.",
    "The seasonal cycle length %d is taken from INTERVAL=%*s.",
    "The CYCLE= value overrides the length %d of INTERVAL=%*s.",
    "The data are not sorted by the time ID within BY group %*s.",
    "%li BY groups were processed.",
    "The decomposition is not done for %*s: the series is not seasonal.",
    "The MAXLAG= value %d is reduced to %d, one less than the number of "
    "observations.",
    "The autocorrelations of %*v cannot be computed: its variance is zero.",
    "Cross-correlations of %k and %k use %li common observations.",
    "The periodogram of %*s needs at least %d observations.",
    "The kernel %*s requires a bandwidth greater than 0.",
    "Too many series for the OUTSTATS= data set; %li series are summarized.",
    "The series %k is a constant %g.",
    "The PRINT= option %*s needs the %*s statement.",
    "The PLOT= option %*s is ignored without graphics.",
    "The data set %*s has no observations.",
    "The variable %*s is not in the data set %*s.",
    "The variable %*v must be numeric.",
    "The time ID variable must be given in the ID statement when the data "
    "are accumulated.",
    "The INTERVAL= value %*s is not a time interval.",
    "The ACCUM= value %*s is not an accumulation method.",
    "The TRANSFORM= value %*s is not a transformation.",
    "Differencing of order %d leaves no observations in %k.",
    "The seasonal difference needs a seasonal cycle length greater than 1.",
    "%li observations of %*v are out of the range of the time ID.",
    "The output data set %*s could not be created.",
    "The accumulated series of %*v is written to %*s.",
    "Series %*s is too short for the requested analysis.",
])
own(719, "6100: accumulation and data options", 6100, [
    "Accumulation Options",
    "      %mTime interval%30t%*s",
    "      %mSeasonal cycle length%30t%d",
    "      %mAccumulation method%30t%*s",
    "      %mAlignment%30t%*s",
    "      %mStart%30t%*s",
    "      %mEnd%30t%*s",
    "      %mMissing value treatment%30t%*s",
    "      %mZero as missing%30t%*s",
    "      %mTransformation%30t%*s",
    "      %mSimple differencing%30t%d",
    "      %mSeasonal differencing%30t%d",
    "      %mFormat of the time ID%30t%*s",
    "      %mNumber of series%30t%li",
    "      %mNumber of BY groups%30t%li",
    "      %mObservations read%30t%li",
    "      %mObservations accumulated%30t%li",
    "      %mDuplicate time IDs%30t%li",
    "      %mMissing time periods%30t%li",
    "      %mTime periods%30t%li",
    "      %mFirst time period%30t%*s",
    "      %mLast time period%30t%*s",
])
own(719, "6200: labels of the OUTSTATS= data set", 6200, [
    "Variable Name",
    "Status",
    "Number of Observations",
    "Number of Nonmissing Observations",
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
    "Number of Leading Missing Values",
    "Number of Trailing Missing Values",
    "Number of Zero Values",
    "Number of Leading Zeros",
    "Number of Trailing Zeros",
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
    "Percent Change in Seasonally Adjusted Series",
    "Percent Change in Trend-Cycle",
    "Smoothing Parameter of the Trend Filter",
    "Moving Average Length",
    "Number of Complete Cycles",
])
own(719, "6400: labels of the OUTACF= data set", 6400, [
    "Lag",
    "Number of Observations at Lag",
    "Autocovariance",
    "Autocorrelation",
    "Autocorrelation Standard Error",
    "Normalized Autocorrelation",
    "Partial Autocorrelation",
    "Normalized Partial Autocorrelation",
    "Inverse Autocorrelation",
    "Normalized Inverse Autocorrelation",
    "White Noise Test Statistic",
    "White Noise Test Probability",
    "White Noise Test Log Probability",
    "Degrees of Freedom of the White Noise Test",
    "Lower Two Standard Error Limit",
    "Upper Two Standard Error Limit",
])
own(719, "6500: labels of the OUTCCF= data set", 6500, [
    "Cross Variable Name",
    "Lag",
    "Number of Observations at Lag",
    "Cross-Covariance",
    "Cross-Correlation",
    "Cross-Correlation Standard Error",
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
    "Group Number",
    "Component Number",
    "Singular Value",
    "Percent of Total Variance",
    "Cumulative Percent of Variance",
    "Reconstructed Series",
    "Residual Series",
    "Eigenvector Element",
    "Number of Groups",
])
own(719, "6900: syntax and option errors", 6900, [
    "The ID statement may name only one variable.",
    "The ID statement must come before the VAR statement.",
    "Only one ACF statement is allowed.",
    "Only one CCF statement is allowed.",
    "The MAXLAG= value must be a positive integer.",
    "The LAGS= list must be ascending and hold nonnegative integers.",
    "The BANDWIDTH= value must be positive.",
    "The KERNEL= value must be BARTLETT, PARZEN, QS or TUKEY.",
    "The DECOMP= value must be ADDITIVE, MULTIPLICATIVE, LOGADDITIVE, PSEUDOADDITIVE or AUTO.",
    "The LAMBDA= value of the trend filter must be positive.",
    "The LENGTH= value of the window must be at least 2.",
    "The GROUPS= lists of the SSA statement overlap at component %d.",
    "The CUTPCT= value must be between 0 and 100.",
    "The FILLMISS= value %*s is not MISSING, AVERAGE, MINIMUM, MAXIMUM, "
    "MEDIAN, FIRST, LAST, PREVIOUS, NEXT or a number.",
    "The ZEROSMISS= value must be NONE, LEADING, TRAILING or BOTH.",
    "The ALIGN= value must be START, CENTER or FINISH.",
    "The DIFF= list may not hold negative values.",
    "The SEASDIFF= list may not hold negative values.",
    "The CROSSSERIES statement names the series variable %k.",
    "Variable %k is named in both the VAR and the CROSSSERIES statement.",
    "The OUT= data set cannot be written when the data are not "
    "accumulated.",
    "The option %*s is not valid in the %*s statement.",
    "The %*s statement requires the ID statement.",
    "The PRINT= list contains the unknown keyword %*s.",
    "The PLOT= list contains the unknown keyword %*s.",
    "The ORDERBYNAME option cannot be used with the BY statement.",
    "The ERRORLIMIT= value must be a nonnegative integer.",
    "The number of errors exceeds ERRORLIMIT=%d; further errors are not "
    "printed.",
])
own(719, "7000: series summary", 7000, [
    "Series Summary",
    "Series",
    "Type",
    "Role",
    "Dependent",
    "Cross",
    "Number of Observations",
    "Number of Missing Values",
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
    "Periods Without Values",
    "Periods With Duplicate Values",
    "Accumulation of %k uses the %*s of each time period.",
    "%li time periods of %*s have no values.",
    "Accumulated values are %*s-aligned.",
])
own(719, "7200: decomposition statistics", 7200, [
    "Decomposition Statistics",
    "Component",
    "Mean",
    "Standard Deviation",
    "Percent of Variance",
    "Relative Contribution",
    "Average Duration of Run",
    "Months for Cyclical Dominance",
    "Ratio of Irregular to Trend-Cycle",
    "Stable Seasonality Test",
    "F Value",
    "Pr > F",
])
own(719, "7300: correlation summary", 7300, [
    "Correlation Summary",
    "Largest Autocorrelation",
    "Lag of Largest Autocorrelation",
    "Largest Partial Autocorrelation",
    "Lag of Largest Partial Autocorrelation",
    "Largest Cross-Correlation",
    "Lag of Largest Cross-Correlation",
    "Number of Significant Lags",
    "First Lag Not Significant",
    "Significance Level",
])
own(719, "7400: analysis options", 7400, [
    "Analysis Options",
    "      %mNumber of lags%30t%d",
    "      %mLags for white noise tests%30t%*s",
    "      %mCross-correlation lags%30t%d to %d",
    "      %mPrewhitening order%30t%d",
    "      %mDecomposition mode%30t%*s",
    "      %mTrend filter parameter%30t%g",
    "      %mSpectral kernel%30t%*s",
    "      %mBandwidth%30t%g",
    "      %mCentering%30t%*s",
    "      %mWindow length%30t%d",
    "      %mNumber of SSA groups%30t%d",
    "      %mSignificance level%30t%g",
    "      %mPrinted tables%30t%*s",
    "      %mPlots%30t%*s",
    "      %mMaximum errors printed%30t%d",
    "      %mOUT= data set%30t%*s",
    "      %mOUTSTATS= data set%30t%*s",
    "      %mOUTACF= data set%30t%*s",
    "      %mOUTCOMP= data set%30t%*s",
    "      %mOUTSPEC= data set%30t%*s",
    "      %mOUTSING= data set%30t%*s",
])
own(719, "7500: plot titles", 7501, [
    "Series Plot",
    "Series Plot for %*s",
    "Accumulated Series Plot",
    "Accumulated Series Plot for %*s",
    "Series Histogram",
    "Series Histogram for %*s",
    "Autocorrelation Function",
    "Autocorrelation Function for %*s",
    "Partial Autocorrelation Function",
    "Partial Autocorrelation Function for %*s",
    "Inverse Autocorrelation Function",
    "Inverse Autocorrelation Function for %*s",
    "White Noise Probabilities",
    "White Noise Probabilities for %*s",
    "Correlation Panel",
    "Correlation Panel for %*s",
    "Cross-Correlation Function",
    "Cross-Correlation Function of %*s and %*s",
    "Cross-Series Plot",
    "Cross-Series Plot of %*s and %*s",
    "Seasonal Decomposition Panel",
    "Seasonal Decomposition Panel for %*s",
    "Trend-Cycle Component Plot",
    "Trend-Cycle Component Plot for %*s",
    "Seasonal Component Plot",
    "Seasonal Component Plot for %*s",
    "Irregular Component Plot",
    "Irregular Component Plot for %*s",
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
    "Number of Time ID Values",
    "Number of Duplicate Values",
    "Number of Missing Time ID Values",
    "Number of Time Periods Without Data",
    "Time ID values are checked against INTERVAL=%*s.",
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
    "Similarity of %*s and %*s",
    "Warping Path for %*s and %*s",
    "Path Statistics for %*s and %*s",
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
    "Number of Target Series",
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
    "Relative Warping",
])
own(777, "5500: cost statistics", 5500, [
    "Cost Statistics",
    "Total Cost",
    "Average Cost",
    "Minimum Cost",
    "Maximum Cost",
    "Standard Deviation of Cost",
    "Median Cost",
    "Cost Relative to the Diagonal Path",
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
    "Smallest Measure in Row",
    "Series Closest to %*s",
])
own(777, "5900: notes and warnings", 5900, [
    "%aThe input sequence %*s is shorter than the target sequence %*s.",
    "The input sequence %*s has only missing values.",
    "The target sequence %*s has only missing values.",
    "Missing values in %*s are left out of the similarity measure.",
    "The sequence %*s is constant; standard normalization is not done.",
    "Scaling of %*s by its range is skipped: the range is zero.",
    "The compression limit %g is too small for sequences of lengths %d "
    "and %d.",
    "The expansion limit %g is too small for sequences of lengths %d and "
    "%d.",
    "No warping path meets the limits for %*s and %*s.",
    "The warping path of %*s and %*s has %d steps.",
    "The sliding window of length %d is moved over %d positions.",
    "The similarity matrix holds %li pairs of series.",
    "The percent deviation measures skip target values of zero.",
    "The measure is divided by the path length to normalize it.",
    "Series %*s is closest to %*s (measure %g).",
    "Input and target series are accumulated to INTERVAL=%*s before they "
    "are compared.",
    "Sequences are compared without a time ID; observations are matched "
    "in order.",
    "%li of %li comparisons could not be made.",
    "The warping path is restricted to a band of %d observations.",
    "The measure of %*s and %*s is missing.",
    "The cost matrix of %*s and %*s needs %li megabytes of memory.",
    "Target series %*s is compared with %d input series.",
])
own(777, "5950: option listing", 5950, [
    "Similarity Options",
    "      %mNormalization%30t%*s",
    "      %mScaling%30t%*s",
    "      %mMeasure%30t%*s",
    "      %mCompression limit%30t%g",
    "      %mExpansion limit%30t%g",
    "      %mLimit type%30t%*s",
    "      %mSliding window%30t%*s",
    "      %mWindow length%30t%d",
    "      %mPath band width%30t%d",
    "      %mInput series%30t%li",
    "      %mTarget series%30t%li",
    "      %mComparisons%30t%li",
    "      %mPrinted tables%30t%*s",
])
own(777, "6000: syntax and option errors", 6000, [
    "The TARGETSERIES statement is required.",
    "The INPUTSERIES statement must name at least one numeric variable.",
    "Variable %*s is named as both input and target.",
    "The NORM= value must be NONE, ABSOLUTE, STANDARD or RANGE.",
    "The RESCALE= value must be NONE, ABSOLUTE, STANDARD or RANGE.",
    "The METRIC= value %*s is not a similarity measure.",
    "The MAXSHRINK= limit must be nonnegative.",
    "The MAXSTRETCH= limit must be nonnegative.",
    "A percent limit must be between 0 and 100.",
    "The WINDOWING= value must be NONE, INDEX or SEASON.",
    "The window length must be a positive integer.",
    "The BAND= value must be a nonnegative integer.",
    "The option %*s is not valid in the %*s statement.",
    "The OUTWARP= data set requires a single target series.",
    "Only one TARGETSERIES statement is allowed.",
    "The PRINT= list contains the keyword %*s, which is not valid.",
    "The sequence %*s exceeds the largest length, %li observations.",
    "Not enough memory to compare %*s and %*s.",
])
own(777, "6200: labels of the output data sets", 6200, [
    "Input Series Name",
    "Target Series Name",
    "Similarity Measure",
    "Measure Value",
    "Input Sequence Index",
    "Target Sequence Index",
    "Warping Path Index",
    "Input Sequence Value",
    "Target Sequence Value",
    "Normalized Input Value",
    "Normalized Target Value",
    "Scaled Input Value",
    "Path Deviation",
    "Path Cost",
    "Cumulative Path Cost",
    "Type of Path Step",
    "Slide Index",
    "Window Start",
    "Window End",
    "Rank of Similarity",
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
    "Number of Periods Summarized",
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
    "Forecast Coverage",
    "Percent of Actuals within Limits",
    "Number of Forecast Periods",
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
    "t Value of the Estimate",
    "Approximate Probability of t",
    "Model Component",
    "Factor",
    "Lag",
    "Shift",
    "Input Variable Name",
    "Event Name",
    "Transformation of the Input",
    "Parameter Is Fixed",
    "Convergence Status",
    "Lower Bound of the Parameter",
    "Upper Bound of the Parameter",
])
own(762, "5400: labels of the model specification data set", 5400, [
    "Model Specification Name",
    "Model Specification Label",
    "Specification Type",
    "Repository Name",
    "Selection List Name",
    "Number of Candidate Models",
    "Candidate Model Name",
    "Candidate Model Label",
    "Selection Rank",
    "Selected Model",
    "Criterion Value of the Candidate",
    "Model Fit Status",
    "Number of Iterations",
    "Date of Specification",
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
    "Start of Demand Interval",
    "End of Demand Interval",
    "Length of Demand Interval",
    "Demand Size",
    "Demand Interval Forecast",
    "Demand Size Forecast",
    "Average Demand Forecast",
    "Demand Interval Standard Error",
    "Demand Size Standard Error",
    "Average Demand Standard Error",
    "Number of Zero Periods",
    "Stocking Level",
    "Safety Stock",
    "Service Level",
])
own(762, "5700: labels of the event data set", 5700, [
    "Event Variable Name",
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
    "%aModels for %li series are selected from the repository %*s.",
    "The selection list %*s is used for series without a list of their "
    "own.",
    "Series %*s has no candidate model that fits; its forecasts are "
    "missing.",
    "The model %*s is refit because the data have changed since it was "
    "selected.",
    "The parameter estimates of %*s are taken from the input data set "
    "without refitting.",
    "%d candidate models of %*s failed to fit.",
    "Model %*s is selected for %*s by %*s = %g.",
    "The holdout sample of %*s is shorter than %d observations; models "
    "are selected on the fit sample.",
    "Forecasts of the input variable %*s are needed beyond its last "
    "value.",
    "Future values of %*s are supplied by the input data set.",
    "The event %*s falls outside the range of series %*s and is ignored.",
    "Combined forecasts of %*s use %d models.",
    "Weights of the combined forecast are estimated by least squares.",
    "The forecast of %*s is the average of its candidate forecasts.",
    "Series %*s is forecast by the default model %*s.",
    "Series %*s is intermittent; demand models are considered.",
    "The outputs of %li series are written to %*s.",
    "Series %*s is skipped because it has fewer than %d observations.",
    "%li series are not forecast because of errors.",
    "Forecasts of %*s are bounded below by zero.",
    "Forecasts are reconciled after they are computed.",
    "The repository %*s is updated with %li selected models.",
    "The task of the engine is %*s.",
    "Model selection is skipped: the selection list of %*s has one model.",
    "The REFITALL option refits every model.",
    "Estimation of %*s stopped after %i iterations.",
    "Series %*s is constant; its forecasts repeat its value.",
    "The confidence limits of %*s are approximate after the inverse "
    "transformation.",
    "Prediction errors of %*s are computed over %d observations.",
    "The model %*s in the repository refers to a variable that is not in "
    "the data.",
])
own(773, "600: errors", 600, [
    "The MODELLIB= option names a catalog that does not exist.",
    "The model specification %*s cannot be read.",
    "The selection list %*s refers to the missing specification %*s.",
    "The DEFAULTLIST= and the series lists disagree on variable %*s.",
    "The INWEIGHTS= data set %*s is missing the variable %*s.",
    "The PLANNED statement may name only one variable.",
    "The PREDICTED statement names %k, which is not an input of any "
    "model.",
    "The ACTION= value must be SELECT, REFIT, REESTIMATE, FORECAST or COMBINE.",
    "The CRITERION= value %*s is not a selection criterion.",
    "The LEAD= value must be a nonnegative integer.",
    "The ALPHA= value must be between 0 and 1.",
    "The HOLDOUT= value must be a nonnegative integer.",
    "The HOLDPCT= value must be between 0 and 100.",
    "Variable %*v is not in the data set %*s.",
    "Variable %*s must be numeric.",
    "The ID statement is required.",
    "Only one ID statement is allowed.",
    "The BY variables of the input and the repository data sets differ.",
    "The time ID of %*s has duplicate values.",
    "The input variable %k is missing in the forecast horizon and has no "
    "model.",
    "The output data set %*s could not be created.",
    "The combination method %*s is not valid.",
    "The option %*s is not valid in the %*s statement.",
    "The number of errors exceeds %d; no further errors are printed.",
])
own(773, "700: option listing", 700, [
    "Engine Options",
    "      %mTask%30t%*s",
    "      %mModel repository%30t%*s",
    "      %mSelection list%30t%*s",
    "      %mSelection criterion%30t%*s",
    "      %mHoldout observations%30t%d",
    "      %mLead%30t%d",
    "      %mConfidence level%30t%g",
    "      %mTime interval%30t%*s",
    "      %mSeasonal cycle length%30t%d",
    "      %mAccumulation%30t%*s",
    "      %mCombination%30t%*s",
    "      %mSeries processed%30t%li",
    "      %mModels fit%30t%li",
    "      %mModel failures%30t%li",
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
    "Number of BY Groups",
    "Number of Dependent Series",
])
plan("761 773", SHARED_VARS, 1200, [
    "Variable Information",
    "Variable",
    "Role",
    "First",
    "Last",
    "Number of Observations Read",
    "Number of Nonmissing Observations",
    "Number of Missing Observations",
])
own(773, SHARED_INPUT, {
    1110: "Model Repository",
    1111: "Selection List",
    1112: "Input Model Data Set",
    1113: "Number of Models",
    1114: "Number of Candidate Models",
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
    "Approx Pr > |t|",
    "Input",
    "Lag",
    "Shift",
])
own(773, "4940: engine statistics of fit", 4940, [
    "Statistics of Fit",
    "Statistic",
    "Fit Sample",
    "Holdout Sample",
    "Statistics of fit for the combined forecast are computed from its "
    "prediction errors.",
    "Combined Forecast Weights",
    "Candidate",
    "Weight",
    "Combined Forecast",
    "The weights of the combined forecast sum to %g.",
])

# ---------------------------------------------------------------------------
# 761: automatic forecast model diagnosis
# ---------------------------------------------------------------------------

own(761, "5000: title", {5000: "The FCDIAG Procedure"})
own(761, "110: diagnosis options", 110, [
    "Diagnosis Options",
    "      %mTime interval%30t%*s",
    "      %mSeasonal cycle length%30t%d",
    "      %mTransformation test%30t%*s",
    "      %mUnit root test%30t%*s",
    "      %mSignificance level%30t%g",
    "      %mMaximum AR order%30t%d",
    "      %mMaximum MA order%30t%d",
    "      %mOrder selection criterion%30t%*s",
    "      %mOutlier detection%30t%*s",
    "      %mMaximum number of outliers%30t%d",
    "      %mInput variable selection%30t%*s",
    "      %mSmoothing models%30t%*s",
    "      %mOutput repository%30t%*s",
    "      %mSeries diagnosed%30t%li",
])
own(761, "200: diagnosis summary", 200, [
    "Diagnosis Summary",
    "Series",
    "Functional Transformation",
    "Simple Differencing",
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
    "Selected Model Family",
    "Criterion",
    "Criterion Value",
    "Status",
    "Diagnosis of %*s failed: %*s",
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
    "Tentative Order Selection",
    "Order",
    "Selected",
    "Series %*s needs differencing of order %d.",
    "The seasonal unit root test of %*s is not done: too few complete "
    "cycles.",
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
    "%aSeries %*s is diagnosed as intermittent (intermittency %g).",
    "Series %*s is tested for a log transformation.",
    "The log transformation is not tested for %*s: it has nonpositive "
    "values.",
    "Input %*s is dropped from the model of %*s: its effect is not "
    "significant.",
    "Input %*v enters the model of %*s with a delay of %d periods.",
    "The event %*s is kept in the model of %*s.",
    "An outlier of type %*s is found at %*s.",
    "The maximum number of outliers, %d, is reached for %*s.",
    "No ARIMA model could be identified for %*s.",
    "Series %*s is too short for seasonal diagnostics.",
    "The diagnosed specifications are written to the repository %*s.",
    "Diagnosis of %li series took %g seconds.",
])
own(761, "600: errors", 600, [
    "The ARMA, SMOOTH, COMPONENT and DEMAND statements may each appear only once.",
    "The P= range must be ascending and nonnegative.",
    "The Q= range must be ascending and nonnegative.",
    "The SIGNIF= value must be between 0 and 1.",
    "The INPUTTEST= value must be TRANSFORM, DIFFERENCE or BOTH.",
    "The OUTLIERS= option requires the ARMA statement.",
    "The MAXOUTLIERS= value must be a positive integer.",
    "Variable %*s cannot be both a dependent and an input series.",
    "The output repository %*s cannot be written.",
    "The option %*s is not valid in the %*s statement.",
])
own(761, SHARED_INPUT, {
    1108: "Number of Input Variables",
    1109: "Number of Event Variables",
    1115: "Output Repository",
    1116: "Output Selection List",
    1126: "Diagnosis Data Set",
})
own(761, SHARED_VARS, {
    1210: "Diagnosed Transformation",
    1211: "Simple Differencing Order",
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
