"""The store checker on store files written here: each case changes a saved game the way the
game would (or would not) and says whether the checker must accept it.

Run: python3 -m unittest discover -s tools/autoplay -p "test_*.py"
"""
import os
import sqlite3
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ledger  # noqa: E402

SALT = "Test-Salt-12"
BOOK_3 = "KEY_BOOK_FLAG _3"


class StoreFile:
    """A settings store in the game's format, every value signed as the game signs it."""

    def __init__(self, folder):
        self.path = os.path.join(folder, ledger.STORE_FILE)
        with sqlite3.connect(self.path) as db:
            db.execute("PRAGMA journal_mode=WAL")
            db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT, value TEXT)")

    def put(self, key, value, kind=None, sign=True):
        kind = kind or ("int" if isinstance(value, int) else "string")
        text = str(value)
        with sqlite3.connect(self.path) as db:
            db.execute("INSERT OR REPLACE INTO settings VALUES (?, ?, ?)", (key, kind, text))
            if sign:
                db.execute("INSERT OR REPLACE INTO settings VALUES (?, 'string', ?)",
                           (key + ledger.SIGNATURE_SUFFIX,
                            ledger.signature(key, ledger.signed_text(kind, text), SALT)))

    def window(self, sweets, start=1000):
        self.put("KEY_HOW_MANY_PRODUCT_IN_STORE", ",".join(map(str, sweets)) or "-")
        for k, _ in enumerate(sweets, start=1):
            self.put("KEY_PRODUCT_PRODUCE_SAVED_TIME_%d" % k, "%d:40;30" % (start + 15 * k))

    def history(self, sweets):
        self.put("KEY_SOLD_HISTORY", len(sweets))
        for k, sweet in enumerate(sweets, start=1):
            self.put("KEY_SOLD_HISTORY_%d" % k, sweet)


class LedgerTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.store = StoreFile(self.folder.name)
        s = self.store
        s.put("KEY_MONEY", 10000)
        s.put(BOOK_3, 1)
        s.put("KEY_RECIPE_STATUS_1", 2)
        s.put("KEY_ITEM_IN_INVENTORY_6", 20)
        s.window([1, 1, 74])          # strawberry shortcake 150, 150; sweet 74
        s.history([2])
        self.ledger = ledger.Ledger(self.folder.name, salt=SALT)
        self.price_74 = self.ledger.catalog.sweets[74]["price"]

    def tearDown(self):
        self.folder.cleanup()

    def restart(self):
        self.tearDown()
        self.setUp()

    def baseline(self):
        """The store as it is now becomes the checker's starting point."""
        self.ledger = ledger.Ledger(self.folder.name, salt=SALT)

    def sell_first_shortcake(self):
        self.store.window([1, 74], start=1015)
        self.store.history([1, 2])

    def assertFault(self, actions, *words):
        with self.assertRaises(ledger.LedgerFault) as raised:
            self.ledger.check(actions)
        for word in words:
            self.assertIn(word, str(raised.exception))

    def test_a_sale_a_purchase_and_a_payment_explain_the_money(self):
        self.sell_first_shortcake()
        self.store.put(BOOK_3, 2)
        self.store.put("KEY_DEBT_VALUE", 2999000)
        self.store.put("KEY_MONEY", 10000 + 150 - 2500 - 1000)
        actions = [{"kind": "buy_book", "id": 3, "price": 2500, "discount": False},
                   {"kind": "repay", "amount": 1000}]
        summary = self.ledger.check(actions)
        self.assertEqual(summary["sold"], 1)
        self.assertEqual(summary["debt"], 2999000)
        self.assertEqual(actions, [], "explained actions are consumed")
        # The next step starts from this snapshot: nothing changed, nothing to explain.
        self.assertEqual(self.ledger.check([])["sold"], 0)

    def test_money_from_nowhere_is_a_fault(self):
        self.store.put("KEY_MONEY", 10100)
        self.assertFault([], "money went from 10000 to 10100", "100 unexplained")

    def test_prices_off_the_catalog_are_faults(self):
        cases = [
            ({"kind": "buy_book", "id": 3, "price": 2400, "discount": False}, BOOK_3, 2, 7600),
            ({"kind": "buy_food", "id": 6, "units": 10, "count": 1, "price": 70,
              "unit_price": 70, "discount": False}, "KEY_ITEM_IN_INVENTORY_6", 30, 9930),
        ]
        for action, key, value, money in cases:
            with self.subTest(action=action["kind"]):
                self.restart()
                self.store.put(key, value)
                self.store.put("KEY_MONEY", money)
                self.assertFault([action], "the catalog asks")

    def test_a_discount_price_is_accepted(self):
        self.store.put(BOOK_3, 2)
        self.store.put("KEY_MONEY", 10000 - 1750)
        self.ledger.check([{"kind": "buy_book", "id": 3, "price": 1750, "discount": True}])

    def test_an_item_bought_without_a_purchase_is_a_fault(self):
        self.store.put(BOOK_3, 2)
        self.assertFault([], "book 3: status 1 -> 2 with 0 purchases")

    def test_a_value_edited_outside_the_game_fails_its_signature(self):
        self.store.put("KEY_MONEY", 99999, sign=False)   # the old signature stays
        self.assertFault([], "signature of KEY_MONEY does not verify")

    def test_the_debt_follows_the_payments(self):
        self.store.put("KEY_DEBT_VALUE", 2999500)
        self.store.put("KEY_MONEY", 9000)
        self.assertFault([{"kind": "repay", "amount": 1000}],
                         "the debt went from 3000000 to 2999500 with 1000 repaid")

    def test_stock_changes_by_harvest_cooking_and_side_products_only(self):
        # Ingredient 6 (flour, category 1) rises by 10: a tap on the farm explains it (it may
        # fall on the flour whatever the player aimed at), no tap does not.
        self.store.put("KEY_ITEM_IN_INVENTORY_6", 30)
        self.assertFault([], "ingredient 6", "10 units")
        self.restart()
        self.store.put("KEY_ITEM_IN_INVENTORY_6", 30)
        self.ledger.check([{"kind": "harvest", "area": 3}])
        # Cooking a shortcake (6, 15, 28) that goes into the window takes one of each; its side
        # product (69) may come with it.
        s = self.store
        for mat, units in ((6, 30), (15, 3), (28, 3), (69, 0)):
            s.put("KEY_ITEM_IN_INVENTORY_%d" % mat, units)
        self.baseline()
        for mat, units in ((6, 29), (15, 2), (28, 2), (69, 1)):
            s.put("KEY_ITEM_IN_INVENTORY_%d" % mat, units)
        s.window([1, 1, 74, 1])
        self.ledger.check([{"kind": "cook", "mats": [6, 15, 28], "method": 3, "sweet": 1}])
        # The same change without the cook: the units are gone and the sweet came from nowhere.
        for mat, units in ((6, 28), (15, 1), (28, 1)):
            s.put("KEY_ITEM_IN_INVENTORY_%d" % mat, units)
        s.window([1, 1, 74, 1, 1])
        self.assertFault([], "ingredient 15", "more units gone than cooking used",
                         "sweet 1 came into the window")

    def test_a_harvest_brings_only_what_the_area_grows_at_its_level(self):
        # Flour area (3): ingredient 12 grows from level 2; jam (69) never grows.
        cases = [("KEY_ITEM_IN_INVENTORY_12", 4, {}, "ingredient 12"),
                 ("KEY_ITEM_IN_INVENTORY_12", 4, {"KEY_FARM_LEVEL_3": 2}, None),
                 ("KEY_ITEM_IN_INVENTORY_69", 4, {}, "ingredient 69")]
        for key, units, levels, fault in cases:
            with self.subTest(key=key, levels=levels):
                self.restart()
                for level_key, level in levels.items():
                    self.store.put(level_key, level)
                self.baseline()
                self.store.put(key, units)
                area = 4 if key.endswith("_69") else 3
                harvest = [{"kind": "harvest", "area": area}]
                if fault:
                    self.assertFault(harvest, fault, "from no purchase, harvest")
                else:
                    self.ledger.check(harvest)

    def test_a_harvest_brings_what_its_draws_allow(self):
        # Animals (area 0): 3 to 6 draws at level 1, 6 to 10 at level 3; milk (9) comes one to
        # three units a draw, egg white... every other animal ingredient one. Flour 6 comes five.
        cases = [
            ("level 1, six draws of milk at three", 1, {9: 18}, [], None),
            ("level 1, 19 units of milk", 1, {9: 19}, [], "more than the 1 taps"),
            ("one tap, milk and flour", 1, {9: 3, 6: 5}, ["and flour"], "more than the 1 taps"),
            ("level 3, 30 units of milk", 3, {9: 30}, [], None),
            ("level 1, two harvests", 1, {9: 30, 41: 6}, [0], None),
            ("flour comes five a draw", 1, {6: 7}, ["flour"], "comes 5 a draw"),
            ("the first harvest's fixed yield", 1, {41: 20}, ["first"], None),
            ("a first harvest short of its yield", 1, {41: 12}, ["first"], "fixed yield is 20"),
        ]
        for name, level, units, extra, fault in cases:
            with self.subTest(name):
                self.restart()
                s = self.store
                s.put("KEY_FARM_LEVEL_0", level)
                s.put("KEY_TUTORIAL_FARM_FLAG_1", 0 if "first" in extra else 1)
                s.put("KEY_TUTORIAL_FARM_FLAG_4", 1)
                self.baseline()
                harvests = [{"kind": "harvest", "area": 0}] * (1 + extra.count(0))
                if "flour" in extra and "and flour" not in extra:
                    harvests = [{"kind": "harvest", "area": 3}]
                if "first" in extra:
                    s.put("KEY_TUTORIAL_FARM_FLAG_1", 1)
                for mat, n in units.items():
                    s.put("KEY_ITEM_IN_INVENTORY_%d" % mat, n + (20 if mat == 6 else 0))
                if fault:
                    self.assertFault(harvests, fault)
                else:
                    self.ledger.check(harvests)

    def test_recipes_are_learned_by_books_and_made_by_cooking(self):
        book = self.ledger.catalog.books[3]
        taught = next(r for r in book["recipes"] if r != 1)   # sweet 1 is made already
        cases = [
            ("a bought book teaches", {"KEY_RECIPE_STATUS_%d" % taught: 1, BOOK_3: 2},
             [{"kind": "buy_book", "id": 3, "price": book["price"], "discount": False}],
             10000 - book["price"], None),
            ("learned with no book", {"KEY_RECIPE_STATUS_%d" % taught: 1}, [], 10000,
             "became learned with no book"),
            ("made with no cooking", {"KEY_RECIPE_STATUS_%d" % taught: 2}, [], 10000,
             "became made with no cooking"),
            ("forgotten", {"KEY_RECIPE_STATUS_1": 0}, [], 10000, "went back from status 2"),
        ]
        for name, keys, actions, money, fault in cases:
            with self.subTest(name):
                self.restart()
                for key, value in keys.items():
                    self.store.put(key, value)
                self.store.put("KEY_MONEY", money)
                if fault:
                    self.assertFault(actions, fault)
                else:
                    self.ledger.check(actions)

    def test_levels_rise_only_with_the_tool_that_raises_them(self):
        tools = self.ledger.catalog.tools
        buy = lambda n: {"kind": "buy_tool", "id": n, "price": tools[n]["price"],
                         "discount": False}
        cases = [
            ("tool 12 raises flour to 2", {"KEY_FARM_LEVEL_3": 2, "KEY_TOOL_FLAG_12": 2}, [12],
             None),
            ("flour at 2 with no tool", {"KEY_FARM_LEVEL_3": 2}, [], "farm area 3 went from"),
            ("tool 6 does not raise flour", {"KEY_FARM_LEVEL_3": 2, "KEY_TOOL_FLAG_6": 2}, [6],
             "farm area 3 went from"),
            ("the window's flag with no tool", {"KEY_SHOW_WINDOW_FLAG": 1}, [],
             "KEY_SHOW_WINDOW_FLAG went from 0 to 1"),
        ]
        for name, keys, bought, fault in cases:
            with self.subTest(name):
                self.restart()
                for key, value in keys.items():
                    self.store.put(key, value)
                self.store.put("KEY_MONEY", 10000 - sum(tools[n]["price"] for n in bought))
                actions = [buy(n) for n in bought]
                if fault:
                    self.assertFault(actions, fault)
                else:
                    self.ledger.check(actions)

    def test_a_first_making_learns_the_sweet_and_always_gives_its_side_product(self):
        for side_units, fault in ((1, None), (0, "ingredient 69")):
            with self.subTest(side_units=side_units):
                self.restart()
                s = self.store
                s.put("KEY_RECIPE_STATUS_1", 1)
                for mat in (15, 28):
                    s.put("KEY_ITEM_IN_INVENTORY_%d" % mat, 1)
                self.baseline()
                s.put("KEY_RECIPE_STATUS_1", 2)
                for mat, units in ((6, 19), (15, 0), (28, 0), (69, side_units)):
                    s.put("KEY_ITEM_IN_INVENTORY_%d" % mat, units)
                cook = [{"kind": "cook", "mats": [6, 15, 28], "method": 3, "sweet": 1}]
                if fault:
                    self.assertFault(cook, fault, "more units gone")
                else:
                    self.assertEqual(self.ledger.check(cook)["sold"], 0, "nothing was placed")

    def test_units_in_the_kitchen_slots_still_count_as_stock(self):
        self.store.put("KEY_ITEM_IN_INVENTORY_6", 19)
        self.store.put("KEY_KITCHEN_SLOT_UNITS", "6,0,0")
        self.ledger.check([])

    def test_a_mission_price_factor_explains_a_dearer_sale(self):
        self.sell_first_shortcake()
        self.store.put("KEY_MONEY", 10000 + ledger.sale_income(150, 1.3))   # mission 1
        self.ledger.check([])

    def test_the_sales_history_must_name_what_sold(self):
        self.store.window([1, 74], start=1015)
        self.store.history([74, 2])
        self.store.put("KEY_MONEY", 10150)
        self.assertFault([], "sales history's newest [74]")

    def test_without_a_salt_given_the_environment_names_it(self):
        previous = os.environ.get("PASTELIA_SALT")
        os.environ["PASTELIA_SALT"] = SALT
        try:
            checker = ledger.Ledger(self.folder.name)
        finally:
            if previous is None:
                del os.environ["PASTELIA_SALT"]
            else:
                os.environ["PASTELIA_SALT"] = previous
        self.assertEqual(checker.snapshot.money(), 10000, "the first snapshot verifies")
        self.store.put("KEY_MONEY", 10100)
        with self.assertRaises(ledger.LedgerFault):
            checker.check([])

    def test_a_store_that_is_not_there_yet_reads_as_a_new_game(self):
        with tempfile.TemporaryDirectory() as empty:
            fresh = ledger.Ledger(empty, salt=SALT)
            self.assertEqual(fresh.snapshot.money(), ledger.START_MONEY)
            self.assertEqual(fresh.snapshot.debt(), ledger.START_DEBT)


if __name__ == "__main__":
    unittest.main()
