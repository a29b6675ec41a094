"""Builds product.xml and store.xml (and, through voices.py, voice.xml and the string tables)."""
import os

import books
import english
import sweets
import xmlout

# Names of the cooking methods as the kitchen's buttons show them; hints print them in blue.
METHOD_NAMES = {
    1: ("冷やす", "冷藏", "冷藏"),
    2: ("そのまま", "原樣", "原样"),
    3: ("焼く", "烘烤", "烘烤"),
    4: ("揚げる", "油炸", "油炸"),
    5: ("飲み物", "飲品", "饮品"),
}

# Hint phrasings per method and language; {L} is the red ingredient list, {M} the blue method.
HINT_TEMPLATES = {
    1: (("{L}を混ぜて【{M}】と、ひんやり固まります。", "{L}を合わせて、冷蔵庫で【{M}】。",
         "{L}を合わせて【{M}】と、ぷるんとした口当たりに。", "ひんやり仕上げるなら、{L}を【{M}】。"),
        ("把{L}拌勻後【{M}】，就會冰涼凝固。", "將{L}混合，放進冰箱【{M}】。",
         "把{L}混在一起【{M}】，口感滑嫩。", "想做冰涼點心，就把{L}拿去【{M}】。"),
        ("把{L}拌匀后【{M}】，就会冰凉凝固。", "将{L}混合，放进冰箱【{M}】。",
         "把{L}混在一起【{M}】，口感嫩滑。", "想做冰凉点心，就把{L}拿去【{M}】。")),
    2: (("{L}を【{M}】盛りつければできあがり。", "{L}を【{M}】きれいに並べて。",
         "{L}を【{M}】合わせるだけの、手軽なひと品。", "火を使わずに、{L}を【{M}】組みあわせて。"),
        ("{L}保持【{M}】裝盤就完成了。", "把{L}保持【{M}】漂亮地擺好。",
         "只要把{L}保持【{M}】組合就好，簡單又快速。", "不用開火，把{L}保持【{M}】搭在一起。"),
        ("{L}保持【{M}】装盘就完成了。", "把{L}保持【{M}】漂亮地摆好。",
         "只要把{L}保持【{M}】组合就好，简单又快速。", "不用开火，把{L}保持【{M}】搭在一起。")),
    3: (("{L}を混ぜて、オーブンでこんがり【{M}】。", "{L}を合わせて、じっくり【{M}】。",
         "{L}を使って【{M}】と、甘い香りが広がります。", "こんがり色づくまで、{L}を【{M}】。"),
        ("把{L}拌勻，放進烤箱【{M}】。", "將{L}混合後慢慢【{M}】。",
         "用{L}來【{M}】，甜香四溢。", "把{L}【{M}】到金黃上色。"),
        ("把{L}拌匀，放进烤箱【{M}】。", "将{L}混合后慢慢【{M}】。",
         "用{L}来【{M}】，甜香四溢。", "把{L}【{M}】到金黄上色。")),
    4: (("{L}を油でからりと【{M}】。", "{L}をあつあつの油で【{M}】。",
         "{L}をからっと【{M}】と、香ばしく仕上がります。", "熱い油で{L}を【{M}】、あつあつをどうぞ。"),
        ("把{L}下鍋【{M}】得酥酥脆脆。", "將{L}放進熱油裡【{M}】。",
         "把{L}【{M}】得金黃酥脆，香氣十足。", "將{L}放進熱油【{M}】，趁熱享用。"),
        ("把{L}下锅【{M}】得酥酥脆脆。", "将{L}放进热油里【{M}】。",
         "把{L}【{M}】得金黄酥脆，香气十足。", "将{L}放进热油【{M}】，趁热享用。")),
    5: (("{L}で【{M}】を作りましょう。", "{L}を合わせて【{M}】に。",
         "{L}をグラスで合わせて【{M}】にしましょう。", "のどをうるおす【{M}】は、{L}から。"),
        ("用{L}調成一杯【{M}】吧。", "把{L}混合做成【{M}】。",
         "把{L}倒進杯裡混合，做成【{M}】吧。", "用{L}做成一杯解渴的【{M}】。"),
        ("用{L}调成一杯【{M}】吧。", "把{L}混合做成【{M}】。",
         "把{L}倒进杯里混合，做成【{M}】吧。", "用{L}做成一杯解渴的【{M}】。")),
}

# Markup over the food-store cost of a recipe's ingredients, by method: the methods that need a
# tool pay a little more, as-is pays least.
PRICE_MARKUP = {1: 3.3, 2: 2.75, 3: 3.0, 4: 3.4, 5: 3.2}
PRICE_BASE = 20
GOLDEN_EGG = 70
GOLDEN_EGG_FACTOR = 1.05

COVERS = {1: 74, 2: 62, 3: 1, 4: 17, 5: 31, 6: 12, 7: 81, 8: 32, 9: 43, 10: 53, 11: 71, 12: 157,
          13: 82, 14: 54, 15: 146, 16: 87, 17: 91, 18: 98, 19: 110, 20: 104, 21: 126, 22: 121,
          23: 132, 24: 107, 25: 137, 26: 2, 27: 151, 28: 27, 29: 194, 30: 189, 31: 193, 32: 182,
          33: 172, 34: 186, 35: 205}


def unit_cost(mat):
    return mat["price"] / 10.0 if mat["id"] == 6 else float(mat["price"])


def sweet_price(sweet, mats):
    plain = 0.0
    golden = 0.0
    for i in sweet["mats"]:
        if i == GOLDEN_EGG:
            golden += GOLDEN_EGG_FACTOR * unit_cost(mats[i - 1])
        else:
            plain += unit_cost(mats[i - 1])
    raw = PRICE_MARKUP[sweet["method"]] * plain + PRICE_BASE + golden
    return int(raw / 10.0 + 0.5) * 10


def ingredient_list(sweet, mats, lang):
    counts = []
    for i in sweet["mats"]:
        for entry in counts:
            if entry[0] == i:
                entry[1] += 1
                break
        else:
            counts.append([i, 1])
    parts = []
    for i, n in counts:
        name = "「" + mats[i - 1]["name"][lang] + "」"
        if n == 2:
            name = (name + "ふたつ", "兩份" + name, "两份" + name)[lang]
        parts.append(name)
    if lang == 0:
        return "と".join(parts)
    if len(parts) == 1:
        return parts[0]
    return "、".join(parts[:-1]) + "和" + parts[-1]


def hint(sweet, mats, lang):
    variants = HINT_TEMPLATES[sweet["method"]][lang]
    template = variants[sweet["id"] % len(variants)]
    return template.format(L=ingredient_list(sweet, mats, lang), M=METHOD_NAMES[sweet["method"]][lang])


def write_products(root, all_sweets, mats):
    body = ""
    for s in all_sweets:
        ind = "    "
        body += "  <product>\n"
        body += xmlout.text("ID", s["id"], ind)
        body += xmlout.text("Method", s["method"], ind)
        body += xmlout.text("Material", ",".join(str(i) for i in s["mats"]), ind)
        body += xmlout.text("SideProduct", s["side"], ind)
        body += xmlout.text("price", sweet_price(s, mats), ind)
        body += xmlout.localized("Name", s["name"], ind, english.text("sweet", s["id"], "Name"))
        body += xmlout.localized("Desc", s["desc"], ind, english.text("sweet", s["id"], "Desc"))
        body += xmlout.localized("HintDesc", tuple(hint(s, mats, k) for k in range(3)), ind,
                                 english.text("sweet", s["id"], "HintDesc"))
        body += "  </product>\n"
    xmlout.write(os.path.join(root, "assets", "data", "product.xml"), body, "products")


def book_recipes(book_id, all_sweets):
    ids = [s["id"] for s in all_sweets if s["book"] == book_id]
    cover = COVERS[book_id]
    assert cover in ids, (book_id, cover)
    return [cover] + [i for i in ids if i != cover]


def discount(price):
    return int(price * 0.7 / 10.0 + 0.5) * 10


def write_store(root, all_sweets):
    body = "  <books>\n"
    for b in books.parse_books():
        ind = "      "
        body += "    <book>\n"
        body += xmlout.text("ID", b["id"], ind)
        body += xmlout.text("GetRecipe", ",".join(str(i) for i in book_recipes(b["id"], all_sweets)), ind)
        body += xmlout.text("Price", b["price"], ind)
        body += xmlout.text("DiscountPrice", discount(b["price"]), ind)
        body += xmlout.localized("Name", b["name"], ind, english.text("book", b["id"], "Name"))
        body += xmlout.localized("Desc", b["desc"], ind, english.text("book", b["id"], "Desc"))
        body += "    </book>\n"
    body += "  </books>\n  <tools>\n"
    for t in books.parse_tools():
        ind = "      "
        body += "    <tool>\n"
        body += xmlout.text("ID", t["id"], ind)
        body += xmlout.localized("Name", t["name"], ind, english.text("tool", t["id"], "Name"))
        body += xmlout.localized("Desc", t["desc"], ind, english.text("tool", t["id"], "Desc"))
        body += xmlout.text("Price", t["price"], ind)
        body += xmlout.text("DiscountPrice", discount(t["price"]), ind)
        body += "    </tool>\n"
    body += "  </tools>\n"
    xmlout.write(os.path.join(root, "assets", "data", "store.xml"), body, "store")


def write_all(root, mats):
    all_sweets = sweets.parse()
    write_products(root, all_sweets, mats)
    write_store(root, all_sweets)
    try:
        import voices
    except ImportError:
        return
    voices.write_all(root, all_sweets)
    import strings
    strings.write_all(root)
