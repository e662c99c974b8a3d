#!/usr/bin/python3
"""The web build in a real browser at a phone's size and density, with touch: the start screen is drawn,
a touch on it leads into the Workshop, the screwdriver is taken by touch, sound runs after that first
touch, Escape asks before quitting, the consent answer and the inventory survive closing the browser. Prints the first frame's time,
the Workshop's frame time and the download's size. Usage: phone_browser_test.py SITE_FOLDER"""

import gzip
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, Problem, Site, decode_png, screenshot  # noqa: E402

PHONE = {"width": 780, "height": 360, "deviceScaleFactor": 2, "mobile": True}
PAGE_TIMEOUT = 30.0  # loading and the first frame, on a software renderer under a busy machine


def open_game(browser, url):
    browser.page("Emulation.setDeviceMetricsOverride", **PHONE)
    browser.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    browser.page("Page.enable")
    browser.page("Runtime.enable")
    browser.page("Page.navigate", url=url)
    browser.wait_for("typeof Module !== 'undefined' && Module.firstFrameMs", PAGE_TIMEOUT, "the first frame")
    return browser.evaluate("Module.firstFrameMs")


def probe(browser, function, name=None):
    argument = "" if name is None else ", ['string'], [%r]" % name
    types = "[]" if name is None else "['string']"
    values = "[]" if name is None else "[%r]" % name
    return browser.evaluate("Module.ccall(%r, 'string', %s, %s)" % (function, types, values))


def touch(browser, name, timeout=10.0):
    """A finger down and up at the centre of the named object, once it is on screen and still."""
    deadline = time.monotonic() + timeout
    where, before = "", None
    while time.monotonic() < deadline:
        where = browser.evaluate("Module.ccall('bl_web_probe_where', 'string', ['string'], [%r])" % name)
        if where and "blocked" not in where and where == before:
            break  # in the same place for half a second: the camera has stopped moving
        before = where
        time.sleep(0.5)
    if not where or "blocked" in where:
        raise Problem("%s is not there to touch within %.0f s (%s)" % (name, timeout, where or "not on screen"))
    x, y = (float(v) for v in where.split())
    print("  touch %s at %.0f, %.0f" % (name, x, y))
    point = [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4}]
    browser.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
    time.sleep(0.1)
    browser.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def start_game(browser):
    """Touches the start screen until it slides away: on a software renderer a frame can take a quarter
    of a second, and the screen answers once its title has come in, so the first touch may be early."""
    for attempt in range(4):
        touch(browser, "StartScreen")
        deadline = time.monotonic() + 4.0
        while time.monotonic() < deadline:
            if not browser.evaluate("Module.ccall('bl_web_probe_where', 'string', ['string'], ['StartScreen'])"):
                return
            time.sleep(0.2)
    raise Problem("the start screen stays after four touches")


def wait_items(browser, item, timeout):
    return browser.wait_for(
        "Module.ccall('bl_web_probe_items', 'string', [], []).split(',').includes(%r)" % item, timeout,
        "%s in the inventory" % item)


def check_start_screen(png):
    """The start screen shows its brass title above the middle of the screen, and little brass elsewhere."""
    width, height, step, rows = decode_png(png)
    if (width, height) != (PHONE["width"] * PHONE["deviceScaleFactor"], PHONE["height"] * PHONE["deviceScaleFactor"]):
        raise Problem("the screenshot is %dx%d, not the phone's screen" % (width, height))
    middle, elsewhere = 0, 0
    for y in range(0, height, 2):
        row = rows[y]
        for x in range(0, width, 2):
            r, g, b = row[x * step], row[x * step + 1], row[x * step + 2]
            if r > 80 and r - b > 35 and g - b > 15:
                if 0.25 * height <= y <= 0.5 * height and 0.25 * width <= x <= 0.75 * width:
                    middle += 1
                else:
                    elsewhere += 1
    if middle < 1500 or middle < 2 * elsewhere:
        raise Problem("no title on the start screen (%d brass pixels where it goes, %d elsewhere)" %
                      (middle, elsewhere))


def frame_time(browser, seconds=3.0):
    return browser.evaluate("""new Promise(done => {
        let frames = 0; const start = performance.now();
        function count(now) { frames++; if (now - start < %d) requestAnimationFrame(count);
                              else done((now - start) / frames); }
        requestAnimationFrame(count); })""" % int(seconds * 1000))


def download_size(site_folder):
    total = 0
    for name in ("brasslock.js", "brasslock.wasm", "brasslock.data", "index.html"):
        with open(os.path.join(site_folder, name), "rb") as file:
            total += len(gzip.compress(file.read(), 9))
    return total


def main():
    site_folder = sys.argv[1]
    profile = tempfile.mkdtemp(prefix="brasslock-browser-")
    site = Site(site_folder)
    url = site.url + "index.html?samples=0"
    failures = []
    browser = None
    try:
        browser = Browser(profile)
        first = open_game(browser, url)
        print("first frame: %.0f ms after navigation (the program ready to start at %.0f ms)" %
              (first, browser.evaluate("Module.runtimeReadyMs")))
        time.sleep(1.5)  # the title fades in
        png = screenshot(browser)
        with open(os.path.join(profile, "start.png"), "wb") as file:
            file.write(png)
        check_start_screen(png)
        print("ok: the start screen is drawn")
        print("sound before any touch: " + browser.evaluate("Module.brasslockAudio.context.state"))
        start_game(browser)
        touch(browser, "i_C__Screwdrive", timeout=15.0)
        wait_items(browser, "Screwdrive", 10.0)
        print("ok: a touch leads into the Workshop and the screwdriver is taken")
        browser.wait_for("Module.brasslockAudio.context.state === 'running' && Module.brasslockAudio.framesPlayed > 0",
                         10.0, "sound after the first touch")
        print("ok: sound runs after the first touch")
        print("workshop frame time: %.1f ms" % frame_time(browser))
        browser.wait_for("Module.ccall('bl_web_probe_card', 'string', [], []) === 'consent'", 20.0,
                         "the consent form")
        touch(browser, "ConsentAgreeButton")
        browser.wait_for("Module.ccall('bl_web_probe_card', 'string', [], []) === 'none'", 5.0,
                         "the consent form closing")
        for kind in ("keyDown", "keyUp"):
            browser.page("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape", windowsVirtualKeyCode=27)
        touch(browser, "ButtonNo")  # the back key asks before quitting; "no" goes back to the game
        browser.wait_for("!Module.ccall('bl_web_probe_where', 'string', ['string'], ['ButtonNo'])", 5.0,
                         "the question closing")
        print("ok: Escape is the back key")
        browser.wait_for("Module.brasslockSaves.flushes > 0 && !Module.brasslockSaves.busy", 10.0,
                         "the saves written to IndexedDB")
        browser.close()
        browser = None

        browser = Browser(profile)
        open_game(browser, url)
        start_game(browser)
        wait_items(browser, "Screwdrive", 15.0)
        print("ok: the inventory survives closing the browser")
        time.sleep(12.0)  # the consent form comes 10 s after the start while it is unanswered
        card = browser.evaluate("Module.ccall('bl_web_probe_card', 'string', [], [])")
        if card == "consent":
            failures.append("the consent form is asked again after it was answered")
        else:
            print("ok: the consent answer survives closing the browser")
    except Problem as problem:
        failures.append(str(problem))
        if browser:
            with open(os.path.join(profile, "failure.png"), "wb") as file:
                file.write(screenshot(browser))
            print("the page said:\n  " + "\n  ".join(browser.console()[-40:]))
    finally:
        if browser:
            browser.close()
        site.close()
    print("download: %.2f MB compressed (js, wasm, data, page)" % (download_size(site_folder) / 1e6))
    for failure in failures:
        print("FAILED: " + failure)
    if failures:
        print("pictures and the browser's log are in " + profile)
    else:
        shutil.rmtree(profile, ignore_errors=True)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
