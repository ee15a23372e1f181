"""What the window probes share: a display to run on and a started process ended cleanly."""

import os
import signal
import subprocess


def require_display():
    if not os.environ.get("DISPLAY"):
        raise SystemExit("No display: run this under xvfb-run.")


def stop(proc):
    """Asks the process to end, and kills it when it has not within five seconds."""
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
