#!/usr/bin/env python3
"""Writes the battle's rule tables and their English texts.

Tables (assets/config/): AttDataConfig, SpecialActionConfig, AttDurationDataConfig, WeaponDataConfig,
ChapterDataConfig_B, DailyChallengeChapterConfig, TrailPlayChapterConfig. Texts: the block of
assets/strings/strings-en.xml between the "battle rules" markers (replaced on every run).

Run from anywhere:  python3 scripts/data/gen_battle_rules.py
The generated files are committed; edit the design below, not the JSON.
"""
import math
import os

import curve
from config_tables import dumps
from string_blocks import markers, write_block

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONFIG = os.path.join(ROOT, "assets", "config")
STRINGS = os.path.join(ROOT, "assets", "strings", "strings-en.xml")
STRINGS_CN = os.path.join(ROOT, "assets", "strings", "strings-cn.xml")

TEXTS = {}  # tag -> English text
TEXTS_CN = {}  # tag -> Chinese text (every English tag has one)


def text(tag, value, cn=None):
    assert TEXTS.get(tag, value) == value, tag
    TEXTS[tag] = value
    if cn is not None:
        TEXTS_CN[tag] = cn
    return tag


def effect(att_id, value, percentage=False):
    return {"AttID": att_id, "Value": value, "Type": 1 if percentage else 0}


# ---------------------------------------------------------------------------------------------
# Attributes: (id, field name, percentage rule, first chapter shown, name, plus text, minus text)
# Kept-and-shown-only attributes (no rule reads them) open at chapter 99 so no panel lists a stat
# that does nothing. Only PickUpRange takes percentages of its current value.
# ---------------------------------------------------------------------------------------------
NEVER = 99
ATTRIBUTES = [
    (1, "MaxHP", False, 0, "Max HP", "Maximum health {0}", ""),
    (2, "HPRegeneration", False, 0, "HP Regeneration", "Heals 1 HP every {0} s", ""),
    (3, "Armor", False, 0, "Armor", "Takes {0}% less damage", "Takes {0}% more damage"),
    (4, "Damage_Prec", False, 0, "Damage", "Deals {0}% more damage", "Deals {0}% less damage"),
    (5, "MeleeDamage", False, 0, "Melee Damage", "Melee weapons hit {0} points harder", "Melee weapons hit {0} points softer"),
    (6, "RangedDamage", False, 0, "Ranged Damage", "Ranged weapons hit {0} points harder", "Ranged weapons hit {0} points softer"),
    (7, "ElementalDamage", False, 1, "Elemental Damage", "Elemental attacks gain {0} points", "Elemental attacks lose {0} points"),
    (8, "LifeSteal", False, 0, "Life Steal", "{0}% chance to heal 1 HP on a hit", ""),
    (9, "EngineeringDamage", False, 2, "Engineering", "Towers and mines gain {0} points", "Towers and mines lose {0} points"),
    (10, "CritChance_Prec", False, 0, "Crit Chance", "{0}% more chance of a critical hit", ""),
    (11, "CritDamage_Prec", False, 1, "Crit Damage", "Critical hits deal {0}% more", "Critical hits deal {0}% less"),
    (12, "MoveSpeed", False, 0, "Speed", "Moves {0} points faster", "Moves {0} points slower"),
    (13, "Dodge_Prec", False, 0, "Dodge", "{0}% chance to dodge a hit", ""),
    (14, "Tyrants", False, NEVER, "Tyrants", "Tyrants {0}", ""),
    (15, "AttackCD", False, NEVER, "Attack Cooldown", "Attack cooldown {0}", ""),
    (16, "AttackSpeed_Prec", False, 0, "Attack Speed", "Attacks {0}% faster", "Attacks {0}% slower"),
    (17, "MeleeReduction", False, NEVER, "Melee Reduction", "Melee hits deal {0} less", ""),
    (18, "RangedReduction", False, 1, "Toughness", "Monster hits deal {0} less", "Monster hits deal {0} more"),
    (19, "AllReduction", False, 2, "Hardness", "Every hit deals {0} less", "Every hit deals {0} more"),
    (20, "PickUpRange", True, 0, "Pickup Range", "Picks up crystals within {0}", "Picks up crystals within {0}"),
    (21, "ExtendEXP_Prec", False, 1, "Experience", "Gains {0}% more experience", "Gains {0}% less experience"),
    (22, "ExtendCoin_Prec", False, NEVER, "Coin Gain", "Gains {0}% more coins", ""),
    (23, "Repel", False, 1, "Knockback", "Knocks monsters back {0} more", "Knocks monsters back {0} less"),
    (24, "BodySize", False, 3, "Body Size", "Body size x{0}", ""),
    (25, "BulletSize", False, NEVER, "Bullet Size", "Bullet size {0}", ""),
    (26, "AttackScope", False, 0, "Range", "Weapons reach {0} further", "Weapons reach {0} less far"),
    (27, "BulletShift", False, NEVER, "Bullet Spread", "Bullet spread {0}", ""),
    (28, "BulletSpeed", False, NEVER, "Bullet Speed", "Bullet speed {0}", ""),
    (29, "Ballistics", False, NEVER, "Projectiles", "Projectiles {0}", ""),
    (30, "Diffusion", False, NEVER, "Diffusion", "Diffusion {0}", ""),
    (31, "Penetrate", False, NEVER, "Piercing", "Piercing {0}", ""),
    (32, "PenetrateReduction_Prec", False, NEVER, "Piercing Damage", "Piercing damage {0}%", ""),
    (33, "Catapult", False, NEVER, "Bounces", "Bounces {0}", ""),
    (34, "Revival", False, NEVER, "Revival", "Revivals {0}", ""),
    (35, "WallReflection", False, NEVER, "Wall Bounce", "Wall bounces {0}", ""),
    (36, "Harvesting", False, 1, "Harvesting", "Gains {0} crystals and experience after each wave", "Loses {0} crystals after each wave"),
    (37, "Luck", False, 0, "Luck", "Luck {0}: better offers and drops", "Luck -{0}: worse offers and drops"),
    (38, "SupplyRecovery_Prec", False, 2, "Supply Healing", "Supplies heal {0}% of max HP", ""),
    (39, "ExtendEXP_Crystal", False, NEVER, "Crystal Experience", "Crystal experience {0}", ""),
    (40, "ExplodeRange", False, 2, "Blast Focus", "Blasts are {0}% tighter", "Blasts are {0}% wider"),
    (41, "ShopPrice", False, 3, "Shop Prices", "Shop prices {0}% higher", "Shop prices {0}% lower"),
    (42, "DamageInvincible", False, 2, "Recovery Time", "Invincible for {0} tenths of a second after a hit", ""),
    (43, "MonsterSpawnNumber_Prec", False, NEVER, "Monster Count", "Monster count {0}%", ""),
    (44, "MonsterSpawnSpeed", False, NEVER, "Monster Pace", "Monster pace {0}", ""),
    (45, "ExplodeDamage", False, NEVER, "Blast Damage", "Blast damage {0}", ""),
    (46, "TreeSpawnSpeed", False, 3, "Chest Finder", "Wooden chests come {0}% sooner", "Wooden chests come {0}% later"),
    (47, "FireDamage", False, NEVER, "Fire Damage", "Fire damage {0}", ""),
    (48, "Attack", False, NEVER, "Attack", "Attack {0}", ""),
    (49, "FixedHP", False, NEVER, "Fixed HP", "Fixed HP {0}", ""),
    (50, "FireEffectSpeed", False, 2, "Burn Speed", "Burning ticks {0}% faster", "Burning ticks {0}% slower"),
    (51, "SwordSpiritRadius", False, 3, "Spirit Size", "Sword spirits grow by {0}", ""),
    (52, "SwordSpiritRange", False, 3, "Spirit Reach", "Sword spirits fly {0} further", ""),
]


ATTRIBUTES_CN = {
    "MaxHP": ("最大生命", "最大生命 {0}", ""),
    "HPRegeneration": ("生命恢复", "每 {0} 秒恢复 1 点生命", ""),
    "Armor": ("护甲", "受到的伤害降低 {0}%", "受到的伤害提高 {0}%"),
    "Damage_Prec": ("伤害", "造成的伤害提高 {0}%", "造成的伤害降低 {0}%"),
    "MeleeDamage": ("近战伤害", "近战武器伤害 +{0}", "近战武器伤害 -{0}"),
    "RangedDamage": ("远程伤害", "远程武器伤害 +{0}", "远程武器伤害 -{0}"),
    "ElementalDamage": ("元素伤害", "元素攻击 +{0}", "元素攻击 -{0}"),
    "LifeSteal": ("生命窃取", "命中时有 {0}% 几率恢复 1 点生命", ""),
    "EngineeringDamage": ("工程", "炮塔和地雷 +{0}", "炮塔和地雷 -{0}"),
    "CritChance_Prec": ("暴击率", "暴击几率提高 {0}%", ""),
    "CritDamage_Prec": ("暴击伤害", "暴击伤害提高 {0}%", "暴击伤害降低 {0}%"),
    "MoveSpeed": ("速度", "移动速度 +{0}", "移动速度 -{0}"),
    "Dodge_Prec": ("闪避", "有 {0}% 几率闪避攻击", ""),
    "Tyrants": ("霸体", "霸体 {0}", ""),
    "AttackCD": ("攻击冷却", "攻击冷却 {0}", ""),
    "AttackSpeed_Prec": ("攻击速度", "攻击速度提高 {0}%", "攻击速度降低 {0}%"),
    "MeleeReduction": ("近战减伤", "近战伤害减少 {0}", ""),
    "RangedReduction": ("坚韧", "怪物的攻击伤害减少 {0}", "怪物的攻击伤害增加 {0}"),
    "AllReduction": ("坚硬", "所有伤害减少 {0}", "所有伤害增加 {0}"),
    "PickUpRange": ("拾取范围", "拾取 {0} 范围内的水晶", "拾取 {0} 范围内的水晶"),
    "ExtendEXP_Prec": ("经验", "获得的经验提高 {0}%", "获得的经验降低 {0}%"),
    "ExtendCoin_Prec": ("金币获取", "获得的金币提高 {0}%", ""),
    "Repel": ("击退", "击退距离 +{0}", "击退距离 -{0}"),
    "BodySize": ("体型", "体型 x{0}", ""),
    "BulletSize": ("子弹大小", "子弹大小 {0}", ""),
    "AttackScope": ("范围", "武器射程 +{0}", "武器射程 -{0}"),
    "BulletShift": ("子弹散布", "子弹散布 {0}", ""),
    "BulletSpeed": ("子弹速度", "子弹速度 {0}", ""),
    "Ballistics": ("弹道", "弹道 {0}", ""),
    "Diffusion": ("扩散", "扩散 {0}", ""),
    "Penetrate": ("穿透", "穿透 {0}", ""),
    "PenetrateReduction_Prec": ("穿透伤害", "穿透伤害 {0}%", ""),
    "Catapult": ("弹射", "弹射 {0}", ""),
    "Revival": ("复活", "复活 {0}", ""),
    "WallReflection": ("墙壁反弹", "墙壁反弹 {0}", ""),
    "Harvesting": ("收获", "每波结束获得 {0} 水晶和经验", "每波结束失去 {0} 水晶"),
    "Luck": ("幸运", "幸运 {0}：更好的商品和掉落", "幸运 -{0}：更差的商品和掉落"),
    "SupplyRecovery_Prec": ("补给治疗", "补给恢复 {0}% 最大生命", ""),
    "ExtendEXP_Crystal": ("水晶经验", "水晶经验 {0}", ""),
    "ExplodeRange": ("爆炸聚焦", "爆炸范围缩小 {0}%", "爆炸范围扩大 {0}%"),
    "ShopPrice": ("商店价格", "商店价格提高 {0}%", "商店价格降低 {0}%"),
    "DamageInvincible": ("受击无敌", "受击后无敌 {0} 十分之一秒", ""),
    "MonsterSpawnNumber_Prec": ("怪物数量", "怪物数量 {0}%", ""),
    "MonsterSpawnSpeed": ("怪物节奏", "怪物节奏 {0}", ""),
    "ExplodeDamage": ("爆炸伤害", "爆炸伤害 {0}", ""),
    "TreeSpawnSpeed": ("宝箱探测", "木箱出现时间提前 {0}%", "木箱出现时间推迟 {0}%"),
    "FireDamage": ("火焰伤害", "火焰伤害 {0}", ""),
    "Attack": ("攻击", "攻击 {0}", ""),
    "FixedHP": ("固定生命", "固定生命 {0}", ""),
    "FireEffectSpeed": ("燃烧速度", "燃烧间隔缩短 {0}%", "燃烧间隔延长 {0}%"),
    "SwordSpiritRadius": ("剑气大小", "剑气变大 {0}", ""),
    "SwordSpiritRange": ("剑气射程", "剑气飞行距离 +{0}", ""),
}


def att_rows():
    rows = []
    for att_id, field, percentage, open_level, name, plus, minus in ATTRIBUTES:
        tag = "att_" + field.lower()
        cn_name, cn_plus, cn_minus = ATTRIBUTES_CN[field]
        rows.append({
            "IntID": att_id,
            "Name": field,
            "NameTag": text(tag, name, cn_name),
            "PlusType": 2 if percentage else 1,
            "ExplainCNPlus": "",
            "ExplainENPlus": plus,
            "ExplainPlusTag": text(tag + "_plus", plus, cn_plus),
            "ExplainCNMinus": "",
            "ExplainENMinus": minus,
            "ExplainMinusTag": text(tag + "_minus", minus, cn_minus) if minus else "",
            "Icon": "Att/" + field,
            "OpenLevel": open_level,
        })
    assert [r["IntID"] for r in rows] == list(range(1, 53))
    # Regeneration at 0 has no interval to name: its own text instead of "every 0 s".
    text("att_hpregeneration_none", "No health regeneration", "没有生命回复")
    return rows


# ---------------------------------------------------------------------------------------------
# Timed area effects.
# ---------------------------------------------------------------------------------------------
DURATIONS = [
    # id, name, range, duration s, strength %
    (1, "Frost field", 150, 2.0, -30),
    (2, "Tar pool", 110, 1.5, -50),
    (3, "Workshop halo", 220, 1.0, 25),
]


def duration_rows():
    return [{
        "IntID": i, "Name": name, "Type": 1, "Des": name, "IsToEnemy": strength < 0, "EffectRange": rng,
        "Duration": dur, "Time": 0, "EffectDatas": [effect(0, strength, True)],
    } for i, name, rng, dur, strength in DURATIONS]


# ---------------------------------------------------------------------------------------------
# Special actions. Ids by family: weapons 1001+, props 1101+ (type t -> 1000 + t), props that
# build towers and mines 1150+, hero talents 1201+, equipment 1301+, ad props 1401+.
# GenerateId names engineering rows (towers and mines) that the monsters' side defines.
# ---------------------------------------------------------------------------------------------
def shift(kind, pct):
    return {"Type": kind, "Percentage": pct}


MELEE, RANGE, ELEMENT, ARMOR, LIFE, LUCK, ENGINEERING = range(1, 8)

ACTIONS = [
    # id, type, description, parameters, effects, buff id, generate id, damage type, shifts
    # weapons: what a weapon does beyond its plain hits
    (1002, 2, "Hits split into 2 shards dealing 30% of the hero's attack", [2, 0.3], [], 0, 0, 1, [shift(RANGE, 0.5)]),
    (1003, 3, "Critical kills drop a crystal half of the time", [0.5], [], 0, 0, 0, []),
    (1004, 4, "Hits burn for 3 ticks of 15% attack", [0.15, 3], [], 0, 0, 3, [shift(ELEMENT, 1.0)]),
    (1005, 5, "Every 12 kills: +1 max HP", [12], [effect(1, 1)], 0, 0, 0, []),
    (1006, 6, "Every 15 kills: +1% damage", [15], [effect(4, 1)], 0, 0, 0, []),
    (1007, 7, "Every 20 kills: +1 armor", [20], [effect(3, 1)], 0, 0, 0, []),
    (1008, 8, "Hits release 3 bouncing sparks of 25% attack", [3, 1, 0.25], [], 0, 0, 1, [shift(ELEMENT, 0.8)]),
    (1009, 9, "20% chance to explode for 50% attack", [0.2, 0.5], [], 0, 0, 2, [shift(MELEE, 0.5)]),
    (1011, 11, "While equipped: +2 armor", [], [effect(3, 2)], 0, 0, 0, []),
    (1012, 12, "Hits split into 2 frost shards and chill the ground", [2, 0.3], [], 1, 0, 1, [shift(ELEMENT, 0.5)]),
    (1014, 14, "Bullets pierce with 30% less damage", [], [effect(0, 30)], 0, 0, 1, []),
    (1015, 15, "Critical hits fire a bullet bouncing once", [2], [], 0, 0, 1, []),
    (1016, 16, "Hits leave a tar pool", [], [], 2, 0, 0, []),
    (1017, 17, "Swings release a sword spirit piercing 2 monsters", [2, 0.5], [], 0, 0, 1, [shift(MELEE, 1.0)]),
    # props: what a prop adds to the run while it is held
    (1101, 101, "Crystals may zap the nearest monster", [0.15, 0.5], [], 0, 0, 1, [shift(ELEMENT, 0.5)]),
    (1102, 102, "10% chance of double crystals", [0.1], [], 0, 0, 0, []),
    (1103, 103, "Boxes also give 10 crystals", [10], [], 0, 0, 0, []),
    (1104, 104, "Crystals may heal 1% max HP", [0.05], [], 0, 0, 0, []),
    (1105, 105, "Deaths may strike the nearest monster", [0.2, 0.6], [], 0, 0, 1, [shift(MELEE, 0.5)]),
    (1106, 106, "Trees fall with a kill direction", [], [], 0, 0, 0, []),
    (1107, 107, "Hits may burn", [0.1, 3], [], 0, 0, 3, [shift(ELEMENT, 1.0)]),
    (1108, 108, "Burning spreads to a neighbour", [], [], 0, 0, 3, []),
    (1109, 109, "Hits slow, stacking 3 times", [3], [], 0, 0, 0, []),
    (1110, 110, "Cursed: the first wave change drops HP to 1", [], [], 0, 0, 0, []),
    (1111, 111, "Fires 6 petals every 3 s", [3, 6, 0.3], [], 0, 0, 1, [shift(RANGE, 0.5)]),
    (1112, 112, "One free shop refresh per take phase", [], [], 0, 0, 0, []),
    (1113, 113, "Crystals may count twice", [0.1], [], 0, 0, 0, []),
    (1114, 114, "Every 100 crystals: +1 max HP", [100], [effect(1, 1)], 0, 0, 0, []),
    (1115, 115, "10% interest on crystals at each wave change", [0.1], [], 0, 0, 0, []),
    (1116, 116, "Hits deal 10% extra damage", [0.1], [], 0, 0, 0, []),
    (1117, 117, "Recycling gives 50% more crystals", [0.5], [], 0, 0, 0, []),
    (1118, 118, "Deaths release 2 bubbles", [2, 0.3], [], 0, 0, 1, [shift(RANGE, 0.5)]),
    (1119, 119, "Standing still: +5 armor, +10% damage", [], [effect(3, 5), effect(4, 10)], 0, 0, 0, []),
    (1120, 120, "Bouncing bullets pierce one more", [1], [], 0, 0, 0, []),
    (1121, 121, "Burns 1% of HP continuously", [1], [], 0, 0, 0, []),
    (1123, 123, "Max HP is locked", [], [], 0, 0, 0, []),
    (1124, 124, "Critical kills may give a crystal", [0.3], [], 0, 0, 0, []),
    (1125, 125, "Every 5 dodge: +1 armor", [5], [effect(3, 1)], 0, 0, 0, []),
    (1126, 126, "Kills may explode", [0.15, 0.5], [], 0, 0, 2, [shift(MELEE, 0.5)]),
    (1127, 127, "Each wave change keeps 90% of HP", [0.9], [], 0, 0, 0, []),
    (1129, 129, "Taking a hit: +2 armor until the wave ends", [], [effect(3, 2)], 0, 0, 0, []),
    (1130, 130, "Every 5 s of a wave: +2% damage until it ends", [5], [effect(4, 2)], 0, 0, 0, []),
    (1131, 131, "Harvest gives 50% more crystals", [0.5], [], 0, 0, 0, []),
    (1132, 132, "Each weapon: +3 max HP", [], [effect(1, 3)], 0, 0, 0, []),
    (1134, 134, "Weapons bounce once more", [], [], 0, 0, 0, []),
    (1135, 135, "Every 10 missing speed: +1 armor", [10], [effect(3, 1)], 0, 0, 0, []),
    (1136, 136, "Leaves a poison fog", [3, 0.2, 3], [], 0, 0, 3, [shift(ELEMENT, 1.0)]),
    (1137, 137, "Poison spreads and ticks 20% faster", [0, 0.2], [], 0, 0, 0, []),
    (1138, 138, "Lucky charm", [], [], 0, 0, 0, []),
    (1150, 10, "A mine every 8 s", [8], [], 0, 2, 2, []),
    (1151, 13, "One gun tower", [1], [], 0, 1, 1, []),
    (1152, 13, "One frost halo", [1], [], 0, 3, 0, []),
    (1153, 13, "One medical tower", [1], [], 0, 4, 0, []),
    (1154, 13, "One shock tower", [1], [], 0, 5, 1, []),
    (1155, 13, "One mortar tower", [1], [], 0, 6, 2, []),
    (1156, 13, "One flame tower", [1], [], 0, 7, 3, []),
    # hero talents
    (1201, 201, "Marksman: no melee, +20% ranged, +10% max HP", [0.2, 0.1], [], 0, 0, 0, []),
    (1202, 202, "Brawler: unarmed weapons attack 30% faster", [0.3], [], 0, 0, 0, []),
    (1203, 203, "Engineer: +30% engineering, -20% weapon damage", [0.3, 0.2], [], 0, 0, 0, []),
    (1204, 204, "Elementalist: +25% elemental", [0.25], [], 0, 0, 0, []),
    (1222, 222, "Workshop halo: towers nearby attack 25% faster", [250, 0.25], [], 0, 0, 0, []),
    (1223, 223, "Ghost: dodge cap +15, ethereal weapons +20% damage", [0.2, 0.15], [], 0, 0, 0, []),
    (1224, 224, "Second wind: survive one fatal hit", [], [], 0, 0, 0, []),
    (1225, 225, "Collector: 8 weapon slots", [8], [], 0, 0, 0, []),
    (1226, 226, "Brute: no ranged weapons", [], [], 0, 0, 0, []),
    (1227, 227, "Sword spirits pierce everything", [], [], 0, 0, 0, []),
    (1228, 228, "Sword spirits steal life", [], [effect(0, 10)], 0, 0, 0, []),
    (1229, 229, "Berserk: every 10% missing HP, +5% attack speed", [10], [effect(16, 5)], 0, 0, 0, []),
    # equipment
    (1301, 4001, "Executioner: 3% chance to finish a monster", [0.03], [], 0, 0, 0, []),
    (1302, 4002, "Scrap shots: tower kills fire 3 shots", [3, 0.3], [], 0, 0, 1, [shift(ENGINEERING, 1.0)]),
    (1303, 4003, "Above half HP: +3 armor", [0.5], [effect(3, 3)], 0, 0, 0, []),
    (1304, 4004, "Unused equipment mark", [], [], 0, 0, 0, []),
    (1305, 4005, "Gun crit chance +5%", [], [effect(10, 5)], 0, 0, 0, []),
    (1306, 4006, "Fire halo", [120, 0, 3], [], 0, 0, 3, [shift(ELEMENT, 1.0)]),
    # ad props
    (1401, 2052, "Crystal magnet for 3 waves", [3, 0], [], 0, 0, 0, []),
    (1402, 2053, "Double supplies for 3 waves", [0, 3], [], 0, 0, 0, []),
    (1403, 2054, "Slow monsters for 2 waves", [2, 0], [], 0, 0, 0, []),
    (1404, 2055, "Full heal", [], [], 0, 0, 0, []),
    (1405, 2056, "More boxes for 3 waves", [0, 3], [], 0, 0, 0, []),
]


def action_rows():
    rows = []
    ids = set()
    for aid, kind, des, params, effects, buff, gen, dmg, shifts in ACTIONS:
        assert aid >= 1000 and aid not in ids
        ids.add(aid)
        rows.append({
            "IntID": aid, "Des": des, "SpecialActionType": kind, "Parameters": params, "AttEffects": effects,
            "UseBuffId": buff, "GenerateId": gen, "Damage": dmg, "DamageShiftInfoList": shifts,
        })
    return rows


# ---------------------------------------------------------------------------------------------
# Weapons: ten families of four qualities with consecutive ids (family f: ids 4f+1 .. 4f+4).
# Weapon 1, the pistol, is a new player's first weapon. Quality steps raise the attack rate by
# 45%, critical chance by 3 points and lower the cooldown by 8%; prices double.
# ---------------------------------------------------------------------------------------------
WAVE, STAB, SHOOT, SPIN, CIRCLE, DROPHOLD, DROPBACK = range(1, 8)
GUN, HEAVY, ORIGINAL, MEDICAL, PRECISE, AUXILIARY, BLUNT, TOOL, UNARMED, ETHEREAL, ELEMENTB, EXPLODE = range(1, 13)

FAMILIES = [
    # key, name, mode, bonds, rate, cd, scope, crit, critx, steal, shifts, bullets, price, chapter,
    # special effects of qualities 3 and 4 (ids), special text
    dict(key="pistol", name="Pistol", mode=SHOOT, bonds=[GUN], rate=0.8, cd=0.75, scope=420, crit=0.05, critx=1.5,
         shifts=[shift(RANGE, 1.0)], bullet=dict(speed=520, balls=1, diff=0, shiftdeg=4, pen=0, cat=0, fly=600),
         price=12, chapter=0, special={4: [1014]}, special_text="Bullets pierce monsters"),
    dict(key="sword", name="Sword", mode=WAVE, bonds=[PRECISE], rate=1.2, cd=1.0, scope=190, crit=0.08, critx=1.6,
         shifts=[shift(MELEE, 1.0)], repel=8, price=14, chapter=0, special={3: [1017], 4: [1017]},
         special_text="Swings release a sword spirit"),
    dict(key="spear", name="Spear", mode=STAB, bonds=[PRECISE, HEAVY], rate=1.1, cd=0.9, scope=260, crit=0.1,
         critx=1.5, shifts=[shift(MELEE, 1.0)], repel=12, price=13, chapter=0, special={4: [1003]},
         special_text="Critical kills drop crystals"),
    dict(key="shotgun", name="Shotgun", mode=SHOOT, bonds=[GUN, HEAVY], rate=0.55, cd=1.25, scope=300, crit=0.03,
         critx=1.5, shifts=[shift(RANGE, 0.8), shift(ARMOR, 0.5)],
         bullet=dict(speed=480, balls=4, diff=12, shiftdeg=6, pen=0, cat=0, fly=380), price=18, chapter=1,
         special={3: [1011], 4: [1011]}, special_text="+2 armor while equipped"),
    dict(key="hammer", name="Hammer", mode=SPIN, bonds=[BLUNT, HEAVY], rate=1.6, cd=1.4, scope=170, crit=0.05,
         critx=1.8, shifts=[shift(MELEE, 0.8), shift(LIFE, 0.05)], repel=18, price=17, chapter=1,
         special={3: [1009], 4: [1009]}, special_text="Hits may explode"),
    dict(key="chakram", name="Chakram", mode=CIRCLE, bonds=[ETHEREAL], rate=0.9, cd=1.1, scope=240, crit=0.06,
         critx=1.5, shifts=[shift(MELEE, 0.6), shift(LUCK, 0.4)], price=16, chapter=1,
         special={4: [1005]}, special_text="Kills grow your health"),
    dict(key="bomb", name="Bomb", mode=DROPHOLD, bonds=[EXPLODE], rate=1.8, cd=1.8, scope=330, crit=0.02, critx=1.5,
         shifts=[shift(ENGINEERING, 0.5), shift(RANGE, 0.5)], price=20, chapter=2, special={4: [1016]},
         special_text="Leaves a tar pool"),
    dict(key="boomerang", name="Boomerang", mode=DROPBACK, bonds=[TOOL], rate=0.85, cd=1.0, scope=360, crit=0.05,
         critx=1.5, shifts=[shift(ENGINEERING, 0.6), shift(RANGE, 0.4)], price=15, chapter=2,
         special={3: [1015], 4: [1015]}, special_text="Critical hits bounce a bullet"),
    dict(key="knuckles", name="Knuckles", mode=STAB, bonds=[UNARMED, BLUNT], rate=0.7, cd=0.45, scope=140,
         crit=0.12, critx=1.7, shifts=[shift(MELEE, 1.0)], repel=5, steal=0.02, price=12, chapter=2,
         special={4: [1006]}, special_text="Kills sharpen your damage"),
    dict(key="firewand", name="Fire Wand", mode=SHOOT, bonds=[ELEMENTB, MEDICAL], rate=0.6, cd=0.85, scope=380,
         crit=0.04, critx=1.5, shifts=[shift(ELEMENT, 1.0)],
         bullet=dict(speed=420, balls=1, diff=0, shiftdeg=3, pen=0, cat=1, fly=560), steal=0.03, price=16, chapter=3,
         special={1: [1004], 2: [1004], 3: [1004], 4: [1004, 1008]}, special_text="Hits set monsters on fire"),
]
QUALITY_NAMES = {1: "", 2: "Fine ", 3: "Rare ", 4: "Legendary "}
QUALITY_NAMES_CN = {1: "", 2: "精良", 3: "稀有", 4: "传说"}
FAMILY_CN = {
    "pistol": ("手枪", "子弹穿透怪物"), "sword": ("长剑", "挥砍释放剑气"), "spear": ("长矛", "暴击击杀掉落水晶"),
    "shotgun": ("霰弹枪", "装备时护甲 +2"), "hammer": ("战锤", "命中可能爆炸"), "chakram": ("飞轮", "击杀增长生命"),
    "bomb": ("炸弹", "留下焦油池"), "boomerang": ("回旋镖", "暴击弹射子弹"), "knuckles": ("拳套", "击杀提升伤害"),
    "firewand": ("火焰法杖", "命中使怪物燃烧"),
}


def weapon_rows():
    rows = []
    for f, fam in enumerate(FAMILIES):
        for q in range(1, 5):
            wid = 4 * f + q
            step = q - 1
            bullet = fam.get("bullet", dict(speed=0, balls=0, diff=0, shiftdeg=0, pen=0, cat=0, fly=0))
            special = [effect(a, 0) for a in fam["special"].get(q, [])]
            name = QUALITY_NAMES[q] + fam["name"]
            cn_name, cn_special = FAMILY_CN[fam["key"]]
            tag = "weapon_%s_%d" % (fam["key"], q)
            has_special = bool(special)
            rows.append({
                "IntID": wid,
                "Bounds": fam["bonds"],
                "Quality": q,
                "AttackMode": fam["mode"],
                "Name": name,
                "NameCN": "",
                "NameTag": text(tag, name, cn_name),
                "AttackRate": round(fam["rate"] * (1.45 ** step), 3),
                "CritPrec": round(fam["crit"] + 0.03 * step, 3),
                "CritDamagePrec": round(fam["critx"] + 0.1 * step, 2),
                "DamageShiftInfoList": fam["shifts"],
                "BulletSize": 1.0,
                "BulletShift": bullet["shiftdeg"],
                "BulletSpeed": bullet["speed"],
                "Diffusion": bullet["diff"],
                "Ballistics": bullet["balls"] + (1 if fam["key"] == "shotgun" and q >= 3 else 0),
                "Penetrate": bullet["pen"] + (1 if q == 4 and bullet["speed"] else 0),
                "Catapult": bullet["cat"],
                "BulletFlyRage": bullet["fly"],
                "AttackScope": fam["scope"] + 10 * step,
                "Repel": fam.get("repel", 3) + 2 * step,
                "AttackTime": round(fam["cd"] * (0.92 ** step), 3),
                "LifeSteal": round(fam.get("steal", 0) + (0.01 * step if fam.get("steal") else 0), 3),
                "SpecialEffect": special,
                "BulletResources": fam["key"].capitalize() + "Bullet" if bullet["speed"] else "",
                "WeaponResources": fam["key"].capitalize(),
                "SpecialEffectText": fam["special_text"] if has_special else "",
                "SpecialEffectTextCN": "",
                "SpecialEffectTag": text(tag + "_special", fam["special_text"] + " ({0})", cn_special + "（{0}）")
                if has_special else "",
                "UnlockChapter": fam["chapter"],
                "BasePrice": fam["price"] * (2 ** step),
                "Icon": "Weapons/" + fam["key"],
                "IsDisplayInShop": True,
            })
    return rows


# ---------------------------------------------------------------------------------------------
# Chapters. Monster rows are named by their number within a monster chapter (ChapterSubID); every
# monster chapter (a family) uses the same numbering:
#   1 normal  2 fast  3 tough  4 shooting  5 dashing  6 splitting  7 tree  8 elite  9 mid boss
#   10 final boss
# Family k serves chapters 3k-2 .. 3k (34 chapters, 12 families). Later chapters have more and
# longer waves (10 to 20 waves of 20 to 60 s) and denser pipelines; each chapter's last wave
# brings the final boss, its middle wave the mid boss.
# The home's chapter c (1 to 33) plays row c + 1; row 1 is the first battle before any chapter is
# won. The difficulty curve runs over the first 33 rows; row 34 (home chapter 33) is a step past it.
# ---------------------------------------------------------------------------------------------
NORMAL, FAST, TOUGH, SHOOTER, DASHER, SPLITTER, TREE, ELITE, MIDBOSS, BOSS = range(1, 11)
CHAPTERS = 34


def uniform(mid, every, num):
    return {"MonsterID": mid, "SpawnDuration": every, "Num": num}


def heap(cd, mid, num):
    return {"CD": cd, "MonsterID": mid, "Num": num}


def chapter_waves(chapter):
    # The counts, lengths and hordes follow the difficulty curve (curve.py).
    waves = curve.wave_count(chapter)
    density = curve.spawn_scale(chapter)
    result = []
    for w in range(waves):
        last = w == waves - 1
        progress = w / (waves - 1)
        time = curve.wave_seconds(chapter, progress, last)
        uni = [uniform(NORMAL, 3.0 if progress < 0.5 else 2.5, max(1, round((2 + 3 * progress) * density)))]
        hp = []
        if w >= 1:
            uni.append(uniform(FAST, 5.0, max(1, round((1 + 2 * progress) * density))))
        if w >= 2:
            hp.append(heap(5, TOUGH, max(2, round((3 + 6 * progress) * density))))
        if w >= 3:
            hp.append(heap(6, SHOOTER, max(2, round((2 + 5 * progress) * density))))
        if w >= 5:
            hp.append(heap(7, DASHER, max(2, round((2 + 5 * progress) * density))))
        if w >= 6:
            hp.append(heap(8, SPLITTER, max(1, round((1 + 4 * progress) * density))))
        if w >= waves // 2 + 1:
            hp.append(heap(10, ELITE, max(1, round((1 + 2 * progress) * density))))
        if w == waves // 2:
            hp.append(heap(5, MIDBOSS, 1))
        horde = curve.horde(chapter, progress)
        if horde > 0:
            # Whole hordes at even gaps within the wave: each batch of the pipeline is one horde.
            # (a heap pipeline brings at most 1,000 monsters a wave: fewer hordes when they are large)
            hordes = max(1, min(time // curve.HORDE_EVERY, 1000 // horde - 1))
            gap = time // (hordes + 1)
            hp.append(heap(gap, curve.horde_kind(chapter), horde * (time // gap)))
        if last:
            hp.append(heap(5, BOSS, 1))
        result.append({"Time": time, "Uniform": uni, "Heap": hp})
    return result


def chapter_rows():
    rows = []
    for c in range(1, CHAPTERS + 1):
        family = curve.family_of(c)
        rows.append({"IntID": c, "MonsterChapterID": family, "Waves": chapter_waves(c),
                     "StartCrystal": curve.start_crystals(c)})
    return rows


def daily_rows():
    # The daily challenge chapters the home's challenge page enters: Coin 1, Equip 9, Paper 14,
    # Core 19. A challenge is one wave: it is won when its time runs out or its boss dies.
    coin = {"IntID": 1, "MonsterChapterID": 1, "StartCrystal": 500,
            "Waves": [{"Time": 60, "Uniform": [], "Heap": [heap(2, BOSS, 1)]}]}
    rows = [coin]
    for cid in (9, 14, 19):
        rows.append({"IntID": cid, "MonsterChapterID": 1, "StartCrystal": 500, "Waves": [{
            "Time": 75,
            "Uniform": [uniform(NORMAL, 2.5, 4), uniform(FAST, 4.0, 2)],
            "Heap": [heap(5, TOUGH, 12), heap(6, SHOOTER, 8), heap(8, SPLITTER, 6)],
        }]})
    return rows


def trial_rows():
    # Trial play always enters row 1: one long wave; its boss is held back for the last seconds.
    return [{"IntID": 1, "MonsterChapterID": 1, "StartCrystal": 0, "Waves": [{
        "Time": 70,
        "Uniform": [uniform(NORMAL, 2.5, 4), uniform(FAST, 4.0, 2)],
        "Heap": [heap(5, TOUGH, 10), heap(6, SHOOTER, 8), heap(10, BOSS, 1)],
    }]}]


# ---------------------------------------------------------------------------------------------
# Trial play set-ups (companion rows of type Trail): one per hero, with the weapons that show the
# hero's style. Companion rows of type AI are the monsters' side's.
# ---------------------------------------------------------------------------------------------
TRIALS = [
    # hero (CharacterName), level, weapons
    (1, 5, [2, 6]), (2, 5, [2, 14]), (3, 5, [18, 10]), (4, 5, [38, 22]), (5, 5, [30, 26]),
    (6, 5, [34, 6]), (7, 5, [22, 7]), (8, 5, [18, 35]), (9, 5, [38, 3]), (10, 5, [14, 30]),
]


HERO_NAMES = ["Normal", "Ranger", "Warmonger", "Master", "MechanicalExpert", "SingleArm", "Ghost", "Berserker",
              "Alchemist", "Robot"]

# Companions freed from rescue cages (Type 2): one per hero, each with one plain weapon of its style.
# A cage draws how many waves its captive stays (2 to 4), so WaveNum here is only the default stay.
COMPANIONS = [
    # hero (CharacterName), weapons
    (1, [1]), (2, [9]), (3, [5]), (4, [37]), (5, [25]), (6, [33]), (7, [21]), (8, [17]), (9, [29]), (10, [13]),
]


def trial_setup_rows():
    trials = [{"IntID": 100 + hero, "Character": hero, "Name": "Trial " + HERO_NAMES[hero - 1], "Type": 1,
               "PlayerLevel": level, "EquipWeapon": weapons, "EquipProps": [], "WaveNum": 0}
              for hero, level, weapons in TRIALS]
    # companions take ids 9 to 18 (the debug console summons 9 to 16)
    companions = [{"IntID": 8 + hero, "Character": hero, "Name": "Companion " + HERO_NAMES[hero - 1], "Type": 2,
                   "PlayerLevel": 1, "EquipWeapon": weapons, "EquipProps": [], "WaveNum": 3}
                  for hero, weapons in COMPANIONS]
    return trials + companions


# ---------------------------------------------------------------------------------------------
# Texts used by the weapon descriptions.
# ---------------------------------------------------------------------------------------------
for tag, value, cn in [
    ("weapon_damage", "Damage", "伤害"), ("attack_speed", "Attack speed", "攻击速度"), ("range", "Range", "范围"),
    ("critical", "Critical", "暴击"), ("x_chance", "{0}% chance", "{0}% 几率"), ("cooldown", "Cooldown", "冷却"),
    ("life_steal", "Life steal", "生命窃取"), ("melee", "Melee", "近战"), ("ranged", "Ranged", "远程"),
    ("elemental", "Elemental", "元素"), ("armor", "Armor", "护甲"), ("max_hp", "Max HP", "最大生命"),
    ("luck", "Luck", "幸运"), ("engineering", "Engineering", "工程"),
]:
    text(tag, value, cn)


def write_json(name, rows):
    """One row a line; a chapter row puts each of its waves on a line of its own."""
    lines = []
    for row in rows:
        if "Waves" in row:
            head = {k: v for k, v in row.items() if k != "Waves"}
            waves = ",\n  ".join(dumps(w) for w in row["Waves"])
            lines.append(dumps(head)[:-1] + ', "Waves": [\n  ' + waves + "]}")
        else:
            lines.append(dumps(row))
    path = os.path.join(CONFIG, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(lines) + "\n]\n")


def write_strings(path, texts):
    """Writes this script's block of a string table; tags the table already has elsewhere stay."""
    write_block(path, *markers("battle rules", "scripts/data/gen_battle_rules.py"), texts, skip_taken=True)


def main():
    os.makedirs(CONFIG, exist_ok=True)
    write_json("AttDataConfig", att_rows())
    write_json("AttDurationDataConfig", duration_rows())
    write_json("SpecialActionConfig", action_rows())
    write_json("WeaponDataConfig", weapon_rows())
    write_json("ChapterDataConfig_B", chapter_rows())
    write_json("DailyChallengeChapterConfig", daily_rows())
    write_json("TrailPlayChapterConfig", trial_rows())
    write_json("AuxiliaryCombatDataConfig", trial_setup_rows())
    missing = [tag for tag in TEXTS if tag not in TEXTS_CN]
    assert not missing, missing
    write_strings(STRINGS, TEXTS)
    write_strings(STRINGS_CN, TEXTS_CN)


if __name__ == "__main__":
    main()
