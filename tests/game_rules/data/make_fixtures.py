#!/usr/bin/env python3
"""Writes the small catalogs the rules tests run on when the built asset folder has none.

Same shape as the game's catalogs (72 ingredients in three language blocks, 211 sweets,
35 books and 15 tools, 136 voices and 30 missions), with plain made-up content and a few
deliberate oddities the tests rely on: sweet 6 repeats sweet 1's recipe, sweet 3 lists
ingredient 3 twice, sweet 2 has a single ingredient, sweet 5 yields ingredient 70, book 2
also teaches sweet 1, and mission 3 has a range written backwards.
"""
import itertools
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
LANGS = (("Jap", ""), ("Chi", "(繁)"), ("Sim", "(简)"))


def loc(tag, text):
    inner = "".join(f"<{l}>{text}{suffix}</{l}>" for l, suffix in LANGS)
    return f"<{tag}>{inner}</{tag}>"


def write(name, body):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n' + body + "\n")


def mats():
    blocks = []
    for _, suffix in LANGS:
        entries = []
        for i in range(1, 73):
            entries.append(
                f"<mat><ID>{i}</ID><Name>食材{i}{suffix}</Name>"
                f"<FarmCategory>{(i - 1) % 5 + 1}</FarmCategory><Desc>説明{i}{suffix}</Desc>"
                f"<Level>{1 + (i - 1) // 30}</Level><Price>{10 * i}</Price>"
                f"<DiscountPrice>{8 * i}</DiscountPrice><HintName>ヒント{i}</HintName>"
                f"<Rate>{i % 7}</Rate></mat>")
        blocks.append("<lang>" + "".join(entries) + "</lang>")
    write("mat.xml", "<mats>" + "".join(blocks) + "</mats>")


def products():
    fixed = {
        1: ("2,1", 3, 0, 300),
        2: ("7", 3, 0, 120),
        3: ("3,3", 2, 0, 500),
        4: ("4,5,6", 1, 0, 800),
        5: ("12,3", 2, 70, 250),
        6: ("1,2", 3, 0, 999),
    }
    used = {(tuple(sorted(int(x) for x in m.split(","))), meth) for m, meth, _, _ in fixed.values()}
    pool = itertools.chain(
        ((a, b) for a in range(8, 60) for b in range(a + 1, 60)),
    )
    entries = []
    for i in range(1, 212):
        if i in fixed:
            materials, method, side, price = fixed[i]
        else:
            method = (i % 5) + 1
            while True:
                combo = next(pool)
                if (combo, method) not in used:
                    break
            used.add((combo, method))
            materials = ",".join(str(x) for x in reversed(combo))
            side = 9 if i % 10 == 0 else 0
            price = 100 + 10 * i
        entries.append(
            f"<product><ID>{i}</ID><Method>{method}</Method><Material>{materials}</Material>"
            f"<SideProduct>{side}</SideProduct><price>{price}</price>"
            + loc("Name", f"菓子{i}") + loc("Desc", f"説明{i}") + loc("HintDesc", f"ヒント{i}")
            + "</product>")
    write("product.xml", "<products>" + "".join(entries) + "</products>")


def store():
    books = []
    for n in range(1, 36):
        recipes = [3 * n - 2, 3 * n - 1, 3 * n]
        if n == 2:
            recipes.append(1)
        books.append(
            f"<book><ID>{n}</ID><GetRecipe>{','.join(map(str, recipes))}</GetRecipe>"
            f"<Price>{1000 * n}</Price><DiscountPrice>{800 * n}</DiscountPrice>"
            + loc("Name", f"本{n}") + loc("Desc", f"本の説明{n}") + "</book>")
    tools = []
    for n in range(1, 16):
        tools.append(
            f"<tool><ID>{n}</ID>" + loc("Name", f"道具{n}") + loc("Desc", f"道具の説明{n}")
            + f"<Price>{5000 * n}</Price><DiscountPrice>{4000 * n}</DiscountPrice></tool>")
    write("store.xml", "<store><books>" + "".join(books) + "</books><tools>" + "".join(tools)
          + "</tools></store>")


def voices():
    entries = []
    for n in range(1, 137):
        kind = 2 if 28 <= n <= 103 else 1
        entries.append(f"<voice><ID>{n}</ID>" + loc("Content", f"声{n}")
                       + f"<ClassType>{kind}</ClassType></voice>")
    missions = []
    for m in range(1, 31):
        variants = 2 if m in (1, 2, 10, 16, 26) else 1
        texts = "".join(loc("Text", f"依頼{m}-{t}") for t in range(variants))
        effect_texts = "".join(loc("EffectText", f"効果{m}-{t}") for t in range(variants))
        if m == 3:
            nums = "<SweetsNum>3~1,5</SweetsNum>"
        else:
            nums = "".join(f"<SweetsNum>{m},{m + 40}~{m + 42}</SweetsNum>" if t == 0
                           else f"<SweetsNum>{m + 100}</SweetsNum>" for t in range(variants))
        effects = "".join(
            "<Effect><EffectType>{}</EffectType><EffectValue>{}</EffectValue></Effect>".format(
                "speed" if (m + t) % 2 == 0 else "price", "2.0" if (m + t) % 2 == 0 else "1.5")
            for t in range(variants))
        missions.append(
            f"<mission><ID>{m}</ID>" + loc("Name", f"依頼名{m}")
            + f"<TextArray>{texts}</TextArray><EffectTextArray>{effect_texts}</EffectTextArray>"
            + f"<SweetsNumArray>{nums}</SweetsNumArray><EffectArray>{effects}</EffectArray>"
            + "</mission>")
    write("voice.xml", "<town><voices>" + "".join(entries) + "</voices><missions>"
          + "".join(missions) + "</missions></town>")


if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    mats()
    products()
    store()
    voices()
