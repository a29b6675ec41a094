#!/usr/bin/env python3
"""Plays a new game of Pastelia to the ending through the headless control protocol.

    python3 tools/autoplay/autoplay.py [--visits-per-day 4] [--minutes 12] [--days D]
                                       [--seed 7] [--report DIR] [--history FILE] [--check]

A visit: come back to the game (foreground, or a new start at the beginning of a day), clear
what covers the screen, refill the window, harvest the farm (again within the visit only while
the stock is low), learn the recipes the books hint at and the ones the
town's remarks tip off, try a few untried combinations, fill the shop window with the dearest
sweets the stock allows (buying the shortfall; a running mission's sweets first), then walk
into town: read the townsperson's remark (a tip to try, or a mission, whose text the shop
window's town memo gives), share from the store the street offers a sale for, shop, repay at
the office, and wait for sales and plots in chunks until the visit's minutes are up. A visit
that has heard no mission it can follow (one whose text names sweets it knows) walks through the
street again, up to `LISTENS_PER_VISIT` times; one that has heard such a mission keeps off the
street (a new remark ends the mission). Between visits
the game sits in the background while the virtual clock jumps on. The same command plays the
same game.
"""
import argparse
import json
import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import farm        # noqa: E402
import kitchen     # noqa: E402
import knowledge   # noqa: E402
import ledger      # noqa: E402
import office      # noqa: E402
import planner     # noqa: E402
import report      # noqa: E402
import screens     # noqa: E402
import town        # noqa: E402
import voices      # noqa: E402
from control import Game, GameStuck   # noqa: E402

START_CLOCK = 1767254400      # 2026-01-01 08:00 UTC: the first visit of day 1
DAY = 86400
WAKING = 14 * 3600            # visits spread over the waking hours of a day
CHUNK = 30.0                  # seconds waited between two looks at the game
EXPERIMENTS_PER_VISIT = 3
MAX_DAYS = 60                 # a run to the ending that takes longer counts as stuck
MAX_IDLE_VISITS = 3           # visits in a row without money, recipes or debt moving
ENOUGH_STOCK = 10000          # units held past which a visit harvests only on coming back
LISTENS_PER_VISIT = 3         # walks through the street a visit, while no mission is heard


def day_seed(seed, day):
    """The seed of day `day`'s start: the run's seed on day 1, another one every day after,
    the same for the same run."""
    return (seed + (day - 1) * 7919) % (1 << 32)


class Player:
    def __init__(self, args):
        self.args = args
        self.seen = set()
        self.plan = planner.Plan(args.seed)
        self.ingredients = knowledge.Ingredients()
        self.history = []
        self.game = None
        self.kitchen = None
        self.ended = False
        self.idle = 0
        self.last_progress = None
        self.checker = None
        self.tips = []               # (ingredients, method) the town's remarks tipped off
        self.mission = None          # the mission heard last: {"name", "text", "sweets"}
        self.mission_heard = False   # ... in this visit, which then keeps off the street
        self.sale = None             # the store whose share sale this visit ran
        self.spent = 0               # money paid for purchases, as the actions say
        self.counted = 0             # actions whose spending is counted
        self.money_before = ledger.START_MONEY
        self.known_before = set()
        self.row = None
        self.followed = None
        self.books_read = 0          # books bought when the recipe book was last read
        self.made_read = 0           # sweets known when the creation list was last read

    # -- the whole game -------------------------------------------------------------------------
    def run(self):
        a = self.args
        extra = ["--hd-dir", a.hd_dir] if a.hd_dir else []
        self.game = Game(a.pastelia, a.data_dir, a.seed, START_CLOCK, a.lang, extra)
        self.game.shots_dir = a.shots or os.path.dirname(os.path.normpath(a.data_dir))
        # The catalogs the game reads: the hd folder's copy when one is given.
        self.game.assets_dir = a.hd_dir or os.path.join(ROOT, "assets")
        self.kitchen = kitchen.Kitchen(self.game, self.ingredients, self.seen)
        gap = WAKING / max(1, a.visits_per_day - 1) if a.visits_per_day > 1 else DAY
        day = 1
        try:
            self.game.wait(4.0)     # the splash
            if a.check:
                self.checker = ledger.Ledger(a.data_dir, self.game.assets_dir,
                                             salt=ledger.find_salt(a.pastelia))
            while not self.ended and (a.days is None or day <= a.days):
                day_start = START_CLOCK + (day - 1) * DAY
                for visit in range(1, a.visits_per_day + 1):
                    at = day_start + (visit - 1) * gap
                    self.come_back(at, first_of_day=(visit == 1 and day > 1), day=day)
                    self.visit(day, visit)
                    if self.ended:
                        break
                    self.game.background()
                day += 1
                if a.days is None and day > MAX_DAYS:
                    raise self.game.stuck("no ending after %d days" % MAX_DAYS)
        finally:
            status = self.game.quit()
            if a.history:
                with open(a.history, "w") as out:
                    json.dump(self.run_record(), out, indent=1)
        if status != 0:
            raise GameStuck("the game exited with status %d" % status)
        return self.history

    def run_record(self):
        a = self.args
        return {"seed": a.seed, "visits_per_day": a.visits_per_day, "minutes": a.minutes,
                "visits": self.history}

    def come_back(self, at, first_of_day, day=1):
        game = self.game
        if game.now < at:
            game.clock(at - game.now)
        if first_of_day:
            # A new day starts with a new start of the program on the same data folder, with
            # a seed of that day's own: started with the run's seed every morning, the game drew
            # the same remarks, sale chances and harvests each morning.
            game.restart(seed=day_seed(self.args.seed, day))
            game.wait(4.0)
        elif game.in_background:
            game.foreground()
            game.wait(1.0)
        screens.clear_overlays(game, self.seen)

    def stock_low(self):
        """The farm is harvested on coming back, and again within a visit only while the
        storehouse holds less than `ENOUGH_STOCK` units: past that a person lets the plots wait
        rather than pile up more than the window can sell."""
        return sum(n for n in self.kitchen.stock.values() if n > 0) < ENOUGH_STOCK

    def check(self, what):
        actions = self.game.actions
        self.spent += sum(x.get("price") or 0 for x in actions[self.counted:]
                          if x.get("kind", "").startswith("buy_"))
        self.counted = len(actions)
        if self.checker is not None:
            self.counted = 0
            try:
                self.checker.check(self.game.actions)
            except Exception as fault:
                raise GameStuck("the saved store disagrees after %s: %s" % (what, fault))

    # -- one visit ------------------------------------------------------------------------------
    def visit(self, day, visit):
        game = self.game
        begin = game.played
        row = {"day": day, "visit": visit, "purchases": [], "repaid": 0, "placed": 0,
               "cooking": 0.0, "farming": 0.0, "waiting": 0.0, "shopping": 0.0,
               "experiments": 0, "learned": 0, "tips_found": 0, "town": 0.0,
               "mission": None, "sale": None}
        cook_before = self.kitchen.cook_seconds
        self.mission_heard = False
        self.sale = None
        self.followed = None         # the name of the mission this visit's window follows
        self.spent = 0
        self.row = row
        experiments = EXPERIMENTS_PER_VISIT
        shopped = False
        end = begin + self.args.minutes * 60
        if self.kitchen.known:
            # The window sold out while the player was away: refill it before anything else.
            row["placed"] += self.fill_window()
            self.check("filling the window")
        first = True
        while game.played < end and not self.ended:
            t = game.played
            if first or self.stock_low():
                farm.harvest_all(game, seen=self.seen)
                row["farming"] += game.played - t
                self.check("the harvest")
            first = False
            self.kitchen.methods = self.plan.methods()
            self.kitchen.read_stock()
            if not self.kitchen.known:
                row["learned"] += self.tutorial_sweet()
            row["learned"] += self.learn_from_hints()
            if self.tips:
                row["tips_found"] += self.try_tips()
            self.check("cooking from the hints")
            if experiments > 0:
                for mats, method in self.plan.experiments(self.kitchen.stock, self.kitchen.tried,
                                                          self.kitchen.methods, experiments):
                    if self.kitchen.cook(mats, method) is not None:
                        row["experiments"] += 1
                        experiments -= 1
                self.check("the experiments")
            row["placed"] += self.fill_window()
            self.check("filling the window")
            if not shopped:
                t = game.played
                row["purchases"] += self.town_visit(row)
                row["repaid"] += self.repay()
                row["shopping"] += game.played - t
                shopped = True
                self.check("shopping")
                if self.ended:
                    break
                row["placed"] += self.fill_window()
            left = end - game.played
            if left <= 0:
                break
            t = game.played
            game.wait(min(CHUNK, left))
            row["waiting"] += game.played - t
        if not self.ended:
            # What the visit's sales brought goes to the debt before the player leaves.
            t = game.played
            row["repaid"] += self.repay()
            row["shopping"] += game.played - t
            self.check("repaying")
        row["cooking"] = self.kitchen.cook_seconds - cook_before
        # The time in the street and the memo is inside the shopping trip: count it once.
        row["shopping"] = round(max(0.0, row["shopping"] - row["town"]), 1)
        for part in ("farming", "waiting", "town"):
            row[part] = round(row[part], 1)
        row["mission"] = self.followed
        row["sale"] = self.sale
        self.record(row)

    def record(self, row):
        game = self.game
        row["money"] = office.money(game)
        row["debt"] = office.debt(game)
        self.check("the visit's end")
        row["income"] = (row["money"] or 0) - self.money_before + self.spent + row["repaid"]
        self.money_before = row["money"] or 0
        known = set(self.kitchen.known)
        row["first_made"] = len(known - self.known_before)
        self.known_before = known
        row["known_ids"] = sorted(known)
        row["stock"] = sum(n for n in self.kitchen.stock.values() if n > 0)
        row["sweets_known"] = len(self.kitchen.known)
        row["recipes_from_books"] = len(self.kitchen.hints)
        row["window_level"] = self.plan.window_level
        row["farm_levels"] = list(self.plan.farm_levels)
        row["books"] = sorted(self.plan.books)
        row["tools"] = sorted(self.plan.tools)
        row["clock"] = int(game.now)
        row["ended"] = self.ended
        self.history.append(row)
        print("day %(day)2d visit %(visit)d  money %(money)s  income %(income)s  debt %(debt)s  "
              "known %(sweets_known)d  window %(window_level)d  farm %(farm_levels)s  placed "
              "%(placed)d  stock %(stock)d  bought %(purchases)s  mission %(mission)s  sale "
              "%(sale)s  tips %(tips_found)d  repaid %(repaid)d" % row, flush=True)
        progress = (row["money"], row["debt"], row["sweets_known"], len(row["books"]),
                    len(row["tools"]))
        if progress == self.last_progress and row["placed"] == 0:
            self.idle += 1
            if self.idle >= MAX_IDLE_VISITS:
                raise game.stuck("no progress for %d visits (money, debt, recipes, purchases "
                                 "and the window all unchanged)" % self.idle)
        else:
            self.idle = 0
        self.last_progress = progress

    # -- the kitchen ----------------------------------------------------------------------------
    def tutorial_sweet(self):
        """The kitchen's tutorial asks for a fruit from the orchard's first harvest, as it is."""
        k = self.kitchen
        for mat in sorted(m for m, n in k.stock.items()
                          if n > 0 and self.ingredients.category[m] == 4):
            if k.cook([mat], 2):
                return 1
        return 0

    def learn_from_hints(self):
        """Cooks once each recipe the recipe book hints at, buying what is missing."""
        k = self.kitchen
        if not self.plan.books:
            return 0
        # The book changes only when a book is bought; what could not be cooked yet is
        # remembered and tried again.
        hints = k.read_hints() if self.books_read != len(self.plan.books) else k.hints
        self.books_read = len(self.plan.books)
        learned = 0
        for sweet, (mats, method) in sorted(dict(hints).items()):
            if method not in k.methods:
                continue
            missing = self.plan.shortfall(mats, 1, k.stock)
            if missing and not self.buy_food(missing):
                continue
            if missing:
                k.read_stock()
            got = k.cook(mats, method)
            if got:
                learned += 1
                k.hints.pop(sweet, None)
        return learned

    def listen(self, row):
        """Reads the remark the street shows now: a tip is kept to try; a mission voice sends
        the player to the town memo for the mission's text. A new remark ends the mission
        heard before. A sale the street offers is started by sharing from its store."""
        game = self.game
        if not town.street_unlocked(game):
            return
        t = game.played
        heard = town.town_voice(game)
        text = heard.get("text") or ""
        tipped = voices.tip(text, self.ingredients)
        if tipped and tipped not in self.kitchen.tried and tipped not in self.tips:
            self.tips.append(tipped)
        if heard.get("mission"):
            mission = voices.read_mission(game, self.seen)
            # A mission whose text names none of the sweets the player knows is nothing to
            # follow, and no reason to keep off the street where the next remark is heard.
            if mission and voices.mission_sweets(mission["text"], self.kitchen.known,
                                                 self.ingredients):
                self.mission = dict(mission, voice=text)
                self.mission_heard = True
            else:
                self.mission = None
        elif text:
            self.mission = None
        if self.sale is None and town.sale_offered(game):
            self.sale = town.start_sale(game)
        row["town"] += game.played - t

    def mission_sweets(self):
        if not self.mission:
            return set()
        return voices.mission_sweets(self.mission["text"], self.kitchen.known, self.ingredients)

    def try_tips(self):
        """Cooks the town's tips that the stock (and the food store) allows."""
        k = self.kitchen
        found = 0
        for key in list(self.tips):
            mats, method = list(key[0]), key[1]
            if method not in k.methods:
                continue
            missing = self.plan.shortfall(mats, 1, k.stock)
            if missing:
                if not self.buy_food(missing):
                    continue
                k.read_stock()
            got = k.cook(mats, method)
            if got is not None:
                self.tips.remove(key)
                found += 1 if got else 0
        return found

    def buy_food(self, missing):
        """Buys the units of `missing` ({ingredient: units}); True when all came. A visit
        that has heard a mission keeps off the street, where a new remark would end it."""
        if self.mission_heard:
            return False
        walked_in = not town.open_kind(self.game)    # the street shows a new remark
        try:
            for mat, units in sorted(missing.items()):
                if town.buy_food(self.game, mat, units) < units:
                    return False
            return True
        finally:
            if walked_in:
                self.listen(self.row)

    def fill_window(self):
        """Makes the dearest known sweets until the window is full. Returns how many."""
        k = self.kitchen
        if self.made_read != len(k.known) or any(i.get("price") is None or i.get("name") is None
                                                   for i in k.known.values()):
            k.read_made()
            self.made_read = len(k.known)
        else:
            k.open_create()
        left = k.capacity_left()
        if left is None or left <= 0:
            return 0
        placed = 0
        # A running mission's sweets first, then the dearest.
        chosen = self.mission_sweets()
        dearest = sorted(((s in chosen, info.get("price") or 0, s) for s, info in k.known.items()
                          if info["method"] in k.methods), reverse=True)
        dearest = [(price, s) for _, price, s in dearest]
        for _, sweet in dearest:
            if left <= 0:
                break
            n = min(left, self.plan.makeable(k.known[sweet]["mats"], k.stock))
            if n > 0:
                made = k.make(sweet, n)
                placed += made
                left -= made
                if sweet in chosen and self.mission_heard and self.mission:
                    self.followed = self.mission["name"]
        if left > 0 and dearest:
            # Buy the shortfall of the dearest sweet for the room that is left.
            for _, sweet in dearest[:3]:
                missing = self.plan.shortfall(k.known[sweet]["mats"], left, k.stock)
                if missing and self.buy_food(missing):
                    k.read_stock()
                    made = k.make(sweet, min(left, self.plan.makeable(k.known[sweet]["mats"],
                                                                      k.stock)))
                    placed += made
                    left -= made
                    break
        return placed

    # -- the town and the office ----------------------------------------------------------------
    def town_visit(self, row):
        """Walks into town, listens, shops; walks through again while no mission is heard."""
        bought = []
        for walk in range(LISTENS_PER_VISIT):
            if walk and (self.mission_heard or self.ended):
                break
            if walk:
                screens.go(self.game, "window", self.seen)    # out of the street and back
            self.listen(row)
            bought += self.shop()
        return bought

    def shop(self):
        game = self.game
        bought = []
        for _ in range(50):
            books = [dict(b, price_now=b["discount_price"] if b.get("discount") and
                          b.get("discount_price") else b["price"])
                     for b in town.offered_books(game)]
            money = town.money(game)     # the book store shows it
            tools = [dict(t, price_now=t["discount_price"] if t.get("discount") and
                          t.get("discount_price") else t["price"])
                     for t in town.offered_tools(game)]
            money = town.money(game) or money
            # Nothing left on sale: the rest of the money goes to the debt.
            self.plan.everything_bought = not books and not tools and bool(self.plan.books)
            choice = self.plan.choose(books, tools, money or 0)
            if choice is None:
                break
            kind, item = choice
            ok = town.buy_book(game, item["id"]) if kind == "book" else \
                town.buy_tool(game, item["id"])
            if not ok:
                break
            self.plan.bought(kind, item["id"])
            bought.append("%s %d" % (kind, item["id"]))
        if town.open_kind(game):
            town.close_store(game)
        return bought

    def repay(self):
        game = self.game
        amount = self.plan.repayment(office.money(game) or 0, office.debt(game))
        if amount <= 0:
            return 0
        paid = office.repay(game, amount)
        if paid and office.ending_seen(game):
            office.see_ending(game)
            self.ended = True
        return paid


def parse(argv):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--pastelia", default=os.path.join(ROOT, "build", "host", "pastelia"))
    p.add_argument("--data-dir", default=None, help="the game's data folder (default: a new "
                   "temporary folder)")
    p.add_argument("--seed", type=int, default=7)
    p.add_argument("--lang", default="ja", choices=["ja"],
                   help="the game's language (the player reads Japanese hints)")
    p.add_argument("--visits-per-day", type=int, default=4)
    p.add_argument("--minutes", type=float, default=12.0, help="game minutes a visit")
    p.add_argument("--days", type=int, default=None, help="stop after this many days")
    p.add_argument("--hd-dir", default=None, help="the game's hd asset folder (its data/ holds "
                   "the catalogs the game and the player read; default: the build's)")
    p.add_argument("--report", default=None, help="folder for the run's report page and plot")
    p.add_argument("--history", default=None, help="write the visits' rows as JSON here")
    p.add_argument("--shots", default=None, help="folder for the screenshot of a stuck screen")
    p.add_argument("--check", action="store_true", help="check the saved store after each step")
    return p.parse_args(argv)


def main(argv=None):
    args = parse(argv if argv is not None else sys.argv[1:])
    temporary = None
    if args.data_dir is None:
        temporary = tempfile.mkdtemp(prefix="autoplay-")
        args.data_dir = os.path.join(temporary, "data")
    started = time.time()
    try:
        history = Player(args).run()
    except GameStuck as stuck:
        print("STUCK: %s" % stuck, file=sys.stderr, flush=True)
        if temporary:
            print("the game's folder is kept: %s" % temporary, file=sys.stderr)
        return 1
    if temporary and not args.shots:
        shutil.rmtree(temporary, ignore_errors=True)
    last = history[-1] if history else {}
    print("%s after day %s visit %s (%.0f s of real time)" % (
        "ending" if last.get("ended") else "stopped", last.get("day"), last.get("visit"),
        time.time() - started), flush=True)
    if args.report:
        try:
            print(report.write({"seed": args.seed, "visits_per_day": args.visits_per_day,
                                "minutes": args.minutes, "visits": history}, args.report,
                               args.hd_dir))
        except report.CannotDraw as fault:
            print("no report: %s" % fault, file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
