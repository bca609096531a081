#!/usr/bin/env python3
"""Writes the templates of the task, chapter, energy, patrol and daily challenge pages
(assets/ui/<UIName>.json) and of their list rows (assets/ui/rows/*.json).

Pages are laid out on the 1080 x 1920 portrait reference canvas: a dimming mask over the whole
screen ("_maskButton", it closes the page) and a panel ("_backGround") in the middle. Nodes are named
after the fields of the page and row components that point at them, so the templates need no paths
(except the close button and the panel, which the page base reads by path).

Run from the repository root:  python3 scripts/ui/gen_task_pages.py
"""
from ui_nodes import CIRCLE, ROUND, ROUND_SMALL, rect, stretch
from ui_nodes import FACE_BLUE, FACE_GREEN
from ui_nodes import compact_node as node, sprite_button as button, sprite_image as image
import ui_nodes

DIM = "#05070CC0"
PANEL = "#1B2233F8"
ROW = "#273149"
ROW2 = "#323D59"
GOLD = "#FFC83D"
GREEN = "#35C46A"
RED = "#E5484D"
BLUE = "#3D7BFF"
GREY = "#5A6478"
TEXT = "#FFFFFF"
SUB = "#B8C2D6"
CHEST = {"shape": "box", "cornerRadius": 0.3, "pixelsPerUnit": 192}
# A chapter reward box: the chest picture of assets/icons/ with a dark rim.
CHEST_ICON = {"shape": "icon", "icon": "Chests/chest_2", "pixelsPerUnit": 128, "outline": 4, "outlineColor": "#1A1A22"}


def label(name, rt, value="", size=40, color=TEXT, align="MiddleCenter", bold=False, tag=None, active=True):
    """A label whose text shrinks to fit (every text of these pages does)."""
    return ui_nodes.fit_label(name, rt, value, size, color, align, bold, tag, active, best_fit=True)


def fill_bar(name, rt, color):
    return node(name + "Back", rt, [image("#0B0F18", ROUND)],
                [node(name, stretch((4, 4), (-4, -4)),
                      [image(color, None, imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=0)])])


def slot(name, rt, active=True):
    """Where a page puts a goods row (ui/widgets/GoodsStrip) at run time."""
    return node(name, rt, [], active=active)


def close_button(pos=(-24, -24)):
    return button("_closeButton", rect((1, 1), pos, (96, 96), (1, 1)), GREY, caption="X", size=44, sprite=CIRCLE)


def page(name, group, panel_size, children, panel_color=PANEL, extra_children=()):
    panel = node("_backGround", rect((0.5, 0.5), (0, 0), panel_size), [image(panel_color, ROUND_SMALL, raycast=True)],
                 list(children) + [close_button()])
    root = {"name": name, "active": False,
            "components": [stretch(), {"type": name, "group": group, "closeButton": "_backGround/_closeButton",
                                       "backGround": "_backGround"}],
            "children": [node("_maskButton", stretch(), [image(DIM, raycast=True), {"type": "Button"}]), panel]
            + list(extra_children)}
    return root


def vertical_list(name, rt, content_name, rows, spacing=16, width=None):
    content = node(content_name, rect((0.5, 1), (0, 0), (width or 0, 0), (0.5, 1), (0.5, 1)),
                   [{"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
                     "padding": [0, 0, 8, 8], "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False},
                    {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], rows)
    viewport = node("Viewport", stretch(), [image("#FFFFFF01", raycast=True), {"type": "RectMask2D"}], [content])
    return node(name, rt, [{"type": "ScrollRect", "content": "Viewport/" + content_name, "viewport": "Viewport",
                            "horizontal": False, "vertical": True, "movementType": "Elastic"}], [viewport])


def mutex_tab(name, rt, tag, default):
    return node(name, rt, [image("#00000000", raycast=True), {"type": "Button"},
                           {"type": "MutexButton", "isDefualt": default}],
                [node("_normal", stretch(), [image(ROW2, ROUND)]),
                 node("_seletct", stretch(), [image(FACE_BLUE, ROUND)], active=False),
                 label("Label", stretch((8, 4), (-8, -4)), "", 42, TEXT, bold=True, tag=tag)])


def write(path, doc):
    ui_nodes.write(path, doc, indent=0, ensure_ascii=True)


# ---- daily task and achievement page --------------------------------------------------------
def task_strip(name, component, fill_color, extra=()):
    """A daily task's or an achievement's row: reward, text, progress and the go/claim buttons."""
    return node(name, rect((0.5, 1), (0, 0), (920, 160), (0.5, 1)),
                [image(ROW, ROUND_SMALL), {"type": component}], [
        slot("_goodsStrip", rect((0, 0.5), (90, 0), (140, 140))),
        label("_taskIntro", rect((0, 1), (180, -18), (440, 60), (0, 1)), "", 36, TEXT, "MiddleLeft"),
        fill_bar("_fill", rect((0, 0), (180, 28), (440, 40), (0, 0)), fill_color),
        label("_fillText", rect((0, 0), (180, 28), (440, 40), (0, 0)), "0/1", 28, TEXT),
        button("_selectButton", rect((1, 0.5), (-24, 0), (200, 96), (1, 0.5)), FACE_BLUE, "task_go", size=38),
        button("_getButton", rect((1, 0.5), (-24, 0), (200, 96), (1, 0.5)), FACE_GREEN, "task_claim", size=38,
               active=False),
        label("_gotTip", rect((1, 0.5), (-24, 0), (200, 96), (1, 0.5)), "", 36, SUB, tag="task_claimed",
              active=False),
    ] + list(extra))


def task_row(i):
    return task_strip(f"DailyTaskStrip{i}", "DailyTaskStrip", GREEN,
                      [node("_animParents", rect((1, 0.5), (-124, 0), (10, 10)))])


def achievement_row(i):
    return task_strip(f"AchievementStrip{i}", "AchievementStrip", GOLD)


# An activity reward: a chest picture of assets/icons/, gold while it waits, grey once claimed.
ACTIVITY_CHEST = {"shape": "icon", "icon": "Chests/chest_1", "pixelsPerUnit": 128, "outline": 4, "outlineColor": "#1A1A22"}


def chest_row(i, x):
    return node(f"ActivityRewardStrip{i}", rect((0, 0.5), (x, 10), (110, 150)), [{"type": "ActivityRewardStrip"}], [
        node("_canGetTip", rect((0.5, 0.5), (0, 20), (120, 120)), [image("#FFC83D66", CIRCLE)], active=False),
        button("_gotButton", rect((0.5, 0.5), (0, 20), (90, 90)), "#00000000", children=[
            node("_lockPack", stretch(), [image("#E0A24A", ACTIVITY_CHEST)]),
            node("_unlockPack", stretch(), [image("#6A7488", ACTIVITY_CHEST)], active=False)]),
        label("_activity", rect((0.5, 0), (0, 0), (120, 40), (0.5, 0)), "0", 30, GOLD, bold=True),
    ])


def daily_task_page():
    # the bar runs from x 110 to 870 of the 940-wide box: a chest sits where its points fall (of 110)
    chests = [chest_row(i, 110 + 760 * points / 110) for i, points in enumerate([20, 40, 60, 80, 110])]
    daily = node("_dailyContent", stretch((30, 30), (-30, -260)), [], [
        node("ActivityBar", rect((0.5, 1), (0, 0), (940, 220), (0.5, 1)), [image(ROW, ROUND_SMALL)], [
            label("ActivityLabel", rect((0, 0), (10, 12), (140, 40), (0, 0)), "", 26, SUB, tag="task_activity"),
            fill_bar("_taskFill", rect((0, 0.5), (110, 10), (760, 36), (0, 0.5)), GOLD),
            node("_animTarget", rect((0, 0.5), (62, 20), (70, 70)), [image(GOLD, CIRCLE)]),
        ] + chests),
        label("_dailyCounDown", rect((0.5, 1), (0, -236), (900, 50), (0.5, 1)), "", 32, SUB),
        vertical_list("TaskList", stretch((0, 0), (0, -300)), "Content", [task_row(i) for i in range(11)], width=920),
    ])
    achieve = node("_achieveContent", stretch((30, 30), (-30, -260)), [], [
        vertical_list("AchievementList", stretch(), "Content", [achievement_row(i) for i in range(26)], width=920),
    ], active=False)
    return page("HomeDailyTaskPage", "PopPage", (1000, 1680), [
        label("_titleText", rect((0.5, 1), (0, -40), (700, 80), (0.5, 1)), "", 56, GOLD, bold=True, tag="daily_task"),
        mutex_tab("_dailyButton", rect((0.5, 1), (-230, -140), (420, 96), (0.5, 1)), "daily_task", True),
        mutex_tab("_achieveButton", rect((0.5, 1), (230, -140), (420, 96), (0.5, 1)), "achieve", False),
        daily, achieve])


# ---- chapter select page, its rows and the unlock tip ---------------------------------------
def chapter_row():
    # each box widget: a ChapterSelectBox node holding its button, picture and claimed mark
    widgets = []
    for i in range(3):
        widgets.append(node(f"ChapterSelectBox{i}", rect((0, 0), (430 + 160 * i, 18), (120, 120), (0, 0)),
                            [{"type": "ChapterSelectBox"}], [
            button("_chapterBoxButton", stretch(), "#00000000", children=[
                node("_box", stretch((6, 6), (-6, -6)), [image("#E0A24A", CHEST_ICON)]),
                label("_gotTip", stretch(), "✔", 56, GREEN, bold=True, active=False)])]))
    return node("ChapterStrip", rect((0.5, 1), (0, 0), (940, 384), (0.5, 1)), [image(ROW, ROUND_SMALL),
                                                                              {"type": "ChapterStrip"}], [
        node("_map", rect((0, 1), (24, -24), (380, 336), (0, 1)), [image("#4E8F5A", ROUND_SMALL)], [
            # A locked chapter: its picture dimmed under a padlock (a shackle ring over a body).
            node("_lock", stretch(), [image("#0B0F18B0", ROUND_SMALL)], [
                node("Shackle", rect((0.5, 0.5), (0, 40), (100, 100)),
                     [image("#C8D0E0", {"shape": "ring", "thickness": 0.3, "pixelsPerUnit": 192})]),
                node("Body", rect((0.5, 0.5), (0, -30), (140, 110)),
                     [image("#C8D0E0", {"shape": "box", "cornerRadius": 0.2, "pixelsPerUnit": 192,
                                        "outline": 4, "outlineColor": "#1A1A22"})]),
                node("Keyhole", rect((0.5, 0.5), (0, -30), (26, 44)), [image("#1A1A22", ROUND_SMALL)])],
                 active=False)]),
        label("_chapterName", rect((0, 1), (430, -22), (480, 64), (0, 1)), "", 44, TEXT, "MiddleLeft", True),
        label("_bestWave", rect((0, 1), (430, -86), (480, 44), (0, 1)), "", 30, SUB, "MiddleLeft"),
        button("_playButton", rect((0, 1), (430, -136), (240, 90), (0, 1)), FACE_GREEN, "chapter_play", size=42),
        button("_tipButton", rect((0, 1), (690, -136), (90, 90), (0, 1)), FACE_BLUE, caption="?", size=48,
               sprite=CIRCLE),
    ] + widgets)


def chapter_check_page():
    return page("HomeChapterCheckPage", "PopPage", (1000, 1700), [
        label("Title", rect((0.5, 1), (0, -40), (700, 80), (0.5, 1)), "", 56, GOLD, bold=True,
              tag="chapter_select_title"),
        vertical_list("ChapterList", stretch((30, 30), (-30, -150)), "_content", [], spacing=0, width=940),
    ])


def chapter_unlock_tip():
    grid = node("_unlockContent", rect((0.5, 0.5), (0, -40), (820, 420)),
                [{"type": "GridLayoutGroup", "cellSize": [150, 150], "spacing": [20, 20],
                  "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": 4}],
                [node("TemplateHolder", rect(), [], active=False)])
    tip = page("HomeChapterUnlockTip", "PopPage", (900, 700), [
        label("_title", rect((0.5, 1), (0, -36), (700, 70), (0.5, 1)), "", 48, GOLD, bold=True),
        label("Hint", rect((0.5, 1), (0, -110), (800, 50), (0.5, 1)), "", 30, SUB, tag="chapter_unlock_title"),
        grid])
    tip["components"][1]["unlockStrip"] = "ui/widgets/UnlockGoodsStrip"
    return tip


def chapter_box_page():
    goods = [slot(f"_goodsStrip{i}", rect((0.5, 0.5), (0, 0), (150, 150))) for i in range(4)]
    return page("HomeChapterBoxPage", "PopPage", (900, 900), [
        label("Title", rect((0.5, 1), (0, -40), (700, 80), (0.5, 1)), "", 52, GOLD, bold=True, tag="chapter_box_title"),
        label("_currentBoxTip", rect((0.5, 1), (0, -130), (700, 56), (0.5, 1)), "", 38, TEXT, bold=True),
        label("_topTip", rect((0.5, 1), (0, -190), (800, 50), (0.5, 1)), "", 32, SUB),
        node("_firstBox", rect((0, 1), (60, -130), (80, 80), (0, 1)), [image("#6A7488", CHEST)], active=False),
        node("Rewards", rect((0.5, 0.5), (0, 20), (800, 170)),
             [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
               "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
               "childForceExpandHeight": False}], goods),
        button("GotRewardButton", rect((0.5, 0), (0, 60), (360, 130), (0.5, 0)), FACE_GREEN, "task_claim", size=44),
        label("_downTip", rect((0.5, 0), (0, 90), (800, 60), (0.5, 0)), "", 34, SUB),
    ])


def chapter_box_row():
    """A row of the chapter box chain: an open, a closed and a locked look, and a line about the box."""
    look = lambda name, color, active: node(name, rect((0, 0.5), (90, 0), (120, 120)), [image(color, CHEST)], active=active)
    return node("ChapterBoxStrip", rect((0.5, 1), (0, 0), (900, 160), (0.5, 1)),
                [image(ROW2, ROUND), {"type": "ChapterBoxStrip"}],
                [look("_openNode", GOLD, False), look("_closeNode", "#B0875A", True), look("_lockNode", "#6A7488", False),
                 label("_intro", rect((0, 0.5), (180, 0), (680, 100), (0, 0.5)), "", 36, TEXT, "MiddleLeft")])


# ---- energy tip page ------------------------------------------------------------------------
def diamond_icon(name, pos, size=56):
    """The diamond beside a price (the shop's own picture of one)."""
    return {"name": name, "components": [rect((0, 0.5), pos, (size, size)),
                                         {"type": "Image", "color": "#FFFFFF", "raycastTarget": False,
                                          "sprite": {"shape": "polygon", "points": [[0, 0.5], [0.5, 0], [0, -0.5], [-0.5, 0]],
                                                     "color": "#5BE0FF"}}], "children": []}


def power_tip_page():
    def offer(name, x, color, caption_tag, count_name, extra):
        return node(name + "Card", rect((0.5, 0.5), (x, -40), (380, 460)), [image(ROW, ROUND_SMALL)], [
            node("Icon", rect((0.5, 1), (0, -40), (140, 140), (0.5, 1)),
                 [image(GREEN, {"shape": "icon", "icon": "Hud/energy", "pixelsPerUnit": 128, "outline": 4,
                               "outlineColor": "#1A1A22"})]),
            label("Amount", rect((0.5, 1), (0, -200), (340, 60), (0.5, 1)), "", 40, TEXT, bold=True, tag=caption_tag),
            label(count_name, rect((0.5, 1), (0, -262), (340, 50), (0.5, 1)), "", 32, SUB),
            button(name, rect((0.5, 0), (0, 30), (300, 110), (0.5, 0)), color, children=extra),
        ])
    diamond = offer("_diamondShopButton", -200, FACE_BLUE, "power_buy_diamond", "_diamondShop",
                    [diamond_icon("DiamondIcon", (60, 0)),
                     label("_diamondNeedDiamond", stretch((100, 6), (-10, -6)), "x100", 44, TEXT, bold=True)])
    ad = offer("_adShopButton", 200, FACE_GREEN, "power_buy_ad", "_daShop",
               [label("Label", stretch((10, 6), (-10, -6)), "", 40, TEXT, bold=True, tag="patrol_quick_ad")])
    return page("HomePowerTipPage", "PopPage", (900, 760), [
        label("Title", rect((0.5, 1), (0, -40), (700, 80), (0.5, 1)), "", 56, GOLD, bold=True, tag="power_title"),
        node("_diamondLeft", rect((0, 0.5), (0, 0), (10, 10))), node("_adRight", rect((1, 0.5), (0, 0), (10, 10))),
        diamond, ad])


# ---- patrol page ----------------------------------------------------------------------------
def patrol_page():
    rewards = [node("RewardRow", rect((0.5, 0.5), (0, -60), (800, 160)),
                    [{"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
                      "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                      "childForceExpandHeight": False}],
                    [slot(f"_rewardStrip{i}", rect((0.5, 0.5), (0, 0), (150, 150))) for i in range(4)])]
    quick = node("_quickPage", stretch(), [image(DIM, raycast=True)], [
        node("QuickPanel", rect((0.5, 0.5), (0, 0), (880, 860)), [image(PANEL, ROUND_SMALL, raycast=True)], [
            label("Title", rect((0.5, 1), (0, -40), (700, 80), (0.5, 1)), "", 52, GOLD, bold=True, tag="patrol_quick"),
            node("_fastContent", rect((0.5, 0.5), (0, 90), (800, 170)),
                 [{"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                   "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                   "childForceExpandHeight": False}]),
            label("_patrolTips", rect((0.5, 0.5), (0, -60), (700, 50)), "", 34, SUB),
            button("_adButton", rect((0.5, 0), (-200, 60), (340, 120), (0.5, 0)), FACE_GREEN, "patrol_quick_ad", size=38),
            button("_leafButton", rect((0.5, 0), (200, 60), (340, 120), (0.5, 0)), FACE_BLUE, "patrol_quick_leaf", size=38),
            button("_closeQuick", rect((1, 1), (-20, -20), (90, 90), (1, 1)), GREY, caption="X", size=40,
                   sprite=CIRCLE),
        ])], active=False)
    return page("HomePatrolPage", "PopPage", (960, 1300), [
        label("Title", rect((0.5, 1), (0, -40), (700, 80), (0.5, 1)), "", 56, GOLD, bold=True, tag="patrol_title"),
        label("Rates", rect((0.5, 1), (0, -140), (800, 50), (0.5, 1)), "", 34, SUB, tag="patrol_rates"),
        label("_coinRevenue", rect((0.5, 1), (-200, -210), (360, 60), (0.5, 1)), "", 40, GOLD, bold=True),
        label("_expRevenue", rect((0.5, 1), (200, -210), (360, 60), (0.5, 1)), "", 40, GREEN, bold=True),
        label("_patrolTime", rect((0.5, 1), (0, -320), (860, 70), (0.5, 1)), "", 42, TEXT, bold=True),
        node("_cancelTip", rect((0.5, 0.5), (0, 120), (860, 120)), [], [
            label("Tip", rect((0.5, 1), (0, 0), (860, 50), (0.5, 1)), "", 32, SUB, tag="patrol_cancel_tip"),
            label("_countDownTime", rect((0.5, 0), (0, 0), (860, 60), (0.5, 0)), "", 40, GOLD, bold=True)]),
    ] + rewards + [
        button("GotButton", rect((0.5, 0), (-200, 60), (340, 130), (0.5, 0)), FACE_GREEN, "patrol_collect", size=44),
        button("_quickPatrol", rect((0.5, 0), (200, 60), (340, 130), (0.5, 0)), FACE_BLUE, "patrol_quick", size=44),
    ], extra_children=[quick])


# ---- daily challenge pages ------------------------------------------------------------------
TYPE_COLORS = [GOLD, "#8E5BFF", "#3DA5FF", GREEN]
TYPE_ICONS = ["goods_1", "goods_51", "goods_50", "goods_5"]
TYPE_TAGS = ["gold", "equip", "drawing", "core"]


def challenge_entry():
    rows = []
    for i in range(4):
        rows.append(node(f"DailyChallengeStrip{i}", rect((0.5, 1), (0, -160 - 300 * i), (900, 270), (0.5, 1)),
                         [image(ROW, ROUND_SMALL), {"type": "DailyChallengeStrip"}], [
            node("Picture", rect((0, 0.5), (30, 0), (210, 210), (0, 0.5)), [image(TYPE_COLORS[i], ROUND_SMALL)]),
            label("Title", rect((0, 1), (270, -30), (600, 70), (0, 1)), "", 46, TEXT, "MiddleLeft", True,
                  tag=TYPE_TAGS[i]),
            label("_remainTimes", rect((0, 1), (270, -110), (360, 50), (0, 1)), "", 34, SUB, "MiddleLeft"),
            button("_selectCopies", rect((1, 0), (-30, 30), (240, 100), (1, 0)), FACE_BLUE, "challenge_open", size=40),
        ]))
    return page("HomeDailyChallengeUI", "PopPage", (1000, 1400), [
        label("Title", rect((0.5, 1), (0, -40), (700, 80), (0.5, 1)), "", 56, GOLD, bold=True,
              tag="challenge_title")] + rows)


def level_row(i):
    x, y = -300 + 200 * (i % 4), 120 - 200 * (i // 4)
    return node(f"DailyChallengeLevelStrip{i}", rect((0.5, 0.5), (x, y), (170, 170)),
                [{"type": "DailyChallengeLevelStrip"}], [
        button("SelectButton", stretch(), "#00000000", children=[
            node("_icon", stretch(), [image(FACE_BLUE, CIRCLE)]),
            label("_level", stretch((0, 20), (0, 0)), "1", 56, TEXT, bold=True),
            label("_lockTip", rect((0.5, 0), (0, 16), (160, 40), (0.5, 0)), "", 26, SUB, tag="challenge_locked",
                  active=False)])])


def challenge_page():
    # Each type's card wears the picture of what it drops: coins, equipment, blueprints, energy cores.
    pictures = [node(f"_copiesSprite{i}", rect((0.5, 1), (0, -140), (300, 300), (0.5, 1)),
                     [image(TYPE_COLORS[i], ROUND_SMALL)],
                     [node("Picture", rect((0.5, 0.5), (0, 0), (220, 220)),
                           [image("#FFFFFF", {"shape": "icon", "icon": TYPE_ICONS[i], "pixelsPerUnit": 128,
                                              "outline": 6, "outlineColor": "#1A1A22"})])],
                     active=i == 0) for i in range(4)]
    return page("HomeDailyChallengePage", "PopPage", (1000, 1640), [
        label("_titleText", rect((0.5, 1), (0, -40), (700, 80), (0.5, 1)), "", 56, GOLD, bold=True),
        button("_leftButton", rect((0, 1), (40, -230), (110, 110), (0, 1)), GREY, caption="<", size=56, sprite=CIRCLE),
        button("_rightButton", rect((1, 1), (-40, -230), (110, 110), (1, 1)), GREY, caption=">", size=56,
               sprite=CIRCLE),
    ] + pictures + [
        label("_remainText", rect((0.5, 1), (0, -470), (700, 56), (0.5, 1)), "", 38, SUB),
        node("Levels", rect((0.5, 0.5), (0, 60), (900, 440)), [], [level_row(i) for i in range(8)]),
        label("RewardLabel", rect((0.5, 0), (-200, 330), (300, 50), (0.5, 0)), "", 34, SUB, tag="challenge_reward"),
        slot("_rewardIcon", rect((0.5, 0), (40, 300), (130, 130), (0.5, 0))),
        label("_rewardText", rect((0.5, 0), (220, 330), (200, 60), (0.5, 0)), "x0", 44, GOLD, bold=True),
        button("_sweepButton", rect((0.5, 0), (-220, 60), (400, 130), (0.5, 0)), FACE_BLUE, "challenge_sweep", size=38),
        button("_playButton", rect((0.5, 0), (220, 60), (400, 130), (0.5, 0)), FACE_GREEN, "challenge_play", size=46),
    ])


def main():
    write("ui/HomeDailyTaskPage.json", daily_task_page())
    write("ui/HomeChapterCheckPage.json", chapter_check_page())
    write("ui/rows/ChapterStrip.json", chapter_row())
    write("ui/rows/ActivityIcon.json", node("ActivityIcon", rect((0.5, 0.5), (0, 0), (56, 56)), [image(GOLD, CIRCLE)]))
    write("ui/HomeChapterUnlockTip.json", chapter_unlock_tip())
    write("ui/HomeChapterBoxPage.json", chapter_box_page())
    write("ui/rows/ChapterBoxStrip.json", chapter_box_row())
    write("ui/HomePowerTipPage.json", power_tip_page())
    write("ui/HomePatrolPage.json", patrol_page())
    write("ui/HomeDailyChallengeUI.json", challenge_entry())
    write("ui/HomeDailyChallengePage.json", challenge_page())


if __name__ == "__main__":
    main()
