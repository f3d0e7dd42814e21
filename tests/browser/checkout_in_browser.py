#!/usr/bin/env python3
"""Opens a checkout page in headless Chromium, reads what it renders, and follows the payment link
with a real mouse click through the DevTools protocol (over a pipe, so no port and no extra
packages are needed). Prints one JSON object with what was seen.

Usage: checkout_in_browser.py URL
"""

import json
import os
import shutil
import sys
import tempfile
import time

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
TIMEOUT = 30.0


class DevToolsError(RuntimeError):
    """The browser answered a call with an error."""


class DevTools:
    def __init__(self, profile):
        to_chrome_read, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_write = os.pipe()
        args = [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + profile, "--remote-debugging-pipe", "about:blank"]
        devnull = os.open(os.devnull, os.O_WRONLY)
        actions = [(os.POSIX_SPAWN_DUP2, to_chrome_read, 3), (os.POSIX_SPAWN_DUP2, from_chrome_write, 4),
                   (os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)]
        self.pid = os.posix_spawn(CHROMIUM, args, os.environ, file_actions=actions)
        for fd in (to_chrome_read, from_chrome_write, devnull):
            os.close(fd)
        self.buffer = b""
        self.next_id = 0

    def call(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_chrome, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            while b"\0" not in self.buffer:
                chunk = os.read(self.from_chrome, 65536)
                if not chunk:
                    raise RuntimeError("Chromium closed the DevTools pipe")
                self.buffer += chunk
            raw, self.buffer = self.buffer.split(b"\0", 1)
            reply = json.loads(raw)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise DevToolsError(f"{method}: {reply['error']}")
                return reply["result"]
        raise RuntimeError(f"{method}: no answer")

    def close(self):
        try:
            self.call("Browser.close")
        except RuntimeError:
            pass
        os.waitpid(self.pid, 0)


def evaluate(tools, session, expression):
    result = tools.call("Runtime.evaluate", {"expression": expression, "returnByValue": True}, session)
    return result["result"].get("value")


def wait_for(tools, session, expression):
    """Asks again until `expression` holds. A question asked while the page navigates is answered
    with an error ("Inspected target navigated or closed"); it is asked again as well."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            if evaluate(tools, session, expression):
                return True
        except DevToolsError:
            pass
        time.sleep(0.05)
    return False


def main():
    url = sys.argv[1]
    profile = tempfile.mkdtemp(prefix="kelvara-chromium-")
    tools = DevTools(profile)
    try:
        target = tools.call("Target.createTarget", {"url": url})["targetId"]
        session = tools.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        wait_for(tools, session, "document.readyState === 'complete' && !!document.querySelector('a')")
        seen = json.loads(evaluate(tools, session, """JSON.stringify({
            title: document.title,
            heading: document.querySelector('h1').textContent,
            product: document.querySelector('h2').textContent,
            text: document.body.innerText,
            link: document.querySelector('a').textContent,
            box: (() => { const r = document.querySelector('a').getBoundingClientRect();
                          return {x: r.x + r.width / 2, y: r.y + r.height / 2}; })()
        })"""))
        # Click the link as a user would: move there, press, release.
        x, y = seen["box"]["x"], seen["box"]["y"]
        tools.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y}, session)
        for kind in ("mousePressed", "mouseReleased"):
            tools.call("Input.dispatchMouseEvent",
                       {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1}, session)
        wait_for(tools, session, "location.pathname.endsWith('/complete') && document.readyState === 'complete'"
                                 " && !!document.querySelector('h1')")
        seen["after_click"] = {
            "path": evaluate(tools, session, "location.pathname"),
            "heading": evaluate(tools, session, "document.querySelector('h1') && "
                                                "document.querySelector('h1').textContent"),
        }
        print(json.dumps(seen))
    finally:
        tools.close()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
