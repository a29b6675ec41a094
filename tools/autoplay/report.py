"""The player program's report: a markdown page and one plot per run.

A run's history (the player's `--history` file) is {"seed", "visits_per_day", "minutes",
"visits": [rows]}, one row a visit with "day", "visit", "money", "debt", "income" (what the
visit's sales and the sales while away brought), "sweets_known", "known_ids", "first_made"
(sweets made for the first time), "purchases" ("book 3", "tool 4", ...), "mission" (the
mission the player followed, or None), "sale" (the store whose share sale it ran, or None),
"repaid", "placed", "stock" (units held), the game seconds of "cooking", "farming",
"shopping", "town" and "waiting", "window_level", "farm_levels" and "ended".
A bare list of rows (an older history) is read as a run of seed 7 at 12 minutes.

A run is labelled by its seed, visits a day and minutes a visit ("seed 7, 4 x 12 min"; files
"autoplay_s7_v4_m12.png"), so runs of other seeds or lengths never share a row or a plot.

`python3 tools/autoplay/report.py OUT_DIR HISTORY.json...` writes `autoplay.md` for the runs:
a table of every run (days to the ending, visits, visits that brought nothing new, sweets no
book teaches found, stock at the ending), and per run its plot (debt; income per day with
marks for purchases and level changes; sweets known), where its time went and its purchases.
The page's hand-written head, everything above its "## Measured" heading, is kept.

A visit brings something new when it buys something, makes a sweet for the first time,
follows a mission or runs a share sale.

The plots need matplotlib (tools/autoplay/install-report-deps.sh installs the system's
python3-matplotlib). Without it the report writes nothing and exits with status 1, saying so.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalog as catalog_module   # noqa: E402

CONTENT = os.path.normpath(os.path.join(HERE, "..", "content"))
TIME_PARTS = ("cooking", "farming", "shopping", "town", "waiting")


class CannotDraw(Exception):
    """The plot library is missing: the report cannot be drawn."""


class Run:
    """One run's history with its labels."""

    def __init__(self, data, name="run"):
        if isinstance(data, list):
            data = {"seed": 7, "minutes": 12, "visits": data}
        self.rows = list(data.get("visits") or [])
        self.seed = data.get("seed")
        self.minutes = data.get("minutes")
        self.per_day = data.get("visits_per_day") or \
            max((row.get("visit", 1) for row in self.rows), default=1)
        self.name = name

    @property
    def label(self):
        return "seed %s, %d x %s min" % (self.seed, self.per_day, _figure(self.minutes))

    @property
    def key(self):
        return "s%s_v%d_m%s" % (self.seed, self.per_day, _figure(self.minutes))

    def sort_key(self):
        return (self.minutes or 0, self.per_day, self.seed or 0)


def _figure(value):
    return ("%g" % value) if value is not None else "?"


def _time_axis(run):
    return [row["day"] + (row["visit"] - 1) / float(run.per_day) for row in run.rows]


def brings_something_new(row, previous_known):
    """A purchase, a sweet made for the first time, a mission followed or a share sale."""
    first = row.get("first_made")
    if first is None:
        first = (row.get("sweets_known") or 0) - previous_known
    return bool(row.get("purchases") or first > 0 or row.get("mission") or row.get("sale"))


def nothing_new(run):
    """The visits (day, visit) that brought nothing new."""
    out = []
    known = 0
    for row in run.rows:
        if not brings_something_new(row, known):
            out.append((row["day"], row["visit"]))
        known = row.get("sweets_known") or known
    return out


def shares(seconds):
    """Whole percentages of `seconds` ({part: s}) that add up to 100 (largest remainders)."""
    total = float(sum(seconds.values()))
    if total <= 0:
        return {part: 0 for part in seconds}
    exact = {part: 100.0 * s / total for part, s in seconds.items()}
    whole = {part: int(math.floor(v)) for part, v in exact.items()}
    rest = 100 - sum(whole.values())
    for part in sorted(exact, key=lambda p: (whole[p] - exact[p], p))[:rest]:
        whole[part] += 1
    return whole


def secret_sweets(assets_dir=None):
    """The sweets that no book teaches."""
    cat = catalog_module.Catalog(assets_dir or catalog_module.default_assets_dir())
    taught = set()
    for book in cat.books.values():
        taught.update(book["recipes"])
    return set(cat.sweets) - taught


def summary(run, secret=None):
    """The run's figures: days and visits played, the ending, where the time went (seconds
    by part), purchases in order as (day, visit, item), visits with nothing new."""
    rows = run.rows
    last = rows[-1] if rows else {}
    time = {part: sum(row.get(part) or 0.0 for row in rows) for part in TIME_PARTS}
    purchases = [(row["day"], row["visit"], item) for row in rows
                 for item in row.get("purchases") or ()]
    paid_off = next((row for row in rows if (row.get("debt") or 0) < 1 or row.get("ended")),
                    None)
    secret = secret_sweets() if secret is None else secret
    found = set(last.get("known_ids") or ()) & secret
    return {"visits_per_day": run.per_day, "visits": len(rows),
            "days": last.get("day", 0), "ended": bool(last.get("ended")),
            "ending_day": paid_off["day"] if paid_off else None,
            "ending_visit": (rows.index(paid_off) + 1) if paid_off else None,
            "time": time, "purchases": purchases,
            "repaid": sum(row.get("repaid") or 0 for row in rows),
            "placed": sum(row.get("placed") or 0 for row in rows),
            "known": last.get("sweets_known"), "secret_found": len(found),
            "secret": len(secret), "stock": last.get("stock"),
            "nothing_new": nothing_new(run),
            "missions": sum(1 for row in rows if row.get("mission")),
            "sales": sum(1 for row in rows if row.get("sale"))}


def _pyplot():
    try:
        import matplotlib
    except ImportError as missing:
        raise CannotDraw("cannot draw the plots: %s (tools/autoplay/install-report-deps.sh "
                         "installs python3-matplotlib)" % missing)
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    return plt


def income_by_day(run):
    days = {}
    for row in run.rows:
        days[row["day"]] = days.get(row["day"], 0) + (row.get("income") or 0)
    return sorted(days.items())


def level_changes(run):
    """[(time, text)] where the window or a farm area went up a level."""
    out = []
    before = None
    for t, row in zip(_time_axis(run), run.rows):
        now = (row.get("window_level"), tuple(row.get("farm_levels") or ()))
        if before is not None and now != before:
            parts = []
            if now[0] != before[0]:
                parts.append("window %s" % now[0])
            for area, (a, b) in enumerate(zip(before[1], now[1])):
                if a != b:
                    parts.append("farm %s:%s" % (("animals", "field", "orchard", "flour",
                                                  "spices")[area], b))
            out.append((t, ", ".join(parts)))
        before = now
    return out


def plot_run(run, path):
    """Three panels over the days: the debt; the income of each day (bars) with a tick for each
    visit's purchases and a line at each level change; the sweets known."""
    plt = _pyplot()
    days = _time_axis(run)
    figure, (debt_axis, income_axis, known_axis) = plt.subplots(
        3, 1, sharex=True, figsize=(9, 8), dpi=100, gridspec_kw={"height_ratios": [1, 1.4, 1]})
    debt = [row.get("debt") if row.get("debt") is not None else 0 for row in run.rows]
    debt_axis.plot(days, [d / 1000.0 for d in debt], color="tab:red")
    debt_axis.set_ylabel("debt, thousands")
    debt_axis.grid(True, alpha=0.3)
    debt_axis.set_title(run.label)
    daily = income_by_day(run)
    income_axis.bar([d + 0.5 for d, _ in daily], [v / 1000.0 for _, v in daily], width=0.8,
                    color="tab:green", alpha=0.7, label="income of the day")
    top = max([v / 1000.0 for _, v in daily] or [1.0]) or 1.0
    bought = [(t, row) for t, row in zip(days, run.rows) if row.get("purchases")]
    income_axis.plot([t for t, _ in bought], [top * 1.05] * len(bought), linestyle="none",
                     marker="v", color="tab:purple", label="a purchase")
    first = True
    for t, text in level_changes(run):
        income_axis.axvline(t, color="tab:orange", linestyle=":", alpha=0.8,
                            label="a level bought" if first else None)
        first = False
    income_axis.set_ylim(0, top * 1.15)
    income_axis.set_ylabel("income, thousands")
    income_axis.grid(True, alpha=0.3)
    income_axis.legend(loc="upper left", fontsize="small")
    known_axis.plot(days, [row.get("sweets_known") or 0 for row in run.rows], color="tab:blue")
    known_axis.set_ylabel("sweets known")
    known_axis.set_xlabel("day")
    known_axis.grid(True, alpha=0.3)
    figure.tight_layout()
    figure.savefig(path)
    plt.close(figure)


def _hours(seconds):
    return "%.1f h" % (seconds / 3600.0)


def run_section(run, image_name, secret, heading_level="###"):
    """The markdown of one run, with its plot `image_name` (a file beside the page)."""
    s = summary(run, secret)
    lines = ["%s %s" % (heading_level, run.label), ""]
    if s["ending_day"]:
        lines.append("The debt was paid off on day %d, in the day's visit %d (visit %d of the "
                     "run)." % (s["ending_day"], (s["ending_visit"] - 1) % s["visits_per_day"] + 1,
                                s["ending_visit"]))
    else:
        lines.append("The run stopped on day %d without paying off the debt (%d visits)."
                     % (s["days"], s["visits"]))
    empty = s["nothing_new"]
    lines += ["", "![debt, income per day and sweets known](%s)" % image_name, "",
              "Visits that brought nothing new: %d of %d (%s)." % (
                  len(empty), s["visits"],
                  ", ".join("day %d visit %d" % v for v in empty) or "none"),
              "Missions followed: %d; share sales: %d; sweets no book teaches found: %d of %d; "
              "stock at the end: %s units." % (s["missions"], s["sales"], s["secret_found"],
                                               s["secret"], s["stock"]), ""]
    percent = shares(s["time"])
    lines += ["Where the time went (game time of all visits):", "",
              "| Part | Time | Share |", "|---|---:|---:|"]
    for part in TIME_PARTS:
        lines.append("| %s | %s | %d %% |" % (part, _hours(s["time"][part]), percent[part]))
    lines += ["", "Sweets placed in the window: %d; repaid: %d; sweets known at the end: %s."
              % (s["placed"], s["repaid"], s["known"]), ""]
    lines += ["Purchases in order:", "", "| Day | Visit: bought |", "|---:|---|"]
    days = []
    for day, visit, item in s["purchases"]:
        if not days or days[-1][0] != day:
            days.append((day, []))
        visits = days[-1][1]
        if visits and visits[-1][0] == visit:
            visits[-1][1].append(item)
        else:
            visits.append((visit, [item]))
    for day, visits in days:
        lines.append("| %d | %s |" % (day, "; ".join("%d: %s" % (v, ", ".join(items))
                                                   for v, items in visits)))
    lines.append("")
    return "\n".join(lines)


def predicted_day(visits_per_day, minutes):
    """The day on which the balance sheet's model (tools/content/balance.py, on the committed
    catalogs) repays the debt at these visits, or "-" when it does not within its days."""
    if CONTENT not in sys.path:
        sys.path.insert(0, CONTENT)
    import balance
    history = balance.Player(balance.load(), visits_per_day, minutes).play()
    return history[-1][0] if history and history[-1][5] <= 0 else "-"


def comparison_table(runs, secret):
    lines = ["| Run | Paid off on day | Visits | Nothing new | Missions | Share sales | "
             "Unbooked sweets found | Stock at the end | Balance sheet |",
             "|---|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for run in runs:
        s = summary(run, secret)
        empty = len(s["nothing_new"])
        predicted = predicted_day(s["visits_per_day"], run.minutes)
        lines.append("| %s | %s | %s | %d (%.0f %%) | %d | %d | %d of %d | %s | %s |" % (
            run.label, s["ending_day"] or "not by day %d" % s["days"],
            s["ending_visit"] or s["visits"], empty, 100.0 * empty / max(1, s["visits"]),
            s["missions"], s["sales"], s["secret_found"], s["secret"], s["stock"], predicted))
    return "\n".join(lines)


def write(data, out_dir, assets_dir=None):
    """One run's page and plot, `autoplay_<key>.md` and `.png`; returns the page's path.
    Raises CannotDraw (and writes nothing) without the plot library."""
    run = Run(data)
    _pyplot()
    os.makedirs(out_dir, exist_ok=True)
    image = "autoplay_%s.png" % run.key
    plot_run(run, os.path.join(out_dir, image))
    page = os.path.join(out_dir, "autoplay_%s.md" % run.key)
    with open(page, "w", encoding="utf-8") as out:
        out.write(run_section(run, image, secret_sweets(assets_dir), "#"))
    return page


MEASURED = "## Measured"


def write_page(runs, out_dir, assets_dir=None):
    """The page of several runs, `autoplay.md`, with one plot per run; returns its path. What
    an existing page holds above its "## Measured" heading is written by hand and kept.
    Raises CannotDraw (and writes nothing) without the plot library."""
    _pyplot()
    labels = [run.key for run in runs]
    if len(set(labels)) != len(labels):
        raise ValueError("two runs with the same seed, visits a day and minutes: %s"
                         % ", ".join(sorted(k for k in labels if labels.count(k) > 1)))
    runs = sorted(runs, key=Run.sort_key)
    secret = secret_sweets(assets_dir)
    os.makedirs(out_dir, exist_ok=True)
    page = os.path.join(out_dir, "autoplay.md")
    head = "# The player program's measured balance\n\n"
    if os.path.exists(page):
        with open(page, encoding="utf-8") as old:
            text = old.read()
        if "\n" + MEASURED + "\n" in text:
            head = text[:text.index("\n" + MEASURED + "\n") + 1]
    parts = [head + MEASURED, "", comparison_table(runs, secret), ""]
    for run in runs:
        image = "autoplay_%s.png" % run.key
        plot_run(run, os.path.join(out_dir, image))
        parts.append(run_section(run, image, secret))
    with open(page, "w", encoding="utf-8") as out:
        out.write("\n".join(parts))
    return page


def main(argv):
    if len(argv) < 2:
        print("usage: report.py OUT_DIR HISTORY.json...", file=sys.stderr)
        return 2
    runs = []
    for path in argv[1:]:
        with open(path, encoding="utf-8") as data:
            runs.append(Run(json.load(data), path))
    try:
        print(write_page(runs, argv[0]))
    except (CannotDraw, ValueError) as fault:
        print("report.py: %s" % fault, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
