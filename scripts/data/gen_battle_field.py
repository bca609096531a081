#!/usr/bin/env python3
"""Writes the battlefield's assets: maps, the battle pool list and its templates, hero models,
weapon and bullet templates, quality outlines, and the buff table.

  python3 scripts/data/gen_battle_field.py      (from the repository root)

Every look is made of shapes and colours; nothing here is art.
"""
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# Physics layers (framework Layers).
DEFAULT, PLAYER_WEAPON, PLAYER, MONSTER, XP_STONE = 0, 6, 7, 8, 9
STAGE_COMMON, SPAWN_AREA, SUPPLY_STONE, MONSTER_WEAPON = 11, 12, 13, 15


def write(path, doc):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def sprite(shape, size, color, layer="Units", order=0, **extra):
    desc = {"shape": shape, "size": list(size), "color": color}
    desc.update(extra)
    return {"type": "SpriteRenderer", "sprite": desc, "sortingLayer": layer, "sortingOrder": order}


def obj(name, components=(), children=(), position=None, layer=None, active=True, rotation=None, scale=None):
    o = {"name": name, "components": list(components)}
    if children:
        o["children"] = list(children)
    if position is not None:
        o["position"] = list(position)
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = list(scale)
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    return o


def trigger_circle(radius, offset=None):
    c = {"type": "CircleCollider2D", "radius": radius, "isTrigger": True}
    if offset:
        c["offset"] = list(offset)
    return c


def body(kind="Dynamic"):
    return {"type": "Rigidbody2D", "bodyType": kind, "freezeRotation": True}


def glow(size, color, order=0):
    return sprite("glow", (size, size), color, "Effects", order, softness=2)


def burst(color, count=14, speed=(2, 4), life=(0.25, 0.5), size=(0.25, 0)):
    return {"type": "ParticleEmitter", "playOnAwake": True, "loop": False, "duration": 0.3, "rate": 0,
            "burst": count, "maxParticles": 64, "lifetime": list(life), "speed": list(speed), "spread": 360,
            "size": list(size), "colorOverLife": [[0, color], [1, color[:7] + "00"]], "additive": True,
            "worldSpace": True, "sprite": {"shape": "glow"}, "sortingLayer": "Effects"}


# ---------------------------------------------------------------- maps

GROUNDS = [("#3E5B3A", "#46663F"), ("#5B4E3A", "#665841"), ("#3A4E5B", "#415866"), ("#4B3A5B", "#554166"),
           ("#5B3A3A", "#664141"), ("#3A5B55", "#41665F")]


def map_doc(name, w, h, areas, palette, seed):
    rnd = random.Random(seed)
    L = 5.0
    walls = []
    for wall_name, pos, size, rot in (("Top", (0, h / 2 + L / 2), (w + L, L), 0),
                                      ("Down", (0, -h / 2 - L / 2), (w + L, L), 0),
                                      ("Left", (-w / 2 - L / 2, 0), (h + L, L), 90),
                                      ("Right", (w / 2 + L / 2, 0), (h + L, L), 90)):
        walls.append(obj(wall_name, [sprite("box", size, "#1C1D22", "Ground", 5),
                                     {"type": "BoxCollider2D", "size": list(size)}],
                         position=pos, rotation=rot, layer=DEFAULT))
    boxes = [obj("Box%d" % i, [{"type": "BoxCollider2D", "size": [bw, bh], "isTrigger": True}],
                 position=(bx, by), layer=SPAWN_AREA)
             for i, (bx, by, bw, bh) in enumerate(areas)]
    ground = obj("Ground", [sprite("checker", (w, h), palette[0], "Background", 0, color2=palette[1],
                                   cells=max(4, int(w // 2)), pixelsPerUnit=8)])
    decos = obj("Decorations")
    env = {"type": "EnvironmentControl", "Count": 10 + rnd.randint(0, 8),
           "templates": ["GameMaps/Deco/Rock", "GameMaps/Deco/Grass", "GameMaps/Deco/Flower"],
           "parent": "Decorations", "backgroundSprite": "Ground"}
    return obj(name, [{"type": "GameMap"},
                      {"type": "MapRange", "size": [w, h], "moveArea": "MoveArea",
                       "walls": ["Top", "Down", "Left", "Right"], "outOfScreenLength": L, "MargeAdjustable": 0.8},
                      env],
               [ground, decos, obj("MoveArea", children=boxes, layer=SPAWN_AREA)] + walls)


def chapter_map(index):
    """Map of chapter index + 1: sizes grow with the chapter; later maps split the walkable area."""
    w = 16 + 2 * min(index // 4, 5)
    h = 24 + 2 * min(index // 3, 8)
    margin = 0.6
    full = (0, 0, w - 2 * margin, h - 2 * margin)
    kind = index % 4 if index >= 4 else 0
    if kind == 0:
        areas = [full]
    elif kind == 1:  # a cross: a tall middle and a wide band
        areas = [(0, 0, w * 0.55, h - 2 * margin), (0, 0, w - 2 * margin, h * 0.4)]
    elif kind == 2:  # two halves with a band between them
        areas = [(0, h * 0.25, w - 2 * margin, h * 0.45), (0, -h * 0.25, w - 2 * margin, h * 0.45),
                 (0, 0, w * 0.4, h * 0.2)]
    else:  # a ring of four strips round a middle
        areas = [(0, h * 0.35, w - 2 * margin, h * 0.25), (0, -h * 0.35, w - 2 * margin, h * 0.25),
                 (-w * 0.3, 0, w * 0.35, h - 2 * margin), (w * 0.3, 0, w * 0.35, h - 2 * margin),
                 (0, 0, w * 0.3, h * 0.3)]
    return w, h, areas


def write_maps():
    for i in range(34):
        w, h, areas = chapter_map(i)
        write("GameMaps/GameMap%d.json" % i, map_doc("GameMap%d" % i, w, h, areas, GROUNDS[i % len(GROUNDS)], i))
    # The daily challenge's maps, named after the challenge kinds (1 to 4) they are played in.
    for t, kind in enumerate(["Coin", "Equip", "Paper", "Core"], start=1):
        w, h = 18, 26
        write("GameMaps/DailyChallenge/Map%s.json" % kind,
              map_doc("DailyMap%s" % kind, w, h, [(0, 0, w - 1.2, h - 1.2)], GROUNDS[(t + 2) % len(GROUNDS)], 100 + t))
    write("GameMaps/Deco/Rock.json", obj("Rock", [sprite("polygon", (0.6, 0.45), "#6E6A66", "Ground", 1,
                                                         points=[[-0.5, -0.3], [-0.2, 0.5], [0.4, 0.35], [0.5, -0.4]])]))
    write("GameMaps/Deco/Grass.json", obj("Grass", [sprite("capsule", (0.18, 0.5), "#5E8A4A", "Ground", 1)]))
    write("GameMaps/Deco/Flower.json", obj("Flower", [sprite("circle", (0.22, 0.22), "#E8C85A", "Ground", 1,
                                                             outline=2, outlineColor="#A0502A")]))


# ---------------------------------------------------------------- battle pools

def looks(colors, sizes, shape="polygon"):
    out = []
    for i, (c, s) in enumerate(zip(colors, sizes)):
        extra = {"points": [[0, 0.5], [0.4, 0], [0, -0.5], [-0.4, 0]]} if shape == "polygon" else {}
        out.append(obj("L%d" % i, [sprite(shape, (s, s * 1.2), c, "Units", 1, outline=2, outlineColor="#1A1A22", **extra)],
                       active=(i == 0)))
    return out


def pool_templates():
    pools = []

    def add(pool_id, doc, capacity, max_count=None):
        path = "BattlePool/" + pool_id
        write(path + ".json", doc)
        entry = {"ID": pool_id, "Template": path, "InitialCapacity": capacity}
        if max_count:
            entry["MaxCount"] = max_count
        pools.append(entry)

    # Pools of looks only (sparks, flashes): a hit holds its copy 2 s while its sparks last half a
    # second, so a crowd's melee hits keep ~900 copies out at 1,000 monsters and more. Past this many the
    # next hit shows no sparks of its own instead of making copies mid-battle.
    LOOKS_MAX = 512

    add("XpStone", obj("XpStone", [{"type": "XpStone", "looks": ["L0", "L1", "L2", "L3"]}, trigger_circle(0.18)],
                       looks(["#4FD8FF", "#58F08A", "#C46BFF", "#FF6B6B"], [0.22, 0.26, 0.3, 0.38]), layer=XP_STONE), 96)
    add("SupplyStone", obj("SupplyStone", [{"type": "SupplyStone", "normal": "Normal", "big": "Big"}, trigger_circle(0.22)],
                           [obj("Normal", [sprite("box", (0.3, 0.3), "#F24B5B", "Units", 1, cornerRadius=0.3,
                                                  outline=2, outlineColor="#FFFFFF")]),
                            obj("Big", [sprite("box", (0.45, 0.45), "#F24B5B", "Units", 1, cornerRadius=0.3,
                                               outline=3, outlineColor="#FFE066")], active=False)],
                           layer=SUPPLY_STONE), 8)
    for pool_id, color in (("BoxStone", "#C98B3A"), ("ADBoxStone", "#4FA3FF")):
        add(pool_id, obj(pool_id, [{"type": pool_id, "effect": "Effect"}, trigger_circle(0.3)],
                         [obj("Body", [sprite("box", (0.5, 0.4), color, "Units", 2, cornerRadius=0.1, outline=3,
                                              outlineColor="#2A1A0A")]),
                          obj("Effect", [glow(1.1, "#FFF2A8AA", 0)], active=False)], layer=XP_STONE), 4)
    add("CoinStone", obj("CoinStone", [{"type": "CoinStone", "looks": ["L0", "L1", "L2", "L3"]}, trigger_circle(0.2)],
                         [obj("L%d" % i, [sprite("circle", (s, s), "#FFD23F", "Units", 1, outline=2, outlineColor="#B07A10")],
                              active=(i == 0)) for i, s in enumerate([0.22, 0.28, 0.34, 0.42])], layer=XP_STONE), 16)
    add("CommonRewardStone", obj("CommonRewardStone", [{"type": "CommonRewardStone"}, trigger_circle(0.25),
                                                       sprite("ring", (0.45, 0.45), "#FFFFFF", "Units", 1, thickness=0.35)],
                                 layer=XP_STONE), 8)
    add("MagnetStone", obj("MagnetStone", [{"type": "MagnetStone"}, trigger_circle(0.25)],
                           [obj("Body", [sprite("ring", (0.45, 0.45), "#E04848", "Units", 1, thickness=0.45)]),
                            obj("Tip", [sprite("box", (0.2, 0.12), "#DDDDDD", "Units", 2)], position=(0.12, -0.16))],
                           layer=XP_STONE), 2)
    anim = {"type": "Animator", "defaultState": "Spawn", "states": [
        {"name": "Spawn", "length": 0.8, "tracks": {"scale": [[0, 0.2], [0.3, 1.1], [0.6, 0.9], [0.8, 1]],
                                                    "alpha": [[0, 0.2], [0.2, 1], [0.8, 0.6]]},
         "events": [[0.8, "AnimCompleted"]]}]}
    add("SpawnMark", obj("SpawnMark", [sprite("ring", (0.9, 0.9), "#FF4040", "Ground", 3, thickness=0.25),
                                       {"type": "SpawnMark",
                                        "red": {"shape": "ring", "size": [0.9, 0.9], "color": "#FF4040", "thickness": 0.25},
                                        "green": {"shape": "ring", "size": [0.9, 0.9], "color": "#50E050", "thickness": 0.25},
                                        "blue": {"shape": "ring", "size": [0.9, 0.9], "color": "#4F8CFF", "thickness": 0.25}},
                                       anim]), 24)
    add("RangeCircleMark", obj("RangeCircleMark", [{"type": "RangeCircleMark"},
                                                   sprite("ring", (2, 2), "#FF404080", "Ground", 2, thickness=0.08)]), 2)
    add("RangeSectorMark", obj("RangeSectorMark", [{"type": "RangeSectorMark"},
                                                   sprite("polygon", (3, 3), "#FF404060", "Ground", 2,
                                                          points=[[0, 0], [-0.35, 0.5], [0.35, 0.5]])]), 2)
    add("HitEffectMelee", obj("HitEffectMelee", [burst("#FFFFFFFF", 10, (1.5, 3))]), 12, LOOKS_MAX)
    add("HitEffectRange", obj("HitEffectRange", [burst("#FFE9A0FF", 8, (1, 2.5))]), 16, LOOKS_MAX)
    add("MuzzleFlash", obj("MuzzleFlash", [burst("#FFF2A0FF", 6, (2, 3), (0.08, 0.15), (0.3, 0.1))]), 8, LOOKS_MAX)
    add("Die_Effect", obj("Die_Effect", [burst("#C0C0C0FF", 16)]), 8, LOOKS_MAX)
    for pool_id, color in (("ExplodeEffect", "#FF8A3DFF"), ("ExplodeEffect_1", "#FF8A3DFF"),
                           ("ExplodeEffect_2", "#7AD0FFFF"), ("ExplodeEffect_3", "#C46BFFFF")):
        add(pool_id, obj(pool_id, [{"type": "ScaleRangeSetter", "DefaultRadius": 1}],
                         [obj("Flash", [glow(2, color[:7] + "C0")]), obj("Sparks", [burst(color, 20, (2, 5))])]), 4, LOOKS_MAX)
    bullet_sprite = sprite("capsule", (0.28, 0.12), "#FFE066", "Effects", 5, outline=1, outlineColor="#7A5A10")
    for pool_id, comp, color in (("DirectBullet", "DirectBullet", "#FFE066"), ("ExplodeBullet", "ExplodeBullet", "#FF8A3D"),
                                 ("FireBullet", "FireBullet", "#FF5A2D")):
        s = dict(bullet_sprite)
        s["sprite"] = dict(bullet_sprite["sprite"], color=color)
        add(pool_id, obj(pool_id, [{"type": comp}, body(), trigger_circle(0.12), s], layer=PLAYER_WEAPON), 48)
    add("SwordSpiritBullet", obj("SwordSpiritBullet", [{"type": "DirectBullet"}, {"type": "SwordSpiritBullet"},
                                                       {"type": "ScaleRangeSetter", "DefaultRadius": 0.5}, body(),
                                                       trigger_circle(0.4),
                                                       sprite("polygon", (0.5, 1.0), "#8FE8FFC0", "Effects", 5,
                                                              points=[[0.5, 0], [-0.3, 0.5], [-0.1, 0], [-0.3, -0.5]])],
                                 layer=PLAYER_WEAPON), 8)
    # Monster bullets fly as points without a body of their own and test themselves against the hero.
    add("MonsterBullet", obj("MonsterBullet", [{"type": "MonsterBullet", "_moveSpeed": 2, "_radius": 0.14},
                                               sprite("circle", (0.26, 0.26), "#D23CFF", "Effects", 4, outline=2,
                                                      outlineColor="#3A0A4A")], layer=MONSTER_WEAPON), 48)
    for pool_id, color in (("LightArrow", "#FFE98A"), ("IceArrow", "#8FE8FF")):
        add(pool_id, obj(pool_id, [{"type": "WeaponArrow", "_flySpeed": 6, "_arriveWaitTime": 0.4}, body(),
                                   trigger_circle(0.3)],
                         [obj("Shoot", [sprite("polygon", (0.35, 0.7), color, "Effects", 5,
                                               points=[[0, 0.5], [0.5, -0.2], [0, 0], [-0.5, -0.2]])]),
                          obj("Arrive", [glow(0.9, color + "80")], active=False),
                          obj("Stand", [sprite("ring", (0.6, 0.6), color, "Effects", 4, thickness=0.2)], active=False),
                          obj("Back", [sprite("polygon", (0.35, 0.7), color, "Effects", 5,
                                              points=[[0, -0.5], [0.5, 0.2], [0, 0], [-0.5, 0.2]])], active=False)],
                         layer=PLAYER_WEAPON), 6)
    write("BattlePool/BattlePools.json", {"pools": pools})


# ---------------------------------------------------------------- heroes

HEROES = [  # (name, body colour, accent)
    ("Normal", "#5AA9E6", "#FFFFFF"), ("Ranger", "#6CC46C", "#3A5A2A"), ("Warmonger", "#D9534F", "#FFD0A0"),
    ("Master", "#9B6BD9", "#FFE066"), ("MechanicalExpert", "#E0A030", "#404040"), ("SingleArm", "#C0C0C0", "#D9534F"),
    ("Ghost", "#B0E0F0", "#5050A0"), ("Berserker", "#A03030", "#202020"), ("Alchemist", "#50B0A0", "#E060C0"),
    ("Robot", "#8090A0", "#40E0FF"),
]


def hero_model(name, color, accent):
    walk = {"type": "Animator", "defaultState": "Idle", "parameters": {"IsWalking": False},
            "states": [{"name": "Idle", "length": 1.2, "loop": True, "tracks": {"scale": [[0, [1, 1]], [0.6, [1.03, 0.97]], [1.2, [1, 1]]]}},
                       {"name": "Walk", "length": 0.4, "loop": True, "tracks": {"offset": [[0, [0, 0]], [0.2, [0, 0.06]], [0.4, [0, 0]]]}}],
            "transitions": [{"from": "Idle", "to": "Walk", "bool": "IsWalking", "value": True},
                            {"from": "Walk", "to": "Idle", "bool": "IsWalking", "value": False}]}
    return obj(name, [walk], [
        obj("Shadow", [sprite("circle", (0.6, 0.2), "#00000055", "Ground", 4)], position=(0, 0.02)),
        obj("Body", [sprite("capsule", (0.5, 0.62), color, "Units", 10, outline=3, outlineColor="#16161C")], position=(0, 0.34)),
        obj("Head", [sprite("circle", (0.42, 0.42), color, "Units", 11, outline=3, outlineColor="#16161C")], position=(0, 0.72)),
        obj("Eye", [sprite("circle", (0.1, 0.12), accent, "Units", 12)], position=(0.09, 0.74)),
        # The hero's picture on the chest, so heroes are told apart in the field.
        obj("Emblem", [sprite("icon", (0.36, 0.36), accent, "Units", 12, icon="Heroes/" + name, pixelsPerUnit=160,
                              outline=2, outlineColor="#16161C")], position=(0, 0.3)),
    ])


def write_heroes():
    for i, (name, color, accent) in enumerate(HEROES):
        write("Characters/C%d.json" % i, hero_model(name, color, accent))


# ---------------------------------------------------------------- weapons and bullets

def weapon(name, mode, color, shape):
    """mode: 1 Wave, 2 Stab, 3 Shoot, 4 SpinCircle, 5 CircleRound, 6 DropAndHold, 7 DropBack."""
    # The weapon's own picture, turned so that its tip or muzzle points along the weapon's up (+y),
    # the way the weapon faces its target; the quality outline's material goes on it.
    icon_name, turn = WEAPON_ICONS[name]
    point_children = [obj("Picture", [sprite("icon", (0.64, 0.64), color, "Units", 20, icon="Weapons/" + icon_name,
                                             pixelsPerUnit=160, outline=3, outlineColor="#16161C")],
                          rotation=turn or None, layer=PLAYER_WEAPON)]
    point_components = []
    hit = obj("Hit", [{"type": "GameMeleeWeaponAttack"}, trigger_circle(0.3, (0, 0.35))], layer=PLAYER_WEAPON)
    if mode in (1, 2, 5, 6):
        point_children.append(hit)
    root_components = [{"type": "GameWeapon"}, {"type": "GameWeaponAnim", "point": "Point"},
                       {"type": "GameWeaponEffect", "stubEffect": "Point/StubEffect", "spinEffect": "Point/SpinEffect",
                        "circleRoundEffect": "CircleRoundEffect", "dropAndExplodeEffect": "DropEffect"}]
    children = [obj("Point", point_components, point_children, layer=PLAYER_WEAPON)]
    if not point_children:
        children[0].pop("children", None)
        children[0]["children"] = []
    if mode == 3:
        # GameWeaponShootControl finds "Muzzle" under its own object.
        root_components.append({"type": "GameWeaponShootControl"})
        children.append(obj("Muzzle", position=(0, 0.35)))
    if mode == 2:
        children[0]["children"].append(obj("StubEffect", [dict(burst("#FFFFFFFF", 6, (1, 2)), playOnAwake=False)]))
    if mode == 4:
        # The head swings round on the turning point: the spin object carries the striking circle.
        hit["components"][1] = trigger_circle(0.45)
        children[0]["children"].append(obj("SpinEffect", [sprite("circle", (0.7, 0.7), color + "C0", "Effects", 3,
                                                                 outline=3, outlineColor="#16161C")], [hit],
                                           active=False, layer=PLAYER_WEAPON))
    if mode == 5:
        children.append(obj("CircleRoundEffect", [sprite("ring", (0.9, 0.9), color + "70", "Effects", 3, thickness=0.1)],
                            active=False))
    if mode == 6:
        children.append(obj("DropEffect", [sprite("circle", (0.36, 0.36), "#303030", "Units", 21, outline=3,
                                                  outlineColor="#FF8A3D")], active=False))
    return obj(name, root_components, children, layer=PLAYER_WEAPON)


# Each weapon's icon and the turn (degrees, counter-clockwise) that points the icon's tip up.
WEAPON_ICONS = {
    "Pistol": ("pistol", 90), "Sword": ("sword", 45), "Spear": ("spear", 25), "Shotgun": ("shotgun", 55),
    "Hammer": ("hammer", 30), "Chakram": ("chakram", 0), "Bomb": ("bomb", 0), "Boomerang": ("boomerang", 0),
    "Knuckles": ("knuckles", 0), "Firewand": ("firewand", 0),
}

WEAPONS = [
    ("Pistol", 3, "#A0A8B0", ("box", (0.16, 0.42), {"cornerRadius": 0.2})),
    ("Sword", 1, "#D8E0F0", ("polygon", (0.18, 0.8), {"points": [[0, 0.5], [0.5, 0.35], [0.3, -0.5], [-0.3, -0.5], [-0.5, 0.35]]})),
    ("Spear", 2, "#C0A070", ("polygon", (0.14, 0.95), {"points": [[0, 0.5], [0.5, 0.3], [0.2, -0.5], [-0.2, -0.5], [-0.5, 0.3]]})),
    ("Shotgun", 3, "#806040", ("box", (0.2, 0.55), {"cornerRadius": 0.15})),
    ("Hammer", 4, "#909090", ("box", (0.36, 0.5), {"cornerRadius": 0.1})),
    ("Chakram", 5, "#F0C040", ("ring", (0.45, 0.45), {"thickness": 0.4})),
    ("Bomb", 6, "#404040", ("circle", (0.34, 0.34), {})),
    ("Boomerang", 7, "#C08040", ("polygon", (0.5, 0.5), {"points": [[0, 0.5], [0.5, -0.5], [0, -0.1], [-0.5, -0.5]]})),
    ("Knuckles", 2, "#E0B060", ("box", (0.3, 0.26), {"cornerRadius": 0.4})),
    ("Firewand", 3, "#C04020", ("capsule", (0.12, 0.6), {})),
]


def write_weapons():
    for name, mode, color, shape in WEAPONS:
        write("Weapons/%s.json" % name, weapon(name, mode, color, shape))
    write("Bullets/PistolBullet.json", {"shape": "capsule", "size": [0.26, 0.1], "color": "#FFE066",
                                        "outline": 1, "outlineColor": "#7A5A10"})
    write("Bullets/ShotgunBullet.json", {"shape": "circle", "size": [0.14, 0.14], "color": "#FFB040",
                                         "outline": 1, "outlineColor": "#7A4A10"})
    write("Bullets/FirewandBullet.json", {"shape": "glow", "size": [0.36, 0.36], "color": "#FF6A2D", "softness": 1.5})
    for name, floats, color in (("weapon-default", {}, None), ("outline-blue", {"_OutlineWidth": 2}, "#3A7BFF"),
                                ("outline-purple", {"_OutlineWidth": 2}, "#B04AFF"),
                                ("outline-red", {"_OutlineWidth": 3}, "#FF3A3A")):
        mat = {"name": name, "floats": floats}
        if color:
            mat["colors"] = {"_OutlineColor": color}
        write("QualityMat/%s.json" % name, mat)


# ---------------------------------------------------------------- tables

def write_tables():
    # The buff slots (no rule of the game adds one; the debug page lists them).
    write("config/PlayerBuffDataConfig.json", [
        {"IntID": 1, "Name": "Haste", "Type": 1, "IsUseToSelf": True, "LifeTime": 5, "EffectNSecond": 1, "EffectTime": 1,
         "AttEffects": [{"AttID": 12, "Value": 30, "Type": 0}]},
        {"IntID": 2, "Name": "Fury", "Type": 1, "IsUseToSelf": True, "LifeTime": 8, "EffectNSecond": 1, "EffectTime": 3,
         "AttEffects": [{"AttID": 4, "Value": 10, "Type": 1}]},
        {"IntID": 3, "Name": "Weakness", "Type": 2, "IsUseToSelf": True, "LifeTime": 4, "EffectNSecond": 1, "EffectTime": 1,
         "AttEffects": [{"AttID": 3, "Value": -3, "Type": 0}]},
        {"IntID": 4, "Name": "Guard", "Type": 3, "IsUseToSelf": True, "LifeTime": 0, "EffectNSecond": 0, "EffectTime": 1,
         "AttEffects": [{"AttID": 19, "Value": 1, "Type": 0}]},
    ])


if __name__ == "__main__":
    write_maps()
    pool_templates()
    write_heroes()
    write_weapons()
    write_tables()
