"""The figures report's page in a real browser: it renders, its script runs
without an error, and a screenshot is left in the build tree to look at.
Skipped (exit 77) where no Chromium is installed.

    python3 report_page_test.py QZCHECK CATALOGS OUTPUT_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile


def main(qzcheck, catalogs, out_dir):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if browser is None:
        print("report_page_test: no chromium on PATH; skipped")
        return 77
    os.makedirs(out_dir, exist_ok=True)
    page = os.path.join(out_dir, "figures.html")
    shot = os.path.join(out_dir, "figures.png")
    for stale in (page, shot):
        if os.path.exists(stale):
            os.remove(stale)
    report = subprocess.run([qzcheck, "report", "--catalogs", catalogs, "--html", page],
                            capture_output=True, text=True)
    if not os.path.exists(page):
        print(report.stdout, report.stderr)
        return 1
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--window-size=1400,2000"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium will not start as root without it
    with tempfile.TemporaryDirectory() as profile:
        flags.append("--user-data-dir=" + profile)
        url = "file://" + os.path.abspath(page)
        dom = subprocess.run([browser, *flags, "--dump-dom", url],
                             capture_output=True, text=True, timeout=120)
        subprocess.run([browser, *flags, "--screenshot=" + shot, url],
                       capture_output=True, text=True, timeout=120)
    # The page's script marks the body when it has run to its end.
    if 'data-script="ran"' not in dom.stdout:
        print("report_page_test: the page's script did not run through:\n"
              + dom.stderr[-2000:])
        return 1
    if "<h1>QZMsg catalog figures</h1>" not in dom.stdout:
        print("report_page_test: the page did not render")
        return 1
    if not os.path.exists(shot) or os.path.getsize(shot) < 10000:
        print("report_page_test: no screenshot")
        return 1
    print(f"report_page_test: rendered; screenshot {shot}")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
