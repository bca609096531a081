#!/usr/bin/env python3
"""Writes the monster tables and templates from the design below. Run: python3 scripts/data/gen_monsters.py

Outputs:
  assets/config/MonsterDataConfig_B.json   one row per monster kind of every monster chapter
  assets/config/MonsterSkillDataConfig.json the skill rows the kinds name
  assets/Monsters/<Family><Kind>.json      one template per kind (shapes and colours from data)
  assets/Monsters/MonsterExtendObj.json    the object every monster adds at its first start
  assets/MonsterBullets/<Name>.json        the bullet sprites
  assets/MonsterDrop/Mon-BossSK001A.json   the falling stone of the DropStone skill, and its impact (…B)
  assets/BattlePool/<Id>.json              the skills' pooled objects (venom pools, teleport and rage
                                           effects), added to the battle pool list BattlePools.json

Monster chapters ("families") 1 to 12; family k serves the chapters 3k-2 .. 3k of the chapter table
(family 12 serves row 34 only, the home's last chapter).
Every family numbers its kinds alike (ChapterSubID), as the chapter waves name them:
  1 normal  2 fast  3 tough  4 shooting  5 dashing  6 splitting  7 tree  8 elite  9 mid boss
  10 final boss
Row ids are family x 100 + kind. A family's numbers follow the difficulty curve (curve.py): they grow
with the family, and a family's harder skills are paid for by lower numbers; within a run they grow
with the wave index (HPWaveUp, AttackWaveUp, and the HP step rates).
"""
import colorsys
import json
import math
import os

import curve

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONFIG = os.path.join(ROOT, "assets", "config")
MONSTERS = os.path.join(ROOT, "assets", "Monsters")
BULLETS = os.path.join(ROOT, "assets", "MonsterBullets")
DROPS = os.path.join(ROOT, "assets", "MonsterDrop")
POOL_DIR = os.path.join(ROOT, "assets", "BattlePool")
POOL_LIST = os.path.join(POOL_DIR, "BattlePools.json")

# Enumerations of the tables.
NORMAL_TYPE, BOSS_TYPE, TREE_TYPE = 1, 2, 3
SELF, SHOOT = 1, 2
FOLLOW, KEEP_DISTANCE, RANDOM_MOVE, STAND = 1, 2, 3, 4
LAYER_MONSTER, LAYER_FIXED_MONSTER, LAYER_MONSTER_WEAPON = 8, 17, 15

# ---------------------------------------------------------------------------------------------
# Skills. Parameters as the skill types read them (P0, P1, ...). Every kind but the plain normal has
# at least one; later families add the harder ones (EXTRA_SKILLS, and the bosses' below).
# ---------------------------------------------------------------------------------------------
SKILLS = [
    # id, type, name, parameters, CD, SpawnID
    (1, 1, "Sprint", [1.9, 400, 1.5], 4.0, 0),          # 1 s red wind-up, dash 3.2, 1.5 x contact
    (2, 10, "SplitSpawn", [2], 0, 2),                    # splits into two fast ones
    (3, 17, "TreasureDrop", [0.5, 0.3], 8.0, 0),         # big supply / magnet chances on death
    (4, 3, "CircleBullet", [2, 0.4, 0.8], 5.0, 0),       # two spiral waves, 0.8 x attack
    (5, 7, "ContinueAccelerate", [2, 1.5], 0, 0),        # 1.5 x speed after 2 s
    (6, 100, "BossRage01", [1.5, 8], 12.0, 0),           # extra-time rage
    (7, 9, "Shoot3Split", [3, 1.0], 3.0, 0),             # three-way fan
    (8, 5, "DragonBullet", [0, 60, 5, 0.8], 4.0, 0),     # five bullets over 60 degrees
    (9, 6, "ContinueSprint", [1, 3, 300, 1.2], 7.0, 0),  # three dashes
    (10, 11, "CallMonster", [0, 3], 10.0, 1),            # calls three normals
    (11, 14, "SelfExplode", [1.0, 200, 2.0], 0, 0),      # blast 1.6 wide a second after death
    (12, 13, "Venom", [0.05, 4], 0, 0),                  # a venom pool on death
    (13, 201, "DropADBox", [], 0, 0),
    (14, 23, "AfterTimeFree", [30], 0, 0),
    (15, 4, "SprintShoot", [0, 1.9, 400, 1.5], 5.0, 0),
    (16, 19, "MoveToEdgeShoot", [1.0], 2.0, 0),
    (17, 2, "DropStone", [2, 1.5], 6.0, 0),
    (18, 101, "BossRage02", [1.3], 0, 0),
    (19, 8, "Cure", [250, 0.2], 5.0, 0),
    (20, 0, "Normal", [], 0, 0),
    # The first chapters' milder kinds of the same skills.
    (21, 7, "AccelerateMild", [4, 1.15], 0, 0),          # 1.15 x speed after 4 s
    (22, 8, "CureMild", [200, 0.1], 6.0, 0),             # heals a tenth round it (1.6) on contact
    (23, 9, "ShooterFan", [3, 0.6], 7.0, 0),             # a slow three-way fan, and one at death
    (24, 11, "CallPair", [0, 2], 12.0, 1),               # calls two normals
    (25, 3, "CircleMild", [1, 0.5, 0.6], 6.0, 0),        # one spiral wave, 0.6 x attack
    (26, 12, "VenomThrow", [0.04, 4], 6.0, 0),           # venom pools round the hero: 4 % of its HP, 4 s
]
SPRINT, SPLIT, TREASURE, CIRCLE, ACCELERATE, RAGE1, FAN, DRAGON, CHAIN, CALL, EXPLODE, VENOM, ADBOX, \
    VANISH, SPRINT_SHOOT, EDGE_SHOOT, DROP_STONE, RAGE2, CURE, NULL_SKILL, ACCEL_MILD, CURE_MILD, SHOOTER_FAN, \
    CALL_PAIR, CIRCLE_MILD, VENOM_THROW = range(1, 27)

# The first family (chapters 1 to 3) trades these skills for their milder kinds.
FIRST_FAMILY_MILD = {CIRCLE: CIRCLE_MILD}

# ---------------------------------------------------------------------------------------------
# Kinds: the first family's numbers; later families scale them.
# ---------------------------------------------------------------------------------------------
KINDS = {
    # sub: name, type, move, HP, HPWaveUp, Attack, AttackWaveUp, speed, resistance, XP, XPWaveUp,
    #      xp%, supply%, box%, attack mode, attack CD, shot x, contact x, body, unlock wave, bullet speed
    1: dict(name="Normal", type=NORMAL_TYPE, move=FOLLOW, hp=10, hp_up=3, atk=2, atk_up=1, speed=70, res=0,
            xp=1, xp_up=0.1, xp_p=1.0, sup=0.012, box=0.003, mode=SELF, cd=0, shot=0, contact=0.5, body=1.0),
    2: dict(name="Fast", type=NORMAL_TYPE, move=FOLLOW, hp=6, hp_up=2, atk=2, atk_up=1, speed=115, res=0,
            xp=1, xp_up=0.1, xp_p=1.0, sup=0.01, box=0.003, mode=SELF, cd=0, shot=0, contact=0.5, body=0.85,
            skills=[ACCEL_MILD]),
    3: dict(name="Tough", type=NORMAL_TYPE, move=FOLLOW, hp=30, hp_up=8, atk=3, atk_up=1, speed=50, res=8,
            xp=3, xp_up=0.25, xp_p=1.0, sup=0.03, box=0.008, mode=SELF, cd=0, shot=0, contact=0.7, body=1.3,
            skills=[CURE_MILD]),
    4: dict(name="Shooter", type=NORMAL_TYPE, move=KEEP_DISTANCE, hp=10, hp_up=3, atk=3, atk_up=1, speed=60,
            res=0, xp=2, xp_up=0.15, xp_p=1.0, sup=0.015, box=0.005, mode=SHOOT, cd=3.2, shot=1.0, contact=0.4,
            body=1.0, bullet_speed=120, bullet="Orb", skills=[SHOOTER_FAN]),
    5: dict(name="Dasher", type=NORMAL_TYPE, move=FOLLOW, hp=16, hp_up=4, atk=3, atk_up=1, speed=70, res=2,
            xp=2, xp_up=0.15, xp_p=1.0, sup=0.015, box=0.005, mode=SELF, cd=0, shot=0, contact=0.6, body=1.05,
            skills=[SPRINT]),
    6: dict(name="Splitter", type=NORMAL_TYPE, move=FOLLOW, hp=22, hp_up=6, atk=3, atk_up=1, speed=58, res=3,
            xp=2, xp_up=0.2, xp_p=1.0, sup=0.02, box=0.006, mode=SELF, cd=0, shot=0, contact=0.6, body=1.15,
            skills=[SPLIT]),
    7: dict(name="Tree", type=TREE_TYPE, move=STAND, hp=60, hp_up=10, atk=0, atk_up=0, speed=0, res=999,
            xp=0, xp_up=0, xp_p=0.0, sup=0.6, box=0.25, mode=SELF, cd=0, shot=0, contact=0.0, body=1.0,
            skills=[TREASURE]),
    8: dict(name="Elite", type=NORMAL_TYPE, move=FOLLOW, hp=70, hp_up=16, atk=5, atk_up=1, speed=62, res=15,
            xp=8, xp_up=0.6, xp_p=1.0, sup=0.1, box=0.05, mode=SELF, cd=0, shot=0, contact=0.7, body=1.55,
            skills=[ACCELERATE, ADBOX]),
    9: dict(name="MidBoss", type=BOSS_TYPE, move=FOLLOW, hp=420, hp_up=40, atk=6, atk_up=1, speed=58, res=100,
            xp=25, xp_up=1.5, xp_p=1.0, sup=1.0, box=1.0, mode=SHOOT, cd=3.0, shot=0.5, contact=0.6, body=2.1,
            bullet_speed=110, bullet="BossOrb", skills=[CIRCLE, CALL_PAIR]),
    10: dict(name="Boss", type=BOSS_TYPE, move=FOLLOW, hp=1200, hp_up=80, atk=8, atk_up=1, speed=60, res=100,
             xp=60, xp_up=3, xp_p=1.0, sup=1.0, box=1.0, mode=SHOOT, cd=2.8, shot=0.5, contact=0.8, body=2.6,
             bullet_speed=125, bullet="BossOrb", skills=[CIRCLE, SPRINT, RAGE1, RAGE2]),
}

# HP step rates by wave number: the growth speeds up in the second half of a run.
HP_STEPS = [{"x": 5, "y": 1.1}, {"x": 10, "y": 1.25}, {"x": 15, "y": 1.4}]

# Families: name, hue (0..1), and the later families' extra skills by kind.
FAMILIES = [
    ("Slime", 0.97), ("Bat", 0.78), ("Beetle", 0.58), ("Imp", 0.07), ("Golem", 0.0), ("Wisp", 0.48),
    ("Spider", 0.88), ("Wasp", 0.14), ("Wraith", 0.68), ("Crystal", 0.52), ("Magma", 0.02),
    ("Void", 0.74),
]
EXTRA_SKILLS = {
    3: {4: [FAN]},
    4: {2: [ACCELERATE], 4: [DRAGON]},
    5: {5: [CHAIN], 9: [CIRCLE, CALL]},
    6: {6: [SPLIT, VENOM], 4: [FAN, VENOM_THROW]},      # Wisp shooters throw venom at the hero
    7: {1: [EXPLODE], 2: [VANISH], 10: [CIRCLE, CHAIN, RAGE1]},  # Spider runners vanish after 30 s
    8: {2: [SPRINT], 8: [CURE]},
    9: {4: [DRAGON, EDGE_SHOOT], 9: [CIRCLE, CALL, RAGE2]},    # Wraith shooters run to the edge and shoot
    10: {5: [SPRINT_SHOOT], 10: [CIRCLE, CHAIN, CALL, RAGE1]},
    11: {1: [EXPLODE], 3: [DROP_STONE], 10: [CIRCLE, CHAIN, CALL, DROP_STONE, RAGE1]},
    12: {1: [EXPLODE], 2: [SPRINT], 3: [DROP_STONE], 5: [SPRINT_SHOOT], 9: [CIRCLE, CALL, RAGE2],
         10: [CIRCLE, CHAIN, CALL, DROP_STONE, RAGE1]},
}


# Kinds whose movement differs in a family: the Wasp runners bounce between the map's walls.
MOVE_OVERRIDE = {8: {2: RANDOM_MOVE}}


def family_scale(k):
    """Multipliers of HP, attack and growth for family k (1-based), from the difficulty curve."""
    return dict(hp=curve.monster_health(k), atk=curve.monster_attack(k), up=curve.monster_health_growth(k),
                speed=curve.monster_speed(k), xp=curve.monster_xp(k), boss=curve.boss_health(k),
                boss_atk=curve.boss_attack(k))


def health(kind, scale):
    """A kind's health in a family; a boss's is a round number (a multiple of 20)."""
    if kind["type"] == BOSS_TYPE:
        return max(20, 20 * round(kind["hp"] * scale["hp"] * scale["boss"] / 20))
    return round(kind["hp"] * scale["hp"])


def monster_rows():
    rows = []
    for k, (family, _hue) in enumerate(FAMILIES, start=1):
        s = family_scale(k)
        for sub, kind in KINDS.items():
            skills = [FIRST_FAMILY_MILD.get(i, i) if k == 1 else i for i in kind.get("skills", [])]
            extras = list(EXTRA_SKILLS.get(k, {}).get(sub, []))
            if sub == 10 and k >= 2:
                extras.append(DROP_STONE)  # every final boss after the first throws stones
            if sub == 9 and k >= 3:
                extras.append(DRAGON)      # mid bosses burst over a sector from the third family on
            for extra in extras:
                if extra not in skills:
                    skills.append(extra)
            rows.append({
                "IntID": k * 100 + sub,
                "Chapter": k,
                "ChapterSubID": sub,
                "Name": f"{family} {kind['name']}",
                "Type": kind["type"],
                "MoveType": MOVE_OVERRIDE.get(k, {}).get(sub, kind["move"]),
                "HP": health(kind, s),
                "HPWaveUp": round(kind["hp_up"] * s["up"] * (s["boss"] if kind["type"] == BOSS_TYPE else 1)),
                "Attack": round(kind["atk"] * s["atk"] * (s["boss_atk"] if kind["type"] == BOSS_TYPE else 1)),
                "AttackWaveUp": kind["atk_up"],
                "MoveSpeed": round(kind["speed"] * s["speed"]),
                "Resistance": kind["res"],
                "XP": round(kind["xp"] * s["xp"], 2),
                "XPWaveUp": round(kind["xp_up"] * s["xp"], 3),
                "XpDropPrec": kind["xp_p"],
                "SupplyDropPrec": kind["sup"],
                "BoxDropPrec": kind["box"],
                "AttackMode": kind["mode"],
                "AttackCD": max(1.4, kind["cd"] - 0.1 * (k - 1)) if kind["mode"] == SHOOT else 0,
                "BulletDamagePrec": kind["shot"],
                "Collider": True,
                "ColliderDamagePerc": kind["contact"],
                "Skill": skills,
                "Body": kind["body"],
                "PrefabName": f"{family}{kind['name']}",
                "UnlockStage": 1,
                "BulletSpeed": kind.get("bullet_speed", 0),
                "BulletResources": f"{family}{kind['bullet']}" if "bullet" in kind else "",
                "HpChangeNums": HP_STEPS,
            })
    return rows


def skill_rows():
    return [{"IntID": i, "Name": name, "Des": "", "Type": t, "Parameters": p, "CD": cd, "SpawnID": spawn}
            for i, t, name, p, cd, spawn in SKILLS]


# ---------------------------------------------------------------------------------------------
# Templates: every monster is drawn from shapes. The family gives the hue, the kind the shape and
# the shade, so kinds stay apart at a glance: round normals, darting wedges, heavy blocks, shooters
# with a barrel, capsule dashers, lumpy splitters, trees, spiked elites and crowned bosses.
# ---------------------------------------------------------------------------------------------
def hex_color(h, s, v, a=1.0):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, max(0, min(1, s)), max(0, min(1, v)))
    return "#%02X%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255), round(a * 255))


def sprite(shape, size, color, **extra):
    # The colour belongs to the image: a monster's renderers are tinted white (and faded) as a whole.
    d = {"shape": shape, "size": size, "color": color}
    d.update(extra)
    return {"type": "SpriteRenderer", "sprite": d, "sortingLayer": "Units"}


def child(name, components, position=(0, 0), active=True, children=None, scale=None, order=None):
    c = {"name": name, "position": list(position), "components": components}
    if not active:
        c["active"] = False
    if children:
        c["children"] = children
    if scale is not None:
        c["scale"] = scale
    if order is not None:
        for comp in components:
            if comp.get("type") == "SpriteRenderer":
                comp["sortingOrder"] = order
    return c


def eyes(width, y, size=0.16, pupil="#101018"):
    out = []
    for i, x in enumerate((-width / 2, width / 2)):
        out.append(child(f"Eye{i}", [sprite("circle", [size, size], "#FFFFFF")], (x, y), order=2, children=[
            child("Pupil", [sprite("circle", [size * 0.5, size * 0.5], pupil)], (size * 0.18, 0), order=3)]))
    return out


def body_parts(kind, h):
    base = hex_color(h, 0.65, 0.85)
    dark = hex_color(h, 0.75, 0.45)
    light = hex_color(h, 0.35, 1.0)
    outline = {"outline": 3, "outlineColor": "#1A1A22"}
    if kind == "Normal":
        return [sprite("circle", [0.8, 0.72], base, **outline)], eyes(0.26, 0.08)
    if kind == "Fast":
        pts = [[0.5, 0], [-0.5, 0.4], [-0.25, 0], [-0.5, -0.4]]
        return [sprite("polygon", [0.85, 0.6], light, points=pts, **outline)], eyes(0.0, 0.06, 0.18)[:1]
    if kind == "Tough":
        return [sprite("box", [1.0, 0.9], dark, cornerRadius=0.18, **outline)], eyes(0.34, 0.12, 0.15) + [
            child("Brow", [sprite("box", [0.55, 0.08], "#1A1A22")], (0, 0.24), order=4)]
    if kind == "Shooter":
        comp = hex_color(h + 0.5, 0.6, 0.9)
        return [sprite("circle", [0.78, 0.78], comp, **outline)], eyes(0.0, 0.1, 0.24)[:1] + [
            child("Barrel", [sprite("box", [0.36, 0.16], "#303040", cornerRadius=0.3)], (0.42, -0.08), order=1)]
    if kind == "Dasher":
        return [sprite("capsule", [1.0, 0.6], hex_color(h + 0.08, 0.8, 0.8), **outline)], eyes(0.3, 0.06, 0.15)
    if kind == "Splitter":
        parts = [child(f"Lump{i}", [sprite("circle", [0.36, 0.36], light, **outline)], pos, order=-1)
                 for i, pos in enumerate([(-0.33, 0.28), (0.33, 0.28), (0, -0.36)])]
        return [sprite("circle", [0.82, 0.82], base, **outline)], parts + eyes(0.24, 0.05)
    if kind == "Tree":
        crown = hex_color(0.3 + (h - 0.33) * 0.1, 0.7, 0.7)
        return [sprite("box", [0.3, 0.7], "#7A4A22", cornerRadius=0.2, **outline)], [
            child("Crown", [sprite("circle", [1.05, 0.95], crown, **outline)], (0, 0.55), order=1),
            child("Fruit", [sprite("circle", [0.2, 0.2], "#FFD030")], (0.22, 0.5), order=2)]
    if kind == "Elite":
        star = [[0.5 * math.cos(a), 0.5 * math.sin(a)] for a in [i * math.pi / 6 for i in range(12)]]
        star = [[p[0] * (1 if i % 2 == 0 else 0.72), p[1] * (1 if i % 2 == 0 else 0.72)] for i, p in enumerate(star)]
        return [sprite("polygon", [1.0, 1.0], dark, points=star, outline=4, outlineColor="#FFD040")], eyes(0.28, 0.06)
    if kind in ("MidBoss", "Boss"):
        n = 6 if kind == "Boss" else 5
        poly = [[0.5 * math.cos(2 * math.pi * i / n + math.pi / 2), 0.5 * math.sin(2 * math.pi * i / n + math.pi / 2)]
                for i in range(n)]
        crown_pts = [[-0.5, -0.5], [-0.5, 0.3], [-0.25, 0], [0, 0.5], [0.25, 0], [0.5, 0.3], [0.5, -0.5]]
        color = hex_color(h, 0.85, 0.6 if kind == "Boss" else 0.75)
        return [sprite("polygon", [1.0, 1.0], color, points=poly, outline=5, outlineColor="#FFE070")], eyes(
            0.3, 0.04, 0.18, "#C01010") + [
            child("Crown", [sprite("polygon", [0.5, 0.3], "#FFD030", points=crown_pts, outline=2,
                                   outlineColor="#8A6010")], (0, 0.52), order=4)]
    raise ValueError(kind)


def picture(body_sprite, parts):
    """The body and the parts drawn on it (eyes, emblem, ...) as one sprite: a group of shapes, the
    parts at their places and in their drawing order (the body's own order is 0), so that a monster
    draws as one picture and its body needs no child objects."""
    flat = [(0, 0, {**body_sprite["sprite"], "offset": [0, 0]})]

    def walk(nodes, x, y):
        for node in nodes:
            px, py = x + node["position"][0], y + node["position"][1]
            for comp in node["components"]:
                flat.append((comp.get("sortingOrder", 0), len(flat), {**comp["sprite"], "offset": [round(px, 4), round(py, 4)]}))
            walk(node.get("children", []), px, py)

    walk(parts, 0, 0)
    flat.sort(key=lambda f: (f[0], f[1]))
    return {"type": "SpriteRenderer", "sprite": {"shape": "group", "parts": [f[2] for f in flat]},
            "sortingLayer": "Units"}


def effect_sprite(name, renderer, offset, order):
    """An effect's picture as a sprite of the monster's object, off until the effect shows it; a place
    off the object's origin is the sprite's own (a group of one shape at that offset)."""
    d = renderer["sprite"]
    if offset != (0, 0):
        d = {"shape": "group", "parts": [{**d, "offset": list(offset)}]}
    return {"type": "MonsterEffectSprite", "name": name, "enabled": False, "sprite": d,
            "sortingLayer": renderer["sortingLayer"], "sortingOrder": order}


WALK = {
    "type": "Animator", "defaultState": "Walk",
    "states": [{"name": "Walk", "length": 0.6, "loop": True,
                "tracks": {"scale": [[0, [1, 1]], [0.3, [1.06, 0.94]], [0.6, [1, 1]]]}}],
}
SWAY = {
    "type": "Animator", "defaultState": "Sway",
    "states": [{"name": "Sway", "length": 2.0, "loop": True,
                "tracks": {"rotation": [[0, 0], [1.0, 3], [2.0, 0]]}}],
}


def effect(name, color, rising=True):
    return child(name, [{
        "type": "ParticleEmitter", "playOnAwake": True, "loop": True, "rate": 14, "lifetime": [0.3, 0.6],
        "speed": [0.4, 0.9], "angle": 90 if rising else 0, "spread": 70 if rising else 360, "radius": 0.25,
        "size": [0.16, 0.0], "colorOverLife": [[0, color], [1, color[:7] + "00"]], "additive": True,
        "sortingLayer": "Effects"}], active=False)


def template(family, hue, kind_name, kind):
    shape, parts = body_parts(kind_name, hue)
    tree = kind["type"] == TREE_TYPE
    boss = kind["type"] == BOSS_TYPE
    radius = {"Fast": 0.3, "Tough": 0.45, "Tree": 0.35, "Elite": 0.45, "MidBoss": 0.42, "Boss": 0.42}.get(kind_name, 0.37)
    components = [
        {"type": "Monster"},
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True, "drag": 0},
        # Monsters move in the physics world's crowd: thousands of them stay cheap.
        {"type": "CircleCollider2D", "radius": radius, "crowd": True},
        {"type": "MonsterMove"},
        {"type": "MonsterCollider"},
        {"type": "MonsterRenderer"},
        {"type": "MonsterHeartControl", "repelDisRange": [0, 1]},
        {"type": "MonsterBurnControl", "effect": "Burn", "gap": 0.7},
        {"type": "MonsterPoisonousControl", "effect": "Poison", "gap": 0.5},
        {"type": "MonsterSlowControl", "effect": "Slow"},
        {"type": "MonsterAccSlowControl", "effect": "AccSlow"},
        {"type": "MonsterCureControl", "beCuredEffect": "BeCured", "cureEffect": "Cure"},
        {"type": "MonsterAnimatorHelper", "shootReady": "ShootReady"},
        {"type": "MonsterShoot"},
    ]
    # The family's picture as a dark silhouette on the body (under the eyes), so a bat reads as a bat.
    big = kind_name in ("Elite", "MidBoss", "Boss")
    emblem = child("Emblem", [sprite("icon", [0.62, 0.62] if big else [0.5, 0.5], hex_color(hue, 0.8, 0.22, 0.85),
                                     icon="Monsters/" + family, pixelsPerUnit=160)],
                   (0, 0.5) if tree else (0, -0.1), order=3 if tree else 1)
    ring_size = 1.2 if not boss else 1.4
    body = child("Body", [dict(SWAY if tree else WALK), picture(shape[0], parts + [emblem])])
    # The frost rings and the shot warning are pictures only: sprites on the monster's own object,
    # switched on while their effect lasts.
    components += [
        effect_sprite("Slow", sprite("ring", [ring_size, ring_size * 0.5], "#80D8FFC0", thickness=0.2), (0, -0.3), -2),
        effect_sprite("AccSlow", sprite("ring", [ring_size * 0.8, ring_size * 0.4], "#4080FFC0", thickness=0.25),
                      (0, -0.3), -2),
        effect_sprite("ShootReady", sprite("ring", [0.9, 0.9], "#FF3030FF", thickness=0.22), (0, 0), 5),
    ]
    return {
        "name": f"{family}{kind_name}",
        "layer": LAYER_FIXED_MONSTER if tree else LAYER_MONSTER,
        "components": components,
        "children": [
            body,
            effect("Burn", "#FF8A20FF"),
            effect("Poison", "#60E040FF"),
            effect("Cure", "#70FF90FF"),
            effect("BeCured", "#B0FFB0FF"),
        ],
    }


def extend_obj():
    # The health bar over the monster: its back is the view's own sprite, the fill a child it scales.
    back = sprite("box", [0.9, 0.1], "#202020FF")
    back["sortingOrder"] = 6
    fill = child("Fill", [sprite("box", [0.9, 0.1], "#E03030FF", pivot=[0, 0.5])], (-0.45, 0), order=7)
    return {"name": "MonsterExtendObj", "position": [0, 0.75],
            "components": [{"type": "MonsterHPView", "fill": "MonsterExtendObj/Fill"}, back], "children": [fill]}


def bullet_sprites():
    out = {}
    for family, hue in FAMILIES:
        out[f"{family}Orb"] = {"shape": "circle", "size": [0.26, 0.26], "color": hex_color(hue + 0.5, 0.7, 1.0),
                               "outline": 3, "outlineColor": "#FFFFFF"}
        out[f"{family}BossOrb"] = {"shape": "circle", "size": [0.36, 0.36], "color": hex_color(hue, 0.9, 0.95),
                                   "outline": 4, "outlineColor": "#FFF0A0"}
    return out


# ---------------------------------------------------------------------------------------------
# The skills' objects: venom pools, the falling stone with its impact, teleport and rage effects.
# ---------------------------------------------------------------------------------------------
def particles(color, rate=0, burst=0, loop=False, speed=(1, 3), life=(0.3, 0.6), size=(0.3, 0.0), radius=0.2):
    return {"type": "ParticleEmitter", "playOnAwake": True, "loop": loop, "duration": 0.4, "rate": rate,
            "burst": burst, "maxParticles": 64, "lifetime": list(life), "speed": list(speed), "spread": 360,
            "radius": radius, "size": list(size), "colorOverLife": [[0, color], [1, color[:7] + "00"]],
            "additive": True, "worldSpace": True, "sprite": {"shape": "glow"}, "sortingLayer": "Effects"}


def skill_pool_templates():
    venom = {"name": "VenomArea", "layer": LAYER_MONSTER_WEAPON, "components": [
        {"type": "VenomArea"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.75, "isTrigger": True},
        {"type": "SpriteRenderer", "sprite": {"shape": "circle", "size": [1.5, 1.5], "color": "#58D02C90",
                                              "outline": 3, "outlineColor": "#2E7A10C0"},
         "sortingLayer": "Ground", "sortingOrder": 3}],
        "children": [child("Bubbles", [particles("#A0FF60FF", rate=6, loop=True, speed=(0.2, 0.5),
                                                 life=(0.5, 0.9), size=(0.18, 0.0), radius=0.6)])]}
    teleport = lambda name, color: {"name": name, "components": [particles(color, burst=24, speed=(1.5, 3.5))],
                                    "children": [child("Flash", [{"type": "SpriteRenderer", "sprite": {
                                        "shape": "glow", "size": [1.6, 1.6], "color": color[:7] + "A0", "softness": 2},
                                        "sortingLayer": "Effects"}])]}
    rage = {"name": "BossRage", "components": [], "children": [
        child("Aura", [{"type": "SpriteRenderer", "sprite": {"shape": "glow", "size": [2.4, 2.4], "color": "#FF2A1A70",
                                                             "softness": 2}, "sortingLayer": "Effects"}]),
        child("Sparks", [particles("#FF5020FF", rate=12, loop=True, speed=(0.5, 1.2), size=(0.22, 0.0), radius=0.6)])]}
    # The execute kill: a red slash and a burst of sparks where the monster was cut down at once.
    execute = {"name": "ExecuteKillEX", "components": [particles("#FF3030FF", burst=18, speed=(1.0, 2.8))],
               "children": [child("Slash", [{"type": "SpriteRenderer", "sprite": {
                   "shape": "capsule", "size": [1.6, 0.22], "color": "#FF4040E0"}, "sortingLayer": "Effects",
                   "sortingOrder": 4}]),
                   child("Flash", [{"type": "SpriteRenderer", "sprite": {
                       "shape": "glow", "size": [1.4, 1.4], "color": "#FF202090", "softness": 2},
                       "sortingLayer": "Effects"}])]}
    return {"VenomArea": (venom, 8), "StartTeleportEf": (teleport("StartTeleportEf", "#B070FFFF"), 2),
            "EndTeleportEf": (teleport("EndTeleportEf", "#70E0FFFF"), 2), "BossRage": (rage, 2),
            "ExecuteKillEX": (execute, 6)}


def drop_stone_templates():
    stone = {"name": "Mon-BossSK001A", "components": [
        {"type": "SpriteRenderer", "sprite": {"shape": "polygon", "size": [1.2, 1.1], "color": "#8A8078",
                                              "points": [[-0.5, -0.2], [-0.3, 0.4], [0.2, 0.5], [0.5, 0.1], [0.3, -0.45],
                                                         [-0.2, -0.5]], "outline": 4, "outlineColor": "#3A3028"},
         "sortingLayer": "Effects", "sortingOrder": 6}]}
    impact = {"name": "Mon-BossSK001B", "components": [
        {"type": "SpriteRenderer", "sprite": {"shape": "ring", "size": [2.0, 2.0], "color": "#5A4A3AB0", "thickness": 0.3},
         "sortingLayer": "Ground", "sortingOrder": 1}],
        "children": [child("Dust", [particles("#C8B8A0FF", burst=20, speed=(1, 2.5))])]}
    return {"Mon-BossSK001A": stone, "Mon-BossSK001B": impact}


def add_pools(pools):
    with open(POOL_LIST, encoding="utf-8") as f:
        pool_list = json.load(f)
    kept = [p for p in pool_list["pools"] if p["ID"] not in pools]
    for name, (_doc, capacity) in pools.items():
        kept.append({"ID": name, "Template": "BattlePool/" + name, "InitialCapacity": capacity})
    pool_list["pools"] = kept
    write(POOL_LIST, pool_list)


def write(path, data, rows_per_line=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if rows_per_line:
            f.write("[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in data) + "\n]\n")
        else:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write("\n")


def main():
    rows = monster_rows()
    assert len({r["IntID"] for r in rows}) == len(rows)
    skill_ids = {s[0] for s in SKILLS}
    assert all(i in skill_ids for r in rows for i in r["Skill"])
    write(os.path.join(CONFIG, "MonsterDataConfig_B.json"), rows, rows_per_line=True)
    write(os.path.join(CONFIG, "MonsterSkillDataConfig.json"), skill_rows(), rows_per_line=True)
    for family, hue in FAMILIES:
        for kind in KINDS.values():
            write(os.path.join(MONSTERS, f"{family}{kind['name']}.json"), template(family, hue, kind["name"], kind))
    write(os.path.join(MONSTERS, "MonsterExtendObj.json"), extend_obj())
    for name, desc in bullet_sprites().items():
        write(os.path.join(BULLETS, f"{name}.json"), desc)
    for name, doc in drop_stone_templates().items():
        write(os.path.join(DROPS, f"{name}.json"), doc)
    pools = skill_pool_templates()
    for name, (doc, _capacity) in pools.items():
        write(os.path.join(POOL_DIR, f"{name}.json"), doc)
    add_pools(pools)


if __name__ == "__main__":
    main()
