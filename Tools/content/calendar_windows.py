#!/usr/bin/env python3
"""Writes the shipped live-events calendar: Victory Path windows at a steady rhythm, so that the event runs without a server."""

import json
from datetime import datetime, timedelta
from pathlib import Path

FIRST_START = datetime(2026, 1, 1)
LAST_START = datetime(2036, 1, 1)
WINDOW = timedelta(hours=48)
GAP = timedelta(hours=12)
OUTPUT = Path(__file__).resolve().parents[2] / "Assets/Config/LiveEvents/LiveOpsCalendarConfig.json"
TEMPLATE = """// Written by Tools/content/calendar_windows.py. Times are UTC.
{{
  "type": "LiveOpsCalendarConfig",
  "remoteFeatureName": "live_ops_calendar",
  "remoteFileName": "live_ops_calendar.json",
  "events": [
    {events}
  ]
}}
"""


def windows():
    """Yields each window as a calendar event."""
    start = FIRST_START
    while start < LAST_START:
        yield {"EventTitle": "Victory Path", "EventStart": str(start), "EventEnd": str(start + WINDOW)}
        start += WINDOW + GAP


if __name__ == "__main__":
    OUTPUT.write_text(TEMPLATE.format(events=",\n    ".join(map(json.dumps, windows()))), encoding="utf-8")
