#!/usr/bin/env python3
"""Writes the hero's allies on the battle map: the engineering object table, the tower and halo
templates (assets/EngineeringObj/), the mine and medical-projectile pool templates (added to the
battle pool list), the rescue cage ("CageTarget"), the companion ("Deputy") and its behaviour tree
(assets/trees/Deputy.json). The companion rows themselves are written by gen_battle_rules.py.

Run from anywhere:  python3 scripts/data/gen_allies.py
The generated files are committed; edit the design below, not the JSON.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
CONFIG = os.path.join(ASSETS, "config")
POOL_DIR = os.path.join(ASSETS, "BattlePool")
POOL_LIST = os.path.join(POOL_DIR, "BattlePools.json")

DEFAULT, PLAYER_WEAPON, XP_STONE, STAGE_COMMON, TOWER = 0, 6, 9, 11, 16

# ObjType and DamageTypeE numbers.
SHOOT_TOWER, MINE, CIRCLE_MOVE, MEDICAL, RANGE_TOWER = 1, 2, 3, 5, 8
NORMAL, EXPLODE, BURN = 1, 2, 3
ENGINEERING_SHIFT = 7  # DamageShiftType: the EngineeringDamage attribute

# ---------------------------------------------------------------------------------------------
# Engineering objects. Damage = BaseAttackShift x the hero's attack, then the engineering share.
# Ranges in table units (x 0.008 world units), speeds in table units (x 0.019 world units/s).
# Each row is built by a prop: the mine by special action 1150, the towers and the halo by 1151-1156.
# ---------------------------------------------------------------------------------------------
def row(i, name, kind, shift, damage_type, speed, penetrate, fly, scope, attack_time, template,
        bullet="", duration=0, share=1.0):
    return {"IntID": i, "Name": name, "Type": kind, "BaseAttackShift": shift, "DamageType": damage_type,
            "DamageShifts": [{"Type": ENGINEERING_SHIFT, "Percentage": share}] if share else [],
            "BulletSpeed": speed, "Ballistics": 1, "Penetrate": penetrate, "BulletFlyRage": fly,
            "AttackScope": scope, "Repel": 0, "AttackTime": attack_time, "UseDurationDataID": duration,
            "MoveSpeed": 0, "BulletResources": bullet, "EngineeringObjResources": template}


ROWS = [
    row(1, "Gun tower", SHOOT_TOWER, 0.6, NORMAL, 600, 0, 700, 600, 1.0, "GunTower", "PistolBullet"),
    row(2, "Mine", MINE, 1.5, NORMAL, 0, 0, 0, 0, 0, "", share=1.5),
    row(3, "Frost halo", CIRCLE_MOVE, 0, NORMAL, 0, 0, 0, 0, 0, "FrostHalo", duration=1, share=0),
    row(4, "Medical tower", MEDICAL, 0.3, NORMAL, 0, 0, 0, 500, 4.0, "MedicalTower", share=0.5),
    row(5, "Shock tower", RANGE_TOWER, 0.5, NORMAL, 0, 0, 0, 250, 1.5, "ShockTower"),
    row(6, "Mortar tower", SHOOT_TOWER, 0.8, EXPLODE, 450, 0, 700, 650, 2.0, "MortarTower", "ShotgunBullet"),
    row(7, "Flame tower", SHOOT_TOWER, 0.3, BURN, 500, 2, 500, 450, 1.2, "FlameTower", "FirewandBullet"),
]


def sprite(shape, size, color, **extra):
    s = {"shape": shape, "size": size, "color": color}
    s.update(extra)
    return s


def renderer(spr, layer="Units", order=0):
    return {"type": "SpriteRenderer", "sprite": spr, "sortingLayer": layer, "sortingOrder": order}


def attack_animator():
    """Idle, and a short recoil on "TriggerAttack" that reports its end ("PlayCompleted")."""
    return {"type": "Animator", "defaultState": "Idle", "parameters": {"TriggerAttack": "trigger"},
            "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": {"scale": [[0, 1], [1, 1]]}},
                       {"name": "Attack", "length": 0.15, "next": "Idle",
                        "tracks": {"scale": [[0, 1], [0.07, [1.12, 0.9]], [0.15, 1]]},
                        "events": [[0.15, "PlayCompleted"]]}],
            "transitions": [{"from": "Any", "to": "Attack", "trigger": "TriggerAttack"}]}


HEXAGON = [[0.5, 0], [0.25, 0.45], [-0.25, 0.45], [-0.5, 0], [-0.25, -0.45], [0.25, -0.45]]


def tower(name, cls, base, top, shape="box"):
    return {"name": name, "layer": TOWER, "components": [
        {"type": cls, "muzzle": "Muzzle", "shootBaseAnim": True},
        {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": True}],
        "children": [
            {"name": "Shadow", "position": [0, -0.3], "components": [
                renderer(sprite("circle", [0.8, 0.25], "#00000055"), layer="Ground", order=4)]},
            {"name": "Body", "components": [
                renderer(sprite(shape, [0.7, 0.7], base, outline=3, outlineColor="#1A1A22",
                                **({"points": HEXAGON} if shape == "polygon" else {"cornerRadius": 0.12})),
                         order=2),
                attack_animator(), {"type": "AnimationCompletedHelper"}],
             # The tower's picture on its body, in its top's colour, so the kinds are told apart.
             "children": [{"name": "Emblem", "position": [0, 0], "components": [
                 renderer(sprite("icon", [0.56, 0.56], top, icon="Towers/" + name, pixelsPerUnit=160, outline=3,
                                 outlineColor="#1A1A22"), order=3)]}]},
            {"name": "Muzzle", "position": [0, 0.4]}]}


TEMPLATES = {
    "GunTower": tower("GunTower", "ShootTower", "#5C6B7A", "#C8D2DC"),
    "MortarTower": tower("MortarTower", "ShootTower", "#6B4E3A", "#E0A060"),
    "FlameTower": tower("FlameTower", "ShootTower", "#7A3A2A", "#FF8A3D"),
    "ShockTower": tower("ShockTower", "CircleRangeTower", "#3A4F7A", "#8FD0FF", shape="polygon"),
    "MedicalTower": tower("MedicalTower", "MedicalTower", "#E8ECEF", "#FF5A6A"),
    "FrostHalo": {"name": "FrostHalo", "layer": TOWER, "components": [
        {"type": "HaloTower"},
        {"type": "CircleMoveObj", "rotateSpeed": 90, "radius": 2},
        renderer(sprite("glow", [2.4, 2.4], "#7FD8FF44", softness=1.4), layer="Effects", order=0)],
        "children": [{"name": "Core", "components": [
            renderer(sprite("circle", [0.35, 0.35], "#BFF0FF", outline=2, outlineColor="#2A6A8A"), order=3)]}]},
}

POOLS = {
    "MinesInStage": ({"name": "MinesInStage", "layer": DEFAULT, "components": [
        {"type": "MinesInStage"},
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True},
        renderer(sprite("circle", [0.5, 0.5], "#3A3A44", outline=3, outlineColor="#101014"), layer="Ground", order=5)],
        "children": [{"name": "Light", "components": [
            renderer(sprite("circle", [0.16, 0.16], "#FF4040"), layer="Ground", order=6)]}]}, 12),
    "MedicalBullet": ({"name": "MedicalBullet", "layer": XP_STONE, "components": [
        {"type": "MedicalBullet"},
        {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": True},
        renderer(sprite("box", [0.34, 0.14], "#FF5A6A", cornerRadius=0.05, outline=2, outlineColor="#FFFFFF"),
                 order=21)],
        "children": [{"name": "Cross", "components": [
            renderer(sprite("box", [0.14, 0.34], "#FF5A6A", cornerRadius=0.05), order=22)]}]}, 6),
}

CAGE = {"name": "CageTarget", "layer": STAGE_COMMON, "components": [
    {"type": "CageTarget", "spawnPoint": "CharacterSpawnPoint"},
    {"type": "CircleCollider2D", "radius": 0.6, "isTrigger": True},
    {"type": "CageTargetAnim", "fixed1": "Fixed1", "fixed2": "Fixed2", "destroy": "Broken", "destroyDuration": 1}],
    "children": [
        {"name": "Shadow", "position": [0, -0.5], "components": [
            renderer(sprite("circle", [1.2, 0.35], "#00000055"), layer="Ground", order=4)]},
        {"name": "CharacterSpawnPoint", "position": [0, -0.1]},
        {"name": "Fixed1", "components": [
            renderer(sprite("ring", [1.2, 1.3], "#8A8F99", thickness=0.08), order=30),
            {"type": "Animator", "defaultState": "Idle", "parameters": {"TriggerHit": "trigger"},
             "states": [{"name": "Idle", "length": 1, "loop": True, "tracks": {"scale": [[0, 1], [1, 1]]}},
                        {"name": "Hit", "length": 0.2, "next": "Idle",
                         "tracks": {"scale": [[0, 1], [0.08, [1.1, 0.92]], [0.2, 1]]}}],
             "transitions": [{"from": "Any", "to": "Hit", "trigger": "TriggerHit"}]}]},
        {"name": "Fixed2", "components": [
            renderer(sprite("box", [1.1, 0.12], "#5A5F69", cornerRadius=0.04), order=31)],
         "position": [0, 0.62]},
        {"name": "Broken", "active": False, "components": [
            renderer(sprite("ring", [1.3, 0.5], "#5A5F69AA", thickness=0.06), layer="Ground", order=5)],
         "position": [0, -0.45]}]}

DEPUTY = {"name": "Deputy", "layer": 2, "components": [
    {"type": "Deputy", "animParent": "AnimParent"},
    {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True, "gravityScale": 0},
    {"type": "DeputyAIMove", "moveSpeed": 100, "minFollowPlayerDis": 1.5}],
    "children": [
        {"name": "AnimParent", "scale": [0.85, 0.85]},
        {"name": "Weapons", "components": [{"type": "GameWeaponLocator", "radius": 0.55},
                                           {"type": "DeputyWeaponController"}]},
        {"name": "Mark", "position": [0, 0.75], "components": [
            renderer(sprite("polygon", [0.22, 0.16], "#57E3A8", points=[[-0.5, 0.5], [0.5, 0.5], [0, -0.5]]),
                     order=40)]}]}

TREE = {
    "name": "Deputy",
    "_comment": "A companion follows the hero when it is farther than 2.4, keeps its state while its weapons "
                "have a target near the hero, and patrols near the hero after standing 3 to 5 s.",
    "root": {"type": "Selector", "children": [
        {"type": "Sequence", "name": "Follow", "children": [
            {"type": "BT_IsFarToPlayer"}, {"type": "BT_SetMoveState", "State": "FollowPlayer"}]},
        {"type": "Sequence", "name": "Fight", "children": [
            {"type": "BT_CheckTarget"}, {"type": "BT_HaveTargetInWeaponRange"}, {"type": "BT_DoFollowPlayer"}]},
        {"type": "Sequence", "name": "Patrol", "children": [
            {"type": "BT_IsMoveType", "MoveState": "Stand"},
            {"type": "BT_IsStandLongNeedPatrol", "MinRandomDuration": 3, "MaxRandomDuration": 5},
            {"type": "BT_SetMoveState", "State": "Patrol"}]},
        {"type": "BT_DoFollowPlayer"}]}}


def dump(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    with open(os.path.join(CONFIG, "EngineeringObjConfig.json"), "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in ROWS) + "\n]\n")
    for name, doc in TEMPLATES.items():
        dump(os.path.join(ASSETS, "EngineeringObj", name + ".json"), doc)
    for name, (doc, _) in POOLS.items():
        dump(os.path.join(POOL_DIR, name + ".json"), doc)
    dump(os.path.join(ASSETS, "CageTarget.json"), CAGE)
    dump(os.path.join(ASSETS, "Deputy.json"), DEPUTY)
    dump(os.path.join(ASSETS, "trees", "Deputy.json"), TREE)
    with open(POOL_LIST, encoding="utf-8") as f:
        pool_list = json.load(f)
    pools = [p for p in pool_list["pools"] if p["ID"] not in POOLS]
    for name, (_, capacity) in POOLS.items():
        pools.append({"ID": name, "Template": "BattlePool/" + name, "InitialCapacity": capacity})
    pool_list["pools"] = pools
    dump(POOL_LIST, pool_list)


if __name__ == "__main__":
    main()
