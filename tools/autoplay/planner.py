"""The player's choices: what to cook, what to buy when, when to repay.

The shopping rule is the balance sheet's model player (docs/balance.md): of the books and
tools on sale, buy the one with the best price for its priority (window and method tools
first, farm tools next, then books, cheapest first) while the money covers it and a reserve
for ingredients; once everything is bought, repay the debt with all but the reserve.
"""
import itertools
import random

TOOL_PRIORITY = {4: 4.0, 5: 3.0, 1: 3.0, 2: 3.0, 3: 3.0}
TOOL_PRIORITY.update({t: 2.0 for t in range(6, 16)})
TOOL_METHOD = {1: 5, 2: 1, 3: 4}
TOOL_WINDOW = {4: 2, 5: 3}
TOOL_AREA = {6: (0, 2), 7: (0, 3), 8: (1, 2), 9: (1, 3), 10: (2, 2), 11: (2, 3), 12: (3, 2),
             13: (3, 3), 14: (4, 2), 15: (4, 3)}
ALL_BOOKS = 35
ALL_TOOLS = 15


class Plan:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.books = set()          # bought
        self.tools = set()
        self.window_level = 1
        self.farm_levels = [1, 1, 1, 1, 1]
        self.everything_bought = False

    # -- shopping -------------------------------------------------------------------------------
    def reserve(self):
        """Money kept back for ingredients: about what a full window's ingredients cost."""
        return {1: 1500, 2: 4000, 3: 8000}[self.window_level]

    @staticmethod
    def score(kind, item):
        priority = TOOL_PRIORITY.get(item["id"], 1.0) if kind == "tool" else 1.0
        return item["price_now"] / priority

    def choose(self, books, tools, money):
        """The purchase to make now, ("book"|"tool", row) or None. Rows carry "price_now"."""
        offers = [("book", b) for b in books if b["id"] not in self.books] + \
                 [("tool", t) for t in tools if t["id"] not in self.tools]
        if not offers:
            return None
        kind, item = min(offers, key=lambda o: (self.score(*o), o[0], o[1]["id"]))
        # The first book is bought at once: nothing else happens in the town before it.
        keep = 0 if not self.books else self.reserve()
        if item["price_now"] + keep <= money:
            return kind, item
        return None

    def bought(self, kind, n):
        if kind == "book":
            self.books.add(n)
            return
        self.tools.add(n)
        if n in TOOL_WINDOW:
            self.window_level = max(self.window_level, TOOL_WINDOW[n])
        if n in TOOL_AREA:
            area, level = TOOL_AREA[n]
            self.farm_levels[area] = max(self.farm_levels[area], level)

    def methods(self):
        return {2, 3} | {TOOL_METHOD[t] for t in self.tools if t in TOOL_METHOD}

    def repayment(self, money, debt):
        """What to repay now (0 while books or tools remain to be bought). The office takes
        more than the debt if it is typed in, so the player types no more than it owes."""
        if not self.everything_bought or not debt:
            return 0
        return max(0, min(money - self.reserve(), debt))

    # -- cooking --------------------------------------------------------------------------------
    @staticmethod
    def makeable(mats, stock):
        need = {}
        for m in mats:
            need[m] = need.get(m, 0) + 1
        return min((stock.get(m, 0) // n for m, n in need.items()), default=0)

    @staticmethod
    def shortfall(mats, count, stock):
        """{ingredient: units to buy} to make `count` of a recipe of `mats`."""
        need = {}
        for m in mats:
            need[m] = need.get(m, 0) + count
        return {m: n - stock.get(m, 0) for m, n in need.items() if n > stock.get(m, 0)}

    def experiments(self, stock, tried, methods, count, keep=2):
        """Up to `count` untried combinations of ingredients in stock (each with more than
        `keep` units), one ingredient first, then two, then three."""
        spare = sorted(m for m, n in stock.items() if n > keep)
        out = []
        for size in (1, 2, 3):
            combos = [c for c in itertools.combinations(spare, size)]
            self.rng.shuffle(combos)
            for combo in combos:
                for method in sorted(methods):
                    if (tuple(sorted(combo)), method) not in tried:
                        out.append((list(combo), method))
                        if len(out) >= count:
                            return out
                if len(out) > count * 4:
                    break
        return out[:count]
