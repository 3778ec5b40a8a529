#!/usr/bin/env python3
"""Writes catalogs/en/779.msg: holiday names, event data set labels, and the
names of time intervals with their seasons.

Each interval has a block: the interval's name at the block's base and its
i-th season at base + i. Run from anywhere:

    python3 catalogs/generators/calendar_intervals.py
"""
import pathlib

HOLIDAYS = [  # 20 to 41
    "New Year's Day", "Martin Luther King Day", "Valentine's Day",
    "Presidents' Day", "Good Friday", "Easter Sunday", "Easter Monday",
    "Mother's Day", "Victoria Day", "Memorial Day", "Whit Monday",
    "Father's Day", "Canada Day", "Independence Day", "Labor Day",
    "Columbus Day", "Canadian Thanksgiving", "Halloween", "Veterans Day",
    "Thanksgiving Day", "Christmas Day", "Boxing Day",
]

DATA_SET_LABELS = {
    300: "Event Definitions",
    301: "Event Definitions for %*s",
    310: "Event Dummy Variables",
    311: "Event Dummy Variables for %*s",
}

EVENT_VARIABLES = [  # 410 to 431: labels of the event definition variables
    "Event Name", "Event Type", "Event Date", "Start Date", "End Date",
    "Date Interval", "Time Interval", "Periods Before",
    "Periods After", "Shape Before", "Shape After",
    "Slope Before", "Slope After", "Event Value", "Pulse Interval",
    "Number of Recurrences", "Recurrence Interval", "Shift Interval",
    "Event Label", "Event Rule", "Period Adjustment", "Time Zone",
]

WEEKDAYS = ["SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY",
            "FRIDAY", "SATURDAY"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July",
          "August", "September", "October", "November", "December"]


def numbered(name, count):
    return [f"{name}_{i}" for i in range(1, count + 1)]


# (base, interval name, season names)
INTERVALS = [
    (200, "SEMIYEAR", numbered("SEMIYEAR", 2)),
    (400, "QTR", numbered("QTR", 4)),
    (700, "DAY", WEEKDAYS),
    (1000, "Tenday", numbered("Tenday", 36)),
    (1200, "Month", MONTHS),
    (1500, "Semimonth", numbered("Semimonth", 24)),
    (2400, "Hour", numbered("Hour", 24)),
    (3600, "Second", numbered("Second", 60)),
    (5300, "Week", numbered("Week", 53)),
    (6000, "Minute", numbered("Minute", 60)),
]


def messages():
    out = {}
    for i, name in enumerate(HOLIDAYS):
        out[20 + i] = name
    out.update(DATA_SET_LABELS)
    for i, label in enumerate(EVENT_VARIABLES):
        out[410 + i] = label
    for base, name, seasons in INTERVALS:
        out[base] = name
        for i, season in enumerate(seasons, start=1):
            assert base + i not in out, base + i
            out[base + i] = season
    return out


def main():
    target = pathlib.Path(__file__).resolve().parents[1] / "en" / "779.msg"
    lines = [
        "# Calendar events and seasonal interval names.",
        "# Written by catalogs/generators/calendar_intervals.py; edit that "
        "script, not this file.",
        "group 779",
    ]
    for number, text in sorted(messages().items()):
        lines.append(f"{number} |{text}|")
    target.write_text("\n".join(lines) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
