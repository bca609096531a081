#!/usr/bin/env python3
"""Writes the tables of the main-line task chain, the daily tasks and achievements and the daily
challenge, and the texts of their home pages.

Tables (assets/config/):
  MainlineTaskDataConfig     the chain in row order (InitID = task id; the game's events name ids)
  DailyTaskDataConfig        11 daily tasks in TaskName order; RewardData.Count = activity points
  ActivityPackDataConfig     5 activity chests (20, 40, 60, 80, 110 points)
  AchievementDataConfig      26 achievements in AchievementName order, 3 layers each
  DailyChallengeDataConfig   the challenge page's levels, 6 per type
  DailyChallengeLevelConfig  the challenge runs by entry id (1, 9, 14, 19)
Texts: the block of assets/strings/strings-en.xml and strings-cn.xml between the "task pages"
markers (replaced on every run; a tag another block already has is left to it).

Run from anywhere:  python3 scripts/data/gen_tasks.py
The generated files are committed; edit the design below, not the JSON.
"""
from config_tables import dumps, reward, write_rows, TextPairs
from string_blocks import write_pairs


TEXTS = TextPairs()  # tag -> (English, Chinese)
text = TEXTS.add


COIN, DIAMOND, LEAF, EXP, CORE = 1, 2, 3, 4, 5
ACTIVITY = 20  # the activity points of the daily tasks (goods kind DailyTaskActivity)
RANDOM_BLUEPRINT, RANDOM_EQUIP, FINE_EQUIP, SILVER_KEY, GOLDEN_KEY = 107, 51, 52, 53, 54

# ---------------------------------------------------------------------------------------------
# Main-line chain. Buildings of the home map, by number: 1 shop, 2 tavern (heroes), 3 forge
# (equipment), 4 task board, 5 patrol camp, 6 treasury (chests), 7 challenge gate. Type-1 tasks
# build them in that order. Ids 19 and 21 are the village's gifts: no event counts them, so their
# target is 0 and they can be claimed as soon as they come up.
# ---------------------------------------------------------------------------------------------
BUILD_NAMES = {1: ("Shop", "商店"), 2: ("Tavern", "酒馆"), 3: ("Forge", "铁匠铺"), 4: ("Task Board", "任务板"),
               5: ("Patrol Camp", "巡逻营地"), 6: ("Treasury", "宝库"), 7: ("Challenge Gate", "挑战之门")}
# (chain position order) id, type, guide, target, English, Chinese, reward
CHAIN = [
    (1, 1, 1, 1, None, None, [reward(COIN, 300)]),
    (2, 0, 0, 30, "Defeat {0} fast monsters", "击败{0}只迅捷怪物", [reward(COIN, 500)]),
    (3, 1, 2, 1, None, None, [reward(COIN, 500)]),
    (5, 0, 0, 3, "Raise a hero to level {0}", "将一名英雄提升到{0}级", [reward(DIAMOND, 20)]),
    (4, 0, 0, 40, "Defeat {0} tough monsters", "击败{0}只坚韧怪物", [reward(COIN, 800)]),
    (6, 0, 0, 1, "Win chapter 1", "通关第1章", [reward(DIAMOND, 30)]),
    (8, 1, 3, 1, None, None, [reward(COIN, 800)]),
    (10, 0, 0, 5, "Upgrade a piece of equipment to level {0}", "将一件装备升级到{0}级", [reward(RANDOM_BLUEPRINT, 3)]),
    (7, 0, 0, 100, "Defeat {0} tough monsters", "击败{0}只坚韧怪物", [reward(COIN, 1200)]),
    (9, 1, 4, 1, None, None, [reward(COIN, 1000)]),
    (11, 0, 0, 1, "Win chapter 2", "通关第2章", [reward(DIAMOND, 40)]),
    (13, 1, 5, 1, None, None, [reward(COIN, 1200)]),
    (12, 0, 0, 1, "Unlock a new hero", "解锁一名新英雄", [reward(DIAMOND, 50)]),
    (14, 0, 0, 60, "Defeat {0} shooting monsters", "击败{0}只射击怪物", [reward(COIN, 1500)]),
    (15, 1, 6, 1, None, None, [reward(SILVER_KEY, 1)]),
    (17, 0, 0, 1, "Buy an offer in the shop", "在商店购买一件商品", [reward(COIN, 1500)]),
    (19, 0, 0, 0, "A gift from the village", "村庄的礼物", [reward(DIAMOND, 30)]),
    (16, 1, 7, 1, None, None, [reward(COIN, 2000)]),
    (22, 0, 0, 1, "Start a daily challenge", "开始一次每日挑战", [reward(CORE, 10)]),
    (18, 0, 0, 60, "Defeat {0} splitting monsters", "击败{0}只分裂怪物", [reward(COIN, 2000)]),
    (20, 0, 0, 1, "Win chapter 3", "通关第3章", [reward(DIAMOND, 60)]),
    (21, 0, 0, 0, "Another gift from the village", "村庄的又一份礼物", [reward(GOLDEN_KEY, 1)]),
    (23, 0, 0, 10, "Raise a hero to level {0}", "将一名英雄提升到{0}级", [reward(DIAMOND, 100)]),
]


def mainline_rows():
    rows = []
    for task_id, kind, guide, target, en, cn, rewards in CHAIN:
        if kind == 1:
            name = BUILD_NAMES[guide]
            en, cn = f"Build the {name[0]}", f"建造{name[1]}"
        rows.append({"InitID": task_id, "TaskIntroTag": text(f"mainline_task_{task_id}", en, cn),
                     "TaskGuideTag": guide, "TaskProgrem": target, "TaskType": kind,
                     "TaskIcon": f"mainline_task_{'build' if kind == 1 else 'goal'}", "TaskReward": rewards})
    ids = sorted(r["InitID"] for r in rows)
    assert ids == list(range(1, len(rows) + 1)), "task ids must be 1..rows (a counter per row)"
    return rows


# ---------------------------------------------------------------------------------------------
# Daily tasks, in TaskName order: (name, times, points, English, Chinese). 120 points a day in all.
# ---------------------------------------------------------------------------------------------
DAILY = [
    ("DailyLoginTasks", 1, 10, "Log in today", "今日登录"),
    ("JoinMainLineTasks", 3, 15, "Play {0} chapter battles", "进行{0}次章节战斗"),
    ("JoinChallengeTasks", 1, 10, "Start a daily challenge", "开始一次每日挑战"),
    ("DailyStoreShopTasks", 1, 10, "Buy an offer in the shop", "在商店购买一件商品"),
    ("EquipReinforceTasks", 3, 10, "Upgrade equipment {0} times", "升级装备{0}次"),
    ("CharacterReinforceTasks", 1, 10, "Level up a hero", "升级一名英雄"),
    ("OpenTreasureTasks", 1, 10, "Open a chest", "打开一个宝箱"),
    ("PatrolRewardTasks", 1, 10, "Collect the patrol reward", "领取巡逻奖励"),
    ("QuicklyPatrolTask", 1, 10, "Take a quick patrol", "进行一次快速巡逻"),
    ("LeafRewardTasks", 1, 10, "Buy energy", "购买体力"),
    ("PayForTasks", 1, 15, "Claim an offer", "领取一份礼包"),
]


def daily_rows():
    rows = []
    for i, (name, times, points, en, cn) in enumerate(DAILY):
        tag = text(f"daily_task_{i}", en.replace("{0}", str(times)), cn.replace("{0}", str(times)))
        rows.append({"InitID": i + 1, "TaskIntro": en.replace("{0}", str(times)), "TaskIntroTag": tag,
                     "Condition": name, "TaskTimes": times, "RewardData": reward(ACTIVITY, points)})
    return rows


CHESTS = [(20, [reward(COIN, 1000)]), (40, [reward(DIAMOND, 20), reward(COIN, 1000)]),
          (60, [reward(SILVER_KEY, 1)]), (80, [reward(DIAMOND, 50), reward(LEAF, 10)]),
          (110, [reward(GOLDEN_KEY, 1), reward(RANDOM_BLUEPRINT, 2)])]


def chest_rows():
    return [{"InitID": i + 1, "Activity": points, "RewardData": rewards} for i, (points, rewards) in enumerate(CHESTS)]


# ---------------------------------------------------------------------------------------------
# Achievements, in AchievementName order: (name, targets, reward goods, reward counts, English,
# Chinese); {0} is the layer's target (a goal whose first target is 1 names it after a colon, so
# it never reads "Defeat 1 bosses").
# ---------------------------------------------------------------------------------------------
D = DIAMOND
ACHIEVEMENTS = [
    ("Recharge", [1, 3, 10], D, [50, 100, 200], "Claim offers: {0}", "领取{0}份礼包"),
    ("DailyChallenge", [5, 20, 50], D, [30, 60, 120], "Start {0} daily challenges", "开始{0}次每日挑战"),
    ("DailyCoinChallenge", [3, 10, 30], COIN, [2000, 5000, 15000], "Start {0} coin challenges", "开始{0}次金币挑战"),
    ("DailyEquipChallenge", [3, 10, 30], D, [20, 50, 100], "Start {0} equipment challenges", "开始{0}次装备挑战"),
    ("DailyBlueprintChallenge", [3, 10, 30], RANDOM_BLUEPRINT, [3, 6, 12], "Start {0} blueprint challenges",
     "开始{0}次图纸挑战"),
    ("DailyCoreEnergyChallenge", [3, 10, 30], CORE, [10, 20, 40], "Start {0} energy-core challenges",
     "开始{0}次能量核心挑战"),
    ("DefeatLeader", [1, 5, 20], D, [20, 50, 100], "Defeat bosses: {0}", "击败{0}个首领"),
    ("NumberOfEquip", [10, 50, 150], COIN, [1000, 3000, 8000], "Collect {0} pieces of equipment", "收集{0}件装备"),
    ("NumberOfOpenTreasure", [5, 20, 60], D, [20, 50, 100], "Open {0} chests", "打开{0}个宝箱"),
    ("NumberOfDefeatMonster", [1000, 5000, 20000], COIN, [1000, 3000, 8000], "Defeat {0} monsters", "击败{0}只怪物"),
    ("NumberOfMergeEquip", [3, 10, 30], D, [20, 50, 100], "Merge equipment {0} times", "合成装备{0}次"),
    ("NumberOfLogin", [3, 7, 30], D, [20, 50, 150], "Log in on {0} days", "登录{0}天"),
    ("NumberOfConsumeCoin", [10000, 50000, 200000], D, [20, 50, 100], "Spend {0} coins", "消耗{0}金币"),
    ("NumberOfConsumeDiamond", [500, 2000, 8000], COIN, [2000, 5000, 15000], "Spend {0} diamonds", "消耗{0}钻石"),
    ("NumberOfShopLeaf", [3, 10, 30], D, [20, 40, 80], "Buy energy {0} times with ads", "通过广告购买体力{0}次"),
    ("NumberOfPatrol", [3, 10, 30], COIN, [1000, 3000, 8000], "Take {0} quick patrols with ads",
     "通过广告快速巡逻{0}次"),
    ("LevelOfEquip", [10, 20, 40], RANDOM_BLUEPRINT, [3, 6, 12], "Upgrade a piece of equipment to level {0}",
     "将一件装备升级到{0}级"),
    ("LevelOfCharacter", [5, 10, 20], CORE, [10, 20, 40], "Raise a hero to level {0}", "将一名英雄提升到{0}级"),
    ("LegendEquip", [1, 3, 6], D, [50, 100, 200], "Own legendary pieces: {0}", "拥有{0}件传说装备"),
    ("InGameCoin3000", [1000, 3000, 6000], COIN, [1000, 3000, 6000], "Hold {0} crystals in one battle",
     "在一场战斗中持有{0}个水晶"),
    ("InGameAttackSpeed", [30, 60, 100], D, [20, 40, 80], "Reach {0}% attack speed in a battle",
     "在战斗中达到{0}%攻击速度"),
    ("InGameRegenerationLife10", [10, 20, 40], D, [20, 40, 80], "Reach {0} HP regeneration in a battle",
     "在战斗中达到{0}点生命恢复"),
    ("InGameHarvest", [20, 50, 100], D, [20, 40, 80], "Reach {0} harvesting in a battle", "在战斗中达到{0}点收获"),
    ("InGameDodge", [20, 40, 60], D, [20, 40, 80], "Reach {0}% dodge in a battle", "在战斗中达到{0}%闪避"),
    ("InGameMoveSpeed", [20, 40, 60], D, [20, 40, 80], "Reach {0} speed in a battle", "在战斗中达到{0}点移动速度"),
    ("InGameKillTree", [10, 50, 200], COIN, [1000, 3000, 8000], "Cut down {0} trees", "砍倒{0}棵树"),
]


def achievement_rows():
    rows = []
    for index, (name, targets, goods, counts, en, cn) in enumerate(ACHIEVEMENTS):
        for layer, (target, count) in enumerate(zip(targets, counts)):
            tag = text(f"achievement_{index}_{layer}", en.format(target), cn.format(target))
            rows.append({"InitID": index * 100 + layer + 1, "Intro": tag, "IntroTag": tag,
                         "AchievementLabel": name, "AchievementTimes": target,
                         "UpID": index * 100 + layer + 2 if layer + 1 < len(targets) else 0,
                         "AchievementName": index, "RewardData": reward(goods, count)})
    assert len(ACHIEVEMENTS) == 26
    return rows


# ---------------------------------------------------------------------------------------------
# Daily challenge: 6 levels per type, opened by chapters; each run's row by its entry id.
# ---------------------------------------------------------------------------------------------
OPEN_CHAPTERS = [1, 3, 6, 10, 15, 20]
LEVEL_REWARDS = {1: (COIN, [2000, 3500, 5000, 7000, 9000, 12000]),
                 2: (RANDOM_EQUIP, [1, 1, 2, 2, 3, 3]),
                 3: (RANDOM_BLUEPRINT, [3, 4, 5, 6, 8, 10]),
                 4: (CORE, [5, 8, 10, 12, 15, 20])}
RUNS = [  # entry id, type, name, pass reward (the coin run's count is the coins its monster holds)
    (1, 1, "Coin Challenge", [reward(COIN, 3000)]),
    (9, 2, "Equipment Challenge", [reward(RANDOM_EQUIP, 2)]),
    (14, 3, "Blueprint Challenge", [reward(RANDOM_BLUEPRINT, 5)]),
    (19, 4, "Energy Core Challenge", [reward(CORE, 10)]),
]


def challenge_rows():
    rows = []
    for kind in range(1, 5):
        goods, counts = LEVEL_REWARDS[kind]
        for level, (chapter, count) in enumerate(zip(OPEN_CHAPTERS, counts), start=1):
            rows.append({"InitID": kind * 100 + level, "Type": kind, "Level": level, "OpenChapter": chapter,
                         "RewardTimes": 1, "RewardData": reward(goods, count), "ConsumeFirst": reward(DIAMOND, 0),
                         "ConsumeSecond": reward(DIAMOND, 30)})
    return rows


def challenge_run_rows():
    return [{"IntID": entry, "Name": name, "Type": kind, "UnlockChapter": 1, "PassRewards": rewards,
             "TargetHP": 20000 if kind == 1 else 0, "RewardTime": 1, "ConsumeGem01": 0, "ConsumeGem02": 30}
            for entry, kind, name, rewards in RUNS]


# ---------------------------------------------------------------------------------------------
# Page texts (tags the pages look up; a tag another block already has keeps that block's text).
# The tasks pages' "refresh_countdown" is the shop's text, shared with its countdowns.
# ---------------------------------------------------------------------------------------------
PAGE_TEXTS = [
    ("daily_task", "Daily Tasks", "每日任务"), ("achieve", "Achievements", "成就"),
    ("award_received", "Already claimed", "奖励已领取"),
    ("underactive_value", "Not enough activity points", "活跃度不足"),
    ("chapter_lock_tip", "Chapter {0} opens once the chapter before it is won", "通关上一章后开启第{0}章"),
    ("unlock_waves_tip", "Reach wave {0} to open this box", "到达第{0}波后可开启"),
    ("lack_of_power", "Not enough energy", "体力不足"), ("lack_of_diamonds", "Not enough diamonds", "钻石不足"),
    ("times", "Tries", "次数"), ("patrol_max", "Patrol time is full (16 h)", "巡逻时间已满（16小时）"),
    ("patrol_time", "Patrol time:", "巡逻时间："), ("residue_degree", "Left today", "今日剩余"),
    ("gold", "Coin Challenge", "金币挑战"), ("equip", "Equipment Challenge", "装备挑战"),
    ("drawing", "Blueprint Challenge", "图纸挑战"), ("core", "Energy Core Challenge", "能量核心挑战"),
    ("challenges_not_enough", "No tries left today", "今日挑战次数不足"),
    ("have_no_challenge", "No tries left today", "今日没有挑战次数了"),
    ("pass_chanlleng_first", "Pass this level first", "请先通关该关卡"),
    ("pass_chanlleng_unlock", "Opens with chapter {0}", "解锁第{0}章后开启"),
    ("chapter", "Chapter", "章节"),
    ("task_go", "Go", "前往"), ("task_claim", "Claim", "领取"), ("task_claimed", "Claimed", "已领取"),
    ("task_activity", "Activity", "活跃度"),
    ("chapter_select_title", "Choose a Chapter", "选择章节"), ("chapter_play", "Play", "开始"),
    ("chapter_unlock_title", "Props and weapons of this chapter", "本章解锁的道具和武器"),
    ("chapter_box_title", "Chapter Boxes", "章节宝箱"),
    ("power_title", "Get Energy", "获取体力"), ("power_buy_diamond", "+15 energy", "+15 体力"),
    ("power_buy_ad", "+5 energy (ad)", "+5 体力（广告）"),
    ("patrol_title", "Patrol", "巡逻"), ("patrol_collect", "Collect", "领取"),
    ("patrol_quick", "Quick Patrol", "快速巡逻"), ("patrol_quick_ad", "Free (ad)", "免费（广告）"),
    ("patrol_quick_leaf", "15 energy", "15 体力"),
    ("patrol_cancel_tip", "Patrol at least 10 minutes to collect", "巡逻至少10分钟后才能领取"),
    ("patrol_rates", "Hourly rewards", "每小时收益"),
    ("challenge_title", "Daily Challenge", "每日挑战"), ("challenge_play", "Challenge", "挑战"),
    ("challenge_sweep", "Sweep (30 diamonds)", "扫荡（30钻石）"), ("challenge_open", "Enter", "进入"),
    ("challenge_reward", "Reward", "奖励"), ("challenge_locked", "Locked", "未解锁"),
]


def main():
    write_rows("MainlineTaskDataConfig", mainline_rows())
    write_rows("DailyTaskDataConfig", daily_rows())
    write_rows("ActivityPackDataConfig", chest_rows())
    write_rows("AchievementDataConfig", achievement_rows())
    write_rows("DailyChallengeDataConfig", challenge_rows())
    write_rows("DailyChallengeLevelConfig", challenge_run_rows())
    for tag, en, cn in PAGE_TEXTS:
        text(tag, en, cn)
    write_pairs("task pages", "scripts/data/gen_tasks.py", TEXTS, skip_taken=True)
    print(f"{len(TEXTS)} texts")


if __name__ == "__main__":
    main()
