#!/usr/bin/env python3
"""Writes the home game's progress tables and their texts.

Tables (assets/config/):
  heroes:     CharacterBaseDataConfig_B, CharacterDataConfig, CharacterGrowDataConfig,
              CharacterUpgradeConfig, HPRegenerationDataConfig, CharacterBodySpriteConfig
  chapters:   MapDataConfig (rows 1-34, row = SelectChapterNumber + 1), ChapterBoxDataConfig
              (rows 1-34, one per battle chapter number), PatrolDataConfig (rows 0-34: one per number
              of unlocked chapters and the one after)
  player:     PlayerLevelDataConfig, PlayerUpgradDataConfig, FunctionOpenDataConfig
  equipment:  EquipDataConfig (every equipment goods row), EquipUpgradeDataConfig,
              EquipUpgradeConsumeDataConfig, EquipMergeDataConfig, EquipQualityDataConfig,
              BlueprintDataConfig, QualityResourceConfig
Texts: the block of assets/strings/strings-en.xml and strings-cn.xml between the "home progress"
markers (replaced on every run).

Run from anywhere:  python3 scripts/data/gen_home_progress.py
The generated files are committed; edit the design below, not the JSON.
"""
import curve
from config_tables import dumps, load, reward, write_rows, write_settings, TextPairs
from string_blocks import write_pairs


TEXTS = TextPairs()  # tag -> (English, Chinese)
text = TEXTS.add


def effect(att, value, percentage=False):
    return {"AttID": att, "Value": value, "Type": 1 if percentage else 0}


COIN, DIAMOND, LEAF, EXP, CORE = 1, 2, 3, 4, 5
RANDOM_BLUEPRINT_GOODS = 107  # a blueprint whose slot is drawn when granted
NORMAL_RANDOM_EQUIP, EXCELLENT_RANDOM_EQUIP = 51, 52

# Attribute ids (the battle's attribute table).
MAX_HP, REGEN, ARMOR, DAMAGE, MELEE, RANGED, ELEMENTAL, LIFE_STEAL, ENGINEERING = 1, 2, 3, 4, 5, 6, 7, 8, 9
CRIT, CRIT_DAMAGE, SPEED, DODGE, ATTACK_SPEED, HARVEST, LUCK = 10, 11, 12, 13, 16, 36, 37
PICKUP = 20
ATT_NAMES = {MAX_HP: ("Max HP", "最大生命"), REGEN: ("HP Regeneration", "生命恢复"), ARMOR: ("Armor", "护甲"),
             DAMAGE: ("% Damage", "% 伤害"), MELEE: ("Melee Damage", "近战伤害"), RANGED: ("Ranged Damage", "远程伤害"),
             ELEMENTAL: ("Elemental Damage", "元素伤害"), LIFE_STEAL: ("% Life Steal", "% 生命窃取"),
             ENGINEERING: ("Engineering", "工程"), CRIT: ("% Crit Chance", "% 暴击率"),
             CRIT_DAMAGE: ("% Crit Damage", "% 暴击伤害"), SPEED: ("Speed", "移动速度"), DODGE: ("% Dodge", "% 闪避"),
             ATTACK_SPEED: ("% Attack Speed", "% 攻击速度"), HARVEST: ("Harvesting", "收获"), LUCK: ("Luck", "幸运")}

# ---------------------------------------------------------------------------------------------
# Heroes. Hero 1 is open from the first start; the others are merged from fragments (or granted).
# A hero's level-1 talent is its signature special action; every fifth level adds a stat talent.
# HP and Attack are the hero's flat bonus of a run (hero 1 at level 1: 100 HP, 10 attack, what the
# first chapter is balanced for); each level adds a little of both.
# ---------------------------------------------------------------------------------------------
MAX_HERO_LEVEL = 30
# id, member name, goods quality level, fragments to merge, base HP, HP/level, base attack,
# attack/level (x10), fixed attributes, starting weapons, open weapons, signature actions with texts,
# stat talents by level (5, 10, ..., 30).
HEROES = [
    (1, "Normal", 3, 0, 100, 8, 10, 10, [], [], [1, 5, 9], [],
     [(MAX_HP, 10), (DAMAGE, 5), (ARMOR, 2), (CRIT, 5), (MAX_HP, 20), (DAMAGE, 10)]),
    (2, "Ranger", 3, 30, 90, 7, 11, 12, [effect(RANGED, 2), effect(CRIT, 5)], [], [1, 13, 37],
     [(1201, "Marksman: no melee weapons, +20% ranged damage, +10% max HP", "神射手：不能使用近战武器，远程伤害 +20%，最大生命 +10%")],
     [(RANGED, 2), (CRIT, 5), (ATTACK_SPEED, 5), (RANGED, 3), (CRIT_DAMAGE, 10), (DAMAGE, 10)]),
    (3, "Warmonger", 3, 30, 120, 10, 10, 10, [effect(MELEE, 3), effect(ARMOR, 2)], [], [5, 9, 17],
     [(1224, "Second wind: survive one fatal hit", "第二口气：抵挡一次致命伤害")],
     [(ARMOR, 2), (MELEE, 2), (MAX_HP, 15), (LIFE_STEAL, 3), (ARMOR, 3), (MELEE, 4)]),
    (4, "Master", 3, 30, 90, 7, 11, 12, [effect(ELEMENTAL, 3)], [], [37, 1, 21],
     [(1204, "Elementalist: +25% elemental damage", "元素使：元素伤害 +25%")],
     [(ELEMENTAL, 2), (CRIT, 5), (ELEMENTAL, 3), (ATTACK_SPEED, 5), (ELEMENTAL, 4), (DAMAGE, 10)]),
    (5, "MechanicalExpert", 3, 30, 100, 8, 9, 10, [effect(ENGINEERING, 4)], [], [25, 1, 21],
     [(1203, "Engineer: +30% engineering, -20% weapon damage", "工程师：工程 +30%，武器伤害 -20%"),
      (1222, "Workshop halo: towers nearby attack 25% faster", "工坊光环：附近的炮塔攻击速度 +25%")],
     [(ENGINEERING, 2), (ARMOR, 2), (ENGINEERING, 3), (MAX_HP, 15), (ENGINEERING, 4), (DAMAGE, 10)]),
    (6, "SingleArm", 3, 30, 105, 8, 10, 11, [effect(ATTACK_SPEED, 10)], [], [33, 5, 9],
     [(1202, "Brawler: unarmed weapons attack 30% faster", "格斗家：徒手武器攻击速度 +30%"),
      (1227, "Sword spirits pierce every monster", "剑气穿透所有怪物")],
     [(ATTACK_SPEED, 5), (MELEE, 2), (DODGE, 3), (ATTACK_SPEED, 5), (MELEE, 3), (CRIT, 10)]),
    (7, "Ghost", 4, 60, 80, 6, 12, 13, [effect(DODGE, 10), effect(SPEED, 5)], [], [29, 21, 5],
     [(1223, "Ghost: dodge cap +15, ethereal weapons +20% damage", "幽灵：闪避上限 +15，虚灵武器伤害 +20%")],
     [(DODGE, 3), (SPEED, 3), (CRIT, 5), (DODGE, 4), (SPEED, 5), (DAMAGE, 15)]),
    (8, "Berserker", 4, 60, 130, 11, 11, 12, [effect(LIFE_STEAL, 5), effect(MELEE, 2)], [], [17, 5, 33],
     [(1226, "Brute: no ranged weapons", "蛮力：不能使用远程武器"),
      (1229, "Berserk: every 10% missing HP, +5% attack speed", "狂暴：每损失 10% 生命，攻击速度 +5%")],
     [(MAX_HP, 15), (LIFE_STEAL, 3), (MELEE, 3), (ARMOR, 3), (MAX_HP, 25), (MELEE, 5)]),
    (9, "Alchemist", 4, 60, 95, 7, 10, 11, [effect(LUCK, 10), effect(HARVEST, 5)], [], [25, 37, 1],
     [(1136, "Leaves a poison fog as it walks", "行走时留下毒雾")],
     [(LUCK, 10), (HARVEST, 5), (ELEMENTAL, 3), (LUCK, 15), (HARVEST, 10), (DAMAGE, 10)]),
    (10, "Robot", 4, 60, 130, 10, 9, 10, [effect(ARMOR, 4), effect(REGEN, 2)], [1], [1, 13, 9],
     [(1225, "Collector: 8 weapon slots", "收藏家：8 个武器栏位")],
     [(ARMOR, 2), (REGEN, 2), (MAX_HP, 20), (ARMOR, 3), (REGEN, 3), (DAMAGE, 10)]),
]
HERO_TEXTS = {"Normal": ("Rookie", "新兵"), "Ranger": ("Ranger", "游侠"), "Warmonger": ("Warmonger", "战狂"),
              "Master": ("Master", "大师"), "MechanicalExpert": ("Mechanic", "机械师"),
              "SingleArm": ("One-Arm", "独臂"), "Ghost": ("Ghost", "幽灵"), "Berserker": ("Berserker", "狂战士"),
              "Alchemist": ("Alchemist", "炼金术士"), "Robot": ("Robot", "机器人")}


def hero_cost(hero_id, level):
    """The price of rising from `level` to the next: coins, fragments, and cores from level 10."""
    cost = [reward(COIN, curve.hero_level_price(level)), reward(1200 + hero_id, 2 + (level - 1) // 2)]
    if level >= 10:
        cost.append(reward(CORE, 1 + (level - 10) // 5))
    return cost


# Every hero walks at 100 speed points plus its own bonus: a run takes the MoveSpeed base of the
# hero's fixed attributes as the hero's default speed (the run's speed bonuses come on top).
BASE_SPEED = 100
# Every hero gathers crystals within 50 range points (0.2 world units, about half a hero's width
# beyond its body): the run's own base of 20 asks a person to walk right over each crystal. More
# than 50 makes the run's crystals outweigh what the home game adds (measured: the stronger and the
# weaker players' win rates drew together).
BASE_PICKUP = 50


def with_base_attributes(fixed):
    """The hero's fixed attributes with every hero's base pickup range and walking speed in them."""
    out = [dict(e) for e in fixed]
    if not any(e["AttID"] == PICKUP for e in out):
        out = [effect(PICKUP, BASE_PICKUP)] + out
    for e in out:
        if e["AttID"] == SPEED:
            e["Value"] += BASE_SPEED
            return out
    return [effect(SPEED, BASE_SPEED)] + out


def hero_rows():
    bases, levels = [], []
    for (hid, name, quality_level, pieces, hp, hp_up, attack, attack_up10, fixed, default_weapons, open_weapons,
         signature, stat_talents) in HEROES:
        fixed = with_base_attributes(fixed)
        en, cn = HERO_TEXTS[name]
        bases.append({"HeroID": hid, "GoodsID": 1100 + hid, "Name": name, "FixedAtt": fixed,
                      "UnlcokChapter": 1 if hid == 1 else 0, "QualityLevel": quality_level,
                      "Piece": reward(1200 + hid, pieces), "MergeId": 1100 + hid, "PieceIcon": f"goods_{1200 + hid}"})
        name_tag = text(f"hero_name_{hid}", en, cn)
        for lv in range(1, MAX_HERO_LEVEL + 1):
            talents, des_en, des_cn = [], "", ""
            if lv == 1 and signature:
                talents = [effect(action, 1) for action, _, _ in signature]
                des_en = "; ".join(t for _, t, _ in signature)
                des_cn = "；".join(t for _, _, t in signature)
            elif lv % 5 == 0:
                att, value = stat_talents[lv // 5 - 1]
                talents = [effect(att, value)]
                des_en = f"+{value} {ATT_NAMES[att][0]}"
                des_cn = f"+{value} {ATT_NAMES[att][1]}"
            tag = text(f"hero_talent_{hid}_{lv}", des_en, des_cn) if des_en else ""
            levels.append({
                "IntID": hid * 100 + lv, "HeroID": hid, "Name": cn, "NameEn": en, "NameTag": name_tag, "LV": lv,
                "TalentList": talents, "TalentDes": des_cn, "TalentDesEn": des_en, "TalentDesTag": tag,
                "OpenWeapon": open_weapons, "DefaultWeapons": default_weapons, "DefaultProps": [],
                "HP": hp + round(hp_up * curve.hero_level_gain(lv)),
                "Attack": attack + int(attack_up10 * curve.hero_level_gain(lv)) // 10,
                "UpConsume": hero_cost(hid, lv),
            })
    return bases, levels


def grow_rows():
    # Keyed by the hero goods row's quality (heroes are Rare 3 or Legend 4).
    return [{"IntID": q, "Quality": q, "HpAddPercentage": share}
            for q, share in [(1, 0.02), (2, 0.025), (3, 0.03), (4, 0.035), (5, 0.04)]]


def upgrade_rows():
    # Experience per run level: about a dozen level-ups in a first chapter.
    return [{"LevelId": lv, "NeedXp": 12 + 6 * (lv - 1) + round(0.2 * lv * lv)} for lv in range(1, 61)]


def regeneration_rows():
    rows = []
    for v in range(1, 31):
        rows.append({"IntID": v, "TrueValue": v, "CD": round(5.0 / (1 + 0.2 * (v - 1)), 2),
                     "RecoverPercentage": round(0.002 * v, 4), "RecoverMin": 1})
    return rows


# ---------------------------------------------------------------------------------------------
# Chapters: map rows 1-34 (row = SelectChapterNumber + 1), chapter boxes 1-34 (one per battle
# chapter number; the boxes of row r need waves of battle chapter r), patrol rows 0-34.
# ---------------------------------------------------------------------------------------------
MAP_NAMES = [
    ("Outskirts", "城郊"), ("Abandoned Farm", "废弃农场"), ("Old Mill", "旧磨坊"), ("Dark Forest", "幽暗森林"),
    ("Mossy Ruins", "苔藓遗迹"), ("Spider Hollow", "蜘蛛洞"), ("Misty Marsh", "迷雾沼泽"), ("Sunken Village", "沉没村庄"),
    ("Bog Heart", "沼泽之心"), ("Desert Road", "沙漠之路"), ("Dune Sea", "沙海"), ("Buried Temple", "沙埋神殿"),
    ("Crystal Caves", "水晶洞窟"), ("Glittering Depths", "闪耀深渊"), ("Geode Core", "晶洞核心"),
    ("Frozen Pass", "冰封山口"), ("Glacier Field", "冰川原野"), ("Ice Fortress", "冰之堡垒"), ("Volcano Foot", "火山脚下"),
    ("Ash Plains", "灰烬平原"), ("Magma Rift", "熔岩裂谷"), ("Haunted Town", "鬼镇"), ("Graveyard", "墓园"),
    ("Wraith Cathedral", "幽魂大教堂"), ("Wasp Nest Hills", "蜂巢丘陵"), ("Thorn Valley", "荆棘山谷"),
    ("Hive Queen's Court", "蜂后王庭"), ("Golem Quarry", "石像采石场"), ("Iron Canyon", "钢铁峡谷"),
    ("Titan Forge", "泰坦熔炉"), ("Shadow Gate", "暗影之门"), ("Void Bridge", "虚空之桥"), ("The Last Citadel", "最后的堡垒"),
    ("Beyond the Wall", "墙外之地"),
]
MAP_ROWS = len(MAP_NAMES)  # 34


def equip_quality_levels(row):
    if row <= 6:
        return [3]
    if row <= 12:
        return [3, 4]
    if row <= 18:
        return [4]
    if row <= 24:
        return [4, 5]
    if row <= 30:
        return [5]
    return [5, 6]


def map_rows():
    props = load("GamePropsDataConfig")
    weapons = load("WeaponDataConfig")
    rows = []
    for r, (en, cn) in enumerate(MAP_NAMES, start=1):
        rows.append({
            "InitID": r, "Chapter": str(r), "ChapterNameEn": en,
            "ChapterNameTag": text(f"chapter_name_{r}", en, cn),
            "MapIntroEn": f"Survive every wave of {en} and defeat its boss.",
            "MapIntroTag": text(f"map_intro_{r}", f"Survive every wave of {en} and defeat its boss.",
                                f"在{cn}坚持到最后一波并击败首领。"),
            "ChapterExp": reward(EXP, 50 + 25 * (r - 1)), "ChapterGold": reward(COIN, curve.chapter_coins(r)),
            "ChapterEquipQuality": equip_quality_levels(r), "ChapterEquipNumber": 1 + (r >= 10) + (r >= 25),
            "ChapterDrwaing": RANDOM_BLUEPRINT_GOODS, "ChapterDrwaNumber": 3 + r // 3,
            "ChapterIcon": f"chapter_{r}",
            # What reaching this many unlocked chapters opens in the battle.
            "UnlockID": [p["IntID"] for p in props if p["UnlockChapter"] == r],
            "WeapUnlockID": [w["IntID"] for w in weapons if w["UnlockChapter"] == r and w["Quality"] == 1],
        })
    return rows


def chapter_box_rows():
    chapters = {c["IntID"]: len(c["Waves"]) for c in load("ChapterDataConfig_B")}
    last = max(chapters)
    rows, progress = [], 0
    for r in range(1, MAP_ROWS + 1):
        waves = chapters.get(r, chapters[last])
        boxes = []
        for k, wave in enumerate([round(waves * 0.3), round(waves * 0.6), waves]):
            progress += 1
            if k == 0:
                content = [reward(COIN, curve.box_coins(r))]
            elif k == 1:
                content = [reward(DIAMOND, 10 + 2 * r), reward(RANDOM_BLUEPRINT_GOODS, 2 + r // 4)]
            else:
                content = [reward(DIAMOND, 30 + 5 * r),
                           reward(NORMAL_RANDOM_EQUIP if r < 15 else EXCELLENT_RANDOM_EQUIP, 1)]
            boxes.append({"Progress": progress, "Chapter": r, "MonsterWave": wave, "RewardDatas": content})
        rows.append({"InitID": r, "Chapter": str(r), "ChapterName": MAP_NAMES[r - 1][0], "ChapterBoxes": boxes})
    return rows


def patrol_rows():
    rows = []
    for i in range(0, MAP_ROWS + 1):
        rows.append({"InitID": i, "Chapter": i, "GoldReward": 60 + 30 * i, "ExpReward": 10 + 5 * i, "RewardMax": 2,
                     "DrawTime": 4, "DrawReward": {"x": RANDOM_BLUEPRINT_GOODS, "y": 1 + i // 6}, "EquipTime": 8,
                     "EquipReward": {"x": NORMAL_RANDOM_EQUIP if i < 15 else EXCELLENT_RANDOM_EQUIP, "y": 1}})
    return rows


# ---------------------------------------------------------------------------------------------
# Player level and features.
# ---------------------------------------------------------------------------------------------
MAX_PLAYER_LEVEL = 60


def player_level_rows():
    return [{"InitID": lv, "Level": lv, "NeedExp": 100 + 60 * (lv - 1) + 5 * (lv - 1) ** 2, "RewardData": []}
            for lv in range(1, MAX_PLAYER_LEVEL)]


def player_upgrade_rows():
    rows = []
    for lv in range(2, MAX_PLAYER_LEVEL + 1):
        content = [reward(COIN, 500 + 100 * lv), reward(LEAF, 10)]
        if lv % 5 == 0:
            content.append(reward(DIAMOND, 20 + lv))
        rows.append({"LevelId": lv, "NeedXp": 100 + 60 * (lv - 2) + 5 * (lv - 2) ** 2, "RewardDatas": content})
    return rows


# SystemName value, name, English, Chinese, unlocked chapter, player level.
FEATURES = [
    (1, "MonthCardSystem", "Month Cards", "月卡", 2, 3),
    (2, "AddUpPaySystem", "Purchase Rewards", "累充奖励", 1, 1),
    (3, "GrowFundSystem", "Growth Fund", "成长基金", 3, 4),
    (4, "NewHande", "New Player Rewards", "新手奖励", 0, 1),
    (5, "CopiesSystem", "Daily Challenge", "每日挑战", 3, 5),
    (6, "PatrolSystem", "Patrol", "巡逻", 2, 1),
    (7, "EquipSystem", "Equipment", "装备", 1, 1),
    (8, "ShopSystem", "Shop", "商店", 1, 2),
    (9, "TaskSystem", "Daily Tasks", "每日任务", 2, 2),
]


def feature_rows():
    return [{"InitID": fid, "FunctionName": name, "NameTag": text(f"function_name_{fid}", en, cn),
             "OpenChapter": chapter, "OpenPlayerLevel": level, "FunctionIcon": f"function_{fid}"}
            for fid, name, en, cn, chapter, level in FEATURES]


# ---------------------------------------------------------------------------------------------
# Equipment. Every equipment goods row has a piece row. Entry 0 of a piece's properties is the
# slot's attribute (applied in a run; its value is also the percentage bonus on the piece's stat);
# Legend pieces add one special action. Caps, coats, belts and shoes raise health, necklaces and
# gloves attack.
# ---------------------------------------------------------------------------------------------
SLOTS = ["Cap", "Coat", "Necklace", "Belt", "Glove", "Shoe"]
SLOT_ATT = {"Cap": ARMOR, "Coat": DODGE, "Necklace": CRIT, "Belt": REGEN, "Glove": ATTACK_SPEED, "Shoe": SPEED}
ATTACK_SLOTS = {"Necklace", "Glove"}
PROPERTY_BY_LEVEL = {3: 1, 4: 2, 5: 3, 6: 4, 7: 5, 8: 6, 9: 8}
MAX_LEVEL_BY_LEVEL = {3: 20, 4: 30, 5: 40, 6: 45, 7: 50, 8: 55, 9: 60}
LEGEND_ACTIONS = [(1301, "Executioner: 3% chance to finish a monster", "处决者：3% 几率直接击杀怪物"),
                  (1302, "Scrap shots: tower kills fire 3 shots", "废料弹：炮塔击杀时射出 3 发子弹"),
                  (1303, "Above half HP: +3 armor", "生命高于一半时：护甲 +3"),
                  (1305, "Gun crit chance +5%", "枪械暴击率 +5%"),
                  (1306, "A fire halo burns monsters nearby", "火焰光环灼烧附近的怪物")]
HEALTH, ATTACK = 1, 2


def equipment_rows():
    goods = [g for g in load("GoodsConfig") if g["Type"] == 11]
    rows = []
    for g in goods:
        gid = g["IntID"]
        level, slot_index, item = gid // 100, (gid // 10) % 10, gid % 10
        slot = SLOTS[slot_index]
        properties = [effect(SLOT_ATT[slot], PROPERTY_BY_LEVEL[level])]
        skill_tag = ""
        if g["Quality"] == 4:
            action, en, cn = LEGEND_ACTIONS[(item + slot_index) % len(LEGEND_ACTIONS)]
            properties.append(effect(action, 1))
            skill_tag = text(f"equip_skill_{action}", en, cn)
        rows.append({"Name": g["Name"], "NameTag": g["NameTag"], "Describe": g["Intro"], "DescribeTag": g["IntroTag"],
                     "Quality": g["Quality"], "Type": slot_index + 1, "QualityLevel": level,
                     "EffectType": ATTACK if slot in ATTACK_SLOTS else HEALTH, "EquipProperty": properties,
                     "EquipSkill": [], "EquipSkillTag": skill_tag, "Icon": g["Icon"], "IntID": gid})
    return rows


def equip_upgrade_rows():
    rows = []
    for level in range(3, 10):
        for slot_index, slot in enumerate(SLOTS):
            attack = slot in ATTACK_SLOTS
            step = level - 2
            initial, grow = curve.equip_attack(step) if attack else curve.equip_health(step)
            rows.append({"InitID": level * 10 + slot_index + 1, "SubID": level, "Type": ATTACK if attack else HEALTH,
                         "EquipType": slot_index + 1, "Initial": initial, "Grow": grow,
                         "MaxLevel": MAX_LEVEL_BY_LEVEL[level]})
    return rows


def equip_consume_rows():
    rows = []
    for lv in range(1, 60):
        row = {"InitID": lv, "Level": lv}
        for slot_index, slot in enumerate(SLOTS):
            row[slot + "Consume"] = [reward(COIN, curve.equip_level_price(lv)), reward(101 + slot_index, 1 + lv // 3)]
        rows.append(row)
    return rows


def equip_merge_rows():
    return [{"InitID": level, "QualityLevel": level, "NeedMatQuality": level,
             "NeedMatNum": (2 if level in (5, 7) else 3) - 1, "IsSame": level <= 4} for level in range(3, 9)]


def blueprint_rows():
    goods = {g["IntID"]: g for g in load("GoodsConfig")}
    return [{"Type": goods[gid]["EquipType"], "Name": goods[gid]["Name"], "NameTag": goods[gid]["NameTag"],
             "Describe": goods[gid]["Intro"], "DescribeTag": goods[gid]["IntroTag"], "Icon": goods[gid]["Icon"],
             "InitID": gid} for gid in range(101, 108)]


# ---------------------------------------------------------------------------------------------


def main():
    bases, levels = hero_rows()
    write_rows("CharacterBaseDataConfig_B", bases)
    write_rows("CharacterDataConfig", levels)
    write_rows("CharacterGrowDataConfig", grow_rows())
    write_rows("CharacterUpgradeConfig", upgrade_rows())
    write_rows("HPRegenerationDataConfig", regeneration_rows())
    write_settings("CharacterBodySpriteConfig", {"Sprites": [f"hero_body_{h[0]}" for h in HEROES]})
    write_rows("MapDataConfig", map_rows())
    write_rows("ChapterBoxDataConfig", chapter_box_rows())
    write_rows("PatrolDataConfig", patrol_rows())
    write_rows("PlayerLevelDataConfig", player_level_rows())
    write_rows("PlayerUpgradDataConfig", player_upgrade_rows())
    write_rows("FunctionOpenDataConfig", feature_rows())
    write_rows("EquipDataConfig", equipment_rows())
    write_rows("EquipUpgradeDataConfig", equip_upgrade_rows())
    write_rows("EquipUpgradeConsumeDataConfig", equip_consume_rows())
    write_rows("EquipMergeDataConfig", equip_merge_rows())
    write_rows("EquipQualityDataConfig", [{"InitID": q} for q in range(1, 5)])
    write_rows("BlueprintDataConfig", blueprint_rows())
    write_settings("QualityResourceConfig", {"FrameImages": [f"quality_frame_{q}" for q in range(1, 6)]})
    write_pairs("home progress", "scripts/data/gen_home_progress.py", TEXTS, skip_taken=True)
    print(f"{len(TEXTS)} texts")


if __name__ == "__main__":
    main()
