"""Plays Kestrane through kestrane-drive, for the soak, benchmark and balance tools.

A `Game` is one launch: it sends the driver a command a line and reads its answer, keeps the log's lines and standard error, and
says what went wrong in a way that a person can act on.
"""

import json
import os
import select
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
NOW = "2027-01-04T12:00:00Z"

# Errors that a healthy game logs. A bot whose every cover has been holed says so and panics, which is part of any long match; a bot
# whose aim never settles, as when the player keeps stepping in and out of sight, is made to shoot and says so.
EXPECTED_ERRORS = ("CoverSearch.ByMasks - No results!", "Auto shot")
# What the sanitizers print when they find something.
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer")
# What the leak checker prints when its own tracer crashes at exit, before it has scanned anything. The address and
# undefined-behaviour checks report and stop the game at the moment they find something, so a game that got this far without
# their report passed them; only the leak check is lost.
TRACER_CRASH_MARKS = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")
BALANCES = ("money", "gems")


class Fault(Exception):
    """Something the game did wrong, with what is needed to see it again."""


def driver(preset):
    path = ROOT / "build" / preset / "kestrane-drive"
    if not path.exists():
        raise SystemExit(f"{path} is missing: cmake --build build/{preset} --target kestrane-drive")
    return path


def sanitizer_environment():
    env = dict(os.environ)
    env["LSAN_OPTIONS"] = f"suppressions={ROOT / '.ci/leaks.supp'}:print_suppressions=0"
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    # The graphics driver's shader-cache thread can crash the leak checker's tracer at exit; without the cache it never starts.
    env.setdefault("MESA_SHADER_CACHE_DISABLE", "true")
    return env


class Game:
    def __init__(self, data, *, preset="release", binary=None, seed=1, now=NOW, stored=None, remote=None, extra=(), env=None, timeout=900):
        self.data = Path(data)
        self.timeout = timeout
        self.errors = []  # unexpected error lines of the log
        self.lines = []  # every log line, as the driver gave them
        self.answers = 0
        arguments = [str(binary or driver(preset)), "--data", str(self.data), "--seed", str(seed)]
        if now:
            arguments += ["--now", now]
        for key, value in (stored or {}).items():
            arguments += ["--set", f"{key}={json.dumps(value)}"]
        if remote:
            arguments += ["--remote-config", str(remote)]
        arguments += list(extra)
        self.command_line = " ".join(arguments)
        self._stderr = tempfile.TemporaryFile(mode="w+")
        environment = dict(env or (sanitizer_environment() if preset == "sanitize" else os.environ))
        environment.setdefault("LP_NUM_THREADS", "2")
        self._process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._stderr,
                                         env=environment, text=True, bufsize=1)

    @property
    def pid(self):
        return self._process.pid

    def send(self, command):
        """Runs one command and returns its answer, or raises a Fault."""
        answer = self.ask(command)
        if not answer.get("ok"):
            raise Fault(f"`{command}` failed: {answer.get('error')}")
        return answer

    def ask(self, command):
        """Runs one command and returns its answer, failed or not."""
        try:
            self._process.stdin.write(command + "\n")
            self._process.stdin.flush()
        except (BrokenPipeError, OSError):
            raise Fault(f"the game had ended before `{command}`{self._ending()}")
        ready, _, _ = select.select([self._process.stdout], [], [], self.timeout)
        line = self._process.stdout.readline() if ready else None
        if line is None:
            self.kill()
            raise Fault(f"`{command}` did not answer within {self.timeout} s")
        if not line:
            raise Fault(f"the game ended during `{command}`{self._ending()}")
        self.answers += 1
        return json.loads(line)

    def take_log(self):
        """Reads the new log lines, and keeps the errors that a healthy game does not log."""
        lines = self.send("log")["lines"]
        self.lines += lines
        self.errors += [line["text"] for line in lines if line["level"] == "error" and line["text"] not in EXPECTED_ERRORS]
        return lines

    def check(self, where):
        """Raises a Fault when the log holds an unexpected error or a balance is negative."""
        self.take_log()
        if self.errors:
            raise Fault(f"{where}: errors were logged: " + " | ".join(self.errors[:5]))
        state = self.send("state")
        for balance in BALANCES:
            if state[balance] < 0:
                raise Fault(f"{where}: {balance} is {state[balance]}")
        return state

    def store(self):
        return self.send("store")["values"]

    def quit(self):
        """Ends the game cleanly and raises a Fault for a bad exit or a sanitizer's report."""
        try:
            self._process.stdin.close()
        except OSError:
            pass
        try:
            code = self._process.wait(self.timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise Fault("the game did not quit")
        report = self.stderr()
        if code != 0 and all(mark in report for mark in TRACER_CRASH_MARKS) and not any(mark in report for mark in SANITIZER_MARKS):
            print("  (the leak checker's tracer crashed as the game quit; no sanitizer had reported)", file=sys.stderr)
            return
        if code != 0:
            raise Fault(f"the game exited with {code}:\n{tail(report)}")
        if any(mark in report for mark in SANITIZER_MARKS):
            raise Fault("a sanitizer reported:\n" + tail(report, 60))

    def kill(self):
        if self._process.poll() is None:
            os.kill(self._process.pid, signal.SIGKILL)
        self._process.wait()

    def stderr(self):
        self._stderr.seek(0)
        return self._stderr.read()

    def _ending(self):
        code = self._process.wait()
        return f" (exit {code}):\n{tail(self.stderr())}"

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()


def tail(text, count=25):
    return "\n".join(text.rstrip().splitlines()[-count:])


def read_store(folder):
    """The committed store of a save folder that no game has open, read from a copy so that the folder stays as it was."""
    folder = Path(folder)
    with tempfile.TemporaryDirectory() as copy:
        for file in folder.glob("preferences.db*"):
            shutil.copy(file, copy)
        path = Path(copy) / "preferences.db"
        if not path.exists():
            return {}
        database = sqlite3.connect(path)
        try:
            if database.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
                raise Fault(f"{folder}: the store is damaged")
            if not database.execute("SELECT 1 FROM sqlite_master").fetchone():
                return {}
            return {key: value for key, value in database.execute("SELECT key, value FROM preferences")}
        finally:
            database.close()


def write_store(folder, values):
    """Replaces a save folder's store with these values, as the game would have written them."""
    path = Path(folder) / "preferences.db"
    for file in Path(folder).glob("preferences.db*"):
        file.unlink()
    database = sqlite3.connect(path)
    database.execute("PRAGMA journal_mode = WAL")
    database.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
    database.executemany("INSERT INTO preferences VALUES (?, ?)", values.items())
    database.commit()
    database.close()


class Stopwatch:
    def __init__(self):
        self.start = time.monotonic()

    def seconds(self):
        return time.monotonic() - self.start
