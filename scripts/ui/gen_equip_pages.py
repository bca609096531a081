#!/usr/bin/env python3
"""Writes the equipment screens' templates and texts: the equipment page with its worn display, bag,
blueprint counters and merge panel (assets/ui/HomeEquipUI.json), the row templates under
assets/ui/equip/, the upgrade, degrade and merge success pages (HomeEquipUpgradePage.json,
HomeEquipDegradePage.json, HomeEquipMergeSucceedPage.json), and the screens' texts in
assets/strings/strings-en.xml and strings-cn.xml (a marker block).

Pages are laid out on the 1080 x 1920 portrait reference canvas; nodes are named after the fields
that point at them.

Run from the repository root:  python3 scripts/ui/gen_equip_pages.py
"""
from ui_nodes import FACE_BLUE, FACE_GREEN, FACE_PURPLE, FACE_RED, caption_colour, image, node, rect, text, write
import gen_home_widgets as widgets
import ui_nodes

PANEL = "#262C3A"
DARK = "#1B2233"
EDGE = "#48536E"
GOLD = "#FFC83D"
GREEN = "#35C46A"
BLUE = "#3DA5FF"
RED = "#E5484D"
GREY = "#5A6275"

SLOTS = ["Cap", "Coat", "Necklace", "Belt", "Glove", "Shoe"]
BLUEPRINT_GOODS = {i + 1: 101 + i for i in range(6)}

# tag: (English, Chinese)
TEXTS = {
    "equip_title": ("Gear", "装备"),
    "equip_tab_equip": ("Gear", "装备"),
    "equip_tab_goods": ("Items", "道具"),
    "equip_tab_merge": ("Merge", "合成"),
    "equip_health": ("HP", "生命"),
    "equip_attack": ("ATK", "攻击"),
    "equip_sort": ("Sort", "排序"),
    "sort_by_quality": ("By quality", "按品质"),
    "rank_sort": ("By level", "按等级"),
    "equip_wear": ("Equip", "穿戴"),
    "equip_drop": ("Remove", "卸下"),
    "equip_upgrade": ("Upgrade", "升级"),
    "equip_all_upgrade": ("Upgrade max", "一键升级"),
    "equip_degrade": ("Reset", "降级"),
    "equip_degrade_title": ("Reset gear", "装备降级"),
    "equip_degrade_intro": ("Back to level 1. You get back:", "装备回到1级，返还："),
    "equip_degrade_sure": ("Reset", "确认降级"),
    "equip_degrade_done": ("Materials returned", "材料已返还"),
    "equip_level": ("Level", "等级"),
    "equip_merge_tip": ("Tap gear to merge it into a better piece", "点击装备，合成更高品质的装备"),
    "equip_merge_button": ("Merge", "合成"),
    "equip_merge_success": ("Merge complete!", "合成成功！"),
    "equip_goods_empty": ("Your items appear here", "你的道具会显示在这里"),
    "equip_gear_empty": ("Your gear appears here: open chests in the shop", "你的装备会显示在这里：去商店开宝箱"),
    "max_attack": ("ATK", "攻击"),
    "max_equip_level": ("Max level", "等级上限"),
    "insufficient_not_enogh": ("Not enough coins or blueprints", "金币或图纸不足"),
    "max_merge_tip": ("Already at the highest level", "已达到最高等级"),
    "normal": ("Normal", "普通"),
    "excellent": ("Excellent", "优秀"),
    "rare": ("Rare", "稀有"),
    "legend": ("Legend", "传说"),
    "max": ("Mythic", "神话"),
}


def stretch(inset=0):
    return ui_nodes.stretch((inset, inset), (-inset, -inset))


def label(name, tag, rt, size=40, color="#FFFFFF"):
    return node(name, rt, text(TEXTS[tag][0], size, color, tag))


def button(name, pos, size, color, tag, anchor=(0.5, 0.5), font=40, active=True):
    return node(name, rect(anchor, pos, size), [image(color, "box", True, cornerRadius=0.35), {"type": "Button"}],
                [node("Label", stretch(), text(TEXTS[tag][0], font, caption_colour(color), tag=tag))], active)


def close_button(pos=(-20, -20)):
    return node("_closeButton", rect((1, 1), pos, (96, 96), (1, 1)), [image(FACE_RED, "circle", True), {"type": "Button"}],
                [node("Label", stretch(), text("X", 48))])


def mask():
    return node("_maskButton", stretch(), [image("#05070CB0", "box", True), {"type": "Button"}])


# ---- rows ---------------------------------------------------------------------------------------
# A row's frame until its quality sets the picture: the normal quality's own (dark, grey rim).
NORMAL_FRAME = {"type": "Image", "color": "#FFFFFF", "raycastTarget": False,
                "sprite": widgets.frame_sprite(0)}


def equip_strip(name="EquipStrip", size=(190, 190), role=None, upgrade_tip=False, merge_dot=False, active=True):
    """An equipment row: quality frame, goods icon, slot badge, level, markers."""
    w, h = size
    comp = {"type": "EquipStrip"}
    if role:
        comp["equipStripType"] = role
    children = [
        node("_frame", stretch(), [NORMAL_FRAME]),
        node("_icon", rect((0.5, 0.5), (0, 8), (w * 0.62, h * 0.62)), [image("#FFFFFF", "circle")]),
        node("_typeTip", rect((0, 1), (8, -8), (52, 52), (0, 1)), [image("#FFFFFF", "circle")],
             [node("_typeIcon", stretch(8), [image("#FFFFFF", "box")])]),
        node("_levelTip", rect((1, 1), (-8, -8), (46, 46), (1, 1)), [image("#FFFFFF", "circle")],
             [node("_qualityLevel", stretch(), text("0", 28, "#1B2233"))], active=False),
        node("_level", rect((0.5, 0), (0, 6), (w, 40), (0.5, 0)), text("Lv.1", 30)),
        node("_wearTip", rect((0, 0), (8, 8), (44, 44), (0, 0)), [image(FACE_GREEN, "circle")],
             [node("Label", stretch(), text("E", 26))], active=False),
        node("_selectNode", stretch(-6), [image("#00000000", "box", cornerRadius=0.18, outline=0.05,
                                                 outlineColor=GOLD)], active=False),
        node("_lockNode", stretch(), [image("#000000A0", "box", cornerRadius=0.15)],
             [node("Label", stretch(), text("X", 60, RED))], active=False),
    ]
    if upgrade_tip:
        children.append(node("UpgradeTip", rect((1, 1), (4, 4), (34, 34), (1, 1)), [image(RED, "circle")],
                             active=False))
    else:
        children.append(node("_redTip", rect((1, 1), (4, 4), (34, 34), (1, 1)), [image(RED, "circle")],
                             active=False))
    if merge_dot:
        children.append(node("_redPointNode", rect((0, 1), (-4, 4), (30, 30), (0, 1)),
                             [{"type": "RedPointNode", "redTip": "Badge"}],
                             [node("Badge", stretch(), [image(GOLD, "circle")], active=False)]))
    return node(name, rect((0.5, 0.5), (0, 0), size),
                [image("#00000000", "box", True), {"type": "Button"}, comp], children, active)


def bag_row():
    return equip_strip(size=(180, 180), merge_dot=True)


def blueprint_strip(slot_type):
    return node("Blueprint%s" % SLOTS[slot_type - 1], rect((0.5, 0.5), (0, 0), (150, 70)),
                [image(DARK, "box", True, cornerRadius=0.4), {"type": "Button"},
                 {"type": "BlueprintStrip", "equipType": slot_type, "goodsId": BLUEPRINT_GOODS[slot_type]}],
                [node("Icon", rect((0, 0.5), (12, 0), (50, 50), (0, 0.5)), [image(BLUE, "box", cornerRadius=0.2)]),
                 node("_countNumber", rect((1, 0.5), (-10, 0), (80, 60), (1, 0.5)), text("x0", 32, align="MiddleRight"))])


BACKPACK_ROWS = 15  # BackpackSystem.AllBackpackDatas


def backpack_strip():
    return node("BackpackStrip", rect((0.5, 0.5), (0, 0), (190, 190)),
                [image("#00000000", "box", True), {"type": "Button"}, {"type": "BackpackStrip"}],
                [node("_frame", stretch(), [image("#FFFFFF", "box", cornerRadius=0.15)]),
                 node("_icon", rect((0.5, 0.5), (0, 8), (120, 120)), [image("#FFFFFF", "circle")]),
                 node("_number", rect((0.5, 0), (0, 6), (190, 40), (0.5, 0)), text("X0", 30))])


def goods_strip(name, active=False):
    """A goods row (the widget's own template is instantiated where a page makes rows; here fixed rows)."""
    return node(name, rect((0.5, 0.5), (0, 0), (170, 170)), [{"type": "GoodsStrip"}],
                [node("_frame", stretch(), [image("#FFFFFF", "box", cornerRadius=0.15)]),
                 node("_icon", rect((0.5, 0.5), (0, 10), (110, 110)), [image("#FFFFFF", "circle")]),
                 node("_equipTip", rect((0, 1), (6, -6), (46, 46), (0, 1)), [image("#FFFFFF", "circle")],
                      [node("_equipType", stretch(8), [image("#FFFFFF", "box")])], active=False),
                 node("_number", rect((0.5, 0), (0, 4), (170, 40), (0.5, 0)), text("x0", 30))], active)


# ---- the equipment page -------------------------------------------------------------------------
def slot_positions():
    # left column: Cap, Coat, Necklace; right column: Belt, Glove, Shoe (around the hero)
    return {"_cap": (-370, 220), "_coat": (-370, 0), "_necklace": (-370, -220),
            "_belt": (370, 220), "_glove": (370, 0), "_shoe": (370, -220)}


def display():
    slots = []
    for field, pos in slot_positions().items():
        frame = node(field + "Frame", rect((0.5, 0.5), pos, (200, 200)),
                     [image("#141925", "box", cornerRadius=0.15, outline=0.02, outlineColor=EDGE)])
        row = equip_strip(field, (190, 190), upgrade_tip=True)
        row["components"][0] = rect((0.5, 0.5), pos, (190, 190))
        slots += [frame, row]
    tips = []
    for i, slot in enumerate(SLOTS):
        field = list(slot_positions().keys())[[ "_cap", "_coat", "_necklace", "_belt", "_glove", "_shoe"].index(
            ["_cap", "_coat", "_necklace", "_belt", "_glove", "_shoe"][i])]
        x, y = slot_positions()[field]
        tips.append(node("_upgradeTip" + slot, rect((0.5, 0.5), (x + 80, y + 80), (30, 30)), [image(RED, "circle")],
                         active=False))
    hero = node("_characterNode", rect((0.5, 0.5), (0, 20), (300, 300)), [image("#00000000", "circle")],
                [node("Pedestal", rect((0.5, 0.5), (0, -120), (260, 60)), [image("#00000055", "circle")])])
    stats = node("Stats", rect((0.5, 0), (0, 20), (640, 80), (0.5, 0)), [image(DARK, "box", cornerRadius=0.5)], [
        label("HealthLabel", "equip_health", rect((0, 0.5), (40, 0), (110, 70), (0, 0.5)), 34, "#FF6B6B"),
        node("_health", rect((0, 0.5), (150, 0), (160, 70), (0, 0.5)), text("0", 38, align="MiddleLeft")),
        label("AttackLabel", "equip_attack", rect((0.5, 0.5), (40, 0), (110, 70), (0, 0.5)), 34, GOLD),
        node("_attack", rect((0.5, 0.5), (150, 0), (160, 70), (0, 0.5)), text("0", 38, align="MiddleLeft"))])
    disp = node("_homeEquipDisplay", stretch(), [{"type": "HomeEquipDisplayUI"}], [hero] + slots + tips + [stats])
    return node("_equipDisplayNode", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                      "pivot": [0.5, 1], "anchoredPosition": [0, -150], "sizeDelta": [0, 760]},
                [], [disp])


def merge_panel():
    slot_xs = [-300, 0, 300]
    slots = []
    for i, x in enumerate(slot_xs):
        frame = node("SlotFrame%d" % i, rect((0.5, 0.5), (x, 0), (200, 200)),
                     [image("#141925", "box", cornerRadius=0.15, outline=0.02, outlineColor=EDGE)])
        if i == 2:
            frame["name"] = "_thirdlyStrip"
        row = equip_strip("_mergeMatFrame%d" % i, (190, 190), active=False)
        row["components"][0] = rect((0.5, 0.5), (x, 0), (190, 190))
        slots += [frame, row]
    a, b = 0.5, 0.14
    cross = [[-b, a], [b, a], [b, b], [a, b], [a, -b], [b, -b], [b, -a], [-b, -a], [-b, -b], [-a, -b], [-a, b], [-b, b]]
    plus = node("_addIcon", rect((0.5, 0.5), (-150, 0), (64, 64)), [image("#FFFFFF00", "polygon", points=cross)])
    def burst(name, pos, color):
        return node(name, rect((0.5, 0.5), pos, (10, 10)),
                    [{"type": "ParticleEmitter", "playOnAwake": False, "loop": False, "duration": 0.6, "rate": 0,
                      "burst": 40, "lifetime": 0.8, "speed": 3, "spread": 360, "size": [0.15, 0.02],
                      "colorOverLife": [[0, color], [1, "#FFC83D00"]]}])
    # The merge's two bursts: where the materials meet the main item, and where the result shows.
    origin = node("_matOrigin", rect((0.5, 0.5), (0, -170), (900, 220)), [], slots + [plus, burst("_firstMergeEffect", (-300, 0), "#9FE8FF")])
    target = equip_strip("_targetMergeStripFrame", (200, 200), role="Show", active=False)
    target["components"][0] = rect((0.5, 0.5), (0, 200), (200, 200))
    info = node("_mergeInfo", rect((0.5, 0.5), (0, 40), (900, 120)), [{"type": "EquipMergeInfo"}], [
        node("_title", rect((0.5, 1), (0, 0), (900, 50), (0.5, 1)), text("", 38, GOLD)),
        node("_infoItem", rect((0.5, 0), (0, 0), (900, 70), (0.5, 0)), text("", 30, "#E3E7F0", bold=False))])
    tip = node("_info", rect((0.5, 1), (0, -20), (900, 60), (0.5, 1)),
               text(TEXTS["equip_merge_tip"][0], 34, "#B8C2D6", "equip_merge_tip", bold=False))
    merge = button("_mergeButton", (0, 30), (360, 110), "#FFB020", "equip_merge_button", (0.5, 0))
    merge["scale"] = [0, 0]
    return node("_mergeNode", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                               "pivot": [0.5, 1], "anchoredPosition": [0, -150], "sizeDelta": [0, 760]},
                [{"type": "EquipMergePage"}], [tip, target, info, origin, merge,
                                                burst("_mergeTargeEffect", (0, 200), "#FFE27A")], active=False)


def tabs():
    out = []
    for i, (field, tag) in enumerate([("_equipMutexButton", "equip_tab_equip"), ("_goodsMutexButton", "equip_tab_goods"),
                                      ("_mergeMutexButton", "equip_tab_merge")]):
        out.append(node(field, rect((0.5, 0.5), (-300 + i * 300, 0), (280, 100)),
                        [image("#00000000", "box", True), {"type": "Button"},
                         {"type": "MutexButton", "index": i, "isDefualt": i == 0}],
                        [node("_normal", stretch(), [image(DARK, "box", cornerRadius=0.4)], active=i != 0),
                         node("_seletct", stretch(), [image(FACE_BLUE, "box", cornerRadius=0.4)], active=i == 0),
                         node("Label", stretch(), text(TEXTS[tag][0], 40, tag=tag))]))
    return node("Tabs", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                         "anchoredPosition": [0, -920], "sizeDelta": [0, 110]}, [], out)


def bag():
    grid = {"type": "GridLayoutGroup", "cellSize": [180, 180], "spacing": [16, 16], "padding": [20, 20, 20, 20],
            "constraint": "FixedColumnCount", "constraintCount": 5, "startCorner": "UpperLeft"}
    content = node("_content", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                   [grid, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    equip_content = node("_equipContent", stretch(), [], [content])
    view = node("_stripContent", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                   "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "offsetMin": [20, 20],
                                   "offsetMax": [-20, -190], "stretch": True},
                [image("#141925", "box", True, cornerRadius=0.04), {"type": "RectMask2D"},
                 {"type": "ScrollRect", "content": "_equipContent/_content", "horizontal": False, "vertical": True}],
                [node("EmptyNote", rect((0.5, 0.5), (0, 0), (900, 80)),
                      text(TEXTS["equip_gear_empty"][0], 34, "#B8C2D6", "equip_gear_empty", bold=False)),
                 equip_content])
    # The sort button has a line of its own under the blueprint counters: the six counters take the
    # page's whole width on a narrow phone.
    sort = node("_sortButton", rect((1, 1), (-20, -100), (260, 80), (1, 1)),
                [image(DARK, "box", True, cornerRadius=0.4), {"type": "Button"}],
                [node("_sortText", stretch(), text(TEXTS["sort_by_quality"][0], 34))])
    # The sort choice offers the one sort that is not the current one (the page opens sorted by
    # quality, so the quality entry starts hidden); both entries share the one place.
    choice = node("_selectNode", rect((1, 1), (-20, -185), (260, 96), (1, 1)), [image(PANEL, "box", cornerRadius=0.1)], [
        button("_qualityButton", (0, 0), (240, 76), DARK, "sort_by_quality", font=32, active=False),
        button("_levelButton", (0, 0), (240, 76), DARK, "rank_sort", font=32)], active=False)
    blueprints = node("Blueprints", rect((0, 1), (20, -10), (940, 80), (0, 1)),
                      [{"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleLeft",
                        "childControlWidth": False, "childControlHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}],
                      [blueprint_strip(t) for t in range(1, 7)])
    return node("_equipNode", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                               "offsetMin": [0, 40], "offsetMax": [0, -1040], "stretch": True},
                [], [view, blueprints, sort, choice])


def goods_node():
    grid = {"type": "GridLayoutGroup", "cellSize": [190, 190], "spacing": [20, 20], "padding": [20, 20, 20, 20],
            "constraint": "FixedColumnCount", "constraintCount": 5, "startCorner": "UpperLeft"}
    # The same backpack rows as the shop's bag panel (HomeBagUI fills the rows under "_backpack");
    # the note shows while every row is hidden (all counts 0).
    rows = []
    for i in range(BACKPACK_ROWS):
        row = backpack_strip()
        row["name"] = "Backpack%d" % i
        rows.append(row)
    content = node("_backpack", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                 "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                   [grid, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], rows)
    empty = node("_backpackEmpty", rect((0.5, 0.5), (0, 0), (800, 80)),
                 text(TEXTS["equip_goods_empty"][0], 36, "#B8C2D6", "equip_goods_empty", bold=False))
    return node("_goodNode", {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                              "offsetMin": [20, 60], "offsetMax": [-20, -1060], "stretch": True},
                [image("#141925", "box", True, cornerRadius=0.04), {"type": "RectMask2D"},
                 {"type": "ScrollRect", "content": "_backpack", "horizontal": False, "vertical": True},
                 {"type": "HomeBagUI"}],
                [empty, content], active=False)


def equip_page():
    title = node("Title", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                           "anchoredPosition": [0, -40], "sizeDelta": [-200, 90]},
                 text(TEXTS["equip_title"][0], 60, GOLD, "equip_title"))
    body = node("Panel", stretch(), [image(PANEL, "box", True)],
                [title, display(), merge_panel(), tabs(), bag(), goods_node(), close_button()])
    return {"name": "HomeEquipUI", "active": False,
            "components": [stretch(), {"type": "HomeEquipUI", "group": "PopPage", "closeButton": "Safe/Panel/_closeButton",
                                       "equipStrip": "ui/equip/EquipStrip"}],
            "children": [node("Safe", stretch(), [{"type": "SafeAreaFitSize"}], [mask(), body])]}


# ---- the piece pages ----------------------------------------------------------------------------
def info_strip(name, tag, color):
    return node(name, rect((0.5, 0.5), (0, 0), (420, 80)), [image(DARK, "box", cornerRadius=0.5), {"type": "InfoStrip"}],
                [node("_icon", rect((0, 0.5), (20, 0), (50, 50), (0, 0.5)), [image(color, "circle")]),
                 label("Label", tag, rect((0, 0.5), (90, 0), (120, 70), (0, 0.5)), 34, color),
                 node("_number", rect((1, 0.5), (-30, 0), (180, 70), (1, 0.5)), text("0", 40, align="MiddleRight"))])


def property_strip(i):
    return node("_propertyStrips%d" % i, rect((0.5, 1), (0, -i * 96), (820, 86), (0.5, 1)),
                [image(DARK, "box", cornerRadius=0.3), {"type": "PropertyStrip"}],
                [node("_propertyIcon", rect((0, 0.5), (20, 0), (40, 40), (0, 0.5)), [image(GOLD, "circle")]),
                 node("_info", rect((0, 0.5), (80, 0), (700, 80), (0, 0.5)), text("", 30, "#E3E7F0", align="MiddleLeft",
                                                                                 bold=False)),
                 node("_number", rect((1, 0.5), (-20, 0), (10, 10), (1, 0.5)), text("", 10)),
                 node("_lockTip", stretch(), [image("#000000A0", "box", cornerRadius=0.3)],
                      [node("Lock", rect((1, 0.5), (-30, 0), (50, 50), (1, 0.5)), [image(GREY, "box", cornerRadius=0.2)])],
                      active=False)], active=False)


def cost(name, color, pos):
    return node(name + "Row", rect((0.5, 0), pos, (300, 80)), [image(DARK, "box", cornerRadius=0.5)],
                [node("_blueprintIcon" if name == "_consumPaper" else "CoinIcon", rect((0, 0.5), (16, 0), (56, 56), (0, 0.5)),
                      [image(color, "circle" if name == "_consumCoin" else "box", cornerRadius=0.2)]),
                 node(name, rect((1, 0.5), (-20, 0), (200, 70), (1, 0.5)), text("x0", 38, align="MiddleRight"))])


def upgrade_page():
    row = equip_strip("_equipStrip", (220, 220), role="Show")
    row["components"][0] = rect((0, 1), (50, -60), (220, 220), (0, 1))
    head = [row,
            node("_name", rect((0, 1), (300, -70), (560, 70), (0, 1)), text("", 46, GOLD, align="MiddleLeft")),
            node("_quality", rect((0, 1), (300, -150), (300, 60), (0, 1)), text("", 38, align="MiddleLeft")),
            label("LevelLabel", "equip_level", rect((0, 1), (300, -220), (140, 60), (0, 1)), 36, "#B8C2D6"),
            node("_level", rect((0, 1), (450, -220), (200, 60), (0, 1)), text("1/60", 38, align="MiddleLeft"))]
    stat_h = info_strip("_health", "equip_health", "#FF6B6B")
    stat_h["components"][0] = rect((0.5, 1), (0, -330), (420, 80), (0.5, 1))
    stat_a = info_strip("_attack", "equip_attack", GOLD)
    stat_a["components"][0] = rect((0.5, 1), (0, -330), (420, 80), (0.5, 1))
    skills = node("Skills", {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                             "anchoredPosition": [0, -440], "sizeDelta": [820, 400]}, [],
                  [property_strip(i) for i in range(4)])
    costs = [cost("_consumCoin", "#FFD257", (-170, 330)), cost("_consumPaper", BLUE, (170, 330))]
    # Wear and remove share one place: the page shows exactly one of them, remove only for worn gear.
    buttons = [button("_wearButton", (-210, 60), (360, 120), FACE_GREEN, "equip_wear", (0.5, 0)),
               button("_dropButton", (-210, 60), (360, 120), GREY, "equip_drop", (0.5, 0), active=False),
               button("_upgredeButton", (210, 60), (360, 120), "#FFB020", "equip_upgrade", (0.5, 0)),
               button("_allUpgradeButton", (210, 190), (360, 100), "#C07A3A", "equip_all_upgrade", (0.5, 0), 34),
               button("_degradeButton", (-210, 190), (360, 100), FACE_PURPLE, "equip_degrade", (0.5, 0), 34)]
    body = node("Panel", rect((0.5, 0.5), (0, 0), (960, 1300)),
                [image(PANEL, "box", True, cornerRadius=0.05, outline=0.008, outlineColor=EDGE)],
                head + [stat_h, stat_a, skills] + costs + buttons + [close_button()])
    return {"name": "HomeEquipUpgradePage", "active": False,
            "components": [stretch(), {"type": "HomeEquipUpgradePage", "group": "PopPage",
                                       "closeButton": "Panel/_closeButton", "backGround": "Panel"}],
            "children": [mask(), body]}


def degrade_page():
    row = equip_strip("_equipStrip", (200, 200), role="Show")
    row["components"][0] = rect((0.5, 1), (0, -150), (200, 200), (0.5, 1))
    preview = []
    for i in range(5):
        g = goods_strip("_showReturnMaterial%d" % i)
        g["components"][0] = rect((0.5, 0.5), (-360 + i * 180, -40), (170, 170))
        preview.append(g)
    results = []
    for i in range(5):
        g = goods_strip("_goodsStrips%d" % i)
        g["components"][0] = rect((0.5, 0.5), (-360 + i * 180, -40), (170, 170))
        results.append(g)
    confirm = node("_degradePage", stretch(), [], [
        label("Intro", "equip_degrade_intro", rect((0.5, 0.5), (0, 110), (800, 70)), 36, "#E3E7F0")] + preview +
        [button("_sureButton", (0, 60), (360, 120), FACE_PURPLE, "equip_degrade_sure", (0.5, 0))])
    back = node("_materialsBack", stretch(), [], [
        label("Done", "equip_degrade_done", rect((0.5, 0.5), (0, 110), (800, 70)), 40, GREEN)] + results, active=False)
    title = label("Title", "equip_degrade_title", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                                    "pivot": [0.5, 1], "anchoredPosition": [0, -40],
                                                    "sizeDelta": [-160, 80]}, 52, GOLD)
    body = node("Panel", rect((0.5, 0.5), (0, 0), (960, 820)),
                [image(PANEL, "box", True, cornerRadius=0.05, outline=0.01, outlineColor=EDGE)],
                [title, row, confirm, back, close_button()])
    return {"name": "HomeEquipDegradePage", "active": False,
            "components": [stretch(), {"type": "HomeEquipDegradePage", "group": "PopPage",
                                       "closeButton": "Panel/_closeButton", "backGround": "Panel"}],
            "children": [mask(), body]}


def succeed_page():
    row = equip_strip("_mergeTarget", (240, 240), role="Show")
    row["components"][0] = rect((0.5, 0.5), (0, 120), (240, 240))
    body = node("Panel", rect((0.5, 0.5), (0, 0), (900, 760)),
                [image(PANEL, "box", True, cornerRadius=0.05, outline=0.01, outlineColor=EDGE)],
                [label("Title", "equip_merge_success", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                                        "pivot": [0.5, 1], "anchoredPosition": [0, -40],
                                                        "sizeDelta": [-160, 80]}, 52, GOLD),
                 row,
                 node("_equipName", rect((0.5, 0.5), (0, -40), (800, 70)), text("", 44)),
                 node("_maxLevel", rect((0.5, 0.5), (0, -130), (800, 60)), text("", 34, "#E3E7F0", bold=False)),
                 node("_addup", rect((0.5, 0.5), (0, -200), (800, 60)), text("", 34, "#E3E7F0", bold=False)),
                 node("UpgradeIntroStrip", rect((0.5, 0), (0, 40), (800, 60)), [],
                      [node("_name", stretch(), text("", 30)), node("_intro", stretch(), text("", 30))], active=False),
                 close_button()])
    return {"name": "HomeEquipMergeSucceedPage", "active": False,
            "components": [stretch(), {"type": "HomeEquipMergeSucceedPage", "group": "PopPage",
                                       "closeButton": "Panel/_closeButton", "backGround": "Panel"}],
            "children": [mask(), body]}


if __name__ == "__main__":
    write("ui/equip/EquipStrip.json", bag_row())
    write("ui/equip/BackpackStrip.json", backpack_strip())
    write("ui/HomeEquipUI.json", equip_page())
    write("ui/HomeEquipUpgradePage.json", upgrade_page())
    write("ui/HomeEquipDegradePage.json", degrade_page())
    write("ui/HomeEquipMergeSucceedPage.json", succeed_page())
    for column, code in enumerate(["en", "cn"]):
        ui_nodes.write_strings(code, column, TEXTS, "equipment pages", "scripts/ui/gen_equip_pages.py")
