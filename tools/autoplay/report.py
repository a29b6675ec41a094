"""The player program's report: a markdown page and plots of money, debt and sweets known.

`write(history, out_dir, label=None)` takes the visits' rows of one run (the player's
history: one dict a visit with "day", "visit", "money", "debt", "sweets_known", "purchases"
("book 3", "tool 4", ...), "repaid", "placed", "cooking", "farming", "waiting", "shopping"
(seconds of game time), "window_level", "farm_levels", "ended") and writes
`autoplay_<label>.md` and `autoplay_<label>.png` into `out_dir` (label: "<n>visits").

`python3 tools/autoplay/report.py OUT_DIR HISTORY.json...` writes one page `autoplay.md` for
several runs (say 3, 4 and 5 visits a day): the days and visits to the ending beside the
balance sheet's prediction, each run's plot, the order of its purchases and where its time
went, and a plot of the debt of every run. The page's hand-written head, everything above its
"## Measured" heading, is kept when the page is written again.

The plots need matplotlib (tools/autoplay/install-report-deps.sh installs the system's
python3-matplotlib); it is imported only when a plot is drawn.
"""
import json
import os
import sys

# docs/balance.md: the day on which the model repays the debt, by visits a day (12 minutes).
PREDICTED_DAY = {3: 24, 4: 18, 5: 15, 6: 12}
TIME_PARTS = ("cooking", "farming", "shopping", "waiting")


def visits_per_day(history):
    return max((row.get("visit", 1) for row in history), default=1)


def _time_axis(history):
    per_day = visits_per_day(history)
    return [row["day"] + (row["visit"] - 1) / float(per_day) for row in history]


def summary(history):
    """The run's figures: visits a day, days and visits played, whether it ended, where the
    time went (seconds by part) and the purchases in order as (day, visit, item)."""
    last = history[-1] if history else {}
    time = {part: sum(row.get(part) or 0.0 for row in history) for part in TIME_PARTS}
    purchases = [(row["day"], row["visit"], item) for row in history
                 for item in row.get("purchases") or ()]
    paid_off = next((row for row in history if (row.get("debt") or 0) < 1 or row.get("ended")),
                    None)
    return {"visits_per_day": visits_per_day(history), "visits": len(history),
            "days": last.get("day", 0), "ended": bool(last.get("ended")),
            "ending_day": paid_off["day"] if paid_off else None,
            "ending_visit": (history.index(paid_off) + 1) if paid_off else None,
            "time": time, "purchases": purchases,
            "repaid": sum(row.get("repaid") or 0 for row in history),
            "placed": sum(row.get("placed") or 0 for row in history),
            "known": last.get("sweets_known")}


def _pyplot():
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    return plt


def plot_run(history, path, title):
    """Two panels over the days: the debt above; the money at the end of each visit and the
    sweets known below (the money is small beside the debt, so it gets its own scale)."""
    plt = _pyplot()
    days = _time_axis(history)
    figure, (debt_axis, money_axis) = plt.subplots(2, 1, sharex=True, figsize=(9, 6.5), dpi=100,
                                                   gridspec_kw={"height_ratios": [1, 1.3]})
    debt = [row.get("debt") if row.get("debt") is not None else 0 for row in history]
    debt_axis.plot(days, [d / 1000.0 for d in debt], color="tab:red", label="debt")
    debt_axis.set_ylabel("debt, thousands")
    debt_axis.grid(True, alpha=0.3)
    debt_axis.set_title(title)
    money = [row.get("money") or 0 for row in history]
    money_axis.plot(days, [m / 1000.0 for m in money], color="tab:green",
                    label="money after the visit")
    money_axis.set_xlabel("day")
    money_axis.set_ylabel("money, thousands")
    money_axis.grid(True, alpha=0.3)
    known_axis = money_axis.twinx()
    known_axis.plot(days, [row.get("sweets_known") or 0 for row in history], color="tab:blue",
                    label="sweets known")
    known_axis.set_ylabel("sweets known")
    lines = money_axis.get_lines() + known_axis.get_lines()
    money_axis.legend(lines, [line.get_label() for line in lines], loc="upper left")
    figure.tight_layout()
    figure.savefig(path)
    plt.close(figure)


def plot_debts(histories, path):
    plt = _pyplot()
    figure, axis = plt.subplots(figsize=(9, 5), dpi=100)
    for history in histories:
        debt = [row.get("debt") if row.get("debt") is not None else 0 for row in history]
        axis.plot(_time_axis(history), [d / 1000.0 for d in debt],
                  label="%d visits a day" % visits_per_day(history))
    for visits, day in sorted(PREDICTED_DAY.items()):
        if any(visits_per_day(h) == visits for h in histories):
            axis.axvline(day, linestyle=":", color="grey")
    axis.set_xlabel("day")
    axis.set_ylabel("debt, thousands")
    axis.grid(True, alpha=0.3)
    axis.legend()
    axis.set_title("Debt by visits a day (dotted: the balance sheet's predicted days)")
    figure.tight_layout()
    figure.savefig(path)
    plt.close(figure)


def _hours(seconds):
    return "%.1f h" % (seconds / 3600.0)


def run_section(history, image_name, heading_level="##"):
    """The markdown of one run, with its plot `image_name` (a file beside the page)."""
    s = summary(history)
    lines = ["%s %d visits a day" % (heading_level, s["visits_per_day"]), ""]
    if s["ending_day"]:
        lines.append("The debt was paid off on day %d, in the day's visit %d (visit %d of the "
                     "run)." % (s["ending_day"], (s["ending_visit"] - 1) % s["visits_per_day"] + 1,
                                s["ending_visit"]))
    else:
        lines.append("The run stopped on day %d without paying off the debt (%d visits)."
                     % (s["days"], s["visits"]))
    lines += ["", "![money, debt and sweets known](%s)" % image_name, ""]
    total = sum(s["time"].values()) or 1.0
    lines += ["Where the time went (game time of all visits):", "",
              "| Part | Time | Share |", "|---|---:|---:|"]
    for part in TIME_PARTS:
        lines.append("| %s | %s | %.0f %% |" % (part, _hours(s["time"][part]),
                                                100.0 * s["time"][part] / total))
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


def write(history, out_dir, label=None):
    """One run's page and plot; returns the page's path."""
    os.makedirs(out_dir, exist_ok=True)
    label = label or "%dvisits" % visits_per_day(history)
    image = "autoplay_%s.png" % label
    plot_run(history, os.path.join(out_dir, image),
             "%d visits a day" % visits_per_day(history))
    page = os.path.join(out_dir, "autoplay_%s.md" % label)
    with open(page, "w", encoding="utf-8") as out:
        out.write(run_section(history, image, "#"))
    return page


def comparison_table(histories):
    lines = ["| Visits a day | Paid off on day | Visits | Balance sheet's prediction |",
             "|---:|---:|---:|---:|"]
    for history in sorted(histories, key=visits_per_day):
        s = summary(history)
        lines.append("| %d | %s | %s | %s |" % (
            s["visits_per_day"], s["ending_day"] or "not by day %d" % s["days"],
            s["ending_visit"] or s["visits"], PREDICTED_DAY.get(s["visits_per_day"], "-")))
    return "\n".join(lines)


MEASURED = "## Measured"


def write_page(histories, out_dir):
    """The page of several runs, `autoplay.md`, with every plot; returns its path. What an
    existing page holds above its "## Measured" heading is written by hand and kept."""
    os.makedirs(out_dir, exist_ok=True)
    page = os.path.join(out_dir, "autoplay.md")
    head = "# The player program's measured balance\n\n"
    if os.path.exists(page):
        with open(page, encoding="utf-8") as old:
            text = old.read()
        if "\n" + MEASURED + "\n" in text:
            head = text[:text.index("\n" + MEASURED + "\n") + 1]
    parts = [head + MEASURED, "", comparison_table(histories), "",
             "![debt by visits a day](autoplay_debt.png)", ""]
    plot_debts(histories, os.path.join(out_dir, "autoplay_debt.png"))
    for history in sorted(histories, key=visits_per_day):
        image = "autoplay_%dvisits.png" % visits_per_day(history)
        plot_run(history, os.path.join(out_dir, image),
                 "%d visits a day" % visits_per_day(history))
        parts.append(run_section(history, image))
    with open(page, "w", encoding="utf-8") as out:
        out.write("\n".join(parts))
    return page


def main(argv):
    if len(argv) < 2:
        print("usage: report.py OUT_DIR HISTORY.json...", file=sys.stderr)
        return 2
    histories = []
    for path in argv[1:]:
        with open(path, encoding="utf-8") as data:
            histories.append(json.load(data))
    print(write_page(histories, argv[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
