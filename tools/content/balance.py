"""Economy model behind docs/balance.md. Reads the committed catalogs and plays a model player.

python3 tools/content/balance.py [sessions per day] [minutes per session]

Selling follows the shop window's rules exactly (groups of three, stagger steps, few/many
times); the player is a simple greedy model: each session sells what the window held when
the last session ended plus what sells while playing, makes the dearest sweets it knows from
the ingredients its farm levels give (buying the shortfall in the food store), then buys the
book or tool on sale with the best price-to-priority ratio that it can afford (window
and method tools first, farm tools next) and, once everything is
bought, repays the debt.
"""
import os
import random
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "assets", "data")

WINDOW = {1: (20, 5, (35, 10), (25, 15), 15), 2: (40, 8, (25, 10), (18, 12), 12),
          3: (60, 20, (15, 15), (8, 17), 10)}
GROW = {0: {1: [50], 2: [35, 40], 3: [20, 30, 35]}, 1: {1: [45], 2: [35, 40], 3: [25, 30, 35]},
        2: {1: [40], 2: [35, 40], 3: [30, 30, 35]}, 3: {1: [60], 2: [40, 60], 3: [20, 40, 50]},
        4: {1: [60], 2: [50, 55], 3: [35, 40, 45]}}
DRAWS = {0: {1: 4.5, 2: 5.5, 3: 8}, 1: {1: 5, 2: 6, 3: 8}, 2: {1: 4.5, 2: 6, 3: 8},
         3: {1: 4, 2: 5.5, 3: 8}, 4: {1: 4.5, 2: 6, 3: 8.5}}
AREA_OF_CATEGORY = {2: 0, 3: 1, 4: 2, 1: 3, 5: 4}
STAPLES = {9: 2, 11: 2, 15: 2, 41: 2, 1: 2, 28: 2, 6: 5, 5: 2}
TOOL_METHOD = {1: 5, 2: 1, 3: 4}
TOOL_AREA = {6: (0, 2), 7: (0, 3), 8: (1, 2), 9: (1, 3), 10: (2, 2), 11: (2, 3), 12: (3, 2),
             13: (3, 3), 14: (4, 2), 15: (4, 3)}
BOOK_NEEDS = {4: [3], 6: [3], 5: [4], 9: [1, 7], 17: [16], 22: [18], 23: [18, 19, 20, 21, 22],
              27: [18, 19, 20, 21, 22], 28: [3, 4, 5, 26], 34: [33], 35: [33]}
TOOL_NEEDS = {5: [4], 7: [6], 9: [8], 11: [10], 13: [12], 15: [14]}
# How much more eagerly the model player buys an item than its price alone would say: the
# window and the cooking methods first, then the farm.
PRIORITY = {("tool", 4): 4.0, ("tool", 5): 3.0, ("tool", 1): 3.0, ("tool", 2): 3.0,
            ("tool", 3): 3.0}
PRIORITY.update({("tool", t): 2.0 for t in range(6, 16)})
START_MONEY = 2000
DEBT = 3000000
IN_SESSION_EFFICIENCY = 0.7   # share of the window's full-speed selling a busy player keeps up
MISSION_BONUS = 1.05          # average gain from missions running part of the time


def load():
    mats = {}
    block = ET.parse(os.path.join(DATA, "mat.xml")).getroot().find("lang")
    for m in block.findall("mat"):
        mats[int(m.findtext("ID"))] = {k: int(m.findtext(k)) for k in
                                       ("FarmCategory", "Level", "Price", "Rate")}
    sweets = {}
    for p in ET.parse(os.path.join(DATA, "product.xml")).getroot().findall("product"):
        sweets[int(p.findtext("ID"))] = {
            "method": int(p.findtext("Method")), "price": int(p.findtext("price")),
            "mats": [int(x) for x in p.findtext("Material").split(",") if x],
            "side": int(p.findtext("SideProduct"))}
    store = ET.parse(os.path.join(DATA, "store.xml")).getroot()
    books = {int(b.findtext("ID")): {"price": int(b.findtext("Price")),
                                      "recipes": [int(x) for x in b.findtext("GetRecipe").split(",")]}
             for b in store.find("books").findall("book")}
    tools = {int(t.findtext("ID")): {"price": int(t.findtext("Price"))}
             for t in store.find("tools").findall("tool")}
    return mats, sweets, books, tools


def window_rates(level, seed=7):
    """(sweets per minute with the window kept full, seconds a full window takes to sell out)."""
    cap, threshold, few, many, step = WINDOW[level]
    out = []
    for keep_full in (True, False):
        rnd = random.Random(seed)
        window = []
        now = 0
        sold = 0

        def add():
            s = [now, few[0] + rnd.randrange(few[1]), many[0] + rnd.randrange(many[1])]
            window.append(s)
            n = len(window)
            if n >= 2 and (n - 1) % 3 != 0:
                s[0] = window[n - 2][0] + step
            elif n >= 2:
                s[0] = window[n - 4][0] + window[n - 4][1]
        for _ in range(cap):
            add()
        limit = 3600 if keep_full else 100000
        while now < limit and (keep_full or window):
            now += 1
            for p in range(len(window) - 1, -1, -1):
                s = window[p]
                t = s[1] if len(window) < threshold else s[2]
                if now - s[0] >= t:
                    window.pop(p)
                    sold += 1
            while keep_full and len(window) < cap:
                add()
        out.append(sold / 60.0 if keep_full else now)
    return out[0], out[1]


class Player:
    def __init__(self, data, sessions, minutes):
        self.mats, self.sweets, self.books, self.tools = data
        self.sessions = sessions
        self.minutes = minutes
        self.money = START_MONEY
        self.debt = DEBT
        self.bought_books = set()
        self.bought_tools = set()
        self.window = 1
        self.areas = [1, 1, 1, 1, 1]
        self.rates = {lv: window_rates(lv) for lv in (1, 2, 3)}
        self.log = []

    def methods(self):
        return {2, 3} | {TOOL_METHOD[t] for t in self.bought_tools if t in TOOL_METHOD}

    def farmable(self, mat_id):
        m = self.mats[mat_id]
        return m["Rate"] > 0 and m["Level"] <= self.areas[AREA_OF_CATEGORY[m["FarmCategory"]]]

    def known(self):
        ids = set()
        for b in self.bought_books:
            ids.update(self.books[b]["recipes"])
        return ids

    def obtainable(self):
        have = {i for i in self.mats if self.farmable(i)}
        changed = True
        while changed:
            changed = False
            for sid in self.known():
                s = self.sweets[sid]
                if s["side"] and s["side"] not in have and s["method"] in self.methods() and \
                        all(i in have for i in s["mats"]):
                    have.add(s["side"])
                    changed = True
        return have

    def unit_cost(self, mat_id):
        price = self.mats[mat_id]["Price"]
        return price / 10.0 if mat_id == 6 else float(price)

    def makeable(self):
        have = self.obtainable()
        return [sid for sid in self.known()
                if self.sweets[sid]["method"] in self.methods()
                and all(i in have for i in self.sweets[sid]["mats"])]

    def farm_supply(self, minutes):
        """Expected units of each ingredient one session's harvests bring in."""
        supply = {}
        for area in range(5):
            lv = self.areas[area]
            cands = {i: m for i, m in self.mats.items() if m["Rate"] > 0 and m["Level"] <= lv
                     and AREA_OF_CATEGORY[m["FarmCategory"]] == area}
            total = float(sum(m["Rate"] for m in cands.values()))
            harvests = sum(1 + minutes * 60 * 0.6 / (grow + 15) for grow in GROW[area][lv])
            for i, m in cands.items():
                supply[i] = harvests * DRAWS[area][lv] * m["Rate"] / total * STAPLES.get(i, 1)
        return supply

    def sweet_cost(self, sid):
        return sum(self.unit_cost(i) for i in self.sweets[sid]["mats"])

    def session_income(self):
        """Money one session brings and the average price of what it sold."""
        per_min, _ = self.rates[self.window]
        cap = WINDOW[self.window][0]
        slots = cap + per_min * self.minutes * IN_SESSION_EFFICIENCY
        menu = sorted(self.makeable(), key=lambda s: -self.sweets[s]["price"])
        if not menu:
            return 0.0, 0.0
        supply = self.farm_supply(self.minutes)
        income = 0.0
        made = 0.0
        for sid in menu:
            if made >= slots:
                break
            mats = self.sweets[sid]["mats"]
            batch = min(supply.get(i, 0.0) / mats.count(i) for i in mats)
            batch = min(batch, slots - made)
            if batch <= 0:
                continue
            for i in mats:
                supply[i] -= batch
            income += batch * self.sweets[sid]["price"] * MISSION_BONUS
            made += batch
        if made < slots:
            best = max(menu, key=lambda s: self.sweets[s]["price"] * MISSION_BONUS
                       - self.sweet_cost(s))
            profit = self.sweets[best]["price"] * MISSION_BONUS - self.sweet_cost(best)
            if profit > 0:
                income += (slots - made) * profit
        return income, income / slots

    def on_sale(self):
        items = []
        for b, info in self.books.items():
            if b in self.bought_books:
                continue
            if b == 26 and self.areas[0] < 3:
                continue
            if b in (25, 29, 31) and self.areas[1] < 2:
                continue
            if b != 1 and 1 not in self.bought_books:
                continue
            if all(n in self.bought_books for n in BOOK_NEEDS.get(b, [])):
                items.append(("book", b, info["price"]))
        for t, info in self.tools.items():
            if t in self.bought_tools or 1 not in self.bought_books:
                continue
            if all(n in self.bought_tools for n in TOOL_NEEDS.get(t, [])):
                items.append(("tool", t, info["price"]))
        return items

    def shop(self, day):
        while True:
            items = self.on_sale()
            if not items:
                return
            items.sort(key=lambda it: it[2] / PRIORITY.get((it[0], it[1]), 1.0))
            kind, item, price = items[0]
            if price > self.money:
                return
            self.money -= price
            if kind == "book":
                self.bought_books.add(item)
            else:
                self.bought_tools.add(item)
                if item == 4:
                    self.window = 2
                elif item == 5:
                    self.window = 3
                elif item in TOOL_AREA:
                    area, lv = TOOL_AREA[item]
                    self.areas[area] = lv
            self.log.append((day, kind, item, price))

    def play(self, max_days=60):
        self.shop(0)
        history = []
        for day in range(1, max_days + 1):
            earned = 0.0
            for _ in range(self.sessions):
                income, price = self.session_income()
                self.money += income
                earned += income
                self.shop(day)
                if not self.on_sale() and self.money > 0:
                    pay = min(self.money, self.debt)
                    self.debt -= pay
                    self.money -= pay
            history.append((day, earned, self.window, list(self.areas), len(self.known()),
                            self.debt))
            if self.debt <= 0:
                break
        return history

    def hourly(self):
        """Money per hour of continuous play: an hour-long session with the window kept full."""
        minutes, self.minutes = self.minutes, 60.0
        income, _ = self.session_income()
        self.minutes = minutes
        return income


def main():
    sessions = int(sys.argv[1]) if len(sys.argv) > 1 else 4
    minutes = float(sys.argv[2]) if len(sys.argv) > 2 else 12
    data = load()
    player = Player(data, sessions, minutes)
    for lv in (1, 2, 3):
        per_min, sell_out = player.rates[lv]
        print("window level %d: %.1f sweets/min kept full, a full window sells out in %d s"
              % (lv, per_min, sell_out))
    history = player.play()
    for day, earned, window, areas, known, debt in history:
        print("day %2d: earned %8d  window %d  farm %s  recipes %3d  debt %8d"
              % (day, earned, window, areas, known, max(debt, 0)))
    print("purchases:")
    for day, kind, item, price in player.log:
        print("  day %2d %s %2d %7d" % (day, kind, item, price))
    probe = Player(data, sessions, minutes)
    probe.bought_books = {1}
    print("active play, start (book 1 only): %d per hour" % probe.hourly())
    probe.bought_books = {1, 2, 3, 7, 8, 10, 12, 14, 16, 18, 20, 21}
    probe.bought_tools = {1, 2, 3, 4, 6, 8, 10, 12, 14}
    probe.window = 2
    probe.areas = [2, 2, 2, 2, 2]
    print("active play, middle (window 2, farm level 2): %d per hour" % probe.hourly())
    print("active play, end: %d per hour" % player.hourly())


if __name__ == "__main__":
    main()
