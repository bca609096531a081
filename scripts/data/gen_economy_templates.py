#!/usr/bin/env python3
"""Writes the battle pool templates of the run economy (assets/BattlePool/) and adds their pools to
the battle pool list (BattlePool/BattlePools.json): floating texts, gain tips, wooden chests, the
shop trader, ad buildings and the poison clouds.

Run from anywhere:  python3 scripts/data/gen_economy_templates.py
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
POOL_DIR = os.path.join(ROOT, "assets", "BattlePool")
POOL_LIST = os.path.join(POOL_DIR, "BattlePools.json")

PLAYER_WEAPON, STAGE_COMMON = 6, 11


def sprite(shape, size, color, **extra):
    s = {"shape": shape, "size": size, "color": color}
    s.update(extra)
    return s


def renderer(spr, layer="Units", order=0):
    return {"type": "SpriteRenderer", "sprite": spr, "sortingLayer": layer, "sortingOrder": order}


def text_row(name, cls, size, color="#FFFFFF"):
    return {"name": name, "components": [
        {"type": "WorldText", "size": size, "color": color, "sortingLayer": "Effects", "sortingOrder": 50},
        {"type": cls}]}


def hit_animator():
    return {"type": "Animator", "defaultState": "Idle", "parameters": {"TriggerHit": "trigger"},
            "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": {"scale": [[0, 1], [1, 1]]}},
                       {"name": "Hit", "length": 0.2, "next": "Idle",
                        "tracks": {"scale": [[0, 1], [0.08, [1.15, 0.88]], [0.2, 1]]}}],
            "transitions": [{"from": "Any", "to": "Hit", "trigger": "TriggerHit"}]}


TEMPLATES = {
    "HeartText": text_row("HeartText", "TipsText", 0.36),
    "InfoText": text_row("InfoText", "TipsText", 0.42),
    "CoinTipsText": text_row("CoinTipsText", "CoinTipsText", 0.4, "#FFD34D"),
    "CrystalTipsText": text_row("CrystalTipsText", "CrystalTipsText", 0.4, "#7FE0FF"),
    "AttTipsText": text_row("AttTipsText", "AttTipsText", 0.4, "#8DFF4C"),
    "WoodenChest": {"name": "WoodenChest", "layer": STAGE_COMMON, "components": [
        {"type": "WoodenChest"},
        {"type": "BoxCollider2D", "size": [0.8, 0.7], "isTrigger": True}],
        "children": [{"name": "Body", "components": [
            renderer(sprite("icon", [0.9, 0.9], "#C08A50", icon="Chests/chest_1", pixelsPerUnit=160, outline=3,
                            outlineColor="#3A2410"), order=1),
            hit_animator()]}]},
    "ShopNPC": {"name": "ShopNPC", "layer": STAGE_COMMON, "components": [
        {"type": "ShopNPC"},
        {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True}],
        "children": [{"name": "Body", "components": [
            renderer(sprite("capsule", [0.6, 0.9], "#8E5BD8", outline=3, outlineColor="#2E1A4D"), order=2)]},
            {"name": "Sign", "position": [0, 0.75], "components": [
                renderer(sprite("circle", [0.34, 0.34], "#FFD34D", outline=2, outlineColor="#6B4E00"), order=3)]}]},
    "GameADBuild": {"name": "GameADBuild", "layer": STAGE_COMMON, "components": [
        {"type": "GameADBuild"},
        {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": True}],
        "children": [{"name": "Body", "components": [
            renderer(sprite("box", [0.9, 0.7], "#2D3A4F", cornerRadius=0.1, outline=3, outlineColor="#0F1520"), order=1)]},
            {"name": "Screen", "components": [
                renderer(sprite("box", [0.7, 0.45], "#57E3A8", cornerRadius=0.05), order=2)]}]},
    "PoisonousFog": {"name": "PoisonousFog", "layer": PLAYER_WEAPON, "components": [
        {"type": "PoisonousFog"},
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": True},
        renderer(sprite("glow", [1.0, 1.0], "#7CFF5A55", softness=1.6), layer="Effects", order=0)],
        "children": [{"name": "Particle", "components": [{
            "type": "ParticleEmitter", "playOnAwake": False, "loop": False, "duration": 3, "rate": 6,
            "lifetime": [3, 3], "speed": [0.05, 0.15], "radius": 0.35, "size": [0.35, 0.1],
            "colorOverLife": [[0, "#8CFF6AAA"], [1, "#8CFF6A00"]], "sortingLayer": "Effects"}]}]},
}

CAPACITY = {"HeartText": 48, "InfoText": 6, "CoinTipsText": 6, "CrystalTipsText": 6, "AttTipsText": 6,
            "WoodenChest": 4, "ShopNPC": 1, "GameADBuild": 5, "PoisonousFog": 16}
# Damage numbers are looks only: past this many rising at once (a crowd of a thousand and more under
# fire) the next hit shows none, rather than making copies in the middle of a battle. The rising
# numbers' list holds as many.
MAX_COUNT = {"HeartText": 512}


def main():
    for name, doc in TEMPLATES.items():
        with open(os.path.join(POOL_DIR, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")
    with open(POOL_LIST, encoding="utf-8") as f:
        pool_list = json.load(f)
    pools = [p for p in pool_list["pools"] if p["ID"] not in TEMPLATES]
    for name in TEMPLATES:
        entry = {"ID": name, "Template": "BattlePool/" + name, "InitialCapacity": CAPACITY[name]}
        if name in MAX_COUNT:
            entry["MaxCount"] = MAX_COUNT[name]
        pools.append(entry)
    pool_list["pools"] = pools
    with open(POOL_LIST, "w", encoding="utf-8") as f:
        json.dump(pool_list, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
