#!/usr/bin/env python3
"""Writes the home shop's tables and texts.

Tables (assets/config/):
  StoreDataConfig           the diamond store (real money), the coin store and the revive-coin store
                            (both for diamonds), and the real-money offer rows the offer pages name
                            (Type -1: growth funds 53/54, hero bags 201-203, equipment bundle 204,
                            remove ads 401); row 7 is the coin store's free
                            offer (twice a day, then its diamond price)
  DailyShopDataConfig       five possible days of the daily store (one is drawn each day)
  TreasureChestDataConfig   the five chests (Normal, Silver, Golden, Fragment, FragmentTen)
  ChapterGiftBagDataConfig  one real-money gift bag per chapter 0-33
Texts: the block of assets/strings/strings-en.xml and strings-cn.xml between the "shop" markers
(replaced on every run), with the shop pages' texts.

Run from anywhere:  python3 scripts/data/gen_shop.py
The generated files are committed; edit the design below, not the JSON.
"""
from config_tables import dumps, reward, write_rows, TextPairs
from string_blocks import write_pairs


TEXTS = TextPairs()  # tag -> (English, Chinese)
text = TEXTS.add


def vec(x, y):
    return {"x": x, "y": y}


COIN, DIAMOND, CORE, PATROL_COIN, REVIVE, AD_TICKET = 1, 2, 5, 9, 10, 16
SILVER_KEY, GOLDEN_KEY, FRAGMENT_KEY, REMOVE_AD = 53, 54, 55, 56
BLUEPRINTS = list(range(101, 107))
RANDOM_BLUEPRINT = 107
PACKAGE = "com.gravemaw.game."
# Equipment ids: quality level, slot 0-5, item 1-8; level 3 is the plainest.
NORMAL_EQUIP = [300 + slot * 10 + item for slot in range(6) for item in (1, 2, 3)]
FINE_EQUIP = [400 + slot * 10 + item for slot in range(6) for item in (1, 2)]

# Stores ----------------------------------------------------------------------------------------
STORE_DIAMOND, STORE_COIN, STORE_TICKET, STORE_NONE = 1, 2, 3, -1


def store_row(init_id, type_, name, en, cn, goods, count, price=0.0, price_diamond=0, double=False, store_id=""):
    return {"InitID": init_id, "Type": type_, "Name": name, "NameTag": text(f"store_name_{init_id}", en, cn),
            "Commodity": [reward(goods, count)] if goods else [], "Price": price,
            "PriceCoin": vec(count, price_diamond), "IsDouble": double, "Label": 0, "StoreID": store_id}


def store_rows():
    rows = []
    diamond_packs = [(1, 60, 0.99), (2, 300, 4.99), (3, 680, 9.99), (4, 1280, 19.99), (5, 3280, 49.99),
                     (6, 6480, 99.99)]
    for init_id, count, price in diamond_packs:
        rows.append(store_row(init_id, STORE_DIAMOND, f"Diamonds {count}", f"Pile of {count} diamonds",
                              f"{count}钻石", DIAMOND, count, price=price, double=True,
                              store_id=f"{PACKAGE}diamond{init_id}"))
    # Row 7 is taken for free once, once more for an ad, then sold for its diamond price.
    rows.append(store_row(7, STORE_COIN, "Coins small", "Pouch of coins", "一袋金币", COIN, 1000, price_diamond=20))
    rows.append(store_row(8, STORE_COIN, "Coins medium", "Chest of coins", "一箱金币", COIN, 6000, price_diamond=100))
    rows.append(store_row(9, STORE_COIN, "Coins large", "Vault of coins", "金库", COIN, 15000, price_diamond=220))
    rows.append(store_row(10, STORE_TICKET, "Revive coin", "Revive coin", "复活币", REVIVE, 1, price_diamond=40))
    rows.append(store_row(11, STORE_TICKET, "Revive coins", "Bag of revive coins", "一袋复活币", REVIVE, 5,
                          price_diamond=180))
    # Offer rows of the offer pages (their contents are the pages' own tables; the first entry here
    # is what a store view would show).
    offers = [(53, "Growth fund", "Growth fund", "成长基金", DIAMOND, 300, 4.99),
              (54, "Super growth fund", "Super growth fund", "超级成长基金", DIAMOND, 980, 14.99),
              # The limited hero bags: 201 One-Arm (SingleArm), 202 Mechanic (MechanicalExpert),
              # 203 Berserker, the heroes their page shows and lets the player try.
              (201, "Hero bag 1", "One-Arm bundle", "独臂礼包", 1106, 1, 4.99),
              (202, "Hero bag 2", "Mechanic bundle", "机械师礼包", 1105, 1, 4.99),
              (203, "Hero bag 3", "Berserker bundle", "狂战士礼包", 1108, 1, 9.99),
              (204, "Equipment bundle", "Equipment bundle", "装备礼包", 52, 2, 9.99),
              (401, "Remove ads", "Remove ads", "去除广告", REMOVE_AD, 1, 2.99)]
    for init_id, name, en, cn, goods, count, price in offers:
        rows.append(store_row(init_id, STORE_NONE, name, en, cn, goods, count, price=price,
                              store_id=f"{PACKAGE}offer{init_id}"))
    return rows


# Daily store -------------------------------------------------------------------------------------
PAY_COIN, PAY_DIAMOND, PAY_AD = 1, 2, 3


def daily(goods, number, pay, price):
    return {"RandomGoodsID": goods, "Number": number, "PayType": pay, "Price": price}


FRAGMENTS = list(range(1201, 1210))


def daily_rows():
    days = [
        (vec(COIN, 500), [daily(NORMAL_EQUIP, 1, PAY_COIN, 3000), daily(BLUEPRINTS, 5, PAY_COIN, 2000),
                          daily(FRAGMENTS, 10, PAY_DIAMOND, 60), daily([SILVER_KEY], 1, PAY_DIAMOND, 100),
                          daily([CORE], 20, PAY_COIN, 1500)]),
        (vec(DIAMOND, 20), [daily(FINE_EQUIP, 1, PAY_DIAMOND, 180), daily(BLUEPRINTS, 10, PAY_COIN, 3800),
                            daily(FRAGMENTS, 10, PAY_DIAMOND, 60), daily([REVIVE], 1, PAY_COIN, 2500),
                            daily([COIN], 3000, PAY_DIAMOND, 50)]),
        (vec(RANDOM_BLUEPRINT, 3), [daily(NORMAL_EQUIP, 1, PAY_COIN, 3000), daily(FRAGMENTS, 20, PAY_DIAMOND, 110),
                                    daily([GOLDEN_KEY], 1, PAY_DIAMOND, 200), daily([CORE], 40, PAY_COIN, 2800),
                                    daily(BLUEPRINTS, 5, PAY_AD, 0)]),
        (vec(CORE, 10), [daily(FINE_EQUIP, 1, PAY_DIAMOND, 180), daily(BLUEPRINTS, 5, PAY_COIN, 2000),
                         daily([FRAGMENT_KEY], 1, PAY_DIAMOND, 120), daily(FRAGMENTS, 10, PAY_COIN, 4000),
                         daily([AD_TICKET], 1, PAY_DIAMOND, 30)]),
        (vec(COIN, 800), [daily(NORMAL_EQUIP, 1, PAY_COIN, 2600), daily(FRAGMENTS, 15, PAY_DIAMOND, 90),
                          daily([SILVER_KEY], 2, PAY_DIAMOND, 190), daily([PATROL_COIN], 1, PAY_COIN, 1200),
                          daily(BLUEPRINTS, 8, PAY_COIN, 3000)]),
    ]
    return [{"InitID": i + 1, "ADPos": free, "AdFree": 1, "AdLook": 2, "StoreID": "", "DailyDatas": items,
             "Discount": [1.0] * len(items)} for i, (free, items) in enumerate(days)]


# Chests ----------------------------------------------------------------------------------------------
def chance(x, y):
    return {"x": x, "y": y}


def chest(type_, name, en, cn, price, countdown=0, probability=(), fragments=(), goods=(), minimum=0):
    text(f"chest_name_{type_}", en, cn)
    return {"InitID": type_, "Name": name, "Probability": list(probability),
            "FragmentNumberProbability": list(fragments), "GoodsNumberProbability": list(goods),
            "CountDownTime": countdown, "ConsumablesGoods": vec(0, 0), "ConsumablesCurrency": vec(DIAMOND, price),
            "MinimumTime": minimum, "MinimumID": 0, "Type": type_}


def chest_rows():
    fragment_chances = [chance(d, 0.111 if d < 9 else 0.112) for d in range(1, 10)]
    fragment_counts = [vec(d, n) for d in range(1, 10) for n in (3, 5, 10)]
    plain_goods = [vec(COIN, 800), vec(COIN, 1500), vec(RANDOM_BLUEPRINT, 3), vec(CORE, 10), vec(DIAMOND, 10),
                   vec(REVIVE, 1)]
    return [
        chest(1, "Normal", "Wooden chest", "木箱", 60, countdown=4 * 3600,
              probability=[chance(3, 0.92), chance(4, 0.08)]),
        chest(2, "Silver", "Silver chest", "白银宝箱", 150, countdown=24 * 3600,
              probability=[chance(3, 0.55), chance(4, 0.35), chance(5, 0.10)], minimum=10),
        chest(3, "Golden", "Golden chest", "黄金宝箱", 1380,
              probability=[chance(3, 0.45), chance(4, 0.38), chance(5, 0.15), chance(6, 0.02)], minimum=10),
        chest(4, "Fragment", "Hero chest", "英雄宝箱", 80, countdown=8 * 3600, probability=fragment_chances,
              fragments=fragment_counts, goods=plain_goods),
        chest(5, "FragmentTen", "Ten hero chests", "十连英雄宝箱", 720, minimum=30),
    ]


# Chapter gift bags ----------------------------------------------------------------------------------
def gift_bag_rows():
    rows = []
    for chapter in range(34):
        price = 1.99 if chapter < 5 else 4.99 if chapter < 20 else 9.99
        diamonds = 120 + 20 * chapter
        rows.append({"InitID": chapter + 1, "Name": f"Chapter {chapter + 1} bag",
                     "Name_Tag": text(f"chapter_bag_{chapter + 1}",
                                      f"Chapter {chapter} supplies" if chapter else "First steps supplies",
                                      f"第{chapter}章补给" if chapter else "启程补给"),
                     "Tip": "x5", "Goods": [reward(DIAMOND, diamonds), reward(COIN, 3000 + 1000 * chapter),
                                            reward(RANDOM_BLUEPRINT, 5 + chapter // 3),
                                            reward(52 if chapter >= 10 else 51, 1)],
                     "Chapter": chapter, "OriginPrice": round(price * 5, 2), "CurrentPrice": price,
                     "StoreID": f"{PACKAGE}chapterbag{chapter + 1}"})
    return rows


# Page texts ------------------------------------------------------------------------------------------
def page_texts():
    text("lack_of_diamonds", "Not enough diamonds", "钻石不足")
    text("coin_have_not", "Not enough coins", "金币不足")
    text("ad_not_ready", "The video is not ready yet. Try again later.", "视频尚未准备好，请稍后再试")
    text("next_free", "Free in", "免费倒计时")
    text("refresh_countdown", "Refreshes in", "刷新倒计时")
    text("shop_title", "Shop", "商店")
    text("shop_tab_diamond", "Store", "商城")
    text("shop_tab_daily", "Daily", "每日")
    text("shop_tab_bag", "Bag", "背包")
    text("shop_free", "Free", "免费")
    text("shop_watch_ad", "Watch", "观看")
    text("shop_buy", "Buy", "购买")
    text("shop_sold_out", "Sold out", "已售罄")
    text("shop_diamond_store", "Diamonds", "钻石")
    text("shop_coin_store", "Coins", "金币")
    text("shop_ticket_store", "Revive coins", "复活币")
    text("shop_chests", "Chests", "宝箱")
    text("shop_daily_store", "Daily deals", "每日特惠")
    text("shop_confirm_title", "Buy", "购买")
    text("shop_patrol_hour", "Coins of one hour of patrol", "一小时巡逻金币")
    text("shop_open", "Open", "开启")
    text("shop_skip", "Skip", "跳过")
    text("shop_tap_to_continue", "Tap to continue", "点击继续")
    text("shop_claim", "Claim", "领取")
    text("shop_store_dialog_title", "Diamond store", "钻石商店")
    text("shop_locked", "Locked", "未解锁")


# ---------------------------------------------------------------------------------------------------


def main():
    write_rows("StoreDataConfig", store_rows())
    write_rows("DailyShopDataConfig", daily_rows())
    write_rows("TreasureChestDataConfig", chest_rows())
    write_rows("ChapterGiftBagDataConfig", gift_bag_rows())
    page_texts()
    write_pairs("shop", "scripts/data/gen_shop.py", TEXTS, skip_taken=True)
    print(f"{len(TEXTS)} texts")


if __name__ == "__main__":
    main()
