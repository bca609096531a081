#!/usr/bin/env python3
"""Writes the home shop's pages and dialogs, laid out on the 1080 x 1920 portrait canvas:

  assets/ui/HomeShopUI.json                 the shop (page 34): diamond, daily and bag panels behind tabs;
                                            the bag panel hosts the chapter gift bag pager
  assets/ui/HomeShopGoodsPage.json          the purchase confirmation (page 11), goods and equipment layouts
  assets/ui/HomeOpenBagPage.json            the chest opening (page 12)
  assets/Dialogs/DiamondStoreDialog.json    the battle's diamond store
  assets/Dialogs/StoreChestRewardDialog.json  the chest reward dialog

Row counts follow the shop tables (scripts/data/gen_shop.py): 6 diamond packs, 3 coin offers, 2
revive-coin offers, 5 chests, the daily store's free item and 5 paid items, 15 backpack entries.
Nodes are named after the fields that point at them. The texts are in the "shop" block of the string
tables, written by scripts/data/gen_shop.py.

Run from the repository root:  python3 scripts/ui/gen_shop_pages.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_equip_pages as equip_pages  # noqa: E402
import gen_offer_pages as offer_pages  # noqa: E402
import gen_home_widgets as w  # noqa: E402

from ui_nodes import node, rect, stretch, text, write  # noqa: E402
from ui_nodes import FACE_BLUE, FACE_GREEN, FACE_RED, INK, caption_colour  # noqa: E402

image = w.image

BG = "#141A26"
PANEL = "#1B2233"
EDGE = "#3A4A6B"
GOLD = "#FFD257"
DIAMOND = "#5BE0FF"
GREEN = "#35C46A"
ORANGE = "#FFB020"
RED = "#E5484D"

DIAMOND_ROWS, COIN_ROWS, TICKET_ROWS, DAILY_ROWS, BACKPACK_ROWS = 6, 3, 2, 6, equip_pages.BACKPACK_ROWS
CHESTS = [(1, "#B0875A", True, True), (2, "#C8D2E0", True, True), (3, "#FFC83D", False, False),
          (4, "#8E5BFF", True, True), (5, "#B05CFF", False, False)]  # (type, colour, free ad, key)
STORE_DAILY, STORE_DIAMOND, STORE_COIN, STORE_TICKET = 0, 1, 2, 3


def box(color, radius=0.2, **extra):
    return image(color, "box", cornerRadius=radius, **extra)


def button(name, rt, color, caption_tag=None, children=(), active=True, caption_size=40):
    kids = list(children)
    if caption_tag:
        kids.append(node("Caption", stretch(), text("", caption_size, caption_colour(color), tag=caption_tag)))
    return node(name, rt, [box(color, 0.35) | {"raycastTarget": True}, {"type": "Button"}], kids, active=active)


def red_point(name, pos):
    return node(name, rect((1, 1), pos, (44, 44)), [], [node("_redTip", stretch(), [image(RED, "circle")], active=False)])


def diamond_icon(name, pos, size=52):
    """A diamond picture; the tint is white so that a sprite set at run time shows its own colours."""
    return node(name, rect((0, 0.5), pos, (size, size)),
                [{"type": "Image", "color": "#FFFFFF", "raycastTarget": False,
                  "sprite": {"shape": "polygon", "points": [[0, 0.5], [0.5, 0], [0, -0.5], [-0.5, 0]], "color": DIAMOND}}])


def chest_icon(kind, color):
    """A chest's picture of assets/icons/ (white, tinted in the chest's colour) with a dark rim."""
    return image(color, "icon", icon=f"Chests/chest_{kind}", pixelsPerUnit=128, outline=4, outlineColor="#1A1A22")


def section(tag):
    return node("Section", rect((0.5, 1), (0, 0), (1000, 80)),
                [{"type": "LayoutElement", "preferredHeight": 80, "preferredWidth": 1000}],
                [node("Label", stretch(), text("", 46, GOLD, tag=tag, align="MiddleLeft"))])


def grid(name, rows, cell, columns=3, spacing=(20, 20)):
    lines = (len(rows) + columns - 1) // columns
    height = lines * cell[1] + (lines - 1) * spacing[1]
    return node(name, rect((0.5, 1), (0, 0), (1000, height)),
                [{"type": "LayoutElement", "preferredHeight": height, "preferredWidth": 1000},
                 {"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing),
                  "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": columns}],
                rows)


def scroll(name, content_children, active=True, components=()):
    content = node("Content", rect((0.5, 1), (0, 0), (1000, 100), (0.5, 1)),
                   [{"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False},
                    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], content_children)
    viewport = node("Viewport", stretch(), [image("#FFFFFF01", "box", True), {"type": "Mask", "showMaskGraphic": False}],
                    [content])
    panel = {"type": "RectTransform", "stretch": True, "offsetMin": [0, 230], "offsetMax": [0, -210]}
    return node(name, panel, [{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                               "horizontal": False, "vertical": True, "movementType": "Elastic"}] + list(components),
                [viewport], active=active)


# ---- rows ------------------------------------------------------------------------------------------
def frame_icons():
    return [{"shape": "box", "size": [1, 1], "pixelsPerUnit": 96, "color": "#24324A", "cornerRadius": 0.12,
             "outline": 5, "outlineColor": GREEN},
            {"shape": "box", "size": [1, 1], "pixelsPerUnit": 96, "color": "#24324A", "cornerRadius": 0.12,
             "outline": 5, "outlineColor": EDGE}]


def buy_buttons():
    at = rect((0.5, 0), (0, 18), (280, 92), (0.5, 0))
    price = [diamond_icon("_icon", (48, 0)), node("_price", rect((0.5, 0.5), (24, 0), (190, 80)), text("0", 42))]
    return [
        button("_buyButton", at, FACE_GREEN, children=price, active=False),
        button("_shopButton", at, ORANGE, children=[node("_shopText", stretch(), text("", 40, INK, tag="shop_buy"))],
               active=False),
        button("_freeButton", at, FACE_GREEN, "shop_free", active=False),
        button("_ADButton", at, FACE_BLUE, "shop_watch_ad", active=False),
    ]


def commodity_row(index, store_type, full, height=400):
    """A shop row: the static-icon form (diamond and coin stores) or the full form with a goods row."""
    children = [node("_frame", stretch(), [image("#FFFFFF", "box")])]
    # The buttons come before the goods row: their "_icon" is the row's, not the goods row's.
    children += buy_buttons()
    if full:
        children.append(w.goods_strip("_goodsStrip", 170))
        children[-1]["components"][0]["anchoredPosition"] = [0, 50]
    else:
        children.append(node("_staticIcon", rect((0.5, 0.5), (0, 60), (160, 160)), [image("#FFFFFF", "circle")]))
        children.append(node("_number", rect((0.5, 0.5), (0, -50), (300, 60)), text("x0", 44, GOLD)))
    children.append(node("_doubleTip", rect((0, 1), (12, -12), (130, 56), (0, 1)), [box(FACE_RED, 0.4)],
                         [node("_doubleTipText", stretch(), text("+0", 32))], active=False))
    children.append(node("_alreadyBuy", stretch(), [box("#05070CB0", 0.12) | {"raycastTarget": True}],
                         [node("Label", stretch(), text("", 48, "#B8C2D6", tag="shop_sold_out"))], active=False))
    children.append(red_point("_redPointNode", (-22, -22)))
    return node(f"Commodity{index}", rect((0.5, 0.5), (0, 0), (320, height)),
                [{"type": "CommodityStrip", "storeType": store_type, "storeIcons": frame_icons()}], children)


def chest_row(kind, color, free_ad, key):
    # Left column, top to bottom: the name, then the free chest's countdown, clear of the "Open"
    # caption that sits beside the price below them.
    name = node("Name", rect((0, 1), (260, -18), (420, 60), (0, 1)), text("", 46, tag=f"chest_name_{kind}", align="MiddleLeft"))
    picture = node("ChestIcon", rect((0, 0.5), (130, 0), (180, 180)), [chest_icon(kind, color)])
    countdown = node("_countDown", rect((0, 0), (260, 98), (420, 50), (0, 0)), text("", 34, "#B8C2D6", align="MiddleLeft"),
                     active=False)
    cost = rect((1, 0.5), (-30, -45), (270, 96), (1, 0.5))
    if key:
        lottery = button("_lotteryButton", cost, ORANGE, children=[
            node("_icon", rect((0, 0.5), (50, 0), (60, 60)), [image("#FFFFFF", "circle")]),
            node("_number", rect((0.5, 0.5), (28, 0), (180, 80)), text("0", 42, INK)),
            red_point("_keyRedPointNode", (-10, -10))])
    else:
        lottery = button("_lotteryButton", cost, ORANGE, children=[
            diamond_icon("PriceIcon", (50, 0), 56), node("_price", rect((0.5, 0.5), (28, 0), (180, 80)), text("x0", 42, INK))])
    children = [node("Back", stretch(), [box(PANEL, 0.1, outline=4, outlineColor=EDGE)]), picture, name, countdown, lottery]
    if free_ad:
        children.append(button("_adButton", rect((1, 0.5), (-30, 58), (270, 86), (1, 0.5)), FACE_BLUE, "shop_free",
                               children=[red_point("_redPointNode", (-10, -10))]))
    open_label = node("OpenLabel", rect((1, 0.5), (-320, -45), (200, 50), (1, 0.5)), text("", 34, "#B8C2D6", tag="shop_open"))
    children.append(open_label)
    return node(f"Chest{kind}", rect((0.5, 1), (0, 0), (1000, 230)),
                [{"type": "TreasureChestStrip"}, {"type": "LayoutElement", "preferredHeight": 230, "preferredWidth": 1000}],
                children)


# ---- the shop page -----------------------------------------------------------------------------------
def tab(name, lock, index, tag, x):
    button_node = w.mutex_button(name, (330, 150), tag, index, default=False)
    button_node["components"][0] = rect((0.5, 0.5), (x, 0), (330, 150))
    button_node["children"].append(node(lock, stretch(), [box("#05070CB0", 0.3) | {"raycastTarget": True}],
                                        [node("Label", rect((0.5, 0), (0, 10), (320, 44), (0.5, 0)),
                                              text("", 30, "#B8C2D6", tag="shop_locked"))]))
    return button_node


def shop_page():
    diamond_panel = scroll("_diamondStore", [
        section("shop_chests"),
        node("_treasures", rect((0.5, 1), (0, 0), (1000, 5 * 230 + 4 * 16)),
             [{"type": "LayoutElement", "preferredHeight": 5 * 230 + 4 * 16, "preferredWidth": 1000},
              {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter"}],
             [chest_row(*c) for c in CHESTS]),
        section("shop_diamond_store"),
        grid("_diamondCommodity", [commodity_row(i, STORE_DIAMOND, False) for i in range(DIAMOND_ROWS)], (320, 400)),
        section("shop_coin_store"),
        grid("_coinCommodity", [commodity_row(i, STORE_COIN, False) for i in range(COIN_ROWS)], (320, 400)),
        section("shop_ticket_store"),
        grid("_renewalTicket", [commodity_row(i, STORE_TICKET, True, 420) for i in range(TICKET_ROWS)], (320, 420)),
    ])
    daily_rows = [commodity_row(i, STORE_DAILY, True, 420) for i in range(DAILY_ROWS)]
    daily_panel = scroll("_dailyStore", [
        node("Head", rect((0.5, 1), (0, 0), (1000, 90)), [{"type": "LayoutElement", "preferredHeight": 90}], [
            node("Label", rect((0, 0.5), (0, 0), (480, 80), (0, 0.5)), text("", 46, GOLD, tag="shop_daily_store", align="MiddleLeft")),
            node("_dailyCountDwon", rect((1, 0.5), (0, 0), (500, 80), (1, 0.5)), text("", 36, "#B8C2D6", align="MiddleRight"))]),
        grid("_dailyCommodity", daily_rows, (320, 420)),
    ], active=False)
    backpack = []
    for i in range(BACKPACK_ROWS):
        row = equip_pages.backpack_strip()
        row["name"] = f"Backpack{i}"
        backpack.append(row)
    # The chapter gift bags are sold where a player looks for bags: the pager heads the bag tab and
    # hides itself when no bag is on offer.
    gift_pager = offer_pages.chapter_gift_panel()
    gift_pager["components"][0] = rect((0.5, 1), (0, 0), (1080, 900))
    gift_pager["components"].append({"type": "LayoutElement", "preferredHeight": 900, "preferredWidth": 1080})
    bag_panel = scroll("_bagStore", [gift_pager, section("shop_tab_bag"), grid("_backpack", backpack, (200, 200), 4)],
                       active=False, components=[{"type": "HomeBagUI"}])
    header = node("Header", rect((0.5, 1), (0, -20), (1080, 180), (0.5, 1)), [], [
        node("Title", rect((0.5, 0.5), (0, 0), (600, 110)), text("", 72, GOLD, tag="shop_title")),
        button("_closeButton", rect((1, 0.5), (-40, 0), (120, 120), (1, 0.5)), "#2A3142",
               children=[node("X", stretch(), text("X", 60))])])
    tabs = node("Tabs", rect((0.5, 0), (0, 40), (1080, 170), (0.5, 0)), [box(PANEL, 0.2)], [
        tab("_bagMutexButton", "_lockBagStore", 0, "shop_tab_bag", -350),
        tab("_diamondMutexButton", "_lockDiamondStore", 1, "shop_tab_diamond", 0),
        tab("_dailyMutexButton", "_lockDailyStore", 2, "shop_tab_daily", 350)])
    safe = node("Safe", stretch(), [{"type": "SafeAreaFitSize"}], [diamond_panel, daily_panel, bag_panel, header, tabs])
    return {"name": "HomeShopUI", "active": False,
            "components": [stretch(), image(BG, "box", True),
                           {"type": "HomeShopUI", "group": "PopPage", "closeButton": "Safe/Header/_closeButton"}],
            "children": [safe]}


# ---- confirmation page -----------------------------------------------------------------------------
def pay_button(holder):
    return node(holder, rect((0.5, 0), (0, 60), (420, 130), (0.5, 0)), [], [
        button("_shopButton", stretch(), FACE_GREEN, children=[
            node("_payIcon", rect((0, 0.5), (70, 0), (70, 70)), [image("#FFFFFF", "box")]),
            node("_price", rect((0.5, 0.5), (40, 0), (280, 100)), text("x0", 52))])])


def goods_page():
    strip = w.goods_strip("_goodsStrip", 240, intro=False)
    strip["components"][0]["anchoredPosition"] = [0, 90]
    goods = node("_goodsNode", stretch(), [{"type": "GoodsShopPage"}], [
        node("_goodsName", rect((0.5, 1), (0, -150), (800, 80)), text("", 52, GOLD)),
        strip,
        node("_patrolNumber", rect((0.5, 0.5), (0, -80), (800, 60)), text("", 38, "#B8C2D6"), active=False),
        pay_button("_button")], active=False)
    equip_strip = equip_pages.equip_strip("_equipStrip", (240, 240), role="Show")
    equip_strip["components"][0]["anchoredPosition"] = [0, 90]
    equip = node("_equipNode", stretch(), [{"type": "EquipShopPage"}], [
        node("_goodsName", rect((0.5, 1), (0, -150), (800, 80)), text("", 52, GOLD)),
        equip_strip,
        pay_button("_transform")], active=False)
    panel = node("Panel", rect((0.5, 0.5), (0, 0), (880, 780)), [box(PANEL, 0.06, outline=4, outlineColor=EDGE) | {"raycastTarget": True}], [
        node("Title", rect((0.5, 1), (0, -60), (700, 80)), text("", 58, "#FFFFFF", tag="shop_confirm_title")),
        goods, equip,
        button("_closeBtn", rect((1, 1), (-20, -20), (100, 100), (1, 1)), "#2A3142", children=[node("X", stretch(), text("X", 50))])])
    return {"name": "HomeShopGoodsPage", "active": False,
            "components": [stretch(), {"type": "HomeShopGoodsPage", "group": "PopPage", "backGround": "Panel"}],
            "children": [node("_maskButton", stretch(), [image("#05070CC0", "box", True), {"type": "Button"}]), panel]}


# ---- chest opening page ----------------------------------------------------------------------------
def chest_picture(name, color, book=False):
    if book:
        size = (420, 300)
        shape = box(color, 0.12)
        detail = [node("Spine", rect((0.5, 0.5), (0, 0), (24, size[1])), [box("#00000055", 0.2)])]
    else:  # the wooden chest
        size, shape, detail = (360, 360), chest_icon(1, color), []
    return node(name, rect((0.5, 0.5), (0, -250), size), [shape], detail, active=False)


def open_bag_page():
    strip = w.goods_strip("_goodsStrip", 260, active=False, intro=False)
    grid_node = node("_showNode", rect((0.5, 0.5), (0, 60), (900, 900)),
                     [{"type": "GridLayoutGroup", "cellSize": [200, 200], "spacing": [20, 20],
                       "childAlignment": "MiddleCenter", "constraint": "FixedColumnCount", "constraintCount": 4}],
                     [], active=False)
    return {"name": "HomeOpenBagPage", "active": False,
            "components": [stretch(), image("#05070CF8", "box", True),
                           {"type": "HomeOpenBagPage", "group": "PopPage", "closeButton": "_closeButton",
                            "gridTemplate": "ui/widgets/GoodsStrip"}],
            "children": [
                node("_closeButton", stretch(), [image("#00000000", "box", True), {"type": "Button"}],
                     [node("Hint", rect((0.5, 0), (0, 140), (900, 60), (0.5, 0)),
                           text("", 38, "#B8C2D6", tag="shop_tap_to_continue"))]),
                chest_picture("_openBagAnimator", "#B0875A"),
                chest_picture("_openBookAnimator", "#8E5BFF", book=True),
                strip,
                node("_goodsName", rect((0.5, 0.5), (0, 80), (900, 80)), text("", 54, GOLD)),
                grid_node,
                button("_skipAnimButton", rect((1, 1), (-40, -140), (220, 100), (1, 1)), "#2A3142", "shop_skip",
                       active=False)]}


# ---- dialogs --------------------------------------------------------------------------------------------
def dialog_root(name, component, children):
    return {"name": name, "active": False,
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 101},
                           {"type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0, "screenMatchMode": "Expand"}, component],
            "children": children}


def diamond_store_dialog():
    rows = grid("_commodityStrips", [commodity_row(i, STORE_DIAMOND, False) for i in range(DIAMOND_ROWS)], (300, 400))
    rows["components"][0] = rect((0.5, 0.5), (0, -40), (980, 820))
    panel = node("Panel", rect((0.5, 0.5), (0, 0), (1020, 1060)), [box(PANEL, 0.05, outline=4, outlineColor=EDGE) | {"raycastTarget": True}], [
        node("Title", rect((0.5, 1), (0, -60), (800, 80)), text("", 58, GOLD, tag="shop_store_dialog_title")), rows])
    return dialog_root("DiamondStoreDialog", {"type": "DiamondStoreDialog"}, [
        node("_maskButton", stretch(), [image("#05070CC0", "box", True), {"type": "Button"}]), panel])


def chest_reward_dialog():
    looks = node("_listChestTypes", rect((0.5, 0.5), (0, 420), (340, 340)), [],
                 [node(f"Chest{k}", stretch(), [chest_icon(k, c)], active=False) for k, c, _, _ in CHESTS])
    strips = [node(f"Reward{i}", rect(), [{"type": "ChestRewardStrip"}], [
        node("_tileBg", stretch(), [box("#24324A", 0.16)]),
        node("_icon", rect((0.5, 0.5), (0, 20), (120, 120)), [image("#FFFFFF", "circle")]),
        node("_plusNum", rect((0.5, 0), (0, 10), (180, 50), (0.5, 0)), text("x0", 36))], active=False) for i in range(10)]
    group = node("_group", rect((0.5, 0.5), (0, -120), (960, 640)), [{"type": "CanvasGroup", "alpha": 0}], [
        node("_strips", stretch(), [{"type": "GridLayoutGroup", "cellSize": [180, 200], "spacing": [16, 16],
                                     "childAlignment": "UpperCenter", "constraint": "FixedColumnCount",
                                     "constraintCount": 5}], strips)])
    claim = button("_btnClaim", rect((0.5, 0), (0, 160), (420, 130), (0.5, 0)), FACE_GREEN, "shop_claim", active=False)
    return dialog_root("StoreChestRewardDialog", {"type": "StoreChestRewardDialog"}, [
        node("Backdrop", stretch(), [image("#05070CD0", "box", True)]),
        node("_completedHelper", rect(), [{"type": "AnimationCompletedHelper"}]),
        looks, node("_chestEffect", rect(), []), group, claim])


def main():
    write("ui/HomeShopUI.json", shop_page())
    write("ui/HomeShopGoodsPage.json", goods_page())
    write("ui/HomeOpenBagPage.json", open_bag_page())
    write("Dialogs/DiamondStoreDialog.json", diamond_store_dialog())
    write("Dialogs/StoreChestRewardDialog.json", chest_reward_dialog())


if __name__ == "__main__":
    main()
