#!/usr/bin/env python3
"""Writes the run economy's tables and their texts.

Tables (assets/config/): GamePropsDataConfig (the props of the wave shop, boxes and ad boxes),
UpgradeIntensifyDataConfig (the level-up options), ShopRefreshDataConfig (refresh prices by wave),
DropBoxConfig (box drops per wave), GameEndChestDataConfig (the end-of-run ad chest and the
home map's daily gifts) and
WoodenChestConfig (the wooden chests' drop weights). Texts: the block of strings-en.xml and
strings-cn.xml between the "run economy" markers (replaced on every run).

Run from anywhere:  python3 scripts/data/gen_run_economy.py
The generated files are committed; edit the design below, not the JSON.
"""
import os
from config_tables import dumps, reward, write_rows as write_json
from string_blocks import markers, write_block

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
STRINGS = os.path.join(ROOT, "assets", "strings", "strings-en.xml")
STRINGS_CN = os.path.join(ROOT, "assets", "strings", "strings-cn.xml")

TEXTS = {}
TEXTS_CN = {}


def text(tag, value, cn):
    assert TEXTS.get(tag, value) == value, tag
    TEXTS[tag] = value
    TEXTS_CN[tag] = cn
    return tag


def effect(att_id, value, percentage=False):
    return {"AttID": att_id, "Value": value, "Type": 1 if percentage else 0}


def act(action_id):
    """An effect entry that grants the special action of that row."""
    return effect(action_id, 0)


# Attribute ids (see AttDataConfig): the first chapter each opens at is in the comment.
MAX_HP, REGEN, ARMOR, DAMAGE, MELEE, RANGED, ELEMENTAL, STEAL = 1, 2, 3, 4, 5, 6, 7, 8  # 0 0 0 0 0 0 1 0
ENGINEERING, CRIT, CRIT_DAMAGE, SPEED, DODGE = 9, 10, 11, 12, 13                        # 2 0 1 0 0
ATTACK_SPEED, TOUGHNESS, PICKUP, RANGE, HARVEST, LUCK = 16, 18, 20, 26, 36, 37          # 0 1 0 0 1 0
EXPERIENCE, KNOCKBACK = 21, 23                                                          # 1 1

# ---------------------------------------------------------------------------------------------
# Props: four qualities, prices rising with quality. Special actions by row id (SpecialActionConfig):
# props 1101+ (type t -> 1000 + t), the mine 1150 and the towers 1151-1156, the ad props 1401-1405.
# Trade-off props (a curse, a self-burn, a locked health) carry a strong bonus and may be bought
# once. Ad props are not sold in the shop: only the ad box offers them.
# key, name, cn, quality, kind, effects, description (en, cn; {0} is the action's damage figure),
# price, limit (-1 none), chapter, offered by the ad box
# ---------------------------------------------------------------------------------------------
ATTACK_KIND, DEFENCE_KIND, ECONOMY_KIND, UTILITY_KIND, CURSE_KIND, AD_KIND = (
    "Attack", "Defence", "Economy", "Utility", "Curse", "Blessing")

PROPS = [
    # quality 1
    ("bandage", "Bandage", "绷带", 1, DEFENCE_KIND, [effect(MAX_HP, 5)], "+5 max HP", "最大生命 +5", 10, -1, 0, False),
    ("leather_patch", "Leather Patch", "皮革补丁", 1, DEFENCE_KIND, [effect(ARMOR, 1)], "+1 armor", "护甲 +1", 11, -1, 0, False),
    ("whetstone", "Whetstone", "磨刀石", 1, ATTACK_KIND, [effect(MELEE, 2)], "+2 melee damage", "近战伤害 +2", 12, -1, 0, False),
    ("scope", "Scope", "瞄准镜", 1, ATTACK_KIND, [effect(RANGED, 2)], "+2 ranged damage", "远程伤害 +2", 12, -1, 0, False),
    ("running_shoes", "Running Shoes", "跑鞋", 1, UTILITY_KIND, [effect(SPEED, 10)], "+10 speed", "速度 +10", 10, -1, 0, False),
    ("magnet_charm", "Magnet Charm", "磁铁护符", 1, UTILITY_KIND, [effect(PICKUP, 25, True)], "+25% pickup range",
     "拾取范围 +25%", 10, -1, 0, False),
    ("clover", "Clover", "四叶草", 1, ECONOMY_KIND, [effect(LUCK, 5)], "+5 luck", "幸运 +5", 12, -1, 0, False),
    ("herb_pouch", "Herb Pouch", "草药袋", 1, DEFENCE_KIND, [effect(REGEN, 1)], "+1 HP regeneration", "生命恢复 +1",
     13, -1, 0, False),
    ("sharp_glasses", "Sharp Glasses", "锐利眼镜", 1, ATTACK_KIND, [effect(CRIT, 2)], "+2% crit chance", "暴击率 +2%",
     13, -1, 0, False),
    ("spark_stone", "Spark Stone", "火花石", 1, ATTACK_KIND, [act(1101)],
     "Picking up a crystal: 15% chance to zap the nearest monster for {0}", "拾取水晶时 15% 概率电击最近的怪物，造成 {0} 伤害", 14, -1, 0, False),
    ("thorn_bracelet", "Thorn Bracelet", "荆棘手环", 1, UTILITY_KIND, [act(1109)], "Hits slow monsters by 10%, stacking up to 3 times",
     "命中使怪物减速 10%，最多叠加 3 层", 14, -1, 0, False),
    ("lucky_coin", "Lucky Coin", "幸运币", 1, ECONOMY_KIND, [act(1113)], "10% chance a crystal counts twice",
     "水晶有 10% 概率计为两个", 15, -1, 0, True),
    # quality 2
    ("energy_drink", "Energy Drink", "能量饮料", 2, ATTACK_KIND, [effect(ATTACK_SPEED, 6), effect(MAX_HP, -3)],
     "+6% attack speed; -3 max HP", "攻击速度 +6%；最大生命 -3", 22, -1, 0, False),
    ("vampire_fang", "Vampire Fang", "吸血獠牙", 2, DEFENCE_KIND, [effect(STEAL, 2)], "+2% life steal", "生命窃取 +2%",
     24, -1, 0, False),
    ("long_barrel", "Long Barrel", "长枪管", 2, ATTACK_KIND, [effect(RANGE, 25)], "+25 range", "范围 +25", 22, -1, 0, False),
    ("feather", "Feather", "羽毛", 2, DEFENCE_KIND, [effect(DODGE, 3)], "+3% dodge", "闪避 +3%", 24, -1, 0, False),
    ("double_pouch", "Double Pouch", "双层袋", 2, ECONOMY_KIND, [act(1102)], "10% chance monsters drop double crystals",
     "怪物有 10% 概率掉落双倍水晶", 25, -1, 0, True),
    ("gift_wrap", "Gift Wrap", "礼品包装", 2, ECONOMY_KIND, [act(1103)], "Each box also gives +10 crystals",
     "每个宝箱额外获得水晶 +10", 24, 3, 0, False),
    ("healing_crystal", "Healing Crystal", "治愈水晶", 2, DEFENCE_KIND, [act(1104)],
     "Picking up a crystal: 5% chance to heal 1% of max HP", "拾取水晶时 5% 概率恢复 1% 最大生命", 26, -1, 0, False),
    ("tombstone", "Tombstone", "墓碑", 2, ATTACK_KIND, [act(1105)], "A dying monster: 20% chance to strike the nearest one for {0}",
     "怪物死亡时 20% 概率打击最近的怪物，造成 {0} 伤害", 26, -1, 0, False),
    ("match", "Match", "火柴", 2, ATTACK_KIND, [act(1107)], "Hits: 10% chance to set monsters burning, 3 ticks of {0}",
     "命中时 10% 概率使怪物燃烧，3 次各造成 {0} 伤害", 25, -1, 0, False),
    ("rock_totem", "Rock Totem", "岩石图腾", 2, DEFENCE_KIND, [act(1119)], "While standing still: +5 armor; +10% damage",
     "站立不动时：护甲 +5；伤害 +10%", 28, -1, 0, False),
    ("spring", "Spring", "弹簧", 2, ATTACK_KIND, [act(1120)], "Bouncing bullets pierce +1 more monster",
     "弹射子弹额外穿透 +1 个怪物", 24, -1, 0, False),
    ("recycler", "Recycler", "回收器", 2, ECONOMY_KIND, [act(1117)], "Recycling a box gives +50% crystals",
     "回收宝箱获得的水晶 +50%", 22, 2, 0, False),
    ("free_ticket", "Free Ticket", "免费券", 2, ECONOMY_KIND, [act(1112)], "1 free shop refresh per visit",
     "每次商店可免费刷新一次", 28, 3, 0, True),
    ("bubble_wand", "Bubble Wand", "泡泡棒", 2, ATTACK_KIND, [act(1118)], "Dying monsters release 2 bubbles of {0}",
     "怪物死亡时释放 2 个泡泡，造成 {0} 伤害", 27, -1, 0, False),
    ("piggy_bank", "Piggy Bank", "存钱罐", 2, ECONOMY_KIND, [act(1115)], "Each wave change adds +10% interest on crystals",
     "每次波次切换获得水晶 +10% 利息", 30, 1, 0, True),
    # the mortar tower holds the place of a plain +5 harvesting prop (the level-up options and the
    # harvest scythe give that stat), so the props after it keep their ids
    ("mortar_tower", "Mortar Tower", "迫击炮塔", 3, ATTACK_KIND, [act(1155)],
     "Builds a mortar tower shelling monsters for {0}", "建造一座迫击炮塔，炮击怪物，造成 {0} 伤害", 52, 3, 2, False),
    ("burning_oil", "Burning Oil", "燃油", 2, ATTACK_KIND, [act(1108), effect(ELEMENTAL, 2)],
     "Burning spreads to a neighbour; +2 elemental damage", "燃烧蔓延到附近的怪物；元素伤害 +2", 30, -1, 1, False),
    ("lumberjack_axe", "Lumberjack Axe", "伐木斧", 2, UTILITY_KIND, [act(1106)], "Trees fall at 1 hit",
     "树木一击即倒", 20, 1, 1, False),
    # quality 3
    ("petal_crown", "Petal Crown", "花瓣王冠", 3, ATTACK_KIND, [act(1111)], "Fires a ring of 6 petals every 3 s for {0}",
     "每 3 秒发射一圈 6 片花瓣，造成 {0} 伤害", 48, 3, 0, True),
    ("blood_pact", "Blood Pact", "血之契约", 3, CURSE_KIND, [act(1121), effect(DAMAGE, 15)],
     "+15% damage; -1% of max HP every second", "伤害 +15%；每秒损失 1% 最大生命", 40, 1, 0, False),
    ("cursed_hourglass", "Cursed Hourglass", "诅咒沙漏", 3, CURSE_KIND, [act(1110), effect(MAX_HP, 25), effect(DAMAGE, 8)],
     "+25 max HP; +8% damage; the next wave change drops HP to 1", "最大生命 +25；伤害 +8%；下次波次切换时生命降为 1",
     42, 1, 0, False),
    ("iron_heart", "Iron Heart", "钢铁之心", 3, CURSE_KIND, [act(1123), effect(ARMOR, 6)], "+6 armor; max HP is locked",
     "护甲 +6；最大生命被锁定", 45, 1, 0, False),
    ("growth_seed", "Growth Seed", "成长种子", 3, ECONOMY_KIND, [act(1114)], "Every 100 crystals gained: +1 max HP",
     "每获得 100 水晶：最大生命 +1", 46, -1, 0, True),
    ("critical_eye", "Critical Eye", "暴击之眼", 3, ECONOMY_KIND, [act(1124), effect(CRIT, 3)],
     "+3% crit chance; critical kills: 30% chance of a crystal", "暴击率 +3%；暴击击杀 30% 概率获得水晶", 50, -1, 0, True),
    ("powder_keg", "Powder Keg", "火药桶", 3, ATTACK_KIND, [act(1126)], "Kills: 15% chance to explode for {0}",
     "击杀时 15% 概率引发爆炸，造成 {0} 伤害", 52, -1, 0, False),
    ("spiked_armor", "Spiked Armor", "尖刺铠甲", 3, DEFENCE_KIND, [act(1129)], "Each hit taken: +2 armor until the next wave",
     "每次受到攻击：护甲 +2，持续到下一波", 44, -1, 0, False),
    ("war_drum", "War Drum", "战鼓", 3, ATTACK_KIND, [act(1130)], "Every 5 s of a wave: +2% damage, until the wave ends", "波次中每 5 秒：伤害 +2%，持续到本波结束",
     46, 1, 0, False),
    ("weapon_rack", "Weapon Rack", "武器架", 3, DEFENCE_KIND, [act(1132)], "+3 max HP for each weapon held",
     "每持有一把武器：最大生命 +3", 45, -1, 0, False),
    ("rubber_bullets", "Rubber Bullets", "橡胶子弹", 3, ATTACK_KIND, [act(1134)], "Every weapon bounces +1 more time",
     "所有武器弹射次数 +1", 55, 2, 0, False),
    ("serrated_edge", "Serrated Edge", "锯齿刃", 3, ATTACK_KIND, [act(1116)], "Hits deal +10% extra damage",
     "命中额外造成 +10% 伤害", 50, -1, 0, False),
    ("harvest_scythe", "Harvest Scythe", "丰收镰刀", 3, ECONOMY_KIND, [act(1131), effect(HARVEST, 3)],
     "+3 harvesting; the harvest gives +50% crystals", "收获 +3；收获获得的水晶 +50%", 48, -1, 1, False),
    ("mine_kit", "Mine Kit", "地雷套件", 3, ATTACK_KIND, [act(1150), effect(ENGINEERING, 2)],
     "Lays a mine every 8 s dealing {0}; +2 engineering", "每 8 秒布置一颗地雷，造成 {0} 伤害；工程 +2", 50, 3, 2, False),
    ("gun_turret", "Gun Turret", "炮塔", 3, ATTACK_KIND, [act(1151)], "Builds a gun tower dealing {0}",
     "建造一座炮塔，造成 {0} 伤害", 52, 3, 2, False),
    # quality 4
    ("phantom_cloak", "Phantom Cloak", "幻影斗篷", 4, DEFENCE_KIND, [act(1125), effect(DODGE, 6)],
     "+6% dodge; every 5 dodge: +1 armor", "闪避 +6%；每 5 点闪避：护甲 +1", 80, 1, 0, True),
    ("heavy_boots", "Heavy Boots", "沉重战靴", 4, DEFENCE_KIND, [act(1135), effect(ARMOR, 4), effect(SPEED, -15)],
     "+4 armor; -15 speed; every 10 missing speed: +1 armor", "护甲 +4；速度 -15；每缺少 10 点速度：护甲 +1",
     72, 1, 0, False),
    ("lucky_charm", "Lucky Charm", "幸运护身符", 4, ECONOMY_KIND, [act(1138), effect(LUCK, 25)], "+25 luck", "幸运 +25",
     75, 1, 0, True),
    ("blood_chalice", "Blood Chalice", "血之圣杯", 4, CURSE_KIND, [act(1127), effect(STEAL, 6), effect(MAX_HP, 20)],
     "+6% life steal; +20 max HP; each wave change keeps 90% of HP",
     "生命窃取 +6%；最大生命 +20；每次波次切换保留 90% 生命", 78, 1, 0, False),
    ("plague_flask", "Plague Flask", "瘟疫瓶", 4, ATTACK_KIND, [act(1137), effect(ELEMENTAL, 4)],
     "Poison spreads and ticks 20% faster; +4 elemental damage", "毒素蔓延且生效加快 20%；元素伤害 +4", 85, 1, 2, False),
    ("golden_scale", "Golden Scale", "黄金天平", 4, ATTACK_KIND, [effect(DAMAGE, 12), effect(ATTACK_SPEED, 8)],
     "+12% damage; +8% attack speed", "伤害 +12%；攻击速度 +8%", 90, -1, 0, True),
    # the other towers (engineering rows 3, 4, 5 and 7), listed last so the earlier props keep their ids
    ("frost_halo", "Frost Halo", "寒霜光环", 2, UTILITY_KIND, [act(1152)],
     "Builds a frost halo circling you that slows the monsters near it by 30% for 2 s", "建造一个环绕你的寒霜光环，使附近的怪物减速 30%，持续 2 秒",
     30, 2, 2, False),
    ("medical_tower", "Medical Tower", "医疗塔", 3, DEFENCE_KIND, [act(1153)],
     "Builds a medical tower that heals you every 4 s while you stay near it", "建造一座医疗塔，你在附近时每 4 秒为你治疗",
     48, 2, 2, False),
    ("shock_tower", "Shock Tower", "电击塔", 3, ATTACK_KIND, [act(1154)],
     "Builds a shock tower hitting every monster around it for {0}", "建造一座电击塔，对周围所有怪物造成 {0} 伤害",
     54, 3, 2, False),
    ("flame_tower", "Flame Tower", "火焰塔", 3, ATTACK_KIND, [act(1156)],
     "Builds a flame tower setting monsters burning for {0}", "建造一座火焰塔，使怪物燃烧，造成 {0} 伤害",
     50, 3, 2, False),
]

# The ad props: their one effect is a run bonus of types 2052 to 2056 (the ad-props handler).
AD_PROPS = [
    ("crystal_magnet", "Crystal Magnet", "水晶磁铁", 1401, "Crystal magnet for +3 waves", "水晶磁铁，持续 +3 波"),
    ("supply_crate", "Supply Crate", "补给箱", 1402, "Supplies drop twice for +3 waves", "补给掉落翻倍，持续 +3 波"),
    ("frost_bell", "Frost Bell", "寒霜铃铛", 1403, "Monsters are slowed for +2 waves", "怪物减速，持续 +2 波"),
    ("elixir", "Elixir", "灵药", 1404, "Heals 100% of max HP", "恢复 100% 最大生命"),
    ("box_map", "Box Map", "宝箱地图", 1405, "+2 boxes may drop each wave for +3 waves", "每波可额外掉落 +2 个宝箱，持续 +3 波"),
]


def props_rows():
    rows = []
    pid = 1
    for key, name, cn, quality, kind, effects, des, des_cn, price, limit, chapter, ad in PROPS:
        tag = "props_" + key
        rows.append({
            "IntID": pid, "Quality": quality, "Kind": kind, "NameCN": "", "Name": name,
            "NameTag": text(tag, name, cn), "EffectDatas": effects, "EffectDesCN": "", "EffectDesEN": des,
            "EffectDesTag": text(tag + "_des", des, des_cn), "ShopPrice": price, "LimitGet": limit,
            "IsInShop": True, "UnlockChapter": chapter, "Icon": "Props/" + key, "IsAdGet": ad,
        })
        pid += 1
    pid = 101
    for key, name, cn, action, des, des_cn in AD_PROPS:
        tag = "props_" + key
        rows.append({
            "IntID": pid, "Quality": 3, "Kind": AD_KIND, "NameCN": "", "Name": name, "NameTag": text(tag, name, cn),
            "EffectDatas": [act(action)], "EffectDesCN": "", "EffectDesEN": des,
            "EffectDesTag": text(tag + "_des", des, des_cn), "ShopPrice": 40, "LimitGet": -1, "IsInShop": False,
            "UnlockChapter": 0, "Icon": "Props/" + key, "IsAdGet": True,
        })
        pid += 1
    return rows


# ---------------------------------------------------------------------------------------------
# Level-up options: 18 kinds, each one attribute in four qualities. Fourteen kinds open in the
# first battle; four more with the first chapter. Percentage attributes show a "%".
# kind name (tag suffix), attribute, values of qualities 1-4, percent sign, en name, cn name
# ---------------------------------------------------------------------------------------------
INTENSIFY = [
    ("max_hp", MAX_HP, [5, 10, 15, 20], False, "Max HP", "最大生命"),
    ("regeneration", REGEN, [1, 2, 3, 4], False, "HP Regeneration", "生命恢复"),
    ("armor", ARMOR, [1, 2, 3, 4], False, "Armor", "护甲"),
    ("damage", DAMAGE, [5, 8, 12, 16], True, "Damage", "伤害"),
    ("melee", MELEE, [2, 4, 6, 8], False, "Melee Damage", "近战伤害"),
    ("ranged", RANGED, [2, 4, 6, 8], False, "Ranged Damage", "远程伤害"),
    ("life_steal", STEAL, [1, 2, 3, 4], True, "Life Steal", "生命窃取"),
    ("crit", CRIT, [3, 5, 7, 9], True, "Crit Chance", "暴击率"),
    ("speed", SPEED, [5, 10, 15, 20], False, "Speed", "速度"),
    ("dodge", DODGE, [3, 6, 9, 12], True, "Dodge", "闪避"),
    ("attack_speed", ATTACK_SPEED, [5, 10, 15, 20], True, "Attack Speed", "攻击速度"),
    ("pickup", PICKUP, [10, 20, 30, 40], True, "Pickup Range", "拾取范围"),
    ("range", RANGE, [15, 30, 45, 60], False, "Range", "范围"),
    ("luck", LUCK, [5, 10, 15, 20], False, "Luck", "幸运"),
    ("elemental", ELEMENTAL, [2, 4, 6, 8], False, "Elemental Damage", "元素伤害"),
    ("crit_damage", CRIT_DAMAGE, [5, 10, 15, 20], True, "Crit Damage", "暴击伤害"),
    ("toughness", TOUGHNESS, [1, 2, 3, 4], False, "Toughness", "坚韧"),
    ("harvesting", HARVEST, [3, 6, 9, 12], False, "Harvesting", "收获"),
]
QUALITY_WORDS = {1: ("", ""), 2: ("Great ", "强效"), 3: ("Superb ", "卓越"), 4: ("Legendary ", "传说")}


def intensify_rows():
    rows = []
    rid = 1
    for kind, (key, att, values, percent, name, cn) in enumerate(INTENSIFY, start=1):
        for quality, value in enumerate(values, start=1):
            word, word_cn = QUALITY_WORDS[quality]
            tag = "intensify_%s_%d" % (key, quality)
            amount = "+%d%s" % (value, "%" if percent else "")
            rows.append({
                "IntID": rid, "Kind": kind, "Quality": quality, "Name": word + name, "NameCn": "",
                "NameTag": text(tag, word + name, word_cn + cn), "TypeString": key,
                "Att": effect(att, value, percent), "AttDes": "", "AttDesCn": "",
                "AttDesTag": text(tag + "_des", "%s %s" % (name, amount), "%s %s" % (cn, amount)),
                "Icon": "Intensify/" + key,
            })
            rid += 1
    assert len(INTENSIFY) == 18
    return rows


# ---------------------------------------------------------------------------------------------
# Refresh prices by wave index (0-based, as the fight flow counts): the first paid refresh of a
# visit and the growth per paid refresh. The level-up screen reads the row of the next wave.
# ---------------------------------------------------------------------------------------------
def refresh_rows():
    return [{"IntID": w + 1, "Wave": w, "StartPrice": 3 + w, "Accumulate": 2 + w // 4} for w in range(0, 22)]


# Box drops per wave (1-based): early waves give one box, the long late waves three.
def drop_box_rows():
    return [{"IntID": w, "Wave": w, "MaxNum": 1 if w <= 3 else (2 if w <= 9 else 3)} for w in range(1, 21)]


# The end-of-run ad chest: one reward of each of the first two lists (goods ids of GoodsConfig:
# 1 coins, 2 diamonds, 3 energy, 16 ad tickets, 50 a random blueprint, 51 random equipment).

def end_chest_rows():
    return [
        {"IntID": 1, "OneCandidates": [reward(1, 300), reward(1, 500), reward(1, 800)],
         "TwoCandidates": [reward(2, 20), reward(50, 2), reward(3, 10), reward(16, 1)],
         "ThreeCandidates": [reward(51, 1)]},
        {"IntID": 2, "OneCandidates": [reward(1, 150), reward(1, 250), reward(1, 400)],
         "TwoCandidates": [reward(2, 10), reward(50, 1), reward(3, 5)],
         "ThreeCandidates": [reward(50, 1)]},
        # The home map's daily gifts (one draw per group a day): 3 the bubble, 4 the drift bottle,
        # 5 the garland.
        {"IntID": 3, "OneCandidates": [reward(1, 500), reward(1, 800), reward(1, 1200)],
         "TwoCandidates": [reward(3, 5), reward(3, 10)],
         "ThreeCandidates": []},
        {"IntID": 4, "OneCandidates": [reward(2, 20), reward(2, 30), reward(2, 50)],
         "TwoCandidates": [reward(53, 1), reward(50, 2), reward(16, 1)],
         "ThreeCandidates": [reward(1, 600), reward(1, 1000)]},
        {"IntID": 5, "OneCandidates": [reward(51, 1), reward(50, 3)],
         "TwoCandidates": [reward(5, 2), reward(5, 3)],
         "ThreeCandidates": [reward(16, 1), reward(3, 10)]},
    ]


# Wooden chests: weights start at OriginWeight and every chest that brings no magnet makes the
# coins and the magnet likelier, until a magnet drops and the weights start over.
WOODEN = [(1, "SmallApple", 30, 0), (2, "BigApple", 8, 1), (3, "Coin01", 20, 2), (4, "Coin02", 10, 2),
          (5, "Coin03", 4, 1), (6, "Magnet", 2, 3)]


def wooden_rows():
    return [{"IntID": i, "Name": n, "OriginWeight": w, "UpWeight": u} for i, n, w, u in WOODEN]


def write_strings(path, texts):
    """Writes this script's block of a string table; no other block may hold one of its tags."""
    write_block(path, *markers("run economy", "scripts/data/gen_run_economy.py"), texts, unique=True)


def main():
    write_json("GamePropsDataConfig", props_rows())
    write_json("UpgradeIntensifyDataConfig", intensify_rows())
    write_json("ShopRefreshDataConfig", refresh_rows())
    write_json("DropBoxConfig", drop_box_rows())
    write_json("GameEndChestDataConfig", end_chest_rows())
    write_json("WoodenChestConfig", wooden_rows())
    write_strings(STRINGS, TEXTS)
    write_strings(STRINGS_CN, TEXTS_CN)


if __name__ == "__main__":
    main()
