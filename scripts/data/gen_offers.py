#!/usr/bin/env python3
"""Writes the tables of the sign-in, add-up, growth-fund and month-card offers and the offer
pages' texts.

Tables (assets/config/): NewHandDataConfig (the seven new-player days), DailySignDataConfig (the
seven days of the daily cycle, ids 8-14), AddUpDataConfig (five add-up steps), AddUpFirstTopOn (the
first top-up reward), GrowFundDataConfig (eleven growth-fund steps by player level) and
MonthCardDataConfig (basic, advanced, VIP in that order). Texts: the block of strings-en.xml and
strings-cn.xml between the "offers" markers (replaced on every run).

Run from anywhere:  python3 scripts/data/gen_offers.py
The generated files are committed; edit the design below, not the JSON.
"""
from config_tables import dumps, reward, write_rows, write_settings
from string_blocks import write_pairs


# Goods ids (scripts/data/goods.py).
COIN, DIAMOND, ENERGY, CORE, REVIVE, AD_TICKET = 1, 2, 3, 5, 10, 16
RANDOM_BLUEPRINT, RANDOM_EQUIP, RANDOM_FINE_EQUIP = 50, 51, 52
SILVER_KEY, GOLDEN_KEY, FRAGMENT_KEY = 53, 54, 55


# The new-player week builds up to a golden key and a fine piece of equipment on day 7.
NEW_HAND = [
    ("Day 1", "第1天", [reward(COIN, 2000), reward(DIAMOND, 50)]),
    ("Day 2", "第2天", [reward(ENERGY, 10), reward(SILVER_KEY, 1)]),
    ("Day 3", "第3天", [reward(COIN, 3000), reward(RANDOM_BLUEPRINT, 3)]),
    ("Day 4", "第4天", [reward(DIAMOND, 80), reward(RANDOM_EQUIP, 1)]),
    ("Day 5", "第5天", [reward(COIN, 5000), reward(CORE, 3), reward(REVIVE, 1)]),
    ("Day 6", "第6天", [reward(DIAMOND, 120), reward(FRAGMENT_KEY, 1)]),
    ("Day 7", "第7天", [reward(GOLDEN_KEY, 1), reward(RANDOM_FINE_EQUIP, 1), reward(DIAMOND, 200)]),
]

# The daily cycle is smaller and repeats every week.
DAILY_SIGN = [
    ("Day 1", [reward(COIN, 1000)]),
    ("Day 2", [reward(ENERGY, 5), reward(COIN, 500)]),
    ("Day 3", [reward(DIAMOND, 20)]),
    ("Day 4", [reward(RANDOM_BLUEPRINT, 2), reward(COIN, 1000)]),
    ("Day 5", [reward(SILVER_KEY, 1)]),
    ("Day 6", [reward(CORE, 2), reward(AD_TICKET, 1)]),
    ("Day 7", [reward(DIAMOND, 50), reward(RANDOM_EQUIP, 1)]),
]

# Add-up steps: step i is reached with the (i + 1)-th claimed offer.
ADD_UP = [
    [reward(DIAMOND, 100), reward(COIN, 5000)],
    [reward(SILVER_KEY, 2), reward(RANDOM_BLUEPRINT, 5)],
    [reward(GOLDEN_KEY, 1), reward(CORE, 5)],
    [reward(RANDOM_FINE_EQUIP, 1), reward(DIAMOND, 300)],
    [reward(GOLDEN_KEY, 2), reward(RANDOM_FINE_EQUIP, 2), reward(DIAMOND, 500)],
]
FIRST_TOP_ON = [reward(DIAMOND, 200), reward(GOLDEN_KEY, 1), reward(RANDOM_FINE_EQUIP, 1)]

# Growth fund: eleven steps by player level; the paid tracks give diamonds, growing with the level.
GROW_LEVELS = [2, 4, 6, 8, 10, 12, 15, 18, 21, 25, 30]


def grow_rows():
    rows = []
    for i, level in enumerate(GROW_LEVELS):
        rows.append({"InitID": i + 1, "Level": level,
                     "FreeReward": reward(COIN, 1000 + 500 * i),
                     "FirstBuyReward": reward(DIAMOND, 60 + 20 * i),
                     "SecondBuyReward": reward(DIAMOND, 120 + 40 * i)})
    return rows


MONTH_CARDS = [
    {"InitID": 1, "StoreID": "month_card_basic", "Price": "$4.99", "Name": "Basic Card",
     "DailyReward": reward(DIAMOND, 50), "RewardDatas": reward(DIAMOND, 300), "WeakReward": reward(0, 0)},
    {"InitID": 2, "StoreID": "month_card_advanced", "Price": "$9.99", "Name": "Advanced Card",
     "DailyReward": reward(DIAMOND, 100), "RewardDatas": reward(DIAMOND, 680), "WeakReward": reward(0, 0)},
    {"InitID": 3, "StoreID": "month_card_vip", "Price": "$19.99", "Name": "VIP Card",
     "DailyReward": reward(DIAMOND, 150), "RewardDatas": reward(DIAMOND, 1280), "WeakReward": reward(GOLDEN_KEY, 1)},
]

TEXTS = {
    "time_remaining": ("Time left", "剩余时间"),
    "unlock": ("Unlocks in", "解锁倒计时"),
    "award_received": ("Reward already claimed", "奖励已领取"),
    "item_unlocked": ("Not unlocked yet", "尚未解锁"),
    "in_force": ("Active", "生效中"),
    "got": ("Claimed", "已领取"),
    "claim": ("Claim", "领取"),
    "top_on": ("Make your first purchase to claim", "首次购买即可领取"),
    "no_rewards_claimed": ("No rewards to claim", "没有可领取的奖励"),
    "offer_buy": ("Buy", "购买"),
    "home_offer_sign": ("Sign-in", "签到"),
    "home_offer_daily": ("Daily", "每日签到"),
    "home_offer_fund": ("Fund", "基金"),
    "home_offer_addup": ("Rewards", "累充"),
    "home_offer_hero_bag": ("Hero Pack", "英雄礼包"),
    "home_offer_gift": ("Gift", "礼物"),
    "offer_purchase_failed": ("The purchase could not be made", "购买未能完成"),
    "purchase_succeeds": ("Purchase succeeds", "购买成功"),
    "offer_get": ("Get", "获取"),
    "offer_watch_ad_get": ("Watch an ad to get", "观看广告领取"),
    "offer_trial": ("Try hero", "试玩英雄"),
    "offer_hero_info": ("Hero info", "英雄信息"),
    "offer_new_hand_title": ("New Player Sign-in", "新手签到"),
    "offer_daily_sign_title": ("Daily Sign-in", "每日签到"),
    "offer_grow_fund_title": ("Growth Fund", "成长基金"),
    "offer_grow_fund_tab": ("Fund", "基金"),
    "offer_month_card_tab": ("Month Cards", "月卡"),
    "offer_first_fund": ("Buy Fund I", "购买基金一"),
    "offer_second_fund": ("Buy Fund II", "购买基金二"),
    "offer_track_free": ("Free", "免费"),
    "offer_track_first": ("Fund I", "基金一"),
    "offer_track_second": ("Fund II", "基金二"),
    "offer_level": ("Level", "等级"),
    "offer_add_up_title": ("Purchase Rewards", "累计购买奖励"),
    "offer_month_card_got_title": ("Month Card Rewards", "月卡奖励"),
    "offer_first_pay_title": ("First Purchase Gift", "首充礼包"),
    "offer_limited_bag_title": ("Limited Hero Pack", "限时英雄礼包"),
    "offer_equip_bag_title": ("Limited Equipment Pack", "限时装备礼包"),
    "offer_chapter_bag_title": ("Chapter Gift", "章节礼包"),
    "offer_bubble_title": ("Daily Gift", "每日礼物"),
    "offer_daily_reward": ("Daily", "每日"),
    "offer_claim_reward": ("On purchase", "购买即得"),
    "offer_weekly_reward": ("Weekly", "每周"),
}
# A gift bag's title is the tag "chapter_{bag's chapter + 1}"; the text names the chapter as every
# screen numbers it (the row id - 1), and the bag of the lead-in battle (chapter 0) has a name.
TEXTS["chapter_1"] = ("First Steps Gift", "启程礼包")
for tag_number in range(2, 36):
    TEXTS["chapter_%d" % tag_number] = ("Chapter %d Gift" % (tag_number - 1), "第%d章礼包" % (tag_number - 1))


def main():
    write_rows("NewHandDataConfig", [{"InitID": i + 1, "Name": en, "NameEn": en, "RewardDatas": r}
                                     for i, (en, _cn, r) in enumerate(NEW_HAND)])
    write_rows("DailySignDataConfig", [{"InitID": i + 8, "Name": name, "RewardDatas": r}
                                       for i, (name, r) in enumerate(DAILY_SIGN)])
    write_rows("AddUpDataConfig", [{"InitID": i + 1, "RewardDatas": r} for i, r in enumerate(ADD_UP)])
    write_settings("AddUpFirstTopOn", {"FirstTopOnReward": FIRST_TOP_ON})
    write_rows("GrowFundDataConfig", grow_rows())
    write_rows("MonthCardDataConfig", MONTH_CARDS)
    write_pairs("offers", "scripts/data/gen_offers.py", TEXTS, skip_taken=True)


if __name__ == "__main__":
    main()
