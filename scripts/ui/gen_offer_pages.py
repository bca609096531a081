#!/usr/bin/env python3
"""Writes the templates of the offer, sign-in and gift pages: the sign-in pages, the bubble gift, the
add-up page, the first top-up page, the growth fund page with its month card tab, the month card reward page, the limited
bundle pages, the chapter gift dialog and the rows they make (assets/ui/, assets/ui/widgets/,
assets/Dialogs/). Pages are laid out on the 1080 x 1920 portrait canvas; nodes are named after the
fields that point at them, and texts are string-table tags (LocalizedText) or filled by the pages.

Run from the repository root:  python3 scripts/ui/gen_offer_pages.py
"""
import json
import os

import ui_nodes
from ui_nodes import FACE_BLUE, FACE_GREEN, FACE_PURPLE, caption_colour, image, node, rect, stretch

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))

PANEL = "#1B2233"
OUTLINE = "#3A4A6B"
ROW = "#26304A"
GOLD = "#FFD257"
ORANGE = "#FFB020"
GREEN = "#35C46A"
GREY = "#6B7591"
MASK = "#05070CC0"


def text(value="", size=40, color="#FFFFFF", tag=None, align="MiddleCenter"):
    return ui_nodes.text(value, size, color, tag, align)


def label(name, rt, value="", size=40, color="#FFFFFF", tag=None, active=True, align="MiddleCenter"):
    return node(name, rt, text(value, size, color, tag, align), active=active)


def button(name, rt, color, tag=None, caption_size=44, active=True):
    children = [label("Caption", stretch(), "", caption_size, caption_colour(color), tag)] if tag else []
    return node(name, rt, [image(color, "box", True, cornerRadius=0.35), {"type": "Button"}], children, active)


def close_button(pos=(-20, -20)):
    return node("_closeButton", rect((1, 1), pos, (90, 90), (1, 1)),
                [image("#2A3142", "circle", True), {"type": "Button"}], [label("X", stretch(), "X", 44, "#B8C2D6")])


def cell(name, pos, size=170):
    """An empty container for one goods row (the page fills it), scaled so that the 180-unit row
    shows `size` units wide."""
    n = node(name, rect((0.5, 0.5), pos, (180, 180)))
    if size != 180:
        n["scale"] = [size / 180.0, size / 180.0]
    return n


def mask():
    return node("_maskButton", stretch(), [image(MASK, "box", True), {"type": "Button"}])


def panel(size, children, pos=(0, 0)):
    return node("Panel", rect((0.5, 0.5), pos, size),
                [image(PANEL, "box", True, cornerRadius=0.05, outline=4, outlineColor=OUTLINE)], children)


def page(name, group, children, **fields):
    comp = {"type": name, "group": group, "backGround": "Panel", "closeButton": "Panel/_closeButton"}
    comp.update(fields)
    return {"name": name, "active": False, "components": [stretch(), comp], "children": children}


def title(tag, y=-70, size=60):
    return label("Title", rect((0.5, 1), (0, y), (800, 90)), "", size, GOLD, tag)


# ---- sign-in pages ----

def sign_strip(i):
    y = 560 - i * 190
    day = [label("_title", rect((0, 0.5), (100, 0), (170, 60)), "", 40, GOLD)]
    goods = [cell("_goods%d" % k, (-140 + 150 * k, 0), 140) for k in range(4)]
    return node("SignStrip%d" % i, rect((0.5, 0.5), (0, y), (900, 170)),
                [image(ROW, "box", cornerRadius=0.15), {"type": "SignStrip"}],
                day + goods + [
                    button("_gotButton", rect((1, 0.5), (-110, 0), (180, 90)), FACE_GREEN, "claim", 36),
                    label("_unlockTime", rect((1, 0.5), (-110, 0), (200, 90)), "", 28, "#B8C2D6", active=False),
                    node("_lockTip", rect((1, 0.5), (-110, 0), (80, 80)), [image(GREY, "circle")], active=False),
                    node("_gotTip", rect((1, 0.5), (-110, 0), (200, 90)), [], [label("Got", stretch(), "", 36, GREEN, "got")],
                         active=False)])


def sign_page(name, title_tag, with_time):
    children = [title(title_tag), close_button()]
    if with_time:
        children.append(label("_time", rect((0.5, 1), (0, -140), (800, 50)), "", 34, "#B8C2D6"))
    children += [sign_strip(i) for i in range(7)]
    return page(name, "PopPage", [mask(), panel((960, 1640), children)])


# ---- bubble gift ----

def bubble_page():
    content = node("_content", rect((0.5, 0.5), (0, 40), (760, 220)),
                   [{"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}])
    get = button("_getButton", rect((0.5, 0), (0, 60), (460, 130), (0.5, 0)), ORANGE, "offer_watch_ad_get", 40)
    return page("HomeBubblePopPage", "PopPage",
                [mask(), panel((900, 720), [title("offer_bubble_title"), close_button(), content, get])])


# ---- add-up and first pay ----

def add_up_strip(i):
    y = 330 - i * 190
    goods = [cell("_goods%d" % k, (-190 + 150 * k, 0), 140) for k in range(4)]
    return node("AddUpRewardStrip%d" % i, rect((0.5, 0.5), (0, y), (900, 170)),
                [image(ROW, "box", cornerRadius=0.15), {"type": "AddUpRewardStrip"}],
                [node("_frame", stretch(), [image("#FFD25755", "box", cornerRadius=0.15, outline=6, outlineColor=GOLD)],
                      active=False),
                 label("Step", rect((0, 0.5), (60, 0), (90, 90)), str(i + 1), 56, GOLD)] + goods +
                [label("_stateTip", rect((1, 0.5), (-110, 0), (200, 80)), "", 34, "#FFFFFF"),
                 node("_gotTip", rect((1, 0.5), (-30, 60), (60, 60)), [image(GREEN, "circle")], active=False)])


def add_up_page():
    children = [title("offer_add_up_title"), close_button(),
                label("_addUpProgress", rect((0.5, 1), (0, -150), (400, 60)), "0/5", 48, "#FFFFFF"),
                node("_content", rect((0.5, 1), (0, -330), (300, 260)))]
    children += [add_up_strip(i) for i in range(5)]
    children.append(button("_gotButton", rect((0.5, 0), (0, 40), (460, 120), (0.5, 0)), FACE_GREEN, "claim"))
    return page("HomeAddUpPayPage", "PopPage", [mask(), panel((960, 1720), children)])


# ---- growth fund and month cards ----

def fund_cell(t, x):
    return node("GrowFundRewardStrip%d" % t, rect((0.5, 0.5), (x, 0), (190, 190)),
                [{"type": "GrowFundRewardStrip"}],
                [node("_bg", stretch(), [image("#FFFFFF26", "box", cornerRadius=0.15)]),
                 cell("_goods", (0, 0), 160),
                 node("_lockTip", rect((1, 1), (-6, -6), (46, 46), (1, 1)), [image(GREY, "circle")]),
                 node("_gotTip", rect((0.5, 0.5), (0, 0), (150, 60)), [], [label("Got", stretch(), "", 34, GREEN, "got")],
                      active=False),
                 node("_gotButton", stretch(), [image("#00000000", "box", True), {"type": "Button"}])])


def grow_reward_strip():
    level = node("_icon", rect((0, 0.5), (90, 0), (120, 120)), [image("#FFFFFF", "circle")],
                 [label("_levelText", stretch(), "1", 48, "#1B2233")])
    return {"name": "GrowRewardStrip", "active": False,
            "components": [rect((0.5, 0.5), (0, 0), (920, 210)), {"type": "GrowRewardStrip"},
                           {"type": "LayoutElement", "preferredHeight": 210, "preferredWidth": 920}],
            "children": [node("_grayImage", stretch(), [image("#FFFFFF1F", "box", cornerRadius=0.12)]), level,
                         fund_cell(0, -140), fund_cell(1, 70), fund_cell(2, 280)]}


def card_strip(k):
    y = 420 - k * 420
    goods = [cell("_goods%d" % i, (-330 + 200 * i, -40), 160) for i in range(3)]
    # Top down, clear of each other: the name, the time left, the captions, then the goods under them.
    captions = [label("Cap%d" % i, rect((0.5, 0.5), (-330 + 200 * i, 62), (190, 40)), "", 28, "#B8C2D6", tag)
                for i, tag in enumerate(["offer_claim_reward", "offer_daily_reward", "offer_weekly_reward"])]
    return node("MonthCardStrip%d" % k, rect((0.5, 0.5), (0, y), (920, 390)),
                [image(ROW, "box", cornerRadius=0.08), {"type": "MonthCardStrip"}],
                [node("_frameTip", stretch(), [image("#FFD25740", "box", cornerRadius=0.08, outline=6, outlineColor=GOLD)],
                      active=False),
                 label("_name", rect((0.5, 1), (0, -35), (800, 60)), "", 48, GOLD),
                 label("_countDownText", rect((0.5, 1), (0, -88), (800, 36)), "", 28, "#B8C2D6")] + captions + goods +
                [button("_buyButton", rect((1, 0.5), (-110, -40), (190, 110)), ORANGE, "offer_buy", 40),
                 node("_buyTip", rect((1, 0.5), (-110, -40), (190, 110)), [image(FACE_GREEN, "box", cornerRadius=0.35)],
                      active=False),
                 label("_alreadyTip", rect((1, 0.5), (-110, -40), (190, 110)), "", 36, "#FFFFFF")])


def tab(name, x, tag, default):
    return node(name, rect((0.5, 1), (x, -160), (300, 100)),
                [image("#00000000", "box", True), {"type": "Button"},
                 {"type": "MutexButton", "index": 0 if default else 1, "isDefualt": default}],
                [node("_normal", stretch(), [image("#2A3142", "box", cornerRadius=0.3)]),
                 node("_seletct", stretch(), [image(FACE_BLUE, "box", cornerRadius=0.3)], active=False),
                 label("Caption", stretch(), "", 40, "#FFFFFF", tag)])


def grow_up_page():
    fund_list = {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
                 "childControlWidth": False, "childControlHeight": False,
                 "childForceExpandWidth": False, "childForceExpandHeight": False}
    fit = {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}
    content = node("_content", {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                "anchoredPosition": [0, 0], "sizeDelta": [940, 0], "pivot": [0.5, 1]},
                   [],
                   [node("_unlockContent", rect((0.5, 1), (0, 0), (940, 0), (0.5, 1)), [dict(fund_list)]),
                    node("_lockContent", rect((0.5, 1), (0, 0), (940, 0), (0.5, 1)), [dict(fund_list)])])
    viewport = node("Viewport", stretch(), [image("#FFFFFF01", "box", True), {"type": "Mask", "showMaskGraphic": False}], [content])
    heads = [label("Head%d" % t, rect((0.5, 1), (x, -20), (190, 50)), "", 32, GOLD, tag)
             for t, (x, tag) in enumerate([(-140, "offer_track_free"), (70, "offer_track_first"), (280, "offer_track_second")])]
    scroll = node("Scroll", rect((0.5, 1), (0, -80), (940, 1200), (0.5, 1)),
                  [{"type": "ScrollRect", "content": "Viewport/_content", "viewport": "Viewport", "horizontal": False,
                    "vertical": True}], [viewport])
    grow = node("_growUpNode", stretch(), [], heads + [
        label("LevelHead", rect((0.5, 1), (-370, -20), (150, 50)), "", 32, GOLD, "offer_level"),
        scroll,
        button("_firstBuyButton", rect((0.5, 0), (-200, 20), (360, 110), (0.5, 0)), ORANGE, "offer_first_fund", 38),
        button("_secondBuyButton", rect((0.5, 0), (200, 20), (360, 110), (0.5, 0)), ORANGE, "offer_second_fund", 38)])
    cards = node("_monthCardNode", stretch(), [], [card_strip(k) for k in range(3)], active=False)
    body = node("Tabs", rect((0.5, 0.5), (0, -110), (960, 1460)), [], [grow, cards])
    children = [title("offer_grow_fund_title"), close_button(),
                tab("_growUpButton", -160, "offer_grow_fund_tab", True),
                tab("_monthCardButton", 160, "offer_month_card_tab", False), body]
    return page("HomeGrowUpPage", "PopPage", [mask(), panel((1000, 1760), children)])


def month_card_got_page():
    content = node("_content", rect((0.5, 0.5), (0, 30), (820, 240)),
                   [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}])
    got = button("_gotButton", rect((0.5, 0), (0, 50), (420, 120), (0.5, 0)), FACE_GREEN, "claim")
    p = page("HomeMonthCardGotPage", "PopPage", [node("Backdrop", stretch(), [image(MASK, "box", True)]),
                                                 panel((900, 700), [title("offer_month_card_got_title"), content, got])])
    p["components"][1]["closeButton"] = ""
    return p


def first_pay_page():
    """The first top-up reward: the gift's goods, a line saying whether it can be claimed, one button."""
    cells = [cell("_rewards%d" % k, (-300 + 200 * k, 30), 170) for k in range(4)]
    body = [close_button(), label("_tip", rect((0.5, 1), (0, -90), (780, 90)), "", 48, GOLD)] + cells + \
           [button("_topOnButton", rect((0.5, 0), (0, 50), (420, 120), (0.5, 0)), ORANGE, "claim")]
    return page("HomeFirstPayPage", "PopPage", [mask(), panel((900, 700), body)])


# ---- limited bundles ----

def limited_gift_page():
    content = node("_content", rect((0.5, 0.5), (0, -250), (820, 200)),
                   [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}])
    info = node("_heroInfoNode", rect((0.5, 0.5), (0, 120), (820, 420)),
                [image("#0B0F18F0", "box", True, cornerRadius=0.06)],
                [label("_heroInfoName", rect((0.5, 1), (0, -50), (760, 60)), "", 44, GOLD),
                 label("_heroInfo", rect((0.5, 0.5), (0, -30), (760, 300)), "", 32, "#FFFFFF", align="UpperLeft")],
                active=False)
    children = [title("offer_limited_bag_title"),
                node("_specialCloseButton", rect((1, 1), (-20, -20), (90, 90), (1, 1)),
                     [image("#2A3142", "circle", True), {"type": "Button"}], [label("X", stretch(), "X", 44, "#B8C2D6")]),
                node("_heroImage", rect((0.5, 0.5), (0, 160), (460, 460)), [image("#FFFFFF", "circle")]),
                node("_littleHero", rect((0, 1), (80, -200), (110, 110)), [image("#FFFFFF", "circle")]),
                label("_heroName", rect((0.5, 0.5), (0, -110), (700, 70)), "", 52, "#FFFFFF"),
                label("_time", rect((0.5, 1), (0, -140), (700, 50)), "", 34, "#B8C2D6"),
                content, info,
                button("_heroInfoButton", rect((0, 0), (40, 40), (250, 110), (0, 0)), FACE_BLUE, "offer_hero_info", 34),
                button("_trailButton", rect((0.5, 0), (0, 40), (250, 110), (0.5, 0)), FACE_PURPLE, "offer_trial", 34),
                button("_shopButton", rect((1, 0), (-40, 40), (250, 110), (1, 0)), ORANGE, "offer_buy", 40)]
    p = page("HomeLimitedGiftBagPage", "PopPage", [mask(), panel((960, 1300), children)])
    p["components"][1]["closeButton"] = ""
    return p


def limited_equip_page():
    content = node("_content", rect((0.5, 0.5), (0, 20), (820, 220)),
                   [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}])
    # The title's size leaves its one line room in the panel: "Limited Equipment Pack" at 60 wraps.
    children = [title("offer_equip_bag_title", size=52), close_button(),
                label("_timeCountDown", rect((0.5, 1), (0, -140), (700, 50)), "", 34, "#B8C2D6"), content,
                button("_shopButton", rect((0.5, 0), (0, 50), (420, 120), (0.5, 0)), ORANGE, "offer_buy")]
    return page("HomeLimitedEquipBagPage", "PopPage", [mask(), panel((900, 760), children)])


# ---- chapter gift bags ----

def chapter_gift_strip():
    goods = [cell("_goods%d" % k, (-300 + 200 * (k % 4), 40 - 210 * (k // 4)), 170) for k in range(6)]
    return {"name": "ChapterGiftBagStrip", "active": False,
            "components": [rect((0.5, 0.5), (0, 0), (1080, 900)), {"type": "ChapterGiftBagStrip"},
                           {"type": "LayoutElement", "preferredWidth": 1080, "preferredHeight": 900}],
            "children": [node("_bg", rect((0.5, 0.5), (0, 0), (1000, 880)), [image("#FFFFFF", "box", cornerRadius=0.05)]),
                         node("_contentBG", rect((0.5, 0.5), (0, -20), (920, 520)), [image("#FFFFFF", "box", cornerRadius=0.05)]),
                         label("_title", rect((0.5, 1), (0, -70), (900, 80)), "", 56, GOLD),
                         label("_tip", rect((0.5, 1), (0, -150), (900, 50)), "", 36, "#FFFFFF")] + goods +
                        [button("_buyButton", rect((0.5, 0), (0, 50), (420, 120), (0.5, 0)), ORANGE, "offer_buy")]}


def chapter_gift_panel():
    """The pager of chapter gift bags, for a page to host: rows 1080 units apart, arrows at the sides."""
    content = node("_content", {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                "anchoredPosition": [0, 0], "sizeDelta": [1080, 900], "pivot": [0, 0.5]},
                   [{"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": "MiddleLeft",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False},
                    {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}])
    arrow = lambda name, x, anchor, mark: node(name, rect((anchor, 0.5), (x, 0), (110, 110)),
                                               [image("#1B2233D0", "circle", True), {"type": "Button"}],
                                               [label("Arrow", stretch(), mark, 56, GOLD)])
    return {"name": "ChapterGiftBagPanel",
            "components": [rect((0.5, 0.5), (0, 0), (1080, 900)), {"type": "HomeChapterGiftBagUI"}],
            "children": [node("View", stretch(), [image("#FFFFFF01", "box"), {"type": "Mask", "showMaskGraphic": False}],
                              [content]),
                         arrow("_previousButton", 70, 0, "<"), arrow("_nextBagButton", -70, 1, ">")]}


def new_hand_gift_dialog():
    content = node("_content", rect((0.5, 0.5), (0, 20), (860, 420)),
                   [{"type": "GridLayoutGroup", "cellSize": [190, 190], "spacing": [20, 20],
                     "childAlignment": "MiddleCenter", "constraint": "FixedColumnCount", "constraintCount": 4}])
    body = node("Panel", rect((0.5, 0.5), (0, 0), (940, 900)),
                [image(PANEL, "box", True, cornerRadius=0.05, outline=4, outlineColor=OUTLINE)],
                [title("offer_chapter_bag_title"), close_button(), content,
                 label("_price", rect((0.5, 0), (0, 185), (600, 70), (0.5, 0)), "", 48, GOLD),
                 button("_shopButton", rect((0.5, 0), (0, 50), (420, 120), (0.5, 0)), ORANGE, "offer_buy")])
    return {"name": "NewHandGiftDialog", "active": False,
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 101},
                           {"type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
                            "matchWidthOrHeight": 0, "screenMatchMode": "Expand"},
                           {"type": "NewHandGiftDialog"}],
            "children": [mask(), node("SafeArea", stretch(), [{"type": "SafeAreaFitStretchAll"}], [body])]}


def write(path, doc):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("ui/HomeNewHandPage.json", sign_page("HomeNewHandPage", "offer_new_hand_title", True))
    write("ui/HomeDailySignPage.json", sign_page("HomeDailySignPage", "offer_daily_sign_title", False))
    write("ui/HomeBubblePopPage.json", bubble_page())
    write("ui/HomeAddUpPayPage.json", add_up_page())
    write("ui/HomeGrowUpPage.json", grow_up_page())
    write("ui/HomeMonthCardGotPage.json", month_card_got_page())
    write("ui/HomeLimitedGiftBagPage.json", limited_gift_page())
    write("ui/HomeLimitedEquipBagPage.json", limited_equip_page())
    write("ui/HomeFirstPayPage.json", first_pay_page())
    write("ui/widgets/GrowRewardStrip.json", grow_reward_strip())
    write("ui/widgets/ChapterGiftBagStrip.json", chapter_gift_strip())
    write("ui/widgets/ChapterGiftBagPanel.json", chapter_gift_panel())
    write("Dialogs/NewHandGiftDialog.json", new_hand_gift_dialog())
