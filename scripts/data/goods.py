#!/usr/bin/env python3
"""Writes the goods table (assets/config/GoodsConfig.json) and its texts.

Every goods id that a reward, cost, shop offer, chest, backpack entry or debug command names has a
row here. The texts go into assets/strings/strings-en.xml and strings-cn.xml between the "goods"
markers; the rest of those files is left as it stands. Run:  python3 scripts/data/goods.py

Goods ids:
  1 coins, 2 diamonds, 3 energy, 4 player experience, 5 energy cores, 7 battle experience,
  9 patrol coins, 10 revive coins, 16 ad tickets, 20 daily-task activity points,
  50 a blueprint of a random slot, 51 / 52 a random equipment piece (quality level 3 / 4),
  53 silver keys, 54 golden keys, 55 fragment keys, 56 remove ads,
  101-106 blueprints of the slots Cap..Shoe, 107 a blueprint for a slot drawn when granted,
  1101-1110 the heroes 1-10, 1201-1210 their fragments,
  equipment: three digits (quality level 3-9, slot index 0-5, item 1-8), e.g. 425.
Equipment quality by quality level: 3 Normal, 4 Excellent, 5-6 Rare, 7-9 Legend.
"""
import json
import os
import sys

from string_blocks import write_block

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "assets", "config", "GoodsConfig.json")
STRINGS = {code: os.path.join(ROOT, "assets", "strings", f"strings-{code}.xml") for code in ("en", "cn")}
BEGIN = "  <!-- goods: written by scripts/data/goods.py -->\n"
END = "  <!-- /goods -->\n"

# GoodType values.
COIN, DIAMOND, LEAF, EXP, CORE, GAME_EXP, PATROL_COIN = 1, 2, 3, 4, 5, 6, 9
CHARACTER, EQUIP, BLUEPRINT, GOLD_KEY, SILVER_KEY = 10, 11, 12, 13, 14
RESURRECTION_COIN, CHARACTER_FRAGMENT, FRAGMENT_KEY = 21, 22, 23
DAILY_TASK_ACTIVITY = 20
RANDOM_BLUEPRINT, NORMAL_RANDOM_EQUIP, EXCELLENT_RANDOM_EQUIP, REMOVE_AD, AD_TICKET = 50, 51, 52, 55, 100
NORMAL, EXCELLENT, RARE, LEGEND = 1, 2, 3, 4

SLOTS = ["Cap", "Coat", "Necklace", "Belt", "Glove", "Shoe"]  # EquipType 1..6
SLOT_CN = {"Cap": "头盔", "Coat": "护甲", "Necklace": "项链", "Belt": "腰带", "Glove": "手套", "Shoe": "鞋子"}
SLOT_INTRO = {
    "Cap": ("Headgear for the hero. Upgrade it with coins and cap blueprints.", "英雄的头盔。用金币和头盔图纸升级。"),
    "Coat": ("Body armour for the hero. Upgrade it with coins and coat blueprints.", "英雄的护甲。用金币和护甲图纸升级。"),
    "Necklace": ("A charm worn at the neck. Upgrade it with coins and necklace blueprints.",
                 "戴在颈上的护符。用金币和项链图纸升级。"),
    "Belt": ("A belt for the hero. Upgrade it with coins and belt blueprints.", "英雄的腰带。用金币和腰带图纸升级。"),
    "Glove": ("Gloves for the hero. Upgrade them with coins and glove blueprints.", "英雄的手套。用金币和手套图纸升级。"),
    "Shoe": ("Footwear for the hero. Upgrade it with coins and shoe blueprints.", "英雄的鞋子。用金币和鞋子图纸升级。"),
}
ITEMS = {
    "Cap": [("Leather Cap", "皮帽"), ("Iron Helm", "铁盔"), ("Scout Hood", "斥候兜帽"), ("Ranger Hat", "游侠帽"),
            ("Knight Helm", "骑士头盔"), ("Bone Mask", "骨面具"), ("Storm Crown", "风暴王冠"), ("Dragon Helm", "龙盔")],
    "Coat": [("Padded Vest", "棉甲背心"), ("Chain Mail", "锁子甲"), ("Scale Armour", "鳞甲"), ("Ranger Coat", "游侠外套"),
             ("Knight Plate", "骑士板甲"), ("Shadow Cloak", "暗影斗篷"), ("Storm Mail", "风暴战甲"),
             ("Dragon Armour", "龙鳞甲")],
    "Necklace": [("Bead Charm", "珠串护符"), ("Silver Chain", "银链"), ("Wolf Fang", "狼牙"), ("Sun Amulet", "太阳护符"),
                 ("Moon Pendant", "月亮吊坠"), ("Soul Locket", "灵魂挂盒"), ("Storm Talisman", "风暴护身符"),
                 ("Dragon Heart", "龙之心")],
    "Belt": [("Rope Belt", "绳腰带"), ("Leather Belt", "皮腰带"), ("Studded Belt", "铆钉腰带"), ("Ranger Sash", "游侠腰带"),
             ("Knight Girdle", "骑士束带"), ("Runed Belt", "符文腰带"), ("Storm Cord", "风暴束绳"),
             ("Dragon Girdle", "龙鳞束带")],
    "Glove": [("Cloth Gloves", "布手套"), ("Leather Gloves", "皮手套"), ("Iron Gauntlets", "铁护手"),
              ("Archer Grips", "弓手护手"), ("Knight Gauntlets", "骑士护手"), ("Claw Gloves", "利爪手套"),
              ("Storm Fists", "风暴拳套"), ("Dragon Claws", "龙爪")],
    "Shoe": [("Sandals", "草鞋"), ("Leather Boots", "皮靴"), ("Iron Greaves", "铁护胫"), ("Swift Boots", "迅捷之靴"),
             ("Knight Sabatons", "骑士战靴"), ("Shadow Steps", "暗影之步"), ("Storm Striders", "风暴行者"),
             ("Dragon Boots", "龙鳞靴")],
}
QUALITY_BY_LEVEL = {3: NORMAL, 4: EXCELLENT, 5: RARE, 6: RARE, 7: LEGEND, 8: LEGEND, 9: LEGEND}
HEROES = [("Rookie", "新兵"), ("Ranger", "游侠"), ("Warmonger", "战狂"), ("Master", "大师"), ("Mechanic", "机械师"),
          ("One-Arm", "独臂"), ("Ghost", "幽灵"), ("Berserker", "狂战士"), ("Alchemist", "炼金术士"), ("Robot", "机器人")]

rows = []
texts = {}  # tag -> (English, Chinese), in first-use order


def text(tag, value):
    if tag in texts and texts[tag] != value:
        sys.exit(f"tag {tag} given two texts")
    texts[tag] = value
    return tag


def row(goods_id, kind, name, intro, quality=NORMAL, name_tag=None, intro_tag=None, icon=None, equip_type=0,
        connect=0, remark=""):
    name_tag = name_tag or f"goods_name_{goods_id}"
    intro_tag = intro_tag or f"goods_intro_{goods_id}"
    # name and intro: (English, Chinese); the table's own texts are the English ones.
    rows.append({
        "Name": name[0], "NameTag": text(name_tag, name), "IntID": goods_id, "Type": kind, "EquipType": equip_type,
        "Icon": icon or f"goods_{goods_id}", "Remark": remark, "Intro": intro[0], "IntroTag": text(intro_tag, intro),
        "EnIntro": intro[0], "Quality": quality, "ConnectID": connect, "LimitTime": -1, "IsDefaultUnlock": False,
        "IsShow": True,
    })


row(1, COIN, ("Coins", "金币"), ("Spent on hero and equipment upgrades.", "用于升级英雄和装备。"))
row(2, DIAMOND, ("Diamonds", "钻石"), ("A rare currency for chests, revives and shop offers.", "稀有货币，可用于宝箱、复活和商店。"),
    EXCELLENT)
row(3, LEAF, ("Energy", "体力"), ("Each battle costs energy. It refills over time.", "每场战斗消耗体力，体力会随时间恢复。"))
row(4, EXP, ("Experience", "经验"), ("Raises the player's level.", "提升玩家等级。"))
row(5, CORE, ("Energy Cores", "能量核心"),
    ("Raise a hero's level together with coins and fragments.", "与金币和碎片一起用于提升英雄等级。"), EXCELLENT)
row(7, GAME_EXP, ("Battle Experience", "战斗经验"),
    ("Gathered from crystals during a battle; it is not kept afterwards.", "战斗中从水晶获得，战斗结束后不保留。"),
    remark="in-run only: never granted as a reward")
row(9, PATROL_COIN, ("Patrol Coins", "巡逻金币"),
    ("Coins worth a number of patrol hours at the highest unlocked chapter.", "相当于最高已解锁章节若干小时巡逻收益的金币。"))
row(10, RESURRECTION_COIN, ("Revive Coins", "复活币"), ("Bring the hero back once in a battle.", "在战斗中让英雄复活一次。"), RARE)
row(16, AD_TICKET, ("Ad Tickets", "免广告券"), ("Skip an ad: take the reward at once.", "跳过广告，直接领取奖励。"), RARE)
row(20, DAILY_TASK_ACTIVITY, ("Activity Points", "活跃度"),
    ("Earned by daily tasks; they open the day's activity chests.", "完成每日任务获得，用于开启当日活跃宝箱。"),
    remark="shown on the task page only: never granted as a reward")
row(50, RANDOM_BLUEPRINT, ("Random Blueprints", "随机图纸"), ("Blueprints for a slot drawn at random.", "随机部位的装备图纸。"))
row(51, NORMAL_RANDOM_EQUIP, ("Random Equipment", "随机装备"), ("A random piece of equipment.", "一件随机装备。"), NORMAL)
row(52, EXCELLENT_RANDOM_EQUIP, ("Random Fine Equipment", "随机精良装备"),
    ("A random piece of equipment of a better quality.", "一件品质更好的随机装备。"), EXCELLENT)
row(53, SILVER_KEY, ("Silver Keys", "白银钥匙"), ("Open a silver chest.", "打开白银宝箱。"), RARE)
row(54, GOLD_KEY, ("Golden Keys", "黄金钥匙"), ("Open a golden chest.", "打开黄金宝箱。"), LEGEND)
row(55, FRAGMENT_KEY, ("Fragment Keys", "碎片钥匙"), ("Open a fragment chest.", "打开碎片宝箱。"), RARE)
row(56, REMOVE_AD, ("Remove Ads", "去除广告"), ("No more banners or ads between battles.", "不再显示横幅和战斗间的广告。"), LEGEND)
for slot_index, slot in enumerate(SLOTS):
    row(101 + slot_index, BLUEPRINT, (f"{slot} Blueprint", f"{SLOT_CN[slot]}图纸"),
        (f"Needed to upgrade {slot.lower()} equipment.", f"升级{SLOT_CN[slot]}所需。"), equip_type=slot_index + 1)
row(107, BLUEPRINT, ("Equipment Blueprint", "装备图纸"),
    ("A blueprint for a slot drawn when it is granted.", "获得时随机决定部位的图纸。"), equip_type=7)
for hero_id, (hero, hero_cn) in enumerate(HEROES, start=1):
    row(1100 + hero_id, CHARACTER, (hero, hero_cn), (f"Unlocks the hero {hero}.", f"解锁英雄{hero_cn}。"),
        LEGEND if hero_id > 6 else RARE, connect=hero_id)
    row(1200 + hero_id, CHARACTER_FRAGMENT, (f"{hero} Fragment", f"{hero_cn}碎片"),
        (f"Fragments of the hero {hero}: enough of them unlock or level up the hero.",
         f"英雄{hero_cn}的碎片，集齐可解锁或升级该英雄。"), EXCELLENT, connect=hero_id)
for level in range(3, 10):
    for slot_index, slot in enumerate(SLOTS):
        for item, name in enumerate(ITEMS[slot], start=1):
            goods_id = level * 100 + slot_index * 10 + item
            lower = slot.lower()
            row(goods_id, EQUIP, name, SLOT_INTRO[slot], QUALITY_BY_LEVEL[level],
                name_tag=f"equip_name_{lower}_{item}", intro_tag=f"equip_intro_{lower}",
                icon=f"equip_{lower}_{item}", equip_type=slot_index + 1)

rows.sort(key=lambda r: r["IntID"])
with open(TABLE, "w", encoding="utf-8") as f:
    f.write("[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n")


for column, path in enumerate(STRINGS.values()):
    write_block(path, BEGIN, END, {tag: value[column] for tag, value in texts.items()})
print(f"{len(rows)} goods rows, {len(texts)} texts")
