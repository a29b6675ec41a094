"""The player's reading and choices without the game: every recipe hint of the catalog, shown
as the recipe book shows it (mark-up gone), names its recipe; the shopping, repaying and
experimenting rules.

Run: python3 -m unittest discover -s tools/autoplay -p "test_player.py"
"""
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalog   # noqa: E402
import knowledge  # noqa: E402
import planner   # noqa: E402
import report    # noqa: E402
import voices    # noqa: E402


class HintReading(unittest.TestCase):
    def test_every_hint_as_the_book_shows_it_names_its_recipe(self):
        assets = catalog.default_assets_dir()
        sweets = catalog.Catalog(assets).sweets
        reader = knowledge.Ingredients(assets)
        products = ET.parse(os.path.join(assets, "data", "product.xml")).getroot()
        read = 0
        for product in products.iter("product"):
            sweet = int(product.findtext("ID"))
            hint = product.find("HintDesc").findtext("Jap").strip()
            shown = re.sub("[「」【】]", "", hint)
            mats, method = reader.read_hint(shown)
            with self.subTest(sweet=sweet, hint=shown):
                self.assertEqual(sorted(mats), sorted(sweets[sweet]["materials"]))
                self.assertEqual(method, sweets[sweet]["method"])
            read += 1
        self.assertEqual(read, len(sweets))

    def test_a_doubled_ingredient_and_a_text_without_a_method(self):
        reader = knowledge.Ingredients()
        egg, flour = reader.by_name["卵"], reader.by_name["小麦粉"]
        self.assertEqual(reader.read_hint("小麦粉と卵ふたつを使って焼くと"),
                         ([flour, egg, egg], 3))
        self.assertEqual(reader.read_hint("卵を冷やすか焼くか迷う")[1], None)
        self.assertEqual(reader.read_hint("いい天気だね"), ([], None))


class TownVoices(unittest.TestCase):
    def setUp(self):
        self.assets = catalog.default_assets_dir()
        self.sweets = catalog.Catalog(self.assets).sweets
        self.reader = knowledge.Ingredients(self.assets)
        root = ET.parse(os.path.join(self.assets, "data", "voice.xml")).getroot()
        self.remarks = {int(v.findtext("ID")): v.find("Content").findtext("Jap")
                        for v in root.iter("voice") if v.findtext("ClassType") != "2"}

    def test_every_tip_names_a_recipe_no_book_teaches_and_most_are_tipped(self):
        recipes = {(tuple(sorted(s["materials"])), s["method"]): n
                   for n, s in self.sweets.items()}
        unbooked = report.secret_sweets(self.assets)
        tipped = set()
        for voice, text in sorted(self.remarks.items()):
            tip = voices.tip(text, self.reader)
            if tip is None:
                continue
            with self.subTest(voice=voice, text=text):
                self.assertIn(tip, recipes, "the remark reads as no recipe")
                self.assertIn(recipes[tip], unbooked, "a book teaches it already")
                tipped.add(recipes[tip])
        self.assertGreaterEqual(len(tipped), 20)

    def test_a_mission_text_names_its_sweets_by_name_ingredient_or_method(self):
        by = self.reader.by_name
        known = {1: {"name": "いちごのショートケーキ", "mats": [6, 15, 28], "method": 3},
                 2: {"name": "りんごタルト", "mats": [by["りんご"], 6], "method": 3},
                 3: {"name": "ドーナツ", "mats": [6, 41], "method": 4},
                 4: {"name": "オレンジジュース", "mats": [by["オレンジ"]], "method": 5}}
        cases = [("ケーキが1.5倍の速さで売れる！", {1}),
                 ("タルトとパイが1.3倍の値段で売れる！", {2}),
                 ("りんごのお菓子が1.4倍の値段で売れる！", {2}),
                 ("揚げ菓子が1.5倍の速さで売れる！", {3}),
                 ("冷たいドリンクが1.5倍の速さで売れる！", {4}),
                 ("すべてのお菓子が1.3倍の速さと値段で売れる！", {1, 2, 3, 4}),
                 ("大人のお菓子が1.5倍の値段で売れる！", set()),
                 ("", set())]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(voices.mission_sweets(text, known, self.reader), expected)


    def test_most_mission_texts_of_the_catalog_read_as_sweets_of_their_own(self):
        root = ET.parse(os.path.join(self.assets, "data", "voice.xml")).getroot()
        names = {int(p.findtext("ID")): p.find("Name").findtext("Jap")
                 for p in ET.parse(os.path.join(self.assets, "data", "product.xml")).getroot()
                 .iter("product")}
        known = {n: {"name": names[n], "mats": s["materials"], "method": s["method"]}
                 for n, s in self.sweets.items()}
        missions = catalog.Catalog(self.assets).missions
        followed = 0
        for mission in root.iter("mission"):
            number = int(mission.findtext("ID"))
            texts = [t.findtext("Jap") for t in mission.iter("Text")]
            read = voices.mission_sweets(texts[0], known, self.reader)
            with self.subTest(mission=number, text=texts[0]):
                if read:
                    # A text that reads as sweets reads a good part of the mission's own.
                    own = missions[number][0]["sweets"]
                    self.assertGreaterEqual(len(read & own) * 3, len(own))
                    followed += 1
        self.assertGreaterEqual(followed, 23)

class Report(unittest.TestCase):
    def test_time_shares_add_up_to_a_hundred(self):
        for seconds in ({"a": 1, "b": 1, "c": 1}, {"a": 2, "b": 997, "c": 1},
                        {"a": 0.4, "b": 0.4, "c": 0.2}, {"a": 5}):
            with self.subTest(seconds=seconds):
                self.assertEqual(sum(report.shares(seconds).values()), 100)

    def test_without_the_plot_library_it_writes_nothing_and_fails(self):
        import contextlib
        import io
        import json
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            history = os.path.join(folder, "run.json")
            with open(history, "w") as out:
                json.dump({"seed": 7, "visits_per_day": 1, "minutes": 12,
                           "visits": [{"day": 1, "visit": 1}]}, out)
            saved = sys.modules.get("matplotlib")
            sys.modules["matplotlib"] = None      # import matplotlib now fails
            said = io.StringIO()
            try:
                with contextlib.redirect_stderr(said):
                    status = report.main([os.path.join(folder, "out"), history])
            finally:
                if saved is None:
                    del sys.modules["matplotlib"]
                else:
                    sys.modules["matplotlib"] = saved
            self.assertEqual(status, 1)
            self.assertIn("cannot draw the plots", said.getvalue())
            self.assertFalse(os.path.exists(os.path.join(folder, "out")))

    def test_visits_with_nothing_new_and_labels(self):
        rows = [{"day": 1, "visit": 1, "sweets_known": 1, "purchases": ["book 1"]},
                {"day": 1, "visit": 2, "sweets_known": 1, "purchases": []},
                {"day": 2, "visit": 1, "sweets_known": 2, "purchases": []},
                {"day": 2, "visit": 2, "sweets_known": 2, "mission": "ケーキ祭り"},
                {"day": 3, "visit": 1, "sweets_known": 2, "sale": "book"},
                {"day": 3, "visit": 2, "sweets_known": 2}]
        run = report.Run({"seed": 2027, "visits_per_day": 2, "minutes": 6, "visits": rows})
        self.assertEqual(report.nothing_new(run), [(1, 2), (3, 2)])
        self.assertEqual((run.label, run.key), ("seed 2027, 2 x 6 min", "s2027_v2_m6"))
        self.assertNotEqual(run.key, report.Run({"seed": 7, "visits_per_day": 2,
                                                 "minutes": 6, "visits": rows}).key)


def offer(n, price):
    return {"id": n, "price": price, "price_now": price}


class Shopping(unittest.TestCase):
    def test_choices(self):
        # (books bought, window level, books on sale, tools on sale, money, expected)
        cases = [
            ("the first book takes all the money it needs", set(), 1,
             [offer(1, 1000)], [], 1000, ("book", 1)),
            ("later a reserve stays back", {1}, 1, [offer(3, 2500)], [], 3000, None),
            ("the window tool wins over a dearer-for-its-priority book", {1}, 1,
             [offer(13, 9000)], [offer(4, 30000)], 40000, ("tool", 4)),
            ("a cheap book wins over the window tool", {1}, 1,
             [offer(7, 2000)], [offer(4, 30000)], 40000, ("book", 7)),
            ("nothing on sale", {1}, 2, [], [], 10 ** 6, None),
        ]
        for name, books, level, on_sale, tools, money, expected in cases:
            with self.subTest(name):
                plan = planner.Plan(7)
                plan.books = set(books)
                plan.window_level = level
                got = plan.choose(on_sale, tools, money)
                self.assertEqual((got[0], got[1]["id"]) if got else None, expected)

    def test_tools_change_what_the_player_has(self):
        plan = planner.Plan(7)
        for tool in (2, 5, 9):
            plan.bought("tool", tool)
        self.assertEqual(plan.methods(), {1, 2, 3})
        self.assertEqual(plan.window_level, 3)
        self.assertEqual(plan.farm_levels, [1, 3, 1, 1, 1])

    def test_repayment_waits_for_the_stores_and_never_passes_the_debt(self):
        plan = planner.Plan(7)
        self.assertEqual(plan.repayment(500000, 3000000), 0)
        plan.everything_bought = True
        plan.window_level = 3
        self.assertEqual(plan.repayment(500000, 3000000), 500000 - plan.reserve())
        self.assertEqual(plan.repayment(500000, 120000), 120000)
        self.assertEqual(plan.repayment(5000, 120000), 0)
        self.assertEqual(plan.repayment(500000, None), 0)


class Days(unittest.TestCase):
    def test_every_morning_starts_with_a_seed_of_its_own(self):
        import autoplay
        seeds = [autoplay.day_seed(7, day) for day in range(1, 61)]
        self.assertEqual(seeds[0], 7)               # day 1 is the run's own seed
        self.assertEqual(len(set(seeds)), 60)
        self.assertEqual(seeds, [autoplay.day_seed(7, day) for day in range(1, 61)])
        self.assertNotEqual(autoplay.day_seed(2027, 2), autoplay.day_seed(7, 2))
        self.assertLess(autoplay.day_seed((1 << 32) - 1, 60), 1 << 32)


class Cooking(unittest.TestCase):
    def test_makeable_and_shortfall_count_a_doubled_ingredient_twice(self):
        stock = {41: 5, 6: 1}
        self.assertEqual(planner.Plan.makeable([6, 41, 41], stock), 1)
        self.assertEqual(planner.Plan.makeable([6, 41, 41, 9], stock), 0)
        self.assertEqual(planner.Plan.shortfall([6, 41, 41], 3, stock), {6: 2, 41: 1})

    def test_experiments_are_untried_and_spare_enough_stock(self):
        plan = planner.Plan(7)
        stock = {33: 10, 41: 10, 6: 2, 29: 5}
        tried = {((33,), 2), ((33,), 3), ((41,), 2)}
        picked = plan.experiments(stock, tried, {2, 3}, 6)
        self.assertEqual(len(picked), 6)
        self.assertEqual(len({(tuple(sorted(m)), k) for m, k in picked}), 6)
        for mats, method in picked:
            self.assertNotIn((tuple(sorted(mats)), method), tried)
            self.assertNotIn(6, mats)   # two units are kept back
        self.assertEqual([len(m) for m, _ in picked[:3]], [1, 1, 1])


if __name__ == "__main__":
    unittest.main()
