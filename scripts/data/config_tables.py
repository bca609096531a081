"""What the data generators share: the config tables' writers and readers, rewards, and the text
pairs a generator collects for its block of the string tables (string_blocks).

A table is assets/config/<name>.json, one row a line, members in the order given and texts as
they are (not escaped to ASCII), so a re-run rewrites it byte for byte.
Import from scripts/data:  from config_tables import dumps, write_rows, ...
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONFIG = os.path.join(ROOT, "assets", "config")


def dumps(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def write_rows(name, rows):
    """A table of rows, one a line."""
    with open(os.path.join(CONFIG, name + ".json"), "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(dumps(r) for r in rows) + "\n]\n")


def write_settings(name, value):
    """A table that is one object on one line."""
    with open(os.path.join(CONFIG, name + ".json"), "w", encoding="utf-8") as f:
        f.write(dumps(value) + "\n")


def load(name):
    """A table another generator wrote (run that one first: scripts/generate keeps the order)."""
    with open(os.path.join(CONFIG, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def reward(goods, count):
    return {"GoodsID": goods, "Count": count}


class TextPairs(dict):
    """tag -> (English, Chinese), in the order first added; a tag is added once with one text."""

    def add(self, tag, en, cn):
        assert self.get(tag, (en, cn)) == (en, cn), tag
        self[tag] = (en, cn)
        return tag
