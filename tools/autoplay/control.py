"""Drives the real game through its control protocol, as a player's hands and eyes.

Contract (the drivers of tools/autoplay build on this and nothing else):

- `Game(pastelia_path, data_dir, seed, clock_epoch, lang="ja", extra_args=())` starts
  `pastelia --headless --control --data-dir D --seed N --clock EPOCH --lang L --login-url ""`
  (no login server). `quit()` ends it; `restart(clock_epoch=None)` quits and starts again on the
  same data folder with the clock carried on (`now` when no epoch is given).
- `now` is the game's wall clock in whole-ish seconds since 1970: the starting epoch plus every
  `wait` and `clock` since. `played` is the game time spent in `wait` alone (frames run).
- `ask(line) -> str` sends one command and returns its one answer line; an answer starting with
  "error:" or no answer at all raises `GameStuck`.
- `wait(seconds)` runs frames (chunks of at most an hour), `clock(seconds)` jumps the virtual
  clock forward without running frames, `background()` / `foreground()` leave and come back
  as a phone would, `shot(path)` saves a screenshot, `key_back()`, `text(s)`, `drag(...)`,
  `wheel(...)` pass the host's other input commands on.
- `dump() -> dict` is the scene's JSON tree; `nodes()` the visible nodes in drawing order.
  The dump is cached until the next command that can change the scene.
- `find(image_base, button=True)`: the first visible node whose image is `image_base` + an
  optional "_4s" (short screen) + an optional "_cht"/"_chs" (language) + ".png"; buttons
  (kind "MenuItemImage") only when `button`. `find_all` gives every such node.
  `find_tagged(tag)` the first visible button with that tag; `walk()` gives (node, ancestors)
  pairs and `scroll_view_of(node)` the ScrollView a node scrolls in; the module's
  `descendants(node)` every node under a node of the dump; `find_text(substring)` the first
  visible node whose text contains `substring`; `texts()` every visible text.
- `tap(node, settle=0.3) -> bool` taps the centre of the node's "box" (design points, y up)
  and waits `settle` seconds; False (and no tap) for a missing node. `tap_image(base, settle)`
  is `tap(find(base))`. `tap_at(x, y, settle)` taps a point.
- `actions` is the list of what the player did that changes money or stock, one dict each,
  appended by the drivers: {"kind": "buy_book" | "buy_tool" | "buy_food" | "repay" | "cook" |
  "harvest" | "place" | "collect_mission", ...details...}; a tap on the farm that may have
  harvested without the player seeing a plot go is a harvest with "seen": False. The store
  checker reads it.
- `GameStuck(Exception)` carries a message naming the screen or tap that failed; `stuck(what)`
  builds one with the texts on screen and, when `shots_dir` is set, a screenshot's path.

Standard library only: the player runs wherever the game builds.
"""
import json
import os
import queue
import subprocess
import threading

MAX_WAIT = 3600.0          # the host runs at most an hour of frames per command
ANSWER_TIMEOUT = 300.0     # seconds of real time for one answer before the game counts as hung (a
                           # loaded machine answers slowly)


class GameStuck(Exception):
    """The game did not answer, answered an error, or a screen could not be left."""


def _walk(node, out):
    if node.get("visible"):
        out.append(node)
    for child in node.get("children") or ():
        _walk(child, out)


def descendants(node):
    """Every node under `node` of a dump, depth first."""
    for child in node.get("children") or ():
        yield child
        yield from descendants(child)


def image_matches(image, base):
    """True when `image` is `base` with the optional short-screen and language suffixes."""
    if not image or not image.startswith(base):
        return False
    rest = image[len(base):]
    for shape in ("", "_4s"):
        for language in ("", "_cht", "_chs"):
            if rest == shape + language + ".png":
                return True
    return False


def centre(node):
    x, y, w, h = node["box"]
    return x + w / 2.0, y + h / 2.0


class Game:
    def __init__(self, pastelia_path, data_dir, seed, clock_epoch, lang="ja", extra_args=()):
        self.pastelia_path = pastelia_path
        self.data_dir = data_dir
        self.seed = seed
        self.lang = lang
        self.extra_args = list(extra_args)
        self.now = float(clock_epoch)
        self.played = 0.0
        self.actions = []
        self.shots_dir = None
        self.in_background = False
        self.log = []              # the last commands sent, for the stuck report
        self._proc = None
        self._answers = None
        self._dump = None
        self._nodes = None
        self._start()

    # -- process -------------------------------------------------------------------------------
    def _start(self):
        args = [self.pastelia_path, "--headless", "--control", "--data-dir", self.data_dir,
                "--seed", str(self.seed), "--clock", str(int(self.now)), "--lang", self.lang,
                "--login-url", ""] + self.extra_args
        # The game's log goes next to its data folder, kept for a post-mortem.
        self.stderr_path = os.path.normpath(self.data_dir) + ".stderr.log"
        # The game makes its own data folder, but the log beside it needs the parent.
        os.makedirs(os.path.dirname(os.path.abspath(self.stderr_path)), exist_ok=True)
        self._stderr = open(self.stderr_path, "a")
        self._proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=self._stderr, text=True, encoding="utf-8",
                                      errors="replace", bufsize=1)
        self._answers = queue.Queue()
        reader = threading.Thread(target=self._read, args=(self._proc.stdout, self._answers),
                                  daemon=True)
        reader.start()
        self._dump = None
        self.in_background = False

    @staticmethod
    def _read(stream, answers):
        for line in stream:
            answers.put(line.rstrip("\n"))
        answers.put(None)

    def quit(self):
        if self._proc is None:
            return 0
        try:
            self.ask("quit")
        except GameStuck:
            pass
        try:
            status = self._proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self._proc.kill()
            status = self._proc.wait()
        self._proc = None
        self._stderr.close()
        return status

    def restart(self, clock_epoch=None, seed=None):
        status = self.quit()
        if status != 0:
            raise GameStuck("the game exited with status %d on quit" % status)
        if clock_epoch is not None:
            self.now = float(clock_epoch)
        if seed is not None:
            self.seed = seed
        self._start()

    # -- protocol ------------------------------------------------------------------------------
    def ask(self, line):
        if self._proc is None:
            raise GameStuck("the game is not running (asked: %s)" % line)
        self.log = (self.log + [line])[-20:]
        if not line.startswith("dump"):
            self._dump = None
        try:
            self._proc.stdin.write(line + "\n")
            self._proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise GameStuck("the game has gone (writing: %s)" % line)
        try:
            answer = self._answers.get(timeout=ANSWER_TIMEOUT)
        except queue.Empty:
            raise GameStuck("no answer within %d s to: %s" % (ANSWER_TIMEOUT, line))
        if answer is None:
            raise GameStuck("the game closed its output (asked: %s)" % line)
        if answer.startswith("error:"):
            raise GameStuck("%s -> %s" % (line, answer))
        return answer

    def _ok(self, line):
        answer = self.ask(line)
        if answer != "ok":
            raise GameStuck("%s -> %s (expected ok)" % (line, answer))

    def wait(self, seconds):
        left = float(seconds)
        while left > 1e-9:
            step = min(left, MAX_WAIT)
            self._ok("wait %.3f" % step)
            self.now += step
            self.played += step
            left -= step

    def clock(self, seconds):
        self._ok("clock +%d" % int(seconds))
        self.now += int(seconds)

    def background(self):
        self._ok("background")
        self.in_background = True

    def foreground(self):
        self._ok("foreground")
        self.in_background = False

    def shot(self, path):
        self._ok("shot " + os.path.abspath(path))

    def key_back(self, settle=0.3):
        self._ok("key back")
        self.wait(settle)

    def text(self, string):
        self._ok("text " + string)

    def drag(self, x1, y1, x2, y2, seconds=0.3, settle=0.3):
        self._ok("drag %.2f %.2f %.2f %.2f %.3f" % (x1, y1, x2, y2, seconds))
        self.now += seconds
        self.played += seconds
        self.wait(settle)

    def wheel(self, x, y, dx, dy, settle=0.2):
        self._ok("wheel %.2f %.2f %d %d" % (x, y, dx, dy))
        self.wait(settle)

    # -- the screen ----------------------------------------------------------------------------
    def dump(self):
        if self._dump is None:
            answer = self.ask("dump")
            try:
                self._dump = json.loads(answer)
            except ValueError:
                raise GameStuck("the dump is not JSON: %s" % answer[:200])
        return self._dump

    def nodes(self):
        root = self.dump()
        if self._nodes is None or self._nodes[0] is not root:
            out = []
            if isinstance(root, dict):
                _walk(root, out)
            self._nodes = (root, out)
        return self._nodes[1]

    def walk(self):
        """(node, ancestors) for every visible node, in drawing order."""
        out = []

        def visit(node, chain):
            if not node.get("visible"):
                return
            out.append((node, chain))
            for child in node.get("children") or ():
                visit(child, chain + [node])
        root = self.dump()
        if isinstance(root, dict):
            visit(root, [])
        return out

    def scroll_view_of(self, target):
        """The innermost visible ScrollView holding `target` (same box and tag), or None."""
        for node, chain in self.walk():
            if node is target or (node.get("box") == target.get("box")
                                  and node.get("tag") == target.get("tag")
                                  and node.get("image") == target.get("image")):
                for parent in reversed(chain):
                    if parent.get("kind") == "ScrollView":
                        return parent
                return None
        return None

    def find_all(self, image_base, button=True):
        return [n for n in self.nodes() if image_matches(n.get("image"), image_base)
                and (not button or n.get("kind") == "MenuItemImage")]

    def find(self, image_base, button=True):
        found = self.find_all(image_base, button)
        return found[0] if found else None

    def find_prefix(self, prefix, button=False):
        return [n for n in self.nodes() if (n.get("image") or "").startswith(prefix)
                and (not button or n.get("kind") == "MenuItemImage")]

    def find_tagged(self, tag):
        for n in self.nodes():
            if n.get("tag") == tag and n.get("kind") == "MenuItemImage":
                return n
        return None

    def find_text(self, substring):
        for n in self.nodes():
            if substring in (n.get("text") or ""):
                return n
        return None

    def texts(self):
        return [n["text"] for n in self.nodes() if n.get("text")]

    def tap_at(self, x, y, settle=0.3):
        self._ok("tap %.2f %.2f" % (x, y))
        self.wait(settle)

    def tap(self, node, settle=0.3):
        if not node or "box" not in node:
            return False
        x, y = centre(node)
        self.tap_at(x, y, settle)
        return True

    def tap_image(self, base, settle=0.3):
        return self.tap(self.find(base), settle)

    def stuck(self, what):
        """A GameStuck for `what`, with the screen's texts and (when shots_dir is set) a shot."""
        detail = [what]
        try:
            images = sorted({n.get("image") for n in self.nodes()
                             if n.get("kind") == "MenuItemImage" and n.get("image")})
            detail.append("texts: " + " | ".join(self.texts()[:60]))
            detail.append("buttons: " + ", ".join(images[:60]))
            if self.shots_dir:
                os.makedirs(self.shots_dir, exist_ok=True)
                path = os.path.join(self.shots_dir, "stuck-%d.png" % int(self.now))
                self.shot(path)
                detail.append("shot: " + path)
        except GameStuck as e:
            detail.append("(the screen could not be read: %s)" % e)
        detail.append("last commands: " + "; ".join(self.log[-8:]))
        return GameStuck("\n  ".join(detail))
