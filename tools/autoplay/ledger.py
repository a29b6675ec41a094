"""The saved-store checker: after every step of the player, the game's saved store must show
exactly what the player's actions and the game's own rules explain.

`Ledger(data_dir, assets_dir=None, salt=None)` reads the store the game keeps in
`data_dir/settings.sqlite` (an SQLite file: table settings(key, type, value); read here
read-only, also while the game runs) and takes it as the first snapshot; a folder without a
store is a new game (every value at its default). `check(actions)` reads the store again,
compares it with the previous snapshot and raises `LedgerFault` naming every mismatch:

- signatures: every value K with a signature K + "_SHA1" must carry the hex SHA-1 of K, the
  value's text form and the build's salt; the values the checker reads must be signed.
- money: changes only by sales (the sweets gone from the shop window, at their catalog price
  or a running mission's price factor), purchases (`buy_book`, `buy_tool`, `buy_food` actions
  at the catalog's price or discount price) and repayments (`repay`).
- debt: falls exactly by what was repaid.
- books and tools: an item becomes bought exactly when a purchase action names it.
- stock (counting the units that sit in the kitchen's slots): changes only by purchases,
  harvests, cooking (a `cook` action's ingredients, a `place` action's recipe), the side
  product of a first making (exactly one unit) and of a placed sweet (none or one). Harvested
  units must be ingredients their area grows at its level, and the fewest harvests that bring
  them (an area's first harvest its fixed yield, every other at most the level's greatest number
  of draws, `DRAWS`, each draw one ingredient and its units, `UNITS_PER_DRAW`; flour 6 always
  five) must add up, over all areas, to no more than the step's taps on the farm (a tap
  harvests one plot, not always the one aimed at).
- recipes: a recipe's status never falls; it becomes learned (1) only by buying a book that
  teaches it, and made (2) only by a `cook` action whose result is that sweet.
- levels: a farm area's level and the window's flags rise only with the purchase of the tool
  that raises them, to that tool's level.
- the sales history: its newest entries are sweets that sold.

The actions it has explained are consumed (the list is emptied in place), and the snapshot
moves on also when a fault is raised, so that a caller who goes on checks the next step alone.
`check` returns a summary of the step: {"money", "debt", "sold", "income", "known", "made"}.

The salt is a build setting: pass `salt`, or `pastelia_path` (its build's CMake cache holds
it); else `find_salt` looks for the build (see there).
"""
import collections
import hashlib
import os
import shutil
import sqlite3
import struct
import tempfile
import urllib.parse

import catalog as catalog_module

STORE_FILE = "settings.sqlite"
SIGNATURE_SUFFIX = "_SHA1"
START_MONEY = 2000
START_DEBT = 3000000
HISTORY_LENGTH = 9
SWEETS = 211
MATS = 72
BOOKS = 35
TOOLS = 15
BOUGHT = 2
MADE = 2
LEARNED = 1
# Farm area -> the ingredient category it grows.
AREA_CATEGORY = {0: 2, 1: 3, 2: 4, 3: 1, 4: 5}
# The farm's draws a harvest, (fewest, most), by area and level.
DRAWS = {0: {1: (3, 6), 2: (4, 7), 3: (6, 10)},
         1: {1: (4, 6), 2: (4, 8), 3: (6, 10)},
         2: {1: (3, 6), 2: (4, 8), 3: (6, 10)},
         3: {1: (3, 5), 2: (4, 7), 3: (6, 10)},
         4: {1: (3, 6), 2: (5, 7), 3: (7, 10)}}
# Ingredients a draw brings more than one unit of: (fewest, most) units a draw.
UNITS_PER_DRAW = {9: (1, 3), 11: (1, 3), 15: (1, 3), 41: (1, 3), 1: (1, 3), 28: (1, 3),
                  5: (1, 3), 6: (5, 5)}
# An area's first harvest: its fixed yield, and the key that says it has been taken.
FIRST_YIELD = {0: {41: 20}, 1: {29: 5}, 2: {33: 10}, 3: {6: 20}, 4: {5: 10, 72: 5}}
FIRST_HARVEST_KEY = "KEY_TUTORIAL_FARM_FLAG_%d"      # numbered by area + 1
FARM_LEVEL_KEY = "KEY_FARM_LEVEL_%d"
# Tool -> (farm area, level) it raises; the window's tools and the keys they set.
TOOL_AREA = {6: (0, 2), 7: (0, 3), 8: (1, 2), 9: (1, 3), 10: (2, 2), 11: (2, 3), 12: (3, 2),
             13: (3, 3), 14: (4, 2), 15: (4, 3)}
TOOL_WINDOW_KEY = {4: "KEY_SHOW_WINDOW_FLAG", 5: "KEY_SHOW_WINDOW_FLAG_2"}


class LedgerFault(Exception):
    """The saved store changed in a way the player's actions and the game's rules do not
    explain: a fault of the game."""


def salt_of_build(pastelia_path):
    """The signed store's salt of the build that made `pastelia_path` (its CMake cache)."""
    folder = os.path.dirname(os.path.abspath(pastelia_path))
    while True:
        cache = os.path.join(folder, "CMakeCache.txt")
        if os.path.exists(cache):
            with open(cache, encoding="utf-8", errors="replace") as lines:
                for line in lines:
                    if line.startswith("PASTELIA_SALT:"):
                        return line.split("=", 1)[1].rstrip("\n")
            break
        parent = os.path.dirname(folder)
        if parent == folder:
            break
        folder = parent
    raise LookupError("no PASTELIA_SALT in a CMake cache above %s" % pastelia_path)


def find_salt(pastelia_path=None):
    """The salt of the build of `pastelia_path`; else $PASTELIA_SALT; else the salt of the
    build that holds $PASTELIA_HD_DIR (the tests set it); else that of the repository's first
    build folder (build, build-sanitize, ...)."""
    if pastelia_path:
        return salt_of_build(pastelia_path)
    if os.environ.get("PASTELIA_SALT"):
        return os.environ["PASTELIA_SALT"]
    if os.environ.get("PASTELIA_HD_DIR"):
        return salt_of_build(os.path.join(os.environ["PASTELIA_HD_DIR"], "hd"))
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    builds = sorted(name for name in os.listdir(root) if name.startswith("build"))
    for name in builds:
        if os.path.exists(os.path.join(root, name, "CMakeCache.txt")):
            return salt_of_build(os.path.join(root, name, "CMakeCache.txt"))
    raise LookupError("no build of the game found to take the store's salt from")


def read_store(data_dir):
    """{key: (type, value)} of the store in `data_dir`; {} when there is none yet."""
    path = os.path.join(data_dir, STORE_FILE)
    if not os.path.exists(path):
        return {}
    try:
        return _read_rows("file:%s?mode=ro" % urllib.parse.quote(os.path.abspath(path)))
    except sqlite3.Error:
        # A closed game leaves no shared-memory file, which a read-only open of a WAL file
        # cannot create: read a copy instead.
        with tempfile.TemporaryDirectory() as copy:
            for suffix in ("", "-wal"):
                if os.path.exists(path + suffix):
                    shutil.copyfile(path + suffix, os.path.join(copy, STORE_FILE + suffix))
            return _read_rows(os.path.join(copy, STORE_FILE))


def _read_rows(name):
    connection = sqlite3.connect(name, uri=name.startswith("file:"), timeout=10)
    try:
        rows = connection.execute("SELECT key, type, value FROM settings").fetchall()
    finally:
        connection.close()
    return {key: (kind, value) for key, kind, value in rows}


def _float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def signed_text(kind, stored):
    """The text form the game signs for a value stored with type `kind`, or None."""
    try:
        if kind == "string":
            return stored
        if kind == "bool":
            return stored if stored in ("0", "1") else None
        if kind == "int":
            return str(int(stored))
        if kind == "float":
            return "%g" % _float32(float(stored))
        if kind == "double":
            return "%g" % float(stored)
    except ValueError:
        return None
    return None


def signature(key, text, salt):
    return hashlib.sha1((key + text + salt).encode("utf-8")).hexdigest()


def sale_income(price, factor):
    """What one sale adds: the price times the factor in single precision, cut to an int."""
    if factor == 1.0:
        return price
    return max(0, int(_float32(_float32(float(price)) * _float32(factor))))


def _brief(action):
    details = " ".join("%s=%s" % (k, v) for k, v in sorted(action.items())
                       if k not in ("kind", "time"))
    return "%s(%s)" % (action.get("kind"), details)


class Snapshot:
    """One reading of the store, with the game's loading rules (a value equal to the default
    or one that fails its signature reads as the default)."""

    def __init__(self, entries, salt):
        self.entries = entries
        self.salt = salt
        self.unsigned = []     # keys read by the checker that carry no signature

    def bad_signatures(self):
        bad = []
        for key, (kind, stored) in sorted(self.entries.items()):
            if key.endswith(SIGNATURE_SUFFIX):
                continue
            sign = self.entries.get(key + SIGNATURE_SUFFIX)
            if sign is None:
                continue
            text = signed_text(kind, stored)
            if sign[0] != "string" or text is None or signature(key, text, self.salt) != sign[1]:
                bad.append(key)
        return bad

    def _loaded(self, key, default, convert):
        entry = self.entries.get(key)
        if entry is None:
            return default
        kind, stored = entry
        try:
            value = convert(stored)
        except ValueError:
            return default
        if value == default:
            return default
        sign = self.entries.get(key + SIGNATURE_SUFFIX)
        text = signed_text(kind, stored)
        if sign is None:
            self.unsigned.append(key)
            return default
        if text is None or signature(key, text, self.salt) != sign[1]:
            return default
        return value

    def int(self, key, default=0):
        return self._loaded(key, default, int)

    def text(self, key, default=""):
        return self._loaded(key, default, str)

    # -- the game's state ----------------------------------------------------------------------
    def money(self):
        return self.int("KEY_MONEY", START_MONEY)

    def debt(self):
        return self.int("KEY_DEBT_VALUE", START_DEBT)

    def stock(self):
        """Units of each ingredient, counting those that sit in the kitchen's slots."""
        units = {i: self.int("KEY_ITEM_IN_INVENTORY_%d" % i) for i in range(1, MATS + 1)}
        for piece in self.text("KEY_KITCHEN_SLOT_UNITS").split(","):
            if piece.strip().isdigit() and int(piece) in units:
                units[int(piece)] += 1
        return units

    def window(self):
        """[(sweet id, produce time)] of the shop window, in window order."""
        listed = self.text("KEY_HOW_MANY_PRODUCT_IN_STORE", "-")
        ids = [int(p) for p in listed.split(",") if p.strip().isdigit()] if listed != "-" else []
        out = []
        for position, sweet in enumerate(ids, start=1):
            record = self.text("KEY_PRODUCT_PRODUCE_SAVED_TIME_%d" % position, "0")
            head = record.split(":", 1)[0]
            try:
                produce = int(float(head))
            except ValueError:
                produce = 0
            out.append((sweet, produce))
        return out

    def sold_history(self):
        count = self.int("KEY_SOLD_HISTORY")
        entries = [self.int("KEY_SOLD_HISTORY_%d" % k) for k in range(1, count + 1)]
        return [e for e in entries if e != 0]

    def book(self, n):
        return self.int("KEY_BOOK_FLAG _%d" % n)

    def tool(self, n):
        return self.int("KEY_TOOL_FLAG_%d" % n)

    def recipe(self, n):
        return self.int("KEY_RECIPE_STATUS_%d" % n)


class Ledger:
    def __init__(self, data_dir, assets_dir=None, salt=None, pastelia_path=None):
        self.data_dir = data_dir
        self.catalog = catalog_module.Catalog(assets_dir or catalog_module.default_assets_dir())
        self.salt = salt if salt is not None else find_salt(pastelia_path)
        self.snapshot = Snapshot(read_store(data_dir), self.salt)
        self.checks = 0
        # Once the player has reported a cook or a make, every sweet that comes into the window
        # must have been reported.
        self.cooking_reported = False
        self._factors = self._price_factors()

    def _price_factors(self):
        """Sweet id -> the price factors a running mission may give its sales."""
        factors = collections.defaultdict(set)
        for mission, types in self.catalog.missions.items():
            for kind in types:
                if kind["effect"] == "price" or mission == 30:
                    for sweet in kind["sweets"]:
                        factors[sweet].add(kind["value"])
        return factors

    def incomes(self, sweet):
        """(lowest, highest) that one sale of `sweet` may add to the money."""
        price = self.catalog.sweets.get(sweet, {}).get("price", 0)
        values = [price] + [sale_income(price, f) for f in self._factors.get(sweet, ())]
        return min(values), max(values)

    def check(self, actions):
        before = self.snapshot
        after = Snapshot(read_store(self.data_dir), self.salt)
        taken = list(actions)
        del actions[:]
        self.snapshot = after
        self.checks += 1
        faults = ["signature of %s does not verify" % k for k in after.bad_signatures()]
        by_kind = collections.defaultdict(list)
        for action in taken:
            by_kind[action.get("kind")].append(action)
        self.cooking_reported |= bool(by_kind["cook"] or by_kind["place"])

        sold = self._check_window(before, after, by_kind, faults)
        income = self._check_money(before, after, by_kind, sold, faults)
        self._check_items(before, after, by_kind, faults)
        self._check_levels(before, after, by_kind, faults)
        self._check_recipes(before, after, by_kind, faults)
        self._check_stock(before, after, by_kind, faults)
        for key in sorted(set(after.unsigned)):
            faults.append("%s is saved without a signature" % key)
        if faults:
            steps = ", ".join(_brief(a) for a in taken) or "none"
            raise LedgerFault("check %d: %s (the step's actions: %s)"
                              % (self.checks, "; ".join(faults), steps))
        return {"money": after.money(), "debt": after.debt(), "sold": sum(sold.values()),
                "income": income,
                "known": sum(1 for n in range(1, SWEETS + 1) if after.recipe(n) > 0),
                "made": sum(1 for n in range(1, SWEETS + 1) if after.recipe(n) == MADE)}

    # -- the parts of a check ------------------------------------------------------------------
    @staticmethod
    def _placed(by_kind, before, after):
        """Sweets put into the window by the step's cooks and makes. The first making of a
        sweet (its recipe turns to made in this step) only learns it; later ones place it."""
        cooked = collections.Counter(a["sweet"] for a in by_kind["cook"] if a.get("sweet"))
        placed = collections.Counter()
        for sweet, n in cooked.items():
            first = before.recipe(sweet) != MADE and after.recipe(sweet) == MADE
            if n - first > 0:
                placed[sweet] = n - first
        for action in by_kind["place"]:
            placed[action["sweet"]] += 1
        return placed

    def _check_window(self, before, after, by_kind, faults):
        """The sweets sold between the two snapshots, by id."""
        w0, w1 = before.window(), after.window()
        arrived = collections.Counter(w1) - collections.Counter(w0)
        appeared = collections.Counter(sweet for sweet, _ in arrived.elements())
        made = self._placed(by_kind, before, after)
        c0 = collections.Counter(s for s, _ in w0)
        c1 = collections.Counter(s for s, _ in w1)
        sold = collections.Counter()
        for sweet in set(c0) | set(c1) | set(made):
            placed = max(made[sweet], appeared[sweet])
            if appeared[sweet] > made[sweet] and self.cooking_reported:
                faults.append("%d of sweet %d came into the window, %d were made"
                              % (appeared[sweet], sweet, made[sweet]))
            count = c0[sweet] + placed - c1[sweet]
            if count < 0:
                faults.append("sweet %d: %d in the window, %d before and %d made"
                              % (sweet, c1[sweet], c0[sweet], placed))
            elif count:
                sold[sweet] = count
        self._check_history(before, after, sold, faults)
        return sold

    @staticmethod
    def _check_history(before, after, sold, faults):
        h0, h1 = before.sold_history(), after.sold_history()
        total = sum(sold.values())
        fresh = min(total, HISTORY_LENGTH)
        if collections.Counter(h1[:fresh]) - sold:
            faults.append("the sales history's newest %s are not what sold (%s)"
                          % (h1[:fresh], dict(sold)))
        if h1[fresh:] != h0[:max(0, len(h1) - fresh)]:
            faults.append("the sales history %s does not follow %s after %d sales"
                          % (h1, h0, total))

    def _price_paid(self, action, table, faults):
        item = table.get(action.get("id"))
        paid = action.get("price")
        if item is None or paid not in (item["price"], item["discount"]):
            faults.append("%s %s paid %s, the catalog asks %s" % (
                action["kind"], action.get("id"), paid,
                (item["price"], item["discount"]) if item else "nothing"))
            return paid or 0
        return paid

    def _check_money(self, before, after, by_kind, sold, faults):
        spent = 0
        for action in by_kind["buy_book"]:
            spent += self._price_paid(action, self.catalog.books, faults)
        for action in by_kind["buy_tool"]:
            spent += self._price_paid(action, self.catalog.tools, faults)
        for action in by_kind["buy_food"]:
            mat = self.catalog.mats.get(action.get("id"))
            unit = action.get("unit_price")
            if mat is None or unit not in (mat["price"], mat["discount"]) or \
                    action.get("price") != unit * action.get("count", 0):
                faults.append("buy_food %s paid %s for %s purchases at %s, the catalog asks %s"
                              % (action.get("id"), action.get("price"), action.get("count"),
                                 unit, (mat["price"], mat["discount"]) if mat else "nothing"))
            spent += action.get("price") or 0
        repaid = sum(a.get("amount", 0) for a in by_kind["repay"])
        low = sum(self.incomes(s)[0] * n for s, n in sold.items())
        high = sum(self.incomes(s)[1] * n for s, n in sold.items())
        m0, m1 = before.money(), after.money()
        income = m1 - m0 + spent + repaid
        if not low <= income <= high:
            faults.append("money went from %d to %d: %d spent, %d repaid and %d sweets sold for "
                          "%s, which leaves %d unexplained"
                          % (m0, m1, spent, repaid, sum(sold.values()),
                             low if low == high else "%d to %d" % (low, high),
                             income - (low if income < low else high)))
        d0, d1 = before.debt(), after.debt()
        if d0 - d1 != repaid:
            faults.append("the debt went from %d to %d with %d repaid" % (d0, d1, repaid))
        return income

    @staticmethod
    def _check_items(before, after, by_kind, faults):
        for kind, count, status in (("book", BOOKS, Snapshot.book), ("tool", TOOLS, Snapshot.tool)):
            bought = collections.Counter(a.get("id") for a in by_kind["buy_" + kind])
            for n in range(1, count + 1):
                s0, s1 = status(before, n), status(after, n)
                if s1 < s0:
                    faults.append("%s %d went back from status %d to %d" % (kind, n, s0, s1))
                newly = s1 == BOUGHT and s0 != BOUGHT
                if bought[n] != (1 if newly else 0):
                    faults.append("%s %d: status %d -> %d with %d purchases"
                                  % (kind, n, s0, s1, bought[n]))

    def _materials(self, action):
        if action.get("mats"):
            return [m for m in action["mats"] if m]
        return list(self.catalog.sweets.get(action.get("sweet"), {}).get("materials", []))

    def _check_stock(self, before, after, by_kind, faults):
        e0, e1 = before.stock(), after.stock()
        change = collections.Counter()
        for i in e1:
            change[i] = e1[i] - e0[i]
        for action in by_kind["buy_food"]:
            change[action["id"]] -= action.get("units", 0)
        for action in by_kind["cook"] + by_kind["place"]:
            for mat in self._materials(action):
                change[mat] += 1
        side_of = lambda sweet: self.catalog.sweets.get(sweet, {}).get("side", 0)
        for sweet in range(1, SWEETS + 1):
            if after.recipe(sweet) == MADE and before.recipe(sweet) != MADE and side_of(sweet):
                change[side_of(sweet)] -= 1      # a first making always gives its side product
        side_room = collections.Counter()
        for sweet, n in self._placed(by_kind, before, after).items():
            if side_of(sweet):
                side_room[side_of(sweet)] += n
        # A tap on the farm harvests one plot: the topmost ready one under the finger, which is
        # not always the one aimed at (stacked plots, pictures that overlap). So the step's taps
        # bound the harvests of all areas together, whichever areas they fell on.
        taps = len(by_kind["harvest"])
        area_of = {category: area for area, category in AREA_CATEGORY.items()}
        levels = {area: max(before.int(FARM_LEVEL_KEY % area, 1), after.int(FARM_LEVEL_KEY % area, 1))
                  for area in AREA_CATEGORY}
        grown = collections.defaultdict(dict)
        for mat, left in sorted(change.items()):
            if left < 0:
                faults.append("ingredient %d: stock %d -> %d, %d more units gone than cooking used"
                              % (mat, e0.get(mat, 0), e1.get(mat, 0), -left))
                continue
            extra = max(0, left - side_room[mat])
            info = self.catalog.mats.get(mat, {})
            area = area_of.get(info.get("category"))
            # The farm draws an area's ingredients of its level and below, by their weights.
            grows = area is not None and taps and (info.get("rate", 0) > 0 or
                                                   mat in FIRST_YIELD[area]) and \
                info.get("level", 1) <= levels[area]
            if extra and not grows:
                faults.append("ingredient %d: stock %d -> %d, %d units from no purchase, harvest "
                              "or side product" % (mat, e0.get(mat, 0), e1.get(mat, 0), extra))
            elif extra:
                grown[area][mat] = extra
        needed = {area: self._harvests_needed(area, levels[area], units, before, after, faults)
                  for area, units in sorted(grown.items())}
        if sum(needed.values()) > taps:
            faults.append("the harvests brought %s, which takes at least %s harvests (by area, at "
                          "the areas' levels %s), more than the %d taps on the farm"
                          % (dict(grown), needed, levels, taps))

    @staticmethod
    def _harvests_needed(area, level, units, before, after, faults):
        """The fewest harvests of `area` at `level` that bring `units` ({ingredient: units}):
        the first harvest its fixed yield, each other at most the level's most draws, each
        draw one ingredient and its units."""
        units = dict(units)
        first = 0
        key = FIRST_HARVEST_KEY % (area + 1)
        if before.int(key) == 0 and after.int(key) != 0:
            first = 1
            for mat, fixed in FIRST_YIELD[area].items():
                if units.get(mat, 0) < fixed:
                    faults.append("the first harvest of area %d gave %d of ingredient %d, its "
                                  "fixed yield is %d" % (area, units.get(mat, 0), mat, fixed))
                units[mat] = units.get(mat, 0) - fixed
        draws = 0
        for mat, n in units.items():
            low, high = UNITS_PER_DRAW.get(mat, (1, 1))
            if n <= 0:
                continue
            if low == high and n % high:
                faults.append("area %d: %d units of ingredient %d, which comes %d a draw"
                              % (area, n, mat, high))
            draws += -(-n // high)
        most = DRAWS[area][level][1]
        return first + -(-draws // most)

    @staticmethod
    def _check_levels(before, after, by_kind, faults):
        bought = [a.get("id") for a in by_kind["buy_tool"]]
        for area in AREA_CATEGORY:
            l0, l1 = before.int(FARM_LEVEL_KEY % area, 1), after.int(FARM_LEVEL_KEY % area, 1)
            if l1 == l0:
                continue
            raised = [t for t in bought if TOOL_AREA.get(t) == (area, l1)]
            if l1 < l0 or not raised:
                faults.append("farm area %d went from level %d to %d with tools %s bought"
                              % (area, l0, l1, bought or "none"))
        for tool, key in sorted(TOOL_WINDOW_KEY.items()):
            w0, w1 = before.int(key), after.int(key)
            if w1 != w0 and (w1 < w0 or tool not in bought):
                faults.append("%s went from %d to %d with tools %s bought"
                              % (key, w0, w1, bought or "none"))

    def _check_recipes(self, before, after, by_kind, faults):
        taught = set()
        for action in by_kind["buy_book"]:
            taught.update(self.catalog.books.get(action.get("id"), {}).get("recipes", ()))
        cooked = {a.get("sweet") for a in by_kind["cook"] if a.get("sweet")}
        for n in range(1, SWEETS + 1):
            r0, r1 = before.recipe(n), after.recipe(n)
            if r1 == r0:
                continue
            if r1 < r0:
                faults.append("recipe %d went back from status %d to %d" % (n, r0, r1))
            elif r1 == MADE and n not in cooked:
                faults.append("recipe %d became made with no cooking of it" % n)
            elif r1 == LEARNED and n not in taught:
                faults.append("recipe %d became learned with no book that teaches it bought" % n)
            elif r1 not in (LEARNED, MADE):
                faults.append("recipe %d has the status %d" % (n, r1))
